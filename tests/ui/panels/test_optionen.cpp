// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Check.h"
#include "Optionen.h"
#include "RecordingStore.h"
#include "Settings.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <memory>

using Count = Settings::Count;

namespace {

// The store keys of the three counts are computed once here, so the tests can seed and read the
// counts by key; the data rows of initialisesFromTheStore spell the same counts' keys out as text
// instead.
const QString KeyWon = Settings::key(Count::Won);
const QString KeyLost = Settings::key(Count::Lost);
const QString KeyPlayed = Settings::key(Count::Played);

// A panel over its own in-memory store; fill the store before calling make().
struct Fixture
{
    // The store is declared before settings because settings is built around it, and members are
    // constructed in declaration order.
    RecordingStore store;
    Settings settings{store};
    // The panel is declared last, so it is destroyed first, before the settings and store it was
    // built on; it stays empty until make() runs, so each test can seed the store first.
    std::unique_ptr<Optionen> panel;

    Optionen &make()
    {
        // The panel takes its values from the store as it is built: initialisesFromTheStore checks
        // them right after make(), with no StartEffect. Calling make() again replaces the panel.
        panel = std::make_unique<Optionen>(settings);
        // As the window places it: over the board, 3090 twips square.
        panel->resize(Twips::toPixels(3090), Twips::toPixels(3090));
        return *panel;
    }
    // Shown as a window, so that clicks arrive through the window system as a player's do.
    Optionen &makeShown()
    {
        // QVERIFY can only return from a function returning void, so a panel that never becomes
        // exposed stops the whole run through qFatal instead.
        make().show();
        if (!QTest::qWaitForWindowExposed(panel.get()))
            qFatal("the options panel never appeared");
        return *panel;
    }
    // The precondition is that make() has run, or panel is empty. The tests read indices 4, 5 and
    // 6 as the won, lost and played lines.
    QString line(int index) const { return panel->Label(index)->text(); }
};

// Labels are read through WindowText; the delay field is read through Base for its fading
// background and Text for its digits.
QColor textColour(const QWidget *widget, QPalette::ColorRole role = QPalette::WindowText)
{
    return widget->palette().color(role);
}

// Equal channels, the form every fade level takes; level 135 gives (135, 135, 135).
QColor grey(int level)
{
    return QColor(level, level, level);
}

// A click where the player would click: a point on the panel goes to the widget shown there.
void clickOn(Optionen &panel, const QWidget *child, QPoint inChild)
{
    // The point is mapped to the panel and given to whatever widget the panel shows there, so a
    // caption covered by a neighbour would send the click to the neighbour.
    const QPoint point = child->mapTo(&panel, inChild);
    QWidget *target = panel.childAt(point);
    // On failure, QVERIFY returns from this helper only; the calling test goes on.
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&panel, point));
}

// A point on a check box's caption, well away from its box.
QPoint onCaption(const Check *check)
{
    // This is the centre of the whole check widget. Since the box sits at the check's left end,
    // the centre falls on the caption, and the click also proves the caption reacts.
    return {check->width() / 2, check->height() / 2};
}

} // namespace

class TestOptionen : public QObject
{
    Q_OBJECT

private slots:
    // Each slot with a _data partner is run once per row that the partner adds, with the row's
    // columns fetched by QFETCH.
    void initialisesFromTheStore_data();
    void initialisesFromTheStore();
    void startEffectRereadsTheStore();
    void statisticsLineWording_data();
    void statisticsLineWording();
    void delayFieldFiltersTypedInput_data();
    void delayFieldFiltersTypedInput();
    void delayFieldSelectsAllOnFocus();
    void modeBoxesStayOpposite_data();
    void modeBoxesStayOpposite();
    void modeClickNormalisesAStrayValue();
    void saveWithoutChangeWritesNothing();
    void resetBoxClearsTheCounts();
    void resetBoxCheckedTwiceResetsNothing();
    void fadeLevels_data();
    void fadeLevels();
    void startEffectDuringFadeBeginsAgain();
    void rendersFadedIn();
    void notSavedLineFitsBelowTheStatistics();
};

