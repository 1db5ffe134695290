// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Twips.h"

#include <QMouseEvent>
#include <QPointF>
#include <QtGlobal>

// The arguments the controls' mouse events carry, converted from Qt's: Button is a mask
// (1 left, 2 right, 4 middle), Shift a mask (1 shift, 2 ctrl, 4 alt), X and Y twips.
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

// A position in pixels from the control's top-left corner as the event's X and Y: twips from
// `origin`, itself given in twips from that corner (a child element's corner, where the event
// is the child's).
inline QPointF toTwips(QPointF pixels, QPointF origin = {})
{
    return pixels * Twips::PerPixel - origin;
}

// Raises one of the control's mouse events, MouseDown(Button, Shift, X, Y) and its like.
template <typename Widget, typename Event>
void raise(Widget *control, Event event, qint16 button, Qt::KeyboardModifiers modifiers,
           QPointF pixels, QPointF origin = {})
{
    const QPointF at = toTwips(pixels, origin);
    emit(control->*event)(button, shiftMask(modifiers), float(at.x()), float(at.y()));
}

// The same for a Qt mouse event, whose Button is `button`: the one that went down or up, or the
// ones held during a move.
template <typename Widget, typename Event>
void raise(Widget *control, Event event, qint16 button, const QMouseEvent &source,
           QPointF origin = {})
{
    raise(control, event, button, source.modifiers(), source.position(), origin);
}

} // namespace MouseArgs
