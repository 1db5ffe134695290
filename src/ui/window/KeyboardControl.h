// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyboardPlay.h"

#include <QObject>
#include <QPointF>
#include <array>
#include <functional>

class Button;
class Feld;
class QKeyEvent;
class QWidget;

// Plays the game from the keyboard. It watches the key presses that reach its window and turns
// each into a click on the control the mouse would use: a cell's MouseDown, MouseUp and Click,
// a toolbar button's Click. So counts, refusals and beeps are the mouse's own. It also keeps
// the keyboard cursor over the board and hides it as soon as the mouse is used.
class KeyboardControl : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        QWidget *window;
        std::array<Feld *, 9> cells;
        Button *btnExit;
        Button *btnX;
        Button *btnO;
        Button *btnOptionen;
        Button *btnInfo;
        // Whether each panel is shown, asked without creating a panel that does not exist yet.
        std::function<bool()> optionsShown;
        std::function<bool()> aboutShown;
    };

    explicit KeyboardControl(Controls controls, QObject *parent = nullptr);
    ~KeyboardControl() override;

    // Cell 1 to 9 under the keyboard cursor; it starts at the centre.
    int cursorCell() const { return m_cursorCell; }
    bool isCursorShown() const { return m_cursorShown; }
    // Hides the cursor, as the mouse does.
    void hideCursor();

    // Carries out one key press; true when the key was the game's and is used up.
    bool handleKey(const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isPanelShown() const;
    bool belongsToWindow(QObject *object) const;
    void showCursorAt(int cell);
    // A left or right click on the cell, raised the way the cell raises a mouse click.
    void clickCell(int cell, qint16 button);

    Controls m_controls;
    int m_cursorCell = 5;
    bool m_cursorShown = false;
    // The pointer's last known position: a window shown under a still pointer gets moves that
    // do not mean the mouse was used.
    QPointF m_lastPointer{-1e9, -1e9};
    bool m_activationAsked = false;
};
