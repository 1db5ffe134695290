// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Button.h"
#include "Check.h"
#include "CountingBeeper.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "IniStore.h"
#include "LockHolder.h"
#include "Optionen.h"
#include "SeededRandom.h"
#include "SmallDisk.h"
#include "WindowDriver.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <memory>

namespace {

enum class Fault {
    RandomBytes,
    Truncated,
    UnreadableFile,
    UnwritableFolder,
    FolderInPlace,
    OddText,
    FullDisk,
    FileSizeLimit,
    Fifo,
    EmptyLock,
    FolderAsLock,
    LockInUnwritableFolder,
    StoppedHolder,
};

// Collects what the code under test writes to stderr, on the real file descriptor.
class StderrCapture
{
public:
    StderrCapture()
    {
        std::fflush(stderr);
        m_saved = ::dup(2);
        if (m_file.open())
            ::dup2(m_file.handle(), 2);
    }
    ~StderrCapture() { restore(); }
    // The lines written so far; ends the capture.
    QStringList lines()
    {
        restore();
        m_file.seek(0);
        const QString text = QString::fromLocal8Bit(m_file.readAll());
        std::fputs(text.toLocal8Bit().constData(), stderr); // still visible in the test log
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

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
    BrokenStore()
        : m_folder(m_root.filePath(QStringLiteral("config")))
    {
        QDir().mkpath(m_folder);
    }
    ~BrokenStore()
    {
        m_holder.reset();
        m_fileSizeLimit.reset();
        m_disk.reset();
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
            return writeBytes(path(), content) ? QString()
                                               : QStringLiteral("cannot write the file");
        case Fault::UnreadableFile:
            return makeUnreadable();
        case Fault::UnwritableFolder:
            return makeFolderUnwritable();
        case Fault::FolderInPlace:
            return QDir().mkpath(path()) ? QString() : QStringLiteral("cannot make the folder");
        case Fault::FullDisk:
            return fillDisk();
        case Fault::FileSizeLimit:
            if (!writeBytes(path(), content))
                return QStringLiteral("cannot write the file");
            m_fileSizeLimit = std::make_unique<FileSizeLimit>(rlim_t(content.size() / 2));
            return {};
        case Fault::Fifo:
            return ::mkfifo(QFile::encodeName(path()).constData(), 0600) == 0
                       ? QString()
                       : QStringLiteral("cannot make a FIFO");
        case Fault::EmptyLock:
            return writeBytes(path(), content) && writeBytes(lockPath(), {})
                       ? QString()
                       : QStringLiteral("cannot write the files");
        case Fault::FolderAsLock:
            return writeBytes(path(), content) && QDir().mkpath(lockPath())
                       ? QString()
                       : QStringLiteral("cannot make the folder");
        case Fault::LockInUnwritableFolder:
            if (!writeBytes(lockPath(), "12345\nnoxaro\nsomewhere\n"))
                return QStringLiteral("cannot write the lock");
            return makeFolderUnwritable();
        case Fault::StoppedHolder:
            return stopAHolder(content);
        }
        return QStringLiteral("unknown fault");
    }

    QString lockPath() const { return IniStore::lockPath(path()); }

    // Takes the fault away again: the file readable with its old content, the folder writable,
    // no folder where the file belongs.
    void mend(Fault fault)
    {
        switch (fault) {
        case Fault::UnreadableFile:
            QFile::remove(path());
            writeBytes(path(), m_content);
            break;
        case Fault::UnwritableFolder:
            if (m_immutable)
                m_immutable = !setImmutable(m_folder, false);
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            break;
        case Fault::FolderInPlace:
            QDir(path()).removeRecursively();
            break;
        case Fault::FullDisk:
            m_disk->removeFiller();
            break;
        case Fault::FileSizeLimit:
            m_fileSizeLimit.reset();
            break;
        case Fault::Fifo:
            QFile::remove(path());
            break;
        case Fault::LockInUnwritableFolder:
            mend(Fault::UnwritableFolder);
            break;
        case Fault::StoppedHolder:
            m_holder.reset();
            break;
        default:
            break;
        }
    }

private:
    // A small RAM disk as the folder, nearly full: less free space than the file has.
    QString fillDisk()
    {
        m_disk = std::make_unique<SmallDisk>(m_folder);
        if (!m_disk->isMounted())
            return QStringLiteral("cannot mount a small tmpfs here (needs the superuser)");
        if (!writeBytes(path(), m_content))
            return QStringLiteral("cannot write the file");
        m_disk->fill(m_content.size() / 2);
        return {};
    }

