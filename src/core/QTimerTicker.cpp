// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QTimerTicker.h"

QTimerTicker::QTimerTicker(std::chrono::milliseconds interval, std::function<void()> onTick)
{
    m_timer.setInterval(interval);
    // With the timer as context object, the connection ends with the timer, so onTick never
    // outlives the ticker.
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(onTick));
}
