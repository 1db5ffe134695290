// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "About.h"
#include "DeferredPanel.h"
#include "Settings.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class Beeper;
class Button;
class Feld;
class Game;
class KeyboardControl;
class PictureBox;
class QMouseEvent;
class QTimer;
class QTimerTickers;
class QWindow;
class RandomSource;
class SettingsStore;

// The program's one window: the toolbar, the nine cells of the board, the two panels over the
// board and the masks under everything. It lays them out, wires their events to the game and
// runs the window's own behaviour (start-up, staying on top, moving, caption and exit); the
// game itself is decided in Game.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    // What the window takes from outside: main() passes the player's store, the real random
    // source and the system beep; tests pass in-memory and scripted ones.
    struct Services
    {
        SettingsStore &store;
        RandomSource &random;
        Beeper &beeper;
        // Hands a left press on the background to the window system as the start of a move and
        // tells whether it took it; empty means QWindow::startSystemMove(). Where it did not (no
        // window manager), or the drag's moves still reach the window well after the press,
        // the window follows the pointer itself.
        std::function<bool(QWindow *)> startMove = {};
    };

    // The client area in twips.
    static constexpr int ClientWidth = 3255;
    static constexpr int ClientHeight = 3690;

    explicit frmMain(const Services &services, QWidget *parent = nullptr);
    ~frmMain() override;

    // The first show maps the window, then shows, names and describes its controls, all before
    // the first paint; a window that was never shown has neither tooltips nor accessible names.
    void setVisible(bool visible) override;

    Game &game() const { return *m_game; }
    // Cell 1 to 9.
    Feld *feld(int index) const { return m_feld.at(std::size_t(index - 1)); }
    Button *btnExit() const { return m_btnExit; }
    Button *btnX() const { return m_btnX; }
    Button *btnO() const { return m_btnO; }
    Button *btnOptionen() const { return m_btnOptionen; }
    Button *btnInfo() const { return m_btnInfo; }
    PictureBox *Picture1() const { return m_picture1; }
    // The panels are created on first use (see DeferredPanel); these accessors create them.
    Optionen *optionen() const { return m_optionen->panel(); }
    About *about() const { return m_about->panel(); }
    PictureBox *picGridMask() const { return m_picGridMask; }
    PictureBox *picMoveMask() const { return m_picMoveMask; }
    // Keyboard play: the keys, the keyboard cursor over the board.
    KeyboardControl &keyboard() const { return *m_keyboard; }

    // Start-up: the computer plays O, the fade colour is read, the window goes on top, the
    // settings are applied and the fade begins. The constructor runs it.
    void Form_Load();
    // Caption and height by window state: "Noxaro" while minimised, none in the normal state.
    void Form_Resize();
    // Ends the program; nothing is saved.
    void Form_Unload();
    void picMoveMask_MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void btnExit_Click();

signals:
    // The window has been unloaded and the program is to end.
    void unloaded();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void connectControls();
    Button *createButton(const QString &picture, int left);
    void placePanel(QWidget *panel, QTimer *timer1, QWidget *below);
    void followPointer(const QMouseEvent &event);
    // Tooltips and accessible names.
    void describeControls();

    Settings m_settings;
    std::function<bool(QWindow *)> m_startMove;
    // During a drag on the background: the point of the window held by the pointer, in window
    // coordinates; empty when no drag runs. And the press's time, and whether the window system
    // accepted the move then.
    std::optional<QPointF> m_heldAt;
    quint64 m_pressTime = 0;
    std::optional<quint64> m_systemMoveStarted;
    // Whether the controls have been shown and described, which the first show does.
    bool m_controlsShown = false;

    PictureBox *m_picMoveMask = nullptr;
    PictureBox *m_picGridMask = nullptr;
    std::array<Feld *, 9> m_feld{};
    std::unique_ptr<DeferredPanel<GamePanel, About>> m_about;
    std::unique_ptr<DeferredOptionen> m_optionen;
    PictureBox *m_picture1 = nullptr;
    Button *m_btnExit = nullptr;
    Button *m_btnX = nullptr;
    Button *m_btnO = nullptr;
    Button *m_btnOptionen = nullptr;
    Button *m_btnInfo = nullptr;

    // The game's timers, run on the event loop.
    std::unique_ptr<QTimerTickers> m_tickers;
    // Declared last: it holds references to the cells, the settings and the timers above.
    std::unique_ptr<Game> m_game;
    std::unique_ptr<KeyboardControl> m_keyboard;
};
