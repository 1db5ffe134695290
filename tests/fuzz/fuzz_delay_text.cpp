// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options panel's delay field on any text, typed or stored: OnlyDigits keeps exactly the
// ASCII digits, and LimitDelayText leaves at most three digits worth no more than 100, keeps a
// short digit run as typed ("007"), and finds nothing to change in its own result (the field's
// change handler runs again on its own replacement).

#include "FuzzCheck.h"
#include "Module.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace {

// The digits' value, worked out on the text so that no length overflows anything: 101 stands
// for every value above 100.
int cappedValue(const QByteArray &digits)
{
    qsizetype first = 0;
    while (first < digits.size() && digits.at(first) == '0')
        ++first;
    const QByteArray significant = digits.mid(first);
    if (significant.size() > 3)
        return 101;
    const int value = significant.isEmpty() ? 0 : significant.toInt();
    return value > 100 ? 101 : value;
}

bool onlyAsciiDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    // UTF-8 never uses bytes below 0x80 inside a longer sequence, so the ASCII digits of the
    // text are exactly the digit bytes of the input, whatever else it holds.
    QByteArray expectedDigits;
    for (const char byte : bytes) {
        if (byte >= '0' && byte <= '9')
            expectedDigits.append(byte);
    }

    const QString digits = OnlyDigits(text);
    FUZZ_CHECK(digits == QLatin1String(expectedDigits), text);

    const QString limited = LimitDelayText(text);
    FUZZ_CHECK(onlyAsciiDigits(limited), text);
    FUZZ_CHECK(limited.size() <= DelayTextMaxLength, text);
    FUZZ_CHECK(limited.isEmpty() == digits.isEmpty(), text);
    FUZZ_CHECK(LimitDelayText(limited) == limited, text);
    FUZZ_CHECK(LimitDelayText(digits) == limited, text);

    // The field's value is what the panel stores and what sets the fade's speed.
    const int expected = cappedValue(expectedDigits);
    const int value = limited.isEmpty() ? 0 : limited.toInt();
    if (expected > 100)
        FUZZ_CHECK(limited == QLatin1String("100"), text);
    else
        FUZZ_CHECK(value == expected, text);
    if (digits.size() <= DelayTextMaxLength && expected <= 100)
        FUZZ_CHECK(limited == digits, text);
    return 0;
}
