// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "IniStore.h"
#include "LockHolder.h"
#include "RamTemporaryDir.h"
#include "Settings.h"
#include "SmallDisk.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <QDir>
#include <QElapsedTimer>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// With this first argument the executable is a worker of the two-process test, not the tests.
const QString WorkerFlag = QStringLiteral("--increment-worker");

// Body of a child process started by the process tests: it opens the given file with its own
// IniStore and Settings, counts Played as many times as asked, and prints one "+" line after each
// count. It always returns 0, so any other exit code seen by the parent comes from a crash or a
// kill.
int runWorker(const QString &filePath, int increments)
{
    IniStore store(filePath);
    Settings settings(store);
    for (int i = 0; i < increments; ++i) {
        settings.increment(Settings::Count::Played);
        // One line per count that has landed, for the test that kills workers.
        std::fputs("+\n", stdout);
        // The flush matters because a SIGKILLed copy loses anything still buffered. Lost lines
        // would leave the parent's landed total far below the file's count and break the upper
        // bound in killedCopiesLoseNoOtherCount.
        std::fflush(stdout);
    }
    return 0;
}

// A QSettings value as the store's one text (a hand-written "a, b" reads as a list).
QString plainText(const QVariant &value)
{
    // QSettings hands back an unquoted value with commas as a QStringList. Joining with a bare
    // comma turns "1,5" back into "1,5", so both readers can be compared as text.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    // Any other value, including an absent one, goes through QVariant::toString, so a missing key
    // compares as an empty string.
    return value.toString();
}

QString played(IniStore &store)
{
    // "absent" as the default lets a test tell a missing Played key apart from a stored "0".
    return store.read("ZORVAN", "Noxaro 2", "Spiele insgesamt", "absent");
}

} // namespace

// Each slot below runs against a fresh, empty folder, because init replaces m_dir before every
// test function.
class TestStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readsDefaultWhenAbsent();
    void roundTrip_data();
    void roundTrip();
    void writeReplacesAndOthersStay();
    void sectionsAreGroupsOfTheApplicationFile();
    void otherApplicationGetsItsOwnFile();
    void secondStoreSeesWrites();
    void updateReadsDefaultAndWritesChange();
    void handEditedListReadsAsText();
    void missingFoldersAreCreated();
    void unusableFolderDoesNotHang();
    void defaultPathHonoursXdgConfigHome();
    void twoProcessesIncrementWithoutLoss();
    void qsettingsFileReadsBack_data();
    void qsettingsFileReadsBack();
    void foreignLinesSurviveExactly();
    void failedWriteKeepsTheFile_data();
    void failedWriteKeepsTheFile();
    void linkIsWrittenThrough();
    void onlyRegularFiles_data();
    void onlyRegularFiles();
    void relativeXdgConfigHomeIsIgnored();
    void staleLocksAreTakenOver_data();
    void staleLocksAreTakenOver();
    void stoppedHolderCostsOneBoundedWait();
    void killedCopiesLoseNoOtherCount();

private:
    // Replaced in init before each test. Releasing the old QTemporaryDir removes its folder along
    // with whatever the previous test left in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The store maps an application name to "<folder>/<name>.ini", as
    // otherApplicationGetsItsOwnFile checks. This is therefore the file for "ZORVAN" in m_dir.
    QString iniPath() const { return m_dir->filePath(QStringLiteral("ZORVAN.ini")); }
};

void TestStore::init()
{
    // QtTest calls init before every test function, and before every data row of the data-driven
    // ones.
    m_dir = ramTemporaryDir();
    QVERIFY(m_dir->isValid());
}

void TestStore::readsDefaultWhenAbsent()
{
    // Nothing exists at the path yet, so every read must return its default verbatim, even an
    // empty one.
    IniStore store(iniPath());
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "Strategie", "1"), QStringLiteral("1"));
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "Strategie", ""), QString());
    QVERIFY2(!QFile::exists(iniPath()), "reading must not create the file");
}

