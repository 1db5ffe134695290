// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryStore.h"
#include "RecordingStore.h"
#include "Settings.h"

#include <QRegularExpression>
#include <QTest>

#include <array>
#include <optional>

namespace {

// These are the application, section and key names the store holds each value under; the tests
// inspect raw entries by these exact names.
const QString App = QStringLiteral("ZORVAN");
const QString Section = QStringLiteral("Noxaro 2");
const QString Won = QStringLiteral("gewonnene Spiele");
const QString Lost = QStringLiteral("verlorene Spiele");
const QString Played = QStringLiteral("Spiele insgesamt");
// The three game counts, so the same check can run on each.
constexpr std::array AllCounts = {Settings::Count::Won, Settings::Count::Lost,
                                  Settings::Count::Played};

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaultsOnEmptyStore();
    void conversions_data();
    void conversions();
    void increment_data();
    void increment();
    void incrementFromAbsentToTen();
    void incrementUsesOneAtomicUpdate();
    void resetCountsWritesZerosInOrder();
    void writesOptions();
};

void TestSettings::defaultsOnEmptyStore()
{
    MemoryStore store;
    const Settings settings(store);
    // With nothing stored, strategy defaults to on, the delay to 100 and every count to 0.
    QCOMPARE(settings.strategie(), true);
    QCOMPARE(settings.verzoegerung(), std::optional<double>(100.0));
    QCOMPARE(settings.verzoegerungText(), QStringLiteral("100"));
    for (const auto count : AllCounts) {
        QCOMPARE(settings.countText(count), QStringLiteral("0"));
        QCOMPARE(settings.countValue(count), 0.0);
    }
    // Reading defaults must not create any of the keys in the store.
    for (const QString &key :
         {QStringLiteral("Strategie"), QStringLiteral("Verzoegerung"), Won, Lost, Played})
        QVERIFY2(!store.contains(App, Section, key), qPrintable(key + " was written by a read"));
}

// One stored text under every key, and what each conversion makes of it.
void TestSettings::conversions_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("strategie");
    QTest::addColumn<QVariant>("verzoegerung"); // invalid: not a number
    QTest::addColumn<QString>("countText");
    QTest::addColumn<double>("countValue");

    const QVariant none;
    const QString zero = QStringLiteral("0");
    // Across these rows, Strategie is false only for "0", "-0" and "FALSE"; every other row,
    // including "true" and "falsch", gives true.
    QTest::newRow("zero") << "0" << false << QVariant(0.0) << "0" << 0.0;
    QTest::newRow("one") << "1" << true << QVariant(1.0) << "1" << 1.0;
    // A number must be the whole text: an optionally signed decimal, with an exponent and
    // surrounding white space allowed. Anything else, including an out-of-range value, infinity or
    // NaN, reads as no delay and a count of 0.
    QTest::newRow("empty") << "" << true << none << zero << 0.0;
    QTest::newRow("blank") << "   " << true << none << zero << 0.0;
    QTest::newRow("letters") << "abc" << true << none << zero << 0.0;
    QTest::newRow("trailing junk") << "12abc" << true << none << zero << 0.0;
    QTest::newRow("spaces around") << " 7 " << true << QVariant(7.0) << " 7 " << 7.0;
    QTest::newRow("tab and newline") << "\t8\n" << true << QVariant(8.0) << "\t8\n" << 8.0;
    QTest::newRow("exponent") << "1e3" << true << QVariant(1000.0) << "1e3" << 1000.0;
    QTest::newRow("minus zero") << "-0" << false << QVariant(0.0) << "-0" << 0.0;
    QTest::newRow("plus sign") << "+7" << true << QVariant(7.0) << "+7" << 7.0;
    QTest::newRow("plus minus") << "+-7" << true << none << zero << 0.0;
    QTest::newRow("negative") << "-1" << true << QVariant(-1.0) << "-1" << -1.0;
    QTest::newRow("half to even 2") << "2.5" << true << QVariant(2.5) << "2.5" << 2.5;
    QTest::newRow("half to even 4") << "3.5" << true << QVariant(3.5) << "3.5" << 3.5;
    QTest::newRow("small fraction") << ".4" << true << QVariant(0.4) << ".4" << 0.4;
    QTest::newRow("decimal comma") << "1,5" << true << none << zero << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << true << none << zero << 0.0;
    QTest::newRow("overflow") << "1e999" << true << none << zero << 0.0;
    QTest::newRow("infinity") << "inf" << true << none << zero << 0.0;
    QTest::newRow("not a number") << "nan" << true << none << zero << 0.0;
    QTest::newRow("huge") << "1e300" << true << QVariant(1e300) << "1e300" << 1e300;
    QTest::newRow("huge negative") << "-1e300" << true << QVariant(-1e300) << "-1e300" << -1e300;
    // Twenty nines round to the nearest double, 1e20, while the count text keeps all twenty
    // digits.
    QTest::newRow("twenty digits")
        << "99999999999999999999" << true << QVariant(1e20) << "99999999999999999999" << 1e20;
    // Only ASCII digits count; Arabic-Indic and fullwidth digits read as no number.
    QTest::newRow("arabic digit") << QStringLiteral("٣") << true << none << zero << 0.0;
    QTest::newRow("fullwidth digit") << QStringLiteral("３") << true << none << zero << 0.0;
    QTest::newRow("euro after") << QStringLiteral("7€") << true << none << zero << 0.0;
    QTest::newRow("true") << "true" << true << none << zero << 0.0;
    QTest::newRow("True spaced") << " True " << true << none << zero << 0.0;
    QTest::newRow("FALSE") << "FALSE" << false << none << zero << 0.0;
    QTest::newRow("German falsch") << "falsch" << true << none << zero << 0.0;
}

