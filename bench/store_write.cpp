// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one count written to a store file of about 1 MB (other games' sections around
// ours): 30 increments through the real store, median and slowest. The folder to measure in
// may be given (default: the system's temporary folder); build: cmake --build build --target
// noxaro_store_bench, run: build/bench/noxaro_store_bench [FOLDER].
#include "IniStore.h"
#include "Settings.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>
int main(int argc, char **argv)
{
    QTemporaryDir dir(argc > 1 ? QString(argv[1]) + "/bench-XXXXXX" : QString());
    const QString path = dir.filePath("ZORVAN.ini");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray other;
    for (int i = 0; other.size() < 1000000; ++i)
        other += "[Spiel%20" + QByteArray::number(i) + "]\nwert=" + QByteArray(40, 'x') + "\n\n";
    f.write("[Noxaro%202]\nSpiele%20insgesamt=1\n\n" + other);
    f.close();
    IniStore store(path);
    Settings s(store);
    std::vector<double> ms;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer t;
        t.start();
        s.increment(Settings::Count::Played);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("file %lld bytes: median %.2f ms, max %.2f ms\n", (long long)QFile(path).size(),
                ms[15], ms.back());
}