// Rows cover text that INI syntax would otherwise alter: commas, a leading "@", "=", ";", "#",
// quotes, backslashes, line breaks and non-ASCII text. Keys with brackets or a slash, and the
// section name General, which QSettings treats specially, are covered too.
void TestStore::roundTrip_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("count key with space") << "Noxaro 2"
                                          << "gewonnene Spiele"
                                          << "12";
    QTest::newRow("Verzoegerung") << "Noxaro 2"
                                  << "Verzoegerung"
                                  << "100";
    QTest::newRow("Spiele insgesamt") << "Noxaro 2"
                                      << "Spiele insgesamt"
                                      << "0";
    QTest::newRow("empty value") << "Noxaro 2"
                                 << "Strategie"
                                 << "";
    QTest::newRow("comma") << "Noxaro 2"
                           << "verlorene Spiele"
                           << "1,5";
    QTest::newRow("comma and spaces") << "Noxaro 2"
                                      << "k"
                                      << " a , b ";
    QTest::newRow("leading at") << "Noxaro 2"
                                << "k"
                                << "@Variant(x)";
    QTest::newRow("equals and semicolon") << "Noxaro 2"
                                          << "k"
                                          << "a=b;c#d";
    QTest::newRow("quotes and backslash") << "Noxaro 2"
                                          << "k"
                                          << "\"q\" \\ end\\";
    QTest::newRow("line break") << "Noxaro 2"
                                << "k"
                                << "one\ntwo\r\nthree";
    QTest::newRow("umlauts") << "Noxaro 2"
                             << "k" << QStringLiteral("löschen ÄÖÜß €");
    QTest::newRow("brackets in key") << "Noxaro 2"
                                     << "[k] = x"
                                     << "v";
    QTest::newRow("slash in key") << "Noxaro 2"
                                  << "a/b"
                                  << "v";
    QTest::newRow("section General") << "General"
                                     << "k"
                                     << "v";
    QTest::newRow("odd section") << "Noxaro [2] = ü"
                                 << "k"
                                 << "v";
}

void TestStore::roundTrip()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, text);

    {
        // The writer lives in its own scope, so it is destroyed before the reader opens the file.
        IniStore writer(iniPath());
        writer.write("ZORVAN", section, key, text);
    }
    IniStore reader(iniPath());
    // Our store must read back what it wrote.
    QCOMPARE(reader.read("ZORVAN", section, key, "absent"), text);

    // QSettings reads what we wrote, and we read what QSettings writes.
    {
        // Then QSettings must read the same file to the same text.
        QSettings qt(iniPath(), QSettings::IniFormat);
        qt.beginGroup(section);
        QCOMPARE(plainText(qt.value(key)), text);
    }
    // The file is removed so QSettings writes a file of its own from scratch rather than merging
    // into ours.
    QFile::remove(iniPath());
    {
        QSettings qt(iniPath(), QSettings::IniFormat);
        qt.beginGroup(section);
        qt.setValue(key, text);
    }
    // The same reader, created before QSettings rewrote the file, must return the new text. Reads
    // therefore go back to the file rather than to a copy held by the store.
    QCOMPARE(reader.read("ZORVAN", section, key, "absent"), text);
}

// A second write to Strategie replaces "1" with "0", while the Verzoegerung entry written in
// between stays "50".
void TestStore::writeReplacesAndOthersStay()
{
    IniStore store(iniPath());
    store.write("ZORVAN", "Noxaro 2", "Strategie", "1");
    store.write("ZORVAN", "Noxaro 2", "Verzoegerung", "50");
    store.write("ZORVAN", "Noxaro 2", "Strategie", "0");
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "Strategie", "x"), QStringLiteral("0"));
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "Verzoegerung", "x"), QStringLiteral("50"));
}

// Sections of one application share one file, and any INI reader sees each section as its own
// group.
void TestStore::sectionsAreGroupsOfTheApplicationFile()
{
    IniStore store(iniPath());
    store.write("ZORVAN", "Noxaro 2", "Strategie", "0");
    store.write("ZORVAN", "Other", "Strategie", "1");
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "Strategie", "x"), QStringLiteral("0"));
    QCOMPARE(store.read("ZORVAN", "Other", "Strategie", "x"), QStringLiteral("1"));

    // Any INI reader sees one group per section.
    QSettings plain(iniPath(), QSettings::IniFormat);
    QCOMPARE(plain.childGroups(), QStringList({"Noxaro 2", "Other"}));
    // In QSettings a slash joins group and key, so this reads Strategie inside "Noxaro 2".
    QCOMPARE(plain.value("Noxaro 2/Strategie").toString(), QStringLiteral("0"));
}

