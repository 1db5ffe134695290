// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"

#include "Beeper.h"
#include "Cell.h"
#include "GamePanel.h"
#include "Lines.h"
#include "Module.h"
#include "Pace.h"
#include "Random.h"
#include "Settings.h"
#include "Ticker.h"
#include "TickerFactory.h"

#include <climits>
#include <cmath>

namespace {

// The Button value that marks a press as a right press in Feld_MouseDown.
constexpr qint16 RightButton = 2;
// The fade advances 15 steps per 10 ms tick, so 255 is reached on the 17th tick.
constexpr int FadeStepPerTick = 15;

} // namespace

// Members start in declaration order, so m_state exists before m_opponent receives *this; the
// three tickers are only created here, and none of them runs yet.
Game::Game(const std::array<Cell *, 9> &cells, Settings &settings, RandomSource &random,
           Beeper &beeper, TickerFactory &tickers, QObject *parent)
    : QObject(parent),
      m_cells(cells),
      m_settings(settings),
      m_random(random),
      m_beeper(beeper),
      m_opponent(*this),
      m_tmrWinner(tickers.create(QStringLiteral("tmrWinner"), std::chrono::milliseconds(1000),
                                 [this] { tmrWinner_Timer(); })),
      m_tmrDraw(tickers.create(QStringLiteral("tmrDraw"), std::chrono::milliseconds(100),
                               [this] { tmrDraw_Timer(); })),
      m_formColorToBlack(tickers.create(QStringLiteral("FormColorToBlack"),
                                        std::chrono::milliseconds(10),
                                        [this] { FormColorToBlack_Timer(); }))
{
}

void Game::setPanels(OptionsPanel *optionen, GamePanel *about)
{
    m_optionen = optionen;
    m_about = about;
}

Cell &Game::Feld(int index) const
{
    // Cells are numbered 1 to 9, so cell 1 is m_cells[0]; the index is not checked.
    return *m_cells[std::size_t(index - 1)];
}

void Game::LoadLine(int n)
{
    // An n out of range keeps the previously loaded line in CellA to CellC.
    if (n < 1 || n > int(Lines.size()))
        return;
    const auto &line = Lines[std::size_t(n - 1)];
    m_state.CellA = line[0];
    m_state.CellB = line[1];
    m_state.CellC = line[2];
}

qint16 Game::CountMarks() const
{
    qint16 marks = 0;
    for (const Cell *cell : m_cells) {
        if (cell->Value() != Marks::Empty)
            ++marks;
    }
    return marks;
}

Mark Game::lineMark() const
{
    return Mark(Feld(m_state.CellA).Value() & Feld(m_state.CellB).Value()
                & Feld(m_state.CellC).Value());
}

void Game::NewGame()
{
    // An open options panel is closed first, which also stores and re-reads the settings.
    if (m_optionen && m_optionen->panelVisible())
        closeOptions();
    m_state.GameOver = false;
    // Ends the blinking or the draw display left over from the last game.
    m_tmrDraw.stop();
    m_tmrWinner.stop();
    if (m_about)
        m_about->setPanelVisible(false);
    // Every cell is emptied and previews the human's mark on hover.
    const Mark human = otherMark(m_state.ComputerMark);
    for (Cell *cell : m_cells) {
        cell->setValue(Marks::Empty);
        cell->setShowHelp(human);
    }
}

void Game::btnX_Click()
{
    // The human plays X and so moves first.
    m_state.ComputerMark = Marks::O;
    NewGame();
}

void Game::btnO_Click()
{
    m_state.ComputerMark = Marks::X;
    NewGame();
    // The computer plays X and opens. A draw of 0.99 gives floor(7.92) + 1 = 8.
    m_random.reseed();
    // Cell 9 is never the opening cell: the draw covers only the cells 1 to 8.
    const auto opening = qint16(std::floor(8.0f * m_random.next()) + 1);
    Feld(opening).setValue(Marks::X);
}

void Game::Feld_Click(qint16 Index)
{
    if (m_state.RightClick) {
        // The click that belongs to a right press: no move and no sound.
        m_state.RightClick = false;
        return;
    }
    // A click after the end of a game, or on an occupied cell, only beeps.
    if (m_state.GameOver || Feld(Index).Value() != Marks::Empty) {
        m_beeper.beep();
        return;
    }
    // The human's first mark is the board's first mark, or its second after the computer's
    // opening; this counts each game as played once.
    const qint16 marks = CountMarks();
    const bool firstMove = (marks == 0 && m_state.ComputerMark == Marks::O)
                           || (marks == 1 && m_state.ComputerMark == Marks::X);
    if (firstMove)
        m_settings.increment(Settings::Count::Played);
    // The human's mark is written, and the computer answers straight away.
    Feld(Index).setValue(otherMark(m_state.ComputerMark));
    ComputerMove();
}

void Game::Feld_MouseDown(qint16, qint16 Button, qint16, float, float)
{
    // Any other button clears the flag.
    m_state.RightClick = (Button == RightButton);
}

void Game::Feld_MouseUp(qint16, qint16, qint16, float, float)
{
    // A right release swaps sides only on a full board or a finished game; otherwise it does
    // nothing.
    if (!m_state.RightClick || (CountMarks() != 9 && !m_state.GameOver))
        return;
    // RightClick stays set: the Click that follows this release is swallowed.
    m_state.ComputerMark = otherMark(m_state.ComputerMark);
    // A new computer mark of O means the human takes X and starts; otherwise btnO_Click lets the
    // computer open as X.
    if (m_state.ComputerMark == Marks::O)
        btnX_Click();
    else
        btnO_Click();
}

