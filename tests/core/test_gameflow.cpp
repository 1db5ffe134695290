// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameFixture.h"

#include <QtTest>

// The sequence of a game: new games, the human's moves with their refusals and the count of
// games played, and the exchange of sides by a right click.
class TestGameFlow : public QObject
{
    Q_OBJECT

private slots:
    void newGameResetsBoardAndDisplays_data();
    void newGameResetsBoardAndDisplays();
    void computerOpensOnCellsOneToEight();
    void firstMoveCountsTheGame_data();
    void firstMoveCountsTheGame();
    void newGameBeforeOrAfterFirstMove();
    void refusedClicksBeep_data();
    void refusedClicksBeep();
    void rightClickDuringGameDoesNothing();
    void rightClickAfterGameExchangesSides_data();
    void rightClickAfterGameExchangesSides();
    void otherButtonsLeaveRightClickAlone();
    void rightPressReleasedAwayDuringGame();
    void rightPressReleasedAwayAfterGame();
};

namespace {

QString showHelps(const GameFixture &f)
{
    QString text;
    for (const MemoryCell &c : f.cells)
        text += QString::number(c.showHelp);
    return text;
}

// A game that the human (X) has just won, with its winner display running.
void wonAsX(GameFixture &f)
{
    f.setBoard(QStringLiteral("XX.OO...."));
    f.game.setComputerMark(Marks::O);
    f.leftClick(3);
    QVERIFY(f.game.state().GameOver);
}

} // namespace

void TestGameFlow::newGameResetsBoardAndDisplays_data()
{
    QTest::addColumn<bool>("asX");
    QTest::addColumn<int>("computerMark");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("showHelp");

    // The computer's opening draw 0.3 gives floor(8 * 0.3) + 1 = 3.
    QTest::newRow("btnX") << true << 2 << "........."
                          << "111111111";
    QTest::newRow("btnO") << false << 1 << "..X......"
                          << "222222222";
}

void TestGameFlow::newGameResetsBoardAndDisplays()
{
    QFETCH(bool, asX);
    QFETCH(int, computerMark);
    QFETCH(QString, board);
    QFETCH(QString, showHelp);

    GameFixture f;
    // Both end displays running, the draw wave at cell 7, a right press pending.
    f.setBoard(QStringLiteral("XOXXOOOXX"));
    QVERIFY(f.game.CheckGameEnd());
    for (int tick = 0; tick < 7; ++tick)
        QVERIFY(f.tick(QStringLiteral("tmrDraw")));
    wonAsX(f);
    QVERIFY(f.game.tmrDraw().isActive());
    QVERIFY(f.game.tmrWinner().isActive());
    f.game.Feld_MouseDown(5, 2, 0, 495.0f, 495.0f);
    const QString counts = f.counts();
    f.random.script = {0.3f};
    f.random.reseeds = 0;

    if (asX)
        f.game.btnX_Click();
    else
        f.game.btnO_Click();

    QCOMPARE(int(f.game.state().ComputerMark), computerMark);
    QCOMPARE(f.board(), board);
    QCOMPARE(showHelps(f), showHelp);
    QVERIFY(!f.game.state().GameOver);
    QVERIFY(!f.game.tmrWinner().isActive());
    QVERIFY(!f.game.tmrDraw().isActive());
    // The opening is drawn right after a reseed; a game as X draws nothing.
    QCOMPARE(f.random.reseeds, asX ? 0 : 1);
    QCOMPARE(f.random.draws, asX ? 0 : 1);
    QVERIFY(f.game.state().RightClick);
    QCOMPARE(int(f.game.state().EffectStep), 7);
    QCOMPARE(f.counts(), counts);
    for (const MemoryCell &c : f.cells)
        QVERIFY(c.valueWrites >= 1);
}

void TestGameFlow::computerOpensOnCellsOneToEight()
{
    const QString odds = exactDistribution([](GameFixture &) {},
                                           [](GameFixture &f) {
                                               f.game.btnO_Click();
                                               return f.changedCell(QStringLiteral("........."));
                                           });
    QCOMPARE(odds, QString("1=1/8 2=1/8 3=1/8 4=1/8 5=1/8 6=1/8 7=1/8 8=1/8"));
}

