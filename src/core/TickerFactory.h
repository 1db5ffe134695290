// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <chrono>
#include <functional>

class Ticker;

// Makes the game's timers. The factory owns every ticker it makes and must outlive whoever
// uses them, as the settings and the random source outlive the game.
class TickerFactory
{
public:
    virtual ~TickerFactory() = default;
    // A stopped ticker that calls `onTick` every `interval` while it runs. `name` is the timer's
    // own name ("tmrWinner"), by which tests and tools find it.
    virtual Ticker &create(const QString &name, std::chrono::milliseconds interval,
                           std::function<void()> onTick) = 0;
};
