// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameFixture.h"

#include "GamePanel.h"
#include "QTimerTickers.h"
#include "Ticker.h"

#include <QtTest>

#include <chrono>

using namespace std::chrono_literals;

// The start-up fade, the reading of the settings and the switching of the two panels.
class TestFadePanels : public QObject
{
    Q_OBJECT

private slots:
    void fadeTickByTick();
    void fadeEndWipesEarlyGames_data();
    void fadeEndWipesEarlyGames();
    void realTickerRunsOnTheEventLoop();
    void timersCallTheirHandlers();
    void readSettings_data();
    void readSettings();
    void panelSwitching_data();
    void panelSwitching();
    void panelButtonsWithoutPanels();
};

namespace {

// A panel that logs what becomes visible to the player. As the options panel it holds a delay
// of 40 and random play, and stores them when asked.
class FakePanel final : public OptionsPanel
{
public:
    FakePanel(const QString &name, QStringList &log, Settings &settings)
        : m_name(name),
          m_log(log),
          m_settings(settings)
    {
    }
    bool panelVisible() const override { return m_visible; }
    // Only a real change of visibility is logged, so hiding a panel that is already hidden adds
    // nothing, and each step shows only what the player would see.
    void setPanelVisible(bool visible) override
    {
        if (visible != m_visible)
            m_log << m_name + (visible ? QStringLiteral(".show") : QStringLiteral(".hide"));
        m_visible = visible;
    }
    void StartEffect() override { m_log << m_name + QStringLiteral(".StartEffect"); }
    // The game reads these back as a cell delay of 100 and random play, the "40 0 | 100 Zufall" of
    // the expected steps.
    void saveSettings() override
    {
        m_log << m_name + QStringLiteral(".saveSettings");
        m_settings.writeVerzoegerung(40);
        m_settings.writeStrategie(0);
    }

private:
    QString m_name;
    QStringList &m_log;
    Settings &m_settings;
    bool m_visible = false;
};

// A null text leaves the key unwritten, so the store reports it as "absent" and the game sees a
// missing setting.
void storeText(GameFixture &f, const QString &key, const QString &text)
{
    if (!text.isNull())
        f.store.write(Settings::Application, Settings::Section, key, text);
}

} // namespace

// A window colour with red 192, green 0 and blue 255.
void TestFadePanels::fadeTickByTick()
{
    GameFixture f;
    QVERIFY(f.game.FormColorToBlack().interval() == 10ms);
    // Red sits in the low byte, green in the next and blue in the third, as the three fade
    // components read back show.
    f.game.beginFade(0x00FF00C0);
    const GameState &s = f.game.state();
    QCOMPARE(s.FadeColor, quint32(0x00FF00C0));
    QCOMPARE(QStringLiteral("%1 %2 %3").arg(s.FadeRed).arg(s.FadeGreen).arg(s.FadeBlue),
             QString("192 0 255"));
    QVERIFY(f.game.FormColorToBlack().isActive());

    // Each red matches 192 scaled by the remaining (255 − 15·tick)/255 and rounded: tick 1 gives
    // 192·240/255 ≈ 180.7, so 181; tick 17 reaches 0 and tick 18 stays there.
    const QList<int> reds{181, 169, 158, 147, 136, 124, 113, 102, 90,
                          79,  68,  56,  45,  34,  23,  11,  0,   0};
    for (int tick = 1; tick <= 18; ++tick) {
        QVERIFY(f.tick(QStringLiteral("FormColorToBlack")));
        // Blue falls by 15 a tick from 255 and is held at 0 for tick 18, where 255 − 270 would be
        // negative.
        const int blue = qMax(0, 255 - 15 * tick);
        const quint32 colour = quint32(reds.at(tick - 1)) + 65536u * quint32(blue);
        for (const MemoryCell &c : f.cells)
            QCOMPARE(c.backColor, colour);
        // Tick 18 ends the fade, so the running timer, the step count and the unwritten values
        // hold only for the ticks before it.
        if (tick < 18) {
            QVERIFY(f.game.FormColorToBlack().isActive());
            QCOMPARE(int(s.EffectStep), 15 * tick);
            QCOMPARE(f.totalValueWrites(), 0);
        }
    }

    // Tick 18 stops the fade and begins the first game, the human as X, counting nothing.
    QVERIFY(!f.game.FormColorToBlack().isActive());
    QCOMPARE(int(s.EffectStep), 0);
    QCOMPARE(int(s.ComputerMark), 2);
    // All nine value writes come with the last tick, since every earlier tick checked that there
    // were none.
    QCOMPARE(f.totalValueWrites(), 9);
    for (const MemoryCell &c : f.cells)
        QCOMPARE(c.showHelp, Marks::X);
    QCOMPARE(f.counts(), QString("-/-/-"));
}

