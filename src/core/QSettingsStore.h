// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SettingsStore.h"

// The player's settings store: one INI file per application, one group per section, written
// through QSettings. Every write and every update holds a lock file beside the INI file, so
// two copies of the program running at once never lose a count.
class QSettingsStore final : public SettingsStore
{
public:
    // `filePath` is the INI file of the program's application, Settings::Application; any
    // other application gets its own "<application>.ini" in the same folder.
    explicit QSettingsStore(const QString &filePath);

    // "ZORVAN.ini" in the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
    static QString defaultFilePath();

    // The INI file that holds the entries of `application`.
    QString filePath(const QString &application) const;

    QString read(const QString &application, const QString &section, const QString &key,
                 const QString &defaultText) const override;
    void write(const QString &application, const QString &section, const QString &key,
               const QString &text) override;
    void update(const QString &application, const QString &section, const QString &key,
                const QString &defaultText,
                const std::function<QString(const QString &)> &change) override;

private:
    QString m_filePath;
};
