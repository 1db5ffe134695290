// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"
#include "Optionen.h"
#include "PictureBox.h"
#include "SystemColor.h"
#include "WindowHarness.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

namespace {

// The window's background in these tests: three different channels, so that a swapped or
// mis-scaled channel shows.
const QColor WindowColour(192, 0, 255);

// The name of the window's control that is or holds `widget`, for table rows and messages.
QString nameOf(const frmMain &window, const QWidget *widget)
{
    while (widget && widget->parentWidget() && widget->parentWidget() != &window)
        widget = widget->parentWidget();
    for (int i = 1; i <= 9; ++i) {
        if (widget == window.feld(i))
            return QStringLiteral("Feld(%1)").arg(i);
    }
    const std::pair<const QWidget *, const char *> controls[] = {
        {window.btnExit(), "btnExit"},
        {window.btnX(), "btnX"},
        {window.btnO(), "btnO"},
        {window.Picture1(), "Picture1"},
        {window.btnOptionen(), "btnOptionen"},
        {window.btnInfo(), "btnInfo"},
        {window.optionen(), "Optionen"},
        {window.about(), "About"},
        {window.picGridMask(), "picGridMask"},
        {window.picMoveMask(), "picMoveMask"},
    };
    for (const auto &[control, name] : controls) {
        if (widget == control)
            return QString::fromLatin1(name);
    }
    return widget ? QStringLiteral("some other widget") : QStringLiteral("nothing");
}

QWidget *controlNamed(const frmMain &window, const QString &name)
{
    const auto children = window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (nameOf(window, child) == name)
            return child;
    }
    return nullptr;
}

// Records the controls that were shown, enabled or disabled while their window was not on
// screen yet.
class EarlyChanges : public QObject
{
public:
    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *widget = qobject_cast<const QWidget *>(watched);
        const bool change = event->type() == QEvent::Show || event->type() == QEvent::EnabledChange;
        if (widget && !widget->isWindow() && change) {
            const QWindow *handle = widget->window()->windowHandle();
            if (!handle || !handle->isVisible())
                seen << QStringLiteral("%1 %2").arg(
                    QString::fromLatin1(widget->metaObject()->className()),
                    event->type() == QEvent::Show ? "shown" : "enabled or disabled");
        }
        return false;
    }
};

} // namespace

// The main window: its layout, start-up fade, moves through its cells, moving, caption, exit
// and its cost at rest.
class TestFrmMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowIsFramelessOnTopAndCentred();
    void layout_data();
    void layout();
    void startUpFadeThenFirstGame();
    void moveDuringFadeIsWipedButCounted();
    void clickOnCellPlaysBothMarks();
    void pressOnWindow_data();
    void pressOnWindow();
    void windowMovesItselfWithoutWindowManager();
    void windowFollowsOnlyWhereTheWindowManagerDoesNot();
    void captionAndHeightByState_data();
    void captionAndHeightByState();
    void closingStoresNothing_data();
    void closingStoresNothing();
    void noTimerRunsAtRest();
    void panelsWaitForFirstUse();
    void controlsAppearOnceTheWindowIsMapped();
};

void TestFrmMain::initTestCase()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, WindowColour);
    palette.setColor(QPalette::Button, WindowColour);
    QApplication::setPalette(palette);
}

void TestFrmMain::windowIsFramelessOnTopAndCentred()
{
    WindowHarness h;
    const Qt::WindowFlags flags = h.window.windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    // A plain window: a tool window is listed in taskbars by some window managers and given a
    // stale position by others.
    QCOMPARE(h.window.windowType(), Qt::Window);
    QCOMPARE(h.window.size(), QSize(217, 246));
    QCOMPARE(h.window.minimumSize(), h.window.maximumSize());
    QCOMPARE(h.window.geometry().center(), h.window.screen()->availableGeometry().center());
    QCOMPARE(h.window.windowTitle(), QString());
}

