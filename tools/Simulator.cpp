// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Simulator.h"

#include "Beeper.h"
#include "Random.h"

#include <bit>
#include <chrono>

namespace {

class SilentBeeper final : public Beeper
{
public:
    void beep() override {}
};

// A spread-out stream for the simulated human, apart from the game's own generator.
constexpr std::uint64_t HumanStream = 0x6A09E667F3BCC909ULL;
// The seed is reduced modulo this to a time of day: seed 90000 gives 3600 seconds.
constexpr std::uint64_t SecondsPerDay = 86400;

// The centre of a cell in twips, where the simulated human presses and releases.
constexpr float CellCentre = 495.0f;

} // namespace

Simulator::Simulator(std::optional<std::uint64_t> seed)
    : m_settings(m_store)
{
    std::uint64_t generatorSeed = 0;
    if (seed) {
        m_clock = std::make_unique<FixedClock>(float(*seed % SecondsPerDay));
        generatorSeed = *seed;
    } else {
        m_clock = std::make_unique<SystemClock>();
        std::random_device device;
        // Two 32-bit draws from random_device are joined into one 64-bit seed.
        generatorSeed = (std::uint64_t(device()) << 32) | device();
    }
    m_random = std::make_unique<TimeMixedRandom>(*m_clock, generatorSeed);
    // The XOR gives the simulated human a generator of its own, apart from the game's, even when
    // the seed is fixed.
    m_human.seed(generatorSeed ^ HumanStream);

    // Game receives pointers into m_cells, so the cells must stay in place for as long as the game
    // exists.
    std::array<Cell *, 9> cells{};
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = &m_cells[i];
    m_beeper = std::make_unique<SilentBeeper>();
    m_game = std::make_unique<Game>(cells, m_settings, *m_random, *m_beeper, m_tickers);
}

Simulator::~Simulator() = default;

void Simulator::applyMode(bool strategy)
{
    // Through the store and ReadSettings, as the options panel would set it.
    m_settings.writeStrategie(strategy ? 1 : 0);
    m_game->ReadSettings();
}

Simulator::MoveResult Simulator::move(const std::array<Mark, 9> &board, Mark computerMark,
                                      bool strategy, std::uint64_t samples)
{
    applyMode(strategy);
    MoveResult result;
    result.samples = samples;
    m_game->setComputerMark(computerMark);
    // Each sample restores the given board, so every run starts from the same position.
    for (std::uint64_t run = 0; run < samples; ++run) {
        for (std::size_t i = 0; i < 9; ++i)
            m_cells[i].setValue(board[i]);
        // ComputerMove settles the position itself: its first end check sets GameOver anew.
        m_game->ComputerMove();

        int taken = -1;
        for (std::size_t i = 0; i < 9; ++i) {
            // The cell whose mark differs from the input is the computer's reply. When no cell
            // changed, the run counts toward over.
            if (m_cells[i].value != board[i])
                taken = int(i);
        }
        if (taken < 0)
            ++result.over;
        else
            ++result.cells[std::size_t(taken)];
    }
    return result;
}

qint16 Simulator::humanMove(SimRequest::Player player)
{
    std::uint16_t choices = 0;
    if (player == SimRequest::Player::Perfect) {
        std::array<Mark, 9> board{};
        for (std::size_t i = 0; i < 9; ++i)
            board[i] = m_cells[i].value;
        choices = m_perfect->bestMoves(board);
    }
    // When the perfect player offers nothing, because the game is over or the board is unknown to
    // it, the human falls back to any empty cell.
    if (choices == 0) {
        for (std::size_t i = 0; i < 9; ++i) {
            if (m_cells[i].value == Marks::Empty)
                choices |= std::uint16_t(1u << i);
        }
    }
    std::uniform_int_distribution<int> pick(0, std::popcount(choices) - 1);
    // Clears the lowest set bit once per skip. For choices 0b10110, popcount is 3; with pick 2,
    // two bits are cleared, leaving 0b10000, and countr_zero 4 gives cell 5.
    for (int skip = pick(m_human); skip > 0; --skip)
        choices &= std::uint16_t(choices - 1);
    return qint16(std::countr_zero(choices) + 1);
}

Simulator::PlayResult Simulator::play(std::uint64_t games, Mark computerMark, bool strategy,
                                      SimRequest::Player player)
{
    // The perfect table is built only on first need and then kept for later calls.
    if (player == SimRequest::Player::Perfect && !m_perfect)
        m_perfect = std::make_unique<PerfectPlayer>();
    applyMode(strategy);

    PlayResult result;
    result.games = games;
    const Mark humanMark = otherMark(computerMark);
    const GameState &state = m_game->state();
    Mark winner = Marks::Empty;
    // The winner is captured from GameEnded. The connection is dropped before returning because
    // the lambda refers to a local variable.
    const QMetaObject::Connection ended =
        QObject::connect(m_game.get(), &Game::GameEnded, [&winner](Mark mark) { winner = mark; });
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t game = 0; game < games; ++game) {
        // Starts each game by clicking the button for the human's mark.
        if (computerMark == Marks::O)
            m_game->btnX_Click();
        else
            m_game->btnO_Click();
        for (;;) {
            const qint16 cell = humanMove(player);
            // Press, release and click in the order the form delivers them, all at the cell's
            // centre.
            m_game->Feld_MouseDown(cell, 1, 0, CellCentre, CellCentre);
            m_game->Feld_MouseUp(cell, 1, 0, CellCentre, CellCentre);
            m_game->Feld_Click(cell);
            // The win check comes before the draw check, so a line made with the ninth mark counts
            // as a win. Any end not won by the human is counted for the computer.
            if (state.GameOver) {
                if (winner == humanMark)
                    ++result.humanWins;
                else
                    ++result.computerWins;
                break;
            }
            // Nine marks without GameOver means a full board with no line: a draw.
            if (m_game->CountMarks() == 9) {
                ++result.draws;
                break;
            }
        }
    }
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    QObject::disconnect(ended);
    return result;
}
