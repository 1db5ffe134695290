// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FeldTestSupport.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Maps the letter in a step to a button: 'L' gives left, 'R' gives right, and any other letter,
// 'M' included, gives middle.
Qt::MouseButton buttonNamed(QChar name)
{
    switch (name.unicode()) {
    case 'L':
        return Qt::LeftButton;
    case 'R':
        return Qt::RightButton;
    default:
        return Qt::MiddleButton;
    }
}

// Plays one scripted step through the host window: "in" and "in again" move over the cell,
// "out" moves onto the other widget, "press L", "release R", "release L away" (on the other
// widget), "double L" use a button (L, R, M) where the pointer is or over the cell, "value 1"
// writes Value as the host does after a click.
void play(FeldHost &host, const QString &step)
{
    WindowMouse &mouse = *host.mouse;
    // Uses the pointer's own position when it is already over the cell, and FeldHost::Inside
    // otherwise. A press or release in a row that never played "in" still lands on the cell.
    const QPoint over =
        host.cell->geometry().contains(mouse.pos()) ? mouse.pos() : FeldHost::Inside;
    if (step == "in") {
        mouse.move(FeldHost::Inside);
    } else if (step == "in again") {
        mouse.move(FeldHost::InsideAgain);
    } else if (step == "out") {
        mouse.move(FeldHost::OnOther);
    } else if (step.startsWith("press ")) {
        // Index 6 is the letter right after "press ".
        mouse.pressAt(over, buttonNamed(step.at(6)));
    } else if (step.startsWith("double ")) {
        // Index 7 is the letter after "double ". pressAgain takes only the button, no position.
        mouse.pressAgain(buttonNamed(step.at(7)));
    } else if (step.startsWith("stray release ")) {
        // A release without its press, which Qt itself never delivers: straight to the cell.
        const Qt::MouseButton button = buttonNamed(step.at(14));
        // sendMouse delivers straight to the cell, so the window position is mapped into the
        // cell's own coordinates first. Index 14 is the letter after "stray release ".
        sendMouse(*host.cell, QEvent::MouseButtonRelease, host.cell->mapFrom(&host.window, over),
                  button, Qt::NoButton);
    } else if (step.startsWith("release ")) {
        // The button letter is still at index 8 when " away" follows it, so "release L away" reads
        // 'L'.
        mouse.releaseAt(step.endsWith(" away") ? FeldHost::OnOther : over, buttonNamed(step.at(8)));
    } else if (step.startsWith("value ")) {
        // Any text after "value " that is not a number gives 0 from toShort.
        host.cell->setValue(Mark(step.mid(6).toShort()));
    } else {
        // QFAIL only returns from play. The calling loop then moves on to the next step.
        QFAIL(qPrintable("unknown step " + step));
    }
}

QString shownMarks(const Feld &cell)
{
    // Gives "X", "O", "XO" or "", so a row can state exactly which marks are visible.
    return QString(cell.isXShown() ? "X" : "") + QString(cell.isOShown() ? "O" : "");
}
} // namespace

class TestFeldInput : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void preview_data();
    void preview();
    void mouseArgumentsInTwips();
    void keys_data();
    void keys();
    void heldKeyRaisesOneKeyUp();
    void disabledCellTakesNoInput();
    void pointerShapeBelongsToMask_data();
    void pointerShapeBelongsToMask();
    void coveredPartCountsAsLeft();
    void dragOutWithAButtonHeldEndsThePreview();
};