void TestFrmMain::layout_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");

    QTest::newRow("btnExit") << "btnExit" << QRect(5, 5, 26, 26);
    QTest::newRow("btnX") << "btnX" << QRect(35, 5, 26, 26);
    QTest::newRow("btnO") << "btnO" << QRect(65, 5, 26, 26);
    QTest::newRow("Picture1") << "Picture1" << QRect(93, 5, 59, 26);
    QTest::newRow("btnOptionen") << "btnOptionen" << QRect(155, 5, 26, 26);
    QTest::newRow("btnInfo") << "btnInfo" << QRect(185, 5, 26, 26);
    QTest::newRow("Optionen over the board") << "Optionen" << QRect(5, 35, 206, 206);
    QTest::newRow("About over the board") << "About" << QRect(5, 35, 206, 206);
    QTest::newRow("Feld(1) top left") << "Feld(1)" << QRect(5, 35, 66, 66);
    QTest::newRow("Feld(6) middle right") << "Feld(6)" << QRect(145, 105, 66, 66);
    QTest::newRow("Feld(8) bottom middle") << "Feld(8)" << QRect(75, 175, 66, 66);
    QTest::newRow("picGridMask under the board") << "picGridMask" << QRect(5, 35, 206, 206);
    QTest::newRow("picMoveMask under everything") << "picMoveMask" << QRect(0, 0, 223, 250);
}

void TestFrmMain::layout()
{
    QFETCH(QString, control);
    QFETCH(QRect, pixels);

    WindowHarness h;
    // The panels come into being on first use; their accessors are such a use.
    h.window.optionen();
    h.window.about();
    const QWidget *widget = controlNamed(h.window, control);
    QVERIFY2(widget, qPrintable(control + QStringLiteral(" is missing")));
    QCOMPARE(widget->geometry(), pixels);
}

void TestFrmMain::startUpFadeThenFirstGame()
{
    // A channel of 192 fades as 181, 169, ..., 11, 0, 0; one of 255 loses exactly 15 a tick.
    const int red[18] = {181, 169, 158, 147, 136, 124, 113, 102, 90,
                         79,  68,  56,  45,  34,  23,  11,  0,   0};

    WindowHarness h;
    Game &game = h.window.game();
    QCOMPARE(game.state().ComputerMark, Marks::O);
    QCOMPARE(game.state().FadeColor, 0xFF00C0u);
    QVERIFY(game.FormColorToBlack().isActive());
    for (int i = 1; i <= 9; ++i) {
        QCOMPARE(h.window.feld(i)->BackColor(), SystemColor::ButtonFace);
        // Restored from saved properties: the outline never shows in play.
        QVERIFY(!h.window.feld(i)->isOutlineVisible());
    }
    QCOMPARE(h.window.feld(1)->grab().toImage().pixelColor(2, 2), WindowColour);

    for (int tick = 1; tick <= 18; ++tick) {
        game.FormColorToBlack_Timer();
        const int blue = std::max(0, 255 - 15 * tick);
        const quint32 expected = quint32(red[tick - 1] + 65536 * blue);
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(h.window.feld(i)->BackColor(), expected);
        QCOMPARE(h.window.feld(tick % 9 + 1)->grab().toImage().pixelColor(2, 2),
                 QColor(red[tick - 1], 0, blue));
        QCOMPARE(game.FormColorToBlack().isActive(), tick < 18);
        // The first game begins with the last tick: only then does an empty cell preview the X.
        QCOMPARE(h.window.feld(5)->ShowHelp(), tick < 18 ? Marks::Empty : Marks::X);
    }
    QCOMPARE(game.state().EffectStep, qint16(0));
    QCOMPARE(game.state().ComputerMark, Marks::O);
    QCOMPARE(h.board(), QStringLiteral("........."));
    QCOMPARE(h.store.writes(), QStringList());
}

void TestFrmMain::moveDuringFadeIsWipedButCounted()
{
    WindowHarness h;
    for (int tick = 0; tick < 5; ++tick)
        h.window.game().FormColorToBlack_Timer();
    WindowHarness::click(h.window.feld(1));
    QCOMPARE(h.window.feld(1)->Value(), Marks::X);
    QCOMPARE(h.store.value(QStringLiteral("Spiele insgesamt")), QStringLiteral("1"));

    for (int tick = 5; tick < 18; ++tick)
        h.window.game().FormColorToBlack_Timer();
    QCOMPARE(h.board(), QStringLiteral("........."));
    QCOMPARE(h.store.value(QStringLiteral("Spiele insgesamt")), QStringLiteral("1"));
}

void TestFrmMain::clickOnCellPlaysBothMarks()
{
    WindowHarness h;
    h.finishFade();
    h.show();

    WindowHarness::click(h.window.feld(5));
    const QString board = h.board();
    QCOMPARE(board.at(4), QLatin1Char('X'));
    QCOMPARE(board.count(QLatin1Char('O')), 1);
    QCOMPARE(board.count(QLatin1Char('.')), 7);
    QCOMPARE(h.store.writes(), QStringList{QStringLiteral("Spiele insgesamt=1")});
    QCOMPARE(h.beeper.beeps, 0);
    QVERIFY(h.window.feld(5)->isXTimerRunning());

    // The same cell again is a refused move: a beep and nothing else.
    WindowHarness::click(h.window.feld(5));
    QCOMPARE(h.board(), board);
    QCOMPARE(h.beeper.beeps, 1);
}

