// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"
#include "Check.h"
#include "KeyboardControl.h"
#include "KeyboardPlay.h"
#include "Optionen.h"
#include "PictureBox.h"
#include "WindowHarness.h"

#include <QLineEdit>
#include <QSignalSpy>

// Keyboard play: what each key means, and that every key does exactly what the mouse does on
// the control it stands for, through the same handlers (counts, refusals, beeps, store writes).
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // Main-row digits map to cells by their own number, read row by row from the top left. With
    // the keypad modifier they follow the keypad's layout, so keypad 7 plays cell 1 and keypad 1
    // plays cell 7.
    void actionFor_data();
    void actionFor();
    void moveCursor_data();
    void moveCursor();
    void keysDoWhatTheMouseDoes_data();
    void keysDoWhatTheMouseDoes();
    void escapeClosesPanelAsItsButton_data();
    void escapeClosesPanelAsItsButton();
    void cursorShowsPreviewOrOutline();
    void mouseHidesCursor();
    void tabReachesPanelControls();
    void panelKeepsItsKeys();
    void ctrlQEnds();
};

using KeyboardPlay::Action;
Q_DECLARE_METATYPE(Action)

void TestKeyboard::actionFor_data()
{
    // Each row pairs a key and its modifiers with the expected action. The cell column is set only
    // for PlayCell, and the step column only for MoveCursor; both are 0 or a null point otherwise.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QPoint>("step");

    // An empty modifier set. Shift still gives an action, as with X, but Control, Alt or both
    // together turn a key into Action::None, with Ctrl+Q alone as the exception.
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    // Without the keypad flag the digit is the cell: 1 and 3 lie on the top row, 7 and 9 on the
    // bottom row.
    QTest::newRow("1 top left") << int(Qt::Key_1) << none << Action::PlayCell << 1 << QPoint();
    QTest::newRow("3 top right") << int(Qt::Key_3) << none << Action::PlayCell << 3 << QPoint();
    QTest::newRow("7 bottom left") << int(Qt::Key_7) << none << Action::PlayCell << 7 << QPoint();
    QTest::newRow("9 bottom right") << int(Qt::Key_9) << none << Action::PlayCell << 9 << QPoint();
    // There is no cell 0, so 0 yields no action and keeps cell 0.
    QTest::newRow("0 nothing") << int(Qt::Key_0) << none << Action::None << 0 << QPoint();
    // With KeypadModifier the key is read by its position on the keypad, where 7 is top left: 7
    // gives 1, 9 gives 3, 1 gives 7 and 3 gives 9. Keys 4 and 5 keep their numbers because the
    // middle rows agree.
    QTest::newRow("keypad 7 top left")
        << int(Qt::Key_7) << pad << Action::PlayCell << 1 << QPoint();
    QTest::newRow("keypad 9 top right")
        << int(Qt::Key_9) << pad << Action::PlayCell << 3 << QPoint();
    QTest::newRow("keypad 4 middle left")
        << int(Qt::Key_4) << pad << Action::PlayCell << 4 << QPoint();
    QTest::newRow("keypad 5 centre") << int(Qt::Key_5) << pad << Action::PlayCell << 5 << QPoint();
    QTest::newRow("keypad 1 bottom left")
        << int(Qt::Key_1) << pad << Action::PlayCell << 7 << QPoint();
    QTest::newRow("keypad 3 bottom right")
        << int(Qt::Key_3) << pad << Action::PlayCell << 9 << QPoint();
    // Arrows give a unit step in dx and dy, with y growing downward. The keypad flag on Down still
    // gives an arrow step, not the cell that keypad 2 would play.
    QTest::newRow("left") << int(Qt::Key_Left) << none << Action::MoveCursor << 0 << QPoint(-1, 0);
    QTest::newRow("right") << int(Qt::Key_Right) << none << Action::MoveCursor << 0 << QPoint(1, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << none << Action::MoveCursor << 0 << QPoint(0, -1);
    QTest::newRow("keypad down") << int(Qt::Key_Down) << pad << Action::MoveCursor << 0
                                 << QPoint(0, 1);
    // Return, keypad Enter and Space play whichever cell the cursor is on, so the table's cell
    // stays 0.
    QTest::newRow("return") << int(Qt::Key_Return) << none << Action::PlayCursor << 0 << QPoint();
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << pad << Action::PlayCursor << 0
                                  << QPoint();
    QTest::newRow("space") << int(Qt::Key_Space) << none << Action::PlayCursor << 0 << QPoint();
    QTest::newRow("x") << int(Qt::Key_X) << none << Action::NewGameX << 0 << QPoint();
    QTest::newRow("shift x") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                             << Action::NewGameX << 0 << QPoint();
    QTest::newRow("o") << int(Qt::Key_O) << none << Action::NewGameO << 0 << QPoint();
    QTest::newRow("n") << int(Qt::Key_N) << none << Action::SwapSides << 0 << QPoint();
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << Action::ClosePanel << 0 << QPoint();
    // Ctrl+Q is the only Exit. Q alone, Ctrl+X, Alt+5 and Ctrl+Alt+Q, in the rows below, all give
    // Action::None.
    QTest::newRow("ctrl q") << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << Action::Exit << 0 << QPoint();
    QTest::newRow("q alone") << int(Qt::Key_Q) << none << Action::None << 0 << QPoint();
    QTest::newRow("ctrl x") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << Action::None << 0 << QPoint();
    QTest::newRow("alt 5") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::AltModifier)
                           << Action::None << 0 << QPoint();
    QTest::newRow("ctrl alt q") << int(Qt::Key_Q)
                                << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
                                << Action::None << 0 << QPoint();
}

