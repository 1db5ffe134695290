// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniStore.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// With this first argument the executable is a worker of the two-process test, not the tests.
const QString WorkerFlag = QStringLiteral("--increment-worker");

// Same-millisecond writes, the case the store must guard against, need a fast file system;
// a RAM disk shows them where a disk's flush would hide them.
std::unique_ptr<QTemporaryDir> fastTemporaryDir()
{
    const QFileInfo ramDisk(QStringLiteral("/dev/shm"));
    if (ramDisk.isDir() && ramDisk.isWritable())
        return std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/noxaro-store-XXXXXX"));
    return std::make_unique<QTemporaryDir>();
}

int runWorker(const QString &filePath, int increments)
{
    IniStore store(filePath);
    Settings settings(store);
    for (int i = 0; i < increments; ++i)
        settings.increment(Settings::Count::Played);
    return 0;
}

} // namespace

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
    void everyWriteAdvancesModificationTime();
    void twoProcessesIncrementWithoutLoss();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString iniPath() const { return m_dir->filePath(QStringLiteral("ZORVAN.ini")); }
};

void TestStore::init()
{
    m_dir = fastTemporaryDir();
    QVERIFY(m_dir->isValid());
}

void TestStore::readsDefaultWhenAbsent()
{
    IniStore store(iniPath());
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "Strategie", "1"), QStringLiteral("1"));
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "Strategie", ""), QString());
    QVERIFY2(!QFile::exists(iniPath()), "reading must not create the file");
}

void TestStore::roundTrip_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("count key with space") << "Noxaro 2" << "gewonnene Spiele" << "12";
    QTest::newRow("Verzoegerung") << "Noxaro 2" << "Verzoegerung" << "100";
    QTest::newRow("Spiele insgesamt") << "Noxaro 2" << "Spiele insgesamt" << "0";
    QTest::newRow("empty value") << "Noxaro 2" << "Strategie" << "";
    QTest::newRow("comma") << "Noxaro 2" << "verlorene Spiele" << "1,5";
    QTest::newRow("comma and spaces") << "Noxaro 2" << "k" << " a , b ";
    QTest::newRow("leading at") << "Noxaro 2" << "k" << "@Variant(x)";
    QTest::newRow("equals and semicolon") << "Noxaro 2" << "k" << "a=b;c#d";
    QTest::newRow("quotes and backslash") << "Noxaro 2" << "k" << "\"q\" \\ end\\";
    QTest::newRow("line break") << "Noxaro 2" << "k" << "one\ntwo\r\nthree";
    QTest::newRow("umlauts") << "Noxaro 2" << "k" << QStringLiteral("löschen ÄÖÜß €");
    QTest::newRow("brackets in key") << "Noxaro 2" << "[k] = x" << "v";
    QTest::newRow("slash in key") << "Noxaro 2" << "a/b" << "v";
    QTest::newRow("section General") << "General" << "k" << "v";
    QTest::newRow("odd section") << "Noxaro [2] = ü" << "k" << "v";
}

void TestStore::roundTrip()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, text);

    {
        IniStore writer(iniPath());
        writer.write("ZORVAN", section, key, text);
    }
    IniStore reader(iniPath());
    QCOMPARE(reader.read("ZORVAN", section, key, "absent"), text);
}

void TestStore::writeReplacesAndOthersStay()
{
    IniStore store(iniPath());
    store.write("ZORVAN", "Noxaro 2", "Strategie", "1");
    store.write("ZORVAN", "Noxaro 2", "Verzoegerung", "50");
    store.write("ZORVAN", "Noxaro 2", "Strategie", "0");
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "Strategie", "x"), QStringLiteral("0"));
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "Verzoegerung", "x"), QStringLiteral("50"));
}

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
    QCOMPARE(plain.value("Noxaro 2/Strategie").toString(), QStringLiteral("0"));
}

void TestStore::otherApplicationGetsItsOwnFile()
{
    IniStore store(iniPath());
    QCOMPARE(store.filePath("ZORVAN"), iniPath());
    const QString otherPath = m_dir->filePath(QStringLiteral("Other.ini"));
    QCOMPARE(store.filePath("Other"), otherPath);

    store.write("ZORVAN", "Noxaro 2", "Strategie", "0");
    store.write("Other", "Noxaro 2", "Strategie", "1");
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "Strategie", "x"), QStringLiteral("0"));
    QCOMPARE(store.read("Other", "Noxaro 2", "Strategie", "x"), QStringLiteral("1"));
    QVERIFY(QFile::exists(otherPath));
}

