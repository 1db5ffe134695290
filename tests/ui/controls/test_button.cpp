// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Button.h"
#include "PropertyBag.h"
#include "SystemColor.h"
#include "WindowMouse.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// look() names a face by the colour at its centre, so each of these pictures is expected to paint
// in the matching colour below: flat in FlatColour, hover in HoverColour, other in OtherColour.
const QString FlatPicture = QStringLiteral(":/test/flat.svg");
const QString HoverPicture = QStringLiteral(":/test/hover.svg");
const QString OtherPicture = QStringLiteral(":/test/other.svg");
const QColor FlatColour(0x20, 0x60, 0xa0);
const QColor HoverColour(0xe0, 0x80, 0x20);
const QColor OtherColour(0x30, 0xb0, 0x40);
// The quint32 colours keep red in the low byte and blue in the third byte. Back 0x00303030 is
// BackColour, Red 0x000000FF paints as qRgb(255, 0, 0) and Blue 0x00FF0000 paints as qRgb(0, 0,
// 255), as the frame tests compare.
constexpr quint32 Back = 0x00303030;
const QColor BackColour(0x30, 0x30, 0x30);
constexpr quint32 Red = 0x000000FF;
constexpr quint32 Blue = 0x00FF0000;
constexpr quint32 Green = 0x0000FF00;

// 26 by 26 pixels, the size a fresh Button has, so grab coordinates in look() run from 0 to 25.
const QRect ButtonGeometry(10, 10, 26, 26);
// Two points over the button, used in turn so that every move is a real move.
const QPoint Inside[] = {{23, 23}, {24, 22}};
// Beside the button but still inside the 60-by-60 window, so moving here takes the pointer off the
// button without leaving the window.
const QPoint Outside(50, 50);

// Colours compared by their RGB value, whatever colour model they were made in.
bool same(const QColor &a, const QColor &b)
{
    // rgba() includes alpha, so two colours that differ only in alpha count as different.
    return a.rgba() == b.rgba();
}

// One step of a script that ButtonRig::run performs; button is used only by Press, PressAgain and
// Release.
struct Step
{
    enum Kind { In, Out, Press, PressAgain, Release, Tick, Look } kind;
    Qt::MouseButton button = Qt::NoButton;
};
using Script = QList<Step>;

// Short builders for script tables; press, pressAgain and release default to the left button.
Step in()
{
    return {Step::In};
}
Step out()
{
    return {Step::Out};
}
Step press(Qt::MouseButton button = Qt::LeftButton)
{
    return {Step::Press, button};
}
Step pressAgain(Qt::MouseButton button = Qt::LeftButton)
{
    return {Step::PressAgain, button};
}
Step release(Qt::MouseButton button = Qt::LeftButton)
{
    return {Step::Release, button};
}
// Stands for one firing of the button's mouse-out timer, which never fires by itself while a
// script runs.
Step tick()
{
    return {Step::Tick};
}
Step look()
{
    return {Step::Look};
}

// A shown window with one button: grey face, the test pictures, red highlight and blue shadow,
// and a widget that can be laid over the button. The pointer is driven through the window, so
// the button learns where it is only from Qt's enter, leave and mouse events. Events and looks are
// logged in order; a look reads
// "<picture> <normal|offset> <frame: none|design|raised|sunken> <polling|idle>" off a grab.
class ButtonRig
{
public:
    // The button gets distinct colours and pictures so that look() can name every part of a grab;
    // the cover is made later and hidden so that it takes no events until coverButton().
    ButtonRig()
    {
        window.resize(60, 60);
        // Button and cover are children of window, which deletes them; only the WindowMouse is
        // owned through unique_ptr.
        button = new Button(&window);
        button->setGeometry(ButtonGeometry);
        button->setColorBack(Back);
        button->setPictureFlat(FlatPicture);
        button->setPictureHover(HoverPicture);
        button->setColorHighLight(Red);
        button->setColorShadow(Blue);
        // Made after the button, so it stacks above the button once shown.
        cover = new QWidget(&window);
        cover->setGeometry(ButtonGeometry);
        cover->hide();

        // Every signal appends one entry. MouseDown, MouseUp and MouseMove log only their first
        // argument, the button number: 1 for left, 2 for right, 4 for middle and 0 for none, as
        // the sequence table shows.
        QObject::connect(button, &Button::Click, [this] { log << QStringLiteral("Click"); });
        QObject::connect(button, &Button::DblClick, [this] { log << QStringLiteral("DblClick"); });
        QObject::connect(button, &Button::MouseOver,
                         [this] { log << QStringLiteral("MouseOver"); });
        QObject::connect(button, &Button::MouseOut, [this] { log << QStringLiteral("MouseOut"); });
        QObject::connect(button, &Button::MouseDown, [this](qint16 b, qint16, float, float) {
            log << QStringLiteral("MouseDown %1").arg(b);
        });
        QObject::connect(button, &Button::MouseUp, [this](qint16 b, qint16, float, float) {
            log << QStringLiteral("MouseUp %1").arg(b);
        });
        QObject::connect(button, &Button::MouseMove, [this](qint16 b, qint16, float, float) {
            log << QStringLiteral("MouseMove %1").arg(b);
        });
        window.show();
        // WindowMouse sends through the window's handle, so each test checks exposed before
        // driving the pointer.
        exposed = QTest::qWaitForWindowExposed(&window);
        // The pointer enters the window beside the button.
        mouse = std::make_unique<WindowMouse>(&window, Outside);
    }

