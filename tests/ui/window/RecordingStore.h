// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MemoryStore.h"
#include "Settings.h"

#include <QStringList>

// An in-memory store that also keeps a log of every write as "key=text", so a test can tell
// what one action stored.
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
        writes.append(key + QLatin1Char('=') + text);
        m_memory.write(application, section, key, text);
    }
    void update(const QString &application, const QString &section, const QString &key,
                const QString &defaultText,
                const std::function<QString(const QString &)> &change) override
    {
        m_memory.update(application, section, key, defaultText, [&](const QString &old) {
            const QString text = change(old);
            writes.append(key + QLatin1Char('=') + text);
            return text;
        });
    }

    // The program's entry under "ZORVAN" / "Noxaro 2", or a null string when it was never written.
    QString value(const QString &key) const
    {
        if (!m_memory.contains(Settings::Application, Settings::Section, key))
            return {};
        return m_memory.read(Settings::Application, Settings::Section, key, {});
    }

    QStringList writes;

private:
    MemoryStore m_memory;
};
