// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <cmath>

// noxaro-sim as a user runs it: its JSON on stdout, its errors and exit status.
class TestSim : public QObject
{
    Q_OBJECT

private slots:
    void moveOdds_data();
    void moveOdds();
    void moveAfterTheGameEnded_data();
    void moveAfterTheGameEnded();
    void seedRepeatsARun();
    void perfectHumanNeverLoses_data();
    void perfectHumanNeverLoses();
    void randomHumanGamesAddUp();
    void badInput_data();
    void badInput();
    void help();
};

namespace {

// The result of one run of the tool. An exit code of -1 with empty output means the process did
// not finish normally, so every test that compares the exit code fails on it.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the tool at NOXARO_SIM_PATH and waits up to two minutes. On a timeout or a crash the
// default Run is returned instead of partial output. Long play runs of 20000 games need this
// generous bound.
Run runSim(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(NOXARO_SIM_PATH), arguments);
    Run run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Parses stdout as one JSON object. Output that is not a JSON object gives an empty object, so
// every later value() reads as missing and the checks fail on counts rather than on parsing.
QJsonObject json(const Run &run)
{
    return QJsonDocument::fromJson(run.out).object();
}

} // namespace

// Expected odds per cell as "cell=numerator/denominator" (all other cells never taken). With
// the seed fixed the run is always the same; the tolerance of five standard deviations only
// keeps the check honest for any seed.
void TestSim::moveOdds_data()
{
    // Each odds row is a space-separated list such as "1=3/8 3=1/4". Cells missing from the list
    // are expected never to be chosen.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("odds");

    QTest::newRow("human opens the centre")
        << QStringList{"--board", "....X....", "--computer", "o"} << "1=3/8 3=1/4 7=1/4 9=1/8";
    QTest::newRow("human 6 8, computer 5")
        << QStringList{"--board", "....OX.X.", "--computer", "o"} << "3=1/2 9=1/3 7=1/6";
    // The same options in "--name=value" form, to show the parser takes both spellings.
    QTest::newRow("random mode, cells 1 and 9 free (= form)")
        << QStringList{"--board=.XOOXXXO.", "--computer=o", "--mode=zufall"} << "1=3/4 9=1/4";
}

void TestSim::moveOdds()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, odds);

    // With p = 1/4 the tolerance is 5·sqrt(20000·0.25·0.75) ≈ 306, so the count must lie within
    // 5000 ± 306. With p = 0 the tolerance is zero, so an unexpected cell must never be taken at
    // all.
    const int samples = 20000;
    const Run run = runSim(QStringList{"move"} << arguments << "--samples"
                                               << QString::number(samples) << "--seed"
                                               << "7");
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QJsonObject result = json(run);
    // None of these boards has already ended, so no sample may be counted as "over".
    QCOMPARE(result.value("samples").toInt(), samples);
    QCOMPARE(result.value("over").toInt(), 0);

    QMap<int, double> expected;
    // For example, "1=3/8" splits into "1" and "3/8" and stores expected[1] = 0.375.
    for (const QString &part : odds.split(' ')) {
        const QStringList cellAndFraction = part.split('=');
        const QStringList fraction = cellAndFraction.at(1).split('/');
        expected[cellAndFraction.at(0).toInt()] =
            fraction.at(0).toDouble() / fraction.at(1).toDouble();
    }
    const QJsonObject cells = result.value("cells").toObject();
    // All nine cells are reported, including those with a count of zero.
    QCOMPARE(cells.size(), 9);
    for (int cell = 1; cell <= 9; ++cell) {
        const double p = expected.value(cell, 0.0);
        // A missing cell reads as -1, which fails even where the expected count is zero.
        const int count = cells.value(QString::number(cell)).toInt(-1);
        const double tolerance = 5.0 * std::sqrt(samples * p * (1.0 - p));
        QVERIFY2(std::abs(count - samples * p) <= tolerance,
                 qPrintable(QStringLiteral("cell %1 taken %2 times, expected about %3")
                                .arg(cell)
                                .arg(count)
                                .arg(samples * p)));
    }
}

