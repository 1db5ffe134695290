// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetTopMost.h"

#include <QWidget>

void SetTopMost(QWidget *window, bool onTop)
{
    // With the flag already as asked, nothing changes and the window is not recreated.
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const bool wasVisible = window->isVisible();
    // Setting the flag hides a shown window, so it is shown again.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible)
        window->show();
}
