// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Button.h"
#include "Check.h"
#include "CountingBeeper.h"
#include "Optionen.h"
#include "IniStore.h"
#include "SeededRandom.h"
#include "WindowDriver.h"
#include "frmMain.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>

namespace {

enum class Fault { RandomBytes, Truncated, UnreadableFile, UnwritableFolder, FolderInPlace, OddText };

using Tally = std::array<int, 3>; // won, lost, played

const char *const Words[] = {"gewonnen", "verloren", "insgesamt"};

QString statisticsLine(qint64 count, int index)
{
    return QStringLiteral("%1 %2 %3")
            .arg(count)
            .arg(count == 1 ? QStringLiteral("Spiel") : QStringLiteral("Spiele"))
            .arg(QLatin1String(Words[index]));
}

QStringList statisticsLines(const QList<int> &counts)
{
    return {statisticsLine(counts.at(0), 0), statisticsLine(counts.at(1), 1),
            statisticsLine(counts.at(2), 2)};
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Whether a new file can be made in `folder`, tried for real.
bool canCreateIn(const QString &folder)
{
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

// The immutable attribute, which stops even the superuser from adding a file to a folder.
bool setImmutable(const QString &folder, bool immutable)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// A store in a temporary folder, broken in one way and mended again. Whatever happens to the
// test, the folder is made deletable again when the store goes.
class BrokenStore
{
public:
    BrokenStore() : m_folder(m_root.filePath(QStringLiteral("config")))
    {
        QDir().mkpath(m_folder);
    }
    ~BrokenStore()
    {
        if (m_immutable)
            setImmutable(m_folder, false);
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    BrokenStore(const BrokenStore &) = delete;
    BrokenStore &operator=(const BrokenStore &) = delete;

    QString path() const { return QDir(m_folder).filePath(QStringLiteral("ZORVAN.ini")); }
    // How the fault was made where the usual way did not hold (the tests may run as root).
    QString how() const { return m_how; }
    // The superuser's unreadable file is a link to itself, which the first write replaces by
    // a real file; from then on counts land.
    bool isLinkToItself() const { return m_linkToItself; }

    // Makes the fault; an empty text on success, else why it cannot be made here.
    QString breakIt(Fault fault, const QByteArray &content)
    {
        m_content = content;
        switch (fault) {
        case Fault::RandomBytes:
        case Fault::Truncated:
        case Fault::OddText:
            return writeFile(path(), content) ? QString() : QStringLiteral("cannot write the file");
        case Fault::UnreadableFile:
            return makeUnreadable();
        case Fault::UnwritableFolder:
            return makeFolderUnwritable();
        case Fault::FolderInPlace:
            return QDir().mkpath(path()) ? QString() : QStringLiteral("cannot make the folder");
        }
        return QStringLiteral("unknown fault");
    }

    // Takes the fault away again: the file readable with its old content, the folder writable,
    // no folder where the file belongs.
    void mend(Fault fault)
    {
        switch (fault) {
        case Fault::UnreadableFile:
            QFile::remove(path());
            writeFile(path(), m_content);
            break;
        case Fault::UnwritableFolder:
            if (m_immutable)
                m_immutable = !setImmutable(m_folder, false);
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            break;
        case Fault::FolderInPlace:
            QDir(path()).removeRecursively();
            break;
        default:
            break;
        }
    }

private:
    QString makeUnreadable()
    {
        if (!writeFile(path(), m_content))
            return QStringLiteral("cannot write the file");
        QFile::setPermissions(path(), QFile::Permissions());
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        file.close();
        // The superuser reads any file whatever its mode; a link to itself nobody can open.
        QFile::remove(path());
        if (!QFile::link(QStringLiteral("ZORVAN.ini"), path()))
            return QStringLiteral("cannot make a file that the superuser cannot read");
        m_how = QStringLiteral("a link to itself, since the tests run as superuser");
        m_linkToItself = true;
        return {};
    }

    QString makeFolderUnwritable()
    {
        if (!writeFile(path(), m_content))
            return QStringLiteral("cannot write the file");
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
        if (!canCreateIn(m_folder))
            return {};
        // The superuser writes into any folder whatever its mode, but not into an immutable one.
        m_immutable = setImmutable(m_folder, true);
        if (m_immutable && !canCreateIn(m_folder)) {
            m_how = QStringLiteral("the immutable attribute, since the tests run as superuser");
            return {};
        }
        return QStringLiteral("this file system offers no folder that the superuser cannot write");
    }

    QTemporaryDir m_root;
    QString m_folder;
    QByteArray m_content;
    QString m_how;
    bool m_immutable = false;
    bool m_linkToItself = false;
};

QByteArray randomBytes(int size)
{
    SeededRandom random(20260101);
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(random.bits()));
    return bytes;
}

const QByteArray ValidStore = "[Noxaro%202]\n"
                              "Strategie=0\n"
                              "Verzoegerung=40\n"
                              "gewonnene%20Spiele=4\n"
                              "verlorene%20Spiele=1\n"
                              "Spiele%20insgesamt=6\n";

} // namespace

Q_DECLARE_METATYPE(Fault)

// The real window over a broken settings store: it starts, plays whole games through clicks
// and shows the statistics in the options panel, whatever the store does; counts that cannot be
// written are lost, and once the store is mended later counts land again.
class TestStoreFaults : public QObject
{
    Q_OBJECT

private slots:
    void brokenStore_data();
    void brokenStore();
};

void TestStoreFaults::brokenStore_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QByteArray>("content");
    // What the options panel shows before the first game.
    QTest::addColumn<QStringList>("shown");
    // The counts that increments start from: a text that is no number counts as 0, a
    // fraction is dropped.
    QTest::addColumn<QList<int>>("base");
    // Whether counts land while the store is broken.
    QTest::addColumn<bool>("lands");
    // The counts the store holds once it is mended; empty where counting simply goes on.
    QTest::addColumn<QList<int>>("restored");

    const QStringList zero = statisticsLines({0, 0, 0});
    QTest::newRow("file of random bytes")
            << Fault::RandomBytes << randomBytes(4096) << zero << QList<int>{0, 0, 0} << true
            << QList<int>{};
    QByteArray truncated = ValidStore;
    truncated.chop(8); // in the middle of "Spiele insgesamt=6"
    QTest::newRow("truncated file")
            << Fault::Truncated << truncated << statisticsLines({4, 1, 0})
            << QList<int>{4, 1, 0} << true << QList<int>{};
    // For the superuser a link to itself, which the first write replaces (see brokenStore).
    QTest::newRow("file that cannot be read")
            << Fault::UnreadableFile << ValidStore << zero << QList<int>{0, 0, 0} << false
            << QList<int>{4, 1, 6};
    // The toolkit's settings keep what they could not write in memory while the file has
    // content, and write it with the first write that succeeds.
    QTest::newRow("folder that cannot be written")
            << Fault::UnwritableFolder << ValidStore << statisticsLines({4, 1, 6})
            << QList<int>{4, 1, 6} << true << QList<int>{};
    QTest::newRow("folder where the file belongs")
            << Fault::FolderInPlace << QByteArray() << zero << QList<int>{0, 0, 0} << false
            << QList<int>{0, 0, 0};
    QTest::newRow("odd numbers")
            << Fault::OddText
            << QByteArray("[Noxaro%202]\nStrategie=banana\nVerzoegerung=12.5\n"
                          "gewonnene%20Spiele=-3\nverlorene%20Spiele=2.5\n"
                          "Spiele%20insgesamt=\" 7 \"\n")
            << QStringList{QStringLiteral("-3 Spiele gewonnen"),
                           QStringLiteral("2.5 Spiele verloren"),
                           QStringLiteral(" 7  Spiele insgesamt")}
            << QList<int>{-3, 2, 7} << true << QList<int>{};
    QTest::newRow("texts that are no numbers")
            << Fault::OddText
            << "[Noxaro%202]\nStrategie=\ngewonnene%20Spiele=zw\xc3\xb6lf\n"
               "verlorene%20Spiele=a,b\nSpiele%20insgesamt=\xd9\xa1\xd9\xa2\nVerzoegerung="
                       + QByteArray(100000, '9') + "\n"
            << zero << QList<int>{0, 0, 0} << true << QList<int>{};
    QTest::newRow("numbers beyond any count")
            << Fault::OddText
            << QByteArray("[Noxaro%202]\ngewonnene%20Spiele=1e999\nverlorene%20Spiele=")
                       + QByteArray(400, '9') + "\nSpiele%20insgesamt=-0\n"
            << QStringList{QStringLiteral("0 Spiele gewonnen"), QStringLiteral("0 Spiele verloren"),
                           QStringLiteral("-0 Spiele insgesamt")}
            << QList<int>{0, 0, 0} << true << QList<int>{};
}

void TestStoreFaults::brokenStore()
{
    QFETCH(Fault, fault);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, base);
    QFETCH(bool, lands);
    QFETCH(QList<int>, restored);

