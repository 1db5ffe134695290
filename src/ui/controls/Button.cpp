// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Button.h"

#include "MouseArgs.h"
#include "PointerHit.h"
#include "PointerShape.h"
#include "PropertyBag.h"
#include "Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int SizeTwips = 390;
constexpr int MouseOutIntervalMs = 10;

float toTwips(qreal pixels)
{
    return float(Twips::fromPixels(pixels));
}

} // namespace

Button::Button(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    resize(Twips::toPixels(SizeTwips), Twips::toPixels(SizeTwips));
    m_tmrMouseOut.setInterval(MouseOutIntervalMs);
    connect(&m_tmrMouseOut, &QTimer::timeout, this, &Button::tmrMouseOut_Timer);
}

void Button::Frame3D(bool Visible)
{
    m_frameVisible = Visible;
    update();
}

void Button::setColorHighLight(quint32 colour)
{
    const bool changed = colour != m_colorHighLight;
    m_colorHighLight = colour;
    if (changed)
        emit ColorHighLightChanged(colour);
    emit propertyChanged(QStringLiteral("ColorHighLight"));
}

void Button::setColorShadow(quint32 colour)
{
    const bool changed = colour != m_colorShadow;
    m_colorShadow = colour;
    if (changed)
        emit ColorShadowChanged(colour);
    emit propertyChanged(QStringLiteral("ColorShadow"));
}

void Button::setColorBack(quint32 colour)
{
    const bool changed = colour != m_colorBack;
    m_colorBack = colour;
    update();
    if (changed)
        emit ColorBackChanged(colour);
    emit propertyChanged(QStringLiteral("ColorBack"));
}

void Button::setPictureFlat(const QString &path)
{
    const bool changed = path != m_imgFlat.path();
    m_imgFlat = SvgPicture(path);
    m_imgFlatIcon = m_imgFlat;
    update();
    if (changed)
        emit PictureFlatChanged(path);
    emit propertyChanged(QStringLiteral("PictureFlat"));
}

void Button::setPictureHover(const QString &path)
{
    const bool changed = path != m_imgHover.path();
    m_imgHover = SvgPicture(path);
    if (changed)
        emit PictureHoverChanged(path);
    emit propertyChanged(QStringLiteral("PictureHover"));
}

void Button::setMouseIcon(const QString &path)
{
    const bool changed = path != m_mouseIcon.path();
    m_mouseIcon = SvgPicture(path);
    applyPointer();
    if (changed)
        emit MouseIconChanged(path);
    emit propertyChanged(QStringLiteral("MouseIcon"));
}

void Button::setMousePointer(qint16 pointer)
{
    const bool changed = pointer != m_mousePointer;
    m_mousePointer = pointer;
    applyPointer();
    if (changed)
        emit MousePointerChanged(pointer);
    emit propertyChanged(QStringLiteral("MousePointer"));
}

void Button::InitProperties()
{
    m_colorHighLight = SystemColor::Highlight3D;
    m_colorShadow = SystemColor::ButtonShadow;
}

void Button::ReadProperties(const PropertyBag &bag)
{
    m_colorHighLight = bag.ReadProperty(QStringLiteral("ColorHighLight"), SystemColor::Highlight3D).toUInt();
    m_colorShadow = bag.ReadProperty(QStringLiteral("ColorShadow"), SystemColor::ButtonShadow).toUInt();
    m_colorBack = bag.ReadProperty(QStringLiteral("ColorBack"), SystemColor::ButtonFace).toUInt();
    m_imgFlat = SvgPicture(bag.ReadProperty(QStringLiteral("PictureFlat"), QString()).toString());
    m_imgHover = SvgPicture(bag.ReadProperty(QStringLiteral("PictureHover"), QString()).toString());
    setMouseIcon(bag.ReadProperty(QStringLiteral("MouseIcon"), QString()).toString());
    m_mousePointer = qint16(bag.ReadProperty(QStringLiteral("MousePointer"), 0).toInt());
    applyPointer();
    m_imgFlatIcon = m_imgFlat;
    update();
}

void Button::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(QStringLiteral("ColorHighLight"), m_colorHighLight, SystemColor::Highlight3D);
    bag.WriteProperty(QStringLiteral("ColorShadow"), m_colorShadow, SystemColor::ButtonShadow);
    bag.WriteProperty(QStringLiteral("ColorBack"), m_colorBack, SystemColor::ButtonFace);
    bag.WriteProperty(QStringLiteral("PictureFlat"), m_imgFlat.path(), QString());
    bag.WriteProperty(QStringLiteral("PictureHover"), m_imgHover.path(), QString());
    bag.WriteProperty(QStringLiteral("MouseIcon"), m_mouseIcon.path(), QString());
    bag.WriteProperty(QStringLiteral("MousePointer"), m_mousePointer, qint16(0));
}

