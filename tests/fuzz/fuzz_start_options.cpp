// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own command line. The input is an argument list, one argument a line. Whatever it
// is, parsing ends in one action; an error carries a message; a run hands Qt only options of
// Qt's in a form Qt reads, each value after its option, and the choice of a platform follows.

#include "FuzzCheck.h"
#include "StartOptions.h"

#include <QStringList>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QStringList arguments{QStringLiteral("noxaro")};
    if (size > 0)
        arguments += QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size))
                         .split(QLatin1Char('\n'));
    const QString input = arguments.mid(1).join(QLatin1Char(' '));

    const StartOptions options = StartOptions::parse(arguments);
    if (options.action == StartOptions::Action::Error) {
        FUZZ_CHECK(!options.error.isEmpty(), input);
        return 0;
    }
    FUZZ_CHECK(options.error.isEmpty(), input);
    FUZZ_CHECK(options.qtArguments.value(0) == QLatin1String("noxaro"), input);
    // An attached value is split off into an argument of its own, and nothing else is added.
    FUZZ_CHECK(options.qtArguments.size() <= 2 * arguments.size(), input);
    bool platform = false;
    for (qsizetype i = 1; i < options.qtArguments.size(); ++i) {
        const QString &argument = options.qtArguments.at(i);
        FUZZ_CHECK(argument.startsWith(QLatin1Char('-'))
                       && !argument.startsWith(QLatin1String("--")),
                   input);
        const bool separate = !argument.contains(QLatin1Char('='))
                              && argument != QLatin1String("-reverse")
                              && argument != QLatin1String("-widgetcount");
        if (separate) {
            FUZZ_CHECK(i + 1 < options.qtArguments.size(), input);
            FUZZ_CHECK(!options.qtArguments.at(i + 1).isEmpty(), input);
            platform = platform || argument == QLatin1String("-platform");
            ++i;
        }
    }
    FUZZ_CHECK(platform == options.platformChosen, input);
    return 0;
}
