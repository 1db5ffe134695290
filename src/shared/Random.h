// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The time of day as the random generator sees it; injectable so tests never depend on the clock.
class Clock
{
public:
    virtual ~Clock() = default;
    // Seconds since local midnight.
    virtual float secondsSinceMidnight() const = 0;
};

// The local time of day. The offset from UTC is taken once at construction: asking the time-zone
// database on every reseed would cost more than a whole simulated game, and an hour's error after
// a daylight-saving change does not matter to a random seed.
class SystemClock final : public Clock
{
public:
    SystemClock();
    float secondsSinceMidnight() const override;

private:
    long long m_offsetSeconds;
};

// A time of day that never moves: a seeded simulator run repeats exactly with it, and tests
// see the generator advance on every reseed though the time stays the same.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(float seconds)
        : m_seconds(seconds)
    {
    }
    float secondsSinceMidnight() const override { return m_seconds; }

private:
    float m_seconds;
};

// The program's one source of uniform random numbers in [0, 1). The computer opponent and the
// opening move of a game draw from it; tests replace it with a script of exact values.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Mixes the time of day into the current state (it never replaces the state, so draws made
    // within one tick of the clock do not repeat).
    virtual void reseed() = 0;
    // A value r with 0 <= r < 1.
    virtual float next() = 0;
};

// The real generator: a 64-bit state advanced by SplitMix64, time mixed in on every reseed.
class TimeMixedRandom final : public RandomSource
{
public:
    explicit TimeMixedRandom(const Clock &clock, std::uint64_t seed = 0);
    void reseed() override;
    float next() override;

private:
    const Clock &m_clock;
    std::uint64_t m_state;
};
