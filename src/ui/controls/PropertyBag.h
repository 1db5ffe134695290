// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// A control's saved properties as its container keeps them with its layout: name -> value,
// names matched without regard to case, entries kept in the order they were written.
// A value equal to its default is not written; reading an absent name gives the default.
class PropertyBag
{
public:
    QVariant ReadProperty(const QString &name, const QVariant &defaultValue = {}) const;
    void WriteProperty(const QString &name, const QVariant &value,
                       const QVariant &defaultValue = {});

    bool contains(const QString &name) const;
    // The names in the order they were first written.
    QStringList names() const;
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    int indexOf(const QString &name) const;

    QList<QPair<QString, QVariant>> m_entries;
};
