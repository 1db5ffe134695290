// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Opponent.h"

#include "Cell.h"
#include "Game.h"
#include "Module.h"
#include "Random.h"

const std::array<PatternRow, 8> Opponent::CornerForkTable{{
    {4, 9, 7, 8, 1},
    {1, 6, 3, 2, 9},
    {3, 4, 1, 2, 7},
    {2, 7, 1, 4, 3},
    {1, 8, 7, 4, 9},
    {3, 8, 9, 6, 7},
    {2, 9, 3, 6, 1},
    {6, 7, 9, 8, 3},
}};

const std::array<PatternRow, 8> Opponent::OppositeEdgeTable{{
    {6, 1, 4, 3, 9},
    {6, 7, 4, 3, 9},
    {4, 3, 6, 1, 7},
    {4, 9, 6, 1, 7},
    {2, 7, 8, 1, 3},
    {2, 9, 8, 1, 3},
    {8, 1, 2, 7, 9},
    {8, 3, 2, 7, 9},
}};

const std::array<PatternRow, 4> Opponent::CornerEdgesTable{{
    {1, 2, 3, 6, 9},
    {3, 6, 9, 8, 7},
    {9, 8, 7, 4, 1},
    {7, 4, 1, 2, 3},
}};

namespace {

// A cell to test (first) and the cell to act on (second).
struct CellPair
{
    qint16 first;
    qint16 second;
};

constexpr qint16 Centre = 5;

} // namespace

Opponent::Opponent(Game &game)
    : m_game(game)
{
}

Mark Opponent::value(qint16 cell) const
{
    return m_game.Feld(cell).Value();
}

// Always places the computer's mark and never checks for the end of the game; each caller decides
// whether CheckGameEnd follows.
void Opponent::place(qint16 cell)
{
    m_game.Feld(cell).setValue(m_game.state().ComputerMark);
}

qint16 Opponent::CountLineMarks(Mark mark) const
{
    // A reference, so every read after LoadLine sees the newly loaded CellA to CellC.
    const GameState &s = m_game.state();
    qint16 count = 0;
    for (const qint16 cell : {s.CellA, s.CellB, s.CellC}) {
        if (value(cell) == mark)
            ++count;
    }
    return count;
}

std::optional<qint16> Opponent::findLineToComplete(Mark mark)
{
    const GameState &s = m_game.state();
    for (int n = 1; n <= 8; ++n) {
        m_game.LoadLine(n);
        // Exactly two of `mark`: a line such as computer, computer, human is skipped because it
        // has no empty cell.
        if (CountLineMarks(mark) != 2)
            continue;
        for (const qint16 cell : {s.CellA, s.CellB, s.CellC}) {
            if (value(cell) == Marks::Empty)
                return cell;
        }
    }
    return std::nullopt;
}

std::optional<qint16> Opponent::FindWinOrBlock()
{
    const Mark computer = m_game.state().ComputerMark;
    if (const std::optional<qint16> win = findLineToComplete(computer))
        return win;
    // Reached only when the computer cannot win this move; the human's completing cell is then the
    // block.
    return findLineToComplete(otherMark(computer));
}

void Opponent::RandomMove()
{
    // RandomBetween favours its lower bound: cell 1 weighs 3, cells 2 to 8 weigh 2, cell 9 1.
    for (;;) {
        // Redraws until an empty cell comes up, so the bias above applies among the free cells.
        const qint16 k = RandomBetween(m_game.random(), 1, 9);
        if (value(k) == Marks::Empty) {
            place(k);
            m_game.CheckGameEnd();
            return;
        }
    }
}

void Opponent::drawUntilFree(std::initializer_list<qint16> cells)
{
    const auto count = qint16(cells.size());
    for (;;) {
        const qint16 k = RandomBetween(m_game.random(), 1, count);
        // k runs from 1 to count, so k - 1 indexes the list; callers do not follow the placement
        // with CheckGameEnd.
        const qint16 cell = cells.begin()[k - 1];
        if (value(cell) == Marks::Empty) {
            place(cell);
            return;
        }
    }
}

void Opponent::ComputerMove()
{
    // A finished game gets no computer move.
    if (m_game.CheckGameEnd())
        return;
    if (const std::optional<qint16> cell = FindWinOrBlock()) {
        place(*cell);
        m_game.CheckGameEnd();
        return;
    }
    if (!m_game.state().StrategyMode) {
        RandomMove();
        return;
    }
    // Only the strategic plans reseed; random play keeps drawing from the current sequence.
    m_game.random().reseed();
    const qint16 marks = m_game.CountMarks();
    // Example: with four marks, twoAndFourMarkPlan skips its two-mark steps and tries only the
    // final fork row.
    switch (marks) {
    case 1:
        oneMarkPlan();
        break;
    case 2:
    case 4:
        twoAndFourMarkPlan(marks);
        break;
    case 3:
        threeMarkPlan();
        break;
    default:
        RandomMove();
        break;
    }
}

// The human opened; the computer's first mark. No placement here can end the game, so none is
// followed by CheckGameEnd.
void Opponent::oneMarkPlan()
{
    const Mark human = otherMark(m_game.state().ComputerMark);
    RandomSource &random = m_game.random();

    // The draw from 1 to 4 indexes Corners.
    if (value(Centre) == human) {
        constexpr qint16 Corners[] = {1, 3, 7, 9};
        place(Corners[RandomBetween(random, 1, 4) - 1]);
        return;
    }
    // The human opened in a corner, so the computer takes the centre.
    for (const qint16 corner : {1, 3, 7, 9}) {
        if (value(corner) == human) {
            place(Centre);
            return;
        }
    }
    // The human opened on an edge; second is the opposite edge cell. A draw of 1 or 2 from 0 to 2
    // takes it, and a draw of 0 takes the centre.
    for (const CellPair pair : {CellPair{2, 8}, CellPair{6, 4}, CellPair{4, 6}, CellPair{8, 2}}) {
        if (value(pair.first) == human) {
            place(RandomBetween(random, 0, 2) != 0 ? pair.second : Centre);
            return;
        }
    }
    // Reached only when none of the nine cells holds the human's mark.
    RandomMove();
}

