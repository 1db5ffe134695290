// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Random.h"

#include <QtGlobal>

// A random source that depends on its seed alone: reseeding ignores the clock, so a run can be
// replayed draw for draw. Also the stress tests' own dice for choosing the next event.
class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(quint64 seed);

    void reseed() override {}
    float next() override;

    // The next 64 random bits.
    quint64 bits();
    // A whole number from 0 to bound - 1; bound must be positive.
    int below(int bound);
    // True with the chance numerator / denominator.
    bool chance(int numerator, int denominator);

private:
    quint64 m_state;
};
