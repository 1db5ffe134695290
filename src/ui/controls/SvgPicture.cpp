// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

SvgPicture::SvgPicture(const QString &path)
    : m_path(path)
{
}

QSvgRenderer *SvgPicture::renderer() const
{
    if (!m_renderer && !m_path.isEmpty())
        m_renderer = std::make_shared<QSvgRenderer>(m_path);
    return m_renderer.get();
}

QSize SvgPicture::size() const
{
    const QSvgRenderer *svg = renderer();
    return svg && svg->isValid() ? svg->defaultSize() : QSize();
}

QPixmap SvgPicture::pixmap(qreal devicePixelRatio) const
{
    if (isNull())
        return {};
    if (!m_rendered.isNull() && qFuzzyCompare(m_rendered.devicePixelRatio(), devicePixelRatio))
        return m_rendered;

    const QSize ownSize = size();
    const QSize devicePixels(int(std::ceil(ownSize.width() * devicePixelRatio)),
                             int(std::ceil(ownSize.height() * devicePixelRatio)));
    QPixmap rendered(devicePixels);
    rendered.fill(Qt::transparent);
    {
        QPainter painter(&rendered);
        renderer()->render(&painter, QRectF(QPointF(0, 0), QSizeF(devicePixels)));
    }
    rendered.setDevicePixelRatio(devicePixelRatio);
    m_rendered = rendered;
    return m_rendered;
}

QCursor SvgPicture::cursor(qreal devicePixelRatio, QPoint hotSpot) const
{
    return QCursor(pixmap(devicePixelRatio), hotSpot.x(), hotSpot.y());
}
