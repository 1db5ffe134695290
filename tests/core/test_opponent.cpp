// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameFixture.h"

#include "Module.h"

#include <QtTest>

#include <cstdlib>
#include <set>

// The computer opponent: win and block, the opening plans with their exact odds, random play.
class TestOpponent : public QObject
{
    Q_OBJECT

private slots:
    void countLineMarks_data();
    void countLineMarks();
    void findWinOrBlock_data();
    void findWinOrBlock();
    void computerMoveOdds_data();
    void computerMoveOdds();
    void randomBetweenOdds_data();
    void randomBetweenOdds();
    void randomMoveOdds_data();
    void randomMoveOdds();
    void freeCentreAfterSwitchToStrategie();
    void humanMoveEndingTheGamePlacesNothing_data();
    void humanMoveEndingTheGamePlacesNothing();
    void everyReachablePositionGetsOneMark();
    void patternTablesMatchTheirGeometry();
};

namespace {

Mark markOf(const QString &letter)
{
    return letter == QLatin1String("X") ? Marks::X : Marks::O;
}

} // namespace

void TestOpponent::countLineMarks_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("counts"); // empty, X, O

    QTest::newRow("empty line") << "........." << 1 << "3 0 0";
    QTest::newRow("X X O") << "XXO......" << 1 << "0 2 1";
    QTest::newRow("diagonal O O O") << "..O.O.O.." << 8 << "0 0 3";
    // Cells 1, 4 and 7: cell 1 is the gap, which gives one empty cell and two X.
    QTest::newRow("column with a gap") << "...X..X.." << 4 << "1 2 0";
}

void TestOpponent::countLineMarks()
{
    QFETCH(QString, board);
    QFETCH(int, line);
    QFETCH(QString, counts);

    GameFixture f;
    f.setBoard(board);
    // The counts below refer to the line loaded here.
    f.game.LoadLine(line);
    const Opponent &o = f.game.opponent();
    QCOMPARE(QStringLiteral("%1 %2 %3")
                 .arg(o.CountLineMarks(Marks::Empty))
                 .arg(o.CountLineMarks(Marks::X))
                 .arg(o.CountLineMarks(Marks::O)),
             counts);
    // Loading and counting only read, so the board must come out as it went in.
    QCOMPARE(f.board(), board);
}

void TestOpponent::findWinOrBlock_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("computer");
    QTest::addColumn<int>("cell"); // 0: none found

    // O holds cells 1 and 2 and X holds 4 and 5, so O could win at 3 or block at 6; the win is
    // taken.
    QTest::newRow("win before block") << "OO.XX...."
                                      << "O" << 3;
    // O on 1, 4 and 5 has three open lines, missing cells 6, 7 and 9; the expected cell 6 closes
    // the row 4-5-6.
    QTest::newRow("lowest of three winning lines") << "OXXOO..X."
                                                   << "O" << 6;
    // O has no two in an open line, since X sits on 5 in the column 2-5-8. X threatens at 6, 7 and
    // 9, and the block goes to 6 on the row 4-5-6.
    QTest::newRow("block on the lowest threatened line") << "XO.XX..O."
                                                         << "O" << 6;
    // Cell 7 both completes X's column 1-4-7 and blocks O's diagonal 3-5-7.
    QTest::newRow("computer as X wins") << "X.OXO...."
                                        << "X" << 7;
    // X's diagonal 1-5-9 is cut by O on 5, so only the block on row 4-5-6 remains.
    QTest::newRow("computer as X blocks") << "X...OO..X"
                                          << "X" << 4;
    // These three rows move the single empty cell of the top line through each position, so it
    // must be found wherever it lies.
    QTest::newRow("empty cell first") << ".OO......"
                                      << "O" << 1;
    QTest::newRow("empty cell second") << "O.O......"
                                       << "O" << 2;
    QTest::newRow("empty cell third") << "OO......."
                                      << "O" << 3;
    // Two O with an X in the third cell is no threat, so nothing is found.
    QTest::newRow("two and the other mark is no win") << "OOX......"
                                                      << "O" << 0;
    QTest::newRow("no two in a line") << "X...O...."
                                      << "O" << 0;
    QTest::newRow("empty board") << "........."
                                 << "O" << 0;
}

