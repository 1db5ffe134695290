// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Mark.h"

// What the game needs of one board cell. The board has no copy of its own: its state is the
// Value of the nine cells. On screen the cell control implements this; tests and tools use
// MemoryCell.
class Cell
{
public:
    virtual ~Cell() = default;

    virtual Mark Value() const = 0;
    // Every write redraws the cell with its mark's animation, also when the value is unchanged:
    // the end displays and the redraw after a panel closes rely on it.
    virtual void setValue(Mark value) = 0;
    // The mark previewed while the pointer rests over the empty cell; 0 previews nothing.
    virtual void setShowHelp(Mark mark) = 0;
    // Pace of the drawing animation; a larger value draws more slowly.
    virtual void setEffektDelay(qint16 delay) = 0;
    // A colour 0x00BBGGRR, or 0x800000nn for the system colour number nn.
    virtual void setBackColor(quint32 colour) = 0;
};
