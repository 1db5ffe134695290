// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryStore.h"

QString MemoryStore::read(const QString &application, const QString &section, const QString &key,
                          const QString &defaultText) const
{
    // The address tuple compares its three texts in order, so an entry is found only when
    // application, section and key all match exactly.
    const auto found = m_entries.find({application, section, key});
    return found == m_entries.end() ? defaultText : found->second;
}

void MemoryStore::write(const QString &application, const QString &section, const QString &key,
                        const QString &text)
{
    // operator[] creates a missing entry or overwrites an existing one, so a second write to the
    // same address keeps only the last text.
    m_entries[{application, section, key}] = text;
}

void MemoryStore::update(const QString &application, const QString &section, const QString &key,
                         const QString &defaultText,
                         const std::function<QString(const QString &)> &change)
{
    // change receives defaultText for an absent entry, and its result is written even when
    // unchanged, so contains() is true afterwards.
    write(application, section, key, change(read(application, section, key, defaultText)));
}

bool MemoryStore::contains(const QString &application, const QString &section,
                           const QString &key) const
{
    // A std::map holds each address at most once, so count is 0 or 1.
    return m_entries.count({application, section, key}) != 0;
}
