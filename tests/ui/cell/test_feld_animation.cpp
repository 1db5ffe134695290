// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FeldTestSupport.h"

#include <QPainter>
#include <QTest>

#include <functional>

namespace {
// The back colour set on cells whose pixels are probed, so that a hidden mark reads as plain
// white.
constexpr quint32 White = 0x00FFFFFF;

// The colours a drawing from level start shows, one per tick; reaching exactly 255 does not
// end it yet.
QList<int> levelsFrom(int start, int step)
{
    // For example, levelsFrom(0, 25) gives 25, 50, …, 250 and then 255, which is 11 ticks.
    // levelsFrom(128, 25) gives 153, …, 253 and then 255. levelsFrom(0, 1) ends in 255 twice, once
    // from the loop and once from the final tick.
    QList<int> levels;
    for (int level = start + step; level <= 255; level += step)
        levels << level;
    levels << 255;
    return levels;
}

// Calls the timer slot directly, so each step runs at once without an event loop.
void tick(Feld &cell, int mark)
{
    if (mark == 1)
        cell.X_Timer_Timer();
    else
        cell.O_Timer_Timer();
}

bool isDrawing(const Feld &cell, int mark)
{
    return mark == 1 ? cell.isXTimerRunning() : cell.isOTimerRunning();
}

int shownLevel(const Feld &cell, int mark)
{
    // For O, circleColor holds the level in bits 16 to 23, e.g. 35 << 16 at level 35. The screen
    // shows this as blue, matching markColour.
    return mark == 1 ? int(cell.strokeColor()) : int(cell.circleColor() >> 16);
}

int level(const Feld &cell, int mark)
{
    // The cell's own level counter, unlike the colour shown. It is back at 0 after a finished
    // drawing and sits at 255 after a fade.
    return mark == 1 ? cell.XLevel() : cell.OLevel();
}

void finishDrawing(Feld &cell, int mark)
{
    // The cap of 300 keeps a timer that never stops from hanging the test. The longest drawing
    // here takes 256 ticks, at delay 260.
    for (int i = 0; i < 300 && isDrawing(cell, mark); ++i)
        tick(cell, mark);
}

void finishFading(Feld &cell)
{
    // Steps whichever fade timers are running, in turn, until both have stopped.
    for (int i = 0; i < 300 && (cell.isInvXTimerRunning() || cell.isInvOTimerRunning()); ++i) {
        if (cell.isInvXTimerRunning())
            cell.invX_Timer_Timer();
        if (cell.isInvOTimerRunning())
            cell.invO_Timer_Timer();
    }
}

void hoverIn(Feld &cell)
{
    // The enter event goes first, as Qt sends it before the first move over a widget.
    sendEnter(cell, {30, 30});
    sendMouse(cell, QEvent::MouseMove, {30, 30}, Qt::NoButton, Qt::NoButton);
}
} // namespace

class TestFeldAnimation : public QObject
{
    Q_OBJECT

private slots:
    void drawing_data();
    void drawing();
    void newDelayTakesEffectAtTheNextTick();
    void oWrittenOverRunningX();
    void emptyingHidesAtOnceButLetsTheDrawingFinish();
    void inverseEffect_data();
    void inverseEffect();
    void previewStopsADrawingLeftRunning_data();
    void previewStopsADrawingLeftRunning();
    void timersRunOnTheirOwn();
    void renderStates();
};

void TestFeldAnimation::drawing_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("firstLevel");
    QTest::addColumn<QList<int>>("levels");

    // The step per tick is 260 minus the delay: 25 at 235 and 10 at 250. At delay 0 or a negative
    // delay the step reaches 255 at once, so the mark is full in one tick.
    QTest::newRow("X on a fresh cell, default delay")
        << "fresh" << 1 << 235 << 0 << levelsFrom(0, 25);
    QTest::newRow("O on a fresh cell, default delay")
        << "fresh" << 2 << 235 << 0 << levelsFrom(0, 25);
    // A preview shows the mark at 128, and the drawing carries on from there.
    QTest::newRow("X from its preview") << "preview" << 1 << 235 << 128 << levelsFrom(128, 25);
    QTest::newRow("O from its preview") << "preview" << 2 << 235 << 128 << levelsFrom(128, 25);
    QTest::newRow("X at delay 0") << "fresh" << 1 << 0 << 0 << QList<int>{255};
    QTest::newRow("X at delay 250") << "fresh" << 1 << 250 << 0 << levelsFrom(0, 10);
    QTest::newRow("O from its preview at delay 250")
        << "preview" << 2 << 250 << 128 << levelsFrom(128, 10);
    QTest::newRow("X at negative delay") << "fresh" << 1 << -100 << 0 << QList<int>{255};
    // Here 260 - 260 gives a step of 0, yet the drawing still advances by one per tick. It ends
    // after 256 ticks.
    QTest::newRow("X at delay 260 still ends") << "fresh" << 1 << 260 << 0 << levelsFrom(0, 1);
    // A finished or faded mark written again starts over from 0, not from its last level.
    QTest::newRow("X redrawn over a finished X")
        << "finished" << 1 << 235 << 0 << levelsFrom(0, 25);
    QTest::newRow("O redrawn over a finished O")
        << "finished" << 2 << 235 << 0 << levelsFrom(0, 25);
    QTest::newRow("X drawn after its fade") << "faded" << 1 << 235 << 0 << levelsFrom(0, 25);
    QTest::newRow("O drawn after its fade") << "faded" << 2 << 235 << 0 << levelsFrom(0, 25);
}

