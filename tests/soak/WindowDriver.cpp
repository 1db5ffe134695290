// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowDriver.h"

#include "About.h"
#include "Button.h"
#include "Feld.h"
#include "Game.h"
#include "Lines.h"
#include "Optionen.h"
#include "SeededRandom.h"
#include "frmMain.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

namespace {

// More ticks than any animation of the program needs, even at the slowest delay.
constexpr int SettleRounds = 2000;

} // namespace

// The window gets the test's store, random source and beeper, plus a callable that answers true
// for any window it is handed; nothing is shown on screen.
WindowDriver::WindowDriver(SettingsStore &store, RandomSource &random, Beeper &beeper)
    : m_window(std::make_unique<frmMain>(
        frmMain::Services{store, random, beeper, [](QWindow *) { return true; }}))
{
    // Outside every control, so that no button starts out under the pointer.
    m_pointer = QPoint(1, 1);
    // The timer list captures raw pointers to this window's game, cells and buttons, so it is
    // built once here, after m_window exists, and stays valid for as long as the driver owns the
    // window.
    collectTimers();
}

WindowDriver::~WindowDriver() = default;

Game &WindowDriver::game() const
{
    return m_window->game();
}

Optionen *WindowDriver::createdOptionen() const
{
    // Only a panel parented directly to the window is found; the lookup never creates one, so the
    // result is null until the window has made the panel.
    return m_window->findChild<Optionen *>(QString(), Qt::FindDirectChildrenOnly);
}

About *WindowDriver::createdAbout() const
{
    return m_window->findChild<About *>(QString(), Qt::FindDirectChildrenOnly);
}

void WindowDriver::guardHomepage()
{
    // Once the about panel has its counting opener, later calls skip the child lookup.
    if (m_homepageGuarded)
        return;
    if (About *about = createdAbout()) {
        // The opener only counts and returns true, so the panel sees the link as opened while
        // nothing leaves the process.
        about->setUrlOpener([this](const QUrl &) {
            ++m_pagesOpened;
            return true;
        });
        m_homepageGuarded = true;
    }
}

QWidget *WindowDriver::widgetAt(QPoint position) const
{
    QWidget *child = m_window->childAt(position);
    // childAt gives null outside every child; the window itself then takes the event, so this
    // never returns null.
    return child ? child : m_window.get();
}

QPoint WindowDriver::pointIn(const QWidget *control, double fx, double fy) const
{
    const QRect area = control->rect();
    // The fractions span the first to the last pixel: for a 40-pixel-wide control, fx 0 gives 0,
    // fx 1 gives 39 and fx 0.5 gives int(19.5 + 0.5) = 20, so every point lies inside the control.
    const QPoint local(int(fx * (area.width() - 1) + 0.5), int(fy * (area.height() - 1) + 0.5));
    return control->mapTo(m_window.get(), local);
}

void WindowDriver::moveTo(QPoint position)
{
    m_pointer = position;
    crossToPointer();
    // A widget holding the mouse grab takes the move; otherwise, while a button is held, the
    // widget that took the press does, even after the pointer has left it. A deleted press target
    // reads as null and no event is sent.
    QWidget *target = QWidget::mouseGrabber();
    if (!target)
        target = m_buttons ? m_pressTarget.data() : widgetAt(m_pointer);
    if (target)
        send(QEvent::MouseMove, target, Qt::NoButton);
}

void WindowDriver::press(Qt::MouseButton button)
{
    QWidget *target = QWidget::mouseGrabber();
    if (!target)
        target = m_buttons ? m_pressTarget.data() : widgetAt(m_pointer);
    // Only the first button down picks the target; further buttons pressed while it is held go to
    // the same widget.
    if (!m_buttons)
        m_pressTarget = target;
    m_buttons |= button;
    if (target)
        send(QEvent::MouseButtonPress, target, button);
}

void WindowDriver::release(Qt::MouseButton button)
{
    QWidget *target = QWidget::mouseGrabber();
    // The press target is used while it still exists; if it was deleted, the release goes to
    // whatever is under the pointer.
    if (!target)
        target = m_pressTarget ? m_pressTarget.data() : widgetAt(m_pointer);
    m_buttons &= ~Qt::MouseButtons(button);
    if (!m_buttons)
        m_pressTarget = nullptr;
    if (target)
        send(QEvent::MouseButtonRelease, target, button);
    // Crossings held back while a button was down are delivered once the last button is up.
    crossToPointer();
}

