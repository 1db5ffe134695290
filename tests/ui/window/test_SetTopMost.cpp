// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetTopMost.h"

#include <QTest>
#include <QWidget>

// Keeping a window on top must not show a hidden window nor leave a shown one hidden.
class TestSetTopMost : public QObject
{
    Q_OBJECT

private slots:
    void setTopMost_data();
    void setTopMost();
};

void TestSetTopMost::setTopMost_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("onTopBefore");
    QTest::addColumn<bool>("onTop");

    QTest::newRow("hidden window goes on top") << false << false << true;
    QTest::newRow("shown window goes on top") << true << false << true;
    QTest::newRow("shown window leaves the top") << true << true << false;
    QTest::newRow("hidden window leaves the top") << false << true << false;
    QTest::newRow("shown window already on top") << true << true << true;
}

void TestSetTopMost::setTopMost()
{
    QFETCH(bool, shown);
    QFETCH(bool, onTopBefore);
    QFETCH(bool, onTop);

    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTopBefore);
    window.setGeometry(100, 120, 217, 246);
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    SetTopMost(&window, onTop);

    QCOMPARE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
    QCOMPARE(window.isVisible(), shown);
    // The other flags and the place stay as they were.
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window.windowType(), Qt::Tool);
    QCOMPARE(window.geometry(), QRect(100, 120, 217, 246));
}

QTEST_MAIN(TestSetTopMost)
#include "test_SetTopMost.moc"
