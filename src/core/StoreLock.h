// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <chrono>

// A lock between processes on one store file, held for one read-change-write. It is a kernel
// lock (flock) on a small file beside the store, so a holder that dies, even by SIGKILL, frees
// it at once, and an empty or half-written lock file means nothing. Waiting is bounded: a holder
// that is stopped (SIGSTOP, a debugger) can hold up the others no longer than the bound.
class StoreLock
{
public:
    enum class State {
        Held,     // this process holds the lock until the object goes
        Busy,     // another process held it for the whole bound
        Unusable, // no lock file can be opened or locked here (a folder in its place, …)
    };

    StoreLock(const QString &lockPath, std::chrono::milliseconds bound);
    ~StoreLock();
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

    State state() const { return m_state; }
    // errno of the failure, for Unusable.
    int error() const { return m_error; }

private:
    QString m_path;
    int m_fd = -1;
    State m_state = State::Unusable;
    int m_error = 0;
};