void TestFrmMain::pressOnWindow_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("moves");

    QTest::newRow("left on the margin")
        << "" << QPoint(2, 120) << Qt::LeftButton << "picMoveMask" << 1;
    QTest::newRow("left below the board")
        << "" << QPoint(100, 243) << Qt::LeftButton << "picMoveMask" << 1;
    QTest::newRow("left in a toolbar gap")
        << "" << QPoint(33, 15) << Qt::LeftButton << "picMoveMask" << 1;
    QTest::newRow("right on the margin")
        << "" << QPoint(2, 120) << Qt::RightButton << "picMoveMask" << 0;
    QTest::newRow("middle on the margin")
        << "" << QPoint(2, 120) << Qt::MiddleButton << "picMoveMask" << 0;
    QTest::newRow("left between two cells")
        << "" << QPoint(72, 68) << Qt::LeftButton << "picGridMask" << 0;
    QTest::newRow("left between four cells")
        << "" << QPoint(142, 172) << Qt::LeftButton << "picGridMask" << 0;
    QTest::newRow("left on the title")
        << "" << QPoint(120, 18) << Qt::LeftButton << "Picture1" << 0;
    QTest::newRow("left on a cell") << "" << QPoint(108, 138) << Qt::LeftButton << "Feld(5)" << 0;
    QTest::newRow("left on a button") << "" << QPoint(78, 18) << Qt::LeftButton << "btnO" << 0;
    QTest::newRow("left on the options panel")
        << "btnOptionen" << QPoint(108, 138) << Qt::LeftButton << "Optionen" << 0;
    QTest::newRow("left on the about panel")
        << "btnInfo" << QPoint(20, 60) << Qt::LeftButton << "About" << 0;
}

void TestFrmMain::pressOnWindow()
{
    QFETCH(QString, panel);
    QFETCH(QPoint, point);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, target);
    QFETCH(int, moves);

    WindowHarness h;
    h.finishFade();
    h.show();
    if (panel == QLatin1String("btnOptionen"))
        WindowHarness::click(h.window.btnOptionen());
    else if (panel == QLatin1String("btnInfo"))
        WindowHarness::click(h.window.btnInfo());
    QWidget *widget = h.window.childAt(point);
    QCOMPARE(nameOf(h.window, widget), target);

    QTest::mousePress(widget, button, {}, widget->mapFrom(&h.window, point));
    QCOMPARE(h.moves.size(), moves);
    if (moves)
        QCOMPARE(h.moves.constFirst(), h.window.windowHandle());
    QTest::mouseRelease(widget, button, {}, widget->mapFrom(&h.window, point));
}

