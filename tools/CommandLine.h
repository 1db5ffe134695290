// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Mark.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A command line the simulator cannot run; the message is one line for stderr.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What noxaro-sim is asked to do, read and checked from its arguments. Nothing here touches
// the game: a request that parses is one the game can run without looping or crashing.
struct SimRequest
{
    enum class Command { Help, Move, Play };
    enum class Player { Random, Perfect };

    Command command = Command::Help;
    // move: the position right after the human's move, cells 1 to 9.
    std::array<Mark, 9> board{};
    Mark computerMark = Marks::O;
    bool strategy = true;
    std::uint64_t runs = 0; // samples for move, games for play
    Player player = Player::Random;
    std::optional<std::uint64_t> seed;
};

class CommandLine
{
public:
    // More runs than this would keep the tool busy for many minutes.
    static constexpr std::uint64_t MaxRuns = 100'000'000;

    // Throws UsageError for anything it cannot run.
    static SimRequest parse(const std::vector<std::string> &arguments);
    static const char *usage();

    // The board as nine characters '.', 'X', 'O', checked to be a position that a game can
    // have right after a move of the human, who plays the other mark than `computer`.
    static std::array<Mark, 9> parseBoard(const std::string &text, Mark computer);
};