// Each row starts the cell at a Value and ShowHelp and plays its steps. It then expects the exact
// log and the marks left shown. Logged button numbers are 1 for left, 2 for right and 4 for
// middle.
void TestFeldInput::sequences_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("showHelp");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("shown");

    // While the empty cell previews, only the first move logs MouseOver. Later moves over it log
    // nothing, and the O preview stays.
    QTest::newRow("hover over an empty cell")
        << 0 << 2 << QStringList{"in", "in again", "in again"} << QStringList{"MouseOver"} << "O";
    // Leaving a previewing cell logs MouseOut followed by a MouseMove with no button, and the
    // preview goes away.
    QTest::newRow("hover in and out") << 0 << 2 << QStringList{"in", "in again", "out"}
                                      << QStringList{"MouseOver", "MouseOut", "MouseMove 0"} << "";
    QTest::newRow("ShowHelp 0 still reports over and out")
        << 0 << 0 << QStringList{"in", "out"} << QStringList{"MouseOver", "MouseOut", "MouseMove 0"}
        << "";
    // With X already placed there is no MouseOver or preview. Each move logs MouseMove 0,
    // including the first.
    QTest::newRow("moves over a mark raise MouseMove only")
        << 1 << 1 << QStringList{"in", "in again", "in again"}
        << QStringList{"MouseMove 0", "MouseMove 0", "MouseMove 0"} << "X";
    // Click comes after MouseUp. The X preview from ShowHelp 1 is still shown because the pointer
    // never left.
    QTest::newRow("left click on an empty cell")
        << 0 << 1 << QStringList{"in", "press L", "release L"}
        << QStringList{"MouseOver", "MouseDown 1", "MouseUp 1", "Click"} << "X";
    QTest::newRow("right click on an empty cell")
        << 0 << 1 << QStringList{"in", "press R", "release R"}
        << QStringList{"MouseOver", "MouseDown 2", "MouseUp 2", "Click"} << "X";
    // With no "in", the press happens at FeldHost::Inside. The middle button gives MouseDown 4 and
    // MouseUp 4 but never Click.
    QTest::newRow("middle click raises no Click") << 0 << 0 << QStringList{"press M", "release M"}
                                                  << QStringList{"MouseDown 4", "MouseUp 4"} << "";
    // Over a placed mark, entry logs MouseMove 0 instead of MouseOver. The click still completes.
    QTest::newRow("click on a mark goes through Mask")
        << 2 << 1 << QStringList{"in", "press L", "release L"}
        << QStringList{"MouseMove 0", "MouseDown 1", "MouseUp 1", "Click"} << "O";
    QTest::newRow("right click on a mark")
        << 1 << 2 << QStringList{"press R", "release R"}
        << QStringList{"MouseDown 2", "MouseUp 2", "Click"} << "X";
    // The second left press logs DblClick in place of MouseDown. Its release logs MouseUp without
    // a second Click.
    QTest::newRow("double click") << 1 << 0
                                  << QStringList{"press L", "release L", "double L", "release L"}
                                  << QStringList{"MouseDown 1", "MouseUp 1", "Click", "DblClick",
                                                 "MouseUp 1"}
                                  << "X";
    // After a double click, the next press is an ordinary one again and ends in Click.
    QTest::newRow("double click then a single click")
        << 1 << 0
        << QStringList{"press L", "release L", "double L", "release L", "press L", "release L"}
        << QStringList{"MouseDown 1", "MouseUp 1",   "Click",     "DblClick",
                       "MouseUp 1",   "MouseDown 1", "MouseUp 1", "Click"}
        << "X";
    // Only the left button doubles. A quick second right press logs MouseDown, MouseUp and Click
    // like the first.
    QTest::newRow("right double click is two clicks")
        << 1 << 0 << QStringList{"press R", "release R", "double R", "release R"}
        << QStringList{"MouseDown 2", "MouseUp 2", "Click", "MouseDown 2", "MouseUp 2", "Click"}
        << "X";
    // Releasing over the other widget still logs MouseUp but no Click. No MouseOut is logged, and
    // X stays shown.
    QTest::newRow("press released away gives no Click")
        << 0 << 1 << QStringList{"in", "press L", "release L away"}
        << QStringList{"MouseOver", "MouseDown 1", "MouseUp 1"} << "X";
    QTest::newRow("right press released away gives no Click")
        << 1 << 0 << QStringList{"press R", "release R away"}
        << QStringList{"MouseDown 2", "MouseUp 2"} << "X";
    // A MouseUp with no matching MouseDown before it never completes a Click.
    QTest::newRow("a release without its press gives no Click")
        << 0 << 0 << QStringList{"stray release L"} << QStringList{"MouseUp 1"} << "";
    // The host never writes Value after this Click. The next move therefore starts a fresh preview
    // and logs MouseOver again.
    QTest::newRow("the next move after a refused click previews again")
        << 0 << 2 << QStringList{"in", "press L", "release L", "in again"}
        << QStringList{"MouseOver", "MouseDown 1", "MouseUp 1", "Click", "MouseOver"} << "O";
    // Once Value 1 is written, the move logs MouseMove 0. Leaving adds no MouseOut and keeps X,
    // since it is a real mark and not a preview.
    QTest::newRow("leaving a mark placed by the click keeps it")
        << 0 << 1 << QStringList{"in", "press L", "release L", "value 1", "in again", "out"}
        << QStringList{"MouseOver", "MouseDown 1", "MouseUp 1", "Click", "MouseMove 0"} << "X";
    // Value 1 under the pointer logs MouseMove. After emptying, the next move counts as entry:
    // MouseOver and an O preview.
    QTest::newRow("emptied under the pointer, the next move previews")
        << 1 << 2 << QStringList{"in", "value 0", "in again"}
        << QStringList{"MouseMove 0", "MouseOver"} << "O";
}