    QString stopAHolder(const QByteArray &content)
    {
        if (!writeBytes(path(), content))
            return QStringLiteral("cannot write the file");
        m_holder = std::make_unique<StoppedLockHolder>(path());
        if (!m_holder->answered() || !m_holder->answer().startsWith("held"))
            return QStringLiteral("the lock holder did not start");
        return {};
    }

    QString makeUnreadable()
    {
        if (!writeBytes(path(), m_content))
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
        if (!m_content.isEmpty() && !writeBytes(path(), m_content))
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
    std::unique_ptr<SmallDisk> m_disk;
    std::unique_ptr<FileSizeLimit> m_fileSizeLimit;
    std::unique_ptr<StoppedLockHolder> m_holder;
};

QByteArray randomBytes(int size)
{
    SeededRandom random(20260101);
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(random.bits()));
    return bytes;
}

// A variant nested far deeper than any stack: QSettings would decode it while reading the file.
QByteArray nestedVariant()
{
    QByteArray value;
    for (int i = 0; i < 20000; ++i)
        value += "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\bQVariant";
    return value + QByteArray(20000, ')');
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
// without freezing and shows the statistics in the options panel, whatever the store does.
// Counts that cannot be written are lost, the panel says so, and the file stays as it was;
// once the store is mended, later counts land again.
class TestStoreFaults : public QObject
{
    Q_OBJECT

private slots:
    void brokenStore_data();
    void brokenStore();
    void twoCopiesKeepEachOthersOptions();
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
    // Whether counts land while the store is broken; if not, the file must stay byte for byte
    // and the panel shows that nothing is saved.
    QTest::addColumn<bool>("lands");
    // The counts the store holds once it is mended; empty where counting simply goes on.
    QTest::addColumn<QList<int>>("restored");
    // The longest the two games may take: no wait for a lock, or one bounded wait.
    QTest::addColumn<int>("maxMs");

    const QStringList zero = statisticsLines({0, 0, 0});
    const QStringList valid = statisticsLines({4, 1, 6});
    const QList<int> validCounts{4, 1, 6};
    // Without a lock to wait for, two games are far quicker than one lock's bound.
    const int quick = IniStore::LockBoundMs - 200;
    QTest::newRow("file of random bytes") << Fault::RandomBytes << randomBytes(4096) << zero
                                          << QList<int>{0, 0, 0} << true << QList<int>{} << quick;
    QByteArray truncated = ValidStore;
    truncated.chop(8); // in the middle of "Spiele insgesamt=6"
    QTest::newRow("truncated file") << Fault::Truncated << truncated << statisticsLines({4, 1, 0})
                                    << QList<int>{4, 1, 0} << true << QList<int>{} << quick;
    // For the superuser a link to itself, which is no regular file.
    QTest::newRow("file that cannot be read")
        << Fault::UnreadableFile << ValidStore << zero << QList<int>{0, 0, 0} << false
        << validCounts << quick;
    QTest::newRow("folder that cannot be written") << Fault::UnwritableFolder << ValidStore << valid
                                                   << validCounts << false << validCounts << quick;
    QTest::newRow("folder where the file belongs")
        << Fault::FolderInPlace << QByteArray() << zero << QList<int>{0, 0, 0} << false
        << QList<int>{0, 0, 0} << quick;
    QTest::newRow("FIFO where the file belongs")
        << Fault::Fifo << QByteArray() << zero << QList<int>{0, 0, 0} << false
        << QList<int>{0, 0, 0} << quick;
    // A file of about 19 KB with less free space than that: the new version cannot be written.
    const QByteArray big = ValidStore + "\n[Anderes Spiel]\n" + QByteArray(19000, 'a') + "=1\n";
    QTest::newRow("nearly full disk")
        << Fault::FullDisk << big << valid << validCounts << false << validCounts << quick;
    QTest::newRow("file size limit")
        << Fault::FileSizeLimit << big << valid << validCounts << false << validCounts << quick;
    QTest::newRow("nested variant in our section")
        << Fault::OddText
        << "[Noxaro%202]\ngewonnene%20Spiele=" + nestedVariant() + "\nverlorene%20Spiele=1\n"
        << statisticsLines({0, 1, 0}) << QList<int>{0, 1, 0} << true << QList<int>{} << quick;
    QTest::newRow("nested variant in another section")
        << Fault::OddText << "[Anderes%20Spiel]\nx=" + nestedVariant() + "\n\n" + ValidStore
        << valid << validCounts << true << QList<int>{} << quick;
    QTest::newRow("empty lock file")
        << Fault::EmptyLock << ValidStore << valid << validCounts << true << QList<int>{} << quick;
    QTest::newRow("folder where the lock belongs") << Fault::FolderAsLock << ValidStore << valid
                                                   << validCounts << true << QList<int>{} << quick;
    QTest::newRow("stale lock in a folder that cannot be written")
        << Fault::LockInUnwritableFolder << ValidStore << valid << validCounts << false
        << validCounts << quick;
    // The first write waits out the bound, the later ones only briefly.
    QTest::newRow("lock holder stopped")
        << Fault::StoppedHolder << ValidStore << valid << validCounts << true << QList<int>{}
        << IniStore::LockBoundMs + 10 * IniStore::LockRetryMs + 1000;
    QTest::newRow("odd numbers") << Fault::OddText
                                 << QByteArray("[Noxaro%202]\nStrategie=banana\nVerzoegerung=12.5\n"
                                               "gewonnene%20Spiele=-3\nverlorene%20Spiele=2.5\n"
                                               "Spiele%20insgesamt=\" 7 \"\n")
                                 << QStringList{QStringLiteral("-3 Spiele gewonnen"),
                                                QStringLiteral("2.5 Spiele verloren"),
                                                QStringLiteral(" 7  Spiele insgesamt")}
                                 << QList<int>{-3, 2, 7} << true << QList<int>{} << quick;
    QTest::newRow("texts that are no numbers")
        << Fault::OddText
        << "[Noxaro%202]\nStrategie=\ngewonnene%20Spiele=zw\xc3\xb6lf\n"
           "verlorene%20Spiele=a,b\nSpiele%20insgesamt=\xd9\xa1\xd9\xa2\nVerzoegerung="
               + QByteArray(100000, '9') + "\n"
        << zero << QList<int>{0, 0, 0} << true << QList<int>{} << quick;
    QTest::newRow("numbers beyond any count")
        << Fault::OddText
        << QByteArray("[Noxaro%202]\ngewonnene%20Spiele=1e999\nverlorene%20Spiele=")
               + QByteArray(400, '9') + "\nSpiele%20insgesamt=-0\n"
        << QStringList{QStringLiteral("0 Spiele gewonnen"), QStringLiteral("0 Spiele verloren"),
                       QStringLiteral("-0 Spiele insgesamt")}
        << QList<int>{0, 0, 0} << true << QList<int>{} << quick;
}

void TestStoreFaults::brokenStore()
{
    QFETCH(Fault, fault);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, base);
    QFETCH(bool, lands);
    QFETCH(QList<int>, restored);
    QFETCH(int, maxMs);

    BrokenStore broken;
    const QString unmade = broken.breakIt(fault, content);
    if (!unmade.isEmpty())
        QSKIP(qPrintable(unmade));
    if (!broken.how().isEmpty())
        qInfo("the fault is %s", qPrintable(broken.how()));
    const auto onDisk = [&broken] {
        return QFileInfo(broken.path()).isFile() ? readBytes(broken.path())
                                                 : QByteArray("<no file>");
    };
    const QByteArray before = onDisk();
    StderrCapture complaints;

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
    const auto notSavedShown = [&window] {
        return !window.optionen()->lblNichtGespeichert()->isHidden();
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

    QElapsedTimer clock;
    clock.start();
    play({Marks::X, Marks::O}, lands);
    const qint64 took = clock.elapsed();
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(took <= maxMs, qPrintable(QStringLiteral("two games took %1 ms").arg(took)));
    QCOMPARE(driver.statistics(), lines);
    checkPanel(QStringLiteral("after two games"));
    // Nothing saved: the panel says so, and the file is exactly as it was.
    QCOMPARE(notSavedShown(), !lands);
    if (!lands)
        QCOMPARE(onDisk(), before);
    driver.click(window.btnOptionen());

    // One line on stderr for each kind of failure, however many writes failed.
    const QStringList said = complaints.lines();
    QStringList unique = said;
    unique.removeDuplicates();
    QCOMPARE(said, unique);
    if (!lands)
        QVERIFY(!said.isEmpty());
    const bool lockTrouble = fault == Fault::FolderAsLock || fault == Fault::StoppedHolder;
    if (lands && !lockTrouble)
        QCOMPARE(said, QStringList());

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
    QVERIFY(!notSavedShown());

    // On disk, not only in the memory of this process, and no temporary file left over.
    static const QRegularExpression played(QStringLiteral("^Spiele%20insgesamt=(.*)$"),
                                           QRegularExpression::MultilineOption);
    QCOMPARE(played.match(QString::fromUtf8(onDisk())).captured(1), QString::number(counts[2]));
    const QStringList leftovers = QFileInfo(broken.path())
                                      .dir()
                                      .entryList({QStringLiteral("ZORVAN.ini.*")},
                                                 QDir::AllEntries | QDir::Hidden | QDir::System);
    QCOMPARE(leftovers,
             fault == Fault::FolderAsLock ? QStringList{"ZORVAN.ini.update.lock"} : QStringList());
}

// Copy B chooses "Zufall" and closes its panel; copy A, which read "Strategie" long before,
// then clicks btnInfo: the file keeps B's choice, and A plays at random from then on.
void TestStoreFaults::twoCopiesKeepEachOthersOptions()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ZORVAN.ini"));
    IniStore storeA(path);
    IniStore storeB(path);
    SeededRandom random(3);
    CountingBeeper beeper;
    WindowDriver a(storeA, random, beeper);
    WindowDriver b(storeB, random, beeper);
    a.finishFade();
    b.finishFade();
    a.statistics(); // A's panel has read the options
    a.click(a.window().btnOptionen());

    b.statistics();
    Optionen *optionenB = b.window().optionen();
    b.click(optionenB->chkSpielmodus(0));
    QCOMPARE(optionenB->chkSpielmodus(1)->Value(), 0);
    b.click(b.window().btnOptionen());
    QCOMPARE(storeB.read("ZORVAN", "Noxaro 2", "Strategie", "absent"), QStringLiteral("0"));

    a.click(a.window().btnInfo());
    QCOMPARE(storeA.read("ZORVAN", "Noxaro 2", "Strategie", "absent"), QStringLiteral("0"));
    QCOMPARE(storeA.read("ZORVAN", "Noxaro 2", "Verzoegerung", "absent"), QStringLiteral("absent"));
    a.statistics();
    QCOMPARE(a.window().optionen()->chkSpielmodus(0)->Value(), 1);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == LockHolder::HoldLockFlag)
        return LockHolder::holdLockMain(QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    TestStoreFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_storefaults.moc"
