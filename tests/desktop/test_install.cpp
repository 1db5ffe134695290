// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Installs the built project into a temporary prefix and checks what a desktop needs to
// list, start and show the game: the menu entry, its metadata, the program and the icons.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QString appId = QStringLiteral(NOXARO_APP_ID);
const QString dataDir = QStringLiteral(NOXARO_INSTALL_DATADIR);
// Under any prefix but /usr the program goes to bin/, where PATH and the desktop look.
const QString binDir = QStringLiteral("bin");

// Installs the build under `prefix`; empty on success, else what went wrong.
QString installInto(const QString &prefix)
{
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(NOXARO_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(NOXARO_BUILD_DIR),
                   QStringLiteral("--prefix"), prefix});
    if (!install.waitForFinished(120000))
        return QStringLiteral("cmake --install did not finish");
    if (install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0)
        return QStringLiteral("cmake --install failed:\n")
               + QString::fromLocal8Bit(install.readAll());
    return {};
}

// The value of `key` in the [Desktop Entry] group, without locale.
QString desktopValue(const QString &path, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return {};
}

// The text of every element called `name`, or its `attribute` if one is given, in document
// order; empty if the file is not well-formed.
QStringList xmlValues(const QString &path, const QString &name, const QString &attribute = {})
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList values;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != name)
            continue;
        if (attribute.isEmpty())
            values.append(xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
        else
            values.append(xml.attributes().value(attribute).toString());
    }
    return xml.hasError() ? QStringList() : values;
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installedFile_data();
    void installedFile();
    void pngIcon_data();
    void pngIcon();
    void desktopEntryPointsAtInstalledFiles();
    void desktopEntryStartsTheProgram_data();
    void desktopEntryStartsTheProgram();
    void metainfoMatchesDesktopEntry();
    void manPageNamesTheVersion();

private:
    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }

    QTemporaryDir m_prefix;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    const QString failure = installInto(m_prefix.path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestInstall::installedFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << binDir + "/noxaro";
    QTest::newRow("desktop entry") << dataDir + "/applications/" + appId + ".desktop";
    QTest::newRow("metainfo") << dataDir + "/metainfo/" + appId + ".metainfo.xml";
    QTest::newRow("scalable icon") << dataDir + "/icons/hicolor/scalable/apps/" + appId + ".svg";
}

void TestInstall::installedFile()
{
    QFETCH(QString, path);
    QVERIFY2(QFileInfo(installed(path)).isFile(), qPrintable(path));
    QVERIFY(QFileInfo(installed(path)).size() > 0);
}

void TestInstall::pngIcon_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

// Each fixed-size icon sits in its own size folder and really has that size.
void TestInstall::pngIcon()
{
    QFETCH(int, size);
    const QString path = installed(
        QStringLiteral("%1/icons/hicolor/%2x%2/apps/%3.png").arg(dataDir).arg(size).arg(appId));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.size(), QSize(size, size));

    const QImage image = reader.read();
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

// The menu entry must name an icon and a program that the install actually provides.
void TestInstall::desktopEntryPointsAtInstalledFiles()
{
    const QString entry = installed(dataDir + "/applications/" + appId + ".desktop");
    const QString icon = desktopValue(entry, QStringLiteral("Icon"));
    QCOMPARE(icon, appId);
    QVERIFY(QFile::exists(installed(dataDir + "/icons/hicolor/scalable/apps/" + icon + ".svg")));
}

// Outside /usr the entry names the program by its full path, quoted when the path needs it, and
// that command starts the installed program.
void TestInstall::desktopEntryStartsTheProgram_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain prefix") << "prefix";
    QTest::newRow("prefix with a space and a dollar") << "my $games";
}

void TestInstall::desktopEntryStartsTheProgram()
{
    QFETCH(QString, folder);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString prefix = root.filePath(folder);
    const QString failure = installInto(prefix);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const QString exec = desktopValue(
        prefix + "/" + dataDir + "/applications/" + appId + ".desktop", QStringLiteral("Exec"));
    // Undo the file format's escapes, then the quoting of the one argument.
    QString command = exec;
    command.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    if (command.startsWith(u'"')) {
        QVERIFY2(command.endsWith(u'"'), qPrintable(exec));
        command = command.mid(1, command.size() - 2);
        command.replace(QRegularExpression(QStringLiteral(R"(\\([\"`$\\]))")),
                        QStringLiteral("\\1"));
    } else {
        QVERIFY2(!command.contains(u' '), qPrintable(exec));
    }
    QCOMPARE(command, prefix + "/" + binDir + "/noxaro");
    QCOMPARE(exec.startsWith(u'"'), folder.contains(u' '));

    QProcess program;
    program.start(command, {QStringLiteral("--version")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(program.readAllStandardOutput().contains(NOXARO_PROJECT_VERSION),
             "the entry's command does not start the game");
}

// Software centres join the metadata to the menu entry by these names, and show its release.
void TestInstall::metainfoMatchesDesktopEntry()
{
    const QString metainfo = installed(dataDir + "/metainfo/" + appId + ".metainfo.xml");
    QCOMPARE(xmlValues(metainfo, QStringLiteral("id")), QStringList{appId});
    QCOMPARE(xmlValues(metainfo, QStringLiteral("launchable")), QStringList{appId + ".desktop"});
    QCOMPARE(xmlValues(metainfo, QStringLiteral("binary")), QStringList{QStringLiteral("noxaro")});

    // The newest release comes first and is the version the program is built as.
    const QStringList versions =
        xmlValues(metainfo, QStringLiteral("release"), QStringLiteral("version"));
    QVERIFY(!versions.isEmpty());
    const QString project = QStringLiteral(NOXARO_PROJECT_VERSION);
    QCOMPARE(versions.first(), project.section(u'.', 0, 1));
}

// The manual page's title line names the version the program is built as.
void TestInstall::manPageNamesTheVersion()
{
    const QString page = installed(QStringLiteral(NOXARO_INSTALL_MANDIR) + "/man6/noxaro.6.gz");
    QVERIFY(QFile::exists(page));
    QProcess gunzip;
    gunzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), page});
    QVERIFY(gunzip.waitForFinished(30000));
    QCOMPARE(gunzip.exitCode(), 0);
    QStringList titles;
    for (const QByteArray &line : gunzip.readAllStandardOutput().split('\n')) {
        if (line.startsWith(".TH "))
            titles << QString::fromUtf8(line);
    }
    QCOMPARE(titles.size(), 1);
    const QString project = QStringLiteral(NOXARO_PROJECT_VERSION);
    const QString named = QStringLiteral("\"Noxaro %1\"").arg(project.section(u'.', 0, 1));
    QVERIFY2(titles.first().contains(named), qPrintable(titles.first()));
}

QTEST_MAIN(TestInstall)
#include "test_install.moc"