void TestGameFlow::firstMoveCountsTheGame_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("computerMark");
    QTest::addColumn<int>("click");
    QTest::addColumn<QString>("played");

    QTest::newRow("X, first move") << "........." << 2 << 1 << "1";
    QTest::newRow("X, second move") << "X...O...." << 2 << 9 << "absent";
    QTest::newRow("O, first move") << "X........" << 1 << 5 << "1";
    QTest::newRow("O, second move") << "X...O..X." << 1 << 4 << "absent";
}

void TestGameFlow::firstMoveCountsTheGame()
{
    QFETCH(QString, board);
    QFETCH(int, computerMark);
    QFETCH(int, click);
    QFETCH(QString, played);

    GameFixture f;
    f.setBoard(board);
    f.game.setComputerMark(Mark(computerMark));
    f.random.script = {0.5f, 0.5f, 0.5f};
    f.leftClick(qint16(click));

    QCOMPARE(f.cell(click).value, otherMark(Mark(computerMark)));
    // The computer has answered.
    QCOMPARE(int(f.game.CountMarks()), 9 - int(board.count(QLatin1Char('.'))) + 2);
    QCOMPARE(f.stored(Settings::Count::Played), played);
    QCOMPARE(f.counts().section(QLatin1Char('/'), 0, 1), QString("-/-"));
}

void TestGameFlow::newGameBeforeOrAfterFirstMove()
{
    GameFixture f;
    f.random.script = {0.5f, 0.5f};
    f.game.btnX_Click();
    f.game.btnO_Click();
    f.game.btnX_Click();
    QCOMPARE(f.counts(), QString("-/-/-"));

    f.leftClick(1);
    f.game.btnX_Click();
    f.leftClick(1);
    f.game.btnO_Click();
    QCOMPARE(f.counts(), QString("-/-/2"));
}

void TestGameFlow::refusedClicksBeep_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("gameOver");
    QTest::addColumn<int>("click");

    QTest::newRow("taken cell during a game") << "X...O...." << false << 5;
    QTest::newRow("own mark during a game") << "X...O...." << false << 1;
    QTest::newRow("empty cell after a win") << "XXXOO...." << true << 9;
    QTest::newRow("taken cell after a win") << "XXXOO...." << true << 4;
    QTest::newRow("any cell after a draw") << "XOXXOOOXX" << false << 9;
}

void TestGameFlow::refusedClicksBeep()
{
    QFETCH(QString, board);
    QFETCH(bool, gameOver);
    QFETCH(int, click);

    GameFixture f;
    f.setBoard(board);
    // The position's end as the game finds it; then only the click is counted, if anything.
    f.game.CheckGameEnd();
    QCOMPARE(f.game.state().GameOver, gameOver);
    f.forgetStore();
    f.leftClick(qint16(click));

    QCOMPARE(f.beeper.beeps, 1);
    QCOMPARE(f.board(), board);
    QCOMPARE(f.totalValueWrites(), 0);
    QCOMPARE(f.counts(), QString("-/-/-"));
}

void TestGameFlow::rightClickDuringGameDoesNothing()
{
    GameFixture f;
    f.setBoard(QStringLiteral("X...O...."));
    f.rightClick(9);
    QCOMPARE(f.board(), QString("X...O...."));
    QCOMPARE(f.beeper.beeps, 0);
    QCOMPARE(f.totalValueWrites(), 0);
    QVERIFY(!f.game.state().RightClick);

    // The next left click plays normally, and the computer answers.
    f.random.script = {0.5f};
    f.leftClick(9);
    QCOMPARE(f.cell(9).value, Marks::X);
    QCOMPARE(f.board().count(QLatin1Char('O')), 2);
}

