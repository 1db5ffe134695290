// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ManualTicker.h"
#include "TickerFactory.h"

#include <map>
#include <memory>

// Hands-on timers for tests and the simulator: every ticker it makes is found again by its
// name and ticked by hand, so a run is synchronous and needs no event loop.
class ManualTickers final : public TickerFactory
{
public:
    Ticker &create(const QString &name, std::chrono::milliseconds interval,
                   std::function<void()> onTick) override;

    // The ticker made under `name`; asking for one never made is a fault of the caller.
    ManualTicker &operator[](const QString &name) const;

private:
    std::map<QString, std::unique_ptr<ManualTicker>> m_tickers;
};
