// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

SvgPicture::SvgPicture(const QString &path)
    : m_path(path)
{
    if (path.isEmpty())
        return;
    const QSvgRenderer renderer(path);
    if (renderer.isValid())
        m_size = renderer.defaultSize();
}

QPixmap SvgPicture::pixmap(qreal devicePixelRatio) const
{
    if (isNull())
        return {};
    if (!m_rendered.isNull() && qFuzzyCompare(m_rendered.devicePixelRatio(), devicePixelRatio))
        return m_rendered;

    const QSize devicePixels(int(std::ceil(m_size.width() * devicePixelRatio)),
                             int(std::ceil(m_size.height() * devicePixelRatio)));
    QPixmap rendered(devicePixels);
    rendered.fill(Qt::transparent);
    {
        QSvgRenderer renderer(m_path);
        QPainter painter(&rendered);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(devicePixels)));
    }
    rendered.setDevicePixelRatio(devicePixelRatio);
    m_rendered = rendered;
    return m_rendered;
}

QCursor SvgPicture::cursor(qreal devicePixelRatio, QPoint hotSpot) const
{
    return QCursor(pixmap(devicePixelRatio), hotSpot.x(), hotSpot.y());
}