void TestFadePanels::fadeEndWipesEarlyGames_data()
{
    QTest::addColumn<bool>("asO");
    QTest::addColumn<QString>("played");

    QTest::newRow("move as X during the fade") << false << "1";
    QTest::newRow("game as O begun during the fade") << true << "absent";
}

void TestFadePanels::fadeEndWipesEarlyGames()
{
    QFETCH(bool, asO);
    QFETCH(QString, played);

    GameFixture f;
    f.game.beginFade(0x00C0C0C0);
    // Five ticks leave the fade running, so the game below is played in the middle of it.
    for (int tick = 0; tick < 5; ++tick)
        QVERIFY(f.tick(QStringLiteral("FormColorToBlack")));
    if (asO) {
        // The single scripted draw decides the computer's opening move as X, which the board check
        // pins to cell 3.
        f.random.script = {0.3f};
        f.game.btnO_Click();
        QCOMPARE(f.board(), QString("..X......"));
    } else {
        f.leftClick(1);
        QCOMPARE(f.board(), QString("X...O...."));
    }

    // Ticks until the timer no longer runs, since tick reports false once its handler is not
    // called.
    while (f.tick(QStringLiteral("FormColorToBlack"))) {}
    QCOMPARE(f.board(), QString("........."));
    QCOMPARE(int(f.game.state().ComputerMark), 2);
    // After the move as X one game is stored as played, and the wipe at the fade's end leaves that
    // count; the game as O stores no count.
    QCOMPARE(f.stored(Settings::Count::Played), played);
}

void TestFadePanels::realTickerRunsOnTheEventLoop()
{
    int ticks = 0;
    QTimerTicker ticker(10ms, [&ticks] { ++ticks; });
    QVERIFY(ticker.interval() == 10ms);
    QVERIFY(!ticker.isActive());
    ticker.start();
    QVERIFY(ticker.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, 5000);
    ticker.stop();
    QVERIFY(!ticker.isActive());
    const int stopped = ticks;
    // A timeout still queued after stop would run here and raise the count.
    QCoreApplication::processEvents();
    QCOMPARE(ticks, stopped);
}

// The handlers are plain functions; this checks once that the real timers reach them.
void TestFadePanels::timersCallTheirHandlers()
{
    GameFixture f;
    QTimerTickers real;
    // A second game over the fixture's cells and store but with real timers, so its timeouts come
    // from the event loop rather than from tick().
    Game game(f.pointers(), f.settings, f.random, f.beeper, real);
    QVERIFY(game.tmrWinner().interval() == 1000ms);
    QVERIFY(game.tmrDraw().interval() == 100ms);
    QVERIFY(game.FormColorToBlack().interval() == 10ms);

    game.beginFade(0);
    QTRY_VERIFY_WITH_TIMEOUT(!game.FormColorToBlack().isActive(), 5000);
    QCOMPARE(f.totalValueWrites(), 9);

    f.setBoard(QStringLiteral("XOXXOOOXX"));
    // A full board without a line ends the game as a draw and starts tmrDraw, whose ticks rewrite
    // cell 1 within the wait below; a new game then stops it.
    QVERIFY(game.CheckGameEnd());
    QTRY_VERIFY_WITH_TIMEOUT(f.cell(1).valueWrites > 1, 5000);
    game.btnX_Click();
    QVERIFY(!game.tmrDraw().isActive());

    // The winner display's first redraw comes after its full second.
    f.setBoard(QStringLiteral("XXXOO...."));
    QVERIFY(game.CheckGameEnd());
    // Counted after CheckGameEnd, so only later redraws raise it.
    const int writes = f.cell(1).valueWrites;
    QTRY_VERIFY_WITH_TIMEOUT(f.cell(1).valueWrites > writes, 5000);
}

