// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

// A repeating timer as the game sees it: the game starts and stops it, the ticker calls the
// game's handler every interval while it runs. The window runs it on a QTimer; tests and the
// simulator tick it by hand, without an event loop.
class Ticker
{
public:
    virtual ~Ticker() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual std::chrono::milliseconds interval() const = 0;
};