    // Lays a widget over the button under the resting pointer; the next move finds it there.
    void coverButton()
    {
        cover->show();
        cover->raise();
        // A one-pixel nudge makes this a real move, so Qt looks again at what lies under the
        // pointer and finds the cover there.
        mouse->move(mouse->pos() + QPoint(1, 0));
    }

    // Steps run back to back with no event loop between them, so the log holds only what each step
    // caused directly.
    void run(const Script &script)
    {
        for (const Step &step : script) {
            switch (step.kind) {
            case Step::In:
                // m_inside alternates the two Inside points: the first In goes to (23, 23), the
                // second to (24, 22), and the third back to (23, 23).
                mouse->move(Inside[m_inside++ % 2]);
                break;
            case Step::Out:
                mouse->move(Outside);
                break;
            case Step::Press:
                mouse->press(step.button);
                break;
            case Step::PressAgain:
                mouse->pressAgain(step.button);
                break;
            case Step::Release:
                mouse->release(step.button);
                break;
            case Step::Tick:
                // As the timer would: only while it runs.
                if (button->tmrMouseOut().isActive())
                    button->tmrMouseOut_Timer();
                break;
            case Step::Look:
                log << QStringLiteral("look: ") + look();
                break;
            }
        }
    }

    // Reads four words off a grab of the 26-by-26 button plus the timer's state: face, position,
    // frame and timer.
    QString look() const
    {
        // grab() renders the button and its children only, so a sibling cover does not show in the
        // image.
        const QImage image = button->grab().toImage();
        const auto name = [](const QColor &colour) {
            if (same(colour, FlatColour))
                return QStringLiteral("flat");
            if (same(colour, HoverColour))
                return QStringLiteral("hover");
            if (same(colour, OtherColour))
                return QStringLiteral("other");
            if (same(colour, BackColour))
                return QStringLiteral("none");
            // A colour matching none of the four is given by its hex name, so a failing comparison
            // shows what was painted.
            return colour.name();
        };
        // (12, 12) lies in the middle of the face; the colour there names the picture shown.
        const QColor centre = image.pixelColor(12, 12);
        // "normal" when the pixel at (2, 2) near the top-left matches the centre, "offset"
        // otherwise; the tests expect offset only while a press is held over the button.
        const QString position = same(image.pixelColor(2, 2), centre) ? QStringLiteral("normal")
                                                                      : QStringLiteral("offset");
        // (10, 0) is on the top line of the frame and (25, 10) is on the right line, the button's
        // last column.
        const QColor top = image.pixelColor(10, 0);
        const QColor right = image.pixelColor(25, 10);
        const QPalette palette = QGuiApplication::palette();
        // Default name for an unknown pair, such as "flat/none"; the checks below replace it for
        // the four known pairs.
        QString frame = name(top) + QLatin1Char('/') + name(right);
        // raised and sunken compare with Qt::red and Qt::blue, which is how the rig's highlight
        // Red and shadow Blue paint.
        if (same(top, BackColour) && same(right, BackColour))
            frame = QStringLiteral("none");
        else if (same(top, Qt::red) && same(right, Qt::blue))
            frame = QStringLiteral("raised");
        else if (same(top, Qt::blue) && same(right, Qt::red))
            frame = QStringLiteral("sunken");
        else if (same(top, palette.color(QPalette::Light))
                 && same(right, palette.color(QPalette::Dark)))
            frame = QStringLiteral("design");
        // The tests expect the timer to run from the first move over the button until the tick
        // that reports MouseOut.
        const QString timer =
            button->tmrMouseOut().isActive() ? QStringLiteral("polling") : QStringLiteral("idle");
        return QStringList{name(centre), position, frame, timer}.join(QLatin1Char(' '));
    }

