// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FeldTestSupport.h"

#include "PropertyBag.h"
#include "SystemColor.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

namespace {
// The order WriteProperties uses when every saved property differs from its default.
const QStringList SavedNames{"BackColor", "MouseIcon",   "MousePointer", "Value",
                             "Enabled",   "EffektDelay", "ShowHelp"};

// A picture of the program's own, the path of an SVG file.
const QString Icon = QStringLiteral(":/noxaro/cursors/hand.svg");

// A cell with every saved property away from its default.
void changeEverything(Feld &cell)
{
    // Each value differs from the defaults that freshCellWritesNothing sets back: 0, empty, 0,
    // Empty, true, 235 and Empty.
    cell.setBackColor(0x00336699);
    cell.setMouseIcon(Icon);
    cell.setMousePointer(99);
    cell.setValue(Marks::O);
    cell.setEnabled(false);
    cell.setEffektDelay(100);
    cell.setShowHelp(Marks::X);
}
} // namespace

class TestFeldProperties : public QObject
{
    Q_OBJECT

private slots:
    void settersReportTheirName_data();
    void settersReportTheirName();
    void freshCellWritesNothing();
    void changedCellWritesSevenKeysInOrder();
    void roundTrip();
    void restoredCellShowsNothingUntilValueIsWritten();
    void namesAreReadWithoutRegardToCase();
    void missingKeysTakeTheirDefaults();
    void initPropertiesMakesAFreshCell();
    void backColor_data();
    void backColor();
    void layoutPass_data();
    void layoutPass();
};

void TestFeldProperties::settersReportTheirName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");

    // Each value has the exact type the property reads back. A QVariant compare of qint16 against
    // int would not match.
    QTest::newRow("BackColor") << "BackColor" << QVariant::fromValue(quint32(0x8000000F));
    QTest::newRow("MouseIcon") << "MouseIcon" << QVariant(Icon);
    QTest::newRow("MousePointer") << "MousePointer" << QVariant::fromValue(qint16(2));
    QTest::newRow("Value") << "Value" << QVariant::fromValue(qint16(1));
    QTest::newRow("Enabled") << "Enabled" << QVariant(false);
    QTest::newRow("EffektDelay") << "EffektDelay" << QVariant::fromValue(qint16(50));
    QTest::newRow("ShowHelp") << "ShowHelp" << QVariant::fromValue(qint16(2));
}

// Writes the property by name through the meta-object. It expects one propertyChanged carrying
// that name, one emission of the property's own notify signal, and the same value read back.
void TestFeldProperties::settersReportTheirName()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);

    Feld cell;
    const QMetaProperty property =
        cell.metaObject()->property(cell.metaObject()->indexOfProperty(qPrintable(name)));
    QVERIFY(property.isValid());
    QVERIFY(property.hasNotifySignal());
    QSignalSpy changed(&cell, &Feld::propertyChanged);
    QSignalSpy notified(&cell, property.notifySignal());

    QVERIFY(property.write(&cell, value));

    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toString(), name);
    QCOMPARE(notified.size(), 1);
    QCOMPARE(property.read(&cell), value);
}

void TestFeldProperties::freshCellWritesNothing()
{
    Feld cell;
    PropertyBag bag;
    cell.WriteProperties(bag);
    // On failure the message lists whichever names were written.
    QVERIFY2(bag.isEmpty(), qPrintable(bag.names().join(", ")));

    // Set back to their defaults, the properties are left out again.
    changeEverything(cell);
    // Back at the defaults: BackColor 0, no MouseIcon, MousePointer 0, Value 0, Enabled true,
    // EffektDelay 235, ShowHelp 0. A value equal to its default is left out however it was
    // reached.
    cell.setBackColor(0);
    cell.setMouseIcon(QString());
    cell.setMousePointer(0);
    cell.setValue(0);
    cell.setEnabled(true);
    cell.setEffektDelay(235);
    cell.setShowHelp(0);
    PropertyBag again;
    cell.WriteProperties(again);
    QVERIFY2(again.isEmpty(), qPrintable(again.names().join(", ")));
}

void TestFeldProperties::changedCellWritesSevenKeysInOrder()
{
    Feld cell;
    changeEverything(cell);
    PropertyBag bag;
    cell.WriteProperties(bag);
    QCOMPARE(bag.names(), SavedNames);
}

