// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"
#include "Check.h"
#include "LogoFrame.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

// An opaque grey with equal channels: grey(0) is black and grey(255) is white.
QColor grey(int level)
{
    return QColor(level, level, level);
}

// The colour the label's text is drawn in, read from its palette, which the entrance changes tick
// by tick.
QColor textColour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

// The first pixel of the panel's picture that is not black, or "none".
QString firstLitPixel(const QImage &image)
{
    // Scans row by row, so the result is the topmost, then leftmost, lit pixel. The text names its
    // position and colour, so a failure shows where.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != grey(0))
                return QStringLiteral("%1,%2 is %3")
                    .arg(x)
                    .arg(y)
                    .arg(image.pixelColor(x, y).name());
    return QStringLiteral("none");
}

// A panel whose homepage link only records what it would open.
struct Fixture
{
    About panel;
    // Every URL passed to the opener, in call order.
    QList<QUrl> opened;
    // The opener's return value; tests set it to false to check that the panel passes the opener's
    // result through.
    bool openerSucceeds = true;

    Fixture()
    {
        // As the window places it: over the board, 3090 twips square.
        panel.resize(Twips::toPixels(3090), Twips::toPixels(3090));
        // The opener records the URL instead of launching anything. Capturing this is valid
        // because the panel is a member and is destroyed with the Fixture.
        panel.setUrlOpener([this](const QUrl &url) {
            opened << url;
            return openerSucceeds;
        });
    }
    // Calls the timer slot by hand until the panel stops Timer1 itself, so the entrance completes
    // without waiting on real time.
    void runEntrance()
    {
        panel.StartEffect();
        while (panel.Timer1()->isActive())
            panel.Timer1_Timer();
    }
};

} // namespace

// Tests the About panel's entrance from black. Each tick raises the level by 15 and moves the
// frames 35 twips toward each other.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void blackBeforeTheEntrance();
    void entranceStepByStep();
    void firstTickGreysAndMoves();
    void endsFullyShown();
    void startEffectDuringEntranceBeginsAgain();
    void showsTitleVersionAndNotice();
    void clickOnLinkOpensHomepage();
    void startUrlOpensOnlyWebAddresses_data();
    void startUrlOpensOnlyWebAddresses();
    void rendersFadedIn();
};

// Before StartEffect, the panel is all black, the frames sit at 225 and 2175 twips, and the timer
// is idle.
void TestAbout::blackBeforeTheEntrance()
{
    Fixture f;
    f.panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.panel));

    QCOMPARE(firstLitPixel(f.panel.grab().toImage()), "none");
    QCOMPARE(f.panel.frame1TopTwips(), 225);
    QCOMPARE(f.panel.frame2TopTwips(), 2175);
    QVERIFY(!f.panel.Timer1()->isActive());
}

void TestAbout::entranceStepByStep()
{
    Fixture f;
    f.panel.StartEffect();
    // The level is capped at 255, which 15 × 17 reaches exactly. An offset of 35 × 17 = 595 puts
    // Frame1 at 820 and Frame2 at 1580. After the 17th tick the panel must have stopped its timer.
    for (int tick = 1; tick <= 17; ++tick) {
        const QByteArray where = "tick " + QByteArray::number(tick);
        QVERIFY2(f.panel.Timer1()->isActive(), where);
        f.panel.Timer1_Timer();
        QVERIFY2(f.panel.EffectLevel() == qMin(15 * tick, 255), where);
        QVERIFY2(f.panel.EffectOffset() == 35 * tick, where);
        QVERIFY2(f.panel.frame1TopTwips() == 225 + 35 * tick, where);
        QVERIFY2(f.panel.frame2TopTwips() == 2175 - 35 * tick, where);
        // On screen the frames stand at the nearest pixel to their twips.
        QVERIFY2(f.panel.Frame1()->y() == qRound((225 + 35 * tick) / 15.0), where);
        QVERIFY2(f.panel.Frame2()->y() == qRound((2175 - 35 * tick) / 15.0), where);
    }
    QVERIFY(!f.panel.Timer1()->isActive());
}