void TestFadePanels::readSettings_data()
{
    QTest::addColumn<QString>("strategie");
    QTest::addColumn<QString>("verzoegerung");
    QTest::addColumn<bool>("strategyMode");
    QTest::addColumn<int>("effektDelay");
    QTest::addColumn<int>("cellDelay");

    // A default-constructed QString is null, which storeText leaves unwritten.
    const QString absent;
    // A cell starts with its own delay of 235.
    QTest::newRow("empty store") << absent << absent << true << 250 << 250;
    QTest::newRow("Strategie 0") << "0" << absent << false << 250 << 250;
    QTest::newRow("Strategie 1") << "1" << absent << true << 250 << 250;
    QTest::newRow("delay 0") << absent << "0" << true << 0 << 0;
    // The cell delay is the stored value times 2.5, rounded down: 3 gives 7.5 and so 7, and 50
    // gives 125.
    QTest::newRow("delay 3 rounds down") << absent << "3" << true << 7 << 7;
    QTest::newRow("delay 50") << absent << "50" << true << 125 << 125;
    QTest::newRow("delay 100") << absent << "100" << true << 250 << 250;
    // Outside 0 to 100 the cells keep their delay, yet CellDelay still takes the product: 101
    // gives 252.5, so 252, and −1 gives −2.5, so −3.
    QTest::newRow("delay 101 ignored") << absent << "101" << true << 235 << 252;
    QTest::newRow("delay -1 ignored") << absent << "-1" << true << 235 << -3;
}

void TestFadePanels::readSettings()
{
    QFETCH(QString, strategie);
    QFETCH(QString, verzoegerung);
    QFETCH(bool, strategyMode);
    QFETCH(int, effektDelay);
    QFETCH(int, cellDelay);

    GameFixture f;
    // The game plays the other mode before; the store and the cells start afresh.
    f.setStrategy(!strategyMode);
    f.forgetStore();
    // setStrategy has already read the settings into the cells; resetting each delay to a fresh
    // cell's value lets an ignored setting show as left alone.
    for (MemoryCell &c : f.cells)
        c.effektDelay = MemoryCell().effektDelay;
    storeText(f, Settings::KeyStrategie, strategie);
    storeText(f, Settings::KeyVerzoegerung, verzoegerung);
    f.game.ReadSettings();

    QCOMPARE(f.game.state().StrategyMode, strategyMode);
    QCOMPARE(f.game.state().CellDelay, cellDelay);
    for (const MemoryCell &c : f.cells)
        QCOMPARE(int(c.effektDelay), effektDelay);
}

// One line per click: what the panels did, whether the board was redrawn or cleared, the
// stored "Verzoegerung" and "Strategie", and the cells' delay and mode in effect afterwards.
void TestFadePanels::panelSwitching_data()
{
    QTest::addColumn<QString>("clicks"); // O btnOptionen, I btnInfo, X btnX
    QTest::addColumn<QStringList>("steps");

    // Nothing is stored yet and nothing has been read, so the cells keep their first delay and the
    // game keeps its first mode.
    const QString untouched = QStringLiteral("| absent absent | 235 Strategie");
    const QString stored = QStringLiteral("| 40 0 | 100 Zufall");

    QTest::newRow("options opened and closed")
        << "OO"
        << QStringList{"optionen.show optionen.StartEffect " + untouched,
                       "optionen.hide optionen.saveSettings redraw " + stored};
    QTest::newRow("info with no panel open")
        << "I" << QStringList{"optionen.saveSettings about.show about.StartEffect " + stored};
    // Info saves the options panel's settings even when that panel was never shown, and again when
    // it closes the about panel.
    QTest::newRow("about closed by info")
        << "II"
        << QStringList{"optionen.saveSettings about.show about.StartEffect " + stored,
                       "optionen.saveSettings about.hide redraw " + stored};
    QTest::newRow("options to about")
        << "OI"
        << QStringList{"optionen.show optionen.StartEffect " + untouched,
                       "optionen.hide optionen.saveSettings about.show about.StartEffect "
                           + stored};
    // Going from the about panel to options saves nothing; the stored values are those saved by
    // the first click.
    QTest::newRow("about to options")
        << "IO"
        << QStringList{"optionen.saveSettings about.show about.StartEffect " + stored,
                       "about.hide optionen.show optionen.StartEffect " + stored};
    // A new game shuts the open panel as the panel buttons do, but it clears the board instead of
    // redrawing it.
    QTest::newRow("new game closes options")
        << "OX"
        << QStringList{"optionen.show optionen.StartEffect " + untouched,
                       "optionen.hide optionen.saveSettings cleared " + stored};
    QTest::newRow("new game closes about")
        << "IX"
        << QStringList{"optionen.saveSettings about.show about.StartEffect " + stored,
                       "about.hide cleared " + stored};
    QTest::newRow("new game with no panel open") << "X" << QStringList{"cleared " + untouched};
}

