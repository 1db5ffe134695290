// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Feld.h"

#include "KeyArgs.h"
#include "MouseArgs.h"
#include "Pace.h"
#include "PointerHit.h"
#include "PropertyBag.h"
#include "SystemColor.h"
#include "Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace {
// The X and the O are fixed in twips and do not follow the cell's size: they sit centred in a
// cell of the default 975 × 975.
constexpr int DefaultSizeTwips = 975;
const QLineF Line1(120, 120, 855, 855);
const QLineF Line2(120, 855, 855, 120);
const QRectF ShapeBox(120, 120, 735, 735);
constexpr double MarkPenPixels = 10;
constexpr int FullLevel = 255;
constexpr std::chrono::milliseconds AnimationTick{10};
// The keyboard cursor's outline, in pixels.
constexpr int KeyboardOutlineInset = 2;
constexpr int KeyboardOutlineWidth = 2;

// The pixels an outline line covers: one pixel thick, from its start up to but not including
// its end, the way the classic line drawing leaves out the last point. The bottom edge runs one
// pixel further than the others to cover the corner that the right edge leaves out.
QRectF outlineBand(const QLineF &twips)
{
    const QPointF from = twips.p1() / Twips::PerPixel;
    const QPointF to = twips.p2() / Twips::PerPixel;
    if (from.y() == to.y())
        return {from.x(), from.y(), to.x() - from.x(), 1};
    return {from.x(), from.y(), 1, to.y() - from.y()};
}

// The X is red and the O blue, each at `level` from black (0) to full (255).
quint32 xColour(int level)
{
    return quint32(level);
}

quint32 oColour(int level)
{
    return quint32(level) << 16;
}

// Draws the X and the O in the colours given, each only when it has one.
void paintMarks(QPainter &painter, std::optional<quint32> x, std::optional<quint32> o)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1.0 / Twips::PerPixel, 1.0 / Twips::PerPixel);
    const double penTwips = Twips::fromPixels(MarkPenPixels);
    if (x) {
        painter.setPen(QPen(SystemColor::toQColor(*x), penTwips, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(Line1);
        painter.drawLine(Line2);
    }
    if (o) {
        painter.setPen(QPen(SystemColor::toQColor(*o), penTwips));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ShapeBox);
    }
    painter.restore();
}
} // namespace

Feld::Feld(QWidget *parent)
    : Control(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // An empty cell shows no Mask, and with it no pointer of its own.
    m_pointer.setShown(*this, false);
    for (QTimer *timer : {&X_Timer, &O_Timer, &invX_Timer, &invO_Timer})
        timer->setInterval(AnimationTick);
    connect(&X_Timer, &QTimer::timeout, this, &Feld::X_Timer_Timer);
    connect(&O_Timer, &QTimer::timeout, this, &Feld::O_Timer_Timer);
    connect(&invX_Timer, &QTimer::timeout, this, &Feld::invX_Timer_Timer);
    connect(&invO_Timer, &QTimer::timeout, this, &Feld::invO_Timer_Timer);
    resize(sizeHint());
}

QSize Feld::sizeHint() const
{
    return Twips::rect(0, 0, DefaultSizeTwips, DefaultSizeTwips).size();
}

void Feld::InverseEffect()
{
    if (m_oShown) {
        m_oLevel = FullLevel;
        invO_Timer.start();
    } else if (m_xShown) {
        m_xLevel = FullLevel;
        invX_Timer.start();
    }
}

void Feld::setBackColor(quint32 colour)
{
    m_backColor.assign(this, colour, &Feld::BackColorChanged);
    update();
}

void Feld::setMouseIcon(const QString &path)
{
    m_pointer.setIcon(this, path, &Feld::MouseIconChanged);
}

void Feld::setMousePointer(qint16 pointer)
{
    m_pointer.setPointer(this, pointer, &Feld::MousePointerChanged);
}

void Feld::setValue(Mark value)
{
    // Shown even when unchanged: writing the same mark replays its animation, which the winner
    // display and the redraw after a panel closes rely on.
    m_value.assign(this, value, &Feld::ValueChanged);
    ShowMark(m_value.value());
}

void Feld::setEffektDelay(qint16 delay)
{
    m_effektDelay.assign(this, delay, &Feld::EffektDelayChanged);
}

void Feld::setShowHelp(Mark mark)
{
    m_showHelp.assign(this, mark, &Feld::ShowHelpChanged);
}

void Feld::InitProperties()
{
    setValue(Marks::Empty);
    setEffektDelay(DefaultEffektDelay);
    setShowHelp(Marks::Empty);
    m_outlineVisible = true;
    update();
}

void Feld::ReadProperties(const PropertyBag &bag)
{
    m_backColor.restore(bag);
    m_pointer.restore(this, bag, &Feld::MouseIconChanged);
    // The restored mark is only held; it shows when Value is next written.
    m_value.restore(bag);
    setEnabled(m_enabled.read(bag));
    m_effektDelay.restore(bag);
    m_showHelp.restore(bag);
    // Restored cells are the ones in play, and the board's grid shows between them instead.
    m_outlineVisible = false;
    update();
}

