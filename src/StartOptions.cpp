// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartOptions.h"

#include <array>

namespace {

// How an option takes its value: None takes none, Separate takes the next argument or the text
// after '=', AttachedOnly only the text after '=' in the same argument.
enum class Value { None, Separate, AttachedOnly };

// One row of the table below; valueName is the placeholder shown by --help-all and is null for
// options without a value, and description is UTF-8 text.
struct QtOption
{
    const char *name;
    Value value;
    const char *valueName;
    const char *description;
};

// Qt's standard options for a widgets program on X11 and Wayland, as QApplication reads them.
const std::array<QtOption, 15> QtOptions{{
    {"platform", Value::Separate, "Name",
     "Die Plattform-Anbindung von Qt (xcb, wayland, offscreen …)."},
    {"platformpluginpath", Value::Separate, "Pfad",
     "Ordner, in dem Qt die Plattform-Anbindungen sucht."},
    {"platformtheme", Value::Separate, "Name", "Das Plattform-Thema von Qt."},
    {"plugin", Value::Separate, "Name", "Lädt ein zusätzliches Qt-Plugin."},
    {"display", Value::Separate, "Anzeige", "Die X-Anzeige, etwa :0."},
    {"geometry", Value::Separate, "Geometrie", "Lage des Fensters, wie -qwindowgeometry."},
    {"qwindowgeometry", Value::Separate, "Geometrie", "Lage des Fensters, etwa +100+50."},
    {"qwindowicon", Value::Separate, "Bild", "Das Symbol des Fensters."},
    {"qwindowtitle", Value::Separate, "Titel", "Der Titel des Fensters."},
    {"reverse", Value::None, nullptr, "Ordnet die Oberfläche von rechts nach links."},
    {"session", Value::Separate, "Sitzung",
     "Stellt eine Sitzung der Sitzungsverwaltung wieder her."},
    {"style", Value::Separate, "Stil", "Der Stil der Bedienelemente."},
    {"stylesheet", Value::Separate, "Datei", "Ein Qt-Stylesheet für die Oberfläche."},
    {"widgetcount", Value::None, nullptr, "Meldet am Ende die Zahl der Bedienelemente."},
    {"qmljsdebugger", Value::AttachedOnly, "Einstellungen", "Schaltet den QML-Debugger ein."},
}};

// Exact, case-sensitive match of the name without its dashes or "=value"; returns a pointer into
// the static table, or nullptr for an unknown name.
const QtOption *findQtOption(const QString &name)
{
    for (const QtOption &option : QtOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

} // namespace

StartOptions StartOptions::parse(const QStringList &arguments)
{
    StartOptions result;
    // The program's name stays first, as QApplication expects; value(0) yields an empty string
    // when the list is empty.
    result.qtArguments.append(arguments.value(0));
    bool help = false;
    bool helpAll = false;
    bool version = false;
    // Marks the result as an error and returns a copy of it, so every failing case ends the parse
    // with one return.
    const auto fail = [&result](const QString &message) {
        result.action = Action::Error;
        result.error = message;
        return result;
    };

    // Starts at 1 to skip the program's name; the Separate case below may also advance i past the
    // value it consumes.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--")) {
            // Everything after "--" is an argument, and the game takes none.
            if (i + 1 < arguments.size())
                return fail(QStringLiteral("Unerwartetes Argument: %1").arg(arguments.at(i + 1)));
            // A lone "--" at the very end is accepted and simply ends the scan.
            break;
        }
        // The help and version options only set flags and the loop goes on, so a bad argument
        // later on the line still turns the whole result into an error.
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")
            || argument == QLatin1String("-?")) {
            help = true;
            continue;
        }
        if (argument == QLatin1String("--help-all")) {
            helpAll = true;
            continue;
        }
        if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            version = true;
            continue;
        }
        // A word without a dash, or a lone "-", is an error.
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            return fail(QStringLiteral("Unerwartetes Argument: %1").arg(argument));

        // Qt reads its options with one dash or two, and some also as -name=value.
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        // For "--platform=xcb" this gives name "platform", value "xcb" and attached true.
        QString value;
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const bool attached = equals >= 0;
        if (attached) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        }
        const QtOption *option = findQtOption(name);
        // An option that takes no value but was given one, such as "-reverse=1", is reported as
        // unknown.
        if (!option || (option->value == Value::None && attached))
            return fail(QStringLiteral("Unbekannte Option: %1").arg(argument));
        // Qt gets every option with a single dash, whichever form the user typed.
        const QString qtName = QLatin1Char('-') + name;
        switch (option->value) {
        case Value::None:
            result.qtArguments.append(qtName);
            break;
        case Value::AttachedOnly:
            if (!attached)
                return fail(QStringLiteral("Die Option %1 verlangt einen Wert: %1=…").arg(qtName));
            result.qtArguments.append(qtName + QLatin1Char('=') + value);
            break;
        case Value::Separate:
            if (!attached) {
                if (i + 1 >= arguments.size())
                    return fail(QStringLiteral("Der Option %1 fehlt ihr Wert.").arg(argument));
                // The next argument is taken as the value even when it starts with a dash: "-style
                // -reverse" sets the style to "-reverse".
                value = arguments.at(++i);
            }
            // An empty value, from "-style=" or from an empty next argument, is an error.
            if (value.isEmpty())
                return fail(QStringLiteral("Der Option %1 fehlt ihr Wert.").arg(qtName));
            // Qt reads these only as two arguments.
            result.qtArguments << qtName << value;
            // Only -platform sets the flag that choosePlatform reads.
            if (name == QLatin1String("platform"))
                result.platformChosen = true;
            break;
        }
    }

    // Precedence is help-all, then help, then version; with none of them the action stays Run. For
    // example, "-v -h" yields Help.
    if (helpAll)
        result.action = Action::HelpAll;
    else if (help)
        result.action = Action::Help;
    else if (version)
        result.action = Action::Version;
    return result;
}