    BrokenStore broken;
    const QString unmade = broken.breakIt(fault, content);
    if (!unmade.isEmpty())
        QSKIP(qPrintable(unmade));
    if (!broken.how().isEmpty())
        qInfo("the fault is %s", qPrintable(broken.how()));
    if (broken.isLinkToItself())
        lands = true;

    IniStore store(broken.path());
    SeededRandom random(7);
    SeededRandom choices(11);
    CountingBeeper beeper;
    WindowDriver driver(store, random, beeper);
    driver.finishFade();
    frmMain &window = driver.window();

    const auto checkPanel = [&window](const QString &when) {
        const Optionen *optionen = window.optionen();
        QVERIFY2(optionen->chkSpielmodus(0)->Value() + optionen->chkSpielmodus(1)->Value() == 1,
                 qPrintable(when + QStringLiteral(": not exactly one mode box checked")));
        static const QRegularExpression delay(QStringLiteral("^(100|[0-9]{0,2})$"));
        QVERIFY2(delay.match(optionen->txtVerzoegerung()->text()).hasMatch(),
                 qPrintable(when + QStringLiteral(": the delay field holds ")
                            + optionen->txtVerzoegerung()->text()));
    };

    QCOMPARE(driver.statistics(), shown);
    checkPanel(QStringLiteral("at start"));
    driver.click(window.btnOptionen());

