// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"
#include "Check.h"
#include "Optionen.h"
#include "PanelStyle.h"
#include "RecordingStore.h"
#include "Settings.h"
#include "Twips.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTimer>

// Every text of both panels, rendered as the program renders it, in the face the program
// chooses: with Liberation Sans, and without it, in the fallback face at the size the program
// picks. A text fails when it is clipped by its box (or by a container) or when its ink runs
// into another text's.
class TestFitting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void textsFit_data();
    void textsFit();
    void fallbackIsSmallerOnlyWhenNeeded();

private:
    PanelStyle::Face m_face;
};

namespace {

struct Ink
{
    QString name;
    QRect rect;     // in the panel's coordinates
    QRect expected; // the ink of the same text drawn without any box, size only
};

// The bounding box of the pixels that differ clearly from `background`.
QRect inkOf(const QImage &image, const QRect &area, const QColor &background)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int distance = qAbs(c.red() - background.red())
                                 + qAbs(c.green() - background.green())
                                 + qAbs(c.blue() - background.blue());
            if (distance > 150)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QRect freeInk(const QString &text, const QFont &font)
{
    QImage image(1000, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPoint(20, 100), text);
    painter.end();
    return inkOf(image, image.rect(), Qt::black);
}

// The part of `widget` that its containers up to `panel` leave visible, in its own coordinates.
QRect visiblePart(const QWidget *widget, const QWidget *panel)
{
    QRect visible = widget->rect();
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        visible &= QRect(widget->mapFrom(w, QPoint(0, 0)), w->size());
        if (w == panel)
            break;
    }
    return visible;
}

// The text of every text-bearing control of the panel, with where its ink lands.
QList<Ink> inksOf(QWidget *panel)
{
    QList<Ink> inks;
    const QList<QWidget *> widgets = panel->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        QString text;
        QRect box = widget->rect();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = label->text();
        } else if (auto *check = qobject_cast<Check *>(widget)) {
            text = check->Caption();
            box.setLeft(Twips::toPixels(315)); // the caption's own part, right of the box
        } else if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            text = field->text();
        } else {
            continue;
        }
        if (text.isEmpty() || !widget->isVisibleTo(panel))
            continue;
        const QImage image = widget->grab().toImage();
        const QRect area = box & visiblePart(widget, panel);
        const QColor background = image.pixelColor(area.topLeft());
        const QRect ink = inkOf(image, area, background);
        inks.append({widget->objectName() + QStringLiteral(" \"") + text + u'"',
                     ink.translated(widget->mapTo(panel, QPoint(0, 0))),
                     freeInk(text, widget->font())});
    }
    return inks;
}

void checkInks(const QList<Ink> &inks)
{
    QVERIFY(!inks.isEmpty());
    for (const Ink &ink : inks) {
        QVERIFY2(!ink.rect.isEmpty(), qPrintable(ink.name + " shows no ink"));
        // A clipped text loses at least a column or a row of its glyphs.
        QVERIFY2(ink.rect.width() >= ink.expected.width() - 1,
                 qPrintable(QStringLiteral("%1 is clipped: %2 of %3 pixels wide")
                                .arg(ink.name)
                                .arg(ink.rect.width())
                                .arg(ink.expected.width())));
        QVERIFY2(ink.rect.height() >= ink.expected.height() - 1,
                 qPrintable(QStringLiteral("%1 is clipped: %2 of %3 pixels high")
                                .arg(ink.name)
                                .arg(ink.rect.height())
                                .arg(ink.expected.height())));
        for (const Ink &other : inks) {
            if (&other != &ink)
                QVERIFY2(!ink.rect.intersects(other.rect),
                         qPrintable(ink.name + " runs into " + other.name));
        }
    }
}

} // namespace

void TestFitting::init()
{
    m_face = PanelStyle::face();
}

void TestFitting::cleanup()
{
    PanelStyle::setFace(m_face);
}

void TestFitting::textsFit_data()
{
    QTest::addColumn<bool>("withLiberation");
    QTest::newRow("Liberation Sans") << true;
    QTest::newRow("without Liberation Sans") << false;
}

void TestFitting::textsFit()
{
    QFETCH(bool, withLiberation);
    QStringList families = QFontDatabase::families();
    if (!withLiberation)
        families.removeIf(
            [](const QString &family) { return family.startsWith(QLatin1String("Liberation")); });
    const PanelStyle::Face face = PanelStyle::chooseFace(families);
    PanelStyle::setFace(face);
    if (withLiberation) {
        QCOMPARE(face.family, QStringLiteral("Liberation Sans"));
        QCOMPARE(face.scale, 1.0);
    } else {
        QVERIFY(face.family != QLatin1String("Liberation Sans"));
    }
    // The face really drawn is the one asked for, not a substitute of the font system.
    QCOMPARE(QFontInfo(PanelStyle::sans(8.25)).family(), face.family);

    // The widest texts a player sees: three-digit counts, the delay at its largest.
    RecordingStore store;
    Settings settings{store};
    store.write(Settings::Application, Settings::Section, QStringLiteral("Verzoegerung"),
                QStringLiteral("100"));
    for (const Settings::Count count :
         {Settings::Count::Won, Settings::Count::Lost, Settings::Count::Played})
        store.write(Settings::Application, Settings::Section, Settings::key(count),
                    QStringLiteral("999"));

    // Each panel as the window places it, over the board, 3090 twips square: a text that runs
    // past the panel's edge is cut off there.
    const QSize placed(Twips::toPixels(3090), Twips::toPixels(3090));
    Optionen optionen(settings);
    optionen.resize(placed);
    optionen.show();
    optionen.StartEffect();
    for (int tick = 0; tick < 100 && optionen.Timer1()->isActive(); ++tick)
        optionen.Timer1_Timer();
    QCOMPARE(optionen.txtVerzoegerung()->text(), QStringLiteral("100"));
    QCOMPARE(optionen.Label(6)->text(), QStringLiteral("999 Spiele insgesamt"));
    checkInks(inksOf(&optionen));

    About about;
    about.resize(placed);
    about.show();
    about.StartEffect();
    for (int tick = 0; tick < 100 && about.Timer1()->isActive(); ++tick)
        about.Timer1_Timer();
    checkInks(inksOf(&about));
}

void TestFitting::fallbackIsSmallerOnlyWhenNeeded()
{
    // DejaVu Sans is wider than Arial: the program sets it smaller; a face that fits as it is
    // keeps its size.
    const PanelStyle::Face dejaVu = PanelStyle::chooseFace({QStringLiteral("DejaVu Sans")});
    QCOMPARE(dejaVu.family, QStringLiteral("DejaVu Sans"));
    QVERIFY(dejaVu.scale < 1.0);
    QVERIFY(dejaVu.scale > 0.6);
    const PanelStyle::Face liberation =
        PanelStyle::chooseFace({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QCOMPARE(liberation.family, QStringLiteral("Liberation Sans"));
    QCOMPARE(liberation.scale, 1.0);
}

QTEST_MAIN(TestFitting)
#include "test_fitting.moc"