void TestStore::otherApplicationGetsItsOwnFile()
{
    IniStore store(iniPath());
    // filePath keeps the folder of the path given to the constructor and swaps in the application
    // name plus ".ini".
    QCOMPARE(store.filePath("ZORVAN"), iniPath());
    const QString otherPath = m_dir->filePath(QStringLiteral("Other.ini"));
    QCOMPARE(store.filePath("Other"), otherPath);

    store.write("ZORVAN", "Noxaro 2", "Strategie", "0");
    store.write("Other", "Noxaro 2", "Strategie", "1");
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "Strategie", "x"), QStringLiteral("0"));
    QCOMPARE(store.read("Other", "Noxaro 2", "Strategie", "x"), QStringLiteral("1"));
    // The write for "Other" created Other.ini next to ZORVAN.ini instead of a section inside it.
    QVERIFY(QFile::exists(otherPath));
}

void TestStore::secondStoreSeesWrites()
{
    IniStore first(iniPath());
    IniStore second(iniPath());
    // Before any write, the second store reads the default "100"; after the first store writes
    // "7", it reads "7" with no reopening.
    QCOMPARE(second.read("ZORVAN", "Noxaro 2", "Verzoegerung", "100"), QStringLiteral("100"));
    first.write("ZORVAN", "Noxaro 2", "Verzoegerung", "7");
    QCOMPARE(second.read("ZORVAN", "Noxaro 2", "Verzoegerung", "100"), QStringLiteral("7"));
}

void TestStore::updateReadsDefaultAndWritesChange()
{
    IniStore store(iniPath());
    QStringList seen;
    // The lambda records the text it is handed and returns it with "+" appended.
    const auto append = [&seen](const QString &text) {
        seen << text;
        return text + QStringLiteral("+");
    };
    // The first update finds no key and passes the default "d", then writes "d+". The second
    // passes the stored "d+" and writes "d++".
    store.update("ZORVAN", "Noxaro 2", "k", "d", append);
    store.update("ZORVAN", "Noxaro 2", "k", "d", append);
    QCOMPARE(seen, QStringList({"d", "d+"}));
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "k", "x"), QStringLiteral("d++"));
    // update takes a lock file beside the INI file. The lock must be gone once update returns.
    QVERIFY2(!QFile::exists(IniStore::lockPath(iniPath())), "the lock must be released");
}

void TestStore::handEditedListReadsAsText()
{
    QFile file(iniPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Spaces are written as %20, as QSettings writes them. The value "1,5" is what a hand edit
    // might leave.
    file.write("[Noxaro%202]\ngewonnene%20Spiele=1,5\n");
    file.close();

    IniStore store(iniPath());
    // The store hands back the raw text "1,5" rather than splitting it.
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "gewonnene Spiele", "0"), QStringLiteral("1,5"));
    Settings settings(store);
    settings.increment(Settings::Count::Won);
    // The test expects an unusable count to start again from zero: "1,5" becomes "1" after one
    // increment.
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "gewonnene Spiele", "0"), QStringLiteral("1"));
}

void TestStore::missingFoldersAreCreated()
{
    // Neither "a" nor "a/b" exists yet, so the first write has to create both folders.
    const QString path = m_dir->filePath(QStringLiteral("a/b/ZORVAN.ini"));
    IniStore store(path);
    Settings(store).increment(Settings::Count::Lost);
    QVERIFY(QFile::exists(path));
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "verlorene Spiele", "0"), QStringLiteral("1"));
}

void TestStore::unusableFolderDoesNotHang()
{
    // A plain file where the folder should be: neither lock nor INI file can be created.
    QFile blocker(m_dir->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniStore store(m_dir->filePath(QStringLiteral("blocker/ZORVAN.ini")));

    // Five seconds for a write and an increment: a store that kept retrying a lock it can never
    // create would blow this deadline.
    QDeadlineTimer deadline(5000);
    store.write("ZORVAN", "Noxaro 2", "Strategie", "0");
    Settings(store).increment(Settings::Count::Played);
    QVERIFY(!deadline.hasExpired());
    // Nothing could be written, so the read falls back to its default.
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "Spiele insgesamt", "absent"),
             QStringLiteral("absent"));
}

