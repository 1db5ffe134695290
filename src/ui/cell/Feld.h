// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Cell.h"
#include "Control.h"
#include "ControlPointer.h"
#include "ControlProperty.h"
#include "EnabledProperty.h"

#include <QLineF>
#include <QTimer>

#include <array>

class QPainter;

// One square of the board: draws the X and the O with their colour animations, previews the
// human's mark while the pointer rests over the empty cell and reports clicks and keys to its
// host. It decides nothing about the game and shows whatever Value it is given.
class Feld : public Control, public Cell
{
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor NOTIFY BackColorChanged)
    Q_PROPERTY(QString MouseIcon READ MouseIcon WRITE setMouseIcon NOTIFY MouseIconChanged)
    Q_PROPERTY(
        qint16 MousePointer READ MousePointer WRITE setMousePointer NOTIFY MousePointerChanged)
    Q_PROPERTY(qint16 Value READ Value WRITE setValue NOTIFY ValueChanged)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled NOTIFY EnabledChanged)
    Q_PROPERTY(qint16 EffektDelay READ EffektDelay WRITE setEffektDelay NOTIFY EffektDelayChanged)
    Q_PROPERTY(qint16 ShowHelp READ ShowHelp WRITE setShowHelp NOTIFY ShowHelpChanged)
    Q_PROPERTY(int Index READ Index WRITE setIndex)

public:
    static constexpr qint16 DefaultEffektDelay = 235;
    // The preview draws the mark at half strength.
    static constexpr int PreviewLevel = 128;

    explicit Feld(QWidget *parent = nullptr);

    // Starts fading the shown mark to black; the O is looked at first.
    void InverseEffect();

    quint32 BackColor() const { return m_backColor.value(); }
    void setBackColor(quint32 colour) override;
    // The custom pointer over a cell that shows a mark, the path of an SVG picture.
    QString MouseIcon() const { return m_pointer.icon(); }
    void setMouseIcon(const QString &path);
    qint16 MousePointer() const { return m_pointer.pointer(); }
    void setMousePointer(qint16 pointer);
    Mark Value() const override { return m_value.value(); }
    void setValue(Mark value) override;
    // The cell's own enabled flag, set with QWidget::setEnabled; a disabled cell takes no mouse
    // or keyboard input.
    bool Enabled() const { return EnabledProperty::isOwnEnabled(*this); }
    qint16 EffektDelay() const { return m_effektDelay.value(); }
    void setEffektDelay(qint16 delay) override;
    Mark ShowHelp() const { return m_showHelp.value(); }
    void setShowHelp(Mark mark) override;
    // The cell's place in the board's array, 1 to 9; 0 for a cell on its own.
    int Index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    // Lifecycle of the saved properties: a fresh cell, or one restored from its host's layout.
    void InitProperties();
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const;

    // Tick handlers of the four 10 ms animation timers.
    void X_Timer_Timer();
    void O_Timer_Timer();
    void invX_Timer_Timer();
    void invO_Timer_Timer();

    // What is on screen, for the host's and the tests' eyes.
    int XLevel() const { return m_xLevel; }
    int OLevel() const { return m_oLevel; }
    bool isXTimerRunning() const { return X_Timer.isActive(); }
    bool isOTimerRunning() const { return O_Timer.isActive(); }
    bool isInvXTimerRunning() const { return invX_Timer.isActive(); }
    bool isInvOTimerRunning() const { return invO_Timer.isActive(); }
    bool isMaskShown() const { return m_maskShown; }
    bool isXShown() const { return m_xShown; }
    bool isOShown() const { return m_oShown; }
    // Colours 0x00BBGGRR of the X's strokes and of the O's circle.
    quint32 strokeColor() const { return m_strokeColor; }
    quint32 circleColor() const { return m_circleColor; }
    bool isOutlineVisible() const { return m_outlineVisible; }
    // Frame(0) top, (1) left, (2) right, (3) bottom edge, in twips.
    QLineF frameLine(int i) const { return m_frame.at(std::size_t(i)); }

    QSize sizeHint() const override;

    // The keyboard cursor over this cell: the dim preview of ShowHelp over an empty cell (a thin
    // grey outline when there is nothing to preview), a thin outline in the mark's colour over a
    // taken one. It is drawn over the cell and leaves the hover preview's state alone.
    void setKeyboardCursor(bool shown);
    bool hasKeyboardCursor() const { return m_keyboardCursor; }

signals:
    void Resize();
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void KeyPress(qint16 KeyAscii);
    void KeyUp(qint16 KeyCode, qint16 Shift);
    void MouseOver();
    void MouseOut();

    void BackColorChanged(quint32 colour);
    void MouseIconChanged(const QString &path);
    void MousePointerChanged(qint16 pointer);
    void ValueChanged(qint16 value);
    void EnabledChanged(bool enabled);
    void EffektDelayChanged(qint16 delay);
    void ShowHelpChanged(qint16 mark);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ShowMark(Mark v);
    void ShowPreview();
    void HidePreview();
    void trackHover(const QMouseEvent &event, bool overCell);
    void endHover(qint16 button, Qt::KeyboardModifiers modifiers, QPointF position);
    void colourX(int level);
    void colourO(int level);
    int drawStep() const;
    // One tick of a drawing (the level rises to 255) or of an inverse fade (it falls to 0).
    void drawTick(int &level, QTimer &timer, void (Feld::*colour)(int));
    void fadeTick(int &level, QTimer &timer, void (Feld::*colour)(int));
    void paintKeyboardCursor(QPainter &painter) const;

    ControlProperty<quint32> m_backColor{QLatin1StringView("BackColor"), 0};
    // The pointer shape belongs to Mask: it applies only while the cell shows a mark.
    ControlPointer m_pointer;
    ControlProperty<Mark> m_value{QLatin1StringView("Value"), Marks::Empty};
    EnabledProperty m_enabled{*this};
    ControlProperty<qint16> m_effektDelay{QLatin1StringView("EffektDelay"), DefaultEffektDelay};
    ControlProperty<Mark> m_showHelp{QLatin1StringView("ShowHelp"), Marks::Empty};
    int m_index = 0;

    int m_xLevel = 0;
    int m_oLevel = 0;
    quint32 m_strokeColor = 0;
    quint32 m_circleColor = 0;
    bool m_xShown = false;
    bool m_oShown = false;
    bool m_maskShown = false;
    bool m_outlineVisible = true;
    std::array<QLineF, 4> m_frame;
    bool m_keyboardCursor = false;

    // Buttons pressed on this cell; a release only clicks when its press came here.
    Qt::MouseButtons m_pressed;
    // The release that ends a double click raises MouseUp but no second Click.
    bool m_releaseEndsDoubleClick = false;
    // The hover: taken by the first move over the bare cell, given up when the pointer leaves
    // it or a mouse button goes up. It takes no pointer grab: the cell's own leave event, or a
    // move outside while a button is held, tells it that the pointer is elsewhere.
    bool m_hovering = false;
    // The last move over the cell; leaving reports its arguments, as a leave carries none.
    Qt::MouseButtons m_lastButtons;
    Qt::KeyboardModifiers m_lastModifiers;
    QPointF m_lastPosition;

    QTimer X_Timer;
    QTimer O_Timer;
    QTimer invX_Timer;
    QTimer invO_Timer;
};
