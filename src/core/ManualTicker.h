// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ticker.h"

#include <functional>

// A ticker that only its owner advances: each tick() is one timeout, delivered only while the
// ticker runs, as a real timer delivers none once stopped.
class ManualTicker final : public Ticker
{
public:
    ManualTicker(std::chrono::milliseconds interval, std::function<void()> onTick)
        : m_interval(interval),
          m_onTick(std::move(onTick))
    {
    }

    void start() override { m_active = true; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    std::chrono::milliseconds interval() const override { return m_interval; }

    // One timeout; returns whether the handler ran.
    bool tick()
    {
        if (!m_active)
            return false;
        m_onTick();
        return true;
    }

private:
    std::chrono::milliseconds m_interval;
    std::function<void()> m_onTick;
    bool m_active = false;
};
