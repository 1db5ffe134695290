// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>

struct PrerenderedPicture;

// A picture given by the path of an SVG file (usually a resource such as
// ":/noxaro/buttons/x-hover.svg"), shown at the device pixel ratio it is drawn at, so it stays
// crisp on any screen; the last rendering is kept. The artwork comes pre-rendered at the common
// sizes (PrerenderedPictures.h); any other size, and any other file, is rendered from the SVG
// through Qt's SVG image plug-in, which is loaded only then, so a window at the common ratios
// never loads the SVG renderer. An empty path, or a file that is not a readable SVG, is "no
// picture".
class SvgPicture
{
public:
    SvgPicture() = default;
    explicit SvgPicture(const QString &path);

    QString path() const { return m_path; }
    bool isNull() const { return size().isEmpty(); }
    // The picture's own size in device-independent pixels.
    QSize size() const;

    // The picture at its own size for a device of the given pixel ratio; null when there is none.
    QPixmap pixmap(qreal devicePixelRatio) const;
    // The whole picture drawn into exactly `devicePixels` (a pixmap of ratio 1); null when
    // there is none.
    QPixmap pixmap(QSize devicePixels) const;
    // A pointer showing the picture; the hot spot is in device-independent pixels, (-1, -1)
    // meaning the centre.
    QCursor cursor(qreal devicePixelRatio, QPoint hotSpot = {-1, -1}) const;

private:
    // What copies of one picture share: its size, found once, and its last rendering.
    struct Shared
    {
        bool sizeKnown = false;
        QSize size;
        QPixmap rendered;
    };

    Shared &shared() const;
    // This file pre-rendered at `devicePixels`, or at any size when that is invalid; null when
    // the build did not render it so.
    const PrerenderedPicture *prerendered(QSize devicePixels) const;
    // This file drawn by the SVG image plug-in into `devicePixels`; null when it is no SVG.
    QImage render(QSize devicePixels) const;

    QString m_path;
    mutable std::shared_ptr<Shared> m_shared;
};
