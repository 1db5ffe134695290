// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeededRandom.h"

SeededRandom::SeededRandom(quint64 seed)
    : m_state(seed)
{
}

quint64 SeededRandom::bits()
{
    // SplitMix64: the same sequence from the same seed with every compiler and library, which
    // the standard distributions do not promise.
    quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float SeededRandom::next()
{
    // 24 bits fill a float's mantissa exactly, so the result stays below 1.
    return float(bits() >> 40) * (1.0f / 16777216.0f);
}

int SeededRandom::below(int bound)
{
    return int(bits() % quint64(bound));
}

bool SeededRandom::chance(int numerator, int denominator)
{
    return below(denominator) < numerator;
}
