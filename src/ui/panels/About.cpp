// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"

#include "Check.h"
#include "LogoFrame.h"
#include "PanelStyle.h"
#include "SystemColor.h"
#include "Twips.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

#include <utility>

namespace {

// The frames' resting tops; each entrance tick moves Frame1 down from Frame1Top and Frame2 up from
// Frame2Top by the growing offset.
constexpr int Frame1Top = 225;      // twips
constexpr int Frame2Top = 2175;     // twips
constexpr int FrameLeft = 75;       // twips
constexpr int FrameWidth = 2940;    // twips
constexpr int HomepageLeft = -240;  // twips: the check box lies left of Frame2 and is cut off
constexpr int HomepageWidth = 3165; // twips
constexpr int CaptionLeft = 315;    // twips, where the check box's caption begins

} // namespace

// The default opener hands addresses to the desktop's URL handler; tests swap it through
// setUrlOpener before clicking.
About::About(QWidget *parent)
    : QWidget(parent),
      m_frame1(new LogoFrame(this)),
      m_frame2(new QWidget(this)),
      m_timer1(new QTimer(this)),
      m_urlOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    // The window gives the panel its place over the board and its timer's interval.
    PanelStyle::paintBlack(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->resize(Twips::toPixels(FrameWidth), Twips::toPixels(615));
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_frame2->resize(Twips::toPixels(FrameWidth), Twips::toPixels(690));
    PanelStyle::paintBlack(m_frame2);

    struct LabelLayout
    {
        QWidget *frame;
        int left, top;
        qreal pointSize;
        bool bold;
    };
    // Row i becomes m_infoLabel[i]: 0 the title and 1 the version, both in Frame1, and 2 the
    // maker's notice in Frame2; later code writes the version into index 1 and the notice into
    // index 2, so the order must stay.
    const LabelLayout labels[] = {
        {m_frame1, 525, 75, 11.25, true},
        {m_frame1, 525, 300, 9.75, false},
        {m_frame2, 75, 75, 9, false},
    };
    // The table holds exactly as many rows as m_infoLabel has slots, and the loop reads one row
    // per slot.
    for (std::size_t i = 0; i < m_infoLabel.size(); ++i) {
        auto *label = new QLabel(labels[i].frame);
        label->setObjectName(QStringLiteral("InfoLabel(%1)").arg(i));
        label->setFont(PanelStyle::sans(labels[i].pointSize, labels[i].bold));
        label->move(Twips::point(labels[i].left, labels[i].top));
        m_infoLabel[i] = label;
    }
    m_infoLabel[0]->setText(QStringLiteral("Noxaro Simulation"));
    m_infoLabel[2]->setText(makerNotice());

    m_homepage = new Check(m_frame2);
    m_homepage->setObjectName(QStringLiteral("Homepage"));
    m_homepage->setFont(PanelStyle::sans(9));
    // Colours here are 0x00BBGGRR values, so 0 is black.
    m_homepage->setBackColor(0);
    m_homepage->setCheckBackColor(0);
    m_homepage->setGeometry(Twips::rect(HomepageLeft, 300, HomepageWidth, 225));
    m_homepage->setToolTip(homepageAddress());
    // The caption is measured with the check box's font, so the font must be set before this call.
    setHomepageCaption();
    connect(m_homepage, &Check::Click, this, &About::Homepage_Click);

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer1, &QTimer::timeout, this, &About::Timer1_Timer);

    setAccessibleName(QStringLiteral("Info"));
    // The labels are still empty of the version here; the initialisation fills it in and places
    // the frames at rest before the labels are sized.
    UserControl_Initialize();
    // Each label is sized to its text, the version's included, which the initialisation sets.
    for (QLabel *label : m_infoLabel)
        label->adjustSize();
}

bool About::panelVisible() const
{
    return !isHidden();
}

void About::setPanelVisible(bool visible)
{
    setVisible(visible);
}

// Each showing restarts the entrance from scratch: frames at rest, everything black, level and
// offset at 0; the window sets the timer's interval.
void About::StartEffect()
{
    UserControl_Initialize();
    m_effectLevel = 0;
    m_effectOffset = 0;
    m_timer1->start();
}

