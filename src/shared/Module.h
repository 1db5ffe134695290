// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

class RandomSource;

// The small procedures that the game core, the window and the panels share. No widgets here.

// Reseeds `random`, draws once and maps the draw onto low..high. The rounding is deliberately
// lopsided: low comes up with 3/(2n), high with 1/(2n) and every value between with 1/n, for
// n = high - low + 1. The opponent's probabilities depend on exactly this arithmetic.
// For low > high the result is always low.
qint16 RandomBetween(RandomSource &random, qint16 low, qint16 high);

// The characters of `text` from '0' to '9', in their order; everything else is dropped.
QString OnlyDigits(const QString &text);

// The most characters the options panel's delay field takes.
constexpr int DelayTextMaxLength = 3;

// What the delay field makes of any text, typed or stored: its digits only, "100" when they
// are worth more than 100, and a digit run longer than the field ("0007") as its plain value.
// An empty result stands for 0. Applying it to its own result changes nothing.
QString LimitDelayText(const QString &text);

// A point on the straight line from `start` (at step 0) to `end` (at step 255), unrounded.
// A step above 255 is cut back to 255, and the caller's variable sees the cut.
double ColorRamp(double start, double end, int &step);

// Splits a colour 0x00BBGGRR into its channels.
void SplitRGB(quint32 colour, int &red, int &green, int &blue);
