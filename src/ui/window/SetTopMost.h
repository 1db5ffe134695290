// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Keeps `window` above all other windows (onTop true) or lets it be covered again (false).
// Changing the flag makes the window system recreate the window, which hides it; a window that
// was shown is shown again, one that was not stays hidden.
void SetTopMost(QWidget *window, bool onTop);
