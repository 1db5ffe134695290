// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// The about panel's upper frame: black, and painted with the logo, an X of two 3-px strokes
// (`Line1`, `Line2`) over a 3-px circle (`Shape1`). Its children are clipped to it as it slides.
class LogoFrame : public QWidget
{
    Q_OBJECT

public:
    explicit LogoFrame(QWidget *parent = nullptr);

    QColor shapeColor() const { return m_shapeColor; }
    void setShapeColor(const QColor &colour);
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_shapeColor = Qt::black;
    QColor m_lineColor = Qt::black;
};
