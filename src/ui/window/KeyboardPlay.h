// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

// What a key means to the game, decided from the key and its modifiers alone, so that the
// mapping is testable without a window. The window's KeyboardControl carries the actions out
// through the same handlers as the mouse.
namespace KeyboardPlay {

enum class Action {
    None,
    // Arrow keys: move the keyboard cursor over the board by (dx, dy).
    MoveCursor,
    // Return, Enter or Space: play the cell under the keyboard cursor.
    PlayCursor,
    // Digits 1 to 9: play that cell; the keypad's digits follow the keypad's layout.
    PlayCell,
    // X and O: a new game as btnX and btnO.
    NewGameX,
    NewGameO,
    // N: after a finished game, the next one with the sides exchanged, as the right click.
    SwapSides,
    // Escape: close the open panel as its toolbar button would.
    ClosePanel,
    // Ctrl+Q: end the program as btnExit.
    Exit,
};

struct KeyAction
{
    Action action = Action::None;
    // The cell of PlayCell, 1 to 9.
    int cell = 0;
    // The step of MoveCursor.
    int dx = 0;
    int dy = 0;
};

// The action of a key press. Shift and the keypad flag do not change a digit's meaning other
// than through the keypad layout; Ctrl and Alt combinations are none of the game's except
// Ctrl+Q.
KeyAction actionFor(int key, Qt::KeyboardModifiers modifiers);

// The cell the cursor reaches from `cell` (1 to 9) by one step; it stops at the board's edge.
int moveCursor(int cell, int dx, int dy);

} // namespace KeyboardPlay
