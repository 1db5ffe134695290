// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Random.h"

#include <QStringList>
#include <QtGlobal>

#include <deque>

// The draws of the test grid: r = (i + 0.5) / GridSize. RandomBetween's boundaries for the
// ranges the game uses (up to nine values) all lie on multiples of 1/72, and these midpoints
// never fall on one, so each grid point is one of GridSize equally likely slices of [0, 1).
inline constexpr int GridSize = 720;

inline float gridDraw(int i)
{
    return float((i + 0.5) / GridSize);
}

// Plays back exact draws, counts draws and reseeds, and logs every call in order. What comes
// after the script is the test's choice: by default running out is a fault of the test; `Zero`
// hands out 0 for ever, for tests that never script a draw; `Grid` walks the grid from its
// start, which ends every "draw until free" loop.
class ScriptedRandom final : public RandomSource
{
public:
    enum class WhenEmpty { Fail, Zero, Grid };

    explicit ScriptedRandom(WhenEmpty whenEmpty = WhenEmpty::Fail)
        : whenEmpty(whenEmpty)
    {
    }

    void reseed() override
    {
        ++reseeds;
        calls << QStringLiteral("reseed");
    }
    float next() override
    {
        ++draws;
        calls << QStringLiteral("next");
        if (!script.empty()) {
            const float r = script.front();
            script.pop_front();
            return r;
        }
        switch (whenEmpty) {
        case WhenEmpty::Zero:
            return 0.0f;
        case WhenEmpty::Grid:
            return gridDraw(m_cycle++ % GridSize);
        case WhenEmpty::Fail:
            break;
        }
        qFatal("ScriptedRandom: the script has no draw left");
    }

    std::deque<float> script;
    WhenEmpty whenEmpty;
    int draws = 0;
    int reseeds = 0;
    QStringList calls;

private:
    int m_cycle = 0;
};
