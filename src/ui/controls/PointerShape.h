// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QtGlobal>

#include <optional>

class QWidget;
class SvgPicture;

// The controls' pointer kinds, the MousePointer numbers in their traditional numbering:
// 0 default, 1 arrow, 2 cross, 3 I-beam, 4 icon, 5 size, 6 size NE SW, 7 size N S,
// 8 size NW SE, 9 size W E, 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass,
// 14 arrow and question mark, 15 size all, 99 custom (the control's MouseIcon).
namespace PointerShape {

constexpr qint16 Default = 0;
constexpr qint16 Custom = 99;

// The pointer for a MousePointer number, with `custom` as the picture of kind 99 (its centre
// is the hot spot). Empty where the control shows its container's pointer: for 0, for numbers
// without a kind, and for 99 without a picture.
std::optional<QCursor> cursor(qint16 pointer, const QPixmap &custom = {});

// Shows that pointer over `widget`, the picture rendered for the widget's screen, or the
// container's pointer where there is none. Called again when the widget is shown, as the screen
// and with it the picture's pixel ratio may have changed.
void apply(QWidget &widget, qint16 pointer, const SvgPicture &custom);

} // namespace PointerShape
