// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QtGlobal>

// Colours travel through the program as 32-bit values 0x00BBGGRR (red in the low byte);
// 0x800000nn names the system colour nn (15 button face, 16 button shadow, 18 button text,
// 20 3-D highlight), taken from the application's palette when drawn.
namespace SystemColor {
constexpr quint32 ButtonFace = 0x8000000F;
constexpr quint32 ButtonShadow = 0x80000010;
constexpr quint32 ButtonText = 0x80000012;
constexpr quint32 Highlight3D = 0x80000014;

QColor toQColor(quint32 colour);
// The 0x00BBGGRR value of an RGB colour.
quint32 fromQColor(const QColor &colour);
} // namespace SystemColor
