// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Mark.h"

#include <array>
#include <cstdint>
#include <vector>

// Perfect noughts and crosses by minimax over every board, worked out once and kept: for each
// position it knows the moves that secure the best result against any reply. Playing only
// such moves never loses. It knows nothing of the game core; it only reads a board.
class PerfectPlayer
{
public:
    PerfectPlayer();

    // The best cells (1 to 9) for the side to move on `board`, as bit i - 1 for cell i; the
    // side to move is X when both sides have as many marks, else O. 0 when the game is over.
    std::uint16_t bestMoves(const std::array<Mark, 9> &board) const;

private:
    static constexpr int Positions = 19683; // 3^9

    // The result for the side to move: 1 win, 0 draw, -1 loss.
    int solve(int code);

    std::vector<std::int8_t> m_value;
    std::vector<std::uint16_t> m_best;
};
