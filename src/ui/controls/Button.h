// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Control.h"
#include "ControlPointer.h"
#include "ControlProperty.h"
#include "SvgPicture.h"
#include "SystemColor.h"

#include <QTimer>

// A square image button without text: one picture while the pointer is away, another while it
// is over the button, a one-pixel 3-D frame (raised on hover, sunken while a mouse button is
// held on it) and Click when a press that began on it is released over it. Whether the pointer
// is over the face comes from the face's own enter and leave events and the local positions of
// its mouse events, never from global coordinates; leaving is noticed by a 10 ms poll of that
// answer, which runs only while the hover look is shown.
// Pictures are SVG paths (see SvgPicture), drawn at their own size and never stretched.
class Button : public Control
{
    Q_OBJECT
    Q_PROPERTY(quint32 ColorHighLight READ ColorHighLight WRITE setColorHighLight NOTIFY
                   ColorHighLightChanged)
    Q_PROPERTY(quint32 ColorShadow READ ColorShadow WRITE setColorShadow NOTIFY ColorShadowChanged)
    Q_PROPERTY(quint32 ColorBack READ ColorBack WRITE setColorBack NOTIFY ColorBackChanged)
    Q_PROPERTY(QString PictureFlat READ PictureFlat WRITE setPictureFlat NOTIFY PictureFlatChanged)
    Q_PROPERTY(
        QString PictureHover READ PictureHover WRITE setPictureHover NOTIFY PictureHoverChanged)
    Q_PROPERTY(QString MouseIcon READ MouseIcon WRITE setMouseIcon NOTIFY MouseIconChanged)
    Q_PROPERTY(
        qint16 MousePointer READ MousePointer WRITE setMousePointer NOTIFY MousePointerChanged)

public:
    explicit Button(QWidget *parent = nullptr);

    // Shows or hides the four frame lines; colours and pictures stay as they are.
    void Frame3D(bool Visible);

    // Colour of the lit edges; takes effect at the next press or release over the button.
    quint32 ColorHighLight() const { return m_colorHighLight.value(); }
    void setColorHighLight(quint32 colour);
    // Colour of the shaded edges; takes effect at the next press or release over the button.
    quint32 ColorShadow() const { return m_colorShadow.value(); }
    void setColorShadow(quint32 colour);
    // Gibt die Hintergrundfarbe zurück, die verwendet wird, um Text und Grafik in einem Objekt
    // anzuzeigen, oder legt diese fest.
    quint32 ColorBack() const { return m_colorBack.value(); }
    void setColorBack(quint32 colour);
    // Gibt eine Grafik zurück, die in einem Steuerelement angezeigt werden soll, oder legt diese
    // fest. The flat picture is shown at once.
    QString PictureFlat() const { return m_pictureFlat.value(); }
    void setPictureFlat(const QString &path);
    // The hover picture is only kept; it is shown from the next move over the button on.
    QString PictureHover() const { return m_pictureHover.value(); }
    void setPictureHover(const QString &path);
    // The custom pointer, the path of an SVG picture, used when MousePointer is 99.
    QString MouseIcon() const { return m_pointer.icon(); }
    void setMouseIcon(const QString &path);
    // The pointer kind (PointerShape), 99 for MouseIcon.
    qint16 MousePointer() const { return m_pointer.pointer(); }
    void setMousePointer(qint16 pointer);

    void InitProperties();
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const;

    // Tick of tmrMouseOut: leaves the hover look once the pointer is elsewhere.
    void tmrMouseOut_Timer();
    const QTimer &tmrMouseOut() const { return m_tmrMouseOut; }

signals:
    void MouseOver();
    void MouseOut();

    void ColorHighLightChanged(quint32 colour);
    void ColorShadowChanged(quint32 colour);
    void ColorBackChanged(quint32 colour);
    void PictureFlatChanged(const QString &path);
    void PictureHoverChanged(const QString &path);
    void MouseIconChanged(const QString &path);
    void MousePointerChanged(qint16 pointer);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool IsMouseOver() const;
    void notePointerAt(QPointF position);
    void SetPressed(bool Pressed);
    void EnterHover();
    void LeaveHover();
    void dropPressedLook();
    void showPicture(const SvgPicture &picture);
    void drawPicture(QPainter &painter, const SvgPicture &picture, const QRect &area) const;

    ControlProperty<quint32> m_colorHighLight{QLatin1StringView("ColorHighLight"),
                                              SystemColor::Highlight3D};
    ControlProperty<quint32> m_colorShadow{QLatin1StringView("ColorShadow"),
                                           SystemColor::ButtonShadow};
    ControlProperty<quint32> m_colorBack{QLatin1StringView("ColorBack"), SystemColor::ButtonFace};
    ControlProperty<QString> m_pictureFlat{QLatin1StringView("PictureFlat"), QString()};
    ControlProperty<QString> m_pictureHover{QLatin1StringView("PictureHover"), QString()};
    ControlPointer m_pointer;
    // The pictures of PictureFlat and PictureHover; each keeps its last rendering.
    SvgPicture m_imgFlat;
    SvgPicture m_imgHover;

    // What the face shows: the picture each area holds, which area is visible, and the frame.
    SvgPicture m_imgFlatIcon;
    SvgPicture m_imgHoverIcon;
    bool m_hoverIconShown = false;
    bool m_frameVisible = false;
    // Until the first press or release over the button the lines keep their design colours.
    quint32 m_lineRightBottom = SystemColor::ButtonShadow;
    quint32 m_lineTopLeft = SystemColor::Highlight3D;

    bool m_pressed = false;
    QTimer m_tmrMouseOut;
    // Whether the pointer is over the face and nothing else of the window lies over it there.
    bool m_pointerOver = false;
};