// The computer opened: its second mark (two marks on the board) or its third (four marks).
void Opponent::twoAndFourMarkPlan(qint16 marks)
{
    const Mark computer = m_game.state().ComputerMark;
    const Mark human = otherMark(computer);

    if (marks == 2) {
        // No number is drawn unless the human holds the centre.
        if (value(Centre) == human && RandomBetween(m_game.random(), 0, 2) != 0) {
            for (const CellPair pair :
                 {CellPair{1, 9}, CellPair{3, 7}, CellPair{9, 1}, CellPair{7, 3}}) {
                // The pairs are opposite corners: the computer's corner gets its diagonal partner.
                if (value(pair.first) == computer) {
                    place(pair.second);
                    return;
                }
            }
        }
        // The first row in which the computer holds P or Q while R and S are empty gets its other
        // cell of P and Q.
        for (const PatternRow &row : CornerForkTable) {
            if ((value(row.P) == computer || value(row.Q) == computer)
                && value(row.R) == Marks::Empty && value(row.S) == Marks::Empty) {
                if (value(row.P) == Marks::Empty) {
                    place(row.P);
                    return;
                }
                if (value(row.Q) == Marks::Empty) {
                    place(row.Q);
                    return;
                }
            }
        }
    }
    for (const PatternRow &row : CornerForkTable) {
        // Place R when P and Q share a set bit and R and S are empty; this step can complete a
        // line, so CheckGameEnd follows.
        if ((value(row.P) & value(row.Q)) != 0 && value(row.S) == Marks::Empty
            && value(row.R) == Marks::Empty) {
            place(row.R);
            m_game.CheckGameEnd();
            return;
        }
    }
    RandomMove();
}

// The human opened and holds two marks; the computer holds one.
void Opponent::threeMarkPlan()
{
    const Mark computer = m_game.state().ComputerMark;
    const Mark human = otherMark(computer);
    RandomSource &random = m_game.random();

    // Example row {6, 1, 4, 3, 9}: the human on 6 and 1, the computer on 4 and the centre empty
    // give 3 or 9.
    for (const PatternRow &row : OppositeEdgeTable) {
        if (value(row.P) == human && value(row.Q) == human && value(row.R) == computer
            && value(Centre) == Marks::Empty) {
            place(RandomBetween(random, 0, 1) != 0 ? row.S : row.T);
            return;
        }
    }

    // Bitwise on the 16-bit values: P and Q hold the same mark, and neither R nor S holds it.
    for (const PatternRow &row : CornerForkTable) {
        if (Mark(value(row.P) & value(row.Q) & Mark(~(value(row.R) | value(row.S)))) != 0) {
            // With the centre already the computer's, T is left out of the draw.
            if (value(Centre) == computer)
                drawUntilFree({row.R, row.S});
            else
                drawUntilFree({row.R, row.S, row.T});
            return;
        }
    }

    const auto occupied = [this](qint16 cell) { return value(cell) > Marks::Empty; };
    const auto holdsHuman = [this, human](qint16 cell) { return value(cell) == human; };

    if (holdsHuman(Centre)) {
        // A full diagonal through the human's centre.
        if ((occupied(1) && occupied(Centre) && occupied(9))
            || (occupied(3) && occupied(Centre) && occupied(7))) {
            // With the centre held by the human, this reduces to the human holding 1 or 9; the
            // computer then takes a corner of the other diagonal.
            if ((holdsHuman(1) && holdsHuman(Centre)) || (holdsHuman(Centre) && holdsHuman(9))) {
                place(RandomBetween(random, 0, 1) != 0 ? 3 : 7);
                return;
            }
            if ((holdsHuman(3) && holdsHuman(Centre)) || (holdsHuman(Centre) && holdsHuman(7))) {
                place(RandomBetween(random, 0, 1) != 0 ? 1 : 9);
                return;
            }
        }
    } else {
        // Opposite corners against the computer's centre: a random free edge cell.
        if ((holdsHuman(1) && holdsHuman(9) && value(Centre) == computer)
            || (holdsHuman(3) && holdsHuman(7) && value(Centre) == computer)) {
            drawUntilFree({2, 8, 4, 6});
            return;
        }
        // Bitwise on the 16-bit values: Q and S hold the same mark, none of P, R, T holds it.
        for (const PatternRow &row : CornerEdgesTable) {
            // Example row {1, 2, 3, 6, 9}: one mark on 2 and 6, none of it on 1, 3 or 9, draws
            // among 1, 3 and 9.
            if (Mark(Mark(~(value(row.P) | value(row.R) | value(row.T))) & value(row.Q)
                     & value(row.S))
                != 0) {
                drawUntilFree({row.P, row.R, row.T});
                return;
            }
        }
    }

    // The human holds an edge and the centre while the computer holds the opposite edge: a random
    // free corner.
    for (const CellPair pair : {CellPair{4, 6}, CellPair{6, 4}, CellPair{2, 8}, CellPair{8, 2}}) {
        if (holdsHuman(pair.first) && holdsHuman(Centre) && value(pair.second) == computer) {
            drawUntilFree({1, 3, 7, 9});
            return;
        }
    }

    // Reached only when no earlier pattern matched.
    if (value(Centre) == Marks::Empty) {
        place(Centre);
        return;
    }
    RandomMove();
}
