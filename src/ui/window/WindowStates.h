// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The window states the window asks of the window system beyond what Qt's window flags say.
namespace WindowStates {

// Asks to leave the top-level `window` out of taskbars and pagers. On X11 it adds
// _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER to the window's _NET_WM_STATE; call it
// while the window is not mapped (from showEvent), because Qt keeps the states it finds there
// when it adds its own on mapping, and window managers read them then. Other window systems
// offer no such request, and there it does nothing.
void askToSkipTaskbarAndPager(QWidget *window);

} // namespace WindowStates
