// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartOptions.h"

#include <QTest>

namespace {
// The enum is turned into text so that the data rows can name the expected action readably. The
// last return only covers a value outside the listed cases.
QString actionName(StartOptions::Action action)
{
    switch (action) {
    case StartOptions::Action::Run:
        return QStringLiteral("run");
    case StartOptions::Action::Help:
        return QStringLiteral("help");
    case StartOptions::Action::HelpAll:
        return QStringLiteral("help-all");
    case StartOptions::Action::Version:
        return QStringLiteral("version");
    case StartOptions::Action::Error:
        return QStringLiteral("error");
    }
    return {};
}
} // namespace

// The class checks StartOptions' parsing, its help text and its platform choice against tables of
// command lines and of environment values.
class TestStartOptions : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void helpListsOnlyWhatWorks();
    void choosePlatform_data();
    void choosePlatform();
};

void TestStartOptions::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("action");
    // For run: the arguments handed to Qt after the program's name; for error: the message.
    QTest::addColumn<QString>("result");
    // platformChosen is expected to be true only when -platform was given, in either its separate
    // or its attached form.
    QTest::addColumn<bool>("platformChosen");

    QTest::newRow("nothing") << QStringList{} << "run"
                             << "" << false;
    // A bare "--" is accepted, but it ends the options, so any word after it is an error.
    QTest::newRow("bare --") << QStringList{"--"} << "run"
                             << "" << false;
    QTest::newRow("argument after --") << QStringList{"--", "x"} << "error"
                                       << "Unerwartetes Argument: x" << false;
    QTest::newRow("--help") << QStringList{"--help"} << "help"
                            << "" << false;
    QTest::newRow("-h") << QStringList{"-h"} << "help"
                        << "" << false;
    QTest::newRow("--help-all") << QStringList{"--help-all"} << "help-all"
                                << "" << false;
    // Priority among the requests: help-all beats help, help beats version, and any error beats
    // all three.
    QTest::newRow("help-all wins over help") << QStringList{"-h", "--help-all"} << "help-all"
                                             << "" << false;
    QTest::newRow("--version") << QStringList{"--version"} << "version"
                               << "" << false;
    QTest::newRow("-v") << QStringList{"-v"} << "version"
                        << "" << false;
    QTest::newRow("help wins over version") << QStringList{"-v", "-h"} << "help"
                                            << "" << false;
    QTest::newRow("an error wins over help") << QStringList{"-h", "--bogus"} << "error"
                                             << "Unbekannte Option: --bogus" << false;
    // Accepted Qt options are passed on in the separate "-name value" form: --platform=xcb becomes
    // "-platform xcb", and -style=fusion becomes "-style fusion".
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << "run"
                               << "-platform offscreen" << true;
    QTest::newRow("--platform=") << QStringList{"--platform=xcb"} << "run"
                                 << "-platform xcb" << true;
    QTest::newRow("-display and -style") << QStringList{"-display", ":3", "-style=fusion"} << "run"
                                         << "-display :3 -style fusion" << false;
    QTest::newRow("-reverse") << QStringList{"-reverse"} << "run"
                              << "-reverse" << false;
    // -reverse is a plain flag, so an attached value makes the whole word an unknown option.
    QTest::newRow("-reverse takes no value") << QStringList{"-reverse=1"} << "error"
                                             << "Unbekannte Option: -reverse=1" << false;
    // -qmljsdebugger is accepted only with an attached value, and it is passed on unchanged.
    QTest::newRow("qmljsdebugger only attached") << QStringList{"-qmljsdebugger=port:3768"} << "run"
                                                 << "-qmljsdebugger=port:3768" << false;
    QTest::newRow("qmljsdebugger without value")
        << QStringList{"-qmljsdebugger", "port:3768"} << "error"
        << "Die Option -qmljsdebugger verlangt einen Wert: -qmljsdebugger=…" << false;
    QTest::newRow("missing value") << QStringList{"-style"} << "error"
                                   << "Der Option -style fehlt ihr Wert." << false;
    // An empty attached value counts as missing, with the same message as a value-taking option at
    // the end of the line.
    QTest::newRow("empty attached value") << QStringList{"-platform="} << "error"
                                          << "Der Option -platform fehlt ihr Wert." << false;
    // The word after a value-taking option is always taken as its value, even when it looks like
    // an option itself.
    QTest::newRow("a value that looks like an option") << QStringList{"-style", "--help"} << "run"
                                                       << "-style --help" << false;
    QTest::newRow("positional") << QStringList{"spiel"} << "error"
                                << "Unerwartetes Argument: spiel" << false;
    QTest::newRow("lone dash") << QStringList{"-"} << "error"
                               << "Unerwartetes Argument: -" << false;
    QTest::newRow("unknown") << QStringList{"-x"} << "error"
                             << "Unbekannte Option: -x" << false;
}

