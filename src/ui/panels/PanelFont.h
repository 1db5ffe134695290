// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The panels were drawn for MS Sans Serif and Arial, which Linux lacks; Liberation Sans has
// Arial's metrics, and the default sans-serif face stands in where it is missing too.
namespace PanelFont {
QFont sans(qreal pointSize, bool bold = false);
} // namespace PanelFont
