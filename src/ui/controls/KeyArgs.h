// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MouseArgs.h"

#include <QKeyEvent>
#include <QtGlobal>

// The arguments the controls' key events carry, converted from Qt's key events.
namespace KeyArgs {
// The classic virtual-key code of the event's key (65 for A, 13 for Return, 112 for F1,
// 103 for keypad 7, 189 for the minus key …), 0 for keys that have none. A character key
// without a code of its own reports 0, never its character: many characters share their
// number with a named key ('%' with the left arrow, '-' with Insert).
qint16 keyCode(const QKeyEvent &event);
// The character code a key press types, or 0 when it types no single Latin-1 character.
qint16 keyAscii(const QKeyEvent &event);

// How a control raises its KeyDown, KeyPress and KeyUp: KeyDown and KeyUp only for a key with
// a code (a key without one would report a code nobody can tell from "no key"), KeyPress for
// the character a press types, and KeyUp only at the real release, as Qt reports a held key as
// repeated release-press pairs.
template <typename Widget>
void raiseKeyDown(Widget *control, const QKeyEvent &event)
{
    if (const qint16 code = keyCode(event))
        emit control->KeyDown(code, MouseArgs::shiftMask(event.modifiers()));
    if (const qint16 ascii = keyAscii(event))
        emit control->KeyPress(ascii);
}

template <typename Widget>
void raiseKeyUp(Widget *control, const QKeyEvent &event)
{
    if (event.isAutoRepeat())
        return;
    if (const qint16 code = keyCode(event))
        emit control->KeyUp(code, MouseArgs::shiftMask(event.modifiers()));
}
} // namespace KeyArgs
