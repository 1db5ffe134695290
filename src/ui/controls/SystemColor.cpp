// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace SystemColor {

// A set top bit marks a system colour, whose low byte picks a palette role at call time, so the
// result follows the current palette; any index other than 15, 16, 18 or 20 falls back to the
// window colour.
QColor toQColor(quint32 colour)
{
    if (colour & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (colour & 0xFFu) {
        case 15:
            return palette.color(QPalette::Button);
        case 16:
            return palette.color(QPalette::Dark);
        case 18:
            return palette.color(QPalette::ButtonText);
        case 20:
            return palette.color(QPalette::Light);
        default:
            return palette.color(QPalette::Window);
        }
    }
    // Red sits in the low byte, so 0x00336699 gives red 0x99, green 0x66 and blue 0x33; the top
    // byte is ignored.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

quint32 fromQColor(const QColor &colour)
{
    // Converting to RGB first lets HSV or CMYK colours give their components; alpha is dropped,
    // and the top bit of the result is always clear, so it never reads back as a system colour.
    const QColor rgb = colour.toRgb();
    return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}

} // namespace SystemColor
