// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogoFrame.h"

#include "PanelStyle.h"
#include "Twips.h"

#include <QPainter>

namespace {

constexpr int StrokeWidth = 3; // device-independent pixels

} // namespace

LogoFrame::LogoFrame(QWidget *parent)
    : QWidget(parent)
{
    PanelStyle::paintBlack(this);
}

void LogoFrame::setShapeColor(const QColor &colour)
{
    if (colour == m_shapeColor)
        return;
    m_shapeColor = colour;
    update();
}

void LogoFrame::setLineColor(const QColor &colour)
{
    if (colour == m_lineColor)
        return;
    m_lineColor = colour;
    update();
}

void LogoFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto at = [](double x, double y) {
        return QPointF(Twips::toPixelsF(x), Twips::toPixelsF(y));
    };

    // Shape1: the O, a circle 240 twips across at (75, 150), its outline on the bounds.
    painter.setPen(QPen(m_shapeColor, StrokeWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(at(75, 150), at(75 + 240, 150 + 240)));

    // Line1 and Line2: the X drawn over it.
    painter.setPen(QPen(m_lineColor, StrokeWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(at(75, 150), at(300, 375));
    painter.drawLine(at(75, 375), at(300, 150));
}
