// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Mark.h"

class Game;

// The computer opponent: a win or a block first, then, in strategic mode, fixed plans for the
// opening moves, otherwise a random free cell. It works on the game's board and state.
class Opponent
{
public:
    explicit Opponent(Game &game);

    // Lets CheckGameEnd settle the human's move, then places exactly one computer mark.
    void ComputerMove();
    // How many cells of the loaded line hold exactly `mark`.
    qint16 CountLineMarks(Mark mark) const;
    // True when a line can be completed with one mark (a win before a block); CellA then holds
    // the line's empty cell.
    bool FindWinOrBlock();
    // Places the computer's mark on a random empty cell, then runs CheckGameEnd.
    void RandomMove();

private:
    Game &m_game;
};
