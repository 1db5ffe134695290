// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QWidget>

// "Is the pointer over me", answered from a position local to the widget, as its mouse events
// carry it. The window is asked in its own coordinates which of its widgets lies topmost there,
// so that a sibling over the widget counts as elsewhere; global coordinates are never used,
// because the window position Qt believes can be stale under a real window manager.
namespace PointerHit {

inline bool isTopmostAt(const QWidget *widget, QPointF local)
{
    const QWidget *top = widget->window();
    const QPoint at = widget->mapTo(top, local.toPoint());
    const QWidget *under = top->childAt(at);
    if (!under && top->rect().contains(at))
        under = top;
    return under == widget || widget->isAncestorOf(under);
}

} // namespace PointerHit