void TestOpponent::findWinOrBlock()
{
    QFETCH(QString, board);
    QFETCH(QString, computer);
    QFETCH(int, cell);

    GameFixture f;
    f.setBoard(board);
    f.game.setComputerMark(markOf(computer));
    // An empty optional becomes 0, the 'none found' value of the cell column.
    QCOMPARE(int(f.game.opponent().FindWinOrBlock().value_or(0)), cell);
    // FindWinOrBlock only reports a cell and places nothing, so the board is unchanged.
    QCOMPARE(f.board(), board);
}

// The board is the position right after the human's move; the human plays X when the human
// opened and O when the computer opened.
void TestOpponent::computerMoveOdds_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("computer");
    QTest::addColumn<bool>("strategy");
    // Each odds entry is a cell the move fills with its exact probability. The centre opening
    // below gets corners 1, 3, 7 and 9 at 3/8, 1/4, 1/4 and 1/8, the weights of the 1 to 4 row of
    // randomBetweenOdds.
    QTest::addColumn<QString>("odds");

    // One mark: the human opened.
    QTest::newRow("opening 5") << "....X...."
                               << "O" << true << "1=3/8 3=1/4 7=1/4 9=1/8";
    // Any corner opening is answered at the centre for certain.
    QTest::newRow("opening 1") << "X........"
                               << "O" << true << "5=1";
    QTest::newRow("opening 3") << "..X......"
                               << "O" << true << "5=1";
    QTest::newRow("opening 7") << "......X.."
                               << "O" << true << "5=1";
    QTest::newRow("opening 9") << "........X"
                               << "O" << true << "5=1";
    // An edge opening gets the centre or the opposite edge, half each.
    QTest::newRow("opening 2") << ".X......."
                               << "O" << true << "5=1/2 8=1/2";
    QTest::newRow("opening 4") << "...X....."
                               << "O" << true << "5=1/2 6=1/2";
    QTest::newRow("opening 6") << ".....X..."
                               << "O" << true << "5=1/2 4=1/2";
    QTest::newRow("opening 8") << ".......X."
                               << "O" << true << "5=1/2 2=1/2";

    // Two and four marks: the computer opened.
    QTest::newRow("computer 1, human 5") << "X...O...."
                                         << "X" << true << "6=1/2 9=1/2";
    QTest::newRow("computer 2, human 5") << ".X..O...."
                                         << "X" << true << "7=1";
    QTest::newRow("computer 8, human 9") << ".......XO"
                                         << "X" << true << "1=1";
    // No plan step applies here, so the move is drawn. Cell 1 is taken, cells 2 to 8 weigh 2 each
    // and cell 9 weighs 1, for a total of 6 × 2 + 1 = 13, hence 2/13 and 1/13.
    QTest::newRow("computer 5, human 1 (random move)")
        << "O...X...."
        << "X" << true << "2=2/13 3=2/13 4=2/13 6=2/13 7=2/13 8=2/13 9=1/13";
    // X on 4 and 5 and O on 6 and 7 leave no win or block, so the plan alone chooses cell 9.
    QTest::newRow("computer 4 5, human 6 7") << "...XXOO.."
                                             << "X" << true << "9=1";
    QTest::newRow("computer 6 7, human 1 4: mixed row passed over") << "O..O.XX.."
                                                                    << "X" << true << "9=1";

    // Three marks: the human opened and holds two.
    QTest::newRow("human 4 9, computer 6") << "...X.O..X"
                                           << "O" << true << "7=3/4 1=1/4";
    // Two candidate cells are drawn 3 : 1, the weights of the 1 to 2 row of randomBetweenOdds. In
    // the next row cell 9 is already taken and the odds become 2/3 and 1/3 over cells 8 and 3.
    QTest::newRow("human 6 7, computer 5") << "....OXX.."
                                           << "O" << true << "9=3/4 8=1/4";
    QTest::newRow("human 6 7, computer 9: taken R redrawn") << ".....XX.O"
                                                            << "O" << true << "8=2/3 3=1/3";
    QTest::newRow("human 1 5, computer 9") << "X...X...O"
                                           << "O" << true << "7=3/4 3=1/4";
    QTest::newRow("human 3 5, computer 7") << "..X.X.O.."
                                           << "O" << true << "9=3/4 1=1/4";
    // A human on two opposite corners gets an edge, weighted 3/8, 1/4, 1/4 and 1/8 over cells 2,
    // 8, 4 and 6.
    QTest::newRow("human 1 9, computer 5") << "X...O...X"
                                           << "O" << true << "2=3/8 8=1/4 4=1/4 6=1/8";
    // Odds of 1/2, 1/3 and 1/6 over cells 3, 9 and 7 are the weights of the 1 to 3 row of
    // randomBetweenOdds.
    QTest::newRow("human 6 8, computer 5") << "....OX.X."
                                           << "O" << true << "3=1/2 9=1/3 7=1/6";
    QTest::newRow("human 4 5, computer 6") << "...XXO..."
                                           << "O" << true << "1=3/8 3=1/4 7=1/4 9=1/8";
    QTest::newRow("human 2 9, computer 1: taken T redrawn") << "OX......X"
                                                            << "O" << true << "3=3/5 6=2/5";
    // No plan step above matches; the last one takes the free centre.
    QTest::newRow("human 1 2, computer 3: the free centre") << "XXO......"
                                                            << "O" << true << "5=1";

    // Win and block come first, in both modes.
    QTest::newRow("strategy wins") << "OXXXO...."
                                   << "O" << true << "9=1";
    // Cell 9 completes O's diagonal 1-5-9 and is taken in random mode just as in strategy mode
    // above.
    QTest::newRow("random mode wins") << "OXXXO...."
                                      << "O" << false << "9=1";
    // X holds 1 and 2, so cell 3 must be blocked in either mode.
    QTest::newRow("strategy blocks") << "XX..O...."
                                     << "O" << true << "3=1";
    QTest::newRow("random mode blocks") << "XX..O...."
                                        << "O" << false << "3=1";

    // Random play: the weights 3 for cell 1, 2 for cells 2 to 8, 1 for cell 9.
    QTest::newRow("random mode, one mark")
        << "....X...."
        << "O" << false << "1=3/16 2=1/8 3=1/8 4=1/8 6=1/8 7=1/8 8=1/8 9=1/16";
    // In the row above, with the centre taken, the weights sum to 3 + 6 × 2 + 1 = 16. Here no line
    // has a win or a block, empty cells 1, 4, 8 and 9 weigh 3, 2, 2 and 1 of 8, and strategy mode
    // gives the same draw.
    QTest::newRow("strategy with five marks plays at random")
        << ".XO.OXX.."
        << "O" << true << "1=3/8 4=1/4 8=1/4 9=1/8";
}

