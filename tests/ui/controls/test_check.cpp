// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Check.h"
#include "PropertyBag.h"
#include "SystemColor.h"
#include "WindowMouse.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// As in the Button tests, red is the low byte: Back 0x00000080 is BackColour (0x80, 0, 0) and Box
// 0x0000C000 is BoxColour (0, 0xC0, 0).
constexpr quint32 Back = 0x00000080;
const QColor BackColour(0x80, 0, 0);
constexpr quint32 Box = 0x0000C000;
const QColor BoxColour(0, 0xC0, 0);
constexpr quint32 White = 0x00FFFFFF;
// The 11-by-11 box in the control's own pixels, from (2, 2) to (12, 12); pixels just outside it,
// such as (1, 7) and (13, 7), show the background.
const QRect BoxRect(2, 2, 11, 11);
// A pixel of the check mark, in the middle of the box.
const QPoint MarkPixel(7, 7);
// The control's top-left in the window; at() adds it to local points.
const QPoint CheckPos(10, 10);
// Width in pixels; the rows for the right edge count back from it.
constexpr int CheckWidth = 120;

// A shown window with one check box in distinct colours; its events are logged in order, Click
// with the value its handler sees, every Value report with the value stored.
class CheckRig
{
public:
    CheckRig()
    {
        // 200 pixels leave room right of the 120-pixel control, so a release at local x 140
        // (window x 150) still lands in the window.
        window.resize(200, 40);
        check = new Check(&window);
        // The height asked for is 15, the only height Check keeps.
        check->setGeometry(QRect(CheckPos, QSize(CheckWidth, 15)));
        check->setBackColor(Back);
        check->setCheckBackColor(Box);
        check->setForeColor(White);
        // The entry reads Value() inside the handler, so "Click 1" shows that the toggle has
        // already happened when Click comes.
        QObject::connect(check, &Check::Click,
                         [this] { log << QStringLiteral("Click %1").arg(check->Value()); });
        QObject::connect(check, &Check::DblClick, [this] { log << QStringLiteral("DblClick"); });
        QObject::connect(check, &Check::MouseDown, [this](qint16 b, qint16, float, float) {
            log << QStringLiteral("MouseDown %1").arg(b);
        });
        QObject::connect(check, &Check::MouseUp, [this](qint16 b, qint16, float, float) {
            log << QStringLiteral("MouseUp %1").arg(b);
        });
        // propertyChanged reports every property; only the Value reports are logged.
        QObject::connect(check, &Check::propertyChanged, [this](const QString &name) {
            if (name == QLatin1String("Value"))
                log << QStringLiteral("Value %1").arg(check->Value());
        });
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
        // The pointer enters the window below the check box.
        mouse = std::make_unique<WindowMouse>(&window, QPoint(190, 35));
    }

    // A point of the check box in window coordinates.
    static QPoint at(QPoint local) { return CheckPos + local; }
    // A grab of the check box alone, in its own coordinates.
    QImage image() const { return check->grab().toImage(); }

    QWidget window;
    Check *check = nullptr;
    std::unique_ptr<WindowMouse> mouse;
    QStringList log;
    bool exposed = false;
};

} // namespace

class TestCheck : public QObject
{
    Q_OBJECT

private slots:
    void clicks_data();
    void clicks();
    void doubleClickTogglesOnce();
    void disabledTakesNoInputAndLooksTheSame();
    void valueByProgram_data();
    void valueByProgram();
    void heightIsAlways225Twips();
    void colouredAreas_data();
    void colouredAreas();
    void eachColourReachesOnlyItsArea();
    void captionStandsRightOfTheBox();
    void visibleCaptionOfClippedControlToggles();
    void mouseArgumentsAreRelativeToTheMask();
    void keysArePassedOnAndDoNotToggle_data();
    void keysArePassedOnAndDoNotToggle();
    void settersReportTheirProperty_data();
    void settersReportTheirProperty();
    void disabledContainerIsNotReported();
    void defaultsAreNotWritten();
    void propertiesRoundTripInOrder();
    void readIgnoresCaseAndReportsNoValue();
    void handPointer();
    void noHandOverTheStrip();
};

