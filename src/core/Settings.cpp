// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include "SettingsStore.h"

#include <charconv>
#include <cmath>

const QString Settings::Application = QStringLiteral("ZORVAN");
const QString Settings::Section = QStringLiteral("Noxaro 2");
const QString Settings::KeyStrategie = QStringLiteral("Strategie");
const QString Settings::KeyVerzoegerung = QStringLiteral("Verzoegerung");

namespace {

const QString DefaultStrategie = QStringLiteral("1");
const QString DefaultVerzoegerung = QStringLiteral("100");
const QString DefaultCount = QStringLiteral("0");

// "true"/"false" in any case, as the old platform also accepted them for a boolean.
std::optional<bool> toBoolean(const QString &text)
{
    if (const auto number = Settings::toNumber(text))
        return *number != 0.0;
    const QString word = text.trimmed();
    if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

} // namespace

QString Settings::key(Count count)
{
    switch (count) {
    case Count::Won:
        return QStringLiteral("gewonnene Spiele");
    case Count::Lost:
        return QStringLiteral("verlorene Spiele");
    case Count::Played:
        return QStringLiteral("Spiele insgesamt");
    }
    Q_UNREACHABLE();
}

Settings::Settings(SettingsStore &store)
    : m_store(store)
{
}

std::optional<double> Settings::toNumber(const QString &text)
{
    QByteArray bytes = text.trimmed().toUtf8();
    // from_chars ignores the locale, unlike strtod, and takes no '+', which strtod would.
    if (bytes.startsWith('+') && !bytes.startsWith("+-"))
        bytes.remove(0, 1);
    const char *const begin = bytes.constData();
    const char *const end = begin + bytes.size();
    double value = 0.0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Over- and underflow both report result_out_of_range and are no numbers here.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool Settings::strategie() const
{
    return toBoolean(read(KeyStrategie, DefaultStrategie)).value_or(true);
}

std::optional<double> Settings::verzoegerung() const
{
    return toNumber(verzoegerungText());
}

QString Settings::verzoegerungText() const
{
    return read(KeyVerzoegerung, DefaultVerzoegerung);
}

QString Settings::countText(Count count) const
{
    const QString text = read(key(count), DefaultCount);
    return toNumber(text) ? text : DefaultCount;
}

double Settings::countValue(Count count) const
{
    return toNumber(read(key(count), DefaultCount)).value_or(0.0);
}

void Settings::increment(Count count)
{
    m_store.update(Application, Section, key(count), DefaultCount, [](const QString &text) {
        // A count is whole; the fraction of a corrupt stored count is dropped.
        const double next = std::floor(toNumber(text).value_or(0.0)) + 1.0;
        // 'f' with no decimals never turns a large count into exponent notation.
        return QString::number(next, 'f', 0);
    });
}

void Settings::writeVerzoegerung(qint64 delay)
{
    m_store.write(Application, Section, KeyVerzoegerung, QString::number(delay));
}

void Settings::writeStrategie(int value)
{
    m_store.write(Application, Section, KeyStrategie, QString::number(value));
}

void Settings::resetCounts()
{
    for (const Count count : {Count::Won, Count::Lost, Count::Played})
        m_store.write(Application, Section, key(count), DefaultCount);
}

bool Settings::isSaving() const
{
    return m_store.isSaving();
}

QString Settings::read(const QString &key, const QString &defaultText) const
{
    return m_store.read(Application, Section, key, defaultText);
}