void TestOpponent::computerMoveOdds()
{
    QFETCH(QString, board);
    QFETCH(QString, computer);
    QFETCH(bool, strategy);
    QFETCH(QString, odds);

    // prepare sets the position, the computer's mark and the mode on a fresh fixture. act runs one
    // computer move and returns the cell that differs from the starting board.
    const auto prepare = [&](GameFixture &f) {
        f.setBoard(board);
        f.game.setComputerMark(markOf(computer));
        f.setStrategy(strategy);
    };
    const auto act = [&](GameFixture &f) {
        f.game.ComputerMove();
        return f.changedCell(board);
    };
    QCOMPARE(exactDistribution(prepare, act), odds);
}

void TestOpponent::randomBetweenOdds_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("odds");

    // Each result weighs 3 at the low end, 2 inside and 1 at the high end. For 1 to 4 that is 3 +
    // 2 + 2 + 1 = 8, hence 3/8, 1/4, 1/4 and 1/8.
    QTest::newRow("0 to 1") << 0 << 1 << "0=3/4 1=1/4";
    QTest::newRow("0 to 2") << 0 << 2 << "0=1/2 1=1/3 2=1/6";
    QTest::newRow("1 to 2") << 1 << 2 << "1=3/4 2=1/4";
    QTest::newRow("1 to 3") << 1 << 3 << "1=1/2 2=1/3 3=1/6";
    QTest::newRow("1 to 4") << 1 << 4 << "1=3/8 2=1/4 3=1/4 4=1/8";
    QTest::newRow("1 to 9") << 1 << 9 << "1=1/6 2=1/9 3=1/9 4=1/9 5=1/9 6=1/9 7=1/9 8=1/9 9=1/18";
}