void TestStore::secondStoreSeesWrites()
{
    IniStore first(iniPath());
    IniStore second(iniPath());
    QCOMPARE(second.read("ZORVAN", "Noxaro 2", "Verzoegerung", "100"), QStringLiteral("100"));
    first.write("ZORVAN", "Noxaro 2", "Verzoegerung", "7");
    QCOMPARE(second.read("ZORVAN", "Noxaro 2", "Verzoegerung", "100"), QStringLiteral("7"));
}

void TestStore::updateReadsDefaultAndWritesChange()
{
    IniStore store(iniPath());
    QStringList seen;
    const auto append = [&seen](const QString &text) {
        seen << text;
        return text + QStringLiteral("+");
    };
    store.update("ZORVAN", "Noxaro 2", "k", "d", append);
    store.update("ZORVAN", "Noxaro 2", "k", "d", append);
    QCOMPARE(seen, QStringList({"d", "d+"}));
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "k", "x"), QStringLiteral("d++"));
    QVERIFY2(!QFile::exists(iniPath() + ".update.lock"), "the lock must be released");
}

void TestStore::handEditedListReadsAsText()
{
    QFile file(iniPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Noxaro%202]\ngewonnene%20Spiele=1,5\n");
    file.close();

    IniStore store(iniPath());
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "gewonnene Spiele", "0"), QStringLiteral("1,5"));
    Settings settings(store);
    settings.increment(Settings::Count::Won);
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "gewonnene Spiele", "0"), QStringLiteral("1"));
}

void TestStore::missingFoldersAreCreated()
{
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

    QDeadlineTimer deadline(5000);
    store.write("ZORVAN", "Noxaro 2", "Strategie", "0");
    Settings(store).increment(Settings::Count::Played);
    QVERIFY(!deadline.hasExpired());
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "Spiele insgesamt", "absent"),
             QStringLiteral("absent"));
}

void TestStore::defaultPathHonoursXdgConfigHome()
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_dir->path().toUtf8());
    const QString path = IniStore::defaultFilePath();
    qputenv("XDG_CONFIG_HOME", saved);
    QCOMPARE(path, m_dir->filePath(QStringLiteral("ZORVAN.ini")));
    QCOMPARE(IniStore(path).filePath(Settings::Application), path);
}

void TestStore::everyWriteAdvancesModificationTime()
{
    // Another process's QSettings trusts its cached copy while size and modification time (in
    // milliseconds) are unchanged, and "10" to "19" all have one size.
    IniStore store(iniPath());
    Settings settings(store);
    store.write("ZORVAN", "Noxaro 2", "gewonnene Spiele", "9");
    qint64 previous = QFileInfo(iniPath()).lastModified().toMSecsSinceEpoch();
    for (int count = 10; count < 20; ++count) {
        settings.increment(Settings::Count::Won);
        const qint64 modified = QFileInfo(iniPath()).lastModified().toMSecsSinceEpoch();
        QVERIFY2(modified > previous, qPrintable(QStringLiteral("writing %1").arg(count)));
        previous = modified;
    }
    QCOMPARE(settings.countText(Settings::Count::Won), QStringLiteral("19"));
}

void TestStore::twoProcessesIncrementWithoutLoss()
{
    constexpr int PerWorker = 1000;
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < 2; ++i) {
        auto worker = std::make_unique<QProcess>();
        worker->setProcessChannelMode(QProcess::ForwardedChannels);
        worker->start(QCoreApplication::applicationFilePath(),
                      {WorkerFlag, iniPath(), QString::number(PerWorker)});
        workers.push_back(std::move(worker));
    }
    for (const auto &worker : workers) {
        QVERIFY2(worker->waitForFinished(20000), "a worker did not finish in time");
        QCOMPARE(worker->exitStatus(), QProcess::NormalExit);
        QCOMPARE(worker->exitCode(), 0);
    }
    IniStore store(iniPath());
    QCOMPARE(store.read("ZORVAN", "Noxaro 2", "Spiele insgesamt", "absent"),
             QString::number(2 * PerWorker));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments.at(1) == WorkerFlag)
        return runWorker(arguments.at(2), arguments.at(3).toInt());
    TestStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_store.moc"