void TestFeldInput::sequences()
{
    QFETCH(int, value);
    QFETCH(int, showHelp);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);
    QFETCH(QString, shown);

    FeldHost host;
    // The scripted moves go through the host window, so the row stops if it never got exposed.
    QVERIFY(host.exposed);
    Feld &cell = *host.cell;
    cell.setValue(Mark(value));
    cell.setShowHelp(Mark(showHelp));
    // The log starts after Value and ShowHelp are set, so anything those setters raise is not part
    // of the expected events.
    EventLog log(cell);

    for (const QString &step : steps)
        play(host, step);

    QCOMPARE(log.events, events);
    QCOMPARE(shownMarks(cell), shown);
    // Hovering never grabs the pointer away from other programs.
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

// Colours are 0x00BBGGRR. 0x000080 is red at 128 and 0x800000 is blue at 128, matching the half
// level checked below.
void TestFeldInput::preview_data()
{
    QTest::addColumn<int>("showHelp");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<quint32>("strokeColor");
    QTest::addColumn<quint32>("circleColor");

    QTest::newRow("X previewed dim red") << 1 << "X" << 0x000080u << 0u;
    QTest::newRow("O previewed dim blue") << 2 << "O" << 0u << 0x800000u;
    QTest::newRow("ShowHelp 0 previews nothing") << 0 << "" << 0u << 0u;
    // Only ShowHelp 1 and 2 preview. 3, like 0, leaves both marks hidden and their colours at 0.
    QTest::newRow("ShowHelp 3 previews nothing") << 3 << "" << 0u << 0u;
}

