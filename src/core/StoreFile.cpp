// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StoreFile {

namespace {

// Links are followed at most this many times, as the kernel does.
constexpr int MaxLinks = 40;

mode_t currentUmask()
{
    // The only way to read it is to set it; the program has one thread.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// The prefix of replace()'s temporary files for `path`; the process id follows it.
QString temporaryPrefix(const QString &path)
{
    return path + QStringLiteral(".tmp.");
}

} // namespace

QString resolve(const QString &path)
{
    QString current = path;
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat info
        {};
        if (::lstat(QFile::encodeName(current).constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current; // absent, or no link: the caller's read or write tells the rest
        const QString target = QFileInfo(current).symLinkTarget();
        if (target.isEmpty())
            return {};
        current = target;
    }
    return {};
}

bool isNotRegular(const QString &path)
{
    struct stat info
    {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

Content read(const QString &path)
{
    Content content;
    if (isNotRegular(path)) {
        content.status = Status::NotRegular;
        return content;
    }
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that a FIFO put here after the check cannot hang the start.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        content.error = errno;
        content.status = errno == ENOENT || errno == ENOTDIR ? Status::Absent
                         : errno == ELOOP                    ? Status::NotRegular
                                                             : Status::Failed;
        return content;
    }
    struct stat info
    {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        content.status = Status::NotRegular;
        return content;
    }
    content.bytes.reserve(qsizetype(info.st_size) + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            content.error = errno;
            content.status = Status::Failed;
            content.bytes.clear();
            break;
        }
        if (got == 0) {
            content.status = Status::Read;
            break;
        }
        content.bytes.append(buffer, got);
    }
    ::close(fd);
    return content;
}

int replace(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = QFile::encodeName(temporaryPrefix(path))
                           + QByteArray::number(qint64(::getpid())) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;

    struct stat old
    {};
    const mode_t mode =
        ::stat(target.constData(), &old) == 0 ? old.st_mode & 07777 : 0666 & ~currentUmask();
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.constData(), target.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        return error;
    }
    return 0;
}

void syncFolder(const QString &path)
{
    // A failure here leaves a complete file either way, the old one or the new one.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void removeLeftovers(const QString &path)
{
    const QFileInfo info(temporaryPrefix(path));
    const QString prefix = info.fileName();
    const QDir folder = info.dir();
    const QStringList names =
        folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString rest = name.mid(prefix.size());
        bool isNumber = false;
        const qint64 pid = rest.section(QLatin1Char('.'), 0, 0).toLongLong(&isNumber);
        if (!isNumber || pid <= 0 || pid == qint64(::getpid()))
            continue;
        // Only a writer that no longer exists; EPERM means it lives under another user.
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QFile::remove(folder.filePath(name));
    }
}

} // namespace StoreFile