void TestStartOptions::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, action);
    QFETCH(QString, result);
    QFETCH(bool, platformChosen);

    // "noxaro" is put in front as the program's name. On success it must stay first in
    // qtArguments, ahead of the options handed to Qt.
    const StartOptions options = StartOptions::parse(QStringList{"noxaro"} + arguments);
    QCOMPARE(actionName(options.action), action);
    // For an error only the message is checked. qtArguments and platformChosen are not compared.
    if (options.action == StartOptions::Action::Error) {
        QCOMPARE(options.error, result);
        return;
    }
    QCOMPARE(options.qtArguments.value(0), QStringLiteral("noxaro"));
    QCOMPARE(options.qtArguments.mid(1).join(QLatin1Char(' ')), result);
    QCOMPARE(options.platformChosen, platformChosen);
}

void TestStartOptions::helpListsOnlyWhatWorks()
{
    // Every option the help names is accepted, with a value where it shows one.
    for (const bool all : {false, true}) {
        const QStringList lines =
            StartOptions::helpText(QStringLiteral("noxaro"), all).split(QLatin1Char('\n'));
        int named = 0;
        for (const QString &line : lines) {
            const QString trimmed = line.trimmed();
            if (!trimmed.startsWith(QLatin1Char('-')))
                continue;
            // Aliases on one help line are separated by ", ". The first word of each alias is the
            // option itself.
            for (QString option : trimmed.split(QStringLiteral(", "))) {
                option = option.section(QLatin1Char(' '), 0, 0);
                QStringList arguments{"noxaro"};
                // An attached placeholder such as "=<...>" is replaced by "=wert". A " <" anywhere
                // on the line adds a separate "wert" to every alias on that line: "-platform
                // <Name>" becomes "noxaro -platform wert".
                if (option.contains(QLatin1String("=<")))
                    arguments << option.section(QLatin1Char('='), 0, 0) + QStringLiteral("=wert");
                else
                    arguments << option;
                if (trimmed.contains(QLatin1String(" <")))
                    arguments << QStringLiteral("wert");
                const StartOptions options = StartOptions::parse(arguments);
                QVERIFY2(options.action != StartOptions::Action::Error,
                         qPrintable(arguments.join(' ') + ": " + options.error));
                ++named;
            }
        }
        // The lower bounds make sure that the help really lists options: at least 5 in the short
        // help and 18 with all.
        QVERIFY(named >= (all ? 18 : 5));
    }
    // -platform appears only in the full help, and there with its value placeholder.
    QVERIFY(!StartOptions::helpText(QStringLiteral("noxaro"), false)
                 .contains(QLatin1String("-platform")));
    QVERIFY(StartOptions::helpText(QStringLiteral("noxaro"), true)
                .contains(QLatin1String("-platform <Name>")));
    // The help that a run could print names the options that led here.
    QVERIFY(StartOptions::helpText(QStringLiteral("noxaro"), true)
                .contains(QLatin1String("--help-all")));
}

void TestStartOptions::choosePlatform_data()
{
    // The columns are whether -platform was given, the value of the QT_QPA_PLATFORM variable, the
    // X display and the Wayland display. An empty result leaves the platform to Qt.
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("platform");

    QTest::newRow("X only") << false << ""
                            << ":0"
                            << ""
                            << "xcb";
    // With both displays present, xcb is listed first and wayland after it, separated by a
    // semicolon.
    QTest::newRow("Wayland session with XWayland") << false << ""
                                                   << ":0"
                                                   << "wayland-0"
                                                   << "xcb;wayland";
    QTest::newRow("Wayland only") << false << ""
                                  << ""
                                  << "wayland-0"
                                  << "wayland";
    QTest::newRow("neither") << false << ""
                             << ""
                             << ""
                             << "";
    // An explicit -platform or a set variable always gives an empty result, whatever displays
    // exist.
    QTest::newRow("-platform given") << true << ""
                                     << ":0"
                                     << "wayland-0"
                                     << "";
    QTest::newRow("-platform given, X only") << true << ""
                                             << ":0"
                                             << ""
                                             << "";
    QTest::newRow("QT_QPA_PLATFORM set") << false << "wayland"
                                         << ":0"
                                         << "wayland-0"
                                         << "";
}

void TestStartOptions::choosePlatform()
{
    QFETCH(bool, chosen);
    QFETCH(QString, variable);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, platform);
    QCOMPARE(StartOptions::choosePlatform(chosen, variable, display, wayland), platform);
}

// Only parsing and strings are tested here, so no GUI application is created.
QTEST_GUILESS_MAIN(TestStartOptions)
#include "test_startOptions.moc"
