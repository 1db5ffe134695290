// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One of the players of the two-programs test: the real window over the settings file given,
// offscreen, playing whole games through clicks. Prints "won lost drawn" of its own games.
#include "Button.h"
#include "CountingBeeper.h"
#include "IniStore.h"
#include "SeededRandom.h"
#include "WindowDriver.h"
#include "frmMain.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool gamesOk = false;
    bool seedOk = false;
    const int games = arguments.value(2).toInt(&gamesOk);
    const quint64 seed = arguments.value(3).toULongLong(&seedOk);
    if (arguments.size() != 4 || !gamesOk || !seedOk) {
        std::fprintf(stderr, "usage: %s STORE-FILE GAMES SEED\n", qPrintable(arguments.value(0)));
        return 2;
    }

    IniStore store(arguments.at(1));
    SeededRandom random(seed);
    SeededRandom choices(seed + 1);
    CountingBeeper beeper;
    WindowDriver driver(store, random, beeper);
    driver.finishFade();

    int won = 0;
    int lost = 0;
    int drawn = 0;
    for (int game = 0; game < games; ++game) {
        const auto outcome = driver.playGame(game % 2 == 0 ? Marks::X : Marks::O, choices);
        if (!outcome) {
            std::fprintf(stderr, "game %d did not end: %s\n", game + 1, qPrintable(driver.board()));
            return 1;
        }
        won += *outcome == WindowDriver::Outcome::Won;
        lost += *outcome == WindowDriver::Outcome::Lost;
        drawn += *outcome == WindowDriver::Outcome::Drawn;
        // The panels write the mode and the delay between the counts of the other program.
        if (game % 3 == 0) {
            driver.click(driver.window().btnOptionen());
            driver.click(driver.window().btnOptionen());
        }
        if (game % 5 == 0)
            driver.click(driver.window().btnInfo());
    }
    std::printf("%d %d %d\n", won, lost, drawn);
    return 0;
}
