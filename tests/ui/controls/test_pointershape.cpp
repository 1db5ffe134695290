// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointerShape.h"

#include <QTest>

// Checks how PointerShape::cursor turns a pointer kind number and an optional picture into a
// QCursor, or into no cursor at all.
class TestPointerShape : public QObject
{
    Q_OBJECT

private slots:
    void standardKinds_data();
    void standardKinds();
    void customPicture();
};

// withPicture says whether a filled 16x16 picture is passed. Among these rows, it changes the
// result only for kind 99.
void TestPointerShape::standardKinds_data()
{
    QTest::addColumn<int>("pointer");
    QTest::addColumn<bool>("withPicture");
    // -1: none, the container's pointer shows.
    QTest::addColumn<int>("shape");

    constexpr int None = -1;
    // Kind 0 yields no cursor even when a picture is given.
    QTest::newRow("0 default") << 0 << true << None;
    QTest::newRow("1 arrow") << 1 << false << int(Qt::ArrowCursor);
    QTest::newRow("2 cross") << 2 << false << int(Qt::CrossCursor);
    // Kind 4 yields the plain arrow.
    QTest::newRow("4 icon") << 4 << false << int(Qt::ArrowCursor);
    QTest::newRow("6 size NE SW") << 6 << false << int(Qt::SizeBDiagCursor);
    QTest::newRow("8 size NW SE") << 8 << false << int(Qt::SizeFDiagCursor);
    QTest::newRow("11 hourglass") << 11 << false << int(Qt::WaitCursor);
    QTest::newRow("13 arrow and hourglass") << 13 << false << int(Qt::BusyCursor);
    QTest::newRow("15 size all") << 15 << true << int(Qt::SizeAllCursor);
    // Numbers past 15, such as 16 and 98, and negative numbers yield nothing. Kind 99 needs a
    // non-null picture to give a bitmap cursor.
    QTest::newRow("16 has no kind") << 16 << true << None;
    QTest::newRow("negative has no kind") << -1 << true << None;
    QTest::newRow("98 has no kind") << 98 << true << None;
    QTest::newRow("99 without a picture") << 99 << false << None;
    QTest::newRow("99 with a picture") << 99 << true << int(Qt::BitmapCursor);
}

void TestPointerShape::standardKinds()
{
    QFETCH(int, pointer);
    QFETCH(bool, withPicture);
    QFETCH(int, shape);

    QPixmap picture;
    if (withPicture) {
        picture = QPixmap(16, 16);
        picture.fill(Qt::red);
    }
    const std::optional<QCursor> cursor = PointerShape::cursor(qint16(pointer), picture);
    // has_value must match whether the row expects a shape, so a row expecting -1 fails if any
    // cursor comes back.
    QCOMPARE(cursor.has_value(), shape >= 0);
    if (cursor)
        QCOMPARE(int(cursor->shape()), shape);
}

void TestPointerShape::customPicture()
{
    // The picture is 20x12, so the expected hot spot (10, 6) is half of each side.
    QPixmap picture(20, 12);
    picture.fill(Qt::blue);
    const std::optional<QCursor> cursor = PointerShape::cursor(PointerShape::Custom, picture);
    QVERIFY(cursor);
    QCOMPARE(cursor->pixmap().toImage(), picture.toImage());
    // The picture carries no hot spot of its own; its centre is the one.
    QCOMPARE(cursor->hotSpot(), QPoint(10, 6));
}

QTEST_MAIN(TestPointerShape)
#include "test_pointershape.moc"
