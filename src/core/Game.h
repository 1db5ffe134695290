// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Mark.h"
#include "Opponent.h"
#include "Ticker.h"

#include <QObject>
#include <array>

class Beeper;
class Cell;
class GamePanel;
class OptionsPanel;
class RandomSource;
class Settings;
class TickerFactory;

// The game state that the main window holds for the game core, the opponent and its effects.
// Plain data with the game's own names; nothing here is persisted. Only the game writes it;
// everyone else reads it through Game::state().
struct GameState
{
    Mark ComputerMark = Marks::O;
    // The line last loaded by LoadLine.
    qint16 CellA = 0;
    qint16 CellB = 0;
    qint16 CellC = 0;
    bool StrategyMode = true;
    bool GameOver = false;
    // A right button went down over a cell; the next cell click is swallowed.
    bool RightClick = false;
    // Shared by the start-up fade (0 to 255) and the draw display (cell 1 to 9).
    qint16 EffectStep = 0;
    quint32 FadeColor = 0;
    int FadeRed = 0;
    int FadeGreen = 0;
    int FadeBlue = 0;
    int CellDelay = 0;
};

// The game core: the board's nine cells, the sequence of a game, the end of a game with its
// displays, the start-up fade, the panel switching and the reading of the settings. It reaches
// the screen only through the Cell and GamePanel interfaces, so it runs headless in tests and
// in the simulator. Every handler is a plain function that tests call directly; its three
// timers come from the injected TickerFactory.
class Game : public QObject
{
    Q_OBJECT

public:
    Game(const std::array<Cell *, 9> &cells, Settings &settings, RandomSource &random,
         Beeper &beeper, TickerFactory &tickers, QObject *parent = nullptr);

    // The panels lying over the board; without them (the simulator) the game runs alone.
    void setPanels(OptionsPanel *optionen, GamePanel *about);

    const GameState &state() const { return m_state; }
    // Form_Load sets the computer's mark before the first game; in play only btnX_Click,
    // btnO_Click and the side swap change it.
    void setComputerMark(Mark mark) { m_state.ComputerMark = mark; }
    // Cell 1 to 9.
    Cell &Feld(int index) const;
    RandomSource &random() const { return m_random; }
    Opponent &opponent() { return m_opponent; }

    // Board and lines.
    void LoadLine(int n);
    qint16 CountMarks() const;
    // The bitwise AND of the loaded line's three cells: its mark when all three hold the same
    // one, else 0.
    Mark lineMark() const;

    // Game flow.
    void NewGame();
    void btnX_Click();
    void btnO_Click();
    void Feld_Click(qint16 Index);
    // A press with any other button than the right one clears RightClick: it starts a new
    // click, so a right press whose release went elsewhere (and so raised no Click) cannot
    // swallow it.
    void Feld_MouseDown(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void Feld_MouseUp(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);

    // Settings.
    void ReadSettings();

    // End of game.
    bool CheckGameEnd();
    void tmrWinner_Timer();
    void tmrDraw_Timer();

    // The computer's turn.
    void ComputerMove();

    // Start-up fade from `windowColour` (0x00BBGGRR) to black, then the first game as X.
    void beginFade(quint32 windowColour);
    void FormColorToBlack_Timer();

    // Panel switching. A panel that is not set stays hidden: without panels both buttons act
    // as the closing of the options panel, re-reading the settings and redrawing the board.
    void btnOptionen_Click();
    void btnInfo_Click();

    // The three timers; their ticks call the handlers above.
    const Ticker &tmrWinner() const { return m_tmrWinner; }
    const Ticker &tmrDraw() const { return m_tmrDraw; }
    const Ticker &FormColorToBlack() const { return m_formColorToBlack; }

signals:
    // A game has just ended, with the winning mark or, for a draw, Marks::Empty; raised by
    // CheckGameEnd once per game, for the window to announce the result.
    void GameEnded(Mark winner);

private:
    // Hides the options panel, stores its options and applies them.
    void closeOptions();
    void redrawBoard();

    std::array<Cell *, 9> m_cells;
    Settings &m_settings;
    RandomSource &m_random;
    Beeper &m_beeper;
    OptionsPanel *m_optionen = nullptr;
    GamePanel *m_about = nullptr;
    GameState m_state;
    Opponent m_opponent;
    Ticker &m_tmrWinner;
    Ticker &m_tmrDraw;
    Ticker &m_formColorToBlack;
};
