// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelFont.h"

namespace PanelFont {

// Asks for Liberation Sans with a sans-serif style hint, so Qt can pick another sans-serif face
// when it is missing.
QFont sans(qreal pointSize, bool bold)
{
    QFont font;
    font.setFamily(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace PanelFont
