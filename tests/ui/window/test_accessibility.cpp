// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"
#include "Check.h"
#include "Optionen.h"
#include "PictureBox.h"
#include "WindowHarness.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

// What assistive technology sees of the window, through Qt's accessibility interfaces: German
// names, roles and states of every control, and the end of a game announced.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void toolbar_data();
    void toolbar();
    void cellsNameTheirContent();
    void optionsPanel();
    void aboutPanel();
    void decorationIsHidden();
    void gameEndIsAnnounced_data();
    void gameEndIsAnnounced();
};

namespace {

// Not every caller checks the interface for null; toolbar() does, and the others dereference it at
// once.
QAccessibleInterface *of(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

} // namespace

void TestAccessibility::toolbar_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    // Each row's first column is looked up in the names list in toolbar(), so a new button needs
    // an entry both here and there.
    QTest::newRow("btnExit") << "btnExit"
                             << "Beenden"
                             << "Beenden (Strg+Q)";
    QTest::newRow("btnX") << "btnX"
                          << "Neues Spiel als X"
                          << "Neues Spiel als X (Taste X)";
    QTest::newRow("btnO") << "btnO"
                          << "Neues Spiel als O – der Computer beginnt"
                          << "Neues Spiel als O – der Computer beginnt (Taste O)";
    QTest::newRow("btnOptionen") << "btnOptionen"
                                 << "Optionen und Statistik"
                                 << "Optionen und Statistik (Esc schließt sie)";
    QTest::newRow("btnInfo") << "btnInfo"
                             << "Info"
                             << "Info (Esc schließt sie)";
}

void TestAccessibility::toolbar()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    WindowHarness h;
    // The fade must end before show(), which fails while the fade's timer is still active.
    h.finishFade();
    h.show();
    Button *const buttons[] = {h.window.btnExit(), h.window.btnX(), h.window.btnO(),
                               h.window.btnOptionen(), h.window.btnInfo()};
    // The names must stay in the same order as the buttons above; indexOf gives the slot in both
    // arrays.
    const QStringList names{"btnExit", "btnX", "btnO", "btnOptionen", "btnInfo"};
    Button *widget = buttons[names.indexOf(button)];

    QAccessibleInterface *face = of(widget);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), name);
    // The first line of the tooltip; the two new-game buttons add the side swap below it.
    QCOMPARE(widget->toolTip().section(u'\n', 0, 0), toolTip);
    // The buttons hang directly under the window in the accessible tree, with no toolbar object in
    // between.
    QCOMPARE(face->parent()->object(), &h.window);
    QCOMPARE(of(&h.window)->text(QAccessible::Name), QStringLiteral("Noxaro"));

    // Its press action is a click: the same handler as the mouse's.
    QAccessibleActionInterface *actions = face->actionInterface();
    QVERIFY(actions);
    // Exactly one Click signal: the action does not also fire a second click through some other
    // path.
    QSignalSpy clicks(widget, &Button::Click);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count(), 1);
}

void TestAccessibility::cellsNameTheirContent()
{
    WindowHarness h;
    // The window is never shown here; the cells still answer accessibility queries and take QTest
    // clicks.
    h.finishFade();
    for (int i = 1; i <= 9; ++i) {
        QAccessibleInterface *cell = of(h.window.feld(i));
        QCOMPARE(cell->role(), QAccessible::Button);
        // Cells are named by their 1-based number, the same number feld() takes.
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Feld %1: leer").arg(i));
    }
    WindowHarness::click(h.window.feld(5));
    // The human's X on 5, the computer's O on 1 by its plan; each cell tells of its new name.
    QCOMPARE(of(h.window.feld(5))->text(QAccessible::Name), QStringLiteral("Feld 5: X"));
    QCOMPARE(of(h.window.feld(1))->text(QAccessible::Name), QStringLiteral("Feld 1: O"));
    QCOMPARE(of(h.window.feld(2))->text(QAccessible::Name), QStringLiteral("Feld 2: leer"));
}

void TestAccessibility::optionsPanel()
{
    WindowHarness h;
    h.finishFade();
    h.show();
    // This click is the panel's first use, which creates it; optionen() then returns that same
    // panel.
    WindowHarness::click(h.window.btnOptionen());
    Optionen *panel = h.window.optionen();
    QCOMPARE(of(panel)->text(QAccessible::Name), QStringLiteral("Optionen und Statistik"));
    QCOMPARE(of(panel)->role(), QAccessible::Pane);

    // Index 1 is the strategy box and index 0 the random box; with the harness's empty store,
    // strategy starts checked.
    QAccessibleInterface *strategie = of(panel->chkSpielmodus(1));
    QAccessibleInterface *zufall = of(panel->chkSpielmodus(0));
    QCOMPARE(strategie->role(), QAccessible::CheckBox);
    QCOMPARE(strategie->text(QAccessible::Name), QStringLiteral("Strategie"));
    QCOMPARE(zufall->text(QAccessible::Name), QStringLiteral("Zufall"));
    QVERIFY(strategie->state().checkable);
    QVERIFY(strategie->state().checked);
    QVERIFY(!zufall->state().checked);

    // Toggling by the accessible action runs the boxes' own click handler.
    zufall->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The two boxes exclude each other: checking one clears the other.
    QVERIFY(zufall->state().checked);
    QVERIFY(!strategie->state().checked);

    QAccessibleInterface *delay = of(panel->txtVerzoegerung());
    QCOMPARE(delay->role(), QAccessible::EditableText);
    QCOMPARE(delay->text(QAccessible::Name), QStringLiteral("Verzögerung"));
    // With nothing stored, the delay field shows 100.
    QCOMPARE(delay->text(QAccessible::Value), QStringLiteral("100"));

    // Labels 4, 5 and 6 of the panel carry the statistics; an empty store gives zero for all
    // three.
    const QString lines[] = {"0 Spiele gewonnen", "0 Spiele verloren", "0 Spiele insgesamt"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface *line = of(panel->Label(4 + i));
        QCOMPARE(line->role(), QAccessible::StaticText);
        QCOMPARE(line->text(QAccessible::Name), lines[i]);
    }
    QAccessibleInterface *reset = of(panel->chkStatistikLoeschen());
    QCOMPARE(reset->role(), QAccessible::CheckBox);
    QCOMPARE(reset->text(QAccessible::Name), QStringLiteral("Statistik löschen"));
    // The reset box starts unchecked, so opening the panel never clears statistics by itself.
    QVERIFY(!reset->state().checked);
}

