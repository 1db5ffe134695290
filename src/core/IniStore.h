// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SettingsStore.h"

#include <QSet>
#include <QString>

#include <optional>

// The player's settings store: one INI file per application, one section per section name, in
// the layout QSettings writes, so files of earlier versions read back unchanged and QSettings
// reads ours. Writes replace the file only by a complete new version and touch nothing but the
// one entry; every write holds a bounded lock beside the file, so copies of the program running
// at once never lose a count, and a copy that hangs never freezes the others. Failures never
// stop the game: it plays on with defaults, says so once on stderr, and isSaving() turns false.
class IniStore final : public SettingsStore
{
public:
    // `filePath` is the INI file of the program's application, Settings::Application; any
    // other application gets its own "<application>.ini" in the same folder.
    explicit IniStore(const QString &filePath);

    // "ZORVAN.ini" in the user's configuration folder: $XDG_CONFIG_HOME when it is an
    // absolute path, else ~/.config.
    static QString defaultFilePath();

    // The INI file that holds the entries of `application`.
    QString filePath(const QString &application) const;

    // The lock file beside `storePath` that every write of that file holds.
    static QString lockPath(const QString &storePath);

    QString read(const QString &application, const QString &section, const QString &key,
                 const QString &defaultText) const override;
    void write(const QString &application, const QString &section, const QString &key,
               const QString &text) override;
    void update(const QString &application, const QString &section, const QString &key,
                const QString &defaultText,
                const std::function<QString(const QString &)> &change) override;
    bool isSaving() const override { return m_saving; }

    // How long a write waits for another copy's lock before it goes ahead without.
    static constexpr int LockBoundMs = 2000;
    // The wait while the lock was last found held for the whole bound, so that a copy stopped
    // while holding it costs the others one long wait, not one per count.
    static constexpr int LockRetryMs = 100;

private:
    enum Problem : unsigned {
        NotRegular = 1,
        Unreadable = 2,
        WriteFailed = 4,
        LockBusy = 8,
        LockUnusable = 16,
    };
    // One line on stderr for each kind of problem, the first time it occurs.
    void report(Problem problem, const QString &message) const;
    void notRegular(const QString &path) const;
    void change(const QString &application, const QString &section, const QString &key,
                const std::function<QString(const std::optional<QString> &)> &change);
    enum class Outcome { Unchanged, Written, NotRegular, Failed };
    // The read-change-write of `path`, the part of change() that runs under the lock;
    // `error` is set for Failed.
    static Outcome rewrite(const QString &path, const QString &section, const QString &key,
                           const std::function<QString(const std::optional<QString> &)> &change,
                           int *error);

    QString m_filePath;
    mutable unsigned m_reported = 0;
    mutable bool m_saving = true;
    bool m_lockWasBusy = false;
    // The files whose killed writers' leftovers this run has cleared.
    QSet<QString> m_cleaned;
};