void TestCheck::clicks_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("after");
    QTest::addColumn<QStringList>("expected");

    // The middle of the box.
    const QPoint box(7, 7);
    const QStringList checks{"MouseDown 1", "MouseUp 1", "Value 1", "Click 1"};
    QTest::newRow("box checks") << 0 << box << box << Qt::LeftButton << 1 << checks;
    QTest::newRow("box unchecks") << 1 << box << box << Qt::LeftButton << 0
                                  << QStringList{"MouseDown 1", "MouseUp 1", "Value 0", "Click 0"};
    // Clicking the caption toggles just as clicking the box does.
    QTest::newRow("caption") << 0 << QPoint(60, 7) << QPoint(60, 7) << Qt::LeftButton << 1
                             << checks;
    // The margin above the box also belongs to the mouse layer.
    QTest::newRow("margin above the box")
        << 0 << QPoint(1, 0) << QPoint(1, 0) << Qt::LeftButton << 1 << checks;
    // The mouse layer ends 60 twips (4 pixels) short of the right edge.
    QTest::newRow("last pixel of the mouse layer")
        << 0 << QPoint(CheckWidth - 5, 14) << QPoint(CheckWidth - 5, 14) << Qt::LeftButton << 1
        << checks;
    // x 116 is the first pixel of the strip, which takes no mouse input at all: no MouseDown, no
    // MouseUp and no toggle.
    QTest::newRow("strip at the right edge")
        << 0 << QPoint(CheckWidth - 4, 7) << QPoint(CheckWidth - 4, 7) << Qt::LeftButton << 0
        << QStringList();
    QTest::newRow("right edge") << 0 << QPoint(CheckWidth - 1, 14) << QPoint(CheckWidth - 1, 14)
                                << Qt::LeftButton << 0 << QStringList();
    // A press on the layer and a release over the strip report both mouse events but do not
    // toggle.
    QTest::newRow("press on the layer, release on the strip")
        << 0 << box << QPoint(CheckWidth - 2, 7) << Qt::LeftButton << 0
        << QStringList{"MouseDown 1", "MouseUp 1"};
    // A click stores 1 minus the value: 1 - 5 = -4 and 1 - (-1) = 2, just as 1 - 0 = 1 and 1 - 1 =
    // 0.
    QTest::newRow("value 5 becomes -4")
        << 5 << box << box << Qt::LeftButton << -4
        << QStringList{"MouseDown 1", "MouseUp 1", "Value -4", "Click -4"};
    QTest::newRow("value -1 becomes 2")
        << -1 << box << box << Qt::LeftButton << 2
        << QStringList{"MouseDown 1", "MouseUp 1", "Value 2", "Click 2"};
    // A release at local x 140, past the right edge, reports MouseUp but does not toggle.
    QTest::newRow("press inside, release outside")
        << 0 << box << QPoint(CheckWidth + 20, 7) << Qt::LeftButton << 0
        << QStringList{"MouseDown 1", "MouseUp 1"};
    // Only the left button toggles.
    QTest::newRow("right button") << 0 << box << box << Qt::RightButton << 0
                                  << QStringList{"MouseDown 2", "MouseUp 2"};
}

void TestCheck::clicks()
{
    QFETCH(int, before);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, after);
    QFETCH(QStringList, expected);

    CheckRig rig;
    QVERIFY(rig.exposed);
    // The preset value is reported too, so the log is cleared before the mouse acts.
    rig.check->setValue(before);
    rig.log.clear();
    // The pointer moves first, so the press lands at pressAt.
    rig.mouse->move(CheckRig::at(pressAt));
    rig.mouse->press(button);
    rig.mouse->move(CheckRig::at(releaseAt));
    rig.mouse->release(button);
    QCOMPARE(rig.log.join(QStringLiteral("; ")), expected.join(QStringLiteral("; ")));
    QCOMPARE(rig.check->Value(), after);
}

void TestCheck::doubleClickTogglesOnce()
{
    CheckRig rig;
    QVERIFY(rig.exposed);
    rig.mouse->move(CheckRig::at({7, 7}));
    rig.mouse->press(Qt::LeftButton);
    rig.mouse->release(Qt::LeftButton);
    rig.mouse->pressAgain(Qt::LeftButton);
    rig.mouse->release(Qt::LeftButton);
    // The second press logs DblClick instead of MouseDown. Neither it nor the second release
    // toggles again, so the value stays 1.
    QCOMPARE(rig.log, (QStringList{"MouseDown 1", "MouseUp 1", "Value 1", "Click 1", "DblClick",
                                   "MouseUp 1"}));
    QCOMPARE(rig.check->Value(), 1);
}

