// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniStore.h"

#include "IniDocument.h"
#include "Settings.h"
#include "StoreFile.h"
#include "StoreLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

// Turns an errno value from the read, the lock or the write into the system's message text,
// decoded from the local 8-bit encoding, for the stderr lines.
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

IniStore::IniStore(const QString &filePath)
    : m_filePath(filePath)
{
}

// An empty or relative variable fails isAbsolutePath, so XDG_CONFIG_HOME="cfg" falls back to the
// home folder's .config.
QString IniStore::defaultFilePath()
{
    // A relative XDG_CONFIG_HOME would depend on the folder the game was started from; the
    // XDG rules say to ignore it.
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.config");
    return QDir(folder).filePath(Settings::Application + QStringLiteral(".ini"));
}

// Only Settings::Application uses the path as given; any other application "Extra" gets
// "Extra.ini" in the same folder as that file.
QString IniStore::filePath(const QString &application) const
{
    if (application == Settings::Application)
        return m_filePath;
    return QFileInfo(m_filePath).dir().filePath(application + QStringLiteral(".ini"));
}

// The lock is named after the store path, so "a.ini" is locked by "a.ini.update.lock"; change()
// passes the resolved path, so writes through a link and to its target share one lock.
QString IniStore::lockPath(const QString &storePath)
{
    return storePath + QStringLiteral(".update.lock");
}

// m_reported keeps one bit per Problem: the first WriteFailed sets bit 4 and prints, and every
// later WriteFailed returns here silently. It is mutable so that the const read() can report too.
void IniStore::report(Problem problem, const QString &message) const
{
    if (m_reported & problem)
        return;
    m_reported |= problem;
    std::fprintf(stderr, "noxaro: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Clears m_saving, so isSaving() is false until a later write succeeds.
void IniStore::notRegular(const QString &path) const
{
    m_saving = false;
    report(NotRegular, QStringLiteral("%1 ist keine gewöhnliche Datei; es gelten die "
                                      "Voreinstellungen, und nichts wird gespeichert.")
                           .arg(path));
}

// Reads without the lock and never creates anything. A missing file is the normal first run and
// gives the default with no message.
QString IniStore::read(const QString &application, const QString &section, const QString &key,
                       const QString &defaultText) const
{
    const QString path = filePath(application);
    const StoreFile::Content content = StoreFile::read(path);
    switch (content.status) {
    case StoreFile::Status::Read:
        return IniDocument(content.bytes).value(section, key).value_or(defaultText);
    case StoreFile::Status::Absent:
        break;
    case StoreFile::Status::NotRegular:
        notRegular(path);
        break;
    case StoreFile::Status::Failed:
        report(Unreadable, QStringLiteral("%1 kann nicht gelesen werden (%2); es gelten die "
                                          "Voreinstellungen.")
                               .arg(path, systemError(content.error)));
        break;
    }
    return defaultText;
}

void IniStore::write(const QString &application, const QString &section, const QString &key,
                     const QString &text)
{
    // The old value is ignored. `text` is captured by reference, which holds because change()
    // calls the lambda before it returns.
    change(application, section, key, [&text](const std::optional<QString> &) { return text; });
}

void IniStore::update(const QString &application, const QString &section, const QString &key,
                      const QString &defaultText,
                      const std::function<QString(const QString &)> &change)
{
    // "this->" is needed because the parameter `change` hides the member function of the same
    // name.
    this->change(application, section, key, [&](const std::optional<QString> &old) {
        return change(old.value_or(defaultText));
    });
}

void IniStore::change(const QString &application, const QString &section, const QString &key,
                      const std::function<QString(const std::optional<QString> &)> &change)
{
    // An empty result from resolve is treated like a file that is not regular. The message names
    // the path as given, not its target.
    const QString given = filePath(application);
    // A link to a regular file is written through: the link stays, its target gets the change.
    const QString path = StoreFile::resolve(given);
    if (path.isEmpty() || StoreFile::isNotRegular(path)) {
        notRegular(given);
        return;
    }
    // Creates the folder of the resolved file first, so that the lock and the new version can be
    // made beside it.
    QDir().mkpath(QFileInfo(path).absolutePath());

    // Only what must see the file unchanged by others happens under the lock: one read, the
    // edit, and the write with its flush. The leftovers of killed writers are cleared once a
    // run, and the folder is flushed after the lock is let go.
    const QString lockPath = IniStore::lockPath(path);
    Outcome outcome = Outcome::Unchanged;
    int error = 0;
    {
        // After a Busy, the next write waits only LockRetryMs: a copy stuck holding the lock costs
        // 2000 ms once, then 100 ms per write until the lock is held again.
        const StoreLock lock(lockPath,
                             std::chrono::milliseconds(m_lockWasBusy ? LockRetryMs : LockBoundMs));
        switch (lock.state()) {
        case StoreLock::State::Held:
            m_lockWasBusy = false;
            // Leftovers are removed only while the lock is held, and at most once per resolved
            // path for each IniStore.
            if (!m_cleaned.contains(path)) {
                StoreFile::removeLeftovers(path);
                m_cleaned.insert(path);
            }
            break;
        case StoreLock::State::Busy:
            m_lockWasBusy = true;
            report(LockBusy, QStringLiteral("eine andere Kopie des Spiels hält die Sperre %1 zu "
                                            "lange; es wird ohne Sperre geschrieben, ein Zähler "
                                            "kann verloren gehen.")
                                 .arg(lockPath));
            break;
        case StoreLock::State::Unusable:
            report(LockUnusable, QStringLiteral("die Sperre %1 kann nicht angelegt werden (%2); "
                                                "es wird ohne Sperre geschrieben.")
                                     .arg(lockPath, systemError(lock.error())));
            break;
        }
        // rewrite runs in every lock state, without the lock when Busy or Unusable. The lock is
        // let go at the closing brace.
        outcome = rewrite(path, section, key, change, &error);
    }
    switch (outcome) {
    case Outcome::Unchanged:
        break;
    case Outcome::NotRegular:
        notRegular(given);
        break;
    case Outcome::Failed:
        m_saving = false;
        report(WriteFailed, QStringLiteral("%1 kann nicht geschrieben werden (%2); Statistik "
                                           "und Optionen werden nicht gespeichert.")
                                .arg(given, systemError(error)));
        break;
    case Outcome::Written:
        // Only a real write sets m_saving again, so saving resumes after an earlier failure.
        StoreFile::syncFolder(path);
        m_saving = true;
        break;
    }
}

IniStore::Outcome
IniStore::rewrite(const QString &path, const QString &section, const QString &key,
                  const std::function<QString(const std::optional<QString> &)> &change, int *error)
{
    // Reads again under the lock rather than reusing an earlier read, so that another copy's
    // change made meanwhile is kept.
    StoreFile::Content content = StoreFile::read(path);
    if (content.status == StoreFile::Status::NotRegular)
        return Outcome::NotRegular;
    // A file that exists but cannot be read is never replaced: its other entries would be lost.
    if (content.status == StoreFile::Status::Failed) {
        *error = content.error;
        return Outcome::Failed;
    }
    // An absent file gives a document to which change() adds the section and entry.
    IniDocument document(std::move(content.bytes));
    // The same text again: nothing to write, and nothing learnt about the disk.
    if (!document.change(section, key, change) && content.status == StoreFile::Status::Read)
        return Outcome::Unchanged;
    *error = StoreFile::replace(path, document.bytes());
    return *error == 0 ? Outcome::Written : Outcome::Failed;
}
