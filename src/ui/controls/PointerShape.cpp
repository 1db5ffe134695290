// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointerShape.h"

#include "SvgPicture.h"

#include <QWidget>

#include <iterator>

namespace {

// Pointer kinds 1 to 15.
constexpr Qt::CursorShape StandardShapes[] = {
    Qt::ArrowCursor,     // 1 arrow
    Qt::CrossCursor,     // 2 cross
    Qt::IBeamCursor,     // 3 I-beam
    Qt::ArrowCursor,     // 4 icon
    Qt::SizeAllCursor,   // 5 size
    Qt::SizeBDiagCursor, // 6 size NE SW
    Qt::SizeVerCursor,   // 7 size N S
    Qt::SizeFDiagCursor, // 8 size NW SE
    Qt::SizeHorCursor,   // 9 size W E
    Qt::UpArrowCursor,   // 10 up arrow
    Qt::WaitCursor,      // 11 hourglass
    Qt::ForbiddenCursor, // 12 no drop
    Qt::BusyCursor,      // 13 arrow and hourglass
    Qt::WhatsThisCursor, // 14 arrow and question mark
    Qt::SizeAllCursor,   // 15 size all
};

} // namespace

namespace PointerShape {

std::optional<QCursor> cursor(qint16 pointer, const QPixmap &custom)
{
    if (pointer >= 1 && pointer <= qint16(std::size(StandardShapes)))
        return QCursor(StandardShapes[pointer - 1]);
    if (pointer == Custom && !custom.isNull())
        return QCursor(custom);
    return std::nullopt;
}

void apply(QWidget &widget, qint16 pointer, const SvgPicture &custom)
{
    const QPixmap picture =
        pointer == Custom ? custom.pixmap(widget.devicePixelRatioF()) : QPixmap();
    if (const auto shape = cursor(pointer, picture))
        widget.setCursor(*shape);
    else
        widget.unsetCursor();
}

} // namespace PointerShape