void TestOptionen::initialisesFromTheStore_data()
{
    // The flat list is read in pairs by initialisesFromTheStore.
    QTest::addColumn<QStringList>("stored"); // key, text, key, text, ...
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("strategie");
    QTest::addColumn<int>("zufall");
    QTest::addColumn<QStringList>("lines");

    const QStringList zeroLines{"0 Spiele gewonnen", "0 Spiele verloren", "0 Spiele insgesamt"};
    // These are the defaults of an empty store: delay 100, Strategie checked, Zufall unchecked,
    // and all counts 0.
    QTest::newRow("empty store") << QStringList{} << "100" << 1 << 0 << zeroLines;
    QTest::newRow("random play, delay 50")
        << QStringList{"Strategie", "0", "Verzoegerung", "50"} << "50" << 0 << 1 << zeroLines;
    QTest::newRow("strategic play, delay 0")
        << QStringList{"Strategie", "1", "Verzoegerung", "0"} << "0" << 1 << 0 << zeroLines;
    // A stored delay above 100 shows as 100 in the field.
    QTest::newRow("delay 250 capped")
        << QStringList{"Verzoegerung", "250"} << "100" << 1 << 0 << zeroLines;
    QTest::newRow("delay 12.5 loses its point")
        << QStringList{"Verzoegerung", "12.5"} << "100" << 1 << 0 << zeroLines;
    QTest::newRow("delay 007 kept")
        << QStringList{"Verzoegerung", "007"} << "007" << 1 << 0 << zeroLines;
    // Four characters do not fit the field, so the field shows the numeric value 7 rather than the
    // text.
    QTest::newRow("delay 0007 longer than the field")
        << QStringList{"Verzoegerung", "0007"} << "7" << 1 << 0 << zeroLines;
    QTest::newRow("mode 5 counts as strategic")
        << QStringList{"Strategie", "5"} << "100" << 1 << 0 << zeroLines;
    // The game plays by strategy for any non-zero mode, so the panel must not show "Zufall".
    QTest::newRow("mode 0.4 counts as strategic")
        << QStringList{"Strategie", "0.4"} << "100" << 1 << 0 << zeroLines;
    // Only a mode that counts as zero, such as "false", leaves Strategie unchecked.
    QTest::newRow("mode false is random")
        << QStringList{"Strategie", "false"} << "100" << 0 << 1 << zeroLines;
    // A count of exactly 1 takes the singular "Spiel"; 2 and 12 take "Spiele".
    QTest::newRow("counts 1, 2, 12")
        << QStringList{"gewonnene Spiele", "1", "verlorene Spiele", "2", "Spiele insgesamt", "12"}
        << "100" << 1 << 0
        << QStringList{"1 Spiel gewonnen", "2 Spiele verloren", "12 Spiele insgesamt"};
    // A count that is no number shows as 0.
    QTest::newRow("count that is no number")
        << QStringList{"gewonnene Spiele", "viele"} << "100" << 1 << 0 << zeroLines;
}

void TestOptionen::initialisesFromTheStore()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, field);
    QFETCH(int, strategie);
    QFETCH(int, zufall);
    QFETCH(QStringList, lines);

    Fixture f;
    // The loop steps by whole pairs; a list of odd length loses its last key.
    for (qsizetype i = 0; i + 1 < stored.size(); i += 2)
        f.store.put(stored[i], stored[i + 1]);
    Optionen &panel = f.make();

    QCOMPARE(panel.txtVerzoegerung()->text(), field);
    // Index 1 is the Strategie box and index 0 is the Zufall box; the two always hold opposite
    // values.
    QCOMPARE(panel.chkSpielmodus(1)->Value(), strategie);
    QCOMPARE(panel.chkSpielmodus(0)->Value(), zufall);
    QCOMPARE((QStringList{f.line(4), f.line(5), f.line(6)}), lines);
    QCOMPARE(panel.chkStatistikLoeschen()->Value(), 0);
    // Reading alone writes nothing.
    QCOMPARE(f.store.takeWrittenKeys(), QStringList{});
    // Everything starts black on black, and nothing moves until the panel is shown.
    QCOMPARE(textColour(panel.Label(0)), grey(0));
    // Colours of a Check are packed integers; 0 is black.
    QCOMPARE(panel.chkSpielmodus(1)->ForeColor(), 0u);
    // The timer only starts in StartEffect.
    QVERIFY(!panel.Timer1()->isActive());
}

