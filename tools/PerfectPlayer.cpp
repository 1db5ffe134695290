// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PerfectPlayer.h"

#include "Lines.h"

#include <algorithm>

namespace {

// A value outside the results -1, 0 and 1, marking a position that solve has not reached yet.
constexpr std::int8_t Unknown = 2;

// The board is a base-3 number: each cell is a digit holding its mark's value, and cell i carries
// the weight 3^i.
constexpr std::array<int, 9> Powers{1, 3, 9, 27, 81, 243, 729, 2187, 6561};

int digit(int code, int cell)
{
    // For example, code 5 is 2·1 + 1·3, so cell 0 holds digit 2 and cell 1 holds digit 1.
    return code / Powers[std::size_t(cell)] % 3;
}

bool hasLine(int code, int mark)
{
    return std::any_of(Lines.begin(), Lines.end(), [&](const std::array<qint16, 3> &line) {
        return digit(code, line[0] - 1) == mark && digit(code, line[1] - 1) == mark
               && digit(code, line[2] - 1) == mark;
    });
}

} // namespace

PerfectPlayer::PerfectPlayer()
    : m_value(Positions, Unknown),
      m_best(Positions, 0)
{
    // Solving from the empty board recursively fills every position reachable by legal play. Other
    // codes keep Unknown, and their m_best stays 0.
    solve(0);
}

int PerfectPlayer::solve(int code)
{
    // Memoised: each position is worked out once, however many move orders reach it.
    if (m_value[std::size_t(code)] != Unknown)
        return m_value[std::size_t(code)];

    int xs = 0;
    int os = 0;
    for (int cell = 0; cell < 9; ++cell) {
        xs += digit(code, cell) == Marks::X;
        os += digit(code, cell) == Marks::O;
    }
    const int toMove = xs == os ? Marks::X : Marks::O;
    int best = -1;
    std::uint16_t bestMoves = 0;
    // If the side that has just moved has a line, the side to move has lost, and no moves are
    // recorded.
    if (hasLine(code, otherMark(Mark(toMove)))) {
        best = -1;
    } else if (xs + os == 9) {
        best = 0;
    } else {
        best = -2;
        for (int cell = 0; cell < 9; ++cell) {
            if (digit(code, cell) != Marks::Empty)
                continue;
            // Negamax: the child's result is for the opponent, so its negation is the result for
            // the mover.
            const int result = -solve(code + toMove * Powers[std::size_t(cell)]);
            if (result > best) {
                best = result;
                bestMoves = 0;
            }
            // Every move that ties the best result is kept as a bit, so bestMoves can offer all
            // equally good cells.
            if (result == best)
                bestMoves |= std::uint16_t(1u << cell);
        }
    }
    m_value[std::size_t(code)] = std::int8_t(best);
    m_best[std::size_t(code)] = bestMoves;
    return best;
}

std::uint16_t PerfectPlayer::bestMoves(const std::array<Mark, 9> &board) const
{
    int code = 0;
    for (int cell = 0; cell < 9; ++cell)
        code += board[std::size_t(cell)] * Powers[std::size_t(cell)];
    return m_best[std::size_t(code)];
}