    // window is declared before mouse, so the WindowMouse that points at it is destroyed first.
    QWidget window;
    Button *button = nullptr;
    QWidget *cover = nullptr;
    std::unique_ptr<WindowMouse> mouse;
    QStringList log;
    bool exposed = false;

private:
    // Counts In steps, so that each one picks the other Inside point.
    int m_inside = 0;
};

} // namespace

// Lets QTest data columns and QFETCH hold a Script.
Q_DECLARE_METATYPE(Script)

class TestButton : public QObject
{
    Q_OBJECT

private slots:
    void restsFlatWithoutTimer();
    // Each _data slot fills a table, and its test of the same name runs once for each row.
    void sequences_data();
    void sequences();
    void mouseArguments();
    void frameColoursChangeOnlyWithPresses();
    void picturesSetWhileHovering();
    void settersReportTheirProperty_data();
    void settersReportTheirProperty();
    void defaultsAreNotWritten();
    void propertiesRoundTripInOrder();
    void readIgnoresCaseAndShowsFlatPicture();
    void coveringWidgetCountsAsLeft_data();
    void coveringWidgetCountsAsLeft();
    void leavingTheWindowIsNoticed();
    void everyFramePixelIsPainted_data();
    void everyFramePixelIsPainted();
    void timerNoticesLeaving();
};

void TestButton::restsFlatWithoutTimer()
{
    // Never shown and without a parent: these are the defaults, 26 by 26 pixels with a 10 ms timer
    // interval.
    const Button fresh;
    QCOMPARE(fresh.size(), QSize(26, 26));
    QCOMPARE(fresh.tmrMouseOut().interval(), 10);

    ButtonRig rig;
    QVERIFY(rig.exposed);
    // Shown but never hovered: flat picture, no frame, timer stopped.
    QCOMPARE(rig.look(), QStringLiteral("flat normal none idle"));
}