void TestOptionen::startEffectRereadsTheStore()
{
    Fixture f;
    Optionen &panel = f.make();
    // These values are stored after the panel was built, so only a reread by StartEffect can show
    // them.
    f.store.put(KeyWon, "3");
    f.store.put(KeyPlayed, "1");
    f.store.put(Settings::KeyStrategie, "0");
    f.store.put(Settings::KeyVerzoegerung, "40");
    panel.chkStatistikLoeschen()->setValue(1);

    panel.StartEffect();

    QCOMPARE(f.line(4), "3 Spiele gewonnen");
    QCOMPARE(f.line(5), "0 Spiele verloren");
    // Played "1" gives the singular; lost was never stored and shows as 0.
    QCOMPARE(f.line(6), "1 Spiel insgesamt");
    QCOMPARE(panel.chkSpielmodus(1)->Value(), 0);
    QCOMPARE(panel.chkSpielmodus(0)->Value(), 1);
    QCOMPARE(panel.txtVerzoegerung()->text(), "40");
    // The expected steps follow 2.5 times the delay, rounded down: 40 gives 100, and in
    // fadeLevels_data 50 gives 125 and 3 gives 7.5, taken as 7.
    QCOMPARE(panel.FadeStep(), 100);
    QVERIFY(panel.Timer1()->isActive());
    // The reset box is the player's pending choice and survives a new showing.
    QCOMPARE(panel.chkStatistikLoeschen()->Value(), 1);
}

void TestOptionen::statisticsLineWording_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("line");

    // Each count contributes three rows, for 0, 1 and 2, so the wording is checked on both sides
    // of the singular.
    const struct
    {
        Count count;
        const char *name;
        const char *word;
    } counts[] = {{Count::Won, "won", "gewonnen"},
                  {Count::Lost, "lost", "verloren"},
                  {Count::Played, "played", "insgesamt"}};
    for (const auto &c : counts) {
        const QString word = QString::fromLatin1(c.word);
        // The count travels as an int because QTest columns need a registered type; the conversion
        // back with Count(count) happens in statisticsLineWording.
        QTest::addRow("%s 0", c.name) << int(c.count) << "0"
                                      << "0 Spiele " + word;
        QTest::addRow("%s 1", c.name) << int(c.count) << "1"
                                      << "1 Spiel " + word;
        QTest::addRow("%s 2", c.name) << int(c.count) << "2"
                                      << "2 Spiele " + word;
    }
    // The text shows as stored; the wording follows its numeric value.
    QTest::newRow("won 1.0") << int(Count::Won) << "1.0"
                             << "1.0 Spiel gewonnen";
    // 11 ends in 1 but keeps the plural: the wording depends on the whole value.
    QTest::newRow("lost 11") << int(Count::Lost) << "11"
                             << "11 Spiele verloren";
}

void TestOptionen::statisticsLineWording()
{
    QFETCH(int, count);
    QFETCH(QString, stored);
    QFETCH(QString, line);

    Fixture f;
    f.store.put(Settings::key(Count(count)), stored);
    f.make();

    QCOMPARE(f.line(4 + count), line);
}

