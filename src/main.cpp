// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniStore.h"
#include "Random.h"
#include "SystemBeeper.h"
#include "frmMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>
#include <QRandomGenerator>

#include <cstdio>
#include <QElapsedTimer>

namespace {

// The game takes no arguments: --help and --version answer and end the program, anything else
// is a usage error (status 2). Runs without a display, before the GUI exists.
int answerCommandLine(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Drei gewinnt gegen den Computer."));
    parser.addHelpOption();
    parser.addVersionOption();
    QString error;
    if (!parser.parse(QCoreApplication::arguments())) {
        error = parser.errorText();
    } else if (parser.isSet(QStringLiteral("help"))) {
        parser.showHelp(0);
    } else if (parser.isSet(QStringLiteral("version"))) {
        parser.showVersion();
    } else {
        error = QStringLiteral("Unerwartetes Argument: %1")
                    .arg(parser.positionalArguments().constFirst());
    }
    std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(error), qPrintable(parser.helpText()));
    return 2;
}

// The window icon at the sizes window systems show, rendered once. Left as an SVG icon, it would
// be rendered at every standard size while the window is first shown, delaying the first frame.
QIcon renderWindowIcon()
{
    QSvgRenderer renderer(QStringLiteral(":/noxaro/icon.svg"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Noxaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NOXARO_VERSION));
    if (argc > 1)
        return answerCommandLine(argc, argv);

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(NOXARO_APP_ID));
    QApplication::setWindowIcon(renderWindowIcon());

    IniStore store(IniStore::defaultFilePath());
    SystemClock clock;
    TimeMixedRandom random(clock, QRandomGenerator::system()->generate64());
    SystemBeeper beeper;

    frmMain window({store, random, beeper});
    QObject::connect(&window, &frmMain::unloaded, &app, &QCoreApplication::quit);
    window.show();
    return QApplication::exec();
}
