// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniStore.h"
#include "QtTranslations.h"
#include "Random.h"
#include "StartOptions.h"
#include "SystemBeeper.h"
#include "WindowIcon.h"
#include "frmMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Answers --help, --help-all and --version, or refuses a wrong command line (status 2), without
// touching any window system. Returns the exit status, or nothing to go on and run the game.
std::optional<int> answerCommandLine(const StartOptions &options, const QString &name)
{
    switch (options.action) {
    case StartOptions::Action::Run:
        return std::nullopt;
    case StartOptions::Action::Help:
    case StartOptions::Action::HelpAll:
        std::fputs(qPrintable(StartOptions::helpText(name, options.action
                                                               == StartOptions::Action::HelpAll)),
                   stdout);
        return 0;
    case StartOptions::Action::Version:
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    case StartOptions::Action::Error:
        break;
    }
    std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(name), qPrintable(options.error),
                 qPrintable(StartOptions::helpText(name, false)));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Noxaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NOXARO_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString name = QFileInfo(arguments.value(0, QStringLiteral("noxaro"))).fileName();
    const StartOptions options = StartOptions::parse(arguments);
    if (const std::optional<int> status = answerCommandLine(options, name))
        return *status;

    // Qt gets its own options, and the platform chosen here when the user chose none.
    QStringList qtArguments = options.qtArguments;
    const QString platformVariable = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString platform = StartOptions::choosePlatform(options.platformChosen, platformVariable,
                                                          qEnvironmentVariable("DISPLAY"),
                                                          qEnvironmentVariable("WAYLAND_DISPLAY"));
    if (!platform.isEmpty()) {
        qtArguments << QStringLiteral("-platform") << platform;
    } else if (!options.platformChosen && platformVariable.isEmpty()) {
        // Qt would abort with a message about its plugins; say what is really missing.
        std::fprintf(stderr,
                     "%s: Keine grafische Sitzung gefunden: weder DISPLAY noch "
                     "WAYLAND_DISPLAY ist gesetzt.\n",
                     qPrintable(name));
        return 1;
    }
    std::vector<QByteArray> storage;
    for (const QString &argument : qtArguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char *> qtArgv;
    for (QByteArray &argument : storage)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(storage.size());

    QApplication app(qtArgc, qtArgv.data());
    QtTranslations::installGerman(app);
    QGuiApplication::setDesktopFileName(QStringLiteral(NOXARO_APP_ID));
    QApplication::setWindowIcon(makeWindowIcon());

    int status = 0;
    {
        IniStore store(IniStore::defaultFilePath());
        SystemClock clock;
        TimeMixedRandom random(clock, QRandomGenerator::system()->generate64());
        SystemBeeper beeper;

        frmMain window({store, random, beeper});
        QObject::connect(&window, &frmMain::unloaded, &app, &QCoreApplication::quit);
        window.show();
        status = QApplication::exec();
    }
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        // The Wayland plug-in's teardown can deadlock (Qt 6.4: its event thread waits in
        // wl_display_read_events for a read that never comes, while the display's destructor
        // waits for that thread), leaving a process without a window that never ends. Every
        // setting is on disk and the window is gone by now, and the compositor frees what a
        // client leaves behind when it disconnects, so the program ends without that teardown.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
