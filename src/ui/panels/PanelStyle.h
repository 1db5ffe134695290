// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPalette>
#include <QStringList>

class QWidget;

// The look the two panels share: their sans-serif face and their black, palette-driven colours.
namespace PanelStyle {

// The face the panels' texts are set in, and the factor on every point size at which all of
// them fit their boxes.
struct Face
{
    QString family;
    qreal scale = 1.0;
};

// The panels were laid out for Arial, whose metrics Liberation Sans (fonts-liberation2) shares.
// Without it, the closest installed face is taken at the largest size, in steps of 2.5 %, at
// which every text of the panels fits its box.
Face chooseFace(const QStringList &families);
// The face chosen from the installed fonts on first use: the panels are created when first
// shown, so the font database is not read on the way to the first frame.
const Face &face();
// Replaces the chosen face; for tests that lay the panels out in a fallback face.
void setFace(const Face &face);

QFont sans(qreal pointSize, bool bold = false);
// Sets one colour of the widget's palette.
void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);
// Fills the widget's background with black.
void paintBlack(QWidget *widget);
} // namespace PanelStyle
