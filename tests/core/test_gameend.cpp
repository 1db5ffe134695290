// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameFixture.h"

#include <QtTest>

// The end of a game: CheckGameEnd with its counting, and the winner and draw displays.
class TestGameEnd : public QObject
{
    Q_OBJECT

private slots:
    void checkGameEnd_data();
    void checkGameEnd();
    void endIsJudgedAfresh_data();
    void endIsJudgedAfresh();
    void gameEndCountedOnce_data();
    void gameEndCountedOnce();
    void winnerDisplayRedrawsTheLine();
    void drawDisplayWavesOnAcrossGames();
};

namespace {

// Names which end display timers are running, so a row can expect exactly one display; "both" is
// its own answer, so two displays running together never match a row that expects "winner" or
// "draw".
QString display(const Game &game)
{
    if (game.tmrWinner().isActive() && game.tmrDraw().isActive())
        return QStringLiteral("both");
    if (game.tmrWinner().isActive())
        return QStringLiteral("winner");
    if (game.tmrDraw().isActive())
        return QStringLiteral("draw");
    return QStringLiteral("none");
}

// The cells that one tick of the winner display redraws, or "-" when it redraws none.
QString winnerLine(GameFixture &f)
{
    // The cells are copied before the tick, so the tick's redraws show up as changed valueWrites
    // counts. For example, a tick that rewrites cells 4, 5 and 6 yields "456".
    const auto before = f.cells;
    f.tick(QStringLiteral("tmrWinner"));
    QString cells;
    for (int i = 0; i < 9; ++i) {
        // Indices run 0 to 8, but the reported cell numbers run 1 to 9, matching the board string
        // order.
        if (f.cells[std::size_t(i)].valueWrites != before[std::size_t(i)].valueWrites)
            cells += QString::number(i + 1);
    }
    // "-" stands for no redraw, so a data row can state that case as a plain string.
    return cells.isEmpty() ? QStringLiteral("-") : cells;
}

// Each cell's showHelp becomes one digit in cell order. Nine cells holding Marks::X give
// "111111111", which the rows below rely on.
QString showHelps(const GameFixture &f)
{
    QString text;
    for (const MemoryCell &c : f.cells)
        text += QString::number(c.showHelp);
    return text;
}

} // namespace

// In each board string, the 9 characters are cells 1 to 9 in rows of three, with '.' for an empty
// cell. A computerMark of 2 leaves the human X, and 1 leaves the human O. In counts, the first
// slot records the human's win and the second the computer's, with "-" where nothing is recorded.
void TestGameEnd::checkGameEnd_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("computerMark");
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("gameOver");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("showHelp");

    // The test sets every showHelp to Marks::X first. So "kept" expects those digits untouched and
    // "cleared" expects each reset to 0.
    const QString kept = QStringLiteral("111111111");
    const QString cleared = QStringLiteral("000000000");
    QTest::newRow("game goes on") << "X...O...." << 2 << false << false << "-"
                                  << "-/-/-"
                                  << "none" << kept;
    QTest::newRow("human X wins") << "XXX.OO..." << 2 << true << true << "123"
                                  << "1/-/-"
                                  << "winner" << cleared;
    QTest::newRow("computer O wins") << "XX.OOOX.X" << 2 << true << true << "456"
                                     << "-/1/-"
                                     << "winner" << cleared;
    // The human plays O here, and O holds the diagonal 3, 5, 7. The win still lands in the first
    // slot, because that slot follows the human, not the mark X.
    QTest::newRow("human O wins") << "XXO.O.OX." << 1 << true << true << "357"
                                  << "1/-/-"
                                  << "winner" << cleared;
    QTest::newRow("computer X wins") << "X..XO.XO." << 1 << true << true << "147"
                                     << "-/1/-"
                                     << "winner" << cleared;
    // A full board with no line ends the game (over is true) yet leaves GameOver false, starts
    // only the draw display and counts nothing.
    QTest::newRow("draw") << "XOXXOOOXX" << 2 << true << false << "-"
                          << "-/-/-"
                          << "draw" << kept;
    // The board is full, but the top row is X's, so the win decides the row instead of a draw.
    QTest::newRow("ninth mark completes a line") << "XXXOOXOXO" << 2 << true << true << "123"
                                                 << "1/-/-"
                                                 << "winner" << cleared;
    // X holds both the middle row 4-5-6 and the middle column 2-5-8. Only 4-5-6 is redrawn, and
    // the win is counted once.
    QTest::newRow("double line shows the lower") << "OXOXXXOXO" << 2 << true << true << "456"
                                                 << "1/-/-"
                                                 << "winner" << cleared;
}

