// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QtGlobal>

#include <cmath>
#include <span>

// One picture of the artwork, rendered from its SVG file at build time to a fixed number of
// device pixels, exactly as the SVG renderer draws it at that size. The pixels live in the
// program's read-only data: showing them needs neither a file, a decoder nor the SVG renderer.
struct PrerenderedPicture
{
    const char *path; // the SVG's resource path, such as ":/noxaro/title.svg"
    int ownWidth;     // the SVG's own size, in device-independent pixels
    int ownHeight;
    int width; // the rendering's size, in device pixels
    int height;
    const quint32 *pixels; // width * height premultiplied ARGB values, row by row
};

// Every pre-rendered picture: the toolbar, the title and the hand pointer at the device pixel
// ratios 1 and 2, and the window icon at the sizes window systems show. Generated at build time.
std::span<const PrerenderedPicture> prerenderedPictures();

// The device pixels of a picture of `own` size shown at the device pixel ratio `ratio`, rounded
// up. The build renders at these sizes and the program looks them up, so both use this rule.
inline QSize devicePixelsFor(QSize own, qreal ratio)
{
    return {int(std::ceil(own.width() * ratio)), int(std::ceil(own.height() * ratio))};
}
