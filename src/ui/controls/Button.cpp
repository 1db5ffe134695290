// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Button.h"

#include "MouseArgs.h"
#include "PointerHit.h"
#include "PropertyBag.h"
#include "Twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

// Side of the square face in twips; the constructor turns it into pixels for both width and
// height.
constexpr int SizeTwips = 390;
constexpr int MouseOutIntervalMs = 10;

} // namespace

Button::Button(QWidget *parent)
    : Control(parent)
{
    // Without tracking, moves with no button held would not arrive, and hovering could never
    // start.
    setMouseTracking(true);
    resize(Twips::toPixels(SizeTwips), Twips::toPixels(SizeTwips));
    m_tmrMouseOut.setInterval(MouseOutIntervalMs);
    // While running, the timer polls IsMouseOver every 10 ms and calls LeaveHover once the pointer
    // is gone.
    connect(&m_tmrMouseOut, &QTimer::timeout, this, &Button::tmrMouseOut_Timer);
}

void Button::Frame3D(bool Visible)
{
    m_frameVisible = Visible;
    update();
}

void Button::setColorHighLight(quint32 colour)
{
    // No repaint here: the frame paints from m_lineTopLeft and m_lineRightBottom, which only
    // SetPressed copies from these colours.
    m_colorHighLight.assign(this, colour, &Button::ColorHighLightChanged);
}

void Button::setColorShadow(quint32 colour)
{
    m_colorShadow.assign(this, colour, &Button::ColorShadowChanged);
}

void Button::setColorBack(quint32 colour)
{
    // The background fills the whole face on every paint, so a new colour needs a repaint.
    m_colorBack.assign(this, colour, &Button::ColorBackChanged);
    update();
}

void Button::setPictureFlat(const QString &path)
{
    m_pictureFlat.assign(this, path, &Button::PictureFlatChanged);
    // Both the kept flat picture and the picture in the flat area are replaced, so the new picture
    // can appear without a hover.
    m_imgFlat = SvgPicture(path);
    m_imgFlatIcon = m_imgFlat;
    update();
}

void Button::setPictureHover(const QString &path)
{
    m_pictureHover.assign(this, path, &Button::PictureHoverChanged);
    // Only kept: EnterHover passes it to showPicture at the next qualifying move.
    m_imgHover = SvgPicture(path);
}

void Button::setMouseIcon(const QString &path)
{
    m_pointer.setIcon(this, path, &Button::MouseIconChanged);
}

void Button::setMousePointer(qint16 pointer)
{
    m_pointer.setPointer(this, pointer, &Button::MousePointerChanged);
}

void Button::InitProperties()
{
    // Only the two edge colours go back to their defaults; the other properties keep their values.
    m_colorHighLight.reset();
    m_colorShadow.reset();
}

void Button::ReadProperties(const PropertyBag &bag)
{
    m_colorHighLight.restore(bag);
    m_colorShadow.restore(bag);
    m_colorBack.restore(bag);
    m_pictureFlat.restore(bag);
    // Each path is turned back into a picture right after it is restored.
    m_imgFlat = SvgPicture(m_pictureFlat.value());
    m_pictureHover.restore(bag);
    m_imgHover = SvgPicture(m_pictureHover.value());
    m_pointer.restore(this, bag, &Button::MouseIconChanged);
    // After a restore the flat area shows the flat picture; the hover area is left as it was.
    m_imgFlatIcon = m_imgFlat;
    update();
}

void Button::WriteProperties(PropertyBag &bag) const
{
    writeProperties(bag, m_colorHighLight, m_colorShadow, m_colorBack, m_pictureFlat,
                    m_pictureHover, m_pointer);
}

void Button::tmrMouseOut_Timer()
{
    if (!IsMouseOver())
        LeaveHover();
}

