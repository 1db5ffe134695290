// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>

class QSvgRenderer;

// A picture given by the path of an SVG file (usually a resource such as
// ":/noxaro/buttons/x-hover.svg"). It is rendered on demand for the device pixel ratio it is
// drawn at, so it stays crisp on any screen; the last rendering is kept. An empty path, or a
// file that is not a readable SVG, is "no picture". The file is read only when the picture is
// first needed, and only once: a window holds many pictures it does not show at start.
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
    // A pointer showing the picture; the hot spot is in device-independent pixels, (-1, -1)
    // meaning the centre.
    QCursor cursor(qreal devicePixelRatio, QPoint hotSpot = {-1, -1}) const;

private:
    // The parsed file, shared by copies of the picture; null until first needed.
    QSvgRenderer *renderer() const;

    QString m_path;
    mutable std::shared_ptr<QSvgRenderer> m_renderer;
    mutable QPixmap m_rendered;
};