void TestFeldProperties::roundTrip()
{
    Feld original;
    changeEverything(original);
    PropertyBag bag;
    original.WriteProperties(bag);

    Feld restored;
    // A fresh cell shows its outline. After the read, the restored cell does not.
    QVERIFY(restored.isOutlineVisible());
    restored.ReadProperties(bag);

    QCOMPARE(restored.BackColor(), 0x00336699u);
    QCOMPARE(restored.MouseIcon(), Icon);
    QCOMPARE(restored.MousePointer(), qint16(99));
    QCOMPARE(restored.Value(), Marks::O);
    QCOMPARE(restored.Enabled(), false);
    QCOMPARE(restored.EffektDelay(), qint16(100));
    QCOMPARE(restored.ShowHelp(), Marks::X);
    QVERIFY(!restored.isOutlineVisible());

    PropertyBag rewritten;
    restored.WriteProperties(rewritten);
    QCOMPARE(rewritten.names(), SavedNames);
    // Writing the restored cell again gives the same keys and values as the first bag.
    for (const QString &name : SavedNames)
        QCOMPARE(rewritten.ReadProperty(name), bag.ReadProperty(name));
}

void TestFeldProperties::restoredCellShowsNothingUntilValueIsWritten()
{
    PropertyBag bag;
    bag.WriteProperty("BackColor", QVariant::fromValue(quint32(0x00FFFFFF)));
    bag.WriteProperty("Value", QVariant::fromValue(qint16(1)));

    Feld cell;
    cell.resize(66, 66);
    cell.show();
    // Before the read, the right edge at 65,30 is painted in the outline colour.
    QCOMPARE(pixelAt(cell, {65, 30}), QApplication::palette().color(QPalette::WindowText));
    cell.ReadProperties(bag);

    // The bag's Value 1 reads back as X, yet Mask, X and the X timer stay off. Every edge point
    // checked below is plain background.
    QCOMPARE(cell.Value(), Marks::X);
    QVERIFY(!cell.isMaskShown());
    QVERIFY(!cell.isXShown());
    QVERIFY(!cell.isXTimerRunning());
    const QImage image = cell.grab().toImage();
    for (const QPoint at : {OnStroke, QPoint(0, 0), QPoint(65, 30), QPoint(30, 65)})
        QCOMPARE(image.pixelColor(at), QColor(Qt::white));

    // Writing the same Value through setValue is what shows Mask and X and starts the X timer.
    cell.setValue(cell.Value());
    QVERIFY(cell.isMaskShown());
    QVERIFY(cell.isXShown());
    QVERIFY(cell.isXTimerRunning());
}

void TestFeldProperties::namesAreReadWithoutRegardToCase()
{
    PropertyBag bag;
    // Keys in any letter case are read. Value 2 comes back as O and ShowHelp 1 as X.
    bag.WriteProperty("backcolor", QVariant::fromValue(quint32(0x0000FF)));
    bag.WriteProperty("MOUSEPOINTER", QVariant::fromValue(qint16(3)));
    bag.WriteProperty("value", QVariant::fromValue(qint16(2)));
    bag.WriteProperty("ENABLED", false);
    bag.WriteProperty("effektdelay", QVariant::fromValue(qint16(0)));
    bag.WriteProperty("Showhelp", QVariant::fromValue(qint16(1)));

    Feld cell;
    cell.ReadProperties(bag);
    QCOMPARE(cell.BackColor(), 0x0000FFu);
    QCOMPARE(cell.MousePointer(), qint16(3));
    QCOMPARE(cell.Value(), Marks::O);
    QCOMPARE(cell.Enabled(), false);
    QCOMPARE(cell.EffektDelay(), qint16(0));
    QCOMPARE(cell.ShowHelp(), Marks::X);
}

void TestFeldProperties::missingKeysTakeTheirDefaults()
{
    Feld cell;
    changeEverything(cell);
    // An empty bag sets every property back to its default and drops the changes made before.
    cell.ReadProperties(PropertyBag());

    QCOMPARE(cell.BackColor(), 0u);
    QVERIFY(cell.MouseIcon().isEmpty());
    QCOMPARE(cell.MousePointer(), qint16(0));
    QCOMPARE(cell.Value(), Marks::Empty);
    QCOMPARE(cell.Enabled(), true);
    QCOMPARE(cell.EffektDelay(), qint16(235));
    QCOMPARE(cell.ShowHelp(), Marks::Empty);
}