void TestAbout::firstTickGreysAndMoves()
{
    Fixture f;
    f.panel.StartEffect();
    f.panel.Timer1_Timer();

    // Level 15 reaches every coloured part: the labels' grey, the link's colour 0x0F0F0F, and
    // Frame1's blue fill and red lines.
    QCOMPARE(f.panel.EffectLevel(), 15);
    for (int index = 0; index < 3; ++index)
        QCOMPARE(textColour(f.panel.InfoLabel(index)), grey(15));
    QCOMPARE(f.panel.Homepage()->ForeColor(), 0x0F0F0Fu);
    QCOMPARE(f.panel.Frame1()->shapeColor(), QColor(0, 0, 15));
    QCOMPARE(f.panel.Frame1()->lineColor(), QColor(15, 0, 0));
    QCOMPARE(f.panel.frame1TopTwips(), 260);
    QCOMPARE(f.panel.frame2TopTwips(), 2140);
    QCOMPARE(f.panel.Frame1()->pos(), QPoint(5, 17));
    QCOMPARE(f.panel.Frame2()->pos(), QPoint(5, 143));
}

void TestAbout::endsFullyShown()
{
    Fixture f;
    f.runEntrance();

    QCOMPARE(f.panel.EffectLevel(), 255);
    QCOMPARE(f.panel.frame1TopTwips(), 820);
    QCOMPARE(f.panel.frame2TopTwips(), 1580);
    // 820 / 15 = 54.67 rounds to 55, and 1580 / 15 = 105.33 rounds to 105.
    QCOMPARE(f.panel.Frame1()->pos(), QPoint(5, 55));
    QCOMPARE(f.panel.Frame2()->pos(), QPoint(5, 105));
    QCOMPARE(textColour(f.panel.InfoLabel(0)), grey(255));
    QCOMPARE(f.panel.Homepage()->ForeColor(), 0xFFFFFFu);
    QCOMPARE(f.panel.Frame1()->shapeColor(), QColor(0, 0, 255));
    QCOMPARE(f.panel.Frame1()->lineColor(), QColor(255, 0, 0));

    // On screen: the centre of the circle's left edge is blue; where the strokes cross, red.
    const QImage logo = f.panel.Frame1()->grab().toImage();
    QCOMPARE(logo.pixelColor(5, 18), QColor(0, 0, 255));
    QCOMPARE(logo.pixelColor(12, 17), QColor(255, 0, 0));
}

void TestAbout::startEffectDuringEntranceBeginsAgain()
{
    Fixture f;
    f.panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.panel));
    f.panel.StartEffect();
    for (int tick = 0; tick < 8; ++tick)
        f.panel.Timer1_Timer();

    // A second StartEffect after 8 ticks must reset the level, offset and frames and repaint
    // black, rather than carry on from tick 8.
    f.panel.StartEffect();

    QCOMPARE(f.panel.EffectLevel(), 0);
    QCOMPARE(f.panel.EffectOffset(), 0);
    QCOMPARE(f.panel.frame1TopTwips(), 225);
    QCOMPARE(f.panel.frame2TopTwips(), 2175);
    QVERIFY(f.panel.Timer1()->isActive());
    QCOMPARE(firstLitPixel(f.panel.grab().toImage()), "none");
    // After the restart, one tick gives the tick-1 values again.
    f.panel.Timer1_Timer();
    QCOMPARE(f.panel.EffectLevel(), 15);
    QCOMPARE(f.panel.frame1TopTwips(), 260);
}

void TestAbout::showsTitleVersionAndNotice()
{
    Fixture f;
    QCOMPARE(f.panel.InfoLabel(0)->text(), "Noxaro Simulation");
    // The version macro is joined to "Version " by string literal concatenation, so it must be
    // defined as a string literal at build time.
    QCOMPARE(f.panel.InfoLabel(1)->text(), "Version " NOXARO_EXPECTED_VERSION);
    QCOMPARE(f.panel.InfoLabel(2)->text(), About::makerNotice());
    QVERIFY(!About::makerNotice().isEmpty());
    // The link names the homepage, with or without its scheme as room allows.
    const QUrl homepage(About::homepageAddress());
    QVERIFY(f.panel.Homepage()->Caption().startsWith("Homepage: "));
    QVERIFY(f.panel.Homepage()->Caption().contains(homepage.host()));
}

