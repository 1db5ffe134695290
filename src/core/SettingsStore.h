// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

// A per-user store of texts addressed by application name, section and key.
// IniStore keeps it in an INI file; MemoryStore keeps it in memory for tests and tools.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // The stored text, or `defaultText` when the entry does not exist.
    virtual QString read(const QString &application, const QString &section, const QString &key,
                         const QString &defaultText) const = 0;
    virtual void write(const QString &application, const QString &section, const QString &key,
                       const QString &text) = 0;
    // Reads the entry (or `defaultText`), and writes what `change` makes of it, as one step that
    // no other process can interleave with.
    virtual void update(const QString &application, const QString &section, const QString &key,
                        const QString &defaultText,
                        const std::function<QString(const QString &)> &change) = 0;
    // False while what the program writes does not reach the store (the last write failed, or
    // the store cannot be written at all), so that the player can be told.
    virtual bool isSaving() const { return true; }
};