void TestFeldAnimation::drawing()
{
    QFETCH(QString, before);
    QFETCH(int, mark);
    QFETCH(int, delay);
    QFETCH(int, firstLevel);
    QFETCH(QList<int>, levels);

    // The cell is shown so that grab() renders real pixels.
    Feld cell;
    cell.setBackColor(White);
    cell.show();
    cell.setEffektDelay(qint16(delay));
    if (before == "preview") {
        cell.setShowHelp(Mark(mark));
        hoverIn(cell);
        QCOMPARE(shownLevel(cell, mark), 128);
    } else if (before == "finished" || before == "faded") {
        cell.setValue(Mark(mark));
        finishDrawing(cell, mark);
        QCOMPARE(shownLevel(cell, mark), 255);
        if (before == "faded") {
            cell.InverseEffect();
            finishFading(cell);
            QCOMPARE(level(cell, mark), 255);
        }
    }

    cell.setValue(Mark(mark));
    // The mask and the mark appear at the write itself, before any tick.
    QVERIFY(cell.isMaskShown());
    QCOMPARE(cell.isXShown(), mark == 1);
    QCOMPARE(cell.isOShown(), mark == 2);
    QCOMPARE(shownLevel(cell, mark), firstLevel);
    QCOMPARE(pixelAt(cell, markPoint(mark)), markColour(mark, firstLevel));

    // Each tick is checked both in the stored colour and on screen.
    for (int i = 0; i < levels.size(); ++i) {
        QVERIFY2(isDrawing(cell, mark),
                 qPrintable(QStringLiteral("stopped before tick %1").arg(i + 1)));
        tick(cell, mark);
        QCOMPARE(shownLevel(cell, mark), levels.at(i));
        QCOMPARE(pixelAt(cell, markPoint(mark)), markColour(mark, levels.at(i)));
    }
    // After the final tick the timer has stopped and the counter is back at 0, while the pixels
    // keep full colour.
    QVERIFY(!isDrawing(cell, mark));
    QCOMPARE(level(cell, mark), 0);
    QCOMPARE(pixelAt(cell, markPoint(mark)), markColour(mark, 255));
}

// The delay is read at every tick. The first tick at the default 235 reaches 25; after the change
// to 250 the next adds 10, giving 35.
void TestFeldAnimation::newDelayTakesEffectAtTheNextTick()
{
    Feld cell;
    cell.setValue(Marks::O);
    cell.O_Timer_Timer();
    QCOMPARE(cell.OLevel(), 25);
    cell.setEffektDelay(250);
    cell.O_Timer_Timer();
    QCOMPARE(cell.OLevel(), 35);
    QCOMPARE(cell.circleColor(), 35u << 16);
}

void TestFeldAnimation::oWrittenOverRunningX()
{
    Feld cell;
    cell.setBackColor(White);
    cell.show();
    cell.setValue(Marks::X);
    for (int i = 0; i < 3; ++i)
        cell.X_Timer_Timer();
    QCOMPARE(cell.XLevel(), 75);

    // Writing O over a running X hides the X and stops its timer but keeps its level of 75. The O
    // starts from black.
    cell.setValue(Marks::O);
    QVERIFY(!cell.isXShown());
    QVERIFY(!cell.isXTimerRunning());
    QCOMPARE(cell.XLevel(), 75);
    QVERIFY(cell.isOShown());
    QVERIFY(cell.isOTimerRunning());
    QCOMPARE(pixelAt(cell, OnStroke), QColor(Qt::white));
    QCOMPARE(pixelAt(cell, OnCircle), QColor(Qt::black));

    // The next X starts from where the interrupted one stopped.
    cell.setValue(Marks::X);
    // The X continues from its kept level of 75, and the next tick at step 25 reaches 100. Writing
    // the X also stops the O's timer.
    QCOMPARE(cell.strokeColor(), 75u);
    QVERIFY(!cell.isOTimerRunning());
    cell.X_Timer_Timer();
    QCOMPARE(cell.strokeColor(), 100u);
}

