// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window icon offers the sizes window systems show, each the icon's SVG drawn at that size.

#include "WindowIcon.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

class TestWindowIcon : public QObject
{
    Q_OBJECT

private slots:
    void sizes();
    void pixels_data();
    void pixels();
};

// The list must match in content and order, so a missing, extra or reordered size fails.
void TestWindowIcon::sizes()
{
    const QList<QSize> expected{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    QCOMPARE(makeWindowIcon().availableSizes(), expected);
}

void TestWindowIcon::pixels_data()
{
    QTest::addColumn<int>("side");
    for (const int side : {16, 24, 32, 48, 64})
        QTest::addRow("%d", side) << side;
}

void TestWindowIcon::pixels()
{
    QFETCH(int, side);
    QSvgRenderer renderer(QStringLiteral(":/noxaro/icon.svg"));
    QVERIFY(renderer.isValid());
    // The reference is drawn into a transparent square of the row's side; render() with no bounds
    // fills the whole image, so the SVG is scaled to that side.
    QImage expected(side, side, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    renderer.render(&painter);
    painter.end();

    // A device pixel ratio of 1.0 asks for exactly side × side pixels. The icon's image is
    // converted to the reference's format before the comparison, so that pixels are compared and
    // not storage formats.
    const QImage shown = makeWindowIcon().pixmap(QSize(side, side), 1.0).toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

QTEST_MAIN(TestWindowIcon)
#include "test_WindowIcon.moc"