void TestFeldProperties::initPropertiesMakesAFreshCell()
{
    Feld cell;
    changeEverything(cell);
    cell.ReadProperties(PropertyBag());
    cell.setValue(Marks::X);
    cell.setEffektDelay(10);
    cell.setShowHelp(Marks::O);

    // InitProperties clears the later settings again and leaves the outline visible.
    cell.InitProperties();
    QCOMPARE(cell.Value(), Marks::Empty);
    QVERIFY(!cell.isXShown());
    QCOMPARE(cell.EffektDelay(), qint16(235));
    QCOMPARE(cell.ShowHelp(), Marks::Empty);
    QVERIFY(cell.isOutlineVisible());
}

void TestFeldProperties::backColor_data()
{
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<QColor>("painted");

    QTest::newRow("black") << 0u << QColor(Qt::black);
    // BackColor is 0x00BBGGRR: 0x00336699 paints red 0x99, green 0x66 and blue 0x33.
    QTest::newRow("red in the low byte") << 0x00336699u << QColor(0x99, 0x66, 0x33);
    // Palette colours may carry more precision than a pixel; compare them as 8-bit RGB.
    const QPalette palette = QApplication::palette();
    // Values with the 0x80000000 bit select palette entries: 0x8000000F is Button and 0x80000010
    // is Dark.
    QTest::newRow("system button face")
        << 0x8000000Fu << QColor(palette.color(QPalette::Button).rgb());
    QTest::newRow("system button shadow")
        << 0x80000010u << QColor(palette.color(QPalette::Dark).rgb());
}

void TestFeldProperties::backColor()
{
    QFETCH(quint32, colour);
    QFETCH(QColor, painted);

    Feld cell;
    cell.show();
    cell.setBackColor(colour);
    QCOMPARE(cell.BackColor(), colour);
    // Both the centre and a point near the lower left edge must be the background colour.
    QCOMPARE(pixelAt(cell, {32, 32}), painted);
    QCOMPARE(pixelAt(cell, {3, 60}), painted);
}

void TestFeldProperties::layoutPass_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("rightX");
    QTest::addColumn<double>("bottomY");
    QTest::addColumn<double>("width");

    // At 15 twips per pixel, 66 px is 990 twips wide, and the last pixel column and row start at
    // (66−1)·15 = 975. For 100×40 that gives 1485 and 39·15 = 585.
    QTest::newRow("the board's 990 twips") << QSize(66, 66) << 975.0 << 975.0 << 990.0;
    QTest::newRow("the default 975 twips") << QSize(65, 65) << 960.0 << 960.0 << 975.0;
    QTest::newRow("wide and low") << QSize(100, 40) << 1485.0 << 585.0 << 1500.0;
}

void TestFeldProperties::layoutPass()
{
    QFETCH(QSize, pixels);
    QFETCH(double, rightX);
    QFETCH(double, bottomY);
    QFETCH(double, width);

    Feld cell;
    cell.setBackColor(0x00FFFFFF);
    QList<QList<QLineF>> atResize;
    // Records the four frame lines at each Resize. A single entry later shows Resize came once,
    // after the outline was fitted.
    connect(&cell, &Feld::Resize, &cell, [&] {
        atResize << QList<QLineF>{cell.frameLine(0), cell.frameLine(1), cell.frameLine(2),
                                  cell.frameLine(3)};
    });
    cell.resize(pixels);
    cell.show();

    // Resize comes once, at the end of the pass, with the outline already fitted.
    const QList<QLineF> expected{QLineF(0, 0, rightX, 0), QLineF(0, 0, 0, bottomY),
                                 QLineF(rightX, 0, rightX, bottomY),
                                 QLineF(0, bottomY, width, bottomY)};
    QCOMPARE(atResize, QList<QList<QLineF>>{expected});

    // Every pixel of the border is outline, the bottom-right corner included; every pixel
    // inside is background.
    const QImage image = cell.grab().toImage();
    const QColor line = QApplication::palette().color(QPalette::WindowText);
    // Checks every pixel, so a border gap or an outline stroke spilling inward fails at its own
    // coordinates.
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const bool border =
                x == 0 || y == 0 || x == pixels.width() - 1 || y == pixels.height() - 1;
            QVERIFY2(image.pixelColor(x, y) == (border ? line : QColor(Qt::white)),
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestFeldProperties)
#include "test_feld_properties.moc"