void TestStore::defaultPathHonoursXdgConfigHome()
{
    // The variable is put back before the comparison, because a failing QCOMPARE returns from the
    // function at once.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_dir->path().toUtf8());
    // defaultFilePath puts ZORVAN.ini directly into an absolute XDG_CONFIG_HOME.
    const QString path = IniStore::defaultFilePath();
    qputenv("XDG_CONFIG_HOME", saved);
    QCOMPARE(path, m_dir->filePath(QStringLiteral("ZORVAN.ini")));
    // Settings::Application names the same file as the default path.
    QCOMPARE(IniStore(path).filePath(Settings::Application), path);
}

void TestStore::twoProcessesIncrementWithoutLoss()
{
    // Two workers counting 1000 times each must leave exactly 2000. Losing even one
    // read-modify-write race would leave fewer.
    constexpr int PerWorker = 1000;
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < 2; ++i) {
        auto worker = std::make_unique<QProcess>();
        // Worker errors show up in the test's own output. Their "+" lines stay captured and unread
        // here.
        worker->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker->start(QCoreApplication::applicationFilePath(),
                      {WorkerFlag, iniPath(), QString::number(PerWorker)});
        workers.push_back(std::move(worker));
    }
    for (const auto &worker : workers) {
        // Twenty seconds for both workers; a deadlock between the two shows up here rather than as
        // a hang.
        QVERIFY2(worker->waitForFinished(20000), "a worker did not finish in time");
        QCOMPARE(worker->exitStatus(), QProcess::NormalExit);
        QCOMPARE(worker->exitCode(), 0);
    }
    IniStore store(iniPath());
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "Spiele insgesamt", "absent"),
             QString::number(2 * PerWorker));
}

void TestStore::qsettingsFileReadsBack_data()
{
    QTest::addColumn<QByteArray>("file");
    // The exact bytes QSettings writes for these five keys.
    QTest::newRow("as QSettings writes it")
        << QByteArray("[Noxaro%202]\nSpiele%20insgesamt=12\nStrategie=0\nVerzoegerung=40\n"
                      "gewonnene%20Spiele=3\nverlorene%20Spiele=2\n");
    // Leading comment, CRLF line ends, spaces around a name and a value, a quoted "0", a
    // backslash-continued line and a trailing ";" comment. Values are trimmed before comparison.
    QTest::newRow("hand edited") << QByteArray(
        "; mine\n[Noxaro 2]\r\n  Spiele insgesamt = 12 \r\nStrategie=\"0\"\r\n"
        "Verzoegerung=4\\\n0\r\ngewonnene%20Spiele=3 ; three\r\n"
        "verlorene%20Spiele=2\r\n");
    // Entries in the repeated section override earlier ones: Spiele insgesamt goes from 1 to 12
    // and Strategie from 1 to 0.
    QTest::newRow("section twice, the last entry wins")
        << QByteArray("[Noxaro%202]\nSpiele%20insgesamt=1\nStrategie=1\n[x]\na=1\n"
                      "[Noxaro%202]\nSpiele%20insgesamt=12\nStrategie=0\nVerzoegerung=40\n"
                      "gewonnene%20Spiele=3\nverlorene%20Spiele=2\n");
    // Names are compared as they decode, not as they are spelled; near misses name nothing.
    QTest::newRow("names spelled every way")
        << QByteArray("[%4eoxaro%U0020%32]\nSpiele%20insgesamt=12\nStrategie=0\n"
                      "[Noxaro%202]\nVerzoegerung=40\ngewonnene%20Spiele=3\n"
                      "[Noxaro 2]\nverlorene%20Spiele=2\nnoxaro%202=96\n"
                      "[Noxaro%2022]\nVerzoegerung=97\n"
                      "[Noxaro]\n2\\Verzoegerung=98\n"
                      "[Noxaro%202%2Fx]\nverlorene%20Spiele=99\n");
}

