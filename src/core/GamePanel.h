// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the game needs of a panel lying over the board (the options and the about panel).
class GamePanel
{
public:
    virtual ~GamePanel() = default;
    virtual bool panelVisible() const = 0;
    virtual void setPanelVisible(bool visible) = 0;
    // Re-reads what the panel shows and plays its entrance; called right after showing it.
    virtual void StartEffect() = 0;
};

// The options panel additionally stores the options it holds.
class OptionsPanel : public GamePanel
{
public:
    virtual void saveSettings() = 0;
};
