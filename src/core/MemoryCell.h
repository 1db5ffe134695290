// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Cell.h"

// A cell without a screen, for tests and the simulator. It counts writes of Value so that tests
// can see a redraw.
class MemoryCell final : public Cell
{
public:
    Mark Value() const override { return value; }
    void setValue(Mark v) override
    {
        value = v;
        ++valueWrites;
    }
    void setShowHelp(Mark mark) override { showHelp = mark; }
    void setEffektDelay(qint16 delay) override { effektDelay = delay; }
    void setBackColor(quint32 colour) override { backColor = colour; }

    Mark value = Marks::Empty;
    Mark showHelp = Marks::Empty;
    qint16 effektDelay = 235;
    quint32 backColor = 0;
    int valueWrites = 0;
};