// A player's file reads the same through the store as through QSettings, and after a count
// QSettings still reads every entry, the new count included.
void TestStore::qsettingsFileReadsBack()
{
    QFETCH(QByteArray, file);
    // writeBytes puts the row's bytes on disk unchanged, so the store parses a file it did not
    // write.
    QVERIFY(writeBytes(iniPath(), file));
    IniStore store(iniPath());
    const QStringList keys{"Spiele insgesamt", "Strategie", "Verzoegerung", "gewonnene Spiele",
                           "verlorene Spiele"};
    // Each call builds a fresh QSettings, so it reads the file as it is at that moment.
    const auto qtValues = [this, &keys] {
        QSettings qt(iniPath(), QSettings::IniFormat);
        qt.beginGroup("Noxaro 2");
        QStringList values;
        for (const QString &key : keys)
            values << plainText(qt.value(key)).trimmed();
        return values;
    };
    QStringList ours;
    for (const QString &key : keys)
        ours << store.read("ZORVAN", "Noxaro 2", key, "absent").trimmed();
    // QSettings is asked only afterwards: it keeps a file it has read cached within a process
    // while its size and time look unchanged.
    QCOMPARE(ours, (QStringList{"12", "0", "40", "3", "2"}));

    // One increment turns Spiele insgesamt 12 into 13. QSettings must then still read all five
    // entries, so the rewrite leaves the rest of the file readable.
    Settings(store).increment(Settings::Count::Played);
    QCOMPARE(qtValues(), (QStringList{"13", "0", "40", "3", "2"}));
}

void TestStore::foreignLinesSurviveExactly()
{
    // Another section with a binary QSettings variant, a comment line, a "#" line inside our
    // section, blank lines, and sections in no sorted order.
    const QByteArray before = "; written by hand\n"
                              "[Zebra]\nb=2\na=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\bQVariant)\n\n"
                              "[Noxaro%202]\nStrategie=0\n# not a key\nVerzoegerung=40\n\n"
                              "[Alpha]\nz=1\n";
    QVERIFY(writeBytes(iniPath(), before));
    IniStore store(iniPath());
    Settings settings(store);
    settings.increment(Settings::Count::Won);
    settings.increment(Settings::Count::Won);
    // Two Won counts, a changed Verzoegerung and one Played count add two new keys and change one
    // existing line.
    settings.writeVerzoegerung(7);
    settings.increment(Settings::Count::Played);
    // Only the counted keys and Verzoegerung differ from before. The new keys sit at the start of
    // the section, ahead of the lines already there, and every other byte is unchanged.
    const QByteArray after = "; written by hand\n"
                             "[Zebra]\nb=2\na=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\bQVariant)\n\n"
                             "[Noxaro%202]\nSpiele%20insgesamt=1\ngewonnene%20Spiele=2\n"
                             "Strategie=0\n# not a key\nVerzoegerung=7\n\n"
                             "[Alpha]\nz=1\n";
    QCOMPARE(readBytes(iniPath()), after);
    // No temporary file and no lock file remain beside the INI file once the writes are done.
    QCOMPARE(QFileInfo(iniPath()).dir().entryList(QDir::Files), QStringList{"ZORVAN.ini"});

    // A file that ends inside an open quote would swallow a section added at its end.
    const QByteArray open = "[Other]\nx=\"open\n";
    // The file is swapped behind the back of the Settings object already in use, so the next
    // increment has to read it afresh.
    QVERIFY(writeBytes(iniPath(), open));
    settings.increment(Settings::Count::Lost);
    // The new Lost count is still read as "1".
    QCOMPARE(settings.countText(Settings::Count::Lost), QStringLiteral("1"));
    // The original bytes stay at the very end of the file, untouched.
    QVERIFY(readBytes(iniPath()).endsWith(open));
}

// Each way a new version of the file can fail to reach the disk, on a real file system.
void TestStore::failedWriteKeepsTheFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("disk full (a small tmpfs)") << "tmpfs";
    QTest::newRow("file size limit (EFBIG)") << "rlimit";
}

