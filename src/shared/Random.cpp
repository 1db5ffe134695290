// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <QDateTime>

#include <bit>
#include <chrono>

namespace {

constexpr std::uint64_t GoldenGamma = 0x9E3779B97F4A7C15ULL;
constexpr long long MillisecondsPerDay = 86'400'000;

// The SplitMix64 output function: a bijection that spreads every input bit over the output.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

SystemClock::SystemClock()
    : m_offsetSeconds(QDateTime::currentDateTime().offsetFromUtc())
{
}

float SystemClock::secondsSinceMidnight() const
{
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    long long local = (sinceEpoch.count() + m_offsetSeconds * 1000) % MillisecondsPerDay;
    if (local < 0)
        local += MillisecondsPerDay;
    return float(local) / 1000.0f;
}

TimeMixedRandom::TimeMixedRandom(const Clock &clock, std::uint64_t seed)
    : m_clock(clock),
      m_state(seed)
{
}

void TimeMixedRandom::reseed()
{
    const auto seconds = std::bit_cast<std::uint32_t>(m_clock.secondsSinceMidnight());
    // Mixing rather than xoring alone: reseeding twice with the same time must not undo itself.
    m_state = mix(m_state ^ (std::uint64_t(seconds) * GoldenGamma));
}

float TimeMixedRandom::next()
{
    m_state += GoldenGamma;
    // 24 bits fill a float's mantissa exactly, so the largest value is 1 - 2^-24, never 1.
    return float(mix(m_state) >> 40) * 0x1p-24f;
}
