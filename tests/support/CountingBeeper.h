// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Beeper.h"

class CountingBeeper final : public Beeper
{
public:
    void beep() override { ++beeps; }

    int beeps = 0;
};