void TestStore::failedWriteKeepsTheFile()
{
    // "tmpfs" fills a small mounted disk; "rlimit" lowers the process's file size limit.
    QFETCH(QString, how);
    const QString folder = m_dir->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("ZORVAN.ini"));
    // About 19 KB, so any new version of the file is larger than the 8192 bytes allowed below.
    const QByteArray before = "[Noxaro%202]\nSpiele%20insgesamt=5\nVerzoegerung=40\n\n[Other]\n"
                              + QByteArray(19000, 'k') + "=1\n";
    std::optional<SmallDisk> disk;
    std::optional<FileSizeLimit> limit;
    if (how == QLatin1String("tmpfs")) {
        // The mount is made before the file is written, because a tmpfs mounted on the folder
        // would hide anything already in it.
        disk.emplace(folder);
        if (!disk->isMounted())
            QSKIP("mounting a tmpfs needs the superuser");
    }
    QVERIFY(writeBytes(path, before));
    if (disk) {
        QVERIFY(disk->fill(8192));
    } else {
        limit.emplace(8192);
        QVERIFY(limit->isSet());
    }

    IniStore store(path);
    Settings settings(store);
    // isSaving is true for a new store before any write has failed.
    QVERIFY(store.isSaving());
    // This increment cannot reach the disk. The store must report it by clearing isSaving and
    // leave the old file exactly as it was.
    settings.increment(Settings::Count::Played);
    QVERIFY(!store.isSaving());
    QCOMPARE(readBytes(path), before);
    // Hidden files are listed too, so no half-written temporary copy may be left under any name
    // starting "ZORVAN.ini".
    QCOMPARE(QDir(folder).entryList({"ZORVAN.ini*"}, QDir::Files | QDir::Hidden),
             QStringList{"ZORVAN.ini"});

    if (disk)
        disk->removeFiller();
    else
        limit->restore();
    // With room again, the count goes from the file's 5 to 6, not to 7: the failed count never
    // landed.
    settings.increment(Settings::Count::Played);
    // A successful save sets isSaving again.
    QVERIFY(store.isSaving());
    QCOMPARE(played(store), QStringLiteral("6"));
}

void TestStore::linkIsWrittenThrough()
{
    // A link kept by a dotfiles manager: the link stays, its target gets the count.
    const QString target = m_dir->filePath(QStringLiteral("dotfiles/ZORVAN.ini"));
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    QVERIFY(writeBytes(target, "[Noxaro%202]\nSpiele%20insgesamt=5\n"));
    // The link's target is relative, so it resolves against m_dir, where the link lives.
    QVERIFY(QFile::link(QStringLiteral("dotfiles/ZORVAN.ini"), iniPath()));
    IniStore store(iniPath());
    Settings(store).increment(Settings::Count::Played);
    // The path is still a link after the save, and the count went into its target.
    QVERIFY(QFileInfo(iniPath()).isSymLink());
    QCOMPARE(readBytes(target), QByteArray("[Noxaro%202]\nSpiele%20insgesamt=6\n"));
    QVERIFY(store.isSaving());
}

void TestStore::onlyRegularFiles_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("link to a device") << "link to device";
    QTest::newRow("link to itself") << "loop";
}

