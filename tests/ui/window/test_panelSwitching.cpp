// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"
#include "Optionen.h"
#include "WindowHarness.h"

#include <QLineEdit>

// The two panel buttons and a new game, clicked for real, from each of the three panel states:
// which panel shows, what is stored, the settings read back and whether the board is redrawn.
class TestPanelSwitching : public QObject
{
    Q_OBJECT

private slots:
    void switching_data();
    void switching();
};

namespace {

Button *buttonNamed(const frmMain &window, const QString &name)
{
    if (name == QLatin1String("btnOptionen"))
        return window.btnOptionen();
    if (name == QLatin1String("btnInfo"))
        return window.btnInfo();
    return window.btnX();
}

} // namespace

void TestPanelSwitching::switching_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("click");
    QTest::addColumn<bool>("optionsShown");
    QTest::addColumn<bool>("aboutShown");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<qint16>("effektDelay");
    QTest::addColumn<bool>("boardKept");
    QTest::addColumn<bool>("redrawn");

    // In the "options" state the delay field holds "7", not yet stored: floor(2.5 * 7) = 17.
    // Only what the player changed in the panel is stored.
    const QStringList edited{QStringLiteral("Verzoegerung=7")};

    QTest::newRow("none, btnOptionen: options shown")
        << "none"
        << "btnOptionen" << true << false << QStringList() << qint16(250) << true << false;
    QTest::newRow("none, btnInfo: about shown")
        << "none"
        << "btnInfo" << false << true << QStringList() << qint16(250) << true << false;
    QTest::newRow("none, new game: nothing changes")
        << "none"
        << "btnX" << false << false << QStringList() << qint16(250) << false << false;
    QTest::newRow("options, btnOptionen: stored, hidden, redrawn")
        << "options"
        << "btnOptionen" << false << false << edited << qint16(17) << true << true;
    QTest::newRow("options, btnInfo: stored, about shown")
        << "options"
        << "btnInfo" << false << true << edited << qint16(17) << true << false;
    QTest::newRow("options, new game: stored, hidden")
        << "options"
        << "btnX" << false << false << edited << qint16(17) << false << false;
    QTest::newRow("about, btnOptionen: options shown, no redraw")
        << "about"
        << "btnOptionen" << true << false << QStringList() << qint16(250) << true << false;
    QTest::newRow("about, btnInfo: hidden, redrawn")
        << "about"
        << "btnInfo" << false << false << QStringList() << qint16(250) << true << true;
    QTest::newRow("about, new game: hidden")
        << "about"
        << "btnX" << false << false << QStringList() << qint16(250) << false << false;
}

void TestPanelSwitching::switching()
{
    QFETCH(QString, before);
    QFETCH(QString, click);
    QFETCH(bool, optionsShown);
    QFETCH(bool, aboutShown);
    QFETCH(QStringList, stored);
    QFETCH(qint16, effektDelay);
    QFETCH(bool, boardKept);
    QFETCH(bool, redrawn);

    WindowHarness h;
    h.finishFade();
    h.show();
    WindowHarness::click(h.window.feld(5));
    const QString played = h.board();
    const int computerCell = int(played.indexOf(QLatin1Char('O'))) + 1;
    QVERIFY(computerCell > 0);
    h.finishAnimations();

    if (before == QLatin1String("options")) {
        WindowHarness::click(h.window.btnOptionen());
        h.window.optionen()->txtVerzoegerung()->setText(QStringLiteral("7"));
    } else if (before == QLatin1String("about")) {
        WindowHarness::click(h.window.btnInfo());
    }
    h.store.clearLog();

    WindowHarness::click(buttonNamed(h.window, click));

    QCOMPARE(h.window.optionen()->panelVisible(), optionsShown);
    QCOMPARE(h.window.about()->panelVisible(), aboutShown);
    // A panel that has just been shown covers the board exactly and plays its entrance, a step
    // every 15 ms.
    const QRect board = h.window.feld(1)->geometry().united(h.window.feld(9)->geometry());
    if (optionsShown) {
        QCOMPARE(h.window.optionen()->geometry(), board);
        QVERIFY(h.window.optionen()->Timer1()->isActive());
        QCOMPARE(h.window.optionen()->Timer1()->interval(), 15);
    }
    if (aboutShown) {
        QCOMPARE(h.window.about()->geometry(), board);
        QVERIFY(h.window.about()->Timer1()->isActive());
        QCOMPARE(h.window.about()->Timer1()->interval(), 15);
    }
    QCOMPARE(h.store.writes(), stored);
    for (int i = 1; i <= 9; ++i)
        QCOMPARE(h.window.feld(i)->EffektDelay(), effektDelay);
    QCOMPARE(h.board(), boardKept ? played : QStringLiteral("........."));
    // A redraw replays both marks' drawing from black.
    QCOMPARE(h.window.feld(5)->isXTimerRunning(), redrawn);
    QCOMPARE(h.window.feld(computerCell)->isOTimerRunning(), redrawn);
    if (redrawn)
        QCOMPARE(h.window.feld(5)->strokeColor(), 0u);
}

QTEST_MAIN(TestPanelSwitching)
#include "test_panelSwitching.moc"
