// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The program's command line, read before any window system is touched: the game's own
// options (help and version) and Qt's standard options, which are handed on to Qt, and the
// window system to use when the user has not chosen one. QtCore only, so that it can be tested
// and fuzzed without a display.
struct StartOptions
{
    enum class Action { Run, Help, HelpAll, Version, Error };

    Action action = Action::Run;
    // For Error: what was wrong, in German, without the program's name.
    QString error;
    // For Run: the arguments for QApplication, the program's name first, then Qt's options in
    // the form Qt reads them.
    QStringList qtArguments;
    // Whether the command line names a platform (-platform).
    bool platformChosen = false;

    // Reads `arguments` (the program's name first). Help and version win over running; any
    // unknown option or argument is an error.
    static StartOptions parse(const QStringList &arguments);

    // The text of --help, or of --help-all with Qt's options, for the program `name`.
    static QString helpText(const QString &name, bool withQtOptions);

    // The Qt platform to ask for, or an empty string to leave the choice to Qt. Without a choice
    // of the user's (`platformVariable` is QT_QPA_PLATFORM), an X display (`display` is DISPLAY)
    // is preferred, also inside a Wayland session, because only there can the window stay on
    // top and be centred; Wayland is the fallback, and the platform when it is all there is.
    static QString choosePlatform(bool platformChosen, const QString &platformVariable,
                                  const QString &display, const QString &waylandDisplay);
};
