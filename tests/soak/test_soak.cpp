// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"
#include "Button.h"
#include "Check.h"
#include "CountingBeeper.h"
#include "Feld.h"
#include "Game.h"
#include "MemoryStore.h"
#include "Optionen.h"
#include "PictureBox.h"
#include "SeededRandom.h"
#include "Settings.h"
#include "WindowDriver.h"
#include "frmMain.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <deque>

namespace {

// Used when NOXARO_SOAK_EVENTS is unset, not a number, or not above zero.
constexpr int DefaultEvents = 100000;
// How many event descriptions the failure message lists; older ones drop off the front of the
// queue.
constexpr std::size_t RememberedEvents = 20;

// A seed that parses as an unsigned 64-bit number is used as given, so a printed seed replays its
// run; otherwise the time in milliseconds is multiplied (wrapping modulo 2^64) and mixed with the
// process id, so two runs started in the same millisecond still get different seeds.
quint64 seedFromEnvironment()
{
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("NOXARO_SOAK_SEED").toULongLong(&ok);
    if (ok)
        return seed;
    return quint64(QDateTime::currentMSecsSinceEpoch()) * 0x9E3779B97F4A7C15ull
           ^ quint64(QCoreApplication::applicationPid());
}

// Only positive counts are taken: "0", "-5" or "many" all give DefaultEvents.
int eventsFromEnvironment()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("NOXARO_SOAK_EVENTS", &ok);
    return ok && events > 0 ? events : DefaultEvents;
}

