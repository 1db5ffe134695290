// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GamePanel.h"
#include "Optionen.h"

#include <functional>
#include <utility>

// Stands in for a panel until the game first needs more of it than to know that it is hidden.
// The panels are the only part of the window that lays out text: creating them with the window
// would load the fonts before the first frame and cost a third of the start-up time.
template <class Interface, class Panel>
class DeferredPanel : public Interface
{
public:
    explicit DeferredPanel(std::function<Panel *()> create)
        : m_create(std::move(create))
    {
    }

    // The panel, created on first use.
    Panel *panel()
    {
        if (!m_panel)
            m_panel = m_create();
        return m_panel;
    }
    bool isCreated() const { return m_panel != nullptr; }

    bool panelVisible() const override { return m_panel && m_panel->panelVisible(); }
    void setPanelVisible(bool visible) override
    {
        if (visible || m_panel)
            panel()->setPanelVisible(visible);
    }
    void StartEffect() override { panel()->StartEffect(); }

private:
    std::function<Panel *()> m_create;
    Panel *m_panel = nullptr;
};

// The options panel also stores what it holds: a panel not yet created reads the store first,
// so what it writes back is what the store held, filtered as the panel filters it.
class DeferredOptionen final : public DeferredPanel<OptionsPanel, Optionen>
{
public:
    using DeferredPanel::DeferredPanel;
    void saveSettings() override { panel()->saveSettings(); }
};
