// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowIcon.h"

#include "SvgPicture.h"

QIcon makeWindowIcon()
{
    // Fixed pixmaps rather than an SVG icon: Qt would render a scalable icon at every standard
    // size while the window is first shown, delaying the first frame. These sizes come
    // pre-rendered with the artwork.
    const SvgPicture picture(QStringLiteral(":/noxaro/icon.svg"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(picture.pixmap(QSize(size, size)));
    return icon;
}
