// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPalette>

class QWidget;

// The look the two panels share: their sans-serif face and their black, palette-driven colours.
namespace PanelStyle {
// The panels were drawn for MS Sans Serif and Arial, which Linux lacks; Liberation Sans has
// Arial's metrics, and the default sans-serif face stands in where it is missing too.
QFont sans(qreal pointSize, bool bold = false);
// Sets one colour of the widget's palette.
void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);
// Fills the widget's background with black.
void paintBlack(QWidget *widget);
} // namespace PanelStyle