void TestAccessibility::aboutPanel()
{
    WindowHarness h;
    h.finishFade();
    h.show();
    WindowHarness::click(h.window.btnInfo());
    About *panel = h.window.about();
    QCOMPARE(of(panel)->text(QAccessible::Name), QStringLiteral("Info"));
    QCOMPARE(of(panel)->role(), QAccessible::Pane);
    QAccessibleInterface *link = of(panel->Homepage());
    QCOMPARE(link->role(), QAccessible::Link);
    QVERIFY(link->text(QAccessible::Name).startsWith(QStringLiteral("Homepage: ")));
    QVERIFY(!link->state().checkable);

    // Pressing the link opens the homepage, as a click does.
    QStringList opened;
    // The opener is replaced so that no browser starts; returning true reports the opening as
    // done.
    panel->setUrlOpener([&opened](const QUrl &url) {
        opened << url.toString();
        return true;
    });
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Exactly one URL is opened, and it is the panel's own homepage address.
    QCOMPARE(opened, QStringList{About::homepageAddress()});
    QCOMPARE(of(panel->InfoLabel(1))->text(QAccessible::Name), QStringLiteral("Version 2.2"));
}

void TestAccessibility::decorationIsHidden()
{
    WindowHarness h;
    h.finishFade();
    h.show();
    QAccessibleInterface *title = of(h.window.Picture1());
    QCOMPARE(title->role(), QAccessible::Graphic);
    QCOMPARE(title->text(QAccessible::Name), QStringLiteral("Noxaro"));
    QVERIFY(!title->state().invisible);
    // The masks only paint the background, so they are reported invisible even while drawn.
    QVERIFY(of(h.window.picMoveMask())->state().invisible);
    QVERIFY(of(h.window.picGridMask())->state().invisible);

    // The window lists its controls, and not the masks that only paint its background.
    QAccessibleInterface *window = of(&h.window);
    QCOMPARE(window->role(), QAccessible::Window);
    QStringList children;
    // indexOfChild must round-trip each child to its own index, or screen readers lose their place
    // in the list.
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        QCOMPARE(window->indexOfChild(child), i);
        children << child->text(QAccessible::Name);
    }
    // Expected order: the nine cells, then the title, then the toolbar buttons left to right.
    // Neither panel appears, because here neither accessor is called and the panels come into
    // being only on first use.
    QStringList expected;
    for (int i = 1; i <= 9; ++i)
        expected << QStringLiteral("Feld %1: leer").arg(i);
    expected << "Noxaro"
             << "Beenden"
             << "Neues Spiel als X"
             << "Neues Spiel als O – der Computer beginnt"
             << "Optionen und Statistik"
             << "Info";
    QCOMPARE(children, expected);
    // -1 means the mask is not among the window's accessible children at all.
    QCOMPARE(window->indexOfChild(of(h.window.picMoveMask())), -1);
}

void TestAccessibility::gameEndIsAnnounced_data()
{
    QTest::addColumn<QString>("human");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("announced");
    // A board lists cells 1 to 9 as ".", "X" or "O"; "XXXOO...." gives X the top row.
    QTest::newRow("X wins as X") << "X"
                                 << "XXXOO...."
                                 << "Gewonnen";
    // The same O row counts as a loss for a human playing X and as a win for one playing O.
    QTest::newRow("O wins as X") << "X"
                                 << "OOOXX.X.."
                                 << "Verloren";
    QTest::newRow("O wins as O") << "O"
                                 << "OOOXX.X.."
                                 << "Gewonnen";
    // "XOXXOOOXX" fills all nine cells with no three in a row, so the game ends undecided.
    QTest::newRow("draw") << "X"
                          << "XOXXOOOXX"
                          << "Unentschieden";
}

void TestAccessibility::gameEndIsAnnounced()
{
    QFETCH(QString, human);
    QFETCH(QString, board);
    QFETCH(QString, announced);
    WindowHarness h;
    h.finishFade();
    Game &game = h.window.game();
    // The computer takes the other side from the human.
    game.setComputerMark(human == QLatin1String("X") ? Marks::O : Marks::X);
    for (int i = 0; i < 9; ++i)
        game.Feld(i + 1).setValue(Mark(QStringLiteral(".XO").indexOf(board.at(i))));

    QSignalSpy ended(&game, &Game::GameEnded);
    // CheckGameEnd() returns true for a finished board and emits GameEnded exactly once.
    QVERIFY(game.CheckGameEnd());
    QCOMPARE(ended.count(), 1);
    // The result is announced as the window's accessible description.
    QCOMPARE(of(&h.window)->text(QAccessible::Description), announced);

    // The next game clears the result; a game that goes on announces nothing.
    h.window.btnX()->Click();
    QCOMPARE(of(&h.window)->text(QAccessible::Description), QString());
    // The new game's board is empty, so CheckGameEnd() finds no end and the signal count stays at
    // 1.
    QVERIFY(!game.CheckGameEnd());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(of(&h.window)->text(QAccessible::Description), QString());
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