void TestFeldInput::preview()
{
    QFETCH(int, showHelp);
    QFETCH(QString, shown);
    QFETCH(quint32, strokeColor);
    QFETCH(quint32, circleColor);

    FeldHost host;
    QVERIFY(host.exposed);
    Feld &cell = *host.cell;
    // A white background lets an unpainted mark spot read as plain white.
    cell.setBackColor(0x00FFFFFF);
    cell.setShowHelp(Mark(showHelp));

    play(host, "in");
    QCOMPARE(shownMarks(cell), shown);
    QVERIFY(!cell.isMaskShown());
    QCOMPARE(cell.strokeColor(), strokeColor);
    QCOMPARE(cell.circleColor(), circleColor);
    if (showHelp == 1 || showHelp == 2) {
        // A preview draws its mark at level 128. The pixel at that mark's spot must match
        // markColour at that level.
        QCOMPARE(showHelp == 1 ? cell.XLevel() : cell.OLevel(), 128);
        QCOMPARE(pixelAt(cell, markPoint(showHelp)), markColour(showHelp, 128));
    } else {
        // Without a preview, neither the stroke spot nor the circle spot carries any colour.
        QCOMPARE(pixelAt(cell, OnStroke), QColor(Qt::white));
        QCOMPARE(pixelAt(cell, OnCircle), QColor(Qt::white));
    }

    // A changed ShowHelp leaves the preview on screen as it is.
    cell.setShowHelp(Mark(showHelp));
    QCOMPARE(shownMarks(cell), shown);

    // Leaving resets both colours and both levels to 0 and repaints both spots white.
    play(host, "out");
    QCOMPARE(shownMarks(cell), QString());
    QCOMPARE(cell.strokeColor(), 0u);
    QCOMPARE(cell.circleColor(), 0u);
    QCOMPARE(cell.XLevel(), 0);
    QCOMPARE(cell.OLevel(), 0);
    QCOMPARE(pixelAt(cell, OnStroke), QColor(Qt::white));
    QCOMPARE(pixelAt(cell, OnCircle), QColor(Qt::white));
}

void TestFeldInput::mouseArgumentsInTwips()
{
    // An unhosted cell holding X gets its events straight from sendMouse, so moves over it log
    // MouseMove.
    Feld cell;
    cell.show();
    cell.setValue(Marks::X);
    QSignalSpy down(&cell, &Feld::MouseDown);
    QSignalSpy move(&cell, &Feld::MouseMove);
    QSignalSpy up(&cell, &Feld::MouseUp);

    sendMouse(cell, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton,
              Qt::ShiftModifier | Qt::ControlModifier);
    sendMouse(cell, QEvent::MouseMove, {10.5, 0}, Qt::NoButton, Qt::LeftButton | Qt::RightButton,
              Qt::AltModifier);
    sendMouse(cell, QEvent::MouseButtonRelease, {64, 65}, Qt::MiddleButton, Qt::NoButton,
              Qt::NoModifier);

    // Each signal carries button, shift state and x, y in twips at 15 per pixel. The press gives
    // left 1, Shift|Ctrl 1+2=3, and 10,20 → 150,300.
    QCOMPARE(down.size(), 1);
    QCOMPARE(down.first(), (QVariantList{qint16(1), qint16(3), 150.0f, 300.0f}));
    QCOMPARE(move.size(), 1);
    // A move reports the held buttons, left|right = 1+2 = 3, Alt as 4, and 10.5 px → 157.5 twips.
    QCOMPARE(move.first(), (QVariantList{qint16(3), qint16(4), 157.5f, 0.0f}));
    QCOMPARE(up.size(), 1);
    // A release reports the button that went up (middle, 4), no shift, and 64,65 → 960,975.
    QCOMPARE(up.first(), (QVariantList{qint16(4), qint16(0), 960.0f, 975.0f}));
}

