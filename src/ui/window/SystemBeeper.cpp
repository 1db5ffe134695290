// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemBeeper.h"

#include <QApplication>

void SystemBeeper::beep()
{
    QApplication::beep();
}