void TestButton::sequences_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("expected");

    // Hovering after a press and release. The frame is raised in Red and Blue, while before any
    // press it is the palette's design frame.
    const QString hovering = QStringLiteral("look: hover normal raised polling");
    // Pressed over the button: the hover picture is offset and the frame is sunken.
    const QString pressedInside = QStringLiteral("look: hover offset sunken polling");
    const QString flat = QStringLiteral("look: flat normal none idle");

    // Every move over the button logs MouseOver before its MouseMove, the second move as well. The
    // first tick finds the pointer still over the button and logs nothing. MouseOut comes only at
    // the tick after the pointer has gone, and the last tick finds the timer stopped.
    QTest::newRow("hover, stay, leave")
        << Script{in(), look(), in(), tick(), out(), tick(), look(), tick()}
        << QStringList{"MouseOver", "MouseMove 0", "look: hover normal design polling",
                       "MouseOver", "MouseMove 0", "MouseOut",
                       flat};
    // Click follows MouseUp, and the frame stays raised after the release.
    QTest::newRow("click") << Script{in(), press(), look(), release(), look()}
                           << QStringList{"MouseOver", "MouseMove 0", "MouseDown 1", pressedInside,
                                          "MouseUp 1", "Click",       hovering};
    // Leaving while pressed logs nothing until the tick. The tick brings MouseOut and the flat
    // picture, while the raised frame stays. The release outside gives MouseUp and no Click.
    QTest::newRow("drag out, release outside")
        << Script{in(), press(), out(), look(), tick(), look(), release(), look()}
        << QStringList{"MouseOver",   "MouseMove 0", "MouseDown 1",
                       pressedInside, "MouseOut",    "look: flat normal raised idle",
                       "MouseUp 1",   flat};
    // A release outside before any tick gives MouseUp without Click and drops the frame at once,
    // while the hover picture and the timer remain until the tick logs MouseOut.
    QTest::newRow("release outside before the poll notices")
        << Script{in(), press(), out(), release(), look(), tick(), look()}
        << QStringList{"MouseOver",
                       "MouseMove 0",
                       "MouseDown 1",
                       "MouseUp 1",
                       "look: hover normal none polling",
                       "MouseOut",
                       flat};
    // With the left button held, coming back logs MouseOver and a MouseMove carrying button 1. The
    // face turns pressed again, and the release clicks.
    QTest::newRow("drag out and back with the left button")
        << Script{in(), press(), out(), tick(), in(), look(), release(), look()}
        << QStringList{"MouseOver",   "MouseMove 0", "MouseDown 1", "MouseOut", "MouseOver",
                       "MouseMove 1", pressedInside, "MouseUp 1",   "Click",    hovering};
    // While the right button is held, moves over the button log nothing, even the first one after
    // MouseOut. The release still logs MouseUp 2 and Click, and only the next move brings
    // MouseOver back.
    QTest::newRow("return with the right button goes unnoticed")
        << Script{in(),   press(Qt::RightButton),   in(),   out(), tick(), in(),
                  look(), release(Qt::RightButton), look(), in(),  look()}
        << QStringList{"MouseOver",
                       "MouseMove 0",
                       "MouseDown 2",
                       "MouseOut",
                       "look: flat normal raised idle",
                       "MouseUp 2",
                       "Click",
                       "look: flat normal raised idle",
                       "MouseOver",
                       "MouseMove 0",
                       hovering};
    // Right and middle clicks report buttons 2 and 4 and still log Click.
    QTest::newRow("right-button click")
        << Script{in(), press(Qt::RightButton), release(Qt::RightButton)}
        << QStringList{"MouseOver", "MouseMove 0", "MouseDown 2", "MouseUp 2", "Click"};
    QTest::newRow("middle-button click")
        << Script{in(), press(Qt::MiddleButton), release(Qt::MiddleButton)}
        << QStringList{"MouseOver", "MouseMove 0", "MouseDown 4", "MouseUp 4", "Click"};
    // The second press logs DblClick instead of MouseDown, and the face looks like hovering rather
    // than pressed. The second release logs MouseUp with no second Click.
    QTest::newRow("double click") << Script{in(),   press(),   release(), pressAgain(),
                                            look(), release(), look()}
                                  << QStringList{"MouseOver", "MouseMove 0", "MouseDown 1",
                                                 "MouseUp 1", "Click",       "DblClick",
                                                 hovering,    "MouseUp 1",   hovering};
}

void TestButton::sequences()
{
    QFETCH(Script, script);
    QFETCH(QStringList, expected);

    ButtonRig rig;
    QVERIFY(rig.exposed);
    rig.run(script);
    // Joined, so that a failure shows the whole sequence.
    QCOMPARE(rig.log.join(QStringLiteral("; ")), expected.join(QStringLiteral("; ")));
}

