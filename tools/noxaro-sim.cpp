// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// noxaro-sim: runs the game core headless to measure the computer's play. See --help.

#include "CommandLine.h"
#include "Simulator.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr int UsageFailure = 2;

// An error is one line on stderr whatever the user typed into it.
int fail(std::string message)
{
    // Each control byte (below 0x20, or DEL) becomes '?', so a newline or escape sequence in a
    // typed argument cannot break the one line; the cast to unsigned char keeps bytes of 0x80 and
    // above, such as UTF-8 text, from reading as negative and being replaced.
    for (char &c : message) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    std::fprintf(stderr, "noxaro-sim: %s\n", message.c_str());
    return UsageFailure;
}

void printMove(const Simulator::MoveResult &result)
{
    // One JSON line; cells are keyed "1" to "9", so the count in cells[0] prints under "1".
    std::printf("{\"samples\": %llu, \"over\": %llu, \"cells\": {",
                static_cast<unsigned long long>(result.samples),
                static_cast<unsigned long long>(result.over));
    for (std::size_t i = 0; i < result.cells.size(); ++i)
        std::printf("%s\"%zu\": %llu", i == 0 ? "" : ", ", i + 1,
                    static_cast<unsigned long long>(result.cells[i]));
    std::printf("}}\n");
}

void printPlay(const Simulator::PlayResult &result)
{
    // A run timed at zero seconds reports a rate of 0 instead of dividing; otherwise the rate is
    // floored, e.g. 1000 games in 0.3 s print 3333.
    const double perSecond = result.seconds > 0.0 ? double(result.games) / result.seconds : 0.0;
    std::printf("{\"games\": %llu, \"human_wins\": %llu, \"draws\": %llu, "
                "\"computer_wins\": %llu, \"games_per_second\": %.0f}\n",
                static_cast<unsigned long long>(result.games),
                static_cast<unsigned long long>(result.humanWins),
                static_cast<unsigned long long>(result.draws),
                static_cast<unsigned long long>(result.computerWins), std::floor(perSecond));
}

} // namespace

int main(int argc, char **argv)
{
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        // Usage mistakes arrive as UsageError and exit with status 2 through fail().
        const SimRequest request = CommandLine::parse(arguments);
        // Help returns before a Simulator is built, so it needs no seed or board.
        if (request.command == SimRequest::Command::Help) {
            std::fputs(CommandLine::usage(), stdout);
            return 0;
        }

        Simulator simulator(request.seed);
        if (request.command == SimRequest::Command::Move)
            printMove(simulator.move(request.board, request.computerMark, request.strategy,
                                     request.runs));
        else
            printPlay(simulator.play(request.runs, request.computerMark, request.strategy,
                                     request.player));
        return 0;
    } catch (const UsageError &error) {
        return fail(error.what());
    } catch (const std::exception &error) {
        std::fprintf(stderr, "noxaro-sim: %s\n", error.what());
        return 1;
    }
}