QString StartOptions::helpText(const QString &name, bool withQtOptions)
{
    // %1 becomes the program's name in the usage line.
    QString text =
        QStringLiteral("Aufruf: %1 [Optionen]\n"
                       "Drei gewinnt gegen den Computer.\n"
                       "\n"
                       "Optionen:\n"
                       "  -h, --help         Zeigt diese Hilfe.\n"
                       "  --help-all         Zeigt diese Hilfe mit den Optionen von Qt.\n"
                       "  -v, --version      Zeigt die Version.\n")
            .arg(name);
    // Plain --help stops after the game's own options.
    if (!withQtOptions)
        return text;
    text += QStringLiteral("\nOptionen von Qt, die an Qt weitergegeben werden:\n");
    // In table order; the usage reads "-platform <Name>", "-qmljsdebugger=<Einstellungen>" or just
    // "-reverse".
    for (const QtOption &option : QtOptions) {
        QString usage = QLatin1Char('-') + QLatin1String(option.name);
        if (option.value == Value::Separate)
            usage += QStringLiteral(" <%1>").arg(QLatin1String(option.valueName));
        else if (option.value == Value::AttachedOnly)
            usage += QStringLiteral("=<%1>").arg(QLatin1String(option.valueName));
        // The description is decoded as UTF-8 because it holds German letters outside ASCII.
        text +=
            QStringLiteral("  %1\n      %2\n").arg(usage, QString::fromUtf8(option.description));
    }
    return text;
}

QString StartOptions::choosePlatform(bool platformChosen, const QString &platformVariable,
                                     const QString &display, const QString &waylandDisplay)
{
    // A -platform on the command line or a set QT_QPA_PLATFORM means the user has chosen; the
    // empty result leaves it to Qt.
    if (platformChosen || !platformVariable.isEmpty())
        return {};
    // With an X display the answer is xcb; when a Wayland display is also set, wayland follows it
    // in the list as the fallback.
    if (!display.isEmpty())
        return waylandDisplay.isEmpty() ? QStringLiteral("xcb") : QStringLiteral("xcb;wayland");
    if (!waylandDisplay.isEmpty())
        return QStringLiteral("wayland");
    // With neither display set, Qt is left to decide.
    return {};
}
