// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlProperty.h"
#include "PointerShape.h"
#include "SvgPicture.h"

#include <QString>
#include <QWidget>

// The pointer properties of Feld and Button: MousePointer, the pointer kind (PointerShape), and
// MouseIcon, the path of the SVG picture of kind 99, saved in that order under those names, and
// the pointer they make over the control. A path keeps the saved layout readable, and the
// picture is rendered for the screen the control is on.
class ControlPointer
{
public:
    QString icon() const { return m_icon.value(); }
    qint16 pointer() const { return m_pointer.value(); }

    template <typename Widget>
    void setIcon(Widget *control, const QString &path, void (Widget::*changed)(const QString &))
    {
        m_icon.assign(control, path, changed);
        m_picture = SvgPicture(path);
        apply(*control);
    }
    template <typename Widget>
    void setPointer(Widget *control, qint16 pointer, void (Widget::*changed)(qint16))
    {
        m_pointer.assign(control, pointer, changed);
        apply(*control);
    }
    // Restores both, MouseIcon through its setter, as a container applies a saved picture.
    template <typename Widget>
    void restore(Widget *control, const PropertyBag &bag,
                 void (Widget::*iconChanged)(const QString &))
    {
        setIcon(control, m_icon.read(bag), iconChanged);
        m_pointer.restore(bag);
        apply(*control);
    }
    void write(PropertyBag &bag) const
    {
        m_icon.write(bag);
        m_pointer.write(bag);
    }

    // Whether the pointer shows at all; where it does not, the container's pointer shows.
    void setShown(QWidget &control, bool shown)
    {
        m_shown = shown;
        apply(control);
    }
    // Called again when the control is shown: the screen, and with it the picture's pixel
    // ratio, may have changed.
    void apply(QWidget &control) const
    {
        PointerShape::apply(control, m_shown ? m_pointer.value() : PointerShape::Default,
                            m_picture);
    }

private:
    ControlProperty<QString> m_icon{QLatin1StringView("MouseIcon"), QString()};
    ControlProperty<qint16> m_pointer{QLatin1StringView("MousePointer"), PointerShape::Default};
    SvgPicture m_picture;
    bool m_shown = true;
};
