// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Feld.h"
#include "WindowMouse.h"

#include <QApplication>
#include <QColor>
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>

#include <memory>

// Records the cell's events in the order they are raised, with their button or key arguments:
// "MouseDown 1", "KeyDown 65 1", "Click".
struct EventLog
{
    explicit EventLog(Feld &cell)
    {
        const auto mouse = [this](const char *name) {
            return [this, name](qint16 button, qint16, float, float) {
                events << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(button);
            };
        };
        QObject::connect(&cell, &Feld::MouseDown, &cell, mouse("MouseDown"));
        QObject::connect(&cell, &Feld::MouseMove, &cell, mouse("MouseMove"));
        QObject::connect(&cell, &Feld::MouseUp, &cell, mouse("MouseUp"));
        QObject::connect(&cell, &Feld::Click, &cell, [this] { events << QStringLiteral("Click"); });
        QObject::connect(&cell, &Feld::DblClick, &cell,
                         [this] { events << QStringLiteral("DblClick"); });
        QObject::connect(&cell, &Feld::MouseOver, &cell,
                         [this] { events << QStringLiteral("MouseOver"); });
        QObject::connect(&cell, &Feld::MouseOut, &cell,
                         [this] { events << QStringLiteral("MouseOut"); });
        QObject::connect(&cell, &Feld::KeyDown, &cell, [this](qint16 code, qint16 shift) {
            events << QStringLiteral("KeyDown %1 %2").arg(code).arg(shift);
        });
        QObject::connect(&cell, &Feld::KeyPress, &cell, [this](qint16 ascii) {
            events << QStringLiteral("KeyPress %1").arg(ascii);
        });
        QObject::connect(&cell, &Feld::KeyUp, &cell, [this](qint16 code, qint16 shift) {
            events << QStringLiteral("KeyUp %1 %2").arg(code).arg(shift);
        });
    }

    QStringList events;
};

// Points in device-independent pixels that lie well inside a stroke of the X and the ring of
// the O, so that antialiasing leaves their colour exact.
inline constexpr QPoint OnStroke{20, 20};
inline constexpr QPoint OnCircle{32, 8};

inline QColor pixelAt(Feld &cell, QPoint at)
{
    return cell.grab().toImage().pixelColor(at);
}

// The colour of mark (1 X, 2 O) at level 0..255 on screen.
inline QColor markColour(int mark, int level)
{
    return mark == 1 ? QColor(level, 0, 0) : QColor(0, 0, level);
}

inline QPoint markPoint(int mark)
{
    return mark == 1 ? OnStroke : OnCircle;
}

inline void sendMouse(Feld &cell, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, at, cell.mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(&cell, &event);
}

// The pointer enters the cell at `at`, as Qt tells a widget before the first move over it.
inline void sendEnter(Feld &cell, QPointF at)
{
    QEnterEvent event(at, at, cell.mapToGlobal(at));
    QApplication::sendEvent(&cell, &event);
}

// A window with one cell at (10, 10) and another widget beside it, played through the window so
// that Qt itself sends the cell its enter, leave and mouse events.
struct FeldHost
{
    FeldHost()
    {
        window.resize(200, 100);
        cell = new Feld(&window);
        cell->move(10, 10);
        other = new QWidget(&window);
        other->setGeometry(110, 10, 80, 80);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
        mouse = std::make_unique<WindowMouse>(&window, OnOther);
    }

    // Points in the window's coordinates: two over the cell and one on the other widget.
    static constexpr QPoint Inside{40, 40};
    static constexpr QPoint InsideAgain{43, 42};
    static constexpr QPoint OnOther{150, 40};

    QWidget window;
    Feld *cell = nullptr;
    QWidget *other = nullptr;
    std::unique_ptr<WindowMouse> mouse;
    bool exposed = false;
};

inline void sendKey(Feld &cell, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                    const QString &text, bool autoRepeat = false)
{
    QKeyEvent event(type, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(&cell, &event);
}