void TestOptionen::delayFieldFiltersTypedInput_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QTestEventList>("typing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");
    QTest::addColumn<QString>("saved");

    // The lambda turns each character into one key press and release for the field.
    auto keys = [](const char *text) {
        QTestEventList events;
        events.addKeyClicks(QString::fromLatin1(text));
        return events;
    };
    // Two backspaces with the caret after "50" remove both digits.
    QTestEventList deleteAll;
    deleteAll.addKeyClick(Qt::Key_Backspace);
    deleteAll.addKeyClick(Qt::Key_Backspace);

    QTest::newRow("1a5 gives 15") << "" << 0 << keys("1a5") << "15" << 2 << "15";
    // A delay equal to the one the panel read ("100") is not the player's change: not written.
    QTest::newRow("150 gives 100") << "" << 0 << keys("150") << "100" << 3 << "<absent>";
    QTest::newRow("a fourth digit is not taken")
        << "" << 0 << keys("1234") << "100" << 3 << "<absent>";
    // An empty field is stored as 0, which differs from the 100 that was read, so it is written.
    QTest::newRow("letters only leave it empty") << "" << 0 << keys("x-y") << "" << 0 << "0";
    // The field keeps the leading zeros, while the store gets the numeric value.
    QTest::newRow("007 kept, stored as 7") << "" << 0 << keys("007") << "007" << 3 << "7";
    QTest::newRow("5 before 12 gives 100, caret kept")
        << "12" << 0 << keys("5") << "100" << 1 << "<absent>";
    QTest::newRow("letter inside dropped, caret kept")
        << "19" << 1 << keys("x") << "19" << 2 << "19";
    QTest::newRow("deleting everything stored as 0") << "50" << 2 << deleteAll << "" << 0 << "0";
}

void TestOptionen::delayFieldFiltersTypedInput()
{
    QFETCH(QString, initial);
    QFETCH(int, caret);
    QFETCH(QTestEventList, typing);
    QFETCH(QString, text);
    QFETCH(int, caretAfter);
    QFETCH(QString, saved);

    Fixture f;
    Optionen &panel = f.make();
    QLineEdit *field = panel.txtVerzoegerung();
    field->setText(initial);
    // setText leaves the caret at the end, so the caret is placed only after the text.
    field->setCursorPosition(caret);

    typing.simulate(field);

    QCOMPARE(field->text(), text);
    QCOMPARE(field->cursorPosition(), caretAfter);
    // Saving after typing shows what the field's text turns into in the store.
    panel.saveSettings();
    QCOMPARE(f.store.value(Settings::KeyVerzoegerung), saved);
}

void TestOptionen::delayFieldSelectsAllOnFocus()
{
    Fixture f;
    Optionen &panel = f.makeShown();
    // Focus changes by click only work in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    QLineEdit *field = panel.txtVerzoegerung();
    // The focus is moved away first, so that the click below is the one that brings it back.
    panel.chkSpielmodus(1)->setFocus();
    QVERIFY(!field->hasFocus());

    // The press that brings the focus also places the caret; the selection must win.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(2, field->height() / 2));
    // Events queued by the focus change run here, before the selection is checked.
    QCoreApplication::processEvents();

    QVERIFY(field->hasFocus());
    QCOMPARE(field->selectedText(), "100");
    // With all of "100" selected, one typed digit replaces it all.
    QTest::keyClicks(field, "7");
    QCOMPARE(field->text(), "7");
}

void TestOptionen::modeBoxesStayOpposite_data()
{
    QTest::addColumn<QString>("storedMode");
    QTest::addColumn<QList<int>>("clicks"); // indices of the boxes clicked, in order
    QTest::addColumn<int>("strategie");

    QTest::newRow("Zufall while Strategie checked") << "1" << QList<int>{0} << 0;
    QTest::newRow("Strategie while checked") << "1" << QList<int>{1} << 0;
    QTest::newRow("Strategie while Zufall checked") << "0" << QList<int>{1} << 1;
    QTest::newRow("Zufall while checked") << "0" << QList<int>{0} << 1;
    // Trace from Strategie 1: clicking 0 gives 0, clicking 1 gives 1, clicking 1 again gives 0,
    // clicking 0 gives 1, and clicking 0 again gives 0.
    QTest::newRow("back and forth") << "1" << QList<int>{0, 1, 1, 0, 0} << 0;
}