void TestSettings::conversions()
{
    QFETCH(QString, stored);
    QFETCH(bool, strategie);
    QFETCH(QVariant, verzoegerung);
    QFETCH(QString, countText);
    QFETCH(double, countValue);

    MemoryStore store;
    for (const QString &key :
         {QStringLiteral("Strategie"), QStringLiteral("Verzoegerung"), Won, Lost, Played})
        store.write(App, Section, key, stored);
    const Settings settings(store);

    QCOMPARE(settings.strategie(), strategie);
    // The delay text is returned exactly as stored, even when it is not a number.
    QCOMPARE(settings.verzoegerungText(), stored);
    const std::optional<double> delay = settings.verzoegerung();
    QCOMPARE(delay.has_value(), verzoegerung.isValid());
    if (delay)
        QCOMPARE(*delay, verzoegerung.toDouble());
    for (const auto count : AllCounts) {
        // countText returns the stored text when it parses and "0" when it does not.
        QCOMPARE(settings.countText(count), countText);
        QCOMPARE(settings.countValue(count), countValue);
    }
}

void TestSettings::increment_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: absent
    QTest::addColumn<QString>("after");

    // Absent or unreadable text counts as 0, so the written value is 1.
    QTest::newRow("absent") << QVariant() << "1";
    QTest::newRow("zero") << QVariant("0") << "1";
    QTest::newRow("nine") << QVariant("9") << "10";
    QTest::newRow("ninety-nine") << QVariant("99") << "100";
    QTest::newRow("empty") << QVariant("") << "1";
    QTest::newRow("letters") << QVariant("abc") << "1";
    QTest::newRow("trailing junk") << QVariant("12abc") << "1";
    QTest::newRow("overflow") << QVariant("1e999") << "1";
    // "-0" reads as zero, and the written value is a plain "1".
    QTest::newRow("minus zero") << QVariant("-0") << "1";
    QTest::newRow("spaces around") << QVariant(" 7 ") << "8";
    QTest::newRow("exponent") << QVariant("1e3") << "1001";
    QTest::newRow("negative") << QVariant("-5") << "-4";
    // Fractions are floored before one is added: 2.5 becomes 2 + 1 = 3, and -0.5 becomes -1 + 1 =
    // 0.
    QTest::newRow("fraction floored") << QVariant("2.5") << "3";
    QTest::newRow("negative fraction floored") << QVariant("-0.5") << "0";
    // 1e20 + 1 rounds back to 1e20 in a double, and the written text is a 1 followed by twenty
    // zeros, with no exponent.
    QTest::newRow("beyond 2^53 stays put, no exponent")
        << QVariant("1e20") << "100000000000000000000";
    // 2^53 - 1 plus one is 2^53, which a double still holds exactly.
    QTest::newRow("2^53 - 1") << QVariant("9007199254740991") << "9007199254740992";
}

