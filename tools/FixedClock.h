// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Random.h"

// A time of day that never moves, so that a seeded run of the simulator repeats exactly. The
// generator still advances on every reseed, since it mixes the time into its state.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(float seconds) : m_seconds(seconds) {}
    float secondsSinceMidnight() const override { return m_seconds; }

private:
    float m_seconds;
};
