// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Check.h"

#include "KeyArgs.h"
#include "MouseArgs.h"
#include "PointerHit.h"
#include "PropertyBag.h"
#include "SvgPicture.h"
#include "Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int HeightTwips = 225;
// The mouse layer's origin lies 60 twips left of and 90 twips above the control's.
constexpr double MaskLeftTwips = -60;
constexpr double MaskTopTwips = -90;
constexpr double MaskHeightTwips = 465;
constexpr QPointF MaskOrigin(MaskLeftTwips, MaskTopTwips);
// The visible box, (30, 30) to (195, 195) twips.
const QRect BoxRect = Twips::rect(30, 30, 165, 165);
const QRect CaptionRect = Twips::rect(315, 15, 0, 240); // width follows the control's
// The hot spot of the hand pointer is its fingertip.
constexpr QPoint HandHotSpot(9, 1);

// The classic 7 x 7-pixel check mark, a three-pixel band falling to the right and rising again,
// drawn from the same place in the box as the font glyph would be.
QPainterPath checkMark()
{
    static const QPolygon outline{{0, 2}, {1, 2}, {1, 3}, {2, 3}, {2, 4}, {3, 4}, {3, 3},
                                  {4, 3}, {4, 2}, {5, 2}, {5, 1}, {6, 1}, {6, 0}, {7, 0},
                                  {7, 3}, {6, 3}, {6, 4}, {5, 4}, {5, 5}, {4, 5}, {4, 6},
                                  {3, 6}, {3, 7}, {2, 7}, {2, 6}, {1, 6}, {1, 5}, {0, 5}};
    QPainterPath path;
    path.addPolygon(outline.translated(BoxRect.topLeft() + QPoint(2, 2)));
    path.closeSubpath();
    return path;
}

} // namespace

Check::Check(QWidget *parent)
    : Control(parent)
{
    setFixedHeight(Twips::toPixels(HeightTwips));
    setMouseTracking(true);
    // Tab reaches the box; the window turns Space on it into a click.
    setFocusPolicy(Qt::StrongFocus);
    setHandPointer(true);
}

void Check::setBackColor(quint32 colour)
{
    setLook(m_backColor, colour, &Check::BackColorChanged);
}

void Check::setForeColor(quint32 colour)
{
    setLook(m_foreColor, colour, &Check::ForeColorChanged);
}

void Check::Refresh()
{
    repaint();
}

void Check::setCaption(const QString &caption)
{
    m_caption.assign(this, caption, &Check::CaptionChanged);
    updateGeometry();
    update();
}

void Check::setCheckBackColor(quint32 colour)
{
    setLook(m_checkBackColor, colour, &Check::CheckBackColorChanged);
}

void Check::setValue(int value)
{
    setLook(m_value, value, &Check::ValueChanged);
}

void Check::InitProperties()
{
    m_value.reset();
    update();
}

void Check::ReadProperties(const PropertyBag &bag)
{
    m_backColor.restore(bag);
    m_foreColor.restore(bag);
    setEnabled(m_enabled.read(bag));
    // Without a saved font the control keeps following its container's.
    if (bag.contains(QStringLiteral("Font")))
        setFont(bag.ReadProperty(QStringLiteral("Font")).value<QFont>());
    m_caption.restore(bag);
    m_checkBackColor.restore(bag);
    m_value.restore(bag);
    updateGeometry();
    update();
}

void Check::WriteProperties(PropertyBag &bag) const
{
    writeProperties(bag, m_backColor, m_foreColor, m_enabled);
    // The font follows the container's until one is set on the control itself.
    bag.WriteProperty(QStringLiteral("Font"), font(), containerFont());
    writeProperties(bag, m_caption, m_checkBackColor, m_value);
}

QSize Check::sizeHint() const
{
    return {CaptionRect.left() + fontMetrics().horizontalAdvance(m_caption.value()) + 2,
            Twips::toPixels(HeightTwips)};
}