void TestStore::onlyRegularFiles()
{
    QFETCH(QString, what);
    const QString other = m_dir->filePath(QStringLiteral("other"));
    if (what == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(iniPath()).constData(), 0600), 0);
    else if (what == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(iniPath()));
    else if (what == QLatin1String("link to fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(other).constData(), 0600) == 0
                && QFile::link(other, iniPath()));
    else if (what == QLatin1String("link to device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), iniPath()));
    else
        QVERIFY(QFile::link(QStringLiteral("ZORVAN.ini"), iniPath()));

    // Five seconds for the whole sequence: blocking on a FIFO, or reading an endless device, would
    // overrun it.
    QDeadlineTimer deadline(5000);
    IniStore store(iniPath());
    Settings settings(store);
    // Nothing readable is at the path, so the count reads as "0".
    QCOMPARE(settings.countText(Settings::Count::Played), QStringLiteral("0"));
    settings.increment(Settings::Count::Played);
    settings.writeStrategie(0);
    QVERIFY(!deadline.hasExpired());
    // Neither write could be saved, so isSaving is false.
    QVERIFY(!store.isSaving());
    // writeStrategie(0) did not reach a file, so strategie() still gives true.
    QCOMPARE(settings.strategie(), true);
    // Nothing replaced the odd thing at the path, and nothing else was made beside it.
    QFileInfo info(iniPath());
    // For a folder, the path is still a folder. Otherwise it is still a link or still not a
    // regular file, so nothing was written over it.
    QVERIFY(what == QLatin1String("folder") ? info.isDir() : info.isSymLink() || !info.isFile());
    // QDir::System lets FIFOs and broken links show up too, so no lock or temporary sibling of any
    // kind may remain.
    QCOMPARE(QDir(m_dir->path()).entryList({"ZORVAN.ini.*"}, QDir::AllEntries | QDir::System),
             QStringList());
}

void TestStore::relativeXdgConfigHomeIsIgnored()
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // The fallback when XDG_CONFIG_HOME is not an absolute path: .config in the home folder.
    const QString expected = QDir::homePath() + QStringLiteral("/.config/ZORVAN.ini");
    for (const QByteArray &value :
         {QByteArray("relative/config"), QByteArray("./x"), QByteArray()}) {
        // A relative value and an empty value must both be ignored.
        qputenv("XDG_CONFIG_HOME", value);
        QCOMPARE(IniStore::defaultFilePath(), expected);
    }
    qputenv("XDG_CONFIG_HOME", saved);
}

void TestStore::staleLocksAreTakenOver_data()
{
    // Four lock files that no live holder keeps: empty, naming process 999999, unreadable, and a
    // folder in the lock's place.
    QTest::addColumn<QString>("lock");
    QTest::newRow("empty lock file") << "empty";
    QTest::newRow("lock of a dead process") << "dead";
    QTest::newRow("lock file nobody may read") << "unreadable";
    QTest::newRow("folder in the lock's place") << "folder";
}

void TestStore::staleLocksAreTakenOver()
{
    QFETCH(QString, lock);
    const QString lockPath = IniStore::lockPath(iniPath());
    if (lock == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(lockPath));
    } else {
        QVERIFY(writeBytes(lockPath, lock == QLatin1String("empty") ? QByteArray()
                                                                    : "999999\nnoxaro\nhost\n"));
        if (lock == QLatin1String("unreadable"))
            QFile::setPermissions(lockPath, QFile::Permissions());
    }
    IniStore store(iniPath());
    Settings settings(store);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 5; ++i)
        settings.increment(Settings::Count::Played);
    // Far below one lock's bound: no increment waited for the stale lock.
    QVERIFY2(clock.elapsed() < IniStore::LockBoundMs / 2,
             qPrintable(QString::number(clock.elapsed())));
    // All five counts landed despite the stale lock.
    QCOMPARE(played(store), QStringLiteral("5"));
    // The store removes a stale lock file, but a folder in the lock's place is left standing.
    QCOMPARE(QFileInfo::exists(lockPath), lock == QLatin1String("folder"));
}

void TestStore::stoppedHolderCostsOneBoundedWait()
{
    IniStore store(iniPath());
    Settings settings(store);
    settings.increment(Settings::Count::Played);
    // A helper process holds the lock and is stopped. Its "held" answer shows it held the lock
    // before the increments below began.
    StoppedLockHolder holder(iniPath());
    QVERIFY(holder.answered());
    QCOMPARE(holder.answer(), QByteArray("held\n"));

    QElapsedTimer clock;
    clock.start();
    // This increment meets the held lock. The test expects it to take about one LockBoundMs: no
    // less than the bound minus 50 ms, and less than the bound plus a second.
    settings.increment(Settings::Count::Played);
    const qint64 first = clock.restart();
    // The next two increments together must take less than two LockRetryMs plus a second, so the
    // full bound is not paid again.
    settings.increment(Settings::Count::Played);
    settings.increment(Settings::Count::Played);
    const qint64 next = clock.elapsed();
    QVERIFY2(first >= IniStore::LockBoundMs - 50 && first < IniStore::LockBoundMs + 1000,
             qPrintable(QString::number(first)));
    QVERIFY2(next < 2 * IniStore::LockRetryMs + 1000, qPrintable(QString::number(next)));
    // One count before the holder and three while it held the lock make 4.
    QCOMPARE(played(store), QStringLiteral("4"));

    // The holder gone, the lock is free at once.
    QVERIFY(holder.kill());
    clock.restart();
    settings.increment(Settings::Count::Played);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(played(store), QStringLiteral("5"));
}