void TestOptionen::modeBoxesStayOpposite()
{
    QFETCH(QString, storedMode);
    QFETCH(QList<int>, clicks);
    QFETCH(int, strategie);

    Fixture f;
    f.store.put(Settings::KeyStrategie, storedMode);
    Optionen &panel = f.makeShown();

    for (int index : clicks) {
        // Every click toggles the clicked box, even a checked one, and the other box takes the
        // opposite value.
        const int before = panel.chkSpielmodus(index)->Value();
        clickOn(panel, panel.chkSpielmodus(index), onCaption(panel.chkSpielmodus(index)));
        QCOMPARE(panel.chkSpielmodus(index)->Value(), 1 - before);
        const int one = panel.chkSpielmodus(1)->Value();
        // Strategie must be exactly 0 or 1; anything else is printed in the failure.
        QVERIFY2(one == 0 || one == 1, qPrintable(QString::number(one)));
        QCOMPARE(panel.chkSpielmodus(0)->Value(), 1 - one);
    }
    QCOMPARE(panel.chkSpielmodus(1)->Value(), strategie);

    panel.saveSettings();
    // In every row the final mode differs from the stored one, so it is written, as its number.
    QCOMPARE(f.store.value(Settings::KeyStrategie), QString::number(strategie));
}

void TestOptionen::modeClickNormalisesAStrayValue()
{
    Fixture f;
    Optionen &panel = f.make();
    // A value that no click could produce, set directly on the box.
    panel.chkSpielmodus(1)->setValue(5);

    // The handler is called directly, without a click in between, so the value 5 goes into it as
    // it stands.
    panel.chkSpielmodus_Click(1);

    QCOMPARE(panel.chkSpielmodus(1)->Value(), 1);
    QCOMPARE(panel.chkSpielmodus(0)->Value(), 0);
}

void TestOptionen::saveWithoutChangeWritesNothing()
{
    // Saving without the panel ever shown writes nothing: the player changed nothing, and what
    // another copy of the game stored meanwhile must stay.
    Fixture f;
    // The panel shows this delay as 100; saving unchanged must not write that capped value back.
    f.store.put(Settings::KeyVerzoegerung, "250");
    f.store.put(KeyWon, "4");
    Optionen &panel = f.make();

    panel.saveSettings();

    QCOMPARE(f.store.takeWrittenKeys(), QStringList{});
    QCOMPARE(f.store.value(Settings::KeyVerzoegerung), "250");
    // The panel shows Strategie checked by default, yet the missing key stays missing.
    QCOMPARE(f.store.value(Settings::KeyStrategie), "<absent>");
    QCOMPARE(f.store.value(KeyWon), "4");
}

void TestOptionen::resetBoxClearsTheCounts()
{
    Fixture f;
    f.store.put(KeyWon, "3");
    f.store.put(KeyLost, "1");
    f.store.put(KeyPlayed, "7");
    Optionen &panel = f.makeShown();
    // StartEffect is called after showing, as the window does.
    panel.StartEffect();

    clickOn(panel, panel.chkStatistikLoeschen(), onCaption(panel.chkStatistikLoeschen()));
    QCOMPARE(panel.chkStatistikLoeschen()->Value(), 1);
    QCOMPARE(f.store.takeWrittenKeys(),
             QStringList{}); // nothing is stored while the panel is shown
    panel.saveSettings();

    // The reset writes exactly the three counts, in the order won, lost, played, and nothing else.
    QCOMPARE(f.store.takeWrittenKeys(), (QStringList{KeyWon, KeyLost, KeyPlayed}));
    QCOMPARE(f.store.value(KeyWon), "0");
    QCOMPARE(f.store.value(KeyLost), "0");
    QCOMPARE(f.store.value(KeyPlayed), "0");
    // The box unchecks itself once the reset has been saved.
    QCOMPARE(panel.chkStatistikLoeschen()->Value(), 0);
    // The lines change only when the panel is shown again.
    QCOMPARE(f.line(4), "3 Spiele gewonnen");

    // A new showing rereads the counts that were just reset.
    panel.StartEffect();
    QCOMPARE(f.line(4), "0 Spiele gewonnen");
    QCOMPARE(f.line(5), "0 Spiele verloren");
    QCOMPARE(f.line(6), "0 Spiele insgesamt");

    // Unchecked again, the next save leaves the counts alone.
    f.store.put(KeyWon, "1");
    // Because the box is unchecked now, this save must leave the value 1 that was seeded after the
    // reset.
    panel.saveSettings();
    QCOMPARE(f.store.value(KeyWon), "1");
}