QString pointText(QPoint p)
{
    // Formats a point as, for example, "(12,-3)" for the event log.
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

// Follows every write to a cell's Value during one event and checks it against a model of the
// board: a mark may only go onto an empty cell or be written again as itself, and marks leave
// the board only through a new game, which empties the cells 1 to 9 in one run.
class BoardWatch
{
public:
    // Each cell gets its own lambda that knows the cell's index, so write() can update the model
    // slot i-1 without looking the cell up again.
    explicit BoardWatch(const frmMain &window)
        : m_window(window)
    {
        for (int i = 1; i <= 9; ++i) {
            // Every write is reported under the property's name; ValueChanged only a change.
            const Feld *cell = window.feld(i);
            // The cell is the connection's context, and the handles are kept so the destructor can
            // cut the lambdas, which hold this, before the watcher goes away.
            m_connections.append(QObject::connect(cell, &Feld::propertyChanged, cell,
                                                  [this, i, cell](const QString &name) {
                                                      if (name == QLatin1String("Value"))
                                                          write(i, cell->Value());
                                                  }));
        }
        // Without this first snapshot, marks already on the board would look as if they had been
        // placed from nothing.
        resync();
    }
    ~BoardWatch()
    {
        // A write reported after the watcher is gone would run a lambda holding a dangling this.
        for (const QMetaObject::Connection &connection : std::as_const(m_connections))
            QObject::disconnect(connection);
    }
    // Copies are forbidden because the connections capture the address of this one object.
    BoardWatch(const BoardWatch &) = delete;
    BoardWatch &operator=(const BoardWatch &) = delete;

    // Takes the board as it stands as the model, at the start of an event.
    void resync()
    {
        // m_error is not cleared here; finish() hands it out and empties it, so each event starts
        // with no fault.
        for (int i = 1; i <= 9; ++i)
            m_model[std::size_t(i - 1)] = m_window.feld(i)->Value();
        m_run = 0;
        m_removed.clear();
        m_newGames = 0;
    }

    // The first fault seen since resync(), or an empty text; closes the event.
    QString finish()
    {
        // Closing the run first turns an unfinished run of empty writes into a fault before the
        // board is compared.
        endRun();
        // A cell whose value differs from the model changed without reporting a "Value" write;
        // only the first such cell is named, and only if no fault came earlier.
        for (int i = 1; i <= 9 && m_error.isEmpty(); ++i) {
            if (m_model[std::size_t(i - 1)] != m_window.feld(i)->Value())
                m_error = QStringLiteral("Feld(%1) changed without a write").arg(i);
        }
        // Hands out the fault and leaves m_error empty for the next event.
        return std::exchange(m_error, QString());
    }

    // How many complete runs of nine empty writes happened since the last resync().
    int newGames() const { return m_newGames; }

private:
    // An empty write continues the run only when it goes to the next cell in order: writes to 1,
    // 2, 3 make a run of 3; a write to 5 then ends that run and leaves m_run at 0; a write to 1
    // always starts a fresh run of 1.
    void write(int index, qint16 value)
    {
        Mark &model = m_model[std::size_t(index - 1)];
        if (value == Marks::Empty) {
            if (index == m_run + 1) {
                ++m_run;
            } else {
                endRun();
                // Only Feld(1) can start a run, so an empty write anywhere else after a break
                // leaves no open run, and a mark it removes waits in m_removed until the next
                // endRun() reports it.
                m_run = index == 1 ? 1 : 0;
            }
            // Emptying a cell that was already empty removes nothing and is never a fault.
            if (model != Marks::Empty)
                m_removed.append(index);
            model = Marks::Empty;
            // The ninth empty write in order, 1 to 9, is what counts as a new game.
            if (m_run == 9)
                newGameEnded();
            return;
        }
        // Any mark written breaks a run of empties, so marks removed by that run are reported now.
        endRun();
        // Only X and O may be written; writing the same mark again onto its own cell passes.
        if (value != Marks::X && value != Marks::O)
            fail(QStringLiteral("Feld(%1) was given the value %2").arg(index).arg(value));
        else if (model != Marks::Empty && model != value)
            fail(QStringLiteral("the mark %1 on Feld(%2) was replaced by %3 within a game")
                     .arg(model)
                     .arg(index)
                     .arg(value));
        // The model follows the write even after a fault, so later checks compare against what was
        // actually written.
        model = value;
    }

    // Forgiving the removed marks is only valid if the real cells are all empty too, which the
    // loop confirms.
    void newGameEnded()
    {
        m_run = 0;
        m_removed.clear();
        ++m_newGames;
        for (int i = 1; i <= 9; ++i) {
            if (m_window.feld(i)->Value() != Marks::Empty)
                fail(QStringLiteral("Feld(%1) is not empty after a new game").arg(i));
        }
    }

    // A run of empty writes that stops short of the ninth cell is no new game: any mark it
    // removed was lost.
    void endRun()
    {
        // Only the first lost mark is named; the rest are cleared with it.
        if (!m_removed.isEmpty()) {
            fail(QStringLiteral("the mark on Feld(%1) was removed, but not in a new game that "
                                "emptied all nine cells")
                     .arg(m_removed.first()));
        }
        m_removed.clear();
        m_run = 0;
    }

    // Keeps the first fault of the event; later ones are usually consequences of it.
    void fail(const QString &message)
    {
        if (m_error.isEmpty())
            m_error = message;
    }

    const frmMain &m_window;
    QList<QMetaObject::Connection> m_connections;
    // Expected value of Feld(i) at slot i-1.
    std::array<Mark, 9> m_model{};
    // Length of the current run of empty writes in cell order from Feld(1); 0 when none is open.
    int m_run = 0;
    // Cells in the open run that held a mark; forgiven if the run reaches nine, a fault if it ends
    // sooner.
    QList<int> m_removed;
    int m_newGames = 0;
    QString m_error;
};

// The stored counts, as numbers; a count that is not a number is a fault of its own here.
struct Counts
{
    // Won, lost and played, in that order.
    std::array<double, 3> value{};
    // Names the last key whose text was no whole number; empty when all three were.
    QString error;

    // A missing key reads as "0". Text that is no number sets error and counts as 0; "2.5" also
    // sets error but keeps 2.5 as the value.
    static Counts read(const SettingsStore &store)
    {
        Counts counts;
        const Settings::Count keys[] = {Settings::Count::Won, Settings::Count::Lost,
                                        Settings::Count::Played};
        for (std::size_t i = 0; i < 3; ++i) {
            const QString text = store.read(Settings::Application, Settings::Section,
                                            Settings::key(keys[i]), QStringLiteral("0"));
            const auto number = Settings::toNumber(text);
            if (!number || *number != std::floor(*number))
                counts.error =
                    QStringLiteral("\"%1\" holds \"%2\"").arg(Settings::key(keys[i]), text);
            counts.value[i] = number.value_or(0);
        }
        return counts;
    }
};

} // namespace

