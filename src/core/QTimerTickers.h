// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "QTimerTicker.h"
#include "TickerFactory.h"

#include <memory>
#include <vector>

// The window's timers: each ticker runs on its own QTimer.
class QTimerTickers final : public TickerFactory
{
public:
    Ticker &create(const QString &, std::chrono::milliseconds interval,
                   std::function<void()> onTick) override
    {
        m_tickers.push_back(std::make_unique<QTimerTicker>(interval, std::move(onTick)));
        return *m_tickers.back();
    }

private:
    std::vector<std::unique_ptr<QTimerTicker>> m_tickers;
};
