// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Beeper.h"

// The system's default alert sound, which answers a refused move.
class SystemBeeper final : public Beeper
{
public:
    void beep() override;
};