void TestSim::moveAfterTheGameEnded_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("computer");

    // The human's last move has already ended the game, either by a line or by a full board. Every
    // one of the 50 samples must therefore count as over, and no cell is ever chosen.
    QTest::newRow("human X completes a line") << "XXXOO...."
                                              << "o";
    QTest::newRow("human O completes a line") << "XXO.O.OX."
                                              << "x";
    QTest::newRow("human fills the board") << "XOXXOOOXX"
                                           << "o";
}

void TestSim::moveAfterTheGameEnded()
{
    QFETCH(QString, board);
    QFETCH(QString, computer);

    // No seed is given, since the result must not depend on the draws.
    const Run run = runSim({"move", "--board", board, "--computer", computer, "--samples", "50"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject result = json(run);
    QCOMPARE(result.value("over").toInt(), 50);
    const QJsonObject cells = result.value("cells").toObject();
    for (int cell = 1; cell <= 9; ++cell)
        QCOMPARE(cells.value(QString::number(cell)).toInt(-1), 0);
}

void TestSim::seedRepeatsARun()
{
    // The same move arguments, run twice with the same seed, must give byte-identical stdout.
    const QStringList move{"move",      "--board", "X...O...X", "--computer", "o",
                           "--samples", "1000",    "--seed",    "42"};
    const Run first = runSim(move);
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(runSim(move).out, first.out);

    const QStringList play{"play", "--games", "2000", "--seed", "42"};
    QJsonObject a = json(runSim(play));
    QJsonObject b = json(runSim(play));
    // Games per second depends on timing. It is checked to be positive, then removed so that the
    // rest of the two outputs can be compared as equal.
    QVERIFY(a.value("games_per_second").toDouble() > 0);
    a.remove("games_per_second");
    b.remove("games_per_second");
    QCOMPARE(a, b);
    QCOMPARE(a.value("games").toInt(), 2000);
}

void TestSim::perfectHumanNeverLoses_data()
{
    QTest::addColumn<QString>("human");
    QTest::addColumn<QString>("mode");

    QTest::newRow("X against strategy") << "x"
                                        << "strategie";
    QTest::newRow("O against strategy") << "o"
                                        << "strategie";
    QTest::newRow("X against random play") << "x"
                                           << "zufall";
    QTest::newRow("O against random play") << "o"
                                           << "zufall";
}

void TestSim::perfectHumanNeverLoses()
{
    QFETCH(QString, human);
    QFETCH(QString, mode);

    // The perfect player must never lose, whether the computer plays by strategy or at random.
    const Run run = runSim({"play", "--games", "20000", "--human", human, "--mode", mode,
                            "--player", "perfect", "--seed", "5"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject result = json(run);
    // A missing key reads as -1 and fails, rather than passing as zero.
    QCOMPARE(result.value("computer_wins").toInt(-1), 0);
    // With no computer wins, every game is either a human win or a draw.
    QCOMPARE(result.value("human_wins").toInt() + result.value("draws").toInt(), 20000);
    // Random play leaves openings that a perfect player takes.
    if (mode == QLatin1String("zufall"))
        QVERIFY(result.value("human_wins").toInt() > 0);
}

void TestSim::randomHumanGamesAddUp()
{
    // Only the human's side and the seed are given, so player and mode are left to the tool.
    const Run run = runSim({"play", "--games", "5000", "--human", "o", "--seed", "9"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject result = json(run);
    const int wins = result.value("human_wins").toInt();
    const int draws = result.value("draws").toInt();
    const int losses = result.value("computer_wins").toInt();
    // The three outcomes together must cover every game.
    QCOMPARE(wins + draws + losses, 5000);
    // A human clicking at random loses most games against the strategy.
    QVERIFY(losses > wins + draws);
}

void TestSim::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");

    // This prefix ends in "--board", so each row appends its board. QStringList(move) appends to a
    // copy, so move stays the same for the next row.
    const QStringList move{"move", "--computer", "o", "--board"};
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"simulate"};
    QTest::newRow("board too short") << (QStringList(move) << "X...");
    QTest::newRow("board too long") << (QStringList(move) << "X.........");
    QTest::newRow("lower-case mark") << (QStringList(move) << "x........");
    QTest::newRow("other character") << (QStringList(move) << "X...-....");
    // Rejected board counts: with the computer as O, "X........" is accepted, but two X against no
    // O is not. With the computer as X, the human O must have moved, so an X alone or an empty
    // board is refused.
    QTest::newRow("two X after the human's move as X") << (QStringList(move) << "XX.......");
    QTest::newRow("empty board") << (QStringList(move) << ".........");
    QTest::newRow("human O has not moved")
        << QStringList{"move", "--computer", "x", "--board", "X........"};
    QTest::newRow("empty board, computer X: nobody has moved")
        << QStringList{"move", "--computer", "x", "--board", "........."};
    QTest::newRow("both sides have a line") << (QStringList(move) << "XXXOOO.X.");
    QTest::newRow("computer has a line") << (QStringList(move) << "OOOXX.XX.");
    QTest::newRow("missing board") << QStringList{"move", "--computer", "o"};
    QTest::newRow("missing computer") << QStringList{"move", "--board", "X........"};
    QTest::newRow("computer z") << QStringList{"move", "--computer", "z", "--board", "X........"};
    QTest::newRow("unknown option") << QStringList{"play", "--fast"};
    QTest::newRow("option of the other command") << QStringList{"play", "--samples", "5"};
    QTest::newRow("missing value") << QStringList{"play", "--games"};
    QTest::newRow("given twice") << QStringList{"play", "--games", "5", "--games", "6"};
    QTest::newRow("stray argument") << QStringList{"play", "5"};
    QTest::newRow("games 0") << QStringList{"play", "--games", "0"};
    QTest::newRow("games negative") << QStringList{"play", "--games", "-5"};
    QTest::newRow("games not a number") << QStringList{"play", "--games", "many"};
    QTest::newRow("games with a fraction") << QStringList{"play", "--games", "2.5"};
    // Game and sample counts are range-checked, not only parsed. The next row adds a value that
    // does not fit in 64 bits at all.
    QTest::newRow("games absurdly large") << QStringList{"play", "--games", "1000000000"};
    QTest::newRow("games beyond 64 bits")
        << QStringList{"play", "--games", "99999999999999999999999"};
    QTest::newRow("samples 0") << (QStringList(move) << "X........"
                                                     << "--samples"
                                                     << "0");
    QTest::newRow("mode unknown") << QStringList{"play", "--mode", "schnell"};
    QTest::newRow("player unknown") << QStringList{"play", "--player", "lucky"};
    QTest::newRow("human unknown") << QStringList{"play", "--human", "xo"};
    QTest::newRow("seed negative") << QStringList{"play", "--seed", "-1"};
    // Even when the bad value itself contains a newline, the error must stay a single line, as
    // badInput checks.
    QTest::newRow("newline in a value") << QStringList{"play", "--mode", "a\nb"};
}

void TestSim::badInput()
{
    QFETCH(QStringList, arguments);

    const Run run = runSim(arguments);
    // Each usage error exits with code 2 and prints nothing on stdout. It writes exactly one line
    // to stderr, beginning with "noxaro-sim: ".
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith("noxaro-sim: ") && run.err.endsWith('\n')
                 && run.err.count('\n') == 1,
             run.err.constData());
}

void TestSim::help()
{
    // Help given after a command still exits with 0 and prints usage on stdout. That usage also
    // covers the other command.
    const Run run = runSim({"play", "--help"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith("Usage:"));
    QVERIFY(run.out.contains("noxaro-sim move"));
    QVERIFY(run.err.isEmpty());
}

// No GUI application is needed, as the tool runs only as a separate process.
QTEST_GUILESS_MAIN(TestSim)
#include "test_sim.moc"