void TestKeyboard::actionFor()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Action, action);
    QFETCH(int, cell);
    QFETCH(QPoint, step);
    // actionFor depends only on the key code and modifiers. The two step fields are packed into a
    // QPoint so that a single comparison checks both.
    const KeyboardPlay::KeyAction got = KeyboardPlay::actionFor(key, modifiers);
    QCOMPARE(got.action, action);
    QCOMPARE(got.cell, cell);
    QCOMPARE(QPoint(got.dx, got.dy), step);
}

void TestKeyboard::moveCursor_data()
{
    // Cells 1 to 9 lie in rows of three. A step that would leave the grid keeps the cell instead
    // of wrapping: 5 down gives 8 (plus 3), 3 right stays at 3, and 4 left stays at 4 rather than
    // going to 3.
    QTest::addColumn<int>("from");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<int>("to");
    QTest::newRow("5 left") << 5 << QPoint(-1, 0) << 4;
    QTest::newRow("5 down") << 5 << QPoint(0, 1) << 8;
    QTest::newRow("3 right stays") << 3 << QPoint(1, 0) << 3;
    QTest::newRow("4 left stays") << 4 << QPoint(-1, 0) << 4;
    QTest::newRow("3 down") << 3 << QPoint(0, 1) << 6;
    QTest::newRow("7 down stays") << 7 << QPoint(0, 1) << 7;
    QTest::newRow("2 up stays") << 2 << QPoint(0, -1) << 2;
    QTest::newRow("6 left") << 6 << QPoint(-1, 0) << 5;
}

void TestKeyboard::moveCursor()
{
    QFETCH(int, from);
    QFETCH(QPoint, step);
    QFETCH(int, to);
    // moveCursor is tested as a pure function of cell and step, with no window involved.
    QCOMPARE(KeyboardPlay::moveCursor(from, step.x(), step.y()), to);
}

namespace {

// One scripted session, played once by keys and once by the mouse. Tokens: a digit plays that
// cell, "x"/"o" start a new game, "n" exchanges the sides (a right click on cell 5 by mouse).
void playByKeys(WindowHarness &h, const QStringList &tokens)
{
    // Qt's digit key codes are consecutive, so Key_0 plus the number gives the digit key. No
    // keypad flag is sent, so the key's cell number matches the feld(n) that playByMouse clicks.
    for (const QString &token : tokens) {
        if (token == QLatin1String("x"))
            QTest::keyClick(&h.window, Qt::Key_X);
        else if (token == QLatin1String("o"))
            QTest::keyClick(&h.window, Qt::Key_O);
        else if (token == QLatin1String("n"))
            QTest::keyClick(&h.window, Qt::Key_N);
        else
            QTest::keyClick(&h.window, Qt::Key(Qt::Key_0 + token.toInt()));
    }
}

// Each key token has a mouse counterpart: btnX, btnO, a left click on feld(n), or a right click on
// feld(5) for "n".
void playByMouse(WindowHarness &h, const QStringList &tokens)
{
    for (const QString &token : tokens) {
        if (token == QLatin1String("x"))
            WindowHarness::click(h.window.btnX());
        else if (token == QLatin1String("o"))
            WindowHarness::click(h.window.btnO());
        else if (token == QLatin1String("n"))
            WindowHarness::click(h.window.feld(5), Qt::RightButton);
        else
            WindowHarness::click(h.window.feld(token.toInt()));
    }
}

} // namespace

