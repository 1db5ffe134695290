// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <utility>

// Drives a shown top-level widget as the window system does: every event goes to the window,
// and Qt's own dispatch finds the widget under the pointer, sends the widgets their enter and
// leave events, keeps the implicit grab while a button is held and tells clicks from double
// clicks by the press events' kind. Events are delivered at once and no event loop runs, so no
// timer of the widgets under test fires in between. Positions are in the window's coordinates;
// the buttons held are tracked between calls.
class WindowMouse
{
public:
    // The pointer starts at `start`, entering the window there.
    explicit WindowMouse(QWidget *window, QPoint start = {})
        : m_window(window),
          m_pos(start)
    {
        if (m_window->windowHandle()) {
            QEnterEvent enter(m_pos, m_pos, global());
            QCoreApplication::sendEvent(m_window->windowHandle(), &enter);
        }
    }

    void move(QPoint pos, Qt::KeyboardModifiers modifiers = {})
    {
        m_pos = pos;
        send(Qt::NoButton, QEvent::MouseMove, modifiers);
    }
    void press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
    {
        m_held |= button;
        send(button, QEvent::MouseButtonPress, modifiers);
    }
    // A press where the pointer is said to be, without a move there first.
    void pressAt(QPoint pos, Qt::MouseButton button)
    {
        m_pos = pos;
        press(button);
    }
    // The second press of a double click, as Qt hands it to widgets. The window system's press
    // that comes with it, which tells Qt which widget takes the release, is Qt's private
    // business: that release goes straight to the widget that took the double click.
    void pressAgain(Qt::MouseButton button)
    {
        m_held |= button;
        QWidget *under = m_window->childAt(m_pos);
        m_doubleClicked = under ? under : m_window;
        send(button, QEvent::MouseButtonDblClick, {});
    }
    void release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
    {
        m_held &= ~Qt::MouseButtons(button);
        if (m_doubleClicked) {
            QWidget *target = std::exchange(m_doubleClicked, nullptr);
            const QPointF local = target->mapFrom(m_window, QPointF(m_pos));
            QMouseEvent event(QEvent::MouseButtonRelease, local, QPointF(m_pos), global(), button,
                              m_held, modifiers);
            event.setTimestamp(++s_time);
            QCoreApplication::sendEvent(target, &event);
            return;
        }
        send(button, QEvent::MouseButtonRelease, modifiers);
    }
    // A release where the pointer is said to be, without a move there first.
    void releaseAt(QPoint pos, Qt::MouseButton button)
    {
        m_pos = pos;
        release(button);
    }
    void click(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        move(pos);
        press(button);
        release(button);
    }
    // The pointer leaves the window altogether.
    void leave()
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_window->windowHandle(), &leave);
    }

    QPoint pos() const { return m_pos; }

private:
    QPointF global() const { return m_window->mapToGlobal(QPointF(m_pos)); }

    void send(Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers modifiers)
    {
        QMouseEvent event(type, m_pos, m_pos, global(), button, m_held, modifiers);
        event.setTimestamp(++s_time);
        QCoreApplication::sendEvent(m_window->windowHandle(), &event);
    }

    QWidget *m_window;
    QPoint m_pos;
    Qt::MouseButtons m_held;
    QPointer<QWidget> m_doubleClicked;
    static inline ulong s_time = 1000000;
};
