// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Mark.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class About;
class Beeper;
class Game;
class Optionen;
class QWidget;
class RandomSource;
class SeededRandom;
class SettingsStore;
class frmMain;

// Plays the real main window with hand-made input without ever showing it, so that thousands of
// events cost no painting. It keeps a pointer of its own: mouse events go to the control under
// that pointer, or to the control that took the press while a button is held, with the enter and
// leave events between controls, as the toolkit sends them. Timers never run on
// their own here: the driver ticks their handlers. A press on the window's background starts no
// move and the homepage link opens nothing. The driver never makes a panel that the window has
// not made yet: it looks at the panels only once they exist.
class WindowDriver
{
public:
    enum class Outcome { Won, Lost, Drawn };

    // One of the window's timers, by name: whether it runs, and one tick of its handler.
    struct Timer
    {
        QString name;
        std::function<bool()> running;
        std::function<void()> tick;
    };

    WindowDriver(SettingsStore &store, RandomSource &random, Beeper &beeper);
    ~WindowDriver();

    frmMain &window() const { return *m_window; }
    Game &game() const;
    // The panels if the window has made them, else null.
    Optionen *createdOptionen() const;
    About *createdAbout() const;

    // Positions are in the window's own pixels.
    QPoint pointer() const { return m_pointer; }
    // The control under `position` as the toolkit picks it: the topmost visible one, its
    // deepest child; the window itself outside every control.
    QWidget *widgetAt(QPoint position) const;
    // The point of `control` at the fractions fx and fy (0 to 1) of its width and height.
    QPoint pointIn(const QWidget *control, double fx = 0.5, double fy = 0.5) const;

    void moveTo(QPoint position);
    void press(Qt::MouseButton button);
    void release(Qt::MouseButton button);
    void click(QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void click(const QWidget *control, Qt::MouseButton button = Qt::LeftButton);
    // Press, release, the second press that the toolkit reports as a double click, release.
    void doubleClick(QPoint position);
    // The control that took the press of the buttons now held, if any.
    QWidget *pressTarget() const { return m_pressTarget; }

    // Every timer of the window and its controls.
    const QList<Timer> &timers() const { return m_timers; }
    // Ticks the start-up fade to its end, which begins the first game.
    void finishFade();
    // Ticks every running timer until all have stopped, except those that run until something
    // else stops them: the end-of-game displays and the buttons' pointer polls.
    void settle();

    // The board as nine characters, "." empty, "X" and "O".
    QString board() const;
    // How the game on the board ended for the human playing `human`; empty while it goes on.
    // Read from the board alone, independently of the game's own bookkeeping.
    std::optional<Outcome> outcome(Mark human) const;
    // A whole game through clicks: a new game with the human as `human` (btnX or btnO), then
    // clicks on empty cells chosen by `choices` until the game is over. Empty when nine clicks
    // did not bring the game to an end, which means the clicks are not getting through.
    std::optional<Outcome> playGame(Mark human, SeededRandom &choices);
    // Opens the options panel if it is closed, lets its fade finish and returns its three
    // statistics lines (won, lost, played).
    QStringList statistics();

    // How often the homepage would have been opened.
    int pagesOpened() const { return m_pagesOpened; }

private:
    void send(int type, QWidget *target, Qt::MouseButton button);
    // Sends leave and enter, as the toolkit does, when the pointer has come onto another widget
    // and no button is held.
    void crossToPointer();
    void collectTimers();
    // Gives the about panel, once it exists, an opener that only counts.
    void guardHomepage();

    std::unique_ptr<frmMain> m_window;
    QPoint m_pointer;
    Qt::MouseButtons m_buttons;
    QPointer<QWidget> m_pressTarget;
    QPointer<QWidget> m_underPointer;
    QList<Timer> m_timers;
    int m_pagesOpened = 0;
    bool m_homepageGuarded = false;
};