void TestKeyboard::keysDoWhatTheMouseDoes_data()
{
    // The board column lists the nine cells row by row, with '.' for empty. The beeps column
    // counts refused inputs.
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("beeps");
    // With every random draw 0 the computer answers by its first choices.
    QTest::newRow("one move") << "5"
                              << "O...X...." << 0;
    // X plays 5 and the computer answers at 1. Replaying 5 and 1 hits taken cells: two beeps and
    // no change to the board.
    QTest::newRow("taken cells beep") << "5 5 1"
                                      << "O...X...." << 2;
    // After X plays 1 and 2, O holds 3 and 5. The third token, 3, is then taken, which gives one
    // beep.
    QTest::newRow("blocked, then a taken cell") << "1 2 3"
                                                << "XXO.O...." << 1;
    // The "n" mid-game gives no beep and changes nothing, so 9 is played as a normal move.
    QTest::newRow("swap during a game does nothing") << "5 n 9"
                                                     << "O...X.O.X" << 0;
    // Starting as O lets the computer's X open at 1, then answer the 5 at 6.
    QTest::newRow("new game as O") << "o 5"
                                   << "X...OX..." << 0;
    // Three moves after the loss are refused with beeps. The swap then starts a fresh game in
    // which only the computer's X, at 1, is on the board.
    QTest::newRow("lost, refused moves, then swap") << "5 9 8 3 4 6 n"
                                                    << "X........" << 3;
    // The second "n" arrives while a game is in play, so it changes nothing and adds no beep. The
    // 5 then ends as in the "new game as O" row.
    QTest::newRow("swap, swap refused in play, move") << "5 9 8 3 4 6 n n 5"
                                                      << "X...OX..." << 3;
}

void TestKeyboard::keysDoWhatTheMouseDoes()
{
    QFETCH(QString, session);
    QFETCH(QString, board);
    QFETCH(int, beeps);
    // Tokens are split on single spaces, so the session strings must not contain double spaces.
    const QStringList tokens = session.split(u' ');

    // Two separate windows are prepared the same way, so any difference between them can only come
    // from keys versus mouse.
    WindowHarness byKeys;
    byKeys.finishFade();
    byKeys.show();
    playByKeys(byKeys, tokens);

    WindowHarness byMouse;
    byMouse.finishFade();
    byMouse.show();
    playByMouse(byMouse, tokens);

    QCOMPARE(byKeys.board(), board);
    QCOMPARE(byKeys.beeper.beeps, beeps);
    QCOMPARE(byMouse.board(), board);
    QCOMPARE(byMouse.beeper.beeps, beeps);
    // Board and beeps alone could match while the stored settings or the game's flags differed, so
    // the store log and three GameState fields are compared as well.
    QCOMPARE(byKeys.store.log(), byMouse.store.log());
    const GameState &keys = byKeys.window.game().state();
    const GameState &mouse = byMouse.window.game().state();
    QCOMPARE(keys.ComputerMark, mouse.ComputerMark);
    QCOMPARE(keys.GameOver, mouse.GameOver);
    QCOMPARE(keys.RightClick, mouse.RightClick);
}

void TestKeyboard::escapeClosesPanelAsItsButton_data()
{
    QTest::addColumn<QString>("panel");
    QTest::newRow("options") << "options";
    QTest::newRow("about") << "about";
}

