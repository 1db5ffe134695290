// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MemoryStore.h"
#include "Settings.h"

#include <QStringList>

#include <vector>

// An in-memory store that also logs every write and update, in order, so that a test can tell
// which entries one action changed, and when.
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
        m_changes.push_back({QStringLiteral("write"), application, section, key, text});
        m_memory.write(application, section, key, text);
    }
    void update(const QString &application, const QString &section, const QString &key,
                const QString &defaultText,
                const std::function<QString(const QString &)> &change) override
    {
        m_memory.update(application, section, key, defaultText, [&](const QString &old) {
            const QString text = change(old);
            m_changes.push_back({QStringLiteral("update"), application, section, key, text});
            return text;
        });
    }

    // Every change in full, e.g. "write ZORVAN/Noxaro 2/Strategie=1" or "update …".
    QStringList log() const
    {
        QStringList lines;
        for (const Change &c : m_changes)
            lines << QStringLiteral("%1 %2/%3/%4=%5")
                         .arg(c.kind, c.application, c.section, c.key, c.text);
        return lines;
    }
    // Every change as "key=text".
    QStringList writes() const
    {
        QStringList lines;
        for (const Change &c : m_changes)
            lines << c.key + QLatin1Char('=') + c.text;
        return lines;
    }
    // The keys changed since the log was last cleared, in order; clears the log.
    QStringList takeWrittenKeys()
    {
        QStringList keys;
        for (const Change &c : m_changes)
            keys << c.key;
        clearLog();
        return keys;
    }
    void clearLog() { m_changes.clear(); }

    // Stores one of the program's entries unlogged, as an earlier run would have left it.
    void put(const QString &key, const QString &text)
    {
        m_memory.write(Settings::Application, Settings::Section, key, text);
    }
    // One of the program's entries, or "<absent>" when it was never written.
    QString value(const QString &key) const
    {
        return m_memory.contains(Settings::Application, Settings::Section, key)
                   ? m_memory.read(Settings::Application, Settings::Section, key, {})
                   : QStringLiteral("<absent>");
    }

private:
    struct Change
    {
        QString kind;
        QString application;
        QString section;
        QString key;
        QString text;
    };

    MemoryStore m_memory;
    std::vector<Change> m_changes;
};
