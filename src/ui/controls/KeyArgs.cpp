// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyArgs.h"

#include <QKeyEvent>

namespace KeyArgs {

// Letters and digits pass through as their Qt key values (65 for A), the keypad digits map to 96
// and up, F1 to F24 to 112 to 135, and the named keys below take fixed codes.
qint16 keyCode(const QKeyEvent &event)
{
    const int key = event.key();
    // Letters and digits share their codes with the upper-case ASCII characters.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        // Digits sort below letters, so this keeps keypad digits apart: keypad 7 is Qt::Key_7 (55)
        // and gives 96 + 7 = 103.
        if (key <= Qt::Key_9 && (event.modifiers() & Qt::KeypadModifier))
            return qint16(96 + (key - Qt::Key_0));
        return qint16(key);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return qint16(112 + (key - Qt::Key_F1));
    // The keypad operators must be caught before the general switch, because they share their Qt
    // keys with the main keyboard's, which would give 187 to 190 instead; the keypad's comma and
    // period both give 110.
    if (event.modifiers() & Qt::KeypadModifier) {
        switch (key) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            break;
        }
    }
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Shift+Tab reports the same 9 as Tab; the Shift shows only in the Shift mask.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Clear:
        return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Plus:
        return 187;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Minus:
        return 189;
    case Qt::Key_Period:
        return 190;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    // Every other key, including character keys such as '%', gives 0.
    default:
        return 0;
    }
}

qint16 keyAscii(const QKeyEvent &event)
{
    const QString text = event.text();
    // Gives 0 for empty text (Shift, arrows), for text of several characters, and above Latin-1:
    // 'é' (233) passes, '€' gives 0.
    if (text.size() != 1 || text.at(0).unicode() > 0xFF)
        return 0;
    return qint16(text.at(0).unicode());
}

} // namespace KeyArgs