void WindowDriver::crossToPointer()
{
    QWidget *under = widgetAt(m_pointer);
    // No leave or enter while a button is held, nor when the pointer stays on the same widget.
    if (m_buttons || under == m_underPointer)
        return;
    if (m_underPointer) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_underPointer, &leave);
    }
    m_underPointer = under;
    const QPointF local = under->mapFrom(m_window.get(), QPointF(m_pointer));
    QEnterEvent enter(local, QPointF(m_pointer), m_window->mapToGlobal(QPointF(m_pointer)));
    QApplication::sendEvent(under, &enter);
}

void WindowDriver::click(QPoint position, Qt::MouseButton button)
{
    moveTo(position);
    press(button);
    release(button);
}

void WindowDriver::click(const QWidget *control, Qt::MouseButton button)
{
    click(pointIn(control), button);
}

// The second press goes out as MouseButtonDblClick through send, not through press, so the target
// and held button are set here by hand for the closing release to find them.
void WindowDriver::doubleClick(QPoint position)
{
    click(position);
    QWidget *target = QWidget::mouseGrabber();
    if (!target)
        target = widgetAt(m_pointer);
    m_pressTarget = target;
    m_buttons |= Qt::LeftButton;
    send(QEvent::MouseButtonDblClick, target, Qt::LeftButton);
    release(Qt::LeftButton);
}

void WindowDriver::send(int type, QWidget *target, Qt::MouseButton button)
{
    guardHomepage();
    // One event carries the pointer's position in the target, in the window and on the screen.
    const QPointF local = target->mapFrom(m_window.get(), m_pointer);
    QMouseEvent event(QEvent::Type(type), local, QPointF(m_pointer),
                      QPointF(m_window->mapToGlobal(m_pointer)), button, m_buttons, Qt::NoModifier,
                      QPointingDevice::primaryPointingDevice());
    // Marked as coming from the window system, as the toolkit's own input is: only such a press
    // moves the keyboard focus.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Delivery is synchronous, so every effect of the event has happened when this returns.
    QApplication::instance()->notify(target, &event);
}

void WindowDriver::collectTimers()
{
    Game *game = &m_window->game();
    m_timers.append({QStringLiteral("FormColorToBlack"),
                     [game] { return game->FormColorToBlack().isActive(); },
                     [game] { game->FormColorToBlack_Timer(); }});
    m_timers.append({QStringLiteral("tmrWinner"), [game] { return game->tmrWinner().isActive(); },
                     [game] { game->tmrWinner_Timer(); }});
    m_timers.append({QStringLiteral("tmrDraw"), [game] { return game->tmrDraw().isActive(); },
                     [game] { game->tmrDraw_Timer(); }});
    for (int i = 1; i <= 9; ++i) {
        Feld *cell = m_window->feld(i);
        const QString name = QStringLiteral("Feld(%1).").arg(i);
        m_timers.append({name + QStringLiteral("X_Timer"),
                         [cell] { return cell->isXTimerRunning(); },
                         [cell] { cell->X_Timer_Timer(); }});
        m_timers.append({name + QStringLiteral("O_Timer"),
                         [cell] { return cell->isOTimerRunning(); },
                         [cell] { cell->O_Timer_Timer(); }});
        m_timers.append({name + QStringLiteral("invX_Timer"),
                         [cell] { return cell->isInvXTimerRunning(); },
                         [cell] { cell->invX_Timer_Timer(); }});
        m_timers.append({name + QStringLiteral("invO_Timer"),
                         [cell] { return cell->isInvOTimerRunning(); },
                         [cell] { cell->invO_Timer_Timer(); }});
    }
    // The names only label the timers; settle recognises these by their ".tmrMouseOut" suffix.
    const std::pair<Button *, const char *> buttons[] = {{m_window->btnExit(), "btnExit"},
                                                         {m_window->btnX(), "btnX"},
                                                         {m_window->btnO(), "btnO"},
                                                         {m_window->btnOptionen(), "btnOptionen"},
                                                         {m_window->btnInfo(), "btnInfo"}};
    for (const auto &[button, name] : buttons) {
        Button *b = button;
        m_timers.append({QLatin1String(name) + QStringLiteral(".tmrMouseOut"),
                         [b] { return b->tmrMouseOut().isActive(); },
                         [b] { b->tmrMouseOut_Timer(); }});
    }
    // The panel timers check that the panel exists before asking whether they run; their tick
    // lambdas do not check, so a tick may only follow a running() that returned true.
    m_timers.append({QStringLiteral("Optionen.Timer1"),
                     [this] {
                         const Optionen *optionen = createdOptionen();
                         return optionen && optionen->Timer1()->isActive();
                     },
                     [this] { createdOptionen()->Timer1_Timer(); }});
    m_timers.append({QStringLiteral("About.Timer1"),
                     [this] {
                         const About *about = createdAbout();
                         return about && about->Timer1()->isActive();
                     },
                     [this] { createdAbout()->Timer1_Timer(); }});
}

