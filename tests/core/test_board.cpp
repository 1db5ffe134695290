// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameFixture.h"

#include <QtTest>

// The board model: the line table, CountMarks and the bitwise line test.
class TestBoard : public QObject
{
    Q_OBJECT

private slots:
    void loadLine_data();
    void loadLine();
    void loadLineOutsideTableChangesNothing_data();
    void loadLineOutsideTableChangesNothing();
    void countMarks_data();
    void countMarks();
    void completeLines_data();
    void completeLines();
};

void TestBoard::loadLine_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("cells");

    QTest::newRow("1 top row") << 1 << "123";
    QTest::newRow("2 middle row") << 2 << "456";
    QTest::newRow("3 bottom row") << 3 << "789";
    QTest::newRow("4 left column") << 4 << "147";
    QTest::newRow("5 middle column") << 5 << "258";
    QTest::newRow("6 right column") << 6 << "369";
    QTest::newRow("7 diagonal from top left") << 7 << "159";
    QTest::newRow("8 diagonal from top right") << 8 << "357";
}

void TestBoard::loadLine()
{
    QFETCH(int, line);
    QFETCH(QString, cells);

    GameFixture f;
    f.game.LoadLine(line);
    const GameState &s = f.game.state();
    QCOMPARE(QStringLiteral("%1%2%3").arg(s.CellA).arg(s.CellB).arg(s.CellC), cells);
}

void TestBoard::loadLineOutsideTableChangesNothing_data()
{
    QTest::addColumn<int>("line");
    QTest::newRow("0") << 0;
    QTest::newRow("9") << 9;
    QTest::newRow("-1") << -1;
}

void TestBoard::loadLineOutsideTableChangesNothing()
{
    QFETCH(int, line);

    GameFixture f;
    // A line loaded first gives a known state: an out-of-range number that reset or overwrote the
    // cells would no longer read "258".
    f.game.LoadLine(5);
    f.game.LoadLine(line);
    const GameState &s = f.game.state();
    QCOMPARE(QStringLiteral("%1%2%3").arg(s.CellA).arg(s.CellB).arg(s.CellC), QString("258"));
}

void TestBoard::countMarks_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("marks");

    QTest::newRow("empty") << "........." << 0;
    QTest::newRow("first cell") << "X........" << 1;
    QTest::newRow("last cell") << "........O" << 1;
    QTest::newRow("mixed") << "X.O.X.O.." << 4;
    QTest::newRow("full draw") << "XOXXOOOXX" << 9;
}

void TestBoard::countMarks()
{
    QFETCH(QString, board);
    QFETCH(int, marks);

    GameFixture f;
    f.setBoard(board);
    // Taken after setBoard, so any value write made by CountMarks itself would show in the second
    // comparison; counting must only read the cells.
    const int writesBefore = f.totalValueWrites();
    QCOMPARE(int(f.game.CountMarks()), marks);
    QCOMPARE(f.totalValueWrites(), writesBefore);
}

// Every line whose bitwise AND is non-zero, as "line=mark".
void TestBoard::completeLines_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("lines");

    QTest::newRow("empty board") << "........."
                                 << "";
    QTest::newRow("full draw") << "XOXXOOOXX"
                               << "";
    QTest::newRow("X on 1 2 3") << "XXX......"
                                << "1=1";
    QTest::newRow("O on 3 5 7") << "..O.O.O.."
                                << "8=2";
    // X X O gives 1 & 1 & 2 = 0, and an empty cell, 0, clears any AND, so neither a mixed line nor
    // an open one counts.
    QTest::newRow("X X O is no line") << "XXO......"
                                      << "";
    QTest::newRow("O O X is no line") << "..O.O.X.."
                                      << "";
    QTest::newRow("one empty cell") << "XX.XX.XX."
                                    << "4=1 5=1";
    QTest::newRow("rows 2 and column 5") << ".X.XXX.X."
                                         << "2=1 5=1";
    // Cells 3, 6 and 9 and cells 3, 5 and 7 are all O: a full board can still hold lines, unlike
    // the full draw above.
    QTest::newRow("O column 6 on a full board") << "XXOXOOOXO"
                                                << "6=2 8=2";
}

void TestBoard::completeLines()
{
    QFETCH(QString, board);
    QFETCH(QString, lines);

    GameFixture f;
    f.setBoard(board);
    QStringList found;
    for (int n = 1; n <= 8; ++n) {
        f.game.LoadLine(n);
        if (const Mark mark = f.game.lineMark())
            found << QStringLiteral("%1=%2").arg(n).arg(mark);
    }
    QCOMPARE(found.join(QLatin1Char(' ')), lines);
}

QTEST_GUILESS_MAIN(TestBoard)
#include "test_board.moc"