void TestKeyboard::escapeClosesPanelAsItsButton()
{
    QFETCH(QString, panel);
    // One flag picks both the button that opens the panel and the button that closes it.
    const bool options = panel == QLatin1String("options");

    WindowHarness byKey;
    WindowHarness byMouse;
    // Both windows open the same panel and make the same edit that is not yet stored, so the two
    // ways of closing start from equal states.
    for (WindowHarness *h : {&byKey, &byMouse}) {
        h->finishFade();
        h->show();
        WindowHarness::click(options ? h->window.btnOptionen() : h->window.btnInfo());
        if (options) {
            // An edit not yet stored: closing must store it, as the button does.
            h->window.optionen()->txtVerzoegerung()->setText(QStringLiteral("7"));
            h->window.optionen()->chkStatistikLoeschen()->setValue(1);
        }
    }
    // The mouse side closes the panel with the same button that opened it, which acts as a toggle.
    QTest::keyClick(&byKey.window, Qt::Key_Escape);
    WindowHarness::click(options ? byMouse.window.btnOptionen() : byMouse.window.btnInfo());

    for (WindowHarness *h : {&byKey, &byMouse}) {
        QVERIFY(!h->window.optionen()->isVisible());
        QVERIFY(!h->window.about()->isVisible());
    }
    // Only the options panel holds an edit to store; closing the about panel stores nothing.
    QCOMPARE(byKey.store.log().isEmpty(), !options);
    // Equal EffektDelay on cell 1 shows that the stored delay reached the board by both paths
    // alike.
    QCOMPARE(byKey.store.log(), byMouse.store.log());
    QCOMPARE(byKey.window.feld(1)->EffektDelay(), byMouse.window.feld(1)->EffektDelay());

    // With no panel open, Escape does nothing at all.
    const QStringList before = byKey.store.log();
    QTest::keyClick(&byKey.window, Qt::Key_Escape);
    QCOMPARE(byKey.store.log(), before);
    QVERIFY(!byKey.window.optionen()->isVisible());
}

void TestKeyboard::cursorShowsPreviewOrOutline()
{
    WindowHarness h;
    h.finishFade();
    h.show();
    KeyboardControl &keys = h.window.keyboard();
    QVERIFY(!keys.isCursorShown());

    // The first arrow shows the cursor at the centre; the next ones move it.
    QTest::keyClick(&h.window, Qt::Key_Up);
    QVERIFY(keys.isCursorShown());
    // The first arrow only shows the cursor at 5, whatever its direction. Up did not move it to 2.
    QCOMPARE(keys.cursorCell(), 5);
    QVERIFY(h.window.feld(5)->hasKeyboardCursor());
    QTest::keyClick(&h.window, Qt::Key_Up);
    QTest::keyClick(&h.window, Qt::Key_Left);
    // From 5, Up goes to 2 and Left to 1.
    QCOMPARE(keys.cursorCell(), 1);
    QVERIFY(!h.window.feld(5)->hasKeyboardCursor());
    QVERIFY(h.window.feld(1)->hasKeyboardCursor());

    // Over the empty cell: the dim X of the hover preview where its strokes cross.
    const QPoint centre = h.window.feld(1)->rect().center();
    QImage image = h.window.feld(1)->grab().toImage();
    // On an empty cell the centre shows the dim preview colour, and the pixel at x 3 on the centre
    // row stays black: no outline is drawn yet.
    QCOMPARE(image.pixelColor(centre), QColor(128, 0, 0));
    QCOMPARE(image.pixelColor(3, centre.y()), QColor(Qt::black));

    // Return plays it; over the taken cell a thin red outline, the mark drawn in full.
    QTest::keyClick(&h.window, Qt::Key_Return);
    QCOMPARE(h.window.feld(1)->Value(), Marks::X);
    // The animations are finished first so that the grab shows the final drawing, not a frame in
    // between.
    h.finishAnimations();
    image = h.window.feld(1)->grab().toImage();
    // Full red fills the centre, and red at x 3 and y 2 marks the outline. x 1 stays black, so the
    // outline lies just inside the cell's edge.
    QCOMPARE(image.pixelColor(centre), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(3, centre.y()), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(centre.x(), 2), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(1, centre.y()), QColor(Qt::black));

    // The computer's O (at 5, by its plan) gets a blue outline when the cursor comes to it.
    QCOMPARE(h.window.feld(5)->Value(), Marks::O);
    // From 1, Right goes to 2 and Down to 5. The pixel position taken from cell 1 is reused on
    // cell 5.
    QTest::keyClick(&h.window, Qt::Key_Right);
    QTest::keyClick(&h.window, Qt::Key_Down);
    QCOMPARE(keys.cursorCell(), 5);
    image = h.window.feld(5)->grab().toImage();
    QCOMPARE(image.pixelColor(3, centre.y()), QColor(0, 0, 255));
}