    // Plays games and follows the expected lines: a count shows as stored until it changes.
    QStringList lines = shown;
    QList<int> counts = base;
    const auto play = [&](const QList<Mark> &sides, bool land) {
        for (const Mark side : sides) {
            const auto outcome = driver.playGame(side, choices);
            QVERIFY2(outcome, qPrintable(QStringLiteral("a game did not end: ") + driver.board()));
            Tally tally{};
            tally[2] = 1;
            if (*outcome == WindowDriver::Outcome::Won)
                tally[0] = 1;
            if (*outcome == WindowDriver::Outcome::Lost)
                tally[1] = 1;
            for (int i = 0; i < 3; ++i) {
                if (land && tally[std::size_t(i)] != 0) {
                    counts[i] += tally[std::size_t(i)];
                    lines[i] = statisticsLine(counts[i], i);
                }
            }
        }
    };

    play({Marks::X, Marks::O}, lands);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(driver.statistics(), lines);
    checkPanel(QStringLiteral("after two games"));
    driver.click(window.btnOptionen());

    broken.mend(fault);
    if (!restored.isEmpty()) {
        counts = restored;
        lines = statisticsLines(restored);
    }
    play({Marks::X}, true);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(driver.statistics(), lines);
    checkPanel(QStringLiteral("after mending"));

    // On disk, not only in the memory of this process.
    QFile file(broken.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    static const QRegularExpression played(QStringLiteral("^Spiele%20insgesamt=(.*)$"),
                                           QRegularExpression::MultilineOption);
    QCOMPARE(played.match(QString::fromUtf8(file.readAll())).captured(1),
             QString::number(counts[2]));
}

QTEST_MAIN(TestStoreFaults)
#include "test_storefaults.moc"
