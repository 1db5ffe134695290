// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>

// The eight lines of the board by cell number (1 to 9), each with its cells in ascending order:
// the three rows, the three columns, then the diagonal from the top left and the one from the
// top right. The order is the order of the search for a complete line, so on a double line the
// lower one is shown.
inline constexpr std::array<std::array<qint16, 3>, 8> Lines{{
    {1, 2, 3},
    {4, 5, 6},
    {7, 8, 9},
    {1, 4, 7},
    {2, 5, 8},
    {3, 6, 9},
    {1, 5, 9},
    {3, 5, 7},
}};