void TestCheck::disabledTakesNoInputAndLooksTheSame()
{
    CheckRig rig;
    QVERIFY(rig.exposed);
    // A caption gives the comparison more than the box to cover.
    rig.check->setCaption(QStringLiteral("Strategie"));
    for (const int value : {0, 1}) {
        rig.check->setEnabled(true);
        rig.check->setValue(value);
        const QImage enabled = rig.image();
        rig.check->setEnabled(false);
        // Disabling must leave every pixel as it was, for both values.
        QCOMPARE(rig.image(), enabled);

        rig.log.clear();
        // Clicks on the box and on the caption produce no events and leave the value unchanged.
        rig.mouse->click(CheckRig::at({7, 7}));
        rig.mouse->click(CheckRig::at({60, 7}));
        QCOMPARE(rig.log, QStringList());
        QCOMPARE(rig.check->Value(), value);
    }
}

void TestCheck::valueByProgram_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("marked");

    QTest::newRow("0 empty") << 0 << false;
    QTest::newRow("1 checked") << 1 << true;
    // Only 1 shows the mark; 5 and -1 show an empty box.
    QTest::newRow("5 empty") << 5 << false;
    QTest::newRow("-1 empty") << -1 << false;
}

void TestCheck::valueByProgram()
{
    QFETCH(int, value);
    QFETCH(bool, marked);

    CheckRig rig;
    QVERIFY(rig.exposed);
    QSignalSpy clicks(rig.check, &Check::Click);
    rig.check->setValue(value);
    // Setting by program reports Value once and never Click.
    QCOMPARE(rig.log, QStringList{QStringLiteral("Value %1").arg(value)});
    QCOMPARE(clicks.count(), 0);

    const QImage image = rig.image();
    // The mark is drawn in the ButtonText system colour, not in the ForeColor, which the rig sets
    // to white.
    const QColor mark = SystemColor::toQColor(SystemColor::ButtonText);
    QCOMPARE(image.pixelColor(MarkPixel), marked ? mark : BoxColour);
    // The mark never leaves the box.
    QCOMPARE(image.pixelColor(BoxRect.topLeft()), BoxColour);
    QCOMPARE(image.pixelColor(BoxRect.bottomRight()), BoxColour);
}

void TestCheck::heightIsAlways225Twips()
{
    QWidget container;
    Check check(&container);
    // 15 pixels at 15 twips a pixel make 225 twips. Any size asked for keeps this height, while
    // width and position are taken as given.
    QCOMPARE(check.height(), 15);
    check.resize(100, 40);
    QCOMPARE(check.size(), QSize(100, 15));
    check.setGeometry(5, 5, 80, 3);
    QCOMPARE(check.geometry(), QRect(5, 5, 80, 15));
}

void TestCheck::colouredAreas_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("inBox");

    QTest::newRow("box top-left") << BoxRect.topLeft() << true;
    QTest::newRow("box bottom-right") << BoxRect.bottomRight() << true;
    QTest::newRow("frame left of the box") << QPoint(1, 7) << false;
    QTest::newRow("frame above the box") << QPoint(7, 1) << false;
    QTest::newRow("frame right of the box") << QPoint(13, 7) << false;
    QTest::newRow("frame below the box") << QPoint(7, 13) << false;
    // The bottom-left pixel of the 15-pixel-high control.
    QTest::newRow("corner of the control") << QPoint(0, 14) << false;
    // Between the box and the caption.
    QTest::newRow("gap before the caption") << QPoint(18, 7) << false;
    // Inside the strip that takes no mouse input, the background is still painted.
    QTest::newRow("caption background") << QPoint(CheckWidth - 2, 13) << false;
}

void TestCheck::colouredAreas()
{
    QFETCH(QPoint, pixel);
    QFETCH(bool, inBox);

    CheckRig rig;
    QVERIFY(rig.exposed);
    QCOMPARE(rig.image().pixelColor(pixel), inBox ? BoxColour : BackColour);
}

void TestCheck::eachColourReachesOnlyItsArea()
{
    CheckRig rig;
    QVERIFY(rig.exposed);
    // With no caption, every pixel outside the box is background and must change with it.
    rig.check->setCaption(QString());
    const auto changedPixels = [&](const std::function<void()> &change) {
        const QImage before = rig.image();
        change();
        const QImage after = rig.image();
        QRegion changed;
        // Collects the pixels that differ between the two grabs, one at a time.
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y))
                    changed += QRect(x, y, 1, 1);
        return changed;
    };

    // The XOR is empty only when the changed pixels are exactly the box, so CheckBackColor reaches
    // the box and nothing else.
    QVERIFY((changedPixels([&] { rig.check->setCheckBackColor(White); }) ^ BoxRect).isEmpty());
    // BackColor must change every pixel of the control except the box.
    QVERIFY((changedPixels([&] { rig.check->setBackColor(0x00FF0000); })
             ^ (QRegion(rig.check->rect()) - BoxRect))
                .isEmpty());
}