void TestAbout::clickOnLinkOpensHomepage()
{
    Fixture f;
    f.panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.panel));
    f.runEntrance();
    // The click below must still record the URL even though the opener reports failure.
    f.openerSucceeds = false; // a failure goes unreported, and nothing breaks

    // The middle of the caption's visible part goes to the widget shown there.
    QWidget *frame2 = f.panel.Frame2();
    const QPoint onCaption = frame2->mapTo(&f.panel, QPoint(frame2->width() / 2, 27));
    // childAt checks that the link is the topmost widget at that point, so the click lands where a
    // user's would.
    QWidget *target = f.panel.childAt(onCaption);
    QCOMPARE(target, f.panel.Homepage());
    // The point is mapped from panel coordinates into the target's own coordinates before
    // clicking.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&f.panel, onCaption));

    QCOMPARE(f.opened, QList<QUrl>{QUrl(About::homepageAddress())});
}

void TestAbout::startUrlOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");

    // Only http and https addresses with a host are accepted, in any letter case. Every other row
    // must be refused without calling the opener.
    QTest::newRow("https") << "https://noxaro.example.org/" << true;
    QTest::newRow("http with path and query") << "http://example.org/a?b=c" << true;
    QTest::newRow("scheme in capitals") << "HTTPS://example.org/" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("mailto") << "mailto:someone@example.org" << false;
    QTest::newRow("ftp") << "ftp://example.org/" << false;
    QTest::newRow("custom handler") << "steam://run/1" << false;
    QTest::newRow("no scheme") << "noxaro.example.org" << false;
    QTest::newRow("local program") << "C:\\Windows\\notepad.exe" << false;
    QTest::newRow("http without host") << "http:///etc/passwd" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAbout::startUrlOpensOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);

    Fixture f;
    QCOMPARE(f.panel.StartURL(address), opened);
    // The opener is called exactly once for an accepted address and never for a refused one.
    QCOMPARE(f.opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(f.opened.first(), QUrl(address));

    // The result is the opener's own.
    f.openerSucceeds = false;
    // With the opener failing, StartURL returns false for every row, accepted or not.
    QVERIFY(!f.panel.StartURL(address));
}

void TestAbout::rendersFadedIn()
{
    Fixture f;
    f.panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.panel));
    f.runEntrance();

    const QImage image = f.panel.grab().toImage();
    // Saves the screenshot next to the test binary, and the save itself must succeed.
    QVERIFY(image.save(QCoreApplication::applicationDirPath() + "/panels-about.png"));

    // Light text in each label (smoothed edges never quite reach white), and the link's caption
    // visible inside Frame2.
    const auto hasLight = [&image](const QRect &area) {
        // Walks the rectangle inclusively and stops at the first pixel with lightness of at least
        // 200.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y).lightness() >= 200)
                    return true;
        return false;
    };
    for (int index = 0; index < 3; ++index) {
        QLabel *label = f.panel.InfoLabel(index);
        QVERIFY2(hasLight(QRect(label->mapTo(&f.panel, QPoint()), label->size())),
                 qPrintable(label->text()));
    }
    QWidget *frame2 = f.panel.Frame2();
    // A 15-pixel band starting 20 pixels down Frame2, across its full width, which covers the
    // height the click test aims at.
    const QRect link(frame2->mapTo(&f.panel, QPoint(0, 20)), QSize(frame2->width(), 15));
    QVERIFY(hasLight(link));
    // The cut-off check box leaves nothing left of the caption.
    QCOMPARE(image.pixelColor(frame2->mapTo(&f.panel, QPoint(1, 27))), grey(0));
}

// QTEST_MAIN creates the application that showing widgets and grabbing them need.
QTEST_MAIN(TestAbout)
#include "test_about.moc"