void TestKeyboard::mouseHidesCursor()
{
    WindowHarness h;
    h.finishFade();
    h.show();
    // Down, as the first arrow, shows the cursor at the centre cell 5.
    QTest::keyClick(&h.window, Qt::Key_Down);
    QVERIFY(h.window.keyboard().isCursorShown());

    QTest::mouseMove(h.window.feld(9), QPoint(10, 10));
    QTest::mouseMove(h.window.feld(9), QPoint(20, 20));
    // Moving over cell 9 hides the cursor everywhere. Cell 5's centre turns black again, so its
    // preview is gone as well.
    QVERIFY(!h.window.keyboard().isCursorShown());
    QVERIFY(!h.window.feld(5)->hasKeyboardCursor());
    const QImage image = h.window.feld(5)->grab().toImage();
    QCOMPARE(image.pixelColor(h.window.feld(5)->rect().center()), QColor(Qt::black));

    // A press hides it as well, also without a move before it.
    QTest::keyClick(&h.window, Qt::Key_Down);
    QVERIFY(h.window.keyboard().isCursorShown());
    // The press goes to picMoveMask, not a cell, with the right button and no move before it.
    QTest::mousePress(h.window.picMoveMask(), Qt::RightButton, Qt::NoModifier, QPoint(1, 1));
    QVERIFY(!h.window.keyboard().isCursorShown());
}

void TestKeyboard::tabReachesPanelControls()
{
    WindowHarness h;
    h.finishFade();
    h.show();
    // The window is activated so that QApplication::focusWidget reports focus within it during the
    // Tab walk.
    h.window.activateWindow();
    QTest::keyClick(&h.window, Qt::Key_2); // a cell takes the focus
    WindowHarness::click(h.window.btnOptionen());
    Optionen *panel = h.window.optionen();

    // Tab order inside the panel: mode box 1 comes before mode box 0, then the delay field, then
    // the box for clearing statistics.
    QWidget *expected[] = {panel->chkSpielmodus(1), panel->chkSpielmodus(0),
                           panel->txtVerzoegerung(), panel->chkStatistikLoeschen()};
    for (QWidget *widget : expected) {
        // When nothing has focus yet, the Tab goes to the window itself.
        QWidget *from = QApplication::focusWidget() ? QApplication::focusWidget() : &h.window;
        QTest::keyClick(from, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), widget);
    }
    // Backtab from the last control goes back to the delay field. The Tab after it returns focus
    // to the statistics box, which the Space below acts on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), panel->txtVerzoegerung());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    // Space toggles the focused box, and does not play the board underneath.
    const QString board = h.board();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(panel->chkStatistikLoeschen()->Value(), 1);
    QCOMPARE(h.board(), board);

    // Space on the random-mode box runs the boxes' own click handler.
    panel->chkSpielmodus(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(panel->chkSpielmodus(0), Qt::Key_Space);
    // The two mode boxes act as a pair: checking box 0 leaves box 1 at 0.
    QCOMPARE(panel->chkSpielmodus(0)->Value(), 1);
    QCOMPARE(panel->chkSpielmodus(1)->Value(), 0);
}

void TestKeyboard::panelKeepsItsKeys()
{
    WindowHarness h;
    h.finishFade();
    h.show();
    WindowHarness::click(h.window.btnOptionen());
    QLineEdit *field = h.window.optionen()->txtVerzoegerung();
    // The field is cleared first so that the typed text must read exactly "42".
    field->setFocus();
    field->clear();

    // Digits type into the field; the board under the panel takes no key.
    QTest::keyClicks(field, QStringLiteral("42"));
    QCOMPARE(field->text(), QStringLiteral("42"));
    QCOMPARE(h.board(), QStringLiteral("........."));
    // Keys sent to the window while the panel is open reach neither the board nor the cursor: 3
    // plays nothing and Down shows no cursor.
    QTest::keyClick(&h.window, Qt::Key_3);
    QTest::keyClick(&h.window, Qt::Key_Down);
    QCOMPARE(h.board(), QStringLiteral("........."));
    QVERIFY(!h.window.keyboard().isCursorShown());
}

void TestKeyboard::ctrlQEnds()
{
    WindowHarness h;
    h.finishFade();
    h.show();
    QSignalSpy unloaded(&h.window, &frmMain::unloaded);
    // A plain Q does not end the program.
    QTest::keyClick(&h.window, Qt::Key_Q);
    QCOMPARE(unloaded.count(), 0);
    // Ctrl+Q is sent to a cell rather than the window, and it still emits unloaded exactly once.
    QTest::keyClick(h.window.feld(3), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(unloaded.count(), 1);
}

// QTEST_MAIN builds a GUI application, which the windows, focus and painting in these tests
// require.
QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
