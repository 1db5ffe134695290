// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MemoryStore.h"
#include "Settings.h"

#include <QStringList>
#include <utility>

// An in-memory store that also notes the key of every write, in order, so that a test can
// tell what was written when.
class RecordingStore final : public SettingsStore
{
public:
    QString read(const QString &application, const QString &section, const QString &key,
                 const QString &defaultText) const override
    {
        return m_memory.read(application, section, key, defaultText);
    }
    void write(const QString &application, const QString &section, const QString &key,
               const QString &text) override
    {
        m_writes << key;
        m_memory.write(application, section, key, text);
    }
    void update(const QString &application, const QString &section, const QString &key,
                const QString &defaultText,
                const std::function<QString(const QString &)> &change) override
    {
        m_writes << key;
        m_memory.update(application, section, key, defaultText, change);
    }

    // The program's own entries, under its application and section.
    void put(const QString &key, const QString &text)
    {
        m_memory.write(Settings::Application, Settings::Section, key, text);
    }
    QString value(const QString &key) const
    {
        return m_memory.contains(Settings::Application, Settings::Section, key)
                   ? m_memory.read(Settings::Application, Settings::Section, key, {})
                   : QStringLiteral("<absent>");
    }
    QStringList takeWrites() { return std::exchange(m_writes, {}); }

private:
    MemoryStore m_memory;
    QStringList m_writes;
};