void TestFadePanels::panelSwitching()
{
    QFETCH(QString, clicks);
    QFETCH(QStringList, steps);

    GameFixture f;
    QStringList log;
    FakePanel optionen(QStringLiteral("optionen"), log, f.settings);
    FakePanel about(QStringLiteral("about"), log, f.settings);
    f.game.setPanels(&optionen, &about);
    const QString board = QStringLiteral("X...O....");

    QStringList results;
    for (const QChar click : clicks) {
        log.clear();
        // The same board before every click, so a redraw, which keeps it, and a clear, which
        // empties it, can be told apart.
        f.setBoard(board);
        const auto before = f.cells;
        if (click == QLatin1Char('O'))
            f.game.btnOptionen_Click();
        else if (click == QLatin1Char('I'))
            f.game.btnInfo_Click();
        else
            f.game.btnX_Click();

        bool everyCellWritten = true;
        // A step counts as a redraw or a clear only if every cell got exactly one value write.
        for (std::size_t i = 0; i < 9; ++i)
            everyCellWritten &= f.cells[i].valueWrites == before[i].valueWrites + 1;
        if (everyCellWritten)
            log << (f.board() == board ? QStringLiteral("redraw") : QStringLiteral("cleared"));
        log << QStringLiteral("|") << f.stored(Settings::KeyVerzoegerung)
            << f.stored(Settings::KeyStrategie) << QStringLiteral("|")
            << QString::number(f.cell(1).effektDelay)
            << (f.game.state().StrategyMode ? QStringLiteral("Strategie")
                                            : QStringLiteral("Zufall"));
        results << log.join(QLatin1Char(' '));
    }
    QCOMPARE(results, steps);
}

// Without panels (the simulator) both buttons act as a closing: settings re-read, board redrawn.
void TestFadePanels::panelButtonsWithoutPanels()
{
    GameFixture f;
    f.setBoard(QStringLiteral("X...O...."));
    // Reading back 20 gives 20 × 2.5 = 50, and the 30 below gives 75: each button re-reads the
    // store.
    storeText(f, Settings::KeyVerzoegerung, QStringLiteral("20"));
    f.game.btnOptionen_Click();
    QCOMPARE(f.totalValueWrites(), 9);
    QCOMPARE(int(f.cell(5).effektDelay), 50);

    storeText(f, Settings::KeyVerzoegerung, QStringLiteral("30"));
    f.game.btnInfo_Click();
    // Nine more writes, as after the first click.
    QCOMPARE(f.totalValueWrites(), 18);
    QCOMPARE(int(f.cell(5).effektDelay), 75);
    QCOMPARE(f.board(), QString("X...O...."));
    // Without a panel nothing saves the settings, so Strategie is never written.
    QCOMPARE(f.stored(Settings::KeyStrategie), QString("absent"));
}

// A core application is enough: the timer tests need its event loop but no windows.
QTEST_GUILESS_MAIN(TestFadePanels)
#include "test_fade_panels.moc"