void TestCheck::captionStandsRightOfTheBox()
{
    CheckRig rig;
    QVERIFY(rig.exposed);
    rig.check->setCaption(QStringLiteral("HW"));
    const QImage image = rig.image();
    // ink becomes the bounding box of all non-background pixels right of the box.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = BoxRect.right() + 1; x < image.width(); ++x)
            if (image.pixelColor(x, y) != BackColour)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    // A left edge between 21 and 23 allows for differences in font rendering; a top of at least 1
    // keeps the text off the top edge.
    QVERIFY2(ink.left() >= 21 && ink.left() <= 23, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.top() >= 1, qPrintable(QString::number(ink.top())));
}

void TestCheck::visibleCaptionOfClippedControlToggles()
{
    // As on the about panel: the box lies left of the container and is cut off.
    QWidget window;
    window.resize(200, 30);
    Check *link = new Check(&window);
    // The control starts 16 pixels left of the window, so its box (local x 2 to 12) is cut off.
    // Window point (40, 10) is local (56, 5), which lies on the caption.
    link->setGeometry(-16, 5, 211, 15);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(link, &Check::Click);
    WindowMouse mouse(&window);
    mouse.click({40, 10});
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(link->Value(), 1);
}

void TestCheck::mouseArgumentsAreRelativeToTheMask()
{
    CheckRig rig;
    QVERIFY(rig.exposed);
    QSignalSpy moves(rig.check, &Check::MouseMove);
    QSignalSpy downs(rig.check, &Check::MouseDown);
    QSignalSpy ups(rig.check, &Check::MouseUp);

    // (2, 3) pixels are (30, 45) twips from the control, (90, 135) from the mask.
    rig.mouse->move(CheckRig::at({2, 3}));
    // Control reports 2, Shift 1 and Alt 4; the first move, with no modifier, reports 0.
    rig.mouse->press(Qt::LeftButton, Qt::ControlModifier);
    rig.mouse->move(CheckRig::at({4, 3}), Qt::ShiftModifier);
    rig.mouse->release(Qt::LeftButton, Qt::AltModifier);

    QCOMPARE(moves.count(), 2);
    // The mask's origin lies 60 twips left of and 90 twips above the control: 30 + 60 = 90 and 45
    // + 90 = 135.
    QCOMPARE(moves.at(0), (QVariantList{qint16(0), qint16(0), 90.0f, 135.0f}));
    // Local x 4 is 60 twips, plus the mask's 60, which makes 120; y stays at 135.
    QCOMPARE(moves.at(1), (QVariantList{qint16(1), qint16(1), 120.0f, 135.0f}));
    QCOMPARE(downs.count(), 1);
    QCOMPARE(downs.at(0), (QVariantList{qint16(1), qint16(2), 90.0f, 135.0f}));
    QCOMPARE(ups.count(), 1);
    QCOMPARE(ups.at(0), (QVariantList{qint16(1), qint16(4), 120.0f, 135.0f}));
}