void Button::tmrMouseOut_Timer()
{
    if (!IsMouseOver())
        LeaveHover();
}

void Button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), SystemColor::toQColor(m_colorBack));

    const int w = width();
    const int h = height();
    if (m_frameVisible) {
        const QColor topLeft = SystemColor::toQColor(m_lineTopLeft);
        const QColor rightBottom = SystemColor::toQColor(m_lineRightBottom);
        // Bottom-most first: left, bottom, right, top. The top and bottom lines stop one pixel
        // short of the right edge, where the right line runs the full height.
        painter.fillRect(QRect(0, 0, 1, h), topLeft);
        painter.fillRect(QRect(0, h - 1, w - 1, 1), rightBottom);
        painter.fillRect(QRect(w - 1, 0, 1, h), rightBottom);
        painter.fillRect(QRect(0, 0, w - 1, 1), topLeft);
    }

    if (m_hoverIconShown)
        drawPicture(painter, m_imgHoverIcon, QRect(1, 1, w - 2, h - 2));
    else
        drawPicture(painter, m_imgFlatIcon, rect());
}

void Button::mouseMoveEvent(QMouseEvent *event)
{
    notePointerAt(event->position());
    const qint16 button = MouseArgs::buttonMask(event->buttons());
    if ((button != 0 && button != 1) || !IsMouseOver())
        return;
    EnterHover();
    emit MouseMove(button, MouseArgs::shiftMask(event->modifiers()), toTwips(event->position().x()),
                   toTwips(event->position().y()));
}

void Button::mousePressEvent(QMouseEvent *event)
{
    notePointerAt(event->position());
    if (!IsMouseOver())
        return;
    m_pressed = true;
    SetPressed(true);
    emit MouseDown(MouseArgs::buttonMask(event->button()), MouseArgs::shiftMask(event->modifiers()),
                   toTwips(event->position().x()), toTwips(event->position().y()));
}

void Button::mouseReleaseEvent(QMouseEvent *event)
{
    notePointerAt(event->position());
    emit MouseUp(MouseArgs::buttonMask(event->button()), MouseArgs::shiftMask(event->modifiers()),
                 toTwips(event->position().x()), toTwips(event->position().y()));
    if (!m_pressed)
        return;
    m_pressed = false;
    if (IsMouseOver()) {
        SetPressed(false);
        emit Click();
    } else {
        // Released outside before the poll noticed the pointer leave: drop the pressed look
        // as leaving would have, or the button would stay sunken into its next hover.
        if (m_hoverIconShown)
            SetPressed(false);
        Frame3D(false);
    }
}

void Button::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double click is only a double click: no pressed look, no Click.
    emit DblClick();
}

void Button::enterEvent(QEnterEvent *event)
{
    m_pointerOver = true;
    QWidget::enterEvent(event);
}

void Button::leaveEvent(QEvent *event)
{
    m_pointerOver = false;
    QWidget::leaveEvent(event);
}

void Button::showEvent(QShowEvent *event)
{
    // The screen, and with it the pixel ratio of the custom pointer, may have changed.
    applyPointer();
    QWidget::showEvent(event);
}

bool Button::IsMouseOver() const
{
    return m_pointerOver;
}

void Button::notePointerAt(QPointF position)
{
    // While a mouse button is held the face receives every move, inside or not, and no enter or
    // leave: then the position decides.
    m_pointerOver = PointerHit::isTopmostAt(this, position);
}

void Button::SetPressed(bool Pressed)
{
    if (Pressed) {
        m_lineRightBottom = m_colorHighLight;
        m_lineTopLeft = m_colorShadow;
    } else {
        m_lineRightBottom = m_colorShadow;
        m_lineTopLeft = m_colorHighLight;
    }
    m_hoverIconShown = Pressed;
    update();
}

void Button::EnterHover()
{
    m_tmrMouseOut.start();
    showPicture(m_imgHover);
    if (m_pressed)
        SetPressed(true);
    else
        Frame3D(true);
    emit MouseOver();
}

void Button::LeaveHover()
{
    m_tmrMouseOut.stop();
    showPicture(m_imgFlat);
    if (m_pressed)
        SetPressed(false);
    else
        Frame3D(false);
    emit MouseOut();
}

void Button::showPicture(const SvgPicture &picture)
{
    m_imgFlatIcon = picture;
    m_imgHoverIcon = picture;
    update();
}

void Button::applyPointer()
{
    if (const auto shape = PointerShape::cursor(m_mousePointer, m_mouseIcon.pixmap(devicePixelRatioF())))
        setCursor(*shape);
    else
        unsetCursor();
}

void Button::drawPicture(QPainter &painter, const SvgPicture &picture, const QRect &area) const
{
    if (picture.isNull())
        return;
    painter.save();
    painter.setClipRect(area);
    painter.drawPixmap(area.topLeft(), picture.pixmap(painter.device()->devicePixelRatioF()));
    painter.restore();
}
