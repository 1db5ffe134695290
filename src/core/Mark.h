// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The content of a cell: 0 empty, 1 X, 2 O. The two marks share no bit, so the bitwise AND of
// three cells is non-zero exactly when all three hold the same mark.
using Mark = qint16;

namespace Marks {
constexpr Mark Empty = 0;
constexpr Mark X = 1;
constexpr Mark O = 2;
} // namespace Marks

// The other mark of m, computed as 2 / m.
constexpr Mark otherMark(Mark m)
{
    return static_cast<Mark>(2 / m);
}