// Thousands of random events on the real main window, from a seed printed at the start: clicks
// of every kind on the cells, the toolbar and the options panel, typing in the delay field and
// timer ticks in between. After every event the rules that must always hold are checked; a
// failure names the seed and the last events so that the run can be replayed.
class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    // The only test: runs all events, checking after each, then requires enough new games.
    void randomEvents();

private:
    // One random event; returns what it did, for the log.
    QString nextEvent();
    QString clickOnCell(Qt::MouseButton button);
    QString doubleClickOnCell();
    QString pressOnCellReleaseAway();
    QString clickToolbar();
    QString pressToolbarReleaseAway();
    QString movePointer();
    QString tickOneTimer();
    QString tickAllTimers();
    QString typeInDelayField();
    QString clickPanelControl();
    QString clickAnywhere();

    // Leaves the mapping of two raw random draws to a point inside the widget to the driver.
    QPoint randomPointIn(const QWidget *control);
    QPoint randomPointInWindow();
    // What a click at `position` must do when it lands on a cell; checked after the event.
    void expectCellClick(QPoint position, Qt::MouseButton button);
    // Compares the state after the event with the snapshot taken by expectCellClick(); empty text
    // when all holds or nothing was armed.
    QString checkCellClick() const;
    QString checkInvariants(const Counts &before, bool resetRequested, const Counts &after) const;

    // Snapshot of the game just before a click that lands on a cell; active stays false for events
    // that need no such check.
    struct CellClick
    {
        bool active = false;
        Qt::MouseButton button = Qt::LeftButton;
        int index = 0;
        // The clicked cell's value before the click.
        Mark value = Marks::Empty;
        bool gameOver = false;
        // Marks on the board before the click; nine counts as a finished game for a right click.
        int marks = 0;
        Mark computerMark = Marks::O;
        // Beep counter before the click, so only the beeps of this event are judged.
        int beeps = 0;
        // The board text before the click, compared whole afterwards.
        QString board;
    };

    // Chooses the events; kept apart from the game's generator so the game's own draws never shift
    // the sequence of events.
    std::unique_ptr<SeededRandom> m_dice;
    // Handed to the game, seeded from the same seed so the whole run replays from one number.
    std::unique_ptr<SeededRandom> m_gameRandom;
    std::unique_ptr<MemoryStore> m_store;
    std::unique_ptr<CountingBeeper> m_beeper;
    // Owns the real main window; it takes references to the store, the game's generator and the
    // beeper, so those are made first.
    std::unique_ptr<WindowDriver> m_driver;
    CellClick m_cellClick;
};

