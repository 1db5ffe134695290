// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PropertyBag.h"

#include <QLatin1StringView>
#include <QString>
#include <QVariant>

#include <utility>

// One property of a control, the way every property of Feld, Button and Check works: a name,
// a default and a value. A setter stores through assign(), which raises the property's own
// change signal only when the value really changed, and propertyChanged(name) on every set, so
// that the container hears of each write under the saved name. The container's layout keeps the
// value under that name and leaves it out while it equals the default; reading an absent name
// gives the same default. Restoring from a layout goes through restore(), which reports nothing.
template <typename T>
class ControlProperty
{
public:
    ControlProperty(QLatin1StringView name, T defaultValue)
        : m_name(name),
          m_default(defaultValue),
          m_value(std::move(defaultValue))
    {
    }

    const T &value() const { return m_value; }
    const T &defaultValue() const { return m_default; }
    QString name() const { return m_name; }

    // Stores the value without a report; returns whether it changed.
    bool set(const T &value)
    {
        if (value == m_value)
            return false;
        m_value = value;
        return true;
    }

    // Stores the value and reports it: `changed` on a real change, propertyChanged always.
    template <typename Widget, typename Arg>
    void assign(Widget *control, const T &value, void (Widget::*changed)(Arg))
    {
        if (set(value))
            emit(control->*changed)(m_value);
        emit control->propertyChanged(name());
    }

    // The value the layout holds, or the default where it holds none.
    T read(const PropertyBag &bag) const
    {
        return bag.ReadProperty(name(), QVariant::fromValue(m_default)).template value<T>();
    }
    bool restore(const PropertyBag &bag) { return set(read(bag)); }
    void write(PropertyBag &bag) const
    {
        bag.WriteProperty(name(), QVariant::fromValue(m_value), QVariant::fromValue(m_default));
    }
    void reset() { m_value = m_default; }

private:
    QLatin1StringView m_name;
    T m_default;
    T m_value;
};

// Writes the properties to the layout in the order given.
template <typename... Properties>
void writeProperties(PropertyBag &bag, const Properties &...properties)
{
    (properties.write(bag), ...);
}