void TestFrmMain::windowMovesItselfWithoutWindowManager()
{
    // The window system refuses the move: the window follows the pointer by exactly the drag,
    // from the pointer's screen positions only. Qt is made to believe a wrong window position
    // first; the drag must not depend on it.
    WindowHarness h;
    h.systemMoves = false;
    h.finishFade();
    h.show();
    const QPoint start = h.window.pos();
    const QPoint margin(2, 120);
    const QPointF pressGlobal = QPointF(start + margin);
    // Where the window system has the window: the events' window positions follow from it.
    QPoint origin = start;
    const auto send = [&](QEvent::Type type, QPointF global, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        const QPointF local = global - QPointF(origin);
        QMouseEvent event(type, local, local, global, button, buttons, {});
        QApplication::sendEvent(h.window.windowHandle(), &event);
    };
    send(QEvent::MouseButtonPress, pressGlobal, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(h.moves.size(), 1);
    QCOMPARE(h.window.pos(), start);

    send(QEvent::MouseMove, pressGlobal + QPointF(30, -20), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(h.window.pos(), start + QPoint(30, -20));
    send(QEvent::MouseMove, pressGlobal + QPointF(45, 10), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(h.window.pos(), start + QPoint(45, 10));
    send(QEvent::MouseButtonRelease, pressGlobal + QPointF(46, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(h.window.pos(), start + QPoint(46, 10));

    // After the release, moves no longer drag the window.
    send(QEvent::MouseMove, pressGlobal + QPointF(80, 80), Qt::NoButton, Qt::NoButton);
    QCOMPARE(h.window.pos(), start + QPoint(46, 10));

    // A second drag, with Qt believing a stale position: the window system reports the window
    // (and so the pointer) 100, 50 pixels further than Qt thinks it is. The window lands where
    // the pointer says, moved by the drag, not flung by the difference.
    const QPoint real = h.window.pos() + QPoint(100, 50);
    const QPointF press2 = QPointF(real + margin);
    origin = real;
    send(QEvent::MouseButtonPress, press2, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, press2 + QPointF(-10, 7), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, press2 + QPointF(-10, 7), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(h.window.pos(), real + QPoint(-10, 7));
}

void TestFrmMain::windowFollowsOnlyWhereTheWindowManagerDoesNot()
{
    // The window manager accepted the move. Moves that reach the window right after the press
    // came before its grab and are left to it; moves that still come 300 ms later show that it
    // does not move the window, which then follows the pointer itself.
    WindowHarness h;
    h.finishFade();
    h.show();
    const QPoint start = h.window.pos();
    const QPointF press = QPointF(start + QPoint(2, 120));
    const auto send = [&](QEvent::Type type, QPointF global, Qt::MouseButton button,
                          Qt::MouseButtons buttons, quint64 time) {
        const QPointF local = global - QPointF(start);
        QMouseEvent event(type, local, local, global, button, buttons, {});
        event.setTimestamp(time);
        QApplication::sendEvent(h.window.windowHandle(), &event);
    };
    send(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton, 50000);
    QCOMPARE(h.moves.size(), 1);
    send(QEvent::MouseMove, press + QPointF(20, 10), Qt::NoButton, Qt::LeftButton, 50299);
    QCOMPARE(h.window.pos(), start);
    send(QEvent::MouseMove, press + QPointF(25, 12), Qt::NoButton, Qt::LeftButton, 50300);
    QCOMPARE(h.window.pos(), start + QPoint(25, 12));
    send(QEvent::MouseButtonRelease, press + QPointF(26, 12), Qt::LeftButton, Qt::NoButton, 50400);
    QCOMPARE(h.window.pos(), start + QPoint(26, 12));
}

void TestFrmMain::captionAndHeightByState_data()
{
    QTest::addColumn<Qt::WindowStates>("from");
    QTest::addColumn<Qt::WindowStates>("to");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Qt::WindowStates>("result");

    QTest::newRow("minimise") << Qt::WindowStates(Qt::WindowNoState)
                              << Qt::WindowStates(Qt::WindowMinimized) << "Noxaro"
                              << Qt::WindowStates(Qt::WindowMinimized);
    QTest::newRow("restore") << Qt::WindowStates(Qt::WindowMinimized)
                             << Qt::WindowStates(Qt::WindowNoState) << ""
                             << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("maximise turns back to normal")
        << Qt::WindowStates(Qt::WindowNoState) << Qt::WindowStates(Qt::WindowMaximized) << ""
        << Qt::WindowStates(Qt::WindowNoState);
}

void TestFrmMain::captionAndHeightByState()
{
    QFETCH(Qt::WindowStates, from);
    QFETCH(Qt::WindowStates, to);
    QFETCH(QString, caption);
    QFETCH(Qt::WindowStates, result);

    WindowHarness h;
    h.finishFade();
    h.show();
    h.window.setWindowState(from);
    h.window.setWindowState(to);
    QCOMPARE(h.window.windowTitle(), caption);
    QCOMPARE(h.window.windowState() & ~Qt::WindowActive, result);
    if (!(result & Qt::WindowMinimized))
        QCOMPARE(h.window.height(), 246);
}

void TestFrmMain::closingStoresNothing_data()
{
    QTest::addColumn<bool>("byExitButton");

    QTest::newRow("exit button") << true;
    QTest::newRow("window closed") << false;
}

void TestFrmMain::closingStoresNothing()
{
    QFETCH(bool, byExitButton);

    WindowHarness h;
    h.finishFade();
    h.show();
    WindowHarness::click(h.window.btnOptionen());
    QVERIFY(h.window.optionen()->panelVisible());
    h.window.optionen()->txtVerzoegerung()->setText(QStringLiteral("7"));

    QSignalSpy unloaded(&h.window, &frmMain::unloaded);
    if (byExitButton)
        WindowHarness::click(h.window.btnExit());
    else
        h.window.close();
    QCOMPARE(unloaded.size(), 1);
    QVERIFY(!h.window.isVisible());
    QCOMPARE(h.store.writes(), QStringList());
}

void TestFrmMain::noTimerRunsAtRest()
{
    WindowHarness h;
    h.finishFade();
    h.show();
    WindowHarness::click(h.window.feld(5));
    h.finishAnimations();
    QCursor::setPos(h.window.geometry().bottomRight() + QPoint(50, 50));

    QStringList running;
    const Game &game = h.window.game();
    for (const auto &[timer, name] :
         {std::pair{&game.FormColorToBlack(), "FormColorToBlack"},
          std::pair{&game.tmrWinner(), "tmrWinner"}, std::pair{&game.tmrDraw(), "tmrDraw"}}) {
        if (timer->isActive())
            running << QString::fromLatin1(name);
    }
    for (int i = 1; i <= 9; ++i) {
        const Feld *cell = h.window.feld(i);
        if (cell->isXTimerRunning() || cell->isOTimerRunning() || cell->isInvXTimerRunning()
            || cell->isInvOTimerRunning())
            running << QStringLiteral("Feld(%1)").arg(i);
    }
    for (const Button *button : {h.window.btnExit(), h.window.btnX(), h.window.btnO(),
                                 h.window.btnOptionen(), h.window.btnInfo()}) {
        if (button->tmrMouseOut().isActive())
            running << nameOf(h.window, button);
    }
    if (h.window.optionen()->Timer1()->isActive())
        running << QStringLiteral("Optionen.Timer1");
    if (h.window.about()->Timer1()->isActive())
        running << QStringLiteral("About.Timer1");
    // Anything else in the window that registered a timer of its own (a QTimer child, a
    // startTimer() call, a blinking cursor).
    const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    QList<QObject *> objects = h.window.findChildren<QObject *>();
    objects << &h.window;
    for (QObject *object : std::as_const(objects)) {
        if (!dispatcher->registeredTimers(object).isEmpty())
            running << QStringLiteral("%1 (%2)").arg(object->metaObject()->className(),
                                                     object->objectName());
    }
    QVERIFY2(running.isEmpty(), qPrintable(running.join(QStringLiteral(", "))));
}

void TestFrmMain::panelsWaitForFirstUse()
{
    WindowHarness h;
    h.store.put(QStringLiteral("Verzoegerung"), QStringLiteral("250"));
    h.finishFade();
    h.show();
    WindowHarness::click(h.window.feld(5));
    // Start-up and play leave the panels, and the fonts they need, for later.
    QVERIFY(h.window.findChildren<Optionen *>().isEmpty());
    QVERIFY(h.window.findChildren<About *>().isEmpty());

    // The info button stores the options as a panel holds them: the panel comes into being and
    // reads the store; the player changed nothing, so nothing is written back.
    WindowHarness::click(h.window.btnInfo());
    QCOMPARE(h.window.findChildren<Optionen *>().size(), 1);
    QCOMPARE(h.window.findChildren<About *>().size(), 1);
    QCOMPARE(h.store.value(QStringLiteral("Verzoegerung")), QStringLiteral("250"));
    QVERIFY(h.window.about()->panelVisible());
    QVERIFY(!h.window.optionen()->panelVisible());
    // Under the toolbar, over the board: the options panel above the about panel.
    const QObjectList &stack = h.window.children();
    QVERIFY(stack.indexOf(h.window.about()) < stack.indexOf(h.window.optionen()));
    QVERIFY(stack.indexOf(h.window.optionen()) < stack.indexOf(h.window.Picture1()));
    QVERIFY(stack.indexOf(h.window.feld(9)) < stack.indexOf(h.window.about()));
}

void TestFrmMain::controlsAppearOnceTheWindowIsMapped()
{
    // Showing, enabling or disabling a control starts Qt's accessibility bridge, which waits for
    // the session bus; before the map, that wait would hold back the window itself.
    EarlyChanges early;
    qApp->installEventFilter(&early);
    WindowHarness h;
    h.finishFade();
    h.show();
    qApp->removeEventFilter(&early);
    QCOMPARE(early.seen, QStringList());

    // Shown whole all the same, before the event loop paints: every control, the title disabled.
    const auto controls = h.window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 17);
    for (const QWidget *control : controls)
        QVERIFY2(control->isVisible(), control->metaObject()->className());
    QVERIFY(!h.window.Picture1()->isEnabled());
}

QTEST_MAIN(TestFrmMain)
#include "test_frmMain.moc"
