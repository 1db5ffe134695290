// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Lines.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <set>

namespace {

// Lines holds triples of cell numbers 1 to 9, hence cell - 1 as the index. The result is true when
// all three cells of any line hold mark.
bool hasLine(const std::array<Mark, 9> &board, Mark mark)
{
    return std::any_of(Lines.begin(), Lines.end(), [&](const std::array<qint16, 3> &line) {
        return std::all_of(line.begin(), line.end(),
                           [&](qint16 cell) { return board[std::size_t(cell - 1)] == mark; });
    });
}

// Digits only: no sign, no spaces, no fraction.
std::optional<std::uint64_t> parseWhole(const std::string &text)
{
    // Empty text, and text with any non-digit such as "+5", " 5" or "-1", is refused before
    // from_chars sees it.
    if (text.empty()
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Values past the uint64 range, for example "18446744073709551616", come back as
    // result_out_of_range, so overflow gives nullopt and never a wrapped number.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::uint64_t parseRuns(const std::string &option, const std::string &text)
{
    const auto value = parseWhole(text);
    // Zero, non-digits and overflow all end here with the same message.
    if (!value || *value == 0)
        throw UsageError("--" + option + " must be a positive whole number, not '" + text + "'");
    // The upper bound is checked after parsing, so "100000001" is refused with its own message
    // naming the limit.
    if (*value > CommandLine::MaxRuns)
        throw UsageError("--" + option + " must be at most "
                         + std::to_string(CommandLine::MaxRuns));
    return *value;
}

// Only the lower-case letters are accepted: "X" is refused.
Mark parseSide(const std::string &option, const std::string &text)
{
    if (text == "x")
        return Marks::X;
    if (text == "o")
        return Marks::O;
    throw UsageError("--" + option + " must be x or o, not '" + text + "'");
}

} // namespace

const char *CommandLine::usage()
{
    return "Usage:\n"
           "  noxaro-sim move --board B --computer x|o [--mode strategie|zufall]\n"
           "                  [--samples N] [--seed S]\n"
           "  noxaro-sim play [--games N] [--human x|o] [--mode strategie|zufall]\n"
           "                  [--player random|perfect] [--seed S]\n"
           "  noxaro-sim --help\n"
           "\n"
           "move  runs the computer's reply N times (default 10000) on the position B, right\n"
           "      after the human's move: nine characters '.', 'X', 'O' for the cells 1 to 9,\n"
           "      row by row from the top left. Prints how often each cell was taken and in\n"
           "      how many runs the human's move had already ended the game.\n"
           "play  plays N whole games (default 10000) of the human (default x) against the\n"
           "      computer. The human takes a random empty cell (random, the default) or\n"
           "      plays perfectly and never loses (perfect).\n"
           "\n"
           "The computer plays by its strategy (strategie, the default) or at random (zufall).\n"
           "N is at most 100000000. --seed S (a whole number) fixes the clock and the\n"
           "generator, so that a run repeats exactly; without it they follow the real time.\n"
           "Results are printed as one JSON object. Bad input exits with status 2.\n";
}

std::array<Mark, 9> CommandLine::parseBoard(const std::string &text, Mark computer)
{
    // The length is checked first, so the loop below can read exactly nine characters.
    if (text.size() != 9)
        throw UsageError("--board must be nine characters, not " + std::to_string(text.size()));
    std::array<Mark, 9> board{};
    for (std::size_t i = 0; i < 9; ++i) {
        switch (text[i]) {
        case '.':
            board[i] = Marks::Empty;
            break;
        case 'X':
            board[i] = Marks::X;
            break;
        case 'O':
            board[i] = Marks::O;
            break;
        default:
            throw UsageError("--board may hold only '.', 'X' and 'O', not '"
                             + std::string(1, text[i]) + "'");
        }
    }

    const Mark human = otherMark(computer);
    const auto xs = std::count(board.begin(), board.end(), Marks::X);
    const auto os = std::count(board.begin(), board.end(), Marks::O);
    // X moves first: after the human's move the human as X has one mark more than O; the
    // human as O has as many as X, and at least one.
    const bool countsFit = human == Marks::X ? xs == os + 1 : (xs == os && os >= 1);
    if (!countsFit)
        throw UsageError("--board with " + std::to_string(xs) + " X and " + std::to_string(os)
                         + " O is no position right after a move of the human as "
                         + (human == Marks::X ? "X" : "O"));

    const bool humanLine = hasLine(board, human);
    const bool computerLine = hasLine(board, computer);
    // No game can reach a position where both sides have a line, since play stops at the first
    // one.
    if (humanLine && computerLine)
        throw UsageError("--board gives both sides a line");
    if (computerLine)
        throw UsageError("--board gives the computer a line, which would have ended the game "
                         "before the human's move");
    // A human line is accepted only if removing a single human mark clears every line. "XXXXOOXOO"
    // fills row 1-2-3 and column 1-4-7, and cell 1 clears both, so it passes. Two full rows that
    // share no cell cannot both be cleared by one removal.
    if (humanLine) {
        // The game went on until the human's last mark, so one mark must make every line.
        bool oneMoveMakesIt = false;
        // The search stops at the first cell whose removal leaves no human line.
        for (std::size_t i = 0; i < 9 && !oneMoveMakesIt; ++i) {
            if (board[i] != human)
                continue;
            std::array<Mark, 9> before = board;
            before[i] = Marks::Empty;
            oneMoveMakesIt = !hasLine(before, human);
        }
        if (!oneMoveMakesIt)
            throw UsageError("--board gives the human lines that no single move completes");
    }
    return board;
}

SimRequest CommandLine::parse(const std::vector<std::string> &arguments)
{
    SimRequest request;
    // --help or -h anywhere wins over every other argument, even a bad one. The request returns
    // with its default command, Help.
    if (std::find_if(arguments.begin(), arguments.end(),
                     [](const std::string &a) { return a == "--help" || a == "-h"; })
        != arguments.end())
        return request;
    if (arguments.empty())
        throw UsageError("missing command: move or play (try --help)");

    const std::string &command = arguments.front();
    std::set<std::string> known;
    if (command == "move") {
        request.command = SimRequest::Command::Move;
        known = {"board", "computer", "mode", "samples", "seed"};
    } else if (command == "play") {
        request.command = SimRequest::Command::Play;
        known = {"games", "human", "mode", "player", "seed"};
    } else {
        throw UsageError("unknown command '" + command + "' (try --help)");
    }

    std::map<std::string, std::string> options;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        // Only "--name" forms are accepted: a bare "--", a single-dash flag or a stray word is
        // refused.
        if (argument.rfind("--", 0) != 0 || argument.size() == 2)
            throw UsageError("unexpected argument '" + argument + "'");
        std::string name = argument.substr(2);
        const auto equals = name.find('=');
        // "--games=5" splits into the name "games" and the value "5". "--games=" keeps an empty
        // value, which each option's own check then refuses.
        std::string value = equals == std::string::npos ? std::string() : name.substr(equals + 1);
        if (equals != std::string::npos)
            name.resize(equals);
        // The name is checked against the command's set before any value is taken, so "--bogus x"
        // fails on the name.
        if (known.count(name) == 0)
            throw UsageError("unknown option --" + name + " for " + command);
        if (equals == std::string::npos) {
            if (i + 1 >= arguments.size())
                throw UsageError("--" + name + " needs a value");
            // Without '=', the next argument is the value even when it starts with "--": "--seed
            // --games" sets seed to "--games", which parseWhole then refuses.
            value = arguments[++i];
        }
        // emplace keeps the first entry, so a repeat such as "--seed 1 --seed=2" is refused rather
        // than overwriting it.
        if (!options.emplace(name, value).second)
            throw UsageError("--" + name + " is given twice");
    }

    // Returns the given value, or the fallback when the option is absent; the defaults of the
    // usage text are applied here.
    const auto option = [&](const std::string &name, const std::string &fallback) {
        const auto found = options.find(name);
        return found == options.end() ? fallback : found->second;
    };

    const std::string mode = option("mode", "strategie");
    if (mode != "strategie" && mode != "zufall")
        throw UsageError("--mode must be strategie or zufall, not '" + mode + "'");
    request.strategy = mode == "strategie";

    if (options.count("seed")) {
        // options["seed"] does not add an entry here, because count has just confirmed that the
        // key exists.
        request.seed = parseWhole(options["seed"]);
        if (!request.seed)
            throw UsageError("--seed must be a whole number from 0 to "
                             + std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not '"
                             + options["seed"] + "'");
    }

    if (request.command == SimRequest::Command::Move) {
        if (!options.count("board"))
            throw UsageError("move needs --board");
        if (!options.count("computer"))
            throw UsageError("move needs --computer x or o");
        // The side is parsed before the board because parseBoard needs the computer's mark for its
        // count and line checks.
        request.computerMark = parseSide("computer", options["computer"]);
        request.board = parseBoard(options["board"], request.computerMark);
        request.runs = parseRuns("samples", option("samples", "10000"));
    } else {
        // For play, the human's side is read (default x) and the computer takes the other mark.
        request.computerMark = otherMark(parseSide("human", option("human", "x")));
        request.runs = parseRuns("games", option("games", "10000"));
        const std::string player = option("player", "random");
        if (player != "random" && player != "perfect")
            throw UsageError("--player must be random or perfect, not '" + player + "'");
        request.player =
            player == "perfect" ? SimRequest::Player::Perfect : SimRequest::Player::Random;
    }
    return request;
}
