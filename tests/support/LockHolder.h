// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IniStore.h"
#include "StoreLock.h"

#include <QCoreApplication>
#include <QProcess>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <unistd.h>

// Another copy of the program that hangs while it holds the store's lock: the test executable
// itself, started again with HoldLockFlag.
namespace LockHolder {

// With this first argument the executable holds the store's lock until it is killed.
inline const QString HoldLockFlag = QStringLiteral("--hold-lock");

// The holder's main: takes the store's lock, says so, and keeps it until killed.
inline int holdLockMain(const QString &storePath)
{
    const StoreLock lock(IniStore::lockPath(storePath), std::chrono::seconds(5));
    if (lock.state() != StoreLock::State::Held) {
        std::fputs("failed\n", stdout);
        return 1;
    }
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    for (;;)
        ::pause();
}

} // namespace LockHolder

// A lock holder started, and stopped with SIGSTOP once it holds the lock; killed and waited
// for at the latest when this goes.
class StoppedLockHolder
{
public:
    explicit StoppedLockHolder(const QString &storePath)
    {
        m_process.start(QCoreApplication::applicationFilePath(),
                        {LockHolder::HoldLockFlag, storePath});
        m_answered = m_process.waitForReadyRead(10000);
        m_answer = m_process.readAll();
        if (m_answer == "held\n" && m_process.processId() > 0)
            ::kill(pid_t(m_process.processId()), SIGSTOP);
    }
    ~StoppedLockHolder() { kill(); }
    StoppedLockHolder(const StoppedLockHolder &) = delete;
    StoppedLockHolder &operator=(const StoppedLockHolder &) = delete;

    // Whether the holder said anything within ten seconds, and what: "held\n" once it holds
    // the lock (and is stopped).
    bool answered() const { return m_answered; }
    QByteArray answer() const { return m_answer; }

    // Kills the holder, which lets the lock go; whether it has ended.
    bool kill()
    {
        // processId() is 0 once it has ended, and kill(0) would hit this test's own group.
        if (m_process.processId() > 0)
            ::kill(pid_t(m_process.processId()), SIGKILL);
        return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
    bool m_answered = false;
    QByteArray m_answer;
};