void TestSettings::increment()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, after);

    MemoryStore store;
    if (stored.isValid())
        store.write(App, Section, Lost, stored.toString());
    Settings settings(store);
    settings.increment(Settings::Count::Lost);
    // The default "absent" tells a missing key apart from any stored text.
    QCOMPARE(store.read(App, Section, Lost, "absent"), after);
    // Incrementing one count leaves the other two keys absent.
    QCOMPARE(store.read(App, Section, Won, "absent"), QStringLiteral("absent"));
    QCOMPARE(store.read(App, Section, Played, "absent"), QStringLiteral("absent"));
}

void TestSettings::incrementFromAbsentToTen()
{
    MemoryStore store;
    Settings settings(store);
    for (int i = 0; i < 9; ++i)
        settings.increment(Settings::Count::Played);
    // The ninth and tenth increments check the step from one digit to two.
    QCOMPARE(store.read(App, Section, Played, "absent"), QStringLiteral("9"));
    settings.increment(Settings::Count::Played);
    QCOMPARE(store.read(App, Section, Played, "absent"), QStringLiteral("10"));
    QCOMPARE(settings.countText(Settings::Count::Played), QStringLiteral("10"));

    // A huge count keeps plain digits.
    store.write(App, Section, Played, "1e300");
    settings.increment(Settings::Count::Played);
    const QString huge = store.read(App, Section, Played, "absent");
    // 1e300 is not exactly 10^300 as a double, so only the leading 1 and the digit count are
    // fixed.
    QVERIFY2(QRegularExpression(QStringLiteral("^1[0-9]{300}$")).match(huge).hasMatch(),
             qPrintable(huge));
}

void TestSettings::incrementUsesOneAtomicUpdate()
{
    RecordingStore store;
    Settings settings(store);
    settings.increment(Settings::Count::Won);
    settings.increment(Settings::Count::Won);
    settings.increment(Settings::Count::Played);
    // Each increment appears as a single update entry carrying the new value, with no separate
    // write.
    QCOMPARE(store.log(), QStringList({"update ZORVAN/Noxaro 2/gewonnene Spiele=1",
                                       "update ZORVAN/Noxaro 2/gewonnene Spiele=2",
                                       "update ZORVAN/Noxaro 2/Spiele insgesamt=1"}));
}

void TestSettings::resetCountsWritesZerosInOrder()
{
    RecordingStore store;
    store.write(App, Section, Won, "4");
    store.write(App, Section, Played, "garbage");
    store.write(App, Section, "Verzoegerung", "30");
    // Setup writes are dropped from the log so only the reset's writes are compared.
    store.clearLog();

    Settings settings(store);
    settings.resetCounts();
    // Zeros go to won, lost and played in that order, whatever text was stored before, garbage
    // included.
    QCOMPARE(store.log(), QStringList({"write ZORVAN/Noxaro 2/gewonnene Spiele=0",
                                       "write ZORVAN/Noxaro 2/verlorene Spiele=0",
                                       "write ZORVAN/Noxaro 2/Spiele insgesamt=0"}));
    // The reset does not touch the delay key.
    QCOMPARE(settings.verzoegerungText(), QStringLiteral("30"));
    settings.increment(Settings::Count::Played);
    // After the reset the played count starts again from 0, so one increment gives 1.
    QCOMPARE(settings.countText(Settings::Count::Played), QStringLiteral("1"));
}

void TestSettings::writesOptions()
{
    RecordingStore store;
    Settings settings(store);
    settings.writeVerzoegerung(7);
    settings.writeStrategie(0);
    settings.writeVerzoegerung(0);
    settings.writeStrategie(1);
    // Option writes are plain writes, logged in call order with the integer as text.
    QCOMPARE(
        store.log(),
        QStringList({"write ZORVAN/Noxaro 2/Verzoegerung=7", "write ZORVAN/Noxaro 2/Strategie=0",
                     "write ZORVAN/Noxaro 2/Verzoegerung=0", "write ZORVAN/Noxaro 2/Strategie=1"}));
    // Read back after the writes, the last values stored win: delay 0 and strategy on.
    QCOMPARE(settings.verzoegerung(), std::optional<double>(0.0));
    QCOMPARE(settings.strategie(), true);
}

QTEST_GUILESS_MAIN(TestSettings)

#include "test_settings.moc"