bool About::StartURL(const QString &URL)
{
    // Strict parsing makes malformed input invalid rather than repairing it, so isValid() rejects
    // it below.
    const QUrl url(URL, QUrl::StrictMode);
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    const bool isWebAddress =
        url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    // The opener is only called for a valid http or https address that has a host; anything else
    // returns false without it.
    return isWebAddress && m_urlOpener(url);
}

void About::setUrlOpener(UrlOpener opener)
{
    m_urlOpener = std::move(opener);
}

void About::Timer1_Timer()
{
    // The level rises by 15 a tick, so the 17th tick reaches 255 and stops the timer; by then the
    // offset is 17 × 35 = 595 twips, putting Frame1 at 225 + 595 = 820 and Frame2 at 2175 − 595 =
    // 1580.
    m_effectLevel = qint16(m_effectLevel + 15);
    if (m_effectLevel >= 255) {
        m_timer1->stop();
        m_effectLevel = 255;
    }
    m_effectOffset += 35;
    placeFrames(Frame1Top + m_effectOffset, Frame2Top - m_effectOffset);
    // The colour is applied after the move, so each tick shows position and level together.
    ApplyEffectLevel(m_effectLevel);
}

void About::Homepage_Click()
{
    // A failure to open the page is not reported; the player can simply click again.
    StartURL(homepageAddress());
}

QString About::makerNotice()
{
    // The build supplies these as string-literal macros, which QStringLiteral needs.
    return QStringLiteral(NOXARO_MAKER_NOTICE);
}

QString About::homepageAddress()
{
    return QStringLiteral(NOXARO_HOMEPAGE);
}

QString About::versionText()
{
    return QStringLiteral("Version %1.%2").arg(NOXARO_VERSION_MAJOR).arg(NOXARO_VERSION_MINOR);
}

void About::UserControl_Initialize()
{
    // The version text is set again on every start, followed by the rest position and black, which
    // is where StartEffect begins each fade.
    m_infoLabel[1]->setText(versionText());
    placeFrames(Frame1Top, Frame2Top);
    ApplyEffectLevel(0);
}

void About::ApplyEffectLevel(qint16 level)
{
    // Labels and check text fade from black to white through greys, the circle fades to blue and
    // the cross to red, all driven by the same level.
    const QColor grey(level, level, level);
    for (QLabel *label : m_infoLabel)
        PanelStyle::setColour(label, QPalette::WindowText, grey);
    // The check box takes 0x00BBGGRR values rather than QColor.
    m_homepage->setForeColor(SystemColor::fromQColor(grey));
    m_frame1->setShapeColor(QColor(0, 0, level));
    m_frame1->setLineColor(QColor(level, 0, 0));
}

void About::placeFrames(int frame1Top, int frame2Top)
{
    // The tops are kept in twips because the widgets stand at rounded pixels and the getters
    // report the exact values.
    m_frame1Top = frame1Top;
    m_frame2Top = frame2Top;
    m_frame1->move(Twips::point(FrameLeft, frame1Top));
    m_frame2->move(Twips::point(FrameLeft, frame2Top));
}

void About::setHomepageCaption()
{
    // The caption shows from its own left edge to the narrower of its end and Frame2's edge.
    const int visibleTwips =
        qMin(HomepageWidth - CaptionLeft, FrameWidth - (HomepageLeft + CaptionLeft));
    const QString prefix = QStringLiteral("Homepage: ");
    const QString address = homepageAddress();
    QString caption = prefix + address;
    if (QFontMetrics(m_homepage->font()).horizontalAdvance(caption)
        > Twips::toPixels(visibleTwips)) {
        QString shortAddress = address.mid(address.indexOf(QLatin1String("://")) + 3);
        // A bare "/" after the host says nothing to a reader.
        if (shortAddress.indexOf(QLatin1Char('/')) == shortAddress.size() - 1)
            shortAddress.chop(1);
        caption = prefix + shortAddress;
    }
    m_homepage->setCaption(caption);
}
