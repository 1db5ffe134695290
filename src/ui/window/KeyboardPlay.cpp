// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardPlay.h"

#include <algorithm>

namespace KeyboardPlay {

namespace {

// The keypad has 7 8 9 on top and 1 2 3 at the bottom, the board cells 1 2 3 on top: the keypad
// digit d stands over cell keypadCell[d].
constexpr int keypadCell[10] = {0, 7, 8, 9, 4, 5, 6, 1, 2, 3};

} // namespace

KeyAction actionFor(int key, Qt::KeyboardModifiers modifiers)
{
    // Only Ctrl, Alt and Meta form a chord, so Shift never blocks a key; Ctrl+Q alone exits, while
    // any other chord, Ctrl+Alt+Q included, is None.
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    const Qt::KeyboardModifiers chord =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (chord == Qt::ControlModifier && key == Qt::Key_Q)
        return {Action::Exit};
    if (chord != Qt::NoModifier)
        return {};

    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        // Key_1 to Key_9 are consecutive codes, so this is the digit. On the keypad 7 becomes cell
        // 1 (top left) and 2 becomes cell 8.
        const int digit = key - Qt::Key_0;
        return {Action::PlayCell, keypad ? keypadCell[digit] : digit};
    }
    switch (key) {
    case Qt::Key_Left:
        return {Action::MoveCursor, 0, -1, 0};
    case Qt::Key_Right:
        return {Action::MoveCursor, 0, 1, 0};
    case Qt::Key_Up:
        return {Action::MoveCursor, 0, 0, -1};
    case Qt::Key_Down:
        return {Action::MoveCursor, 0, 0, 1};
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return {Action::PlayCursor};
    case Qt::Key_X:
        return {Action::NewGameX};
    case Qt::Key_O:
        return {Action::NewGameO};
    case Qt::Key_N:
        return {Action::SwapSides};
    case Qt::Key_Escape:
        return {Action::ClosePanel};
    default:
        return {};
    }
}

int moveCursor(int cell, int dx, int dy)
{
    // Cell 6 is row 1, column 2; a step right clamps the column at 2 and stays on 6, a step down
    // gives row 2, cell 9.
    const int column = std::clamp((cell - 1) % 3 + dx, 0, 2);
    const int row = std::clamp((cell - 1) / 3 + dy, 0, 2);
    return row * 3 + column + 1;
}

} // namespace KeyboardPlay