void TestCheck::keysArePassedOnAndDoNotToggle_data()
{
    // A key is given as the character it types, or as a key that types none.
    QTest::addColumn<char>("typed");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("expected");

    const Qt::KeyboardModifiers none;
    // KeyDown and KeyUp carry the key code and the shift state, while KeyPress carries only the
    // character: 97 for 'a', against the key code 65.
    QTest::newRow("a") << 'a' << Qt::Key_unknown << none
                       << QStringList{"KeyDown 65 0", "KeyPress 97", "KeyUp 65 0"};
    // Shift is a key of its own, 16, reported around the letter. Its KeyUp carries shift 0, since
    // Shift is no longer held.
    QTest::newRow("shift+A") << 'A' << Qt::Key_unknown << Qt::KeyboardModifiers(Qt::ShiftModifier)
                             << QStringList{"KeyDown 16 1", "KeyDown 65 1", "KeyPress 65",
                                            "KeyUp 65 1", "KeyUp 16 0"};
    QTest::newRow("space") << ' ' << Qt::Key_unknown << none
                           << QStringList{"KeyDown 32 0", "KeyPress 32", "KeyUp 32 0"};
    // Return types character 13, so it also gives KeyPress.
    QTest::newRow("return") << char(0) << Qt::Key_Return << none
                            << QStringList{"KeyDown 13 0", "KeyPress 13", "KeyUp 13 0"};
    // The arrow types nothing, so there is no KeyPress.
    QTest::newRow("left arrow") << char(0) << Qt::Key_Left << none
                                << QStringList{"KeyDown 37 0", "KeyUp 37 0"};
    // Punctuation reports its key's code, not its character's number, which is Insert's.
    QTest::newRow("minus") << '-' << Qt::Key_unknown << none
                           << QStringList{"KeyDown 189 0", "KeyPress 45", "KeyUp 189 0"};
    // The keypad key has its own code, 103, while the character is still '7' (55); the keypad
    // modifier does not count in the shift state.
    QTest::newRow("keypad 7") << char(0) << Qt::Key_7 << Qt::KeyboardModifiers(Qt::KeypadModifier)
                              << QStringList{"KeyDown 103 0", "KeyPress 55", "KeyUp 103 0"};
    // Control counts 2 in the shift state; Ctrl+F2 types nothing.
    QTest::newRow("ctrl+F2") << char(0) << Qt::Key_F2 << Qt::KeyboardModifiers(Qt::ControlModifier)
                             << QStringList{"KeyDown 17 2", "KeyDown 113 2", "KeyUp 113 2",
                                            "KeyUp 17 0"};
}

void TestCheck::keysArePassedOnAndDoNotToggle()
{
    QFETCH(char, typed);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, expected);

    Check check;
    QStringList log;
    connect(&check, &Check::KeyDown, [&](qint16 code, qint16 shift) {
        log << QStringLiteral("KeyDown %1 %2").arg(code).arg(shift);
    });
    connect(&check, &Check::KeyPress,
            [&](qint16 ascii) { log << QStringLiteral("KeyPress %1").arg(ascii); });
    connect(&check, &Check::KeyUp, [&](qint16 code, qint16 shift) {
        log << QStringLiteral("KeyUp %1 %2").arg(code).arg(shift);
    });
    QSignalSpy clicks(&check, &Check::Click);

    // A nonzero char uses the keyClick that types that character; char(0) rows send the Qt::Key
    // instead.
    if (typed)
        QTest::keyClick(&check, typed, modifiers);
    else
        QTest::keyClick(&check, key, modifiers);
    QCOMPARE(log.join(QStringLiteral("; ")), expected.join(QStringLiteral("; ")));
    // No key toggles or clicks, Space and Return included.
    QCOMPARE(check.Value(), 0);
    QCOMPARE(clicks.count(), 0);
}

void TestCheck::settersReportTheirProperty_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("BackColor") << "BackColor" << QVariant::fromValue(Back);
    QTest::newRow("ForeColor") << "ForeColor" << QVariant::fromValue(White);
    QTest::newRow("Enabled") << "Enabled" << QVariant(false);
    QTest::newRow("Font") << "Font" << QVariant(QFont(QStringLiteral("DejaVu Serif"), 14));
    QTest::newRow("Caption") << "Caption" << QVariant(QStringLiteral("Statistik löschen"));
    QTest::newRow("CheckBackColor") << "CheckBackColor" << QVariant::fromValue(Box);
    QTest::newRow("Value") << "Value" << QVariant(1);
}

void TestCheck::settersReportTheirProperty()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);

    QWidget container;
    Check check(&container);
    QSignalSpy reports(&check, &Check::propertyChanged);
    QVERIFY(check.setProperty(name.toLatin1(), value));
    QCOMPARE(check.property(name.toLatin1()), value);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.at(0).at(0).toString(), name);
}

void TestCheck::disabledContainerIsNotReported()
{
    QWidget container;
    Check check(&container);
    QSignalSpy reports(&check, &Check::propertyChanged);
    // Enabled and font change only through the container. Qt passes both down to the child, yet
    // neither is reported, nor written as the check's own.
    container.setEnabled(false);
    container.setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
    QCOMPARE(reports.count(), 0);
    QVERIFY(!check.isEnabled());

    PropertyBag bag;
    check.WriteProperties(bag);
    QVERIFY2(bag.isEmpty(), qPrintable(bag.names().join(QLatin1Char(','))));
}

void TestCheck::defaultsAreNotWritten()
{
    QWidget container;
    container.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    Check check(&container);
    // Value is set away from 0 and back, and the font comes from the container; neither is
    // written.
    check.setValue(1);
    check.setValue(0);
    PropertyBag bag;
    check.WriteProperties(bag);
    QVERIFY2(bag.isEmpty(), qPrintable(bag.names().join(QLatin1Char(','))));
}

