// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Module.h"
#include "ScriptedRandom.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Each call uses a fresh ScriptedRandom holding only r, so RandomBetween sees exactly that draw
// and no leftover script.
qint16 between(float r, qint16 low, qint16 high)
{
    ScriptedRandom random;
    random.script = {r};
    return RandomBetween(random, low, high);
}

// "0:3/4 1:1/4" → {0: (3, 4), 1: (1, 4)}
std::map<int, std::pair<qint64, qint64>> parseOutcomes(const QString &text)
{
    // Items are separated by single spaces, each in the form value:numerator/denominator. A value
    // may be negative, as in "-3:3/14". Every item needs both separators.
    std::map<int, std::pair<qint64, qint64>> outcomes;
    for (const QString &item : text.split(QLatin1Char(' '))) {
        const QStringList valueAndFraction = item.split(QLatin1Char(':'));
        const QStringList fraction = valueAndFraction.at(1).split(QLatin1Char('/'));
        outcomes[valueAndFraction.at(0).toInt()] = {fraction.at(0).toLongLong(),
                                                    fraction.at(1).toLongLong()};
    }
    return outcomes;
}

} // namespace

// Covers RandomBetween over ranges and exact draws, OnlyDigits on ASCII and other Unicode
// characters, ColorRamp with its step cap, and SplitRGB byte order.
class TestModule : public QObject
{
    Q_OBJECT

private slots:
    void randomBetweenProbabilities_data();
    void randomBetweenProbabilities();
    void randomBetweenSingleDraws_data();
    void randomBetweenSingleDraws();
    void randomBetweenReseedsOnceAndDrawsOnce();
    void onlyDigits_data();
    void onlyDigits();
    void colorRamp_data();
    void colorRamp();
    void colorRampFadeOfChannel192();
    void splitRGB_data();
    void splitRGB();
};

// The rows show the lowest value taking an extra half step of r and the highest only half of one.
// For 1..4 the stretches are 1.5/4, 1/4, 1/4 and 0.5/4, which give 3/8, 1/4, 1/4 and 1/8. Reversed
// or single-value ranges always yield low.
void TestModule::randomBetweenProbabilities_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("outcomes");

    QTest::newRow("0..1") << 0 << 1 << "0:3/4 1:1/4";
    QTest::newRow("0..2") << 0 << 2 << "0:1/2 1:1/3 2:1/6";
    QTest::newRow("1..2") << 1 << 2 << "1:3/4 2:1/4";
    QTest::newRow("1..3") << 1 << 3 << "1:1/2 2:1/3 3:1/6";
    QTest::newRow("1..4") << 1 << 4 << "1:3/8 2:1/4 3:1/4 4:1/8";
    QTest::newRow("1..9") << 1 << 9 << "1:1/6 2:1/9 3:1/9 4:1/9 5:1/9 6:1/9 7:1/9 8:1/9 9:1/18";
    QTest::newRow("-3..3") << -3 << 3 << "-3:3/14 -2:1/7 -1:1/7 0:1/7 1:1/7 2:1/7 3:1/14";
    QTest::newRow("5..5") << 5 << 5 << "5:1/1";
    QTest::newRow("3..1 reversed") << 3 << 1 << "3:1/1";
    QTest::newRow("0..-1 reversed") << 0 << -1 << "0:1/1";
}

// Every result covers a stretch of r whose ends lie on multiples of 1/(2n). The midpoints of a
// grid of 2n·64 equal cells therefore fall each well inside one stretch, so the counts give the
// probabilities for a uniform r exactly, not approximately.
void TestModule::randomBetweenProbabilities()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, outcomes);

    // The count is floored at 1, so reversed ranges still form a grid: 3..1 gives −1, which
    // becomes n = 1 and 128 cells.
    const qint64 n = std::max(high - low + 1, 1);
    const qint64 cells = 2 * n * 64;
    std::map<int, qint64> counts;
    for (qint64 i = 0; i < cells; ++i) {
        // Midpoints keep r strictly inside (0, 1) and away from every stretch boundary.
        const float r = float((double(i) + 0.5) / double(cells));
        ++counts[between(r, qint16(low), qint16(high))];
    }

    const auto expected = parseOutcomes(outcomes);
    QCOMPARE(counts.size(), expected.size());
    for (const auto &[value, fraction] : expected) {
        QVERIFY2(counts.count(value), qPrintable(QStringLiteral("%1 never came").arg(value)));
        // The comparison is cross-multiplied, so it stays exact in integers. For 1..4, the 512
        // cells must give value 1 exactly 192 times, since 192·8 = 3·512.
        QVERIFY2(counts[value] * fraction.second == fraction.first * cells,
                 qPrintable(QStringLiteral("%1 came %2 times in %3, expected %4/%5")
                                .arg(value)
                                .arg(counts[value])
                                .arg(cells)
                                .arg(fraction.first)
                                .arg(fraction.second)));
    }
}

