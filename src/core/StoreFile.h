// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The file system side of the settings store: reading only regular files, and replacing a file
// only by a complete, flushed new version, so that a full disk, a killed process or a power cut
// leaves either the old file or the new one, never a part of either.
namespace StoreFile {

enum class Status {
    Read,       // a regular file, read whole
    Absent,     // nothing at the path (a link to nothing counts as absent)
    NotRegular, // a folder, FIFO, device or socket, or a link to one, or a loop of links
    Failed,     // a regular file that could not be read
};

struct Content
{
    Status status = Status::Absent;
    QByteArray bytes;
    int error = 0; // errno for Failed
};

// Follows symbolic links to the file they finally name, which may not exist yet. Empty on a
// loop or a link that cannot be read.
QString resolve(const QString &path);

// Whether something other than a regular file is at `path` (following links): a folder, FIFO,
// device or socket. Nothing at all there is not.
bool isNotRegular(const QString &path);

// Reads `path` (following links) without ever blocking on a FIFO or a device.
Content read(const QString &path);

// Writes `bytes` to a temporary file beside `path`, checks every write, flushes it to the disk
// and renames it over `path`; the new file keeps the old one's permissions. `path` must not be
// a link (resolve() first). Returns 0, or the errno of the step that failed; then `path` is
// untouched and the temporary file is gone.
int replace(const QString &path, const QByteArray &bytes);

// Flushes the folder of `path` to the disk, so that a replace() before it survives a power
// cut. Without it the folder may come back naming the old file, whole; so a writer calls it
// after letting go of the lock, where a slow disk holds up nobody else.
void syncFolder(const QString &path);

// Removes temporary files that a process killed while writing left beside `path`. Call only
// while holding the store's lock, so that no live writer's file is taken.
void removeLeftovers(const QString &path);

} // namespace StoreFile