void Check::paintEvent(QPaintEvent *)
{
    // Drawn from the control's own colours only, so that a disabled box looks the same.
    QPainter painter(this);
    painter.fillRect(rect(), SystemColor::toQColor(m_backColor.value()));
    painter.fillRect(BoxRect, SystemColor::toQColor(m_checkBackColor.value()));
    if (m_value.value() == 1) {
        painter.save();
        painter.setClipRect(BoxRect);
        painter.fillPath(checkMark(), SystemColor::toQColor(SystemColor::ButtonText));
        painter.restore();
    }
    painter.setFont(font());
    painter.setPen(SystemColor::toQColor(m_foreColor.value()));
    const QRect caption(CaptionRect.left(), CaptionRect.top(), width() - CaptionRect.left(),
                        CaptionRect.height());
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption.value());
    if (m_keyboardFocus) {
        const QRect text = painter.boundingRect(
            caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption.value());
        painter.setPen(QPen(SystemColor::toQColor(m_foreColor.value()), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(text.adjusted(-1, 0, 0, -1).intersected(rect().adjusted(0, 0, -1, -1)));
    }
}

void Check::mousePressEvent(QMouseEvent *event)
{
    updateHandPointer(event->position());
    if (!isOnMask(event->position()))
        return;
    m_maskButtons |= event->button();
    if (event->button() == Qt::LeftButton)
        m_clickArmed = true;
    MouseArgs::raise(this, &Check::MouseDown, MouseArgs::buttonMask(event->button()), *event,
                     MaskOrigin);
}

void Check::mouseMoveEvent(QMouseEvent *event)
{
    updateHandPointer(event->position());
    // A drag that began on MaskLabel stays with it; otherwise the strip reports nothing.
    if (!m_maskButtons && !isOnMask(event->position()))
        return;
    MouseArgs::raise(this, &Check::MouseMove, MouseArgs::buttonMask(event->buttons()), *event,
                     MaskOrigin);
}

void Check::mouseReleaseEvent(QMouseEvent *event)
{
    updateHandPointer(event->position());
    const bool pressedOnMask = m_maskButtons.testFlag(event->button());
    m_maskButtons.setFlag(event->button(), false);
    if (!pressedOnMask && !isOnMask(event->position()))
        return;
    MouseArgs::raise(this, &Check::MouseUp, MouseArgs::buttonMask(event->button()), *event,
                     MaskOrigin);
    if (event->button() != Qt::LeftButton || !m_clickArmed)
        return;
    m_clickArmed = false;
    if (isOnMask(event->position()))
        MaskLabel_Click();
}

void Check::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!isOnMask(event->position()))
        return;
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    // The second press of a double click toggles nothing, and its release makes no click.
    m_maskButtons |= event->button();
    m_clickArmed = false;
    emit DblClick();
}

void Check::keyPressEvent(QKeyEvent *event)
{
    KeyArgs::raiseKeyDown(this, *event);
    // Passed on, so that the window can turn Space on the box into a click.
    Control::keyPressEvent(event);
}

void Check::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    m_keyboardFocus = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    update();
    Control::focusInEvent(event);
}

void Check::focusOutEvent(QFocusEvent *event)
{
    m_keyboardFocus = false;
    update();
    Control::focusOutEvent(event);
}

void Check::keyReleaseEvent(QKeyEvent *event)
{
    KeyArgs::raiseKeyUp(this, *event);
    Control::keyReleaseEvent(event);
}

void Check::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        // A disabled control receives no release: a press in progress ends here.
        m_clickArmed = false;
        m_maskButtons = {};
        m_enabled.noteChange(this, &Check::EnabledChanged);
    } else if (event->type() == QEvent::FontChange) {
        updateGeometry();
        if (testAttribute(Qt::WA_SetFont)) {
            emit FontChanged(font());
            emit propertyChanged(QStringLiteral("Font"));
        }
    }
    Control::changeEvent(event);
}

void Check::showEvent(QShowEvent *event)
{
    // The screen, and with it the pixel ratio of the hand, may have changed.
    setHandPointer(m_overMask);
    Control::showEvent(event);
}

void Check::enterEvent(QEnterEvent *event)
{
    updateHandPointer(event->position());
    Control::enterEvent(event);
}

bool Check::isOnMask(QPointF position) const
{
    return rect().contains(position.toPoint()) && isInMaskRect(position)
           && PointerHit::isTopmostAt(this, position);
}

bool Check::isInMaskRect(QPointF position) const
{
    // Half-open, as pixels are: the pixel at the mask's right edge is already outside.
    const QRectF mask = maskRect();
    return position.x() >= mask.left() && position.x() < mask.right() && position.y() >= mask.top()
           && position.y() < mask.bottom();
}

QPoint Check::captionPoint() const
{
    return {CaptionRect.left() + 4, height() / 2};
}

QRectF Check::maskRect() const
{
    // MaskLabel starts 60 twips left of the control and is as wide as the control, so it ends
    // 60 twips short of the right edge; above and below, the control cuts it off.
    return {Twips::toPixelsF(MaskLeftTwips), Twips::toPixelsF(MaskTopTwips), qreal(width()),
            Twips::toPixelsF(MaskHeightTwips)};
}

void Check::MaskLabel_Click()
{
    // Computed without overflow: any stored value toggles, 0 and 1 into each other.
    setValue(int(1u - unsigned(m_value.value())));
    emit Click();
}

void Check::updateHandPointer(QPointF position)
{
    setHandPointer(isInMaskRect(position));
}

void Check::setHandPointer(bool overMask)
{
    const qreal ratio = devicePixelRatioF();
    if (overMask == m_overMask && qFuzzyCompare(ratio, m_pointerPixelRatio))
        return;
    m_overMask = overMask;
    m_pointerPixelRatio = ratio;
    // Over the strip that MaskLabel leaves free the control shows its container's pointer.
    if (overMask)
        setCursor(m_hand.cursor(ratio, HandHotSpot));
    else
        unsetCursor();
}

QFont Check::containerFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}
