// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the compiled-in artwork against what the toolbar and the window rely on: sizes,
// the transparent outer ring that lets the button's 3-D frame show, the frame of the
// pictures at rest, and the colours that make each picture what it is.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

namespace {

QImage render(const QString &path, qreal scale)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image((QSizeF(renderer.defaultSize()) * scale).toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The pixels of a ring `width` pixels wide whose outer edge lies `inset` pixels inside the border.
QList<QPoint> ring(const QSize &size, int inset, int width)
{
    QList<QPoint> points;
    for (int y = inset; y < size.height() - inset; ++y) {
        for (int x = inset; x < size.width() - inset; ++x) {
            const int fromEdge = qMin(qMin(x - inset, size.width() - 1 - inset - x),
                                      qMin(y - inset, size.height() - 1 - inset - y));
            if (fromEdge < width)
                points.append(QPoint(x, y));
        }
    }
    return points;
}

bool isRed(QRgb p)
{
    return qAlpha(p) > 200 && qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110;
}
bool isBlue(QRgb p)
{
    return qAlpha(p) > 200 && qBlue(p) > 120 && qBlue(p) > qRed(p) + 50
           && qBlue(p) > qGreen(p) + 20;
}

int count(const QImage &image, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// Mean lightness of the opaque pixels inside the frame, that is of the symbol itself.
double symbolLightness(const QImage &image)
{
    double sum = 0;
    int n = 0;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255) {
                sum += c.lightnessF();
                ++n;
            }
        }
    }
    return n ? sum / n : -1;
}

const QStringList buttons{"exit", "x", "o", "optionen", "info"};

QString buttonPath(const QString &name, const QString &look)
{
    return QStringLiteral(":/noxaro/buttons/%1-%2.svg").arg(name, look);
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void buttonPicture_data();
    void buttonPicture();
    void buttonFrame_data();
    void buttonFrame();
    void flatIsDarkerThanHover_data();
    void flatIsDarkerThanHover();
    void buttonColour_data();
    void buttonColour();
    void title();
    void icon_data();
    void icon();
};

void TestArtwork::buttonPicture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("clearRing");
    for (const QString &name : buttons) {
        for (const QString &look : {QStringLiteral("flat"), QStringLiteral("hover")}) {
            const QString path = buttonPath(name, look);
            QTest::addRow("%s-%s at 1x", qPrintable(name), qPrintable(look)) << path << 1.0 << 1;
            QTest::addRow("%s-%s at 2x", qPrintable(name), qPrintable(look)) << path << 2.0 << 2;
        }
    }
}

// Every picture is exactly as large as the button and keeps its outermost ring clear,
// also when drawn for a high-density screen.
void TestArtwork::buttonPicture()
{
    QFETCH(QString, path);
    QFETCH(qreal, scale);
    QFETCH(int, clearRing);

    QVERIFY2(QFile::exists(path), qPrintable(path));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), QSize(26, 26));
    // The image plugin path is how a QPixmap or QImage picks the picture up.
    QCOMPARE(QImage(path).size(), QSize(26, 26));

    const QImage image = render(path, scale);
    QCOMPARE(image.size(), QSize(26, 26) * scale);
    for (const QPoint &p : ring(image.size(), 0, clearRing))
        QVERIFY2(
            qAlpha(image.pixel(p)) == 0,
            qPrintable(QStringLiteral("pixel (%1, %2) is not transparent").arg(p.x()).arg(p.y())));
}

void TestArtwork::buttonFrame_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("framed");
    for (const QString &name : buttons) {
        QTest::addRow("%s-flat", qPrintable(name)) << buttonPath(name, "flat") << true;
        QTest::addRow("%s-hover", qPrintable(name)) << buttonPath(name, "hover") << false;
    }
}