void TestModule::randomBetweenSingleDraws_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("result");

    // This is the largest float below 1, because floats in [0.5, 1) are spaced 2^-24 apart. The
    // same spacing makes 0.75f + 0x1p-24f the next float above 3/4.
    const float largest = 1.0f - 0x1p-24f;
    QTest::newRow("0..1 r=0") << 0.0f << 0 << 1 << 0;
    QTest::newRow("0..1 largest r") << largest << 0 << 1 << 1;
    // Exact halves go to the even neighbour: x = -0.5 → 0, 0.5 → 0.
    QTest::newRow("0..1 r=1/4 tie") << 0.25f << 0 << 1 << 0;
    QTest::newRow("0..1 r=3/4 tie") << 0.75f << 0 << 1 << 0;
    QTest::newRow("0..1 just above 3/4") << 0.75f + 0x1p-24f << 0 << 1 << 1;
    // 1..4: x = 4r; ties at 0.5, 1.5, 2.5, 3.5.
    QTest::newRow("1..4 x=0.5 raised to low") << 0.125f << 1 << 4 << 1;
    QTest::newRow("1..4 x=1.5") << 0.375f << 1 << 4 << 2;
    QTest::newRow("1..4 x=2.5") << 0.625f << 1 << 4 << 2;
    QTest::newRow("1..4 x=3.5") << 0.875f << 1 << 4 << 4;
    QTest::newRow("1..9 largest r") << largest << 1 << 9 << 9;
    QTest::newRow("5..5 largest r") << largest << 5 << 5 << 5;
    QTest::newRow("3..1 largest r") << largest << 3 << 1 << 3;
    QTest::newRow("-32768..-32768") << 0.5f << -32768 << -32768 << -32768;
    QTest::newRow("32767..32767") << largest << 32767 << 32767 << 32767;
    // Spans that do not fit 16 bits keep the same arithmetic, formed in 32 bits.
    QTest::newRow("full range r=0") << 0.0f << -32768 << 32767 << -32768;
    QTest::newRow("full range r=1/2") << 0.5f << -32768 << 32767 << -1;
    QTest::newRow("full range largest r") << largest << -32768 << 32767 << 32767;
    QTest::newRow("-32768..0 largest r") << largest << -32768 << 0 << 0;
    // With n = 32768, x = 16384 − 1 = 16383.
    QTest::newRow("0..32767 r=1/2") << 0.5f << 0 << 32767 << 16383;
    // The span 32767 to −32768 gives high − low + 1 = −65534, so this reversed range returns low.
    QTest::newRow("reversed full range") << largest << 32767 << -32768 << 32767;
}

void TestModule::randomBetweenSingleDraws()
{
    QFETCH(float, r);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, result);
    QCOMPARE(int(between(r, qint16(low), qint16(high))), result);
}

void TestModule::randomBetweenReseedsOnceAndDrawsOnce()
{
    ScriptedRandom random;
    // The draws give x = 0.9 → 1 and x = 8.1 → 8 for 1..9. The last two calls return fixed results
    // but must still consume 0.5 and 0.7.
    random.script = {0.1f, 0.9f, 0.5f, 0.7f};
    QCOMPARE(RandomBetween(random, 1, 9), qint16(1));
    QCOMPARE(RandomBetween(random, 1, 9), qint16(8));
    QCOMPARE(RandomBetween(random, 5, 5), qint16(5));
    QCOMPARE(RandomBetween(random, 3, 1), qint16(3));
    // Each call reseeds once and then draws once, in that order, even when the range leaves only
    // one possible result.
    QCOMPARE(random.calls,
             QStringList({"reseed", "next", "reseed", "next", "reseed", "next", "reseed", "next"}));
}

// Only ASCII 0 to 9 survive. '/' and ':' sit just below and just above them in ASCII, and other
// Unicode digits are dropped. The emoji occupies two UTF-16 units, and both must go.
void TestModule::onlyDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");

    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("all digits") << "0123456789"
                                << "0123456789";
    QTest::newRow("leading zeros kept") << "007"
                                        << "007";
    QTest::newRow("letters between") << "1a5"
                                     << "15";
    QTest::newRow("letters only") << "abc"
                                  << "";
    QTest::newRow("number signs and point") << "-1.5e3"
                                            << "153";
    QTest::newRow("spaces") << " 1 2 "
                            << "12";
    QTest::newRow("neighbours of the digits") << "/:"
                                              << "";
    QTest::newRow("arabic-indic digit") << QStringLiteral("٣4") << "4";
    QTest::newRow("fullwidth digit") << QStringLiteral("３4") << "4";
    QTest::newRow("superscript and fraction") << QStringLiteral("²½9") << "9";
    QTest::newRow("emoji between") << QStringLiteral("1😀2") << "12";
}

