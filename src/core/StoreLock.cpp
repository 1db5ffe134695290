// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

StoreLock::StoreLock(const QString &lockPath, std::chrono::milliseconds bound)
    : m_path(lockPath)
{
    const QByteArray name = QFile::encodeName(lockPath);
    const QDeadlineTimer deadline(bound);
    std::chrono::microseconds pause(500);
    bool tookOver = false;
    for (;;) {
        const int fd =
            ::open(name.constData(),
                   O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
        if (fd < 0) {
            const int error = errno;
            // A lock file we may not open (another user's, or mode 000) holds no lock of a
            // process that could share our store: take it over once, if the folder allows.
            if ((error == EACCES || error == EPERM) && !tookOver
                && ::unlink(name.constData()) == 0) {
                tookOver = true;
                continue;
            }
            m_error = error;
            m_state = State::Unusable;
            return;
        }
        struct stat opened
        {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            m_error = errno != 0 ? errno : EINVAL;
            ::close(fd);
            m_state = State::Unusable;
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before us removes the file as it lets go; a lock on a file that is no
            // longer at the path excludes nobody, so start again on the new one.
            struct stat current
            {};
            if (::stat(name.constData(), &current) == 0 && sameFile(opened, current)) {
                m_fd = fd;
                m_state = State::Held;
                return;
            }
            ::close(fd);
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR) {
            m_error = error;
            m_state = State::Unusable;
            return;
        }
        if (deadline.hasExpired()) {
            m_state = State::Busy;
            return;
        }
        // Holders keep the lock for a read and a write of a small file: poll often at first.
        const auto left = std::chrono::microseconds(deadline.remainingTimeNSecs() / 1000);
        QThread::usleep(
            ulong(std::max(std::chrono::microseconds(0), std::min(pause, left)).count()));
        pause = std::min(pause * 2, std::chrono::microseconds(20000));
    }
}

StoreLock::~StoreLock()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so that whoever opens the path next makes a fresh file.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}
