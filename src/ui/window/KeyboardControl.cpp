// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardControl.h"

#include "Accessibility.h"
#include "Button.h"
#include "Check.h"
#include "Feld.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace {

constexpr qint16 LeftButton = 1;
constexpr qint16 RightButton = 2;
// The centre of a cell, in twips, where the keyboard's clicks land.
constexpr float CellCentre = 495;

} // namespace

KeyboardControl::KeyboardControl(Controls controls, QObject *parent)
    : QObject(parent),
      m_controls(std::move(controls))
{
    // Keys go to whichever control has the focus, and a cell takes every key itself; the
    // application's filter sees them first, wherever the focus is.
    qApp->installEventFilter(this);
}

KeyboardControl::~KeyboardControl()
{
    qApp->removeEventFilter(this);
}

void KeyboardControl::hideCursor()
{
    if (!m_cursorShown)
        return;
    m_cursorShown = false;
    m_controls.cells.at(std::size_t(m_cursorCell - 1))->setKeyboardCursor(false);
}

void KeyboardControl::showCursorAt(int cell)
{
    Feld *from = m_controls.cells.at(std::size_t(m_cursorCell - 1));
    Feld *to = m_controls.cells.at(std::size_t(cell - 1));
    if (m_cursorShown && from != to)
        from->setKeyboardCursor(false);
    m_cursorCell = cell;
    m_cursorShown = true;
    to->setKeyboardCursor(true);
    // The focus follows the cursor, so that a screen reader names the cell.
    to->setFocus(Qt::OtherFocusReason);
}

bool KeyboardControl::isPanelShown() const
{
    return m_controls.optionsShown() || m_controls.aboutShown();
}

bool KeyboardControl::belongsToWindow(QObject *object) const
{
    const auto *widget = qobject_cast<QWidget *>(object);
    return widget && widget->window() == m_controls.window;
}

void KeyboardControl::clickCell(int cell, qint16 button)
{
    Feld *feld = m_controls.cells.at(std::size_t(cell - 1));
    emit feld->MouseDown(button, 0, CellCentre, CellCentre);
    emit feld->MouseUp(button, 0, CellCentre, CellCentre);
    emit feld->Click();
}

bool KeyboardControl::handleKey(const QKeyEvent &event)
{
    using KeyboardPlay::Action;
    const KeyboardPlay::KeyAction key = KeyboardPlay::actionFor(event.key(), event.modifiers());
    if (key.action == Action::None)
        return false;

    // A text field keeps the keys that type into it; a panel's control keeps Space and Return.
    QWidget *focus = QApplication::focusWidget();
    // Space on a check box that Tab has reached is a click on it, as on any check box.
    auto *check = qobject_cast<Check *>(focus);
    if (check && check->isVisible() && event.key() == Qt::Key_Space
        && key.action == Action::PlayCursor) {
        Accessibility::clickCaption(check);
        return true;
    }
    const bool typing = qobject_cast<const QLineEdit *>(focus) && focus->isVisible()
                        && key.action != Action::Exit && key.action != Action::ClosePanel;
    if (typing)
        return false;

    switch (key.action) {
    case Action::Exit:
        emit m_controls.btnExit->Click();
        return true;
    case Action::NewGameX:
        emit m_controls.btnX->Click();
        return true;
    case Action::NewGameO:
        emit m_controls.btnO->Click();
        return true;
    case Action::ClosePanel:
        // Exactly as the panel's own button, clicked again, closes it.
        if (m_controls.optionsShown()) {
            emit m_controls.btnOptionen->Click();
            return true;
        }
        if (m_controls.aboutShown()) {
            emit m_controls.btnInfo->Click();
            return true;
        }
        return false;
    default:
        break;
    }

    // The rest is the board's, which an open panel covers: the panel's controls get the keys.
    if (isPanelShown())
        return false;
    switch (key.action) {
    case Action::MoveCursor:
        // The first press shows the cursor where it is; later ones move it.
        showCursorAt(m_cursorShown ? KeyboardPlay::moveCursor(m_cursorCell, key.dx, key.dy)
                                   : m_cursorCell);
        return true;
    case Action::PlayCursor:
        // A cell hidden from the player is not played: the first press shows where it is.
        if (!m_cursorShown) {
            showCursorAt(m_cursorCell);
            return true;
        }
        clickCell(m_cursorCell, LeftButton);
        return true;
    case Action::PlayCell:
        if (m_cursorShown)
            showCursorAt(key.cell);
        else
            m_cursorCell = key.cell;
        clickCell(key.cell, LeftButton);
        return true;
    case Action::SwapSides:
        clickCell(m_cursorCell, RightButton);
        return true;
    default:
        return false;
    }
}

bool KeyboardControl::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (belongsToWindow(watched) && handleKey(*static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::Show:
        // Whoever starts the game from the keyboard plays on at once: the window asks for the
        // keyboard when it first shows, once the window system knows it.
        if (watched == m_controls.window && !m_activationAsked) {
            m_activationAsked = true;
            QTimer::singleShot(0, m_controls.window,
                               [window = m_controls.window] { window->activateWindow(); });
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (belongsToWindow(watched))
            hideCursor();
        break;
    case QEvent::MouseMove:
        if (belongsToWindow(watched)) {
            const QPointF at = static_cast<QMouseEvent *>(event)->globalPosition();
            if (at != m_lastPointer && m_lastPointer.x() > -1e8)
                hideCursor();
            m_lastPointer = at;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