void TestFeldAnimation::emptyingHidesAtOnceButLetsTheDrawingFinish()
{
    Feld cell;
    cell.setBackColor(White);
    cell.show();
    cell.setValue(Marks::X);
    cell.X_Timer_Timer();
    cell.X_Timer_Timer();

    // Emptying hides the mask and the mark at once, but the X timer keeps running in the
    // background.
    cell.setValue(Marks::Empty);
    QVERIFY(!cell.isMaskShown());
    QVERIFY(!cell.isXShown());
    QCOMPARE(pixelAt(cell, OnStroke), QColor(Qt::white));
    QVERIFY(cell.isXTimerRunning());

    // Together with the two earlier ticks this makes 11, the full length of a drawing at step 25.
    // After that the timer stops, the counter is 0 and the pixel stays white.
    for (int i = 3; i <= 11; ++i) {
        QVERIFY(cell.isXTimerRunning());
        cell.X_Timer_Timer();
    }
    QVERIFY(!cell.isXTimerRunning());
    QCOMPARE(cell.XLevel(), 0);
    QCOMPARE(pixelAt(cell, OnStroke), QColor(Qt::white));
}

void TestFeldAnimation::inverseEffect_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QList<int>>("levels");

    // The fade falls from 255 by the same step as the drawing, 260 - 235 = 25, and is clamped at
    // 0.
    const QList<int> step25{230, 205, 180, 155, 130, 105, 80, 55, 30, 5, 0};
    QTest::newRow("O fades in 11 ticks") << 2 << 235 << step25;
    QTest::newRow("X fades in 11 ticks") << 1 << 235 << step25;
    QTest::newRow("X fades in one tick at delay 0") << 1 << 0 << QList<int>{0};
    // On an empty cell InverseEffect starts no timer and changes neither level.
    QTest::newRow("empty cell does nothing") << 0 << 235 << QList<int>{};
}

void TestFeldAnimation::inverseEffect()
{
    QFETCH(int, mark);
    QFETCH(int, delay);
    QFETCH(QList<int>, levels);

    Feld cell;
    cell.setBackColor(White);
    cell.show();
    cell.setEffektDelay(qint16(delay));
    cell.setValue(Mark(mark));
    if (mark != 0)
        finishDrawing(cell, mark);

    cell.InverseEffect();
    if (mark == 0) {
        QVERIFY(!cell.isInvXTimerRunning());
        QVERIFY(!cell.isInvOTimerRunning());
        QVERIFY(!cell.isXShown());
        QVERIFY(!cell.isOShown());
        QCOMPARE(cell.XLevel(), 0);
        QCOMPARE(cell.OLevel(), 0);
        return;
    }

    // Only the fade of the shown mark runs.
    QCOMPARE(cell.isInvXTimerRunning(), mark == 1);
    QCOMPARE(cell.isInvOTimerRunning(), mark == 2);
    for (int i = 0; i < levels.size(); ++i) {
        QVERIFY(cell.isInvXTimerRunning() || cell.isInvOTimerRunning());
        if (mark == 1)
            cell.invX_Timer_Timer();
        else
            cell.invO_Timer_Timer();
        QCOMPARE(shownLevel(cell, mark), levels.at(i));
        QCOMPARE(pixelAt(cell, markPoint(mark)), markColour(mark, levels.at(i)));
    }
    QVERIFY(!cell.isInvXTimerRunning());
    QVERIFY(!cell.isInvOTimerRunning());
    // After a fade the counter stands at 255 while the colour shown is 0.
    QCOMPARE(level(cell, mark), 255);
    // The mark stays, drawn in black, and the next write draws it again from black.
    QCOMPARE(cell.isXShown(), mark == 1);
    QCOMPARE(cell.isOShown(), mark == 2);
    cell.setValue(Mark(mark));
    QCOMPARE(shownLevel(cell, mark), 0);
    tick(cell, mark);
    // One tick at delay d adds min(255, 260 - d): 25 at 235, and straight to 255 at delay 0.
    QCOMPARE(shownLevel(cell, mark), qMin(255, 260 - delay));
}

void TestFeldAnimation::previewStopsADrawingLeftRunning_data()
{
    QTest::addColumn<int>("mark");
    QTest::newRow("X") << 1;
    QTest::newRow("O") << 2;
}

