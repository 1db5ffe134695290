// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Module.h"

#include "Random.h"

#include <cmath>

qint16 RandomBetween(RandomSource &random, qint16 low, qint16 high)
{
    random.reseed();
    const float r = random.next();
    // A span wider than 16 bits (the game never asks for one) is formed in 32 bits, not refused.
    const int span = int(high) - int(low) + 1;
    const double x = double(r) * double(float(span)) + double(float(low)) - 1.0;
    // nearbyint under the default rounding mode takes an exact half to the even neighbour.
    const double k = std::nearbyint(x);
    if (k < low)
        return low;
    if (k > high)
        return high;
    return qint16(k);
}

QString OnlyDigits(const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}

QString LimitDelayText(const QString &text)
{
    const QString digits = OnlyDigits(text);
    if (digits.isEmpty())
        return digits;
    const double value = digits.toDouble();
    if (value > 100)
        return QStringLiteral("100");
    // Only a stored text can be longer than the field takes; the field would cut "0007" to
    // "000", so it shows its plain value instead.
    if (digits.size() > DelayTextMaxLength)
        return QString::number(qint64(value));
    return digits;
}

double ColorRamp(double start, double end, int &step)
{
    if (step > 255)
        step = 255;
    const double ratio = (end - start) / 255.0;
    if (start > end)
        return start + ratio * step;
    if (start < end)
        return end - ratio * (255 - step);
    return end;
}

void SplitRGB(quint32 colour, int &red, int &green, int &blue)
{
    red = int(colour & 255u);
    green = int((colour / 256u) & 255u);
    blue = int((colour / 65536u) & 255u);
}
