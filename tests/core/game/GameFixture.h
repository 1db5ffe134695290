// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CountingBeeper.h"
#include "Game.h"
#include "ManualTickers.h"
#include "MemoryCell.h"
#include "MemoryStore.h"
#include "ScriptedRandom.h"
#include "Settings.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <map>
#include <numeric>
#include <vector>

// A headless game over nine memory cells, a store in memory and timers ticked by hand.
struct GameFixture
{
    GameFixture()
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

    MemoryCell &cell(int index) { return cells[std::size_t(index - 1)]; }

    // A board as nine characters for cells 1 to 9: '.', 'X' or 'O'.
    void setBoard(const QString &board)
    {
        for (int i = 0; i < 9; ++i) {
            const QChar c = board.at(i);
            cells[std::size_t(i)].value = c == QLatin1Char('X')   ? Marks::X
                                          : c == QLatin1Char('O') ? Marks::O
                                                                  : Marks::Empty;
        }
    }

    QString board() const
    {
        QString text;
        for (const MemoryCell &c : cells)
            text += c.value == Marks::X   ? QLatin1Char('X')
                    : c.value == Marks::O ? QLatin1Char('O')
                                          : QLatin1Char('.');
        return text;
    }

    // The single cell that differs from `before` (0 for none, -1 for more than one).
    int changedCell(const QString &before) const
    {
        const QString after = board();
        int changed = 0;
        for (int i = 0; i < 9; ++i) {
            if (after.at(i) != before.at(i))
                changed = changed == 0 ? i + 1 : -1;
        }
        return changed;
    }

    // A stored text, or "absent".
    QString stored(const QString &key) const
    {
        return store.read(Settings::Application, Settings::Section, key, QStringLiteral("absent"));
    }
    QString stored(Settings::Count count) const { return stored(Settings::key(count)); }

    // The three counts as "won/lost/played", absent ones as "-".
    QString counts() const
    {
        QStringList parts;
        for (const Settings::Count count :
             {Settings::Count::Won, Settings::Count::Lost, Settings::Count::Played}) {
            const QString text = stored(count);
            parts << (text == QLatin1String("absent") ? QStringLiteral("-") : text);
        }
        return parts.join(QLatin1Char('/'));
    }

    // A left click as the cell raises it: MouseDown, MouseUp, Click.
    void leftClick(qint16 index)
    {
        game.Feld_MouseDown(index, 1, 0, 495.0f, 495.0f);
        game.Feld_MouseUp(index, 1, 0, 495.0f, 495.0f);
        game.Feld_Click(index);
    }

    // A right click released over the cell.
    void rightClick(qint16 index)
    {
        game.Feld_MouseDown(index, 2, 0, 495.0f, 495.0f);
        game.Feld_MouseUp(index, 2, 0, 495.0f, 495.0f);
        game.Feld_Click(index);
    }

    // A right press released away from the cell: the cell raises no Click.
    void rightPressReleasedAway(qint16 index)
    {
        game.Feld_MouseDown(index, 2, 0, 495.0f, 495.0f);
        game.Feld_MouseUp(index, 2, 0, 2500.0f, -300.0f);
    }

    // The playing mode, chosen as the options panel chooses it: stored, then read by the game.
    void setStrategy(bool strategy)
    {
        settings.writeStrategie(strategy ? 1 : 0);
        game.ReadSettings();
    }

    // Drops everything stored so far, so that a test counts only what its own action stores.
    void forgetStore() { store = MemoryStore(); }

    // One timeout of one of the game's timers, if it runs; whether its handler ran.
    bool tick(const QString &timer) { return tickers[timer].tick(); }

    int totalValueWrites() const
    {
        return std::accumulate(cells.begin(), cells.end(), 0,
                               [](int sum, const MemoryCell &c) { return sum + c.valueWrites; });
    }

    std::array<MemoryCell, 9> cells;
    MemoryStore store;
    Settings settings;
    ScriptedRandom random;
    CountingBeeper beeper;
    ManualTickers tickers;
    Game game;
};

// Each cell's exact probability of being chosen, as reduced fractions, e.g.
// "1=3/8 3=1/4 7=1/4 9=1/8". Cells are listed in the order in which they first come up as the
// draw grows from 0 to 1, so the text also fixes which draws lead to which cell. `prepare` sets up
// a fresh fixture; `act` makes the choice and returns the chosen cell. The first draw runs over the
// whole grid. A run that needs more draws was sent round a "draw until free" loop; its further
// draws walk the grid from the start, so it must end where the first grid point that needs no retry
// ends, which the result checks. Retries then drop out of the odds: each cell's share of the runs
// that needed no retry is its exact probability.
inline QString exactDistribution(const std::function<void(GameFixture &)> &prepare,
                                 const std::function<int(GameFixture &)> &act)
{
    struct Outcome
    {
        int cell;
        int draws;
    };
    std::vector<Outcome> outcomes;
    for (int i = 0; i < GridSize; ++i) {
        GameFixture f;
        prepare(f);
        f.random.draws = 0;
        f.random.script = {gridDraw(i)};
        f.random.whenEmpty = ScriptedRandom::WhenEmpty::Grid;
        const int cell = act(f);
        outcomes.push_back({cell, f.random.draws});
    }

    int firstAccepted = -1;
    std::map<int, int> tally;
    std::vector<int> order;
    int accepted = 0;
    for (int i = 0; i < GridSize; ++i) {
        const Outcome &o = outcomes[std::size_t(i)];
        if (o.draws > 1)
            continue;
        if (firstAccepted < 0)
            firstAccepted = i;
        if (tally[o.cell]++ == 0)
            order.push_back(o.cell);
        ++accepted;
    }
    if (accepted == 0)
        return QStringLiteral("every first draw was retried");
    const int retryCell = outcomes[std::size_t(firstAccepted)].cell;
    for (int i = 0; i < GridSize; ++i) {
        const Outcome &o = outcomes[std::size_t(i)];
        if (o.draws > 1 && (o.cell != retryCell || o.draws != firstAccepted + 2))
            return QStringLiteral("grid point %1 was retried but ended at cell %2 after %3 draws")
                .arg(i)
                .arg(o.cell)
                .arg(o.draws);
    }

    QStringList parts;
    for (const int cell : order) {
        const int count = tally[cell];
        const int divisor = std::gcd(count, accepted);
        parts << (count == accepted ? QStringLiteral("%1=1").arg(cell)
                                    : QStringLiteral("%1=%2/%3")
                                          .arg(cell)
                                          .arg(count / divisor)
                                          .arg(accepted / divisor));
    }
    return parts.join(QLatin1Char(' '));
}