void Feld::WriteProperties(PropertyBag &bag) const
{
    writeProperties(bag, m_backColor, m_pointer, m_value, m_enabled, m_effektDelay, m_showHelp);
}

void Feld::X_Timer_Timer()
{
    drawTick(m_xLevel, X_Timer, &Feld::colourX);
}

void Feld::O_Timer_Timer()
{
    drawTick(m_oLevel, O_Timer, &Feld::colourO);
}

void Feld::invX_Timer_Timer()
{
    fadeTick(m_xLevel, invX_Timer, &Feld::colourX);
}

void Feld::invO_Timer_Timer()
{
    fadeTick(m_oLevel, invO_Timer, &Feld::colourO);
}

void Feld::drawTick(int &level, QTimer &timer, void (Feld::*colour)(int))
{
    level += drawStep();
    if (level > FullLevel) {
        level = FullLevel;
        timer.stop();
    }
    (this->*colour)(level);
    // The mark keeps its full colour; the next drawing starts from black.
    if (!timer.isActive())
        level = 0;
}

void Feld::fadeTick(int &level, QTimer &timer, void (Feld::*colour)(int))
{
    level -= drawStep();
    if (level < 0) {
        level = 0;
        timer.stop();
    }
    (this->*colour)(level);
    // 255 tells the next ShowMark that the mark is black and must be drawn from black.
    if (!timer.isActive())
        level = FullLevel;
}

void Feld::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), SystemColor::toQColor(m_backColor.value()));

    paintMarks(painter, m_xShown ? std::optional(m_strokeColor) : std::nullopt,
               m_oShown ? std::optional(m_circleColor) : std::nullopt);
    paintKeyboardCursor(painter);

    if (m_outlineVisible) {
        const QColor lineColour = palette().color(QPalette::WindowText);
        for (const QLineF &line : m_frame)
            painter.fillRect(outlineBand(line), lineColour);
    }
}

void Feld::resizeEvent(QResizeEvent *)
{
    const double w = Twips::fromPixels(width());
    const double h = Twips::fromPixels(height());
    const double p = Twips::PerPixel;
    m_frame = {QLineF(0, 0, w - p, 0), QLineF(0, 0, 0, h - p), QLineF(w - p, 0, w - p, h - p),
               QLineF(0, h - p, w, h - p)};
    // Mask always covers the whole cell, so it needs no placing of its own.
    emit Resize();
}

void Feld::mousePressEvent(QMouseEvent *event)
{
    const qint16 button = MouseArgs::buttonMask(event->button());
    if (button == 0)
        return;
    m_pressed |= event->button();
    MouseArgs::raise(this, &Feld::MouseDown, button, *event);
}

void Feld::mouseReleaseEvent(QMouseEvent *event)
{
    const qint16 button = MouseArgs::buttonMask(event->button());
    if (button == 0)
        return;
    const bool pressedHere = m_pressed.testFlag(event->button());
    m_pressed.setFlag(event->button(), false);
    bool endsDoubleClick = false;
    if (event->button() == Qt::LeftButton)
        endsDoubleClick = std::exchange(m_releaseEndsDoubleClick, false);

    // The hover ends with the click: once a mark stands here the pointer moves over Mask, and a
    // hover kept until the pointer leaves would hide that mark as a preview.
    m_hovering = false;
    MouseArgs::raise(this, &Feld::MouseUp, button, *event);

    const bool clickButton =
        event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
    if (pressedHere && clickButton && !endsDoubleClick
        && rect().contains(event->position().toPoint()))
        emit Click();
}

void Feld::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a left double click becomes DblClick, and its release a MouseUp
    // without Click; other buttons count their second press as an ordinary one.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    m_pressed |= Qt::LeftButton;
    m_releaseEndsDoubleClick = true;
    emit DblClick();
}

void Feld::mouseMoveEvent(QMouseEvent *event)
{
    m_lastButtons = event->buttons();
    m_lastModifiers = event->modifiers();
    m_lastPosition = event->position();
    // Mask covers the whole cell; moves outside it come here only while a button is held, and
    // belong to the hover tracking if the hover is on. A drag that began on Mask stays with Mask.
    const bool overCell = PointerHit::isTopmostAt(this, event->position());
    if (m_maskShown && (overCell || !m_hovering))
        MouseArgs::raise(this, &Feld::MouseMove, MouseArgs::buttonMask(event->buttons()), *event);
    else
        trackHover(*event, overCell);
}

void Feld::leaveEvent(QEvent *event)
{
    if (m_hovering)
        endHover(MouseArgs::buttonMask(m_lastButtons), m_lastModifiers, m_lastPosition);
    Control::leaveEvent(event);
}

void Feld::keyPressEvent(QKeyEvent *event)
{
    KeyArgs::raiseKeyDown(this, *event);
    event->accept();
}

