// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The arguments the controls' mouse events carry, converted from Qt's: Button is a mask
// (1 left, 2 right, 4 middle), Shift a mask (1 shift, 2 ctrl, 4 alt).
namespace MouseArgs {

inline qint16 buttonMask(Qt::MouseButtons buttons)
{
    return qint16((buttons.testFlag(Qt::LeftButton) ? 1 : 0)
                  | (buttons.testFlag(Qt::RightButton) ? 2 : 0)
                  | (buttons.testFlag(Qt::MiddleButton) ? 4 : 0));
}

inline qint16 shiftMask(Qt::KeyboardModifiers modifiers)
{
    return qint16((modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0)
                  | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0)
                  | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0));
}

} // namespace MouseArgs
