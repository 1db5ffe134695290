// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelStyle.h"

#include "About.h"
#include "Twips.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QUrl>
#include <QWidget>

#include <optional>
#include <vector>

namespace PanelStyle {

namespace {

const QString LayoutFace = QStringLiteral("Liberation Sans");
// Faces close to Arial, the closest first; DejaVu Sans is wider but on every Debian desktop.
const char *const Fallbacks[] = {"Arimo",         "Arial",    "Helvetica",  "Nimbus Sans",
                                 "Nimbus Sans L", "FreeSans", "DejaVu Sans"};

// Every text of the panels with its size and the width its box leaves it, in twips. The counts
// stand at three digits, more than a player reaches; the delay field keeps 75 twips for its
// margins and caret.
struct Fitting
{
    QString text;
    qreal pointSize;
    bool bold;
    int widthTwips;
};
const std::vector<Fitting> &texts()
{
    static const std::vector<Fitting> all = {
        {QStringLiteral("Spielmodus:"), 8.25, true, 2490},
        {QStringLiteral("Strategie"), 8.25, false, 990 - 315},
        {QStringLiteral("Zufall"), 8.25, false, 765 - 315},
        {QStringLiteral("Effekt:"), 8.25, true, 690},
        {QStringLiteral("Verzögerung:"), 8.25, false, 1275 - 300},
        {QStringLiteral("100"), 8.25, false, 315 - 75},
        {QStringLiteral("Statistik:"), 8.25, true, 2490},
        {QStringLiteral("999 Spiele insgesamt"), 8.25, false, 2490},
        {QStringLiteral("Statistik löschen"), 8.25, false, 1590 - 315},
        {QStringLiteral("Statistik wird nicht gespeichert"), 8.25, false, 2700},
        {QStringLiteral("Noxaro Simulation"), 11.25, true, 2940 - 525},
        {About::versionText(), 9.75, false, 2940 - 525},
        {About::makerNotice(), 9, false, 2940 - 75},
        // The about panel shortens the address to its host where the whole one does not fit.
        {QStringLiteral("Homepage: ") + QUrl(About::homepageAddress()).host(), 9, false, 2940 - 75},
    };
    return all;
}

std::optional<Face> &chosen()
{
    static std::optional<Face> face;
    return face;
}

QFont makeFont(const QString &family, qreal pointSize, bool bold)
{
    QFont font;
    font.setFamily(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

bool fitsAt(const QString &family, qreal scale)
{
    for (const Fitting &fitting : texts()) {
        const QFontMetricsF metrics(makeFont(family, fitting.pointSize * scale, fitting.bold));
        if (metrics.horizontalAdvance(fitting.text) > Twips::toPixels(fitting.widthTwips))
            return false;
    }
    return true;
}

} // namespace

Face chooseFace(const QStringList &families)
{
    if (families.contains(LayoutFace))
        return {LayoutFace, 1.0};
    QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    for (const char *fallback : Fallbacks) {
        if (families.contains(QLatin1String(fallback))) {
            family = QLatin1String(fallback);
            break;
        }
    }
    // Down to 60 %; a face wider than that would be unreadable at 8 point anyway.
    qreal scale = 1.0;
    while (scale > 0.6 && !fitsAt(family, scale))
        scale -= 0.025;
    return {family, scale};
}

const Face &face()
{
    std::optional<Face> &face = chosen();
    if (!face)
        face = chooseFace(QFontDatabase::families());
    return *face;
}

void setFace(const Face &face)
{
    chosen() = face;
}

QFont sans(qreal pointSize, bool bold)
{
    const Face &panelFace = face();
    return makeFont(panelFace.family, pointSize * panelFace.scale, bold);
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
