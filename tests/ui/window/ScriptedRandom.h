// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Random.h"

#include <QList>

// Hands out the draws a test scripted, then 0 for ever; counts the reseeds.
class ScriptedRandom final : public RandomSource
{
public:
    void reseed() override { ++reseeds; }
    float next() override { return draws.isEmpty() ? 0.0f : draws.takeFirst(); }

    QList<float> draws;
    int reseeds = 0;
};