void TestSoak::randomEvents()
{
    // Printed before any event so that even a crash can be replayed from the log.
    const quint64 seed = seedFromEnvironment();
    const int events = eventsFromEnvironment();
    qInfo("soak: %d events from seed %llu (replay with NOXARO_SOAK_SEED=%llu)", events,
          static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));

    // Order matters: the driver keeps references to the three objects made before it.
    m_dice = std::make_unique<SeededRandom>(seed);
    m_gameRandom = std::make_unique<SeededRandom>(seed ^ 0x5DEECE66Dull);
    m_store = std::make_unique<MemoryStore>();
    m_beeper = std::make_unique<CountingBeeper>();
    m_driver = std::make_unique<WindowDriver>(*m_store, *m_gameRandom, *m_beeper);
    // Made after the driver because it connects to the window's cells.
    BoardWatch watch(m_driver->window());

    std::deque<QString> recent;
    int newGames = 0;
    // Ended games by outcome; the summary prints them as won, lost, drawn.
    std::array<int, 3> ends{};
    // An ended game is counted only on the event where its outcome first appears, not on each
    // event it stays on the board.
    bool wasOver = false;
    for (int n = 1; n <= events; ++n) {
        // Counts and the reset box are read before the event, so checkInvariants() can allow
        // counts to fall to 0 only when the box was ticked before and cleared after.
        const Counts before = Counts::read(*m_store);
        const Optionen *optionen = m_driver->createdOptionen();
        const bool resetRequested = optionen && optionen->chkStatistikLoeschen()->Value() != 0;
        // Each event is judged on its own writes, against the board as the previous event left it.
        watch.resync();
        m_cellClick.active = false;

        recent.push_back(QStringLiteral("%1: %2").arg(n).arg(nextEvent()));
        if (recent.size() > RememberedEvents)
            recent.pop_front();
        // What the event loop would deliver next (the delay field's select-all on focus, for
        // one), without letting the real timers run.
        QCoreApplication::sendPostedEvents();

        // Checks run in order and the first fault found is the one reported.
        QString error = watch.finish();
        if (error.isEmpty())
            error = checkCellClick();
        if (error.isEmpty())
            error = checkInvariants(before, resetRequested, Counts::read(*m_store));
        newGames += watch.newGames();
        // The outcome is judged for the mark opposite the computer's.
        const auto outcome = m_driver->outcome(otherMark(m_driver->game().state().ComputerMark));
        if (outcome && !wasOver)
            ++ends[std::size_t(*outcome)];
        wasOver = outcome.has_value();
        // QFAIL returns from the test, so the run stops at the first faulty event.
        if (!error.isEmpty()) {
            QStringList log(recent.begin(), recent.end());
            const GameState &state = m_driver->game().state();
            // QString::arg fills every %3 with the seed, so the replay hint repeats it.
            QFAIL(qPrintable(
                QStringLiteral(
                    "event %1 of %2, seed %3: %4\nboard %5, ComputerMark %6, GameOver %7, "
                    "RightClick %8\nlast events:\n  %9\nreplay with NOXARO_SOAK_SEED=%3")
                    .arg(n)
                    .arg(events)
                    .arg(seed)
                    .arg(error, m_driver->board())
                    .arg(state.ComputerMark)
                    .arg(state.GameOver)
                    .arg(state.RightClick)
                    .arg(log.join(QStringLiteral("\n  ")))));
        }
    }
    const Counts final = Counts::read(*m_store);
    qInfo("soak: %d new games, %d won, %d lost, %d drawn, %d beeps; stored %g won, %g lost, "
          "%g played",
          newGames, ends[0], ends[1], ends[2], m_beeper->beeps, final.value[0], final.value[1],
          final.value[2]);
    // A run in which hardly a game started has tested little: the clicks are not getting through.
    QVERIFY2(newGames > events / 1000, "the random events hardly ever started a game");
    // Destroys the window while the store, beeper and generators it refers to still exist.
    m_driver.reset();
}

QString TestSoak::nextEvent()
{
    // Weights of the kinds of event, in the order of the switch below.
    static constexpr int weights[] = {18, 6, 2, 4, 14, 2, 6, 20, 8, 8, 8, 4};
    int total = 0;
    for (const int weight : weights)
        total += weight;
    // The weights add up to 100; the walk subtracts them until the roll falls inside one: a roll
    // of 25 passes 18 and 6 and lands in kind 2, the double click.
    int roll = m_dice->below(total);
    int kind = 0;
    while (roll >= weights[kind]) {
        roll -= weights[kind];
        ++kind;
    }
    switch (kind) {
    case 0:
        return clickOnCell(Qt::LeftButton);
    case 1:
        return clickOnCell(Qt::RightButton);
    case 2:
        return doubleClickOnCell();
    case 3:
        return pressOnCellReleaseAway();
    case 4:
        return clickToolbar();
    case 5:
        return pressToolbarReleaseAway();
    case 6:
        return movePointer();
    case 7:
        return tickOneTimer();
    case 8:
        return tickAllTimers();
    case 9:
        return typeInDelayField();
    case 10:
        return clickPanelControl();
    default:
        return clickAnywhere();
    }
}

QPoint TestSoak::randomPointIn(const QWidget *control)
{
    // The driver turns the two draws into a point inside the control.
    return m_driver->pointIn(control, m_dice->next(), m_dice->next());
}

QPoint TestSoak::randomPointInWindow()
{
    // Now and then a point beyond the window's edge, where a drag may end.
    const QRect area = m_driver->window().rect().adjusted(-20, -20, 20, 20);
    return {area.left() + m_dice->below(area.width()), area.top() + m_dice->below(area.height())};
}

