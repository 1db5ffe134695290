// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManualTickers.h"

#include <QtGlobal>

Ticker &ManualTickers::create(const QString &name, std::chrono::milliseconds interval,
                              std::function<void()> onTick)
{
    // operator[] on the map inserts an empty slot for a new name, so a null slot means the name is
    // unused.
    auto &slot = m_tickers[name];
    Q_ASSERT_X(!slot, "ManualTickers::create", "two tickers under one name");
    slot = std::make_unique<ManualTicker>(interval, std::move(onTick));
    return *slot;
}

// qFatal stops the program for an unknown name, so the dereference only runs on a ticker that
// exists. The map owns it for the factory's lifetime.
ManualTicker &ManualTickers::operator[](const QString &name) const
{
    const auto found = m_tickers.find(name);
    if (found == m_tickers.end())
        qFatal("ManualTickers: no ticker named %s", qPrintable(name));
    return *found->second;
}