void TestCheck::propertiesRoundTripInOrder()
{
    QWidget container;
    Check original(&container);
    const QFont font(QStringLiteral("DejaVu Serif"), 11);
    // Set in the reverse of the write order checked below.
    original.setValue(1);
    original.setCheckBackColor(Box);
    original.setCaption(QStringLiteral("Zufall"));
    original.setFont(font);
    original.setEnabled(false);
    original.setForeColor(White);
    original.setBackColor(Back);
    PropertyBag bag;
    original.WriteProperties(bag);
    QCOMPARE(bag.names(), (QStringList{"BackColor", "ForeColor", "Enabled", "Font", "Caption",
                                       "CheckBackColor", "Value"}));

    // The copy shares the container, so anything it inherits matches the original's.
    Check copy(&container);
    copy.ReadProperties(bag);
    QCOMPARE(copy.BackColor(), Back);
    QCOMPARE(copy.ForeColor(), White);
    QVERIFY(!copy.isEnabled());
    QCOMPARE(copy.font(), font);
    QCOMPARE(copy.Caption(), QStringLiteral("Zufall"));
    QCOMPARE(copy.CheckBackColor(), Box);
    QCOMPARE(copy.Value(), 1);
    // After reading, the copy paints the same pixels as the original.
    QCOMPARE(copy.grab().toImage(), original.grab().toImage());
}

void TestCheck::readIgnoresCaseAndReportsNoValue()
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("backcolor"), Back);
    bag.WriteProperty(QStringLiteral("CAPTION"), QStringLiteral("Strategie"));
    bag.WriteProperty(QStringLiteral("value"), 1);

    Check check;
    // ForeColor is set before reading, to show that a name missing from the bag resets it.
    check.setForeColor(White);
    QSignalSpy reports(&check, &Check::propertyChanged);
    check.ReadProperties(bag);
    QCOMPARE(check.BackColor(), Back);
    QCOMPARE(check.Caption(), QStringLiteral("Strategie"));
    QCOMPARE(check.Value(), 1);
    // Names missing from the bag take their defaults.
    QCOMPARE(check.ForeColor(), SystemColor::ButtonText);
    // Reading reports no property, Value included.
    QCOMPARE(reports.count(), 0);
    // With Value 1 read, the mark shows.
    QCOMPARE(check.grab().toImage().pixelColor(MarkPixel),
             SystemColor::toQColor(SystemColor::ButtonText));
}

void TestCheck::handPointer()
{
    // A Check without a parent already carries the hand cursor.
    const Check check;
    const QCursor cursor = check.cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    // The hot spot is the fingertip at (9, 1).
    QCOMPARE(cursor.hotSpot(), QPoint(9, 1));
    const QImage hand = cursor.pixmap().toImage();
    // The pixmap is 32 by 32 device-independent pixels, so its image grows with the device pixel
    // ratio.
    QCOMPARE(hand.size(), QSize(32, 32) * check.devicePixelRatioF());
    QCOMPARE(hand.pixelColor(9, 1), QColor(Qt::black)); // fingertip outline
    QCOMPARE(hand.pixelColor(9, 3), QColor(Qt::white)); // inside the finger
    QCOMPARE(hand.pixelColor(0, 0).alpha(), 0);         // around the hand
}

void TestCheck::noHandOverTheStrip()
{
    CheckRig rig;
    QVERIFY(rig.exposed);
    const auto showsHand = [&] {
        // WA_SetCursor is set only while the widget has its own cursor, so over the strip either
        // it is unset or the shape differs.
        return rig.check->testAttribute(Qt::WA_SetCursor)
               && rig.check->cursor().shape() == Qt::BitmapCursor;
    };
    QVERIFY(showsHand());
    // Local x 117 lies in the strip: no hand.
    rig.mouse->move(CheckRig::at({CheckWidth - 3, 7}));
    QVERIFY(!showsHand());
    // Local x 115 is the last pixel of the mouse layer, and the hand returns.
    rig.mouse->move(CheckRig::at({CheckWidth - 5, 7}));
    QVERIFY(showsHand());
    // Entering straight onto the strip from outside the window.
    rig.mouse->leave();
    WindowMouse again(&rig.window, CheckRig::at({CheckWidth - 2, 3}));
    QVERIFY(!showsHand());
}

QTEST_MAIN(TestCheck)
#include "test_check.moc"
