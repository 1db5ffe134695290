// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SettingsStore.h"

#include <map>
#include <tuple>

// A settings store that lives only as long as the object: for tests and tools that must never
// touch the player's own settings. One process, so update() needs no lock.
class MemoryStore final : public SettingsStore
{
public:
    QString read(const QString &application, const QString &section, const QString &key,
                 const QString &defaultText) const override;
    void write(const QString &application, const QString &section, const QString &key,
               const QString &text) override;
    void update(const QString &application, const QString &section, const QString &key,
                const QString &defaultText,
                const std::function<QString(const QString &)> &change) override;

    // Whether the entry has ever been written; lets a test tell "absent" from "default".
    bool contains(const QString &application, const QString &section, const QString &key) const;

private:
    using Address = std::tuple<QString, QString, QString>;
    std::map<Address, QString> m_entries;
};
