// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The system's default beep, which answers a refused move; injectable so tests can count it.
class Beeper
{
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};