void TestGameEnd::checkGameEnd()
{
    QFETCH(QString, board);
    QFETCH(int, computerMark);
    QFETCH(bool, over);
    QFETCH(bool, gameOver);
    QFETCH(QString, line);
    QFETCH(QString, counts);
    QFETCH(QString, display);
    QFETCH(QString, showHelp);

    GameFixture f;
    f.setBoard(board);
    // Presetting every showHelp makes any clearing by CheckGameEnd visible in showHelps
    // afterwards.
    for (MemoryCell &c : f.cells)
        c.showHelp = Marks::X;
    f.game.setComputerMark(Mark(computerMark));

    QCOMPARE(f.game.CheckGameEnd(), over);
    QCOMPARE(f.game.state().GameOver, gameOver);
    QCOMPARE(f.counts(), counts);
    QCOMPARE(::display(f.game), display);
    // winnerLine ticks tmrWinner, so this check comes after the display check. It also shows that
    // one tick redraws exactly the winning cells and nothing for other outcomes.
    QCOMPARE(winnerLine(f), line);
    QCOMPARE(showHelps(f), showHelp);
    // Neither the judgement nor the display tick may change a mark.
    QCOMPARE(f.board(), board);
}

// A position is judged by itself, not by the one judged before it (the simulator judges one
// position after another without a new game between them).
void TestGameEnd::endIsJudgedAfresh_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("over");

    QTest::newRow("game goes on") << "X...O...." << false;
    QTest::newRow("draw") << "XOXXOOOXX" << true;
}

void TestGameEnd::endIsJudgedAfresh()
{
    QFETCH(QString, board);
    QFETCH(bool, over);

    GameFixture f;
    // A win is judged first, leaving GameOver true and the count "1/-/-".
    f.setBoard(QStringLiteral("XXX.OO..."));
    QVERIFY(f.game.CheckGameEnd());
    QVERIFY(f.game.state().GameOver);

    // The next board is set without a new game in between, so any state kept from the win would
    // leak into this judgement.
    f.setBoard(board);
    QCOMPARE(f.game.CheckGameEnd(), over);
    // GameOver drops back to false for both rows, including the draw, where CheckGameEnd still
    // returns true.
    QVERIFY(!f.game.state().GameOver);
    // The earlier win stays counted once, and the second position adds nothing.
    QCOMPARE(f.counts(), QString("1/-/-"));
}

// Whole turns through Feld_Click: the end is found and counted once, wherever it happens.
void TestGameEnd::gameEndCountedOnce_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("computerMark");
    QTest::addColumn<int>("click");
    // The draw column is the one value scripted into the random source for the computer's move.
    QTest::addColumn<float>("draw");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("display");

    QTest::newRow("human's move wins") << "XX.OO...." << 2 << 3 << 0.0f << "XXXOO...."
                                       << "1/-/-"
                                       << "winner";
    // Human X takes cell 9, and the computer's O reply completes 1-2-3. Only the computer's win is
    // counted.
    QTest::newRow("computer's reply wins") << "OO.XX...." << 2 << 9 << 0.0f << "OOOXX...X"
                                           << "-/1/-"
                                           << "winner";
    QTest::newRow("human fills the board") << "XOXXOOOX." << 2 << 9 << 0.0f << "XOXXOOOXX"
                                           << "-/-/-"
                                           << "draw";
    // The human O takes cell 5, leaving cell 9 as the only empty cell, which the computer's X
    // fills to end in a draw.
    QTest::newRow("computer's random move fills the board")
        << "XOXX.OOX." << 1 << 5 << 0.99f << "XOXXOOOXX"
        << "-/-/-"
        << "draw";
}

