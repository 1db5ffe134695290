// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the artwork come pre-rendered for the common device pixel ratios and from the
// SVG image plug-in for any other: both must give exactly what the SVG renderer draws at the
// device size, so that an edited SVG can never leave a stale picture behind and a screen of
// another ratio still gets a crisp one.

#include "PrerenderedPictures.h"
#include "SvgPicture.h"

#include <QDirIterator>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>

namespace {

// The SVG drawn into exactly `devicePixels` by the SVG renderer itself, on a pixmap as a window
// would draw it.
QImage reference(const QString &path, QSize devicePixels)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(devicePixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(devicePixels)));
    painter.end();
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The pixmap's pixels, whatever ratio it is meant for (that is checked on its own).
QImage premultiplied(const QPixmap &pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    return image;
}

// Every SVG of the artwork, as resource paths.
QStringList artwork()
{
    QStringList paths;
    QDirIterator it(QStringLiteral(":/noxaro"), {QStringLiteral("*.svg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    return paths;
}

} // namespace

class TestSvgPicture : public QObject
{
    Q_OBJECT

private slots:
    void prerenderedMatchesSvg_data();
    void prerenderedMatchesSvg();
    void everyPictureAtRatiosOneAndTwo();
    void crispAtEveryRatio_data();
    void crispAtEveryRatio();
    void otherFiles_data();
    void otherFiles();
};

void TestSvgPicture::prerenderedMatchesSvg_data()
{
    QTest::addColumn<int>("index");
    const auto pictures = prerenderedPictures();
    for (int i = 0; i < int(pictures.size()); ++i) {
        const PrerenderedPicture &p = pictures[i];
        QTest::addRow("%s %dx%d", p.path, p.width, p.height) << i;
    }
}

void TestSvgPicture::prerenderedMatchesSvg()
{
    QFETCH(int, index);
    const PrerenderedPicture &picture = prerenderedPictures()[index];
    const QString path = QString::fromLatin1(picture.path);
    const QSize devicePixels(picture.width, picture.height);

    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(QSize(picture.ownWidth, picture.ownHeight), renderer.defaultSize());

    const QImage stored(reinterpret_cast<const uchar *>(picture.pixels), picture.width,
                        picture.height, picture.width * 4, QImage::Format_ARGB32_Premultiplied);
    const QImage expected = reference(path, devicePixels);
    QCOMPARE(stored, expected);
    // And what the program shows is that very picture.
    QCOMPARE(premultiplied(SvgPicture(path).pixmap(devicePixels)), expected);
}

void TestSvgPicture::everyPictureAtRatiosOneAndTwo()
{
    // The window icon is shown at fixed sizes instead; every other picture is drawn at the
    // window's ratio and must not reach the SVG renderer at 1 or 2.
    const auto has = [](const QString &path, QSize size) {
        for (const PrerenderedPicture &p : prerenderedPictures()) {
            if (path == QLatin1StringView(p.path) && size == QSize(p.width, p.height))
                return true;
        }
        return false;
    };
    const QStringList paths = artwork();
    QVERIFY(paths.contains(QStringLiteral(":/noxaro/title.svg")));
    for (const QString &path : paths) {
        const QSize own = QSvgRenderer(path).defaultSize();
        if (path == QStringLiteral(":/noxaro/icon.svg")) {
            for (const int side : {16, 24, 32, 48, 64})
                QVERIFY2(has(path, QSize(side, side)), qPrintable(path));
        } else {
            QVERIFY2(has(path, own), qPrintable(path));
            QVERIFY2(has(path, own * 2), qPrintable(path));
        }
    }
}

void TestSvgPicture::crispAtEveryRatio_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qreal>("ratio");
    for (const QString &path :
         {QStringLiteral(":/noxaro/title.svg"), QStringLiteral(":/noxaro/buttons/x-flat.svg"),
          QStringLiteral(":/noxaro/buttons/info-hover.svg"),
          QStringLiteral(":/noxaro/cursors/hand.svg")}) {
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
            QTest::addRow("%s at %g", qPrintable(path.section(u'/', -1)), ratio) << path << ratio;
    }
}

void TestSvgPicture::crispAtEveryRatio()
{
    QFETCH(QString, path);
    QFETCH(qreal, ratio);
    const SvgPicture picture(path);
    const QSize own = QSvgRenderer(path).defaultSize();
    QCOMPARE(picture.size(), own);

    const QPixmap pixmap = picture.pixmap(ratio);
    const QSize devicePixels(int(std::ceil(own.width() * ratio)),
                             int(std::ceil(own.height() * ratio)));
    QCOMPARE(pixmap.size(), devicePixels);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    // Rendered at the device's own resolution, not a scaled copy of another rendering.
    QCOMPARE(premultiplied(pixmap), reference(path, devicePixels));
    // Asked again, and after another ratio, it is the same.
    QCOMPARE(premultiplied(picture.pixmap(ratio)), reference(path, devicePixels));
    const QPixmap other = picture.pixmap(ratio == 1.0 ? 2.0 : 1.0);
    QCOMPARE(other.devicePixelRatio(), ratio == 1.0 ? 2.0 : 1.0);
    QCOMPARE(premultiplied(picture.pixmap(ratio)), reference(path, devicePixels));
}

void TestSvgPicture::otherFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("a test picture, not pre-rendered") << ":/test/other.svg" << QSize(26, 26);
    QTest::newRow("missing file") << ":/test/missing.svg" << QSize();
    QTest::newRow("not an SVG") << ":/test/not-svg.txt" << QSize();
    QTest::newRow("no path") << "" << QSize();
}

void TestSvgPicture::otherFiles()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const SvgPicture picture(path);
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.isNull(), size.isEmpty());
    if (size.isEmpty()) {
        QVERIFY(picture.pixmap(1.0).isNull());
        QVERIFY(picture.pixmap(1.5).isNull());
        return;
    }
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QSize devicePixels(int(std::ceil(size.width() * ratio)),
                                 int(std::ceil(size.height() * ratio)));
        QCOMPARE(premultiplied(picture.pixmap(ratio)), reference(path, devicePixels));
    }
}

QTEST_MAIN(TestSvgPicture)
#include "test_svgpicture.moc"