void WindowDriver::finishFade()
{
    // Bounded by SettleRounds, so a fade that never stops cannot hang the test.
    for (int tick = 0; tick < SettleRounds && game().FormColorToBlack().isActive(); ++tick)
        game().FormColorToBlack_Timer();
}

void WindowDriver::settle()
{
    // These timers keep running until something else stops them; ticking them would keep every
    // round busy and spend all 2000 rounds.
    const auto endless = [](const Timer &timer) {
        return timer.name == QLatin1String("tmrWinner") || timer.name == QLatin1String("tmrDraw")
               || timer.name.endsWith(QLatin1String(".tmrMouseOut"));
    };
    // Each round ticks every running timer once; the first round in which none runs ends the loop.
    for (int round = 0; round < SettleRounds; ++round) {
        bool ticked = false;
        for (const Timer &timer : std::as_const(m_timers)) {
            if (!endless(timer) && timer.running()) {
                timer.tick();
                ticked = true;
            }
        }
        if (!ticked)
            return;
    }
}

QString WindowDriver::board() const
{
    QString marks;
    for (int i = 1; i <= 9; ++i)
        marks += QStringLiteral(".XO").at(m_window->feld(i)->Value() % 3);
    return marks;
}

std::optional<WindowDriver::Outcome> WindowDriver::outcome(Mark human) const
{
    const QString marks = board();
    for (const auto &line : Lines) {
        // Lines holds cell numbers 1 to 9, hence the minus one to index the string.
        const QChar first = marks.at(line[0] - 1);
        if (first != QLatin1Char('.') && marks.at(line[1] - 1) == first
            && marks.at(line[2] - 1) == first) {
            const QChar humanMark = human == Marks::X ? QLatin1Char('X') : QLatin1Char('O');
            return first == humanMark ? Outcome::Won : Outcome::Lost;
        }
    }
    // The draw test comes after the line test, so a full board that also has a line counts as won
    // or lost.
    if (!marks.contains(QLatin1Char('.')))
        return Outcome::Drawn;
    return std::nullopt;
}

std::optional<WindowDriver::Outcome> WindowDriver::playGame(Mark human, SeededRandom &choices)
{
    click(human == Marks::X ? m_window->btnX() : m_window->btnO());
    for (int move = 0; move < 9; ++move) {
        // Checked before every click, so a game that ended early stops here.
        if (const auto result = outcome(human))
            return *result;
        const QString marks = board();
        QList<int> empty;
        for (int i = 0; i < 9; ++i) {
            if (marks.at(i) == QLatin1Char('.'))
                empty.append(i + 1);
        }
        // A game still going has an empty cell, so the list is never empty. The click lands
        // between 20 % and 80 % of the cell's width and height, away from its edges.
        click(pointIn(m_window->feld(empty.at(choices.below(int(empty.size())))),
                      0.2 + 0.6 * choices.next(), 0.2 + 0.6 * choices.next()));
        // Lets the animations the click started run out before the board is read again.
        settle();
    }
    return outcome(human);
}

QStringList WindowDriver::statistics()
{
    // Clicks the options button only when the panel does not exist yet or is hidden; settle then
    // runs the panel's fade to its end.
    if (!createdOptionen() || createdOptionen()->isHidden())
        click(m_window->btnOptionen());
    settle();
    const Optionen *optionen = createdOptionen();
    // An empty list shows that the click did not create the panel.
    if (!optionen)
        return {};
    return {optionen->Label(4)->text(), optionen->Label(5)->text(), optionen->Label(6)->text()};
}
