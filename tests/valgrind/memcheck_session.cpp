// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole session of the real program for the leak check (run-memcheck): the window over a
// settings file of its own, shown offscreen and painted, start-up, several games on both sides,
// the side swap, both panels with their controls, and the exit through btnExit.
#include "About.h"
#include "Button.h"
#include "Check.h"
#include "CountingBeeper.h"
#include "Feld.h"
#include "IniStore.h"
#include "Optionen.h"
#include "SeededRandom.h"
#include "WindowDriver.h"
#include "frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

void session(WindowDriver &driver, SeededRandom &choices)
{
    frmMain &window = driver.window();
    const auto paint = [] { QCoreApplication::processEvents(); };

    driver.finishFade();
    paint();
    for (int game = 0; game < 4; ++game) {
        driver.playGame(game % 2 == 0 ? Marks::X : Marks::O, choices);
        // The end displays run a little before the next game.
        for (const WindowDriver::Timer &timer : driver.timers()) {
            if (timer.running())
                timer.tick();
        }
        paint();
    }
    // After the last game a right click exchanges the sides.
    driver.click(window.feld(5), Qt::RightButton);
    driver.settle();
    paint();

    driver.click(window.btnOptionen());
    driver.settle();
    paint();
    Optionen *optionen = window.optionen();
    driver.click(optionen->txtVerzoegerung());
    QTest::keyClick(optionen->txtVerzoegerung(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(optionen->txtVerzoegerung(), QStringLiteral("7x5"));
    driver.click(optionen->chkSpielmodus(0));
    driver.click(optionen->chkStatistikLoeschen());
    paint();
    driver.click(window.btnOptionen());
    driver.settle();
    paint();

    driver.click(window.btnInfo());
    driver.settle();
    paint();
    driver.click(window.about()->Homepage());
    driver.click(window.btnInfo());
    driver.settle();
    paint();

    driver.playGame(Marks::X, choices);
    paint();
    driver.click(window.btnExit());
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 2;

    IniStore store(folder.filePath(QStringLiteral("ZORVAN.ini")));
    SeededRandom random(3);
    SeededRandom choices(4);
    CountingBeeper beeper;
    WindowDriver driver(store, random, beeper);
    QObject::connect(&driver.window(), &frmMain::unloaded, &app, &QCoreApplication::quit);
    driver.window().show();
    QTimer::singleShot(0, &app, [&driver, &choices] { session(driver, choices); });
    const int status = QApplication::exec();
    std::printf("session ended: %d beeps, %d page openings\n", beeper.beeps, driver.pagesOpened());
    return status;
}
