// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniStore.h"
#include "RamTemporaryDir.h"
#include "Settings.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>

// Two copies of the program play at the same time on one settings file: no count may be lost.
class TestTwoPlayers : public QObject
{
    Q_OBJECT

private slots:
    void noCountIsLost_data();
    void noCountIsLost();
};

void TestTwoPlayers::noCountIsLost_data()
{
    QTest::addColumn<int>("games");
    QTest::addColumn<bool>("storeExists");
    QTest::newRow("both start on an empty folder") << 200 << false;
    QTest::newRow("both go on from stored counts") << 200 << true;
}

void TestTwoPlayers::noCountIsLost()
{
    QFETCH(int, games);
    QFETCH(bool, storeExists);

    const auto folder = ramTemporaryDir();
    QVERIFY(folder->isValid());
    const QString path = folder->filePath(QStringLiteral("config/ZORVAN.ini"));
    std::array<double, 3> stored{};
    if (storeExists) {
        IniStore store(path);
        Settings settings(store);
        for (int i = 0; i < 5; ++i)
            settings.increment(Settings::Count::Played);
        settings.increment(Settings::Count::Won);
        settings.increment(Settings::Count::Lost);
        stored = {1, 1, 5};
    }

    std::array<std::unique_ptr<QProcess>, 2> players;
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i] = std::make_unique<QProcess>();
        players[i]->start(QStringLiteral(NOXARO_TWOPLAYERS),
                          {path, QString::number(games), QString::number(1000 + i)});
    }
    std::array<int, 3> outcomes{}; // won, lost, drawn by both together
    QByteArray errors;             // what the players said on stderr, shown when a count is off
    for (auto &player : players) {
        QVERIFY2(player->waitForFinished(300000), "a player did not finish");
        errors += player->readAllStandardError();
        QVERIFY2(player->exitStatus() == QProcess::NormalExit && player->exitCode() == 0,
                 errors.constData());
        const QList<QByteArray> numbers = player->readAllStandardOutput().trimmed().split(' ');
        QCOMPARE(numbers.size(), 3);
        int total = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            outcomes[i] += numbers.at(qsizetype(i)).toInt();
            total += numbers.at(qsizetype(i)).toInt();
        }
        QCOMPARE(total, games);
    }

    IniStore store(path);
    const Settings settings(store);
    const double won = settings.countValue(Settings::Count::Won);
    const double lost = settings.countValue(Settings::Count::Lost);
    const double played = settings.countValue(Settings::Count::Played);
    // The store's own lines (a lock given up, a failed write) explain a lost count: say them
    // first; the toolkit's warnings may stand around them.
    QVERIFY2(!errors.startsWith("noxaro: ") && !errors.contains("\nnoxaro: "), errors.constData());
    QCOMPARE(played, stored[2] + 2 * games);
    QCOMPARE(won, stored[0] + outcomes[0]);
    QCOMPARE(lost, stored[1] + outcomes[1]);
    QVERIFY(won + lost <= played);
}

QTEST_GUILESS_MAIN(TestTwoPlayers)
#include "test_twoplayers.moc"