void TestOpponent::randomBetweenOdds()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, odds);

    const auto act = [&](GameFixture &f) {
        return int(RandomBetween(f.random, qint16(low), qint16(high)));
    };
    // No preparation is needed; only the fixture's random source is drawn from.
    QCOMPARE(exactDistribution([](GameFixture &) {}, act), odds);
}

void TestOpponent::randomMoveOdds_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("odds");

    // The same 3, 2, 1 weights apply, counted over the empty cells only. Cells 1 and 9 give 3 : 1;
    // cells 2, 5 and 9 give 2 : 2 : 1.
    QTest::newRow("cells 1 and 9 empty") << ".XOOXXXO."
                                         << "1=3/4 9=1/4";
    QTest::newRow("cells 2 5 and 9 empty") << "X.OO.XXO."
                                           << "2=2/5 5=2/5 9=1/5";
    QTest::newRow("a single empty cell") << "XOX.OXOXO"
                                         << "4=1";
}

void TestOpponent::randomMoveOdds()
{
    QFETCH(QString, board);
    QFETCH(QString, odds);

    const auto act = [&](GameFixture &f) {
        f.game.opponent().RandomMove();
        return f.changedCell(board);
    };
    QCOMPARE(exactDistribution([&](GameFixture &f) { f.setBoard(board); }, act), odds);
}

// In "Strategie" the computer answers an opening on 1 at the centre, so the three-mark plan
// meets a free centre only in a game whose first reply was drawn in "Zufall".
void TestOpponent::freeCentreAfterSwitchToStrategie()
{
    // The human takes X and moves first in random mode. The scripted draw puts the computer's
    // reply on 3, a cell strategy mode would not choose after an opening on 1.
    const auto prepare = [](GameFixture &f) {
        f.setStrategy(false);
        f.game.btnX_Click();
        // RandomBetween(1, 9) of 0.3 is 3.
        f.random.script = {0.3f};
        f.leftClick(1);
        // The switch as the options panel makes it: stored, then read when the panel closes.
        f.settings.writeStrategie(1);
        f.game.btnOptionen_Click();
    };
    const auto act = [](GameFixture &f) {
        // A setup that went astray shows up as the value -1 in the distribution instead of passing
        // unnoticed.
        if (f.board() != QLatin1String("X.O......") || !f.game.state().StrategyMode)
            return -1;
        // The human's second mark on 2 is met at the centre, since O on 3 already closes the top
        // row.
        f.leftClick(2);
        return f.changedCell(QStringLiteral("XXO......"));
    };
    QCOMPARE(exactDistribution(prepare, act), QString("5=1"));
}

void TestOpponent::humanMoveEndingTheGamePlacesNothing_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("strategy");

    // X has just completed the top row, so the game is over before the computer moves.
    QTest::newRow("human line, strategy") << "XXXOO...." << true;
    QTest::newRow("human line, random") << "XXXOO...." << false;
    // Nine marks leave no free cell.
    QTest::newRow("full board") << "XOXXOOOXX" << true;
}

void TestOpponent::humanMoveEndingTheGamePlacesNothing()
{
    QFETCH(QString, board);
    QFETCH(bool, strategy);

    GameFixture f;
    f.setBoard(board);
    f.setStrategy(strategy);
    f.game.ComputerMove();
    QCOMPARE(f.board(), board);
    // Besides leaving the board unchanged, the move stores nothing and consumes no random draw.
    QCOMPARE(f.totalValueWrites(), 0);
    QCOMPARE(f.random.draws, 0);
}

