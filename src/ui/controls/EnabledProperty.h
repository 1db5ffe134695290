// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlProperty.h"

#include <QWidget>

// Enabled is the control's own flag, not a disabled container's, and QWidget::setEnabled is not
// virtual: the change is seen in changeEvent(EnabledChange), which calls noteChange(). It reports
// a change of the own flag under "Enabled", also through the typed signal, as Qt sends the event
// only on a change. Qt sends none for a control disabled while its container already is;
// isOwnEnabled() still answers right for it, and so does the saved layout.
class EnabledProperty
{
public:
    explicit EnabledProperty(const QWidget &control)
        : m_control(control)
    {
    }

    static bool isOwnEnabled(const QWidget &control)
    {
        return !control.testAttribute(Qt::WA_ForceDisabled);
    }

    bool read(const PropertyBag &bag) const { return m_reported.read(bag); }
    void write(PropertyBag &bag) const
    {
        bag.WriteProperty(m_reported.name(), isOwnEnabled(m_control), m_reported.defaultValue());
    }

    template <typename Widget>
    void noteChange(Widget *control, void (Widget::*changed)(bool))
    {
        if (m_reported.value() != isOwnEnabled(m_control))
            m_reported.assign(control, isOwnEnabled(m_control), changed);
    }

private:
    const QWidget &m_control;
    // The own flag as last reported.
    ControlProperty<bool> m_reported{QLatin1StringView("Enabled"), true};
};