void TestOptionen::resetBoxCheckedTwiceResetsNothing()
{
    Fixture f;
    f.store.put(KeyWon, "3");
    Optionen &panel = f.makeShown();
    Check *reset = panel.chkStatistikLoeschen();

    clickOn(panel, reset, onCaption(reset));
    clickOn(panel, reset, onCaption(reset));
    // Two clicks bring the box back to unchecked, so saving resets no count.
    QCOMPARE(reset->Value(), 0);
    panel.saveSettings();

    QCOMPARE(f.store.takeWrittenKeys(), QStringList{});
    QCOMPARE(f.store.value(KeyWon), "3");
}

void TestOptionen::fadeLevels_data()
{
    QTest::addColumn<QString>("delay");
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("levels"); // after each tick; the timer stops at the last

    // With delay 0 the step is 0 and a single tick reaches 255.
    QTest::newRow("delay 0") << "0" << 0 << QList<int>{255};
    QTest::newRow("delay 50") << "50" << 125 << QList<int>{135, 255};
    QList<int> slow;
    // This gives 25 levels from 10 to 250 and then 255, so 26 ticks at delay 100.
    for (int level = 10; level <= 250; level += 10)
        slow << level;
    slow << 255;
    QTest::newRow("delay 100") << "100" << 250 << slow;
    QTest::newRow("delay 3 rounds the step down") << "3" << 7 << QList<int>{253, 255};
    // Exactly 255 does not stop the timer; the tick after it does.
    QTest::newRow("delay 2 reaches 255 a tick early") << "2" << 5 << QList<int>{255, 255};
}

void TestOptionen::fadeLevels()
{
    QFETCH(QString, delay);
    QFETCH(int, step);
    QFETCH(QList<int>, levels);

    Fixture f;
    f.store.put(Settings::KeyVerzoegerung, delay);
    f.store.put(Settings::KeyStrategie, "1"); // "Zufall" unchecked: its box shows bare
    Optionen &panel = f.make();
    Check *zufall = panel.chkSpielmodus(0);
    // The middle of the unchecked box's square, in panel coordinates.
    const QPoint inZufallBox = zufall->mapTo(&panel, QPoint(7, 7));

    panel.StartEffect();
    QCOMPARE(panel.FadeStep(), step);
    QCOMPARE(panel.FadeLevel(), 0);
    // Before the first tick, the box shows black.
    QCOMPARE(panel.grab().toImage().pixelColor(inZufallBox), grey(0));

    for (qsizetype tick = 0; tick < levels.size(); ++tick) {
        // The timer must still run before each listed tick, which proves it does not stop early.
        QVERIFY2(panel.Timer1()->isActive(), qPrintable(QStringLiteral("tick %1").arg(tick + 1)));
        panel.Timer1_Timer();
        const int level = levels[tick];
        // Multiplying by 0x010101 repeats the level in all three bytes: 135 gives 0x878787.
        const quint32 colour = quint32(level) * 0x010101u;
        QCOMPARE(panel.FadeLevel(), level);
        QCOMPARE(textColour(panel.Label(0)), grey(level));
        QCOMPARE(textColour(panel.Label(6)), grey(level));
        QCOMPARE(zufall->ForeColor(), colour);
        QCOMPARE(zufall->CheckBackColor(), colour);
        QCOMPARE(panel.chkStatistikLoeschen()->CheckBackColor(), colour);
        QCOMPARE(textColour(panel.txtVerzoegerung(), QPalette::Base), grey(level));
        QCOMPARE(panel.grab().toImage().pixelColor(inZufallBox), grey(level));
    }
    // After the last listed level the timer has stopped, which proves it does not run on.
    QVERIFY(!panel.Timer1()->isActive());
    // The box backgrounds stay black and the digits dark throughout.
    QCOMPARE(zufall->BackColor(), 0u);
    QCOMPARE(textColour(panel.txtVerzoegerung(), QPalette::Text), grey(0));
}