QString TestSoak::clickOnCell(Qt::MouseButton button)
{
    const int index = 1 + m_dice->below(9);
    const QPoint at = randomPointIn(m_driver->window().feld(index));
    // Armed before the click, since it snapshots the state the click will change; if another
    // widget covers the cell at that point, nothing is armed.
    expectCellClick(at, button);
    m_driver->click(at, button);
    return QStringLiteral("%1 click on Feld(%2) at %3")
        .arg(button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right"))
        .arg(index)
        .arg(pointText(at));
}

QString TestSoak::doubleClickOnCell()
{
    const int index = 1 + m_dice->below(9);
    const QPoint at = randomPointIn(m_driver->window().feld(index));
    // The second press of a double click makes no second move.
    expectCellClick(at, Qt::LeftButton);
    m_driver->doubleClick(at);
    return QStringLiteral("double click on Feld(%1) at %2").arg(index).arg(pointText(at));
}

QString TestSoak::pressOnCellReleaseAway()
{
    const int index = 1 + m_dice->below(9);
    const Qt::MouseButton button = m_dice->chance(1, 2) ? Qt::LeftButton : Qt::RightButton;
    const QPoint at = randomPointIn(m_driver->window().feld(index));
    QPoint away = randomPointInWindow();
    // Draws again until the release point is off the pressed cell, so press and release never meet
    // on the same cell.
    while (m_driver->window().feld(index)->geometry().contains(away))
        away = randomPointInWindow();
    // No cell expectation is armed; only the board watch and the invariants judge this event.
    m_driver->moveTo(at);
    m_driver->press(button);
    m_driver->moveTo(away);
    m_driver->release(button);
    return QStringLiteral("%1 press on Feld(%2) at %3, released at %4")
        .arg(button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right"))
        .arg(index)
        .arg(pointText(at), pointText(away));
}

QString TestSoak::clickToolbar()
{
    const frmMain &window = m_driver->window();
    // btnX and btnOptionen appear twice, doubling their odds: 2 in 6 each, against 1 in 6 for btnO
    // and btnInfo; btnExit is never clicked.
    const std::pair<Button *, const char *> buttons[] = {{window.btnX(), "btnX"},
                                                         {window.btnX(), "btnX"},
                                                         {window.btnO(), "btnO"},
                                                         {window.btnOptionen(), "btnOptionen"},
                                                         {window.btnOptionen(), "btnOptionen"},
                                                         {window.btnInfo(), "btnInfo"}};
    const auto &[button, name] = buttons[m_dice->below(int(std::size(buttons)))];
    const QPoint at = randomPointIn(button);
    m_driver->click(at);
    return QStringLiteral("click on %1 at %2").arg(QLatin1String(name), pointText(at));
}

QString TestSoak::pressToolbarReleaseAway()
{
    // Never btnExit: a release on it would end the program.
    const frmMain &window = m_driver->window();
    const std::pair<Button *, const char *> buttons[] = {{window.btnX(), "btnX"},
                                                         {window.btnO(), "btnO"},
                                                         {window.btnOptionen(), "btnOptionen"},
                                                         {window.btnInfo(), "btnInfo"}};
    const auto &[button, name] = buttons[m_dice->below(int(std::size(buttons)))];
    const QPoint at = randomPointIn(button);
    QPoint away = randomPointInWindow();
    // Draws again until the release lies off the pressed button.
    while (button->geometry().contains(away))
        away = randomPointInWindow();
    m_driver->moveTo(at);
    m_driver->press(Qt::LeftButton);
    m_driver->moveTo(away);
    m_driver->release(Qt::LeftButton);
    return QStringLiteral("press on %1 at %2, released at %3")
        .arg(QLatin1String(name), pointText(at), pointText(away));
}

QString TestSoak::movePointer()
{
    // Mostly over the toolbar, where the buttons light up and start polling.
    QPoint to = randomPointInWindow();
    // Half the time the height is forced into the strip from the top to 4 pixels below btnX,
    // keeping the random x.
    if (m_dice->chance(1, 2))
        to.setY(m_dice->below(m_driver->window().btnX()->geometry().bottom() + 4));
    m_driver->moveTo(to);
    return QStringLiteral("pointer to %1").arg(pointText(to));
}

QString TestSoak::tickOneTimer()
{
    QList<const WindowDriver::Timer *> running;
    // Only running timers can be chosen; each is equally likely.
    for (const WindowDriver::Timer &timer : m_driver->timers()) {
        if (timer.running())
            running.append(&timer);
    }
    if (running.isEmpty())
        return QStringLiteral("tick of no timer (none runs)");
    const WindowDriver::Timer *timer = running.at(m_dice->below(int(running.size())));
    timer->tick();
    return QStringLiteral("tick of %1").arg(timer->name);
}

QString TestSoak::tickAllTimers()
{
    QStringList names;
    // running() is asked as the loop reaches each timer, so a timer started by an earlier tick in
    // this loop is ticked as well.
    for (const WindowDriver::Timer &timer : m_driver->timers()) {
        if (timer.running()) {
            timer.tick();
            names.append(timer.name);
        }
    }
    return QStringLiteral("tick of every running timer (%1)").arg(names.join(QLatin1Char(' ')));
}

QString TestSoak::typeInDelayField()
{
    const frmMain &window = m_driver->window();
    // Keys reach the field only while the panel is shown; otherwise the player opens it first.
    const Optionen *optionen = m_driver->createdOptionen();
    // Such an event types nothing; it only opens the panel for a later one.
    if (!optionen || optionen->isHidden()) {
        m_driver->click(window.btnOptionen());
        return QStringLiteral("click on btnOptionen to type");
    }
    QLineEdit *field = optionen->txtVerzoegerung();
    // QTest::keyClicks knows ASCII only; every other character comes as the text of a key event.
    static const QString asciiKeys = QStringLiteral("0123456789012345678901234567890123456789"
                                                    "abzAZ -+.,e");
    static const QStringList otherTexts = {
        QStringLiteral("\u00e4"), QStringLiteral("\u00df"), QStringLiteral("\u00b2"),
        QStringLiteral("\u00bd"), QStringLiteral("\u0663"), QStringLiteral("\u0969"),
        QStringLiteral("\uff11"), QStringLiteral("\u20ac"), QStringLiteral("\U0001F600"),
        QStringLiteral("\u00a0"),
    };
    // Texts for Ctrl+V, including an empty one.
    static const QStringList clipboardTexts = {
        QStringLiteral("1a5"),   QStringLiteral("150"),
        QStringLiteral("99999"), QStringLiteral("-7"),
        QStringLiteral("12.5"),  QStringLiteral("\u0661\u0662"),
        QStringLiteral(" 42 "),  QString(),
        QStringLiteral("0007"),
    };
    // Cases 0 and 1 share a branch: half the draws type ASCII, a quarter one other character, a
    // quarter an editing key.
    switch (m_dice->below(4)) {
    case 0:
    case 1: {
        QString text;
        // One to four characters per event.
        for (int i = 1 + m_dice->below(4); i > 0; --i)
            text += asciiKeys.at(m_dice->below(int(asciiKeys.size())));
        QTest::keyClicks(field, text);
        return QStringLiteral("typed \"%1\"").arg(text);
    }
    case 2: {
        const QString text = otherTexts.at(m_dice->below(int(otherTexts.size())));
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text, Qt::NoModifier);
        // Converting to UCS-4 gives one code point even for a character stored as two UTF-16
        // units; the log pads it to four hex digits.
        return QStringLiteral("typed U+%1")
            .arg(text.toUcs4().constFirst(), 4, 16, QLatin1Char('0'));
    }
    default: {
        struct Key
        {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char *name;
        };
        // Backspace is listed twice, doubling its odds.
        static const Key keys[] = {
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_Delete, Qt::NoModifier, "Delete"},
            {Qt::Key_Left, Qt::NoModifier, "Left"},
            {Qt::Key_Right, Qt::NoModifier, "Right"},
            {Qt::Key_Home, Qt::NoModifier, "Home"},
            {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
            {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
            {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
            {Qt::Key_Return, Qt::NoModifier, "Return"},
            {Qt::Key_Escape, Qt::NoModifier, "Escape"},
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        };
        const Key &key = keys[m_dice->below(int(std::size(keys)))];
        QString note;
        // The clipboard is set just before Ctrl+V, so the pasted text is known and logged.
        if (key.key == Qt::Key_V) {
            const QString text = clipboardTexts.at(m_dice->below(int(clipboardTexts.size())));
            QGuiApplication::clipboard()->setText(text);
            note = QStringLiteral(" of \"%1\"").arg(text);
        }
        QTest::keyClick(field, key.key, key.modifiers);
        return QStringLiteral("key %1%2").arg(QLatin1String(key.name), note);
    }
    }
}

QString TestSoak::clickPanelControl()
{
    // At the controls' places: while their panel is hidden the click lands on the board, and
    // before the window has made the panel, anywhere on the board where it will lie.
    const frmMain &window = m_driver->window();
    QList<std::pair<QWidget *, const char *>> controls;
    if (Optionen *optionen = m_driver->createdOptionen()) {
        // Each mode box is listed twice, making them likelier than the reset box and the delay
        // field.
        controls = {{optionen->chkSpielmodus(0), "chkSpielmodus(0)"},
                    {optionen->chkSpielmodus(1), "chkSpielmodus(1)"},
                    {optionen->chkSpielmodus(0), "chkSpielmodus(0)"},
                    {optionen->chkSpielmodus(1), "chkSpielmodus(1)"},
                    {optionen->chkStatistikLoeschen(), "chkStatistikLoeschen"},
                    {optionen->txtVerzoegerung(), "txtVerzoegerung"}};
    }
    if (About *about = m_driver->createdAbout())
        controls.append({about->Homepage(), "Homepage"});
    // Before either panel exists, picGridMask stands for where a panel will lie.
    if (controls.isEmpty())
        controls.append({window.picGridMask(), "a panel control"});
    const auto &[control, name] = controls.at(m_dice->below(int(controls.size())));
    const QPoint at = randomPointIn(control);
    // Whatever is actually under the point decides the check: if a cell lies there, a left click
    // on it is expected.
    QWidget *under = m_driver->widgetAt(at);
    if (qobject_cast<Feld *>(under))
        expectCellClick(at, Qt::LeftButton);
    m_driver->click(at);
    return QStringLiteral("click at %1's place %2 (%3)")
        .arg(QLatin1String(name), pointText(at),
             under == control || control->isAncestorOf(under) ? QStringLiteral("on it")
                                                              : QStringLiteral("covered"));
}

QString TestSoak::clickAnywhere()
{
    // Left three times in four.
    const Qt::MouseButton button = m_dice->chance(3, 4) ? Qt::LeftButton : Qt::RightButton;
    QPoint at = randomPointInWindow();
    // Never on btnExit, which would end the program.
    while (!m_driver->window().rect().contains(at)
           || m_driver->window().btnExit()->geometry().contains(at))
        at = randomPointInWindow();
    // Arms the check only when a cell is under the point; other targets are judged by the
    // invariants alone.
    if (qobject_cast<Feld *>(m_driver->widgetAt(at)))
        expectCellClick(at, button);
    m_driver->click(at, button);
    return QStringLiteral("%1 click at %2")
        .arg(button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right"),
             pointText(at));
}

// Arms no check when the point is not over a cell. Otherwise records everything checkCellClick()
// compares: cell, its value, game state, mark count, beeps and the board.
void TestSoak::expectCellClick(QPoint position, Qt::MouseButton button)
{
    auto *cell = qobject_cast<Feld *>(m_driver->widgetAt(position));
    if (!cell)
        return;
    const Game &game = m_driver->game();
    m_cellClick.active = true;
    m_cellClick.button = button;
    m_cellClick.index = cell->Index();
    m_cellClick.value = cell->Value();
    m_cellClick.gameOver = game.state().GameOver;
    m_cellClick.marks = game.CountMarks();
    m_cellClick.computerMark = game.state().ComputerMark;
    m_cellClick.beeps = m_beeper->beeps;
    m_cellClick.board = m_driver->board();
}

QString TestSoak::checkCellClick() const
{
    if (!m_cellClick.active)
        return {};
    const CellClick &c = m_cellClick;
    const GameState &state = m_driver->game().state();
    const int beeps = m_beeper->beeps - c.beeps;
    const QString board = m_driver->board();
    if (c.button == Qt::RightButton) {
        if (beeps != 0)
            return QStringLiteral("a right click on a cell beeped");
        if (state.RightClick)
            return QStringLiteral("the click of a right press on a cell was not swallowed");
        // A full board counts as a finished game even if GameOver was not set.
        const bool over = c.gameOver || c.marks == 9;
        if (!over) {
            if (board != c.board || state.ComputerMark != c.computerMark)
                return QStringLiteral("a right click during a game changed it (%1 -> %2)")
                    .arg(c.board, board);
            return {};
        }
        // After a finished game a right click must swap the sides and start a new game.
        if (state.ComputerMark != otherMark(c.computerMark))
            return QStringLiteral("a right click after the game did not exchange the sides");
        // Marks are every board character other than '.'.
        const qsizetype marks = board.size() - board.count(QLatin1Char('.'));
        // When the computer now plays X it opens, so exactly one mark and an empty last character
        // are required; otherwise the board must be empty.
        const bool opened = state.ComputerMark == Marks::X;
        if (marks != (opened ? 1 : 0) || (opened && board.at(8) != QLatin1Char('.')))
            return QStringLiteral("the new game after a right click starts as %1").arg(board);
        return {};
    }
    // A left click is refused on a finished game or a taken cell: exactly one beep and an
    // unchanged board.
    const bool refused = c.gameOver || c.value != Marks::Empty;
    if (refused) {
        if (beeps != 1)
            return QStringLiteral("a refused click on Feld(%1) beeped %2 times")
                .arg(c.index)
                .arg(beeps);
        if (board != c.board)
            return QStringLiteral("a refused click on Feld(%1) changed the board (%2 -> %3)")
                .arg(c.index)
                .arg(c.board, board);
        return {};
    }
    // An accepted move makes no beep and puts the human's mark, the one opposite the computer's
    // before the click, on the clicked cell; the computer's answer is not checked here.
    if (beeps != 0)
        return QStringLiteral("a move on Feld(%1) beeped").arg(c.index);
    if (m_driver->window().feld(c.index)->Value() != otherMark(c.computerMark))
        return QStringLiteral("a click on the empty Feld(%1) did not place the human's mark")
            .arg(c.index);
    return {};
}

QString TestSoak::checkInvariants(const Counts &before, bool resetRequested,
                                  const Counts &after) const
{
    const QString board = m_driver->board();
    const qsizetype xs = board.count(QLatin1Char('X'));
    const qsizetype os = board.count(QLatin1Char('O'));
    // X count equals O count or exceeds it by one: 3 X with 1 O fails.
    if (xs != os && xs != os + 1)
        return QStringLiteral("the board %1 has %2 X and %3 O").arg(board).arg(xs).arg(os);

    const Optionen *optionen = m_driver->createdOptionen();
    if (!after.error.isEmpty())
        return QStringLiteral("a stored count is no whole number: %1").arg(after.error);
    // The box ticked before the event and cleared after it counts as a reset, which alone allows a
    // count to fall to 0.
    const bool reset = resetRequested && optionen->chkStatistikLoeschen()->Value() == 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const double was = before.value[i];
        const double now = after.value[i];
        // Each count may stay, rise by one, or drop to 0 in a reset: 4 to 0 passes only in a
        // reset, 4 to 6 never.
        const bool allowed = now == was || now == was + 1 || (reset && now == 0);
        if (!allowed)
            return QStringLiteral("a stored count went from %1 to %2%3")
                .arg(was)
                .arg(now)
                .arg(reset ? QStringLiteral(" in a reset") : QString());
    }

    // The remaining checks look at the options panel, so they need it to exist.
    if (!optionen)
        return {};
    const int strategie = optionen->chkSpielmodus(1)->Value();
    const int zufall = optionen->chkSpielmodus(0)->Value();
    // Exactly one of the two mode boxes must be set.
    if (!((strategie == 1 && zufall == 0) || (strategie == 0 && zufall == 1)))
        return QStringLiteral("the mode boxes hold %1 (Strategie) and %2 (Zufall)")
            .arg(strategie)
            .arg(zufall);

    // Digits only, empty allowed, at most 100: "0007" passes as 7, "150" and "-7" fail.
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    const QString delay = optionen->txtVerzoegerung()->text();
    if (!digits.match(delay).hasMatch() || delay.toInt() > 100)
        return QStringLiteral("the delay field holds \"%1\"").arg(delay);

    const About *about = m_driver->createdAbout();
    // The two panels may never be shown together.
    if (!optionen->isHidden() && about && !about->isHidden())
        return QStringLiteral("both panels are shown");
    return {};
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