void Feld::keyReleaseEvent(QKeyEvent *event)
{
    KeyArgs::raiseKeyUp(this, *event);
    event->accept();
}

void Feld::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        // A disabled cell receives no release: a press in progress ends here.
        m_pressed = {};
        m_releaseEndsDoubleClick = false;
        m_enabled.noteChange(this, &Feld::EnabledChanged);
    }
    Control::changeEvent(event);
}

void Feld::showEvent(QShowEvent *event)
{
    m_pointer.apply(*this);
    Control::showEvent(event);
}

void Feld::ShowMark(Mark v)
{
    // 255 is left behind only by an inverse fade: a mark drawn after one starts from black.
    if (m_xLevel == FullLevel)
        m_xLevel = 0;
    if (m_oLevel == FullLevel)
        m_oLevel = 0;
    colourX(m_xLevel);
    colourO(m_oLevel);

    switch (v) {
    case Marks::Empty:
        // Hidden at once; a drawing still running finishes unseen.
        m_maskShown = false;
        m_oShown = false;
        m_xShown = false;
        break;
    case Marks::X:
        m_maskShown = true;
        m_oShown = false;
        O_Timer.stop();
        m_xShown = true;
        X_Timer.start();
        break;
    case Marks::O:
        m_maskShown = true;
        m_xShown = false;
        X_Timer.stop();
        m_oShown = true;
        O_Timer.start();
        break;
    default:
        break;
    }
    m_pointer.setShown(*this, m_maskShown);
    update();
}

void Feld::ShowPreview()
{
    // A drawing left running by an emptied cell would otherwise brighten the dim preview to
    // full colour, so that the empty cell looked taken.
    if (m_showHelp.value() == Marks::X) {
        X_Timer.stop();
        m_xShown = true;
        colourX(PreviewLevel);
        m_xLevel = PreviewLevel;
    } else if (m_showHelp.value() == Marks::O) {
        O_Timer.stop();
        m_oShown = true;
        colourO(PreviewLevel);
        m_oLevel = PreviewLevel;
    }
}

void Feld::HidePreview()
{
    if (m_showHelp.value() == Marks::X) {
        m_xShown = false;
        colourX(0);
        m_xLevel = 0;
    } else if (m_showHelp.value() == Marks::O) {
        m_oShown = false;
        colourO(0);
        m_oLevel = 0;
    }
}

void Feld::trackHover(const QMouseEvent &event, bool overCell)
{
    if (overCell) {
        if (m_hovering)
            return;
        m_hovering = true;
        emit MouseOver();
        ShowPreview();
    } else if (m_hovering) {
        endHover(MouseArgs::buttonMask(event.buttons()), event.modifiers(), event.position());
    }
}

void Feld::endHover(qint16 button, Qt::KeyboardModifiers modifiers, QPointF position)
{
    m_hovering = false;
    emit MouseOut();
    HidePreview();
    MouseArgs::raise(this, &Feld::MouseMove, button, modifiers, position);
}

void Feld::colourX(int level)
{
    m_strokeColor = xColour(level);
    update();
}

void Feld::colourO(int level)
{
    m_circleColor = oColour(level);
    update();
}

int Feld::drawStep() const
{
    return Pace::levelsPerTick(m_effektDelay.value());
}

void Feld::setKeyboardCursor(bool shown)
{
    m_keyboardCursor = shown;
    update();
}

void Feld::paintKeyboardCursor(QPainter &painter) const
{
    if (!m_keyboardCursor)
        return;
    const bool emptyCell = m_value.value() == Marks::Empty;
    if (emptyCell && !m_xShown && !m_oShown
        && (m_showHelp.value() == Marks::X || m_showHelp.value() == Marks::O)) {
        // The same dim mark, pen and place as the hover preview.
        if (m_showHelp.value() == Marks::X)
            paintMarks(painter, xColour(PreviewLevel), std::nullopt);
        else
            paintMarks(painter, std::nullopt, oColour(PreviewLevel));
        return;
    }
    QColor colour(0x80, 0x80, 0x80);
    if (m_value.value() == Marks::X)
        colour = SystemColor::toQColor(xColour(FullLevel));
    else if (m_value.value() == Marks::O)
        colour = SystemColor::toQColor(oColour(FullLevel));
    // Two pixels wide, two pixels in from the edge: clear of the grid and of the mark.
    const QRect box = rect().adjusted(KeyboardOutlineInset, KeyboardOutlineInset,
                                      -KeyboardOutlineInset, -KeyboardOutlineInset);
    const int w = KeyboardOutlineWidth;
    painter.fillRect(QRect(box.left(), box.top(), box.width(), w), colour);
    painter.fillRect(QRect(box.left(), box.bottom() - w + 1, box.width(), w), colour);
    painter.fillRect(QRect(box.left(), box.top(), w, box.height()), colour);
    painter.fillRect(QRect(box.right() - w + 1, box.top(), w, box.height()), colour);
}