// Modifiers are reported as a sum: Shift is 1, Control 2 and Alt 4, so Shift with Control gives 3.
void TestButton::mouseArguments()
{
    ButtonRig rig;
    QVERIFY(rig.exposed);
    QSignalSpy moves(rig.button, &Button::MouseMove);
    QSignalSpy downs(rig.button, &Button::MouseDown);
    QSignalSpy ups(rig.button, &Button::MouseUp);

    // Three pixels right of and four below the button's corner: 45 and 60 twips.
    rig.mouse->move(ButtonGeometry.topLeft() + QPoint(3, 4), Qt::AltModifier);
    rig.mouse->press(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    rig.mouse->move(ButtonGeometry.topLeft() + QPoint(5, 4));
    rig.mouse->release(Qt::LeftButton, Qt::ControlModifier);

    // Only moves over the button count: the first move comes from outside the button, and the
    // second is made while pressed.
    QCOMPARE(moves.count(), 2);
    // The first move has no button held and carries Alt as 4.
    QCOMPARE(moves.at(0), (QVariantList{qint16(0), qint16(4), 45.0f, 60.0f}));
    // The second move has the left button held and no modifiers: button 1, shift 0, and 5 pixels
    // make 75 twips.
    QCOMPARE(moves.at(1), (QVariantList{qint16(1), qint16(0), 75.0f, 60.0f}));
    QCOMPARE(downs.count(), 1);
    QCOMPARE(downs.at(0), (QVariantList{qint16(1), qint16(3), 45.0f, 60.0f}));
    QCOMPARE(ups.count(), 1);
    // The release carries Control as 2 and the position of the last move.
    QCOMPARE(ups.at(0), (QVariantList{qint16(1), qint16(2), 75.0f, 60.0f}));
}

void TestButton::frameColoursChangeOnlyWithPresses()
{
    ButtonRig rig;
    QVERIFY(rig.exposed);
    // Hovering without a press shows the palette's Light and Dark frame, not the button's own
    // colours.
    rig.run({in()});
    const QPalette palette = QGuiApplication::palette();
    const auto top = [&] { return rig.button->grab().toImage().pixel(10, 0); };
    const auto right = [&] { return rig.button->grab().toImage().pixel(25, 10); };

    QCOMPARE(top(), palette.color(QPalette::Light).rgba());
    QCOMPARE(right(), palette.color(QPalette::Dark).rgba());

    // Changing the highlight while the design frame shows leaves the frame as it was; the new
    // Green appears only with the next press.
    rig.button->setColorHighLight(Green);
    QCOMPARE(top(), palette.color(QPalette::Light).rgba());

    rig.run({press()});
    // Pressed: the shadow Blue on top and the new highlight Green on the right.
    QCOMPARE(top(), qRgb(0, 0, 255));
    QCOMPARE(right(), qRgb(0, 255, 0));

    rig.run({release()});
    QCOMPARE(top(), qRgb(0, 255, 0));
    QCOMPARE(right(), qRgb(0, 0, 255));
    // The corners: top-left belongs to the top line, bottom-left to the bottom line.
    const QImage image = rig.button->grab().toImage();
    QCOMPARE(image.pixel(0, 0), qRgb(0, 255, 0));
    QCOMPARE(image.pixel(0, 25), qRgb(0, 0, 255));
    // The top-right corner belongs to the right line, so it shows the shadow.
    QCOMPARE(image.pixel(25, 0), qRgb(0, 0, 255));
}

void TestButton::picturesSetWhileHovering()
{
    ButtonRig rig;
    QVERIFY(rig.exposed);
    rig.run({in()});

    // The new hover picture does not show until the next move over the button, which brings
    // "other" below.
    rig.button->setPictureHover(OtherPicture);
    QCOMPARE(rig.look(), QStringLiteral("hover normal design polling"));

    // A picture that cannot be read counts as none: the face shows its background.
    rig.button->setPictureFlat(QStringLiteral(":/test/missing.svg"));
    // The path is stored and reported as given, even though it cannot be read.
    QCOMPARE(rig.button->PictureFlat(), QStringLiteral(":/test/missing.svg"));
    QCOMPARE(rig.look(), QStringLiteral("none normal design polling"));

    rig.run({in()});
    QCOMPARE(rig.look(), QStringLiteral("other normal design polling"));

    rig.coverButton();
    // Covering the button and ticking ends the hover: the timer stops, the frame goes, and the
    // unreadable flat picture leaves only the background.
    rig.run({tick()});
    QCOMPARE(rig.look(), QStringLiteral("none normal none idle"));
}

void TestButton::settersReportTheirProperty_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("ColorHighLight") << "ColorHighLight" << QVariant::fromValue(Red);
    QTest::newRow("ColorShadow") << "ColorShadow" << QVariant::fromValue(Blue);
    QTest::newRow("ColorBack") << "ColorBack" << QVariant::fromValue(Green);
    QTest::newRow("PictureFlat") << "PictureFlat" << QVariant(FlatPicture);
    QTest::newRow("PictureHover") << "PictureHover" << QVariant(HoverPicture);
    QTest::newRow("MouseIcon") << "MouseIcon" << QVariant(OtherPicture);
    QTest::newRow("MousePointer") << "MousePointer" << QVariant::fromValue(qint16(99));
}

void TestButton::settersReportTheirProperty()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);

    Button button;
    QSignalSpy reports(&button, &Button::propertyChanged);
    // setProperty returns true only for a property declared to Qt's meta-object system, so a
    // misspelt name fails here instead of adding a dynamic property.
    QVERIFY(button.setProperty(name.toLatin1(), value));
    QCOMPARE(button.property(name.toLatin1()), value);
    QCOMPARE(reports.count(), 1);
    // The report carries the property's name as its first argument.
    QCOMPARE(reports.at(0).at(0).toString(), name);

    // Setting the same value again is still reported.
    QVERIFY(button.setProperty(name.toLatin1(), value));
    QCOMPARE(reports.count(), 2);
}

