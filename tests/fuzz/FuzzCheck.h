// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

// The input as one printable line: control characters, quotes, backslashes and everything
// beyond ASCII as C escapes, so that a NUL or a stray byte shows in the report.
inline QByteArray fuzzPrintable(const QString &input)
{
    QByteArray line;
    for (const QChar c : input) {
        const ushort u = c.unicode();
        if (u == '"' || u == '\\')
            line.append('\\').append(char(u));
        else if (u >= 0x20 && u < 0x7f)
            line.append(char(u));
        else
            line.append(QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0')).toLatin1());
    }
    return line;
}

// A broken invariant ends the run with the condition and the input that broke it, in every
// build type (assert would vanish under NDEBUG). libFuzzer then saves the input as a crash.
#define FUZZ_CHECK(condition, input)                                                               \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n  input: \"%s\"\n", __FILE__,       \
                         __LINE__, #condition, fuzzPrintable(input).constData());                  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
