// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <QTest>
#include <QTime>

#include <array>
#include <cmath>

namespace {

// This clock always reports 10 seconds after midnight and counts its reads. The counter is mutable
// because the override is const.
class CountingClock final : public Clock
{
public:
    float secondsSinceMidnight() const override
    {
        ++m_reads;
        return 10.0f;
    }

    mutable int m_reads = 0;
};

// Collects count successive values from the source, in draw order.
QList<float> draws(RandomSource &random, int count)
{
    QList<float> values;
    for (int i = 0; i < count; ++i)
        values << random.next();
    return values;
}

} // namespace

class TestRandom : public QObject
{
    Q_OBJECT

private slots:
    void valuesAreMultiplesOf2PowMinus24InUnitInterval();
    void valuesSpreadEvenly();
    void fixedSeedAndClockReproduce();
    void reseedReadsTheClockOnce();
    void reseedWithSameTimeDoesNotRepeat();
    void reseedMixesTimeIntoStateInsteadOfReplacingIt();
    void differentTimesGiveDifferentSequences();
    void systemClockGivesSecondsSinceMidnight();
};

void TestRandom::valuesAreMultiplesOf2PowMinus24InUnitInterval()
{
    FixedClock clock(43200.5f);
    TimeMixedRandom random(clock, 12345);
    float smallest = 1.0f;
    float largest = 0.0f;
    // A reseed on every seventh draw puts reseeded states through the same range checks.
    for (int i = 0; i < 200000; ++i) {
        if (i % 7 == 0)
            random.reseed();
        const float r = random.next();
        QVERIFY2(r >= 0.0f && r < 1.0f, qPrintable(QString::number(double(r), 'g', 9)));
        // Multiplying by 2^24 must give a whole number, so every value is k / 2^24 for some
        // integer k below 2^24.
        const double scaled = double(r) * 0x1p24;
        QCOMPARE(scaled, std::floor(scaled));
        smallest = std::min(smallest, r);
        largest = std::max(largest, r);
    }
    // Both ends of the interval must be approached, which shows the full range of k is in use.
    QVERIFY(smallest < 0.0001f);
    QVERIFY(largest > 0.9999f);
}

// A fixed seed makes this a deterministic check that the 24 bits taken are well mixed.
void TestRandom::valuesSpreadEvenly()
{
    FixedClock clock(0.0f);
    TimeMixedRandom random(clock, 7);
    constexpr int Buckets = 16;
    constexpr int Draws = 160000;
    std::array<int, Buckets> counts{};
    for (int i = 0; i < Draws; ++i)
        ++counts[std::size_t(random.next() * Buckets)];
    double chiSquare = 0.0;
    // 160000 draws over 16 buckets is 10000 expected per bucket.
    const double expected = double(Draws) / Buckets;
    for (const int count : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    // 15 degrees of freedom: 37.7 is the 0.1 % tail.
    QVERIFY2(chiSquare < 37.7, qPrintable(QString::number(chiSquare)));
}

void TestRandom::fixedSeedAndClockReproduce()
{
    FixedClock clock(3600.25f);
    const auto run = [&clock](std::uint64_t seed) {
        TimeMixedRandom random(clock, seed);
        QList<float> values;
        for (int i = 0; i < 5; ++i) {
            random.reseed();
            values << draws(random, 3);
        }
        return values;
    };
    // The same seed and clock must repeat the whole reseeded sequence; seeds one apart must not.
    QCOMPARE(run(99), run(99));
    QVERIFY(run(99) != run(100));
}

void TestRandom::reseedReadsTheClockOnce()
{
    CountingClock clock;
    TimeMixedRandom random(clock);
    // Plain draws never consult the clock; only reseed does, once per call.
    random.next();
    QCOMPARE(clock.m_reads, 0);
    random.reseed();
    QCOMPARE(clock.m_reads, 1);
}

void TestRandom::reseedWithSameTimeDoesNotRepeat()
{
    FixedClock clock(51234.5f);
    TimeMixedRandom random(clock, 1);
    random.reseed();
    const QList<float> first = draws(random, 4);
    random.reseed();
    const QList<float> second = draws(random, 4);
    QVERIFY(first != second);

    // Nor do two reseeds in a row undo each other.
    TimeMixedRandom plain(clock, 1);
    TimeMixedRandom twice(clock, 1);
    twice.reseed();
    twice.reseed();
    // A fresh generator and one reseeded twice at the same time must differ, so a second reseed
    // does not cancel the first.
    QVERIFY(draws(plain, 4) != draws(twice, 4));
}

void TestRandom::reseedMixesTimeIntoStateInsteadOfReplacingIt()
{
    FixedClock clock(51234.5f);
    TimeMixedRandom a(clock, 1);
    TimeMixedRandom b(clock, 2);
    a.reseed();
    b.reseed();
    // Same time, different seeds: if the time replaced the state, both would draw alike.
    QVERIFY(draws(a, 4) != draws(b, 4));

    // The same generator after some draws is in another state too.
    TimeMixedRandom fresh(clock, 1);
    TimeMixedRandom used(clock, 1);
    draws(used, 1);
    fresh.reseed();
    used.reseed();
    // A single draw before the reseed changes the outcome, so reseed depends on the current state.
    QVERIFY(draws(fresh, 4) != draws(used, 4));
}

void TestRandom::differentTimesGiveDifferentSequences()
{
    FixedClock early(100.0f);
    // Clocks a hundredth of a second apart must already give different sequences.
    FixedClock late(100.01f);
    TimeMixedRandom a(early, 5);
    TimeMixedRandom b(late, 5);
    a.reseed();
    b.reseed();
    QVERIFY(draws(a, 4) != draws(b, 4));
}

void TestRandom::systemClockGivesSecondsSinceMidnight()
{
    const SystemClock clock;
    const double before = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    const double seconds = clock.secondsSinceMidnight();
    const double after = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    QVERIFY(seconds >= 0.0 && seconds < 86400.0);
    // Around midnight `after` wraps below `before`; then only the range can be checked.
    if (before <= after) {
        const QString range = QStringLiteral("%1 not in %2..%3").arg(seconds).arg(before);
        // The 0.01 s slack covers float rounding: above 65536 a float steps in 1/128 s, about
        // 0.008 s.
        QVERIFY2(seconds >= before - 0.01 && seconds <= after + 0.01, qPrintable(range.arg(after)));
    }
}

QTEST_GUILESS_MAIN(TestRandom)

#include "test_random.moc"