// The picture at rest has a closed one-pixel grey frame just inside the clear ring; the hover
// picture leaves that line empty, since the button draws its own 3-D frame around it then.
void TestArtwork::buttonFrame()
{
    QFETCH(QString, path);
    QFETCH(bool, framed);

    const QImage image = render(path, 1);
    QVERIFY(!image.isNull());
    for (const QPoint &p : ring(image.size(), 1, 1)) {
        const QColor c = image.pixelColor(p);
        const QString where = QStringLiteral("pixel (%1, %2)").arg(p.x()).arg(p.y());
        if (framed) {
            QVERIFY2(c.alpha() == 255, qPrintable(where + " of the frame is not opaque"));
            QVERIFY2(c.hsvSaturation() < 20, qPrintable(where + " of the frame is not grey"));
            // Dark enough to stand out on the button face (about #efefef).
            QVERIFY2(c.lightness() < 200, qPrintable(where + " of the frame is too light"));
        } else {
            QVERIFY2(c.alpha() == 0, qPrintable(where + " is not transparent"));
        }
    }
}

void TestArtwork::flatIsDarkerThanHover_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : buttons)
        QTest::newRow(qPrintable(name)) << name;
}

// At rest the symbol is drawn in darker shades; under the pointer in full colour.
void TestArtwork::flatIsDarkerThanHover()
{
    QFETCH(QString, name);
    const double flat = symbolLightness(render(buttonPath(name, "flat"), 1));
    const double hover = symbolLightness(render(buttonPath(name, "hover"), 1));
    QVERIFY(flat > 0);
    QVERIFY(hover > 0);
    QVERIFY2(flat < hover, qPrintable(QStringLiteral("flat %1, hover %2").arg(flat).arg(hover)));
}

void TestArtwork::buttonColour_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("blue");
    QTest::newRow("x-hover is red") << buttonPath("x", "hover") << true << false;
    QTest::newRow("x-flat is red") << buttonPath("x", "flat") << true << false;
    QTest::newRow("o-hover is blue") << buttonPath("o", "hover") << false << true;
    QTest::newRow("o-flat is blue") << buttonPath("o", "flat") << false << true;
    QTest::newRow("info-hover is blue") << buttonPath("info", "hover") << false << true;
    QTest::newRow("info-flat is blue") << buttonPath("info", "flat") << false << true;
}

void TestArtwork::buttonColour()
{
    QFETCH(QString, path);
    QFETCH(bool, red);
    QFETCH(bool, blue);
    const QImage image = render(path, 1);
    // A mark that is clearly there covers dozens of pixels of its colour.
    QCOMPARE(count(image, isRed) > 30, red);
    QCOMPARE(count(image, isBlue) > 30, blue);
}

void TestArtwork::title()
{
    const QString path = QStringLiteral(":/noxaro/title.svg");
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), QSize(59, 26));

    // Lettering drawn as outlines looks the same whichever fonts are installed.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("<text"));

    const QImage image = render(path, 1);
    QVERIFY(count(image, isBlue) > 100);
    for (const QPoint &corner : {QPoint(0, 0), QPoint(58, 0), QPoint(0, 25), QPoint(58, 25)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);

    // Shaded from light at the top to dark at the bottom.
    const QImage big = render(path, 4);
    auto meanLightness = [&big](int top, int bottom) {
        double sum = 0;
        int n = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < big.width(); ++x) {
                const QColor c = big.pixelColor(x, y);
                if (c.alpha() == 255 && isBlue(c.rgba())) {
                    sum += c.lightnessF();
                    ++n;
                }
            }
        }
        return n ? sum / n : -1.0;
    };
    const double upper = meanLightness(0, big.height() / 2);
    const double lower = meanLightness(big.height() / 2, big.height());
    QVERIFY(lower > 0);
    QVERIFY2(upper > lower + 0.1,
             qPrintable(QStringLiteral("upper %1, lower %2").arg(upper).arg(lower)));
}

void TestArtwork::icon_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 256})
        QTest::addRow("%dpx", size) << size;
}

// A red X over a blue O, both still there at the smallest size a panel uses.
void TestArtwork::icon()
{
    QFETCH(int, size);
    QSvgRenderer renderer(QStringLiteral(":/noxaro/icon.svg"));
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize().width(), renderer.defaultSize().height());

    const QImage image =
        render(QStringLiteral(":/noxaro/icon.svg"), qreal(size) / renderer.defaultSize().width());
    QCOMPARE(image.size(), QSize(size, size));
    const int enough = size * size / 64;
    QVERIFY2(count(image, isRed) >= enough, "no red X");
    QVERIFY2(count(image, isBlue) >= enough, "no blue O");
}

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
