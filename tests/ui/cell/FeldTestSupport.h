// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Feld.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>

// A cell whose "widget under the pointer" the test decides: the offscreen platform has no
// pointer of its own.
class TestFeld : public Feld
{
public:
    bool pointerOverSelf = true;

protected:
    bool isPointerOverSelf() const override { return pointerOverSelf; }
};

// The offscreen platform cannot grab the pointer for real and says so on every grab; Qt still
// records the grab, which is all the tests look at.
inline void silenceGrabWarnings()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.contains(QLatin1String("does not support grabbing the mouse")))
            previous(type, context, message);
    });
}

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
        QObject::connect(&cell, &Feld::DblClick, &cell, [this] { events << QStringLiteral("DblClick"); });
        QObject::connect(&cell, &Feld::MouseOver, &cell, [this] { events << QStringLiteral("MouseOver"); });
        QObject::connect(&cell, &Feld::MouseOut, &cell, [this] { events << QStringLiteral("MouseOut"); });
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

inline void sendKey(Feld &cell, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                    const QString &text, bool autoRepeat = false)
{
    QKeyEvent event(type, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(&cell, &event);
}