void Button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), SystemColor::toQColor(m_colorBack.value()));

    const int w = width();
    const int h = height();
    if (m_frameVisible) {
        const QColor topLeft = SystemColor::toQColor(m_lineTopLeft);
        const QColor rightBottom = SystemColor::toQColor(m_lineRightBottom);
        // Bottom-most first: left, bottom, right, top. The top and bottom lines stop one pixel
        // short of the right edge, where the right line runs the full height.
        painter.fillRect(QRect(0, 0, 1, h), topLeft);
        // For a 26 x 26 face the bottom line covers x 0 to 24 at y 25, and the right line covers x
        // 25 for the full height.
        painter.fillRect(QRect(0, h - 1, w - 1, 1), rightBottom);
        painter.fillRect(QRect(w - 1, 0, 1, h), rightBottom);
        painter.fillRect(QRect(0, 0, w - 1, 1), topLeft);
    }

    // The hover area is one pixel in from each edge, so the pressed picture sits one pixel right
    // of and below the flat one, inside the frame.
    if (m_hoverIconShown)
        drawPicture(painter, m_imgHoverIcon, QRect(1, 1, w - 2, h - 2));
    else
        drawPicture(painter, m_imgFlatIcon, rect());
}

void Button::mouseMoveEvent(QMouseEvent *event)
{
    notePointerAt(event->position());
    const qint16 button = MouseArgs::buttonMask(event->buttons());
    // Only moves with button mask 0 or 1 over the face count. Each one calls EnterHover, which
    // restarts the poll and emits MouseOver again.
    if ((button != 0 && button != 1) || !IsMouseOver())
        return;
    EnterHover();
    MouseArgs::raise(this, &Button::MouseMove, button, *event);
}

void Button::mousePressEvent(QMouseEvent *event)
{
    notePointerAt(event->position());
    if (!IsMouseOver())
        return;
    m_pressed = true;
    SetPressed(true);
    MouseArgs::raise(this, &Button::MouseDown, MouseArgs::buttonMask(event->button()), *event);
}

void Button::mouseReleaseEvent(QMouseEvent *event)
{
    notePointerAt(event->position());
    // MouseUp is raised for every release, even when the press began elsewhere.
    MouseArgs::raise(this, &Button::MouseUp, MouseArgs::buttonMask(event->button()), *event);
    if (!m_pressed)
        return;
    m_pressed = false;
    // Click needs both a press that began on the face and a release over it.
    if (IsMouseOver()) {
        SetPressed(false);
        emit Click();
    } else {
        dropPressedLook();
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
    Control::enterEvent(event);
}

void Button::leaveEvent(QEvent *event)
{
    m_pointerOver = false;
    Control::leaveEvent(event);
}

void Button::showEvent(QShowEvent *event)
{
    m_pointer.apply(*this);
    Control::showEvent(event);
}

void Button::changeEvent(QEvent *event)
{
    // A disabled button receives no release: a press in progress ends here, or it would make
    // the next hover look sunken.
    if (event->type() == QEvent::EnabledChange && std::exchange(m_pressed, false))
        dropPressedLook();
    Control::changeEvent(event);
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
    // When pressed, the highlight goes bottom-right and the shadow top-left, which gives the
    // sunken look; on release they swap back.
    if (Pressed) {
        m_lineRightBottom = m_colorHighLight.value();
        m_lineTopLeft = m_colorShadow.value();
    } else {
        m_lineRightBottom = m_colorShadow.value();
        m_lineTopLeft = m_colorHighLight.value();
    }
    // The inset hover area is visible only while pressed.
    m_hoverIconShown = Pressed;
    update();
}

void Button::EnterHover()
{
    m_tmrMouseOut.start();
    showPicture(m_imgHover);
    // A held press that comes back over the face sinks it again instead of raising it.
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

void Button::dropPressedLook()
{
    // Released outside before the poll noticed the pointer leave: drop the pressed look as
    // leaving would have, or the button would stay sunken into its next hover.
    if (m_hoverIconShown)
        SetPressed(false);
    Frame3D(false);
}

void Button::showPicture(const SvgPicture &picture)
{
    // Both areas get the same picture, so pressed and released differ only by the one-pixel offset
    // and the frame colours.
    m_imgFlatIcon = picture;
    m_imgHoverIcon = picture;
    update();
}

void Button::drawPicture(QPainter &painter, const SvgPicture &picture, const QRect &area) const
{
    // A null picture leaves just the background and frame.
    if (picture.isNull())
        return;
    painter.save();
    // The clip keeps a picture larger than the area from covering the frame.
    painter.setClipRect(area);
    painter.drawPixmap(area.topLeft(), picture.pixmap(painter.device()->devicePixelRatioF()));
    painter.restore();
}