void TestOptionen::startEffectDuringFadeBeginsAgain()
{
    Fixture f;
    Optionen &panel = f.make();
    panel.StartEffect();
    // At the default delay of 100, each tick adds 10 in the delay 100 row, so five ticks give 50.
    for (int tick = 0; tick < 5; ++tick)
        panel.Timer1_Timer();
    QCOMPARE(panel.FadeLevel(), 50);

    // A restart mid-fade goes back to level 0 and black at once, and the timer keeps running.
    panel.StartEffect();

    QCOMPARE(panel.FadeLevel(), 0);
    QCOMPARE(textColour(panel.Label(3)), grey(0));
    QCOMPARE(panel.chkSpielmodus(1)->CheckBackColor(), 0u);
    QVERIFY(panel.Timer1()->isActive());
    panel.Timer1_Timer();
    QCOMPARE(panel.FadeLevel(), 10);
}

void TestOptionen::rendersFadedIn()
{
    Fixture f;
    f.store.put(KeyWon, "1");
    f.store.put(KeyLost, "2");
    f.store.put(KeyPlayed, "5");
    f.store.put(Settings::KeyVerzoegerung, "50");
    Optionen &panel = f.makeShown();
    panel.StartEffect();
    // The loop runs the fade to its end, one tick at a time, instead of waiting for real timer
    // intervals.
    while (panel.Timer1()->isActive())
        panel.Timer1_Timer();

    const QImage image = panel.grab().toImage();
    // The image is written next to the test executable so it can be looked at; a failed write
    // fails the test.
    QVERIFY(image.save(QCoreApplication::applicationDirPath() + "/panels-optionen.png"));

    // Every label shows light text somewhere inside it (smoothed edges never quite reach white).
    for (int index = 0; index < 7; ++index) {
        // geometry() is in the parent's coordinates, which match the grab's pixels for labels
        // placed directly on the panel.
        const QRect area = panel.Label(index)->geometry();
        bool light = false;
        for (int y = area.top(); y <= area.bottom() && !light; ++y)
            for (int x = area.left(); x <= area.right() && !light; ++x)
                light = image.pixelColor(x, y).lightness() >= 200;
        QVERIFY2(light, qPrintable(QStringLiteral("Label(%1)").arg(index)));
    }
    QCOMPARE(image.pixelColor(0, 0), grey(0));
    // With no stored mode, Zufall is unchecked, and its square ends the fade at 255.
    QCOMPARE(image.pixelColor(panel.chkSpielmodus(0)->mapTo(&panel, QPoint(7, 7))), grey(255));
}

// The line that tells the player nothing is saved fits its label in the panel's font, within
// the panel, clear of the statistics above it and the reset box.
void TestOptionen::notSavedLineFitsBelowTheStatistics()
{
    Fixture f;
    Optionen &panel = f.make();
    const QLabel *line = panel.lblNichtGespeichert();
    QCOMPARE(line->text(), QStringLiteral("Statistik wird nicht gespeichert"));
    const QFontMetrics metrics(line->font());
    // The width is measured in the label's own font, not the panel's.
    const int textWidth = metrics.horizontalAdvance(line->text());
    QVERIFY2(textWidth <= line->width() && metrics.height() <= line->height(),
             qPrintable(QStringLiteral("text %1x%2 px, label %3x%4 px")
                            .arg(textWidth)
                            .arg(metrics.height())
                            .arg(line->width())
                            .arg(line->height())));
    // Like the overlap checks below, this compares geometries in parent coordinates.
    QVERIFY(panel.rect().contains(line->geometry()));
    for (const QWidget *other : {static_cast<const QWidget *>(panel.Label(6)),
                                 static_cast<const QWidget *>(panel.chkStatistikLoeschen())})
        QVERIFY2(!line->geometry().intersects(other->geometry()), qPrintable(other->objectName()));
}

// QTEST_MAIN creates the application and runs every private slot of TestOptionen in turn.
QTEST_MAIN(TestOptionen)
#include "test_optionen.moc"
