// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTranslations.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTest>

#include <memory>

// Qt's own texts in German: in the program's widgets and in the real program's command line.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contextMenuIsGerman();
    void commandLineIsGerman_data();
    void commandLineIsGerman();
};

// Runs once before the other slots: it installs the German Qt catalogue into this test process, so
// every widget built afterwards shows Qt's German texts, and a missing catalogue stops the whole
// test at this point.
void TestTranslations::initTestCase()
{
    QVERIFY2(QtTranslations::installGerman(*QCoreApplication::instance()),
             "qtbase_de.qm not found (package qt6-translations-l10n)");
}

void TestTranslations::contextMenuIsGerman()
{
    QLineEdit field(QStringLiteral("100"));
    // createStandardContextMenu hands a new menu to the caller, and the unique_ptr deletes it when
    // the slot returns.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    // Separators are skipped because they carry no text.
    for (const QAction *action : menu->actions()) {
        // Each text loses its mnemonic '&' and everything from the first tab on, which is the
        // shortcut text, so "&Einfügen\tCtrl+V" is compared as "Einfügen".
        if (!action->isSeparator())
            texts << action->text().remove(u'&').section(u'\t', 0, 0);
    }
    // When a check fails, its message lists every menu text found, joined by '|'.
    QVERIFY2(texts.contains(QStringLiteral("Einfügen")), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(QStringLiteral("Alles auswählen")), qPrintable(texts.join(u'|')));
    // Checks that the English "Paste" is absent, so the test also fails when English and German
    // texts appear side by side.
    QVERIFY2(!texts.contains(QStringLiteral("Paste")), qPrintable(texts.join(u'|')));
}

void TestTranslations::commandLineIsGerman_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    // Each row gives the arguments, the expected exit status, a German fragment that must appear
    // and an English one that must not: --help exits with 0, and an unknown option exits with 2.
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Zeigt diese Hilfe"
                            << "Displays help";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "Unbekannte Option"
                                    << "Unknown option";
}

void TestTranslations::commandLineIsGerman()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QProcess program;
    // Starts the real program as a separate process, so the catalogue installed in initTestCase
    // does not reach it; only the program's own installation can make these texts German.
    program.start(QStringLiteral(NOXARO_BINARY), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), status);
    // Standard output and standard error are joined, so the fragment is found on whichever stream
    // the program uses.
    const QString output =
        QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
    QVERIFY2(output.contains(german), qPrintable(output));
    QVERIFY2(!output.contains(english), qPrintable(output));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
