// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// What Feld, Button and Check have in common towards their container: the mouse events every
// one of them raises, with Button and Shift masks and X and Y in twips (MouseArgs), and the
// report of every property write under the property's saved name (ControlProperty).
class Control : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    void Click();
    void DblClick();
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    // Raised by every property setter with the property's saved name ("BackColor", …).
    void propertyChanged(const QString &name);
};
