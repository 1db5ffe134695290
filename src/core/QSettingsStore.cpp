// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QSettingsStore.h"

#include "Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

namespace {

// Holds the update lock of one INI file for its lifetime. QSettings takes "<file>.lock" for
// its own writes, so ours needs a name of its own or we would wait for ourselves.
class UpdateLock
{
public:
    explicit UpdateLock(const QString &iniPath) : m_lock(iniPath + QStringLiteral(".update.lock"))
    {
        QDir().mkpath(QFileInfo(iniPath).absolutePath());
        // QLockFile::lock() sleeps 100 ms and more between attempts; a count is updated in
        // well under a millisecond, so poll briefly instead.
        while (!m_lock.tryLock(0)) {
            // A folder we cannot write to: the INI write fails as well, so do not hang on it.
            if (m_lock.error() != QLockFile::LockFailedError)
                return;
            QThread::usleep(200);
        }
    }

private:
    QLockFile m_lock;
};

QString readValue(QSettings &settings, const QString &section, const QString &key,
                  const QString &defaultText)
{
    settings.beginGroup(section);
    const QVariant value = settings.value(key, defaultText);
    settings.endGroup();
    // QSettings reads an unquoted "a,b" written by hand as a list; the store holds only texts.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

qint64 modifiedMs(const QString &path)
{
    const QDateTime modified = QFileInfo(path).lastModified();
    return modified.isValid() ? modified.toMSecsSinceEpoch() : -1;
}

// Call with the update lock held.
void writeValue(QSettings &settings, const QString &section, const QString &key,
                const QString &text)
{
    const QString path = settings.fileName();
    const qint64 before = modifiedMs(path);
    settings.beginGroup(section);
    settings.setValue(key, text);
    settings.endGroup();
    settings.sync();
    // QSettings re-reads a file only when its size or its modification time in milliseconds
    // has changed. Two same-sized writes within one millisecond ("7", then "8") would leave
    // another process with a stale count, and its next increment would lose one; so every
    // write moves the time on by at least a millisecond.
    if (before >= 0 && modifiedMs(path) <= before) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            file.setFileTime(QDateTime::fromMSecsSinceEpoch(before + 1),
                             QFileDevice::FileModificationTime);
    }
}

} // namespace

QSettingsStore::QSettingsStore(const QString &filePath) : m_filePath(filePath) {}

QString QSettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QLatin1Char('/') + Settings::Application + QStringLiteral(".ini");
}

QString QSettingsStore::filePath(const QString &application) const
{
    if (application == Settings::Application)
        return m_filePath;
    return QFileInfo(m_filePath).dir().filePath(application + QStringLiteral(".ini"));
}

QString QSettingsStore::read(const QString &application, const QString &section,
                             const QString &key, const QString &defaultText) const
{
    QSettings settings(filePath(application), QSettings::IniFormat);
    settings.sync();
    return readValue(settings, section, key, defaultText);
}

void QSettingsStore::write(const QString &application, const QString &section,
                           const QString &key, const QString &text)
{
    const QString path = filePath(application);
    const UpdateLock lock(path);
    QSettings settings(path, QSettings::IniFormat);
    writeValue(settings, section, key, text);
}

void QSettingsStore::update(const QString &application, const QString &section,
                            const QString &key, const QString &defaultText,
                            const std::function<QString(const QString &)> &change)
{
    const QString path = filePath(application);
    const UpdateLock lock(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.sync();
    writeValue(settings, section, key, change(readValue(settings, section, key, defaultText)));
}