void TestFeldAnimation::previewStopsADrawingLeftRunning()
{
    QFETCH(int, mark);

    // A new game empties a cell whose mark is still being drawn; the pointer then rests on it.
    Feld cell;
    cell.show();
    cell.setValue(Mark(mark));
    tick(cell, mark);
    // The timer is still running when the cell is emptied, since emptying lets the drawing go on.
    cell.setValue(Marks::Empty);
    cell.setShowHelp(Mark(mark));
    hoverIn(cell);

    // The preview on hover stops that leftover drawing and shows its own fixed level of 128.
    QVERIFY(!isDrawing(cell, mark));
    QCOMPARE(shownLevel(cell, mark), 128);
    QCOMPARE(pixelAt(cell, markPoint(mark)), markColour(mark, 128));
}

void TestFeldAnimation::timersRunOnTheirOwn()
{
    Feld cell;
    cell.setEffektDelay(250);
    cell.setValue(Marks::O);
    // The real timer runs here. QTRY_VERIFY_WITH_TIMEOUT spins the event loop until the timer
    // stops or 5 s pass.
    QVERIFY(cell.isOTimerRunning());
    // 26 ticks of 10 ms; allow a slow machine plenty of room.
    QTRY_VERIFY_WITH_TIMEOUT(!cell.isOTimerRunning(), 5000);
    // A full O shows 255 in bits 16 to 23, and its counter is reset to 0 as after a ticked
    // drawing.
    QCOMPARE(cell.circleColor(), 0xFF0000u);
    QCOMPARE(cell.OLevel(), 0);
}

// Renders the cell's main states side by side into cell-states.png, at normal and at double
// pixel density, for a maintainer to look at: empty with outline, X mid-animation, X full,
// O full, X preview, O preview.
void TestFeldAnimation::renderStates()
{
    // Each state's probe point and expected colour are checked before the state goes into the
    // sheet. A wrong picture therefore fails the test instead of being saved.
    struct State
    {
        const char *name;
        std::function<void(Feld &)> prepare;
        QPoint probe;
        QColor expected;
    };
    const auto full = [](int mark) {
        return [mark](Feld &cell) {
            cell.setValue(Mark(mark));
            finishDrawing(cell, mark);
        };
    };
    const auto preview = [](int mark) {
        return [mark](Feld &cell) {
            cell.setShowHelp(Mark(mark));
            hoverIn(cell);
        };
    };
    // The outline check probes (65, 30), the right-hand edge of a 66-pixel cell, and expects the
    // palette's window-text colour.
    const QList<State> states{
        {"empty with outline",
         [](Feld &cell) { cell.setBackColor(0x8000000F); },
         {65, 30},
         QApplication::palette().color(QPalette::WindowText)},
        {"X mid-animation",
         [](Feld &cell) {
             // Five ticks at the default step of 25 give level 125.
             cell.setValue(Marks::X);
             for (int i = 0; i < 5; ++i)
                 cell.X_Timer_Timer();
         },
         OnStroke, markColour(1, 125)},
        {"X full", full(1), OnStroke, markColour(1, 255)},
        {"O full", full(2), OnCircle, markColour(2, 255)},
        {"X preview", preview(1), OnStroke, markColour(1, 128)},
        {"O preview", preview(2), OnCircle, markColour(2, 128)},
    };

    // With six states the sheet is 8 + 12·74 = 896 pixels wide and 3·8 + 3·66 = 222 high. The top
    // row holds the normal grabs at a stride of 74. The bottom row, from y = 82, holds the
    // 132-pixel double-density images at a stride of 148.
    constexpr int Cell = 66;
    constexpr int Gap = 8;
    QImage sheet(Gap + 2 * int(states.size()) * (Cell + Gap), 3 * Gap + 3 * Cell,
                 QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&sheet);
    for (int i = 0; i < states.size(); ++i) {
        Feld cell;
        cell.resize(Cell, Cell);
        cell.show();
        states.at(i).prepare(cell);
        QVERIFY2(pixelAt(cell, states.at(i).probe) == states.at(i).expected, states.at(i).name);

        painter.drawImage(Gap + i * (Cell + Gap), Gap, cell.grab().toImage());
        QImage dense(2 * Cell, 2 * Cell, QImage::Format_RGB32);
        // The ratio of 2 makes render() paint the 66-pixel cell into all 132 pixels. Resetting it
        // to 1 makes drawImage place the image at full pixel size instead of scaling it back to
        // 66.
        dense.setDevicePixelRatio(2);
        cell.render(&dense);
        dense.setDevicePixelRatio(1);
        painter.drawImage(Gap + 2 * i * (Cell + Gap), 2 * Gap + Cell, dense);
    }
    painter.end();
    // The sheet is written to the test's working directory.
    QVERIFY(sheet.save(QStringLiteral("cell-states.png")));
}

// QTEST_MAIN creates the full application that the widgets need.
QTEST_MAIN(TestFeldAnimation)
#include "test_feld_animation.moc"
