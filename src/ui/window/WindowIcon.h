// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's window icon, a red X over a blue O, at the sizes window systems show.
QIcon makeWindowIcon();
