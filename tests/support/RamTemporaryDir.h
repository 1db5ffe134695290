// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

// A temporary folder on a RAM disk when there is one, else the usual one. A RAM disk shows
// same-millisecond writes, which the store must guard against, where a disk's flush would hide
// them; and a flush that stalls beyond the lock's bound on a busy machine makes a copy give up
// the lock and may lose a count by design, which the tests of counting copies must not see.
inline std::unique_ptr<QTemporaryDir> ramTemporaryDir()
{
    const QFileInfo ramDisk(QStringLiteral("/dev/shm"));
    if (ramDisk.isDir() && ramDisk.isWritable()) {
        auto folder =
            std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/noxaro-test-XXXXXX"));
        if (folder->isValid())
            return folder;
    }
    return std::make_unique<QTemporaryDir>();
}