void TestButton::defaultsAreNotWritten()
{
    Button button;
    // Setting a colour away from its ButtonFace default and back writes nothing, so writing
    // compares each value with its default instead of remembering that a setter ran.
    button.setColorBack(Green);
    button.setColorBack(SystemColor::ButtonFace);
    PropertyBag bag;
    button.WriteProperties(bag);
    // On failure, the message lists the names that were written.
    QVERIFY2(bag.isEmpty(), qPrintable(bag.names().join(QLatin1Char(','))));
}

void TestButton::propertiesRoundTripInOrder()
{
    Button original;
    // Set in the reverse of the write order checked below, so that the order comes from
    // WriteProperties and not from the order of setting.
    original.setMousePointer(99);
    original.setMouseIcon(OtherPicture);
    original.setPictureHover(HoverPicture);
    original.setPictureFlat(FlatPicture);
    original.setColorBack(Back);
    original.setColorShadow(Blue);
    original.setColorHighLight(Red);
    PropertyBag bag;
    original.WriteProperties(bag);
    QCOMPARE(bag.names(), (QStringList{"ColorHighLight", "ColorShadow", "ColorBack", "PictureFlat",
                                       "PictureHover", "MouseIcon", "MousePointer"}));

    Button copy;
    copy.ReadProperties(bag);
    QCOMPARE(copy.ColorHighLight(), Red);
    QCOMPARE(copy.ColorShadow(), Blue);
    QCOMPARE(copy.ColorBack(), Back);
    QCOMPARE(copy.PictureFlat(), FlatPicture);
    QCOMPARE(copy.PictureHover(), HoverPicture);
    QCOMPARE(copy.MouseIcon(), OtherPicture);
    QCOMPARE(copy.MousePointer(), qint16(99));
    // MousePointer 99 together with a MouseIcon is expected to give a bitmap cursor.
    QCOMPARE(copy.cursor().shape(), Qt::BitmapCursor);
}

void TestButton::readIgnoresCaseAndShowsFlatPicture()
{
    PropertyBag bag;
    // Names are written in mixed case, and reading is expected to match them to Button's
    // properties regardless of case.
    bag.WriteProperty(QStringLiteral("COLORBACK"), Back);
    bag.WriteProperty(QStringLiteral("pictureflat"), FlatPicture);
    bag.WriteProperty(QStringLiteral("PictureHOVER"), HoverPicture);
    bag.WriteProperty(QStringLiteral("mousepointer"), 11);

    ButtonRig rig;
    QVERIFY(rig.exposed);
    // The flat picture is cleared and Green is set first, to show that reading replaces both.
    rig.button->setPictureFlat(QString());
    rig.button->setColorBack(Green);
    rig.button->ReadProperties(bag);
    QCOMPARE(rig.button->ColorBack(), Back);
    QCOMPARE(rig.button->MousePointer(), qint16(11));
    // MousePointer 11 is expected to show Qt's wait cursor.
    QCOMPARE(rig.button->cursor().shape(), Qt::WaitCursor);
    // Colours missing from the bag take their defaults.
    QCOMPARE(rig.button->ColorHighLight(), SystemColor::Highlight3D);
    // Right after reading, the face already shows the flat picture from the bag, before any move.
    QCOMPARE(rig.look(), QStringLiteral("flat normal none idle"));
    rig.run({in()});
    QCOMPARE(rig.look(), QStringLiteral("hover normal design polling"));
}

void TestButton::coveringWidgetCountsAsLeft_data()
{
    // Whether the left button is pressed on the button before the pointer moves onto the cover.
    QTest::addColumn<bool>("held");
    QTest::newRow("hovering") << false;
    QTest::newRow("left button held") << true;
}

