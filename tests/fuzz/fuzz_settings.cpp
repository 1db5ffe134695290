// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversions of stored texts. The input is a small script, one command a line:
//   S<text>  V<text>  w<text>  l<text>  p<text>   store <text> under "Strategie",
//            "Verzoegerung", "gewonnene Spiele", "verlorene Spiele", "Spiele insgesamt"
//   +w  +l  +p                                    increment that count
//   R                                             ReadSettings on a board of nine cells
// Other lines are ignored. After every line each read accessor is checked against what the
// store holds, and at the end ReadSettings runs once more.

#include "Beeper.h"
#include "FuzzCheck.h"
#include "Game.h"
#include "ManualTickers.h"
#include "MemoryCell.h"
#include "MemoryStore.h"
#include "Module.h"
#include "Random.h"
#include "Settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

class FixedRandom final : public RandomSource
{
public:
    void reseed() override {}
    float next() override { return 0.5f; }
};

class SilentBeeper final : public Beeper
{
public:
    void beep() override {}
};

struct Fixture
{
    Fixture()
        : settings(store),
          game(pointers(), settings, random, beeper, tickers)
    {
    }

    std::array<Cell *, 9> pointers()
    {
        std::array<Cell *, 9> result{};
        for (std::size_t i = 0; i < cells.size(); ++i)
            result[i] = &cells[i];
        return result;
    }

    QString stored(const QString &key, const QString &absent) const
    {
        return store.read(Settings::Application, Settings::Section, key, absent);
    }

    std::array<MemoryCell, 9> cells;
    MemoryStore store;
    Settings settings;
    FixedRandom random;
    SilentBeeper beeper;
    ManualTickers tickers;
    Game game;
};

constexpr std::array<Settings::Count, 3> Counts{Settings::Count::Won, Settings::Count::Lost,
                                                Settings::Count::Played};

// A count as the increment writes it: plain decimal digits, a '-' at most, no leading zero.
bool isWholeDecimal(const QString &text)
{
    const QString digits = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    if (digits.isEmpty() || (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))))
        return false;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

void checkAccessors(const Fixture &f, const QString &script)
{
    const Settings &s = f.settings;

    const QString strategieText = f.stored(Settings::KeyStrategie, QStringLiteral("1"));
    const std::optional<double> strategieNumber = Settings::toNumber(strategieText);
    FUZZ_CHECK(!strategieNumber || std::isfinite(*strategieNumber), script);
    // A number decides by zero or not; "false" is the only other text that means random play.
    if (strategieNumber)
        FUZZ_CHECK(s.strategie() == (*strategieNumber != 0.0), script);
    else if (strategieText.trimmed().compare(QLatin1String("false"), Qt::CaseInsensitive) != 0)
        FUZZ_CHECK(s.strategie(), script);

    const QString delayText = f.stored(Settings::KeyVerzoegerung, QStringLiteral("100"));
    FUZZ_CHECK(s.verzoegerungText() == delayText, script);
    FUZZ_CHECK(s.verzoegerung() == Settings::toNumber(delayText), script);
    // What the options panel's delay field shows of it.
    const QString field = LimitDelayText(s.verzoegerungText());
    FUZZ_CHECK(field.size() <= DelayTextMaxLength && field.toInt() <= 100, script);

    for (const Settings::Count count : Counts) {
        const QString text = s.countText(count);
        const std::optional<double> number = Settings::toNumber(text);
        FUZZ_CHECK(number.has_value(), script);
        FUZZ_CHECK(s.countValue(count) == *number, script);
        const QString raw = f.stored(Settings::key(count), QStringLiteral("0"));
        FUZZ_CHECK(text == (Settings::toNumber(raw) ? raw : QStringLiteral("0")), script);
    }
}

void checkIncrement(Fixture &f, Settings::Count count, const QString &script)
{
    std::array<QString, 5> before;
    const std::array<QString, 5> keys{
        Settings::KeyStrategie, Settings::KeyVerzoegerung, Settings::key(Settings::Count::Won),
        Settings::key(Settings::Count::Lost), Settings::key(Settings::Count::Played)};
    // An absent entry must stay absent, so it is remembered as a text no entry can hold here.
    const QString absent = QStringLiteral("\x01absent");
    for (std::size_t i = 0; i < keys.size(); ++i)
        before[i] = f.stored(keys[i], absent);
    const double previous = f.settings.countValue(count);

    f.settings.increment(count);

    const QString written = f.stored(Settings::key(count), absent);
    FUZZ_CHECK(isWholeDecimal(written), script);
    const double next = f.settings.countValue(count);
    FUZZ_CHECK(f.settings.countText(count) == written, script);
    FUZZ_CHECK(next >= previous, script);
    // Below 2^52 every whole number and its successor are exact doubles.
    if (std::fabs(previous) < 4503599627370496.0) {
        FUZZ_CHECK(next > previous, script);
        FUZZ_CHECK(next == std::floor(previous) + 1.0, script);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != Settings::key(count))
            FUZZ_CHECK(f.stored(keys[i], absent) == before[i], script);
    }
}

void checkReadSettings(Fixture &f, const QString &script)
{
    std::array<qint16, 9> delaysBefore{};
    for (std::size_t i = 0; i < f.cells.size(); ++i)
        delaysBefore[i] = f.cells[i].effektDelay;
    const int cellDelayBefore = f.game.state().CellDelay;

    f.game.ReadSettings();

    FUZZ_CHECK(f.game.state().StrategyMode == f.settings.strategie(), script);
    const std::optional<double> delay = f.settings.verzoegerung();
    if (!delay)
        FUZZ_CHECK(f.game.state().CellDelay == cellDelayBefore, script);
    const bool applies = delay && *delay >= 0.0 && *delay <= 100.0;
    for (std::size_t i = 0; i < f.cells.size(); ++i) {
        if (applies) {
            const qint16 expected = qint16(std::floor(2.5 * *delay));
            FUZZ_CHECK(f.cells[i].effektDelay == expected, script);
            FUZZ_CHECK(expected >= 0 && expected <= 250, script);
            FUZZ_CHECK(f.game.state().CellDelay == expected, script);
        } else {
            FUZZ_CHECK(f.cells[i].effektDelay == delaysBefore[i], script);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString script = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    Fixture f;
    checkAccessors(f, script);

    const auto countFor = [](QChar c) -> std::optional<Settings::Count> {
        if (c == QLatin1Char('w'))
            return Settings::Count::Won;
        if (c == QLatin1Char('l'))
            return Settings::Count::Lost;
        if (c == QLatin1Char('p'))
            return Settings::Count::Played;
        return std::nullopt;
    };
    const auto write = [&f](const QString &key, const QString &text) {
        f.store.write(Settings::Application, Settings::Section, key, text);
    };

    for (const QString &line : script.split(QLatin1Char('\n'))) {
        if (line.isEmpty())
            continue;
        const QChar command = line.front();
        const QString text = line.mid(1);
        if (command == QLatin1Char('S')) {
            write(Settings::KeyStrategie, text);
        } else if (command == QLatin1Char('V')) {
            write(Settings::KeyVerzoegerung, text);
        } else if (const auto count = countFor(command)) {
            write(Settings::key(*count), text);
        } else if (command == QLatin1Char('+') && !text.isEmpty()) {
            if (const auto incremented = countFor(text.front()))
                checkIncrement(f, *incremented, script);
        } else if (command == QLatin1Char('R')) {
            checkReadSettings(f, script);
        }
        checkAccessors(f, script);
    }
    checkReadSettings(f, script);
    return 0;
}