void TestGameFlow::rightClickAfterGameExchangesSides_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("computerMark");
    QTest::addColumn<bool>("gameOver");
    QTest::addColumn<int>("newComputerMark");
    QTest::addColumn<QString>("newBoard");

    // The computer's opening draw 0.8 gives floor(8 * 0.8) + 1 = 7.
    QTest::newRow("X won, now O") << "XXXOO...." << 2 << true << 1 << "......X..";
    QTest::newRow("X lost, now O") << "XX.OOOX.X" << 2 << true << 1 << "......X..";
    QTest::newRow("X drew, now O") << "XOXXOOOXX" << 2 << false << 1 << "......X..";
    QTest::newRow("O won, now X") << "XXO.O.OX." << 1 << true << 2 << ".........";
    QTest::newRow("O drew, now X") << "XOXXOOOXX" << 1 << false << 2 << ".........";
}

void TestGameFlow::rightClickAfterGameExchangesSides()
{
    QFETCH(QString, board);
    QFETCH(int, computerMark);
    QFETCH(bool, gameOver);
    QFETCH(int, newComputerMark);
    QFETCH(QString, newBoard);

    GameFixture f;
    f.setBoard(board);
    f.game.setComputerMark(Mark(computerMark));
    f.game.CheckGameEnd();
    QCOMPARE(f.game.state().GameOver, gameOver);
    f.forgetStore();
    f.random.script = {0.8f};

    f.rightClick(5);
    QCOMPARE(int(f.game.state().ComputerMark), newComputerMark);
    QCOMPARE(f.board(), newBoard);
    QVERIFY(!f.game.state().GameOver);
    // The Click of the right press is swallowed and clears the flag.
    QVERIFY(!f.game.state().RightClick);
    QCOMPARE(f.beeper.beeps, 0);
    QCOMPARE(f.counts(), QString("-/-/-"));
}

void TestGameFlow::otherButtonsLeaveRightClickAlone()
{
    GameFixture f;
    f.setBoard(QStringLiteral("XXXOO...."));
    QVERIFY(f.game.CheckGameEnd());
    QVERIFY(f.game.state().GameOver);
    // Left and middle releases after a won game exchange nothing.
    for (const qint16 button : {qint16(1), qint16(4)}) {
        f.game.Feld_MouseDown(6, button, 0, 10.0f, 10.0f);
        f.game.Feld_MouseUp(6, button, 0, 10.0f, 10.0f);
        QVERIFY(!f.game.state().RightClick);
        QCOMPARE(f.board(), QString("XXXOO...."));
    }
}

// A right press released away from its cell raises that cell's MouseUp but no Click.
void TestGameFlow::rightPressReleasedAwayDuringGame()
{
    GameFixture f;
    f.setBoard(QStringLiteral("X...O...."));
    f.rightPressReleasedAway(2);
    QCOMPARE(f.board(), QString("X...O...."));

    // The next left click is a move, not the lost Click of that right press.
    f.random.script = {0.5f};
    f.leftClick(9);
    QCOMPARE(f.cell(9).value, Marks::X);
    QCOMPARE(f.board().count(QLatin1Char('O')), 2);
    QCOMPARE(f.beeper.beeps, 0);
}

void TestGameFlow::rightPressReleasedAwayAfterGame()
{
    GameFixture f;
    wonAsX(f);
    f.random.script = {0.8f};
    // The release exchanges the sides wherever it happens; the computer opens on 7.
    f.rightPressReleasedAway(3);
    QCOMPARE(int(f.game.state().ComputerMark), 1);
    QCOMPARE(f.board(), QString("......X.."));

    // The human's first move as O is played and counted.
    f.random.script = {0.5f};
    f.leftClick(5);
    QCOMPARE(f.cell(5).value, Marks::O);
    QCOMPARE(f.board().count(QLatin1Char('X')), 2);
    QCOMPARE(f.stored(Settings::Count::Played), QString("1"));
    QCOMPARE(f.beeper.beeps, 0);
}

QTEST_GUILESS_MAIN(TestGameFlow)
#include "test_gameflow.moc"