void Game::ReadSettings()
{
    // The strategy is applied on every read, before the delay is checked.
    m_state.StrategyMode = m_settings.strategie();
    const std::optional<double> delay = m_settings.verzoegerung();
    // Without a stored delay, CellDelay and every cell keep their current pace.
    if (!delay)
        return;
    const double cellDelay = Pace::effektDelay(*delay);
    // The converted delay is kept only if it fits in an int; otherwise CellDelay keeps its old
    // value.
    if (cellDelay >= double(INT_MIN) && cellDelay <= double(INT_MAX))
        m_state.CellDelay = int(cellDelay);
    // A stored delay outside 0 to 100 leaves every cell with the delay it had.
    if (*delay < 0.0 || *delay > 100.0)
        return;
    for (Cell *cell : m_cells)
        cell->setEffektDelay(qint16(m_state.CellDelay));
}

bool Game::CheckGameEnd()
{
    // The first line whose three cells share a mark ends the scan and stays loaded in CellA to
    // CellC, which is the line tmrWinner_Timer blinks.
    m_state.GameOver = false;
    for (int n = 1; n <= int(Lines.size()); ++n) {
        LoadLine(n);
        if (lineMark() != Marks::Empty) {
            m_state.GameOver = true;
            break;
        }
    }
    // With no winning line, only a full board ends the game, as a draw; a draw counts neither as
    // won nor as lost.
    if (!m_state.GameOver) {
        if (CountMarks() != 9)
            return false;
        m_tmrDraw.start();
        emit GameEnded(Marks::Empty);
        return true;
    }
    // Any cell of the winning line gives the winner, since all three hold the same mark.
    const Mark winner = Feld(m_state.CellA).Value();
    if (winner == m_state.ComputerMark)
        m_settings.increment(Settings::Count::Lost);
    else if (winner == otherMark(m_state.ComputerMark))
        m_settings.increment(Settings::Count::Won);
    m_tmrWinner.start();
    // After a win, no cell previews a mark any more.
    for (Cell *cell : m_cells)
        cell->setShowHelp(Marks::Empty);
    emit GameEnded(winner);
    return true;
}

void Game::tmrWinner_Timer()
{
    // Writing a cell's own value back replays its drawing animation: the winning line blinks.
    for (const qint16 index : {m_state.CellA, m_state.CellB, m_state.CellC}) {
        Cell &cell = Feld(index);
        cell.setValue(cell.Value());
    }
}

void Game::tmrDraw_Timer()
{
    // Cycles through cells 1 to 9 and wraps, replaying one cell every 100 ms.
    ++m_state.EffectStep;
    if (m_state.EffectStep > 9)
        m_state.EffectStep = 1;
    Cell &cell = Feld(m_state.EffectStep);
    cell.setValue(cell.Value());
}

void Game::ComputerMove()
{
    m_opponent.ComputerMove();
}

void Game::beginFade(quint32 windowColour)
{
    m_state.FadeColor = windowColour;
    SplitRGB(windowColour, m_state.FadeRed, m_state.FadeGreen, m_state.FadeBlue);
    m_formColorToBlack.start();
}

void Game::FormColorToBlack_Timer()
{
    // From 0 the steps run 15, 30, …, 255; the tick after 255 computes 270, clamps it to 255 and
    // stops the timer, so the last colour is drawn twice.
    int step = m_state.EffectStep + FadeStepPerTick;
    if (step > 255) {
        step = 255;
        m_formColorToBlack.stop();
    }
    m_state.EffectStep = qint16(step);
    // Ties to even, as the channels are rounded everywhere else in the program.
    const auto channel = [&step](int start) {
        // std::nearbyint follows the current rounding mode, which by default rounds to nearest
        // with ties to even.
        return quint32(std::nearbyint(ColorRamp(start, 0.0, step)));
    };
    const quint32 colour = channel(m_state.FadeRed) + 256u * channel(m_state.FadeGreen)
                           + 65536u * channel(m_state.FadeBlue);
    for (Cell *cell : m_cells)
        cell->setBackColor(colour);
    // After the last tick, EffectStep is reset so the draw display later starts at cell 1; then
    // the first game begins with the human as X.
    if (!m_formColorToBlack.isActive()) {
        m_state.EffectStep = 0;
        btnX_Click();
    }
}

void Game::btnOptionen_Click()
{
    // The about panel is hidden whatever happens to the options panel.
    if (m_about)
        m_about->setPanelVisible(false);
    // Without an options panel there is nothing to show: the click acts as a closing.
    if (m_optionen) {
        // Toggles the panel; showing it plays its entrance and returns without saving anything.
        m_optionen->setPanelVisible(!m_optionen->panelVisible());
        if (m_optionen->panelVisible()) {
            m_optionen->StartEffect();
            return;
        }
    }
    // Hiding the panel stores and applies the settings, then redraws every mark at the new delay.
    closeOptions();
    redrawBoard();
}

void Game::btnInfo_Click()
{
    // On every click, also when the options panel was not open.
    closeOptions();
    if (m_about) {
        m_about->setPanelVisible(!m_about->panelVisible());
        if (m_about->panelVisible()) {
            m_about->StartEffect();
            return;
        }
    }
    // Reached when the about panel has just been hidden or does not exist.
    redrawBoard();
}

void Game::closeOptions()
{
    if (m_optionen) {
        m_optionen->setPanelVisible(false);
        // Storing comes before ReadSettings so that the re-read sees the new values.
        m_optionen->saveSettings();
    }
    ReadSettings();
}

void Game::redrawBoard()
{
    // Each mark is drawn anew with its animation, now at the delay just read.
    for (Cell *cell : m_cells)
        cell->setValue(cell->Value());
}
