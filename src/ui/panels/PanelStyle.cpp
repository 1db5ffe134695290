// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelStyle.h"

#include <QWidget>

namespace PanelStyle {

QFont sans(qreal pointSize, bool bold)
{
    QFont font;
    font.setFamily(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void paintBlack(QWidget *widget)
{
    widget->setAutoFillBackground(true);
    setColour(widget, QPalette::Window, Qt::black);
}

} // namespace PanelStyle