void TestButton::coveringWidgetCountsAsLeft()
{
    // A widget over the button's right half: over it the pointer has left the button, also
    // while a press on the button holds Qt's implicit grab and no leave event comes.
    QFETCH(bool, held);
    QWidget window;
    window.resize(60, 60);
    auto *button = new Button(&window);
    button->setGeometry(ButtonGeometry);
    auto *cover = new QWidget(&window);
    // The cover starts at the button's centre, window x 23, and runs right. Offset 4 puts the
    // pointer at window x 14, on the button; offset 20 puts it at x 30, on the cover.
    cover->setGeometry(ButtonGeometry.center().x(), 0, 40, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy overs(button, &Button::MouseOver);
    QSignalSpy outs(button, &Button::MouseOut);
    QSignalSpy clicks(button, &Button::Click);
    WindowMouse mouse(&window, Outside);

    mouse.move(ButtonGeometry.topLeft() + QPoint(4, 4));
    QCOMPARE(overs.count(), 1);
    if (held)
        mouse.press(Qt::LeftButton);
    // Called directly since no event loop runs. With the pointer still over the uncovered half, no
    // MouseOut may come.
    button->tmrMouseOut_Timer();
    QCOMPARE(outs.count(), 0);

    mouse.move(ButtonGeometry.topLeft() + QPoint(20, 4));
    button->tmrMouseOut_Timer();
    QCOMPARE(outs.count(), 1);
    // Reporting MouseOut also stops the timer.
    QVERIFY(!button->tmrMouseOut().isActive());
    if (held) {
        mouse.release(Qt::LeftButton);
        // A release after leaving for the cover gives no Click.
        QCOMPARE(clicks.count(), 0);
    }
    // No widget is left holding the mouse grab.
    QVERIFY(!QWidget::mouseGrabber());
}

void TestButton::leavingTheWindowIsNoticed()
{
    ButtonRig rig;
    QVERIFY(rig.exposed);
    rig.run({in()});
    // The pointer leaves the whole window; the next tick must notice this and log MouseOut and
    // nothing else.
    rig.mouse->leave();
    rig.run({tick()});
    QCOMPARE(rig.log, (QStringList{"MouseOver", "MouseMove 0", "MouseOut"}));
}

void TestButton::everyFramePixelIsPainted_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QRgb>("topLeft");
    QTest::addColumn<QRgb>("rightBottom");

    // Pressed: Blue shadow on top and left, Red highlight on right and bottom. Releasing swaps the
    // two.
    QTest::newRow("pressed") << Script{in(), press()} << qRgb(0, 0, 255) << qRgb(255, 0, 0);
    QTest::newRow("released") << Script{in(), press(), release()} << qRgb(255, 0, 0)
                              << qRgb(0, 0, 255);
}

void TestButton::everyFramePixelIsPainted()
{
    // The whole one-pixel ring, corners included: the top and left lines in one colour, the
    // right and bottom lines in the other, the bottom-right corner belonging to the right line.
    QFETCH(Script, script);
    QFETCH(QRgb, topLeft);
    QFETCH(QRgb, rightBottom);
    ButtonRig rig;
    QVERIFY(rig.exposed);
    // Both pictures are cleared, so the face shows only its background.
    rig.button->setPictureFlat(QString());
    rig.button->setPictureHover(QString());
    rig.run(script);
    const QImage image = rig.button->grab().toImage();
    // last is 25 for the 26-pixel button.
    const int last = image.width() - 1;
    // Each pass checks one pixel on each side. The loop stops before last, so (0, last) is checked
    // only as part of the bottom line and (last, 0) only as part of the right line. The
    // bottom-right corner is checked after the loop.
    for (int i = 0; i < last; ++i) {
        QCOMPARE(image.pixel(i, 0), topLeft);
        QCOMPARE(image.pixel(0, i), topLeft);
        QCOMPARE(image.pixel(i, last), rightBottom);
        QCOMPARE(image.pixel(last, i), rightBottom);
    }
    QCOMPARE(image.pixel(last, last), rightBottom);
}

void TestButton::timerNoticesLeaving()
{
    ButtonRig rig;
    QVERIFY(rig.exposed);
    rig.run({in()});
    QVERIFY(rig.button->tmrMouseOut().isActive());
    rig.coverButton();
    // Here QTRY runs the event loop, so the real timer must fire and notice the cover within 1000
    // ms.
    QTRY_COMPARE_WITH_TIMEOUT(rig.log.count(QStringLiteral("MouseOut")), 1, 1000);
    QVERIFY(!rig.button->tmrMouseOut().isActive());
}

QTEST_MAIN(TestButton)
#include "test_button.moc"
