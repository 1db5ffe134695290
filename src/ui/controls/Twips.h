// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

// Layout is given in twips; 15 twips make one device-independent pixel, and Qt scales those
// for high-density screens.
namespace Twips {
constexpr int PerPixel = 15;

constexpr double toPixelsF(double twips)
{
    return twips / PerPixel;
}
inline int toPixels(double twips)
{
    return static_cast<int>(std::lround(twips / PerPixel));
}
inline QPoint point(double x, double y)
{
    return {toPixels(x), toPixels(y)};
}
inline QRect rect(double left, double top, double width, double height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}
constexpr double fromPixels(double pixels)
{
    return pixels * PerPixel;
}
} // namespace Twips
