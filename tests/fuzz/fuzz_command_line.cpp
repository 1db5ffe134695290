// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// noxaro-sim's command line. The input is an argument list, one argument a line. Parsing must
// either refuse it with a UsageError (the tool then exits with status 2) or return a request
// that holds together and that the game core can run: the request is run, on a fixed seed and
// for a few samples or games only, and its results are checked. Every argument of nine
// characters is also tried as a board for either side.

#include "CommandLine.h"
#include "FuzzCheck.h"
#include "Lines.h"
#include "Simulator.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t MaxRunsTried = 3;

QString describe(const std::vector<std::string> &arguments)
{
    QStringList parts;
    for (const std::string &argument : arguments)
        parts.append(QString::fromStdString(argument));
    return parts.join(QLatin1Char(' '));
}

bool fullOrWon(const std::array<Mark, 9> &board, Mark human)
{
    if (std::count(board.begin(), board.end(), Marks::Empty) == 0)
        return true;
    for (const auto &line : Lines) {
        if (std::all_of(line.begin(), line.end(),
                        [&](qint16 cell) { return board[std::size_t(cell - 1)] == human; }))
            return true;
    }
    return false;
}

void checkBoard(const std::string &text, Mark computer, const QString &input)
{
    std::array<Mark, 9> board{};
    try {
        board = CommandLine::parseBoard(text, computer);
    } catch (const UsageError &) {
        return;
    }
    for (std::size_t i = 0; i < 9; ++i) {
        const char expected = board[i] == Marks::X ? 'X' : board[i] == Marks::O ? 'O' : '.';
        FUZZ_CHECK(text[i] == expected, input);
    }
    const auto xs = std::count(board.begin(), board.end(), Marks::X);
    const auto os = std::count(board.begin(), board.end(), Marks::O);
    FUZZ_CHECK(computer == Marks::O ? xs == os + 1 : xs == os && xs >= 1, input);
}

void checkMove(const SimRequest &request, const QString &input)
{
    for (const Mark cell : request.board)
        FUZZ_CHECK(cell == Marks::Empty || cell == Marks::X || cell == Marks::O, input);
    const std::uint64_t samples = std::min(request.runs, MaxRunsTried);
    Simulator simulator(request.seed.value_or(1));
    const Simulator::MoveResult result =
        simulator.move(request.board, request.computerMark, request.strategy, samples);
    const std::uint64_t moved =
        std::accumulate(result.cells.begin(), result.cells.end(), std::uint64_t(0));
    FUZZ_CHECK(result.samples == samples && moved + result.over == samples, input);
    // The computer replies exactly when the human's move has not ended the game.
    const bool over = fullOrWon(request.board, otherMark(request.computerMark));
    FUZZ_CHECK(result.over == (over ? samples : 0), input);
    for (std::size_t i = 0; i < 9; ++i)
        FUZZ_CHECK(result.cells[i] == 0 || request.board[i] == Marks::Empty, input);
}

void checkPlay(const SimRequest &request, const QString &input)
{
    const std::uint64_t games = std::min(request.runs, MaxRunsTried);
    Simulator simulator(request.seed.value_or(1));
    const Simulator::PlayResult result =
        simulator.play(games, request.computerMark, request.strategy, request.player);
    FUZZ_CHECK(result.games == games, input);
    FUZZ_CHECK(result.humanWins + result.draws + result.computerWins == games, input);
    if (request.player == SimRequest::Player::Perfect)
        FUZZ_CHECK(result.computerWins == 0, input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> arguments;
    if (size > 0) {
        const std::string text(reinterpret_cast<const char *>(data), size);
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            arguments.push_back(text.substr(start, end - start));
        arguments.push_back(text.substr(start));
    }
    const QString input = describe(arguments);

    for (const std::string &argument : arguments) {
        if (argument.size() == 9) {
            checkBoard(argument, Marks::O, input);
            checkBoard(argument, Marks::X, input);
        }
    }

    SimRequest request;
    try {
        request = CommandLine::parse(arguments);
    } catch (const UsageError &error) {
        FUZZ_CHECK(error.what()[0] != '\0', input);
        return 0;
    }

    const bool asksForHelp = std::any_of(arguments.begin(), arguments.end(),
                                         [](const auto &a) { return a == "--help" || a == "-h"; });
    FUZZ_CHECK((request.command == SimRequest::Command::Help) == asksForHelp, input);
    if (asksForHelp)
        return 0;
    FUZZ_CHECK(arguments.front()
                   == (request.command == SimRequest::Command::Move ? "move" : "play"),
               input);
    FUZZ_CHECK(request.computerMark == Marks::X || request.computerMark == Marks::O, input);
    FUZZ_CHECK(request.runs >= 1 && request.runs <= CommandLine::MaxRuns, input);
    if (request.command == SimRequest::Command::Move)
        checkMove(request, input);
    else
        checkPlay(request, input);
    return 0;
}
