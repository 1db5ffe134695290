// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CommandLine.h"
#include "Game.h"
#include "ManualTickers.h"
#include "MemoryCell.h"
#include "MemoryStore.h"
#include "PerfectPlayer.h"
#include "Random.h"
#include "Settings.h"

#include <array>
#include <cstdint>
#include <memory>
#include <random>

// Runs the real game core headless, on memory cells and a store in memory: the computer's
// replies to one position, or whole games against a simulated human. The game's timers are
// never ticked: the end displays redraw nothing that the results depend on.
class Simulator
{
public:
    struct MoveResult
    {
        std::uint64_t samples = 0;
        std::uint64_t over = 0;
        std::array<std::uint64_t, 9> cells{};
    };

    struct PlayResult
    {
        std::uint64_t games = 0;
        std::uint64_t humanWins = 0;
        std::uint64_t draws = 0;
        std::uint64_t computerWins = 0;
        double seconds = 0.0;
    };

    // A seed fixes the clock and both generators; without one they follow the real time.
    explicit Simulator(std::optional<std::uint64_t> seed);
    ~Simulator();

    MoveResult move(const std::array<Mark, 9> &board, Mark computerMark, bool strategy,
                    std::uint64_t samples);
    PlayResult play(std::uint64_t games, Mark computerMark, bool strategy,
                    SimRequest::Player player);

private:
    void applyMode(bool strategy);
    qint16 humanMove(SimRequest::Player player);

    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<TimeMixedRandom> m_random;
    std::mt19937_64 m_human;
    std::array<MemoryCell, 9> m_cells;
    MemoryStore m_store;
    Settings m_settings;
    std::unique_ptr<Beeper> m_beeper;
    ManualTickers m_tickers;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<PerfectPlayer> m_perfect;
};