// KeyDown and KeyUp carry a key code and a shift mask (Shift 1, Ctrl 2, Alt 4). KeyPress carries
// the character code of the text.
void TestFeldInput::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("events");

    // 'a' gives KeyDown 65 but KeyPress 97: the key code ignores case, the character does not.
    QTest::newRow("letter a") << int(Qt::Key_A) << Qt::KeyboardModifiers() << "a"
                              << QStringList{"KeyDown 65 0", "KeyPress 97", "KeyUp 65 0"};
    QTest::newRow("shift A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "A"
                             << QStringList{"KeyDown 65 1", "KeyPress 65", "KeyUp 65 1"};
    QTest::newRow("digit 7") << int(Qt::Key_7) << Qt::KeyboardModifiers() << "7"
                             << QStringList{"KeyDown 55 0", "KeyPress 55", "KeyUp 55 0"};
    // The keypad changes the key code to 103, while the typed '7' is still 55.
    QTest::newRow("keypad 7") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "7"
                              << QStringList{"KeyDown 103 0", "KeyPress 55", "KeyUp 103 0"};
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "\r"
                            << QStringList{"KeyDown 13 0", "KeyPress 13", "KeyUp 13 0"};
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << "\x1b"
                            << QStringList{"KeyDown 27 0", "KeyPress 27", "KeyUp 27 0"};
    // Empty text gives no KeyPress, only KeyDown and KeyUp.
    QTest::newRow("F1 types nothing") << int(Qt::Key_F1) << Qt::KeyboardModifiers() << ""
                                      << QStringList{"KeyDown 112 0", "KeyUp 112 0"};
    QTest::newRow("ctrl alt left")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << ""
        << QStringList{"KeyDown 37 6", "KeyUp 37 6"};
    // This key has no KeyDown or KeyUp in the log. Only its Latin-1 character 0xE4 = 228 is
    // reported.
    QTest::newRow("umlaut types its Latin-1 code")
        << int(Qt::Key_Adiaeresis) << Qt::KeyboardModifiers() << QString(QChar(0xE4))
        << QStringList{"KeyPress 228"};
    // Text outside Latin-1 gives no KeyPress. Alt+E still logs KeyDown and KeyUp with mask 4.
    QTest::newRow("euro sign types nothing")
        << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::AltModifier) << QString(QChar(0x20AC))
        << QStringList{"KeyDown 69 4", "KeyUp 69 4"};
}

void TestFeldInput::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QStringList, events);

    Feld cell;
    EventLog log(cell);
    // Press and release carry the same text, so only the cell decides which events each one
    // raises.
    sendKey(cell, QEvent::KeyPress, key, modifiers, text);
    sendKey(cell, QEvent::KeyRelease, key, modifiers, text);
    QCOMPARE(log.events, events);
}

