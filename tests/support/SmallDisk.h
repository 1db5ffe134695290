// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>
#include <sys/statvfs.h>

// A real full disk: a 128 KiB tmpfs mounted over a folder (which needs the superuser), filled
// on request, unmounted when this goes.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder)
        : m_folder(folder)
    {
        m_mounted = ::mount("noxaro-test", QFile::encodeName(m_folder).constData(), "tmpfs",
                            MS_NOSUID | MS_NODEV, "size=128k,mode=0700")
                    == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }

    // Fills the disk with a filler file up to `leave` free bytes; whether the free space could
    // be measured. A partly written filler fills the disk just as well.
    bool fill(qint64 leave)
    {
        struct statvfs space
        {};
        if (::statvfs(QFile::encodeName(m_folder).constData(), &space) != 0)
            return false;
        const qint64 free = qint64(space.f_bavail) * qint64(space.f_frsize);
        if (free > leave)
            writeBytes(fillerPath(), QByteArray(free - leave, 'x'));
        return true;
    }

    // Frees the space again.
    void removeFiller() { QFile::remove(fillerPath()); }

private:
    QString fillerPath() const { return QDir(m_folder).filePath(QStringLiteral("filler")); }

    QString m_folder;
    bool m_mounted = false;
};