void TestGameEnd::gameEndCountedOnce()
{
    QFETCH(QString, before);
    QFETCH(int, computerMark);
    QFETCH(int, click);
    QFETCH(float, draw);
    QFETCH(QString, after);
    QFETCH(QString, counts);
    QFETCH(QString, display);

    GameFixture f;
    f.setBoard(before);
    f.game.setComputerMark(Mark(computerMark));
    f.random.script = {draw};

    // One left click plays a whole turn: the human's move and, when the game is still open, the
    // computer's reply.
    f.leftClick(qint16(click));
    QCOMPARE(f.board(), after);
    QCOMPARE(f.counts(), counts);
    QCOMPARE(::display(f.game), display);
    // The turn itself must not beep, so the only beep counted later comes from the refused click.
    QCOMPARE(f.beeper.beeps, 0);

    // Any further left click is refused and counts nothing more.
    f.leftClick(qint16(click));
    QCOMPARE(f.beeper.beeps, 1);
    QCOMPARE(f.counts(), counts);
}

void TestGameEnd::winnerDisplayRedrawsTheLine()
{
    GameFixture f;
    // X owns both the middle row and the middle column, so this checks which line the display
    // animates.
    f.setBoard(QStringLiteral("OXOXXXOXO"));
    QVERIFY(f.game.CheckGameEnd());

    // Each tick adds one write to each of cells 4 to 6 and none elsewhere. After tick 1 the writes
    // read "000111000", and after tick 2 they read "000222000".
    for (int tick = 1; tick <= 2; ++tick) {
        QVERIFY(f.tick(QStringLiteral("tmrWinner")));
        QString writes;
        for (const MemoryCell &c : f.cells)
            writes += QString::number(c.valueWrites);
        // Adding tick to '0' gives the digit, which works only while tick stays below 10.
        const QString line(3, QChar(u'0' + tick));
        QCOMPARE(writes, QStringLiteral("000") + line + QStringLiteral("000"));
        QCOMPARE(f.board(), QStringLiteral("OXOXXXOXO"));
    }
}

void TestGameEnd::drawDisplayWavesOnAcrossGames()
{
    const QString draw = QStringLiteral("XOXXOOOXX");
    GameFixture f;
    f.setBoard(draw);
    QVERIFY(f.game.CheckGameEnd());
    QVERIFY(f.game.tmrDraw().isActive());

    // Each tick redraws exactly one cell, in cell order, wrapping after 9.
    QString order;
    // Eleven ticks cover cells 1 to 9 and then wrap to 1 and 2, proving the wave restarts at cell
    // 1.
    for (int tick = 0; tick < 11; ++tick) {
        const auto before = f.cells;
        QVERIFY(f.tick(QStringLiteral("tmrDraw")));
        for (int i = 0; i < 9; ++i) {
            if (f.cells[std::size_t(i)].valueWrites != before[std::size_t(i)].valueWrites)
                order += QString::number(i + 1);
        }
    }
    QCOMPARE(order, QString("12345678912"));
    QCOMPARE(f.board(), draw);

    // A new game stops the wave but keeps its place: the next draw continues at cell 3.
    f.game.btnX_Click();
    QVERIFY(!f.game.tmrDraw().isActive());
    // tick reports false here because the timer is stopped.
    QVERIFY(!f.tick(QStringLiteral("tmrDraw")));
    // The draw board is restored after the new game, so the next CheckGameEnd starts a fresh draw
    // display.
    f.setBoard(draw);
    QVERIFY(f.game.CheckGameEnd());
    const auto before = f.cells;
    QVERIFY(f.tick(QStringLiteral("tmrDraw")));
    QString redrawn;
    for (int i = 0; i < 9; ++i) {
        if (f.cells[std::size_t(i)].valueWrites != before[std::size_t(i)].valueWrites)
            redrawn += QString::number(i + 1);
    }
    // The previous wave last redrew cell 2, so the resumed wave starts at 3 instead of 1.
    QCOMPARE(redrawn, QString("3"));
}

QTEST_GUILESS_MAIN(TestGameEnd)
#include "test_gameend.moc"