void TestFeldInput::heldKeyRaisesOneKeyUp()
{
    Feld cell;
    EventLog log(cell);
    sendKey(cell, QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
    // The middle release and press are passed true. That release adds no KeyUp, while that press
    // adds a second KeyDown and KeyPress. Only the final release logs KeyUp.
    sendKey(cell, QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, "b", true);
    sendKey(cell, QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b", true);
    sendKey(cell, QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, "b");
    QCOMPARE(log.events, (QStringList{"KeyDown 66 0", "KeyPress 98", "KeyDown 66 0", "KeyPress 98",
                                      "KeyUp 66 0"}));
}

void TestFeldInput::disabledCellTakesNoInput()
{
    FeldHost host;
    QVERIFY(host.exposed);
    Feld &cell = *host.cell;
    cell.setShowHelp(Marks::X);
    EventLog log(cell);

    // Disabled, the cell logs nothing for moves, presses, releases or keys, and shows no X
    // preview.
    cell.setEnabled(false);
    QVERIFY(!cell.Enabled());
    for (const char *step : {"in", "press L", "release L", "out"})
        play(host, step);
    sendKey(cell, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCOMPARE(log.events, QStringList());
    QVERIFY(!cell.isXShown());

    cell.setEnabled(true);
    QVERIFY(cell.Enabled());
    // The pointer was last on the other widget, so after re-enabling, "in" is a fresh entry and
    // logs MouseOver.
    for (const char *step : {"in", "press L", "release L"})
        play(host, step);
    QCOMPARE(log.events, (QStringList{"MouseOver", "MouseDown 1", "MouseUp 1", "Click"}));
}

void TestFeldInput::pointerShapeBelongsToMask_data()
{
    QTest::addColumn<int>("pointer");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shape");

    // Unset means the cell sets no cursor of its own. Per these rows, pointer 99 needs a MouseIcon
    // picture to give a bitmap cursor.
    constexpr int Unset = -1;
    QTest::newRow("cross over an X") << 2 << false << 1 << int(Qt::CrossCursor);
    QTest::newRow("I-beam over an O") << 3 << false << 2 << int(Qt::IBeamCursor);
    QTest::newRow("hourglass over an X") << 11 << false << 1 << int(Qt::WaitCursor);
    QTest::newRow("cross over an empty cell") << 2 << false << 0 << Unset;
    QTest::newRow("default over an X") << 0 << true << 1 << Unset;
    QTest::newRow("custom picture over an O") << 99 << true << 2 << int(Qt::BitmapCursor);
    QTest::newRow("custom without a picture") << 99 << false << 2 << Unset;
    QTest::newRow("custom picture over an empty cell") << 99 << true << 0 << Unset;
}

void TestFeldInput::pointerShapeBelongsToMask()
{
    QFETCH(int, pointer);
    QFETCH(bool, withIcon);
    QFETCH(int, value);
    QFETCH(int, shape);

    // A child widget, because a top-level window keeps its cursor attribute when unset.
    QWidget window;
    // The cell is created with new and parented to the window, which deletes it.
    auto &cell = *new Feld;
    cell.setParent(&window);
    if (withIcon)
        cell.setMouseIcon(QStringLiteral(":/noxaro/cursors/hand.svg"));
    cell.setMousePointer(qint16(pointer));
    // The cell is still empty: no Mask, so no pointer of its own yet.
    QVERIFY(!cell.testAttribute(Qt::WA_SetCursor));
    cell.setValue(Mark(value));

    // A pointer shape is applied only when Value shows a mark, and only for the rows that expect
    // one.
    QCOMPARE(cell.testAttribute(Qt::WA_SetCursor), shape >= 0);
    if (shape >= 0)
        QCOMPARE(int(cell.cursor().shape()), shape);

    // Emptying the cell hides Mask and with it the pointer shape.
    cell.setValue(Marks::Empty);
    QVERIFY(!cell.testAttribute(Qt::WA_SetCursor));
}

void TestFeldInput::coveredPartCountsAsLeft()
{
    // A widget laid over the cell's right half, as a panel lies over the board: moving onto it
    // leaves the cell.
    FeldHost host;
    QVERIFY(host.exposed);
    host.cell->setShowHelp(Marks::O);
    auto *cover = new QWidget(&host.window);
    // The cover spans x 50 to 79 over the cell. A move to 20,40 stays on the cell, and a move to
    // 60,40 lands on the cover.
    cover->setGeometry(50, 0, 30, 100);
    cover->show();
    EventLog log(*host.cell);

    host.mouse->move({20, 40});
    QCOMPARE(shownMarks(*host.cell), QStringLiteral("O"));
    host.mouse->move({60, 40});
    // Moving onto the cover logs the same MouseOut and MouseMove 0 as leaving the cell, and clears
    // the O preview.
    QCOMPARE(log.events, (QStringList{"MouseOver", "MouseOut", "MouseMove 0"}));
    QCOMPARE(shownMarks(*host.cell), QString());
}

void TestFeldInput::dragOutWithAButtonHeldEndsThePreview()
{
    // While a button is held Qt sends the cell every move and no leave: the move's own position
    // says that the pointer has left, once.
    FeldHost host;
    QVERIFY(host.exposed);
    host.cell->setShowHelp(Marks::X);
    EventLog log(*host.cell);

    host.mouse->move(FeldHost::Inside);
    // The right button stays held from here until the release.
    host.mouse->press(Qt::RightButton);
    host.mouse->move(FeldHost::OnOther);
    // This second move outside adds nothing: the log has one MouseOut and one MouseMove 2, with 2
    // being the held right button.
    host.mouse->move(FeldHost::OnOther + QPoint(5, 5));
    QCOMPARE(shownMarks(*host.cell), QString());
    host.mouse->release(Qt::RightButton);
    QCOMPARE(log.events,
             (QStringList{"MouseOver", "MouseDown 2", "MouseOut", "MouseMove 2", "MouseUp 2"}));
}

QTEST_MAIN(TestFeldInput)
#include "test_feld_input.moc"