namespace {

// Board indices here run 0 to 8, one less than the 1-based cell numbers the game reports.
bool hasLine(const QString &board, QChar mark)
{
    static const int lines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                    {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
    for (const auto &line : lines) {
        if (board.at(line[0]) == mark && board.at(line[1]) == mark && board.at(line[2]) == mark)
            return true;
    }
    return false;
}

// Every position right after a move of `human` in some game, whatever either side played.
void positionsAfterHumanMoves(const QString &board, QChar toMove, QChar human,
                              std::set<QString> &found)
{
    // Each empty cell is tried in turn; the set keeps a single copy of positions reached by
    // different move orders.
    for (int i = 0; i < 9; ++i) {
        if (board.at(i) != QLatin1Char('.'))
            continue;
        QString next = board;
        next[i] = toMove;
        // Only positions right after the human's move are recorded, including those where that
        // move wins or fills the board.
        if (toMove == human)
            found.insert(next);
        // The search stops at a win or a full board, so no recorded position continues a finished
        // game.
        if (!hasLine(next, toMove) && next.contains(QLatin1Char('.')))
            positionsAfterHumanMoves(
                next, toMove == QLatin1Char('X') ? QLatin1Char('O') : QLatin1Char('X'), human,
                found);
    }
}

} // namespace

// Where a plan places without testing the cell, the cell must be empty in every position a
// game can reach, also when the mode changes between moves; and every loop must end.
void TestOpponent::everyReachablePositionGetsOneMark()
{
    for (const QChar human : {QLatin1Char('X'), QLatin1Char('O')}) {
        std::set<QString> found;
        // X always moves first, so with the human as O the recorded positions follow a computer
        // opening.
        positionsAfterHumanMoves(QStringLiteral("........."), QLatin1Char('X'), human, found);
        // Known positions from the plan tests must be among those found, showing the enumeration
        // reaches them.
        QVERIFY(found.count(human == QLatin1Char('X') ? QStringLiteral("X...O...X")
                                                      : QStringLiteral("X...O....")));
        const QChar computer = human == QLatin1Char('X') ? QLatin1Char('O') : QLatin1Char('X');
        for (const QString &board : found) {
            // A recorded position can end only in the human's line or a full board, because the
            // search stops as soon as the computer completes a line.
            const bool over = hasLine(board, human) || !board.contains(QLatin1Char('.'));
            for (const bool strategy : {true, false}) {
                // Each position is tried with three scripted first draws, taken at index 0, the
                // middle and the last of GridSize values.
                for (const int first : {0, GridSize / 2, GridSize - 1}) {
                    GameFixture f;
                    f.setBoard(board);
                    f.game.setComputerMark(markOf(QString(computer)));
                    f.setStrategy(strategy);
                    f.random.script = {gridDraw(first)};
                    f.random.whenEmpty = ScriptedRandom::WhenEmpty::Grid;
                    f.game.ComputerMove();
                    const int cell = f.changedCell(board);
                    // A finished game must leave the board alone. Otherwise the changed cell must
                    // have been empty and now hold the computer's mark.
                    QVERIFY2(over ? cell == 0
                                  : cell > 0 && board.at(cell - 1) == QLatin1Char('.')
                                        && f.board().at(cell - 1) == computer,
                             qPrintable(board + QStringLiteral(" -> ") + f.board()));
                }
            }
        }
    }
}

// The tables are data; each row must have the shape its plan relies on.
void TestOpponent::patternTablesMatchTheirGeometry()
{
    // Cells are 1-based, so cell 1 is row 0, column 0 and cell 9 is row 2, column 2.
    const auto row = [](int cell) { return (cell - 1) / 3; };
    const auto column = [](int cell) { return (cell - 1) % 3; };
    const auto isCorner = [](int cell) { return cell == 1 || cell == 3 || cell == 7 || cell == 9; };
    // The even cells are 2, 4, 6 and 8, the middles of the edges; corners and the centre are odd.
    const auto isEdge = [](int cell) { return cell % 2 == 0; };
    // Manhattan distance 1 means orthogonal neighbours only, so a corner is never adjacent to the
    // centre.
    const auto adjacent = [&](int a, int b) {
        return std::abs(row(a) - row(b)) + std::abs(column(a) - column(b)) == 1;
    };
    // Same row or same column; diagonals do not count.
    const auto sameBorderLine = [&](int a, int b) {
        return row(a) == row(b) || column(a) == column(b);
    };

    std::set<std::pair<int, int>> forks;
    for (const PatternRow &r : Opponent::CornerForkTable) {
        QVERIFY(isCorner(r.R));
        // A fork row may hold its edge in P or in Q; the other of the two must be the corner.
        const int edge = isEdge(r.P) ? r.P : r.Q;
        const int corner = isEdge(r.P) ? r.Q : r.P;
        QVERIFY2(isEdge(edge) && isCorner(corner) && adjacent(edge, r.R),
                 qPrintable(QStringLiteral("fork row P=%1 Q=%2").arg(r.P).arg(r.Q)));
        // P and Q lie on the two different lines through R.
        QVERIFY(sameBorderLine(corner, r.R) && corner != r.R);
        QVERIFY(row(edge) == row(r.R) ? column(corner) == column(r.R) : row(corner) == row(r.R));
        QVERIFY(isEdge(r.S) && adjacent(r.S, r.R) && sameBorderLine(r.S, corner));
        QVERIFY(isCorner(r.T) && r.T != r.R && sameBorderLine(r.T, edge)
                && sameBorderLine(r.T, r.R));
        // With R = 1, edge 2 and corner 7, the checks force S = 4 and T = 3.
        forks.insert({r.R, edge});
    }
    // Four corners times two neighbouring edges make eight pairs, so every corner-edge pairing
    // appears.
    QCOMPARE(int(forks.size()), 8);

    std::set<std::pair<int, int>> opposites;
    for (const PatternRow &r : Opponent::OppositeEdgeTable) {
        // Edges summing to 10 are the opposite pairs 2 and 8 or 4 and 6.
        QVERIFY(isEdge(r.P) && isEdge(r.R) && r.P + r.R == 10);
        QVERIFY(isCorner(r.Q) && adjacent(r.Q, r.R));
        QVERIFY(isCorner(r.S) && isCorner(r.T) && r.S < r.T);
        // For P = 2 and R = 8 this means Q is 7 or 9, S = 1 and T = 3.
        QVERIFY(adjacent(r.S, r.P) && adjacent(r.T, r.P));
        opposites.insert({r.P, r.Q});
    }
    // Four edges times two corners beside the opposite edge give the eight pairs.
    QCOMPARE(int(opposites.size()), 8);

    for (std::size_t i = 0; i < Opponent::CornerEdgesTable.size(); ++i) {
        const PatternRow &r = Opponent::CornerEdgesTable[i];
        // Each row walks corner, edge, corner, edge, corner along the border, for example 1, 2, 3,
        // 6, 9, turning at the middle corner R.
        QVERIFY(isCorner(r.P) && isEdge(r.Q) && isCorner(r.R) && isEdge(r.S) && isCorner(r.T));
        QVERIFY(adjacent(r.P, r.Q) && adjacent(r.Q, r.R) && adjacent(r.R, r.S)
                && adjacent(r.S, r.T));
        QVERIFY(sameBorderLine(r.P, r.R) && sameBorderLine(r.R, r.T) && r.P != r.T);
        // Clockwise: each row starts at the corner where the previous one ended.
        const PatternRow &next = Opponent::CornerEdgesTable[(i + 1) % 4];
        // The check compares the next row's P with this row's R, the middle corner. After 1, 2, 3,
        // 6, 9 the next row therefore starts at 3.
        QCOMPARE(next.P, r.R);
    }
}

QTEST_GUILESS_MAIN(TestOpponent)
#include "test_opponent.moc"
