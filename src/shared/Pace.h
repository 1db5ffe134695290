// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>

// How the one delay setting paces every drawing animation: the marks in the cells and the
// options panel's fade-in. Both go from dark to full colour (0 to 255) in steps per tick.
namespace Pace {

// The effect delay that a stored delay (0 to 100) gives: the value every cell takes as its
// EffektDelay and the options panel takes for its fade. Unrounded beyond the floor, so that a
// caller can see a stored value far out of range before narrowing it.
inline double effektDelay(double verzoegerung)
{
    return std::floor(2.5 * verzoegerung);
}

// The colour levels an animation advances each tick at an effect delay: 260 - delay. A delay of
// 260 or more would give a step of zero or less and an animation that never ends, so the
// slowest pace is one level per tick.
inline int levelsPerTick(int effektDelay)
{
    return std::max(1, 260 - effektDelay);
}

} // namespace Pace
