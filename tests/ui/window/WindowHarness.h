// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Button.h"
#include "CountingBeeper.h"
#include "Feld.h"
#include "Game.h"
#include "RecordingStore.h"
#include "ScriptedRandom.h"
#include "frmMain.h"

#include <QCursor>
#include <QTest>

// The main window over fakes: an in-memory store that logs its writes, scripted random draws,
// a counted beep and a recorded start of a window move. Timers are ticked by hand.
struct WindowHarness
{
    RecordingStore store;
    ScriptedRandom random{ScriptedRandom::WhenEmpty::Zero};
    CountingBeeper beeper;
    QList<QWindow *> moves;
    // Whether the recorded window system takes a move; without a window manager it does not.
    bool systemMoves = true;
    frmMain window{frmMain::Services{store, random, beeper, [this](QWindow *handle) {
                                         moves.append(handle);
                                         return systemMoves;
                                     }}};

    // The fade's 18 ticks; the last one starts the first game.
    void finishFade()
    {
        for (int tick = 0; tick < 18; ++tick)
            window.game().FormColorToBlack_Timer();
    }

    // Ticks every running drawing animation of the board until all have ended.
    void finishAnimations()
    {
        for (int tick = 0; tick < 300; ++tick) {
            bool running = false;
            for (int i = 1; i <= 9; ++i) {
                Feld *cell = window.feld(i);
                if (cell->isXTimerRunning()) {
                    cell->X_Timer_Timer();
                    running = true;
                }
                if (cell->isOTimerRunning()) {
                    cell->O_Timer_Timer();
                    running = true;
                }
            }
            if (!running)
                return;
        }
        QFAIL("a drawing animation never ends");
    }

    // Shows the window; only after the fade, whose real timer would tick while the window waits
    // to be exposed.
    void show()
    {
        QVERIFY2(!window.game().FormColorToBlack().isActive(), "the fade is still running");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // A real click: the pointer goes onto the widget, then its button goes down and up.
    static void click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton)
    {
        QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
        QTest::mouseClick(widget, button);
    }

    // The board as nine characters, "." empty, "X" and "O".
    QString board() const
    {
        QString marks;
        for (int i = 1; i <= 9; ++i)
            marks += QStringLiteral(".XO").at(window.feld(i)->Value());
        return marks;
    }
};