void TestModule::onlyDigits()
{
    QFETCH(QString, text);
    QFETCH(QString, digits);
    QCOMPARE(OnlyDigits(text), digits);
}

// The result is start + (end − start)·step/255, unrounded, and step is capped at 255 in place. For
// example, 200 to 100 at step 51 gives 200 − 100·51/255 = 180.
void TestModule::colorRamp_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("result");
    QTest::addColumn<int>("stepAfter");

    QTest::newRow("falling, step 0") << 192.0 << 0.0 << 0 << 192.0 << 0;
    QTest::newRow("falling, step 15") << 192.0 << 0.0 << 15 << 192.0 - 192.0 * 15 / 255 << 15;
    QTest::newRow("falling, step 255") << 192.0 << 0.0 << 255 << 0.0 << 255;
    QTest::newRow("falling, step 270 cut") << 192.0 << 0.0 << 270 << 0.0 << 255;
    QTest::newRow("falling, not to zero") << 200.0 << 100.0 << 51 << 180.0 << 51;
    QTest::newRow("rising, step 0") << 10.0 << 20.0 << 0 << 10.0 << 0;
    QTest::newRow("rising, step 100") << 0.0 << 255.0 << 100 << 100.0 << 100;
    QTest::newRow("rising, step 255") << 10.0 << 20.0 << 255 << 20.0 << 255;
    QTest::newRow("rising, step 256 cut") << 10.0 << 20.0 << 256 << 20.0 << 255;
    QTest::newRow("rising, unrounded") << 0.0 << 1.0 << 51 << 0.2 << 51;
    QTest::newRow("equal") << 50.0 << 50.0 << 7 << 50.0 << 7;
    QTest::newRow("equal, step 999 cut") << 50.0 << 50.0 << 999 << 50.0 << 255;
}

void TestModule::colorRamp()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, step);
    QFETCH(double, result);
    QFETCH(int, stepAfter);

    QCOMPARE(ColorRamp(start, end, step), result);
    // step is compared after the call because ColorRamp writes the capped value back through it.
    QCOMPARE(step, stepAfter);
}

// The start-up fade of a channel 192: 15 more each tick, cut at 255, rounded half to even.
void TestModule::colorRampFadeOfChannel192()
{
    // Step 15 gives 192 − 192·15/255 ≈ 180.7, which rounds to 181. The seventeenth tick reaches
    // step 255 and 0, and the eighteenth stays capped at 255, so 0 repeats.
    const QList<int> expected = {181, 169, 158, 147, 136, 124, 113, 102, 90,
                                 79,  68,  56,  45,  34,  23,  11,  0,   0};
    QList<int> values;
    QList<int> steps;
    int step = 0;
    for (int tick = 0; tick < 18; ++tick) {
        step += 15;
        // std::nearbyint follows the current rounding mode, which by default rounds halves to
        // even.
        values << int(std::nearbyint(ColorRamp(192, 0, step)));
        steps << step;
    }
    QCOMPARE(values, expected);
    QCOMPARE(steps.first(), 15);
    QCOMPARE(steps.at(16), 255);
    QCOMPARE(steps.last(), 255);
}

// Red is the low byte, green the middle byte and blue the third byte. The top byte is ignored, so
// 0x8000000F yields red 15 and nothing else.
void TestModule::splitRGB_data()
{
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    QTest::newRow("black") << quint32(0x000000) << 0 << 0 << 0;
    QTest::newRow("red X") << quint32(0x0000FF) << 255 << 0 << 0;
    QTest::newRow("blue O") << quint32(0xFF0000) << 0 << 0 << 255;
    QTest::newRow("mixed") << quint32(0x123456) << 0x56 << 0x34 << 0x12;
    QTest::newRow("white") << quint32(0xFFFFFF) << 255 << 255 << 255;
    QTest::newRow("button face system colour") << quint32(0x8000000F) << 15 << 0 << 0;
    QTest::newRow("high byte ignored") << quint32(0xFFC0B0A0) << 0xA0 << 0xB0 << 0xC0;
}

void TestModule::splitRGB()
{
    QFETCH(quint32, colour);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    // The −1 starting values make any output that SplitRGB leaves unwritten fail its comparison.
    int r = -1;
    int g = -1;
    int b = -1;
    SplitRGB(colour, r, g, b);
    QCOMPARE(r, red);
    QCOMPARE(g, green);
    QCOMPARE(b, blue);
}

QTEST_GUILESS_MAIN(TestModule)

#include "test_module.moc"
