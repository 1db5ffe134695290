// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Control.h"
#include "ControlProperty.h"
#include "EnabledProperty.h"
#include "SvgPicture.h"
#include "SystemColor.h"

#include <QFont>
#include <QString>

// A one-line check box in the program's own colours: an 11 x 11-pixel box on the left, the
// caption to its right. A mouse layer covers all of it but a 60-twip strip at the right edge;
// over that layer the pointer is a hand and a click toggles Value between 0 and 1 and then raises
// Click, over the strip nothing happens. No key toggles it, and disabling it stops all mouse input
// without changing its look. Tab brings the focus here, shown by a dotted frame around the
// caption. It is always 225 twips (15 pixels) high. The positions of its mouse events are in
// twips from a point 60 twips left of and 90 twips above the control, the mouse layer's corner.
class Check : public Control
{
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor NOTIFY BackColorChanged)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor NOTIFY ForeColorChanged)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled NOTIFY EnabledChanged)
    Q_PROPERTY(QFont Font READ font WRITE setFont NOTIFY FontChanged)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption NOTIFY CaptionChanged)
    Q_PROPERTY(quint32 CheckBackColor READ CheckBackColor WRITE setCheckBackColor NOTIFY
                   CheckBackColorChanged)
    Q_PROPERTY(int Value READ Value WRITE setValue NOTIFY ValueChanged)

public:
    explicit Check(QWidget *parent = nullptr);

    // Gibt die Hintergrundfarbe zurück, die verwendet wird, um Text und Grafik in einem Objekt
    // anzuzeigen, oder legt diese fest.
    quint32 BackColor() const { return m_backColor.value(); }
    void setBackColor(quint32 colour);
    // Gibt die Vordergrundfarbe zurück, die zum Anzeigen von Text und Grafiken in einem Objekt
    // verwendet wird, oder legt diese fest.
    quint32 ForeColor() const { return m_foreColor.value(); }
    void setForeColor(quint32 colour);
    // Enabled is QWidget's enabled state and Font QWidget's font; both report their change.

    // Erzwingt eine vollständige Neudarstellung eines Objekts.
    void Refresh();

    QString Caption() const { return m_caption.value(); }
    void setCaption(const QString &caption);
    // A point at the start of the caption, which takes a click also where the box is cut off.
    QPoint captionPoint() const;
    // Colour of the box.
    quint32 CheckBackColor() const { return m_checkBackColor.value(); }
    void setCheckBackColor(quint32 colour);
    // 1 shows the check mark; any other value an empty box.
    int Value() const { return m_value.value(); }
    void setValue(int value);

    void InitProperties();
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const;

    QSize sizeHint() const override;

signals:
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void KeyPress(qint16 KeyAscii);
    void KeyUp(qint16 KeyCode, qint16 Shift);

    void BackColorChanged(quint32 colour);
    void ForeColorChanged(quint32 colour);
    void EnabledChanged(bool enabled);
    void FontChanged(const QFont &font);
    void CaptionChanged(const QString &caption);
    void CheckBackColorChanged(quint32 colour);
    void ValueChanged(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    // Stores and reports a property that only changes the look, and repaints.
    template <typename T, typename Arg>
    void setLook(ControlProperty<T> &property, const T &value, void (Check::*changed)(Arg))
    {
        property.assign(this, value, changed);
        update();
    }
    void MaskLabel_Click();
    // Whether a point of the control lies on the mouse layer MaskLabel.
    bool isOnMask(QPointF position) const;
    QRectF maskRect() const;
    bool isInMaskRect(QPointF position) const;
    void updateHandPointer(QPointF position);
    void setHandPointer(bool overMask);
    QFont containerFont() const;

    ControlProperty<quint32> m_backColor{QLatin1StringView("BackColor"), SystemColor::ButtonFace};
    ControlProperty<quint32> m_foreColor{QLatin1StringView("ForeColor"), SystemColor::ButtonText};
    EnabledProperty m_enabled{*this};
    ControlProperty<QString> m_caption{QLatin1StringView("Caption"), QStringLiteral("Caption")};
    ControlProperty<quint32> m_checkBackColor{QLatin1StringView("CheckBackColor"), 0x00FFFFFF};
    ControlProperty<int> m_value{QLatin1StringView("Value"), 0};

    // Set by a left press on the control; a release over it then makes a click.
    bool m_clickArmed = false;
    // Buttons pressed on MaskLabel: their moves and release stay with it wherever the pointer is.
    Qt::MouseButtons m_maskButtons;
    // The hand over MaskLabel, and the pixel ratio it was last made for.
    SvgPicture m_hand{QStringLiteral(":/noxaro/cursors/hand.svg")};
    qreal m_pointerPixelRatio = 0;
    // The focus came from the keyboard: a dotted frame around the caption shows where it is.
    // A click gives the focus too, but the mouse's look stays as it always was.
    bool m_keyboardFocus = false;
    // Whether the pointer was last seen over MaskLabel, which alone shows the hand.
    bool m_overMask = false;
};
