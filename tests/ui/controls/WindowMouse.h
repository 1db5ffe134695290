// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Drives a shown top-level widget through the platform's input path, so that Qt's own mouse
// grab and double-click detection take part as they do for the player. Positions are in the
// window's coordinates; the buttons held are tracked between calls.
class WindowMouse
{
public:
    explicit WindowMouse(QWidget *window)
        : m_window(window)
    {
    }

    void move(QPoint pos, Qt::KeyboardModifiers modifiers = {})
    {
        m_pos = pos;
        send(Qt::NoButton, QEvent::MouseMove, modifiers);
    }
    void press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
    {
        // Far apart in time from any earlier press, so that this is never a double click.
        s_time += 10000;
        m_held |= button;
        send(button, QEvent::MouseButtonPress, modifiers);
    }
    // The second press of a double click.
    void pressAgain(Qt::MouseButton button)
    {
        m_held |= button;
        send(button, QEvent::MouseButtonPress, {});
    }
    void release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
    {
        m_held &= ~Qt::MouseButtons(button);
        send(button, QEvent::MouseButtonRelease, modifiers);
    }
    void click(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        move(pos);
        press(button);
        release(button);
    }

    QPoint pos() const { return m_pos; }

private:
    void send(Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers modifiers)
    {
        QWindow *window = m_window->windowHandle();
        // Delivered at once; no event loop runs, so no timer of the widgets under test fires.
        qt_handleMouseEvent(window, m_pos, window->mapToGlobal(m_pos), m_held, button, type,
                            modifiers, ++s_time);
    }

    QWidget *m_window;
    QPoint m_pos;
    Qt::MouseButtons m_held;
    // Shared by all instances: Qt remembers the last press across windows, and a press that
    // came too soon after it would count as a double click.
    static inline int s_time = 1000000;
};
