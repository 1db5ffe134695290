// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Mark.h"

#include <array>
#include <initializer_list>
#include <optional>

class Game;

// One row of an opening pattern: five cells named P, Q, R, S and T.
struct PatternRow
{
    qint16 P;
    qint16 Q;
    qint16 R;
    qint16 S;
    qint16 T;
};

// The computer opponent: a win or a block first, then, in strategic mode, fixed plans for the
// opening moves, otherwise a random free cell. It works on the game's board and state and
// draws every random number through RandomBetween on the game's random source.
class Opponent
{
public:
    explicit Opponent(Game &game);

    // Lets CheckGameEnd settle the human's move, then places exactly one computer mark.
    void ComputerMove();
    // How many cells of the loaded line hold exactly `mark`.
    qint16 CountLineMarks(Mark mark) const;
    // The empty cell that completes a line with one mark, a win before a block; none when no
    // line can be completed. It loads lines, so it leaves CellA to CellC on the last one tried.
    std::optional<qint16> FindWinOrBlock();
    // Places the computer's mark on a random empty cell, then runs CheckGameEnd.
    void RandomMove();

    // The plans take the rows in this order and act on the first match, so the order is part
    // of the computer's play.
    // A corner R, an edge cell next to it and the far corner of the other line through R;
    // S is the edge cell next to R on the corner's line, T the far corner on the edge's line.
    static const std::array<PatternRow, 8> CornerForkTable;
    // An edge cell P, the opposite edge cell R and a corner Q next to R; S and T are the
    // corners next to P.
    static const std::array<PatternRow, 8> OppositeEdgeTable;
    // Two border lines P, Q, R and R, S, T meeting at the corner R, walked clockwise.
    static const std::array<PatternRow, 4> CornerEdgesTable;

private:
    Mark value(qint16 cell) const;
    void place(qint16 cell);
    // One pass over the eight lines for a line holding two of `mark` and an empty cell; its
    // empty cell.
    std::optional<qint16> findLineToComplete(Mark mark);
    // Draws k = RandomBetween(1, n) for the n cells given until the k-th of them is empty,
    // and places there.
    void drawUntilFree(std::initializer_list<qint16> cells);

    void oneMarkPlan();
    void twoAndFourMarkPlan(qint16 marks);
    void threeMarkPlan();

    Game &m_game;
};