// Four copies count at once while one after another is killed with SIGKILL, often in the
// middle of a write: the file stays whole, and no count is lost but a killed copy's own.
void TestStore::killedCopiesLoseNoOtherCount()
{
    constexpr int Copies = 4;
    // Twelve kills spread over four slots, so each slot is killed three times and then restarted.
    constexpr int Kills = 12;
    std::vector<std::unique_ptr<QProcess>> copies(Copies);
    // Counts the "+" lines the copies printed, each one a count that reached the file.
    qint64 landed = 0;
    const auto start = [this](std::unique_ptr<QProcess> &copy) {
        copy = std::make_unique<QProcess>();
        // Each copy asks for 1000 counts, so copies still running at the end finish their full
        // run.
        copy->start(QCoreApplication::applicationFilePath(), {WorkerFlag, iniPath(), "1000"});
        QVERIFY(copy->waitForStarted(10000));
    };
    const auto collect = [&landed](QProcess &copy) {
        // Only called after the copy has finished, so all of its output is there to read.
        landed += copy.readAllStandardOutput().count('+');
    };
    for (auto &copy : copies)
        start(copy);
    for (int kill = 0; kill < Kills; ++kill) {
        // Slots take turns: kills 0 and 4 hit slot 0, kills 1 and 5 hit slot 1, and so on.
        QProcess &victim = *copies[std::size_t(kill % Copies)];
        // Let it count a little, then kill it wherever it is.
        victim.waitForReadyRead(2000);
        // A sleep of 3 to 7 ms, varying with the kill number, so the kills land at different
        // points of a write.
        QTest::qSleep(3 + kill % 5);
        // A copy that has already exited has no process id, and is not signalled.
        if (victim.processId() > 0)
            ::kill(pid_t(victim.processId()), SIGKILL);
        QVERIFY(victim.waitForFinished(10000));
        collect(victim);
        const QByteArray file = readBytes(iniPath());
        // After every kill, the file holds only the section line and the count line, ending in a
        // newline. A torn or mixed-up write would break this shape.
        QVERIFY2(file.startsWith("[Noxaro%202]\nSpiele%20insgesamt=") && file.endsWith("\n")
                     && file.count('\n') == 2,
                 file.constData());
        // A new process replaces the killed one in the same slot, keeping four copies counting.
        start(copies[std::size_t(kill % Copies)]);
    }
    for (auto &copy : copies) {
        QVERIFY2(copy->waitForFinished(60000), "a copy did not finish");
        QCOMPARE(copy->exitCode(), 0);
        collect(*copy);
    }
    IniStore store(iniPath());
    const qint64 count = played(store).toLongLong();
    // Every printed "+" is in the file. A killed copy may also have saved one count before
    // printing its "+", so up to Kills counts above landed are allowed.
    QVERIFY2(count >= landed && count <= landed + Kills,
             qPrintable(QStringLiteral("%1 counted, %2 landed").arg(count).arg(landed)));
    // The next locked write clears what the killed copies left; no lock file stays either.
    Settings(store).increment(Settings::Count::Played);
    // Hidden files are listed too: the final increment has left only the INI file behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ZORVAN.ini"});
}

int main(int argc, char *argv[])
{
    // The QCoreApplication comes first, because the argument list and QProcess both rely on it.
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // A worker copy gets exactly the flag, a path and a count; it runs the counting loop instead
    // of the tests.
    if (arguments.size() == 4 && arguments.at(1) == WorkerFlag)
        return runWorker(arguments.at(2), arguments.at(3).toInt());
    // With LockHolder's flag and a path, this process holds the lock for
    // stoppedHolderCostsOneBoundedWait.
    if (arguments.size() == 3 && arguments.at(1) == LockHolder::HoldLockFlag)
        return LockHolder::holdLockMain(arguments.at(2));
    TestStore test;
    // Only the test run reaches this point. argc and argv pass on, so QtTest's own options, such
    // as picking single test functions, still work.
    return QTest::qExec(&test, argc, argv);
}

#include "test_store.moc"
