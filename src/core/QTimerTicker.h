// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ticker.h"

#include <QTimer>

#include <functional>

// A ticker on a real QTimer of the UI thread: its timeouts come from the event loop.
class QTimerTicker final : public Ticker
{
public:
    QTimerTicker(std::chrono::milliseconds interval, std::function<void()> onTick);

    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    std::chrono::milliseconds interval() const override { return m_timer.intervalAsDuration(); }

private:
    QTimer m_timer;
};
