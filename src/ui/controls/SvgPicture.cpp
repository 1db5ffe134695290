// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgPicture.h"

#include "PrerenderedPictures.h"

#include <QImage>
#include <QImageReader>

SvgPicture::SvgPicture(const QString &path)
    : m_path(path)
{
}

// Made only on first use; the cached size and rendering live there, not in the picture itself.
SvgPicture::Shared &SvgPicture::shared() const
{
    if (!m_shared)
        m_shared = std::make_shared<Shared>();
    return *m_shared;
}

// An invalid size matches any entry with this path, which lets size() learn the picture's own
// size; a valid size must match an entry's width and height exactly.
const PrerenderedPicture *SvgPicture::prerendered(QSize devicePixels) const
{
    if (m_path.isEmpty())
        return nullptr;
    for (const PrerenderedPicture &picture : prerenderedPictures()) {
        if (m_path == QLatin1StringView(picture.path)
            && (!devicePixels.isValid()
                || (picture.width == devicePixels.width()
                    && picture.height == devicePixels.height())))
            return &picture;
    }
    return nullptr;
}

// Converted to the same premultiplied format as the prerendered data, so both ways give the same
// kind of image.
QImage SvgPicture::render(QSize devicePixels) const
{
    QImageReader reader(m_path, "svg");
    reader.setScaledSize(devicePixels);
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QSize SvgPicture::size() const
{
    if (m_path.isEmpty())
        return {};
    Shared &state = shared();
    // sizeKnown rather than a valid size marks the cache, so a file that cannot be read is not
    // read again on every call.
    if (!state.sizeKnown) {
        if (const PrerenderedPicture *picture = prerendered(QSize()))
            state.size = QSize(picture->ownWidth, picture->ownHeight);
        else
            state.size = QImageReader(m_path, "svg").size();
        state.sizeKnown = true;
    }
    return state.size;
}

// An empty size gives a null pixmap; an exact prerendered entry is used before the SVG is
// rendered.
QPixmap SvgPicture::pixmap(QSize devicePixels) const
{
    if (isNull() || devicePixels.isEmpty())
        return {};
    if (const PrerenderedPicture *picture = prerendered(devicePixels)) {
        // Wraps the program's read-only data without copying it; the pixmap takes its own copy.
        const QImage image(reinterpret_cast<const uchar *>(picture->pixels), picture->width,
                           picture->height, picture->width * 4,
                           QImage::Format_ARGB32_Premultiplied);
        return QPixmap::fromImage(image);
    }
    return QPixmap::fromImage(render(devicePixels));
}

// Keeps one rendering: asking again for the same ratio returns it, while a different ratio (2
// after 1, say) renders anew and replaces it.
QPixmap SvgPicture::pixmap(qreal devicePixelRatio) const
{
    if (isNull())
        return {};
    Shared &state = shared();
    if (!state.rendered.isNull()
        && qFuzzyCompare(state.rendered.devicePixelRatio(), devicePixelRatio))
        return state.rendered;

    QPixmap rendered = pixmap(devicePixelsFor(size(), devicePixelRatio));
    // With the ratio set, the pixmap keeps its logical size on a high-density screen, so a cursor
    // made from it is not drawn twice as large.
    rendered.setDevicePixelRatio(devicePixelRatio);
    state.rendered = rendered;
    return rendered;
}

QCursor SvgPicture::cursor(qreal devicePixelRatio, QPoint hotSpot) const
{
    return QCursor(pixmap(devicePixelRatio), hotSpot.x(), hotSpot.y());
}
