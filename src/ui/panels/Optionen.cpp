// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Optionen.h"

#include "Check.h"
#include "Module.h"
#include "Pace.h"
#include "PanelStyle.h"
#include "Settings.h"
#include "SystemColor.h"
#include "Twips.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// Zero is black in the 0x00BBGGRR form used by Check and setColour.
constexpr quint32 Black = 0x000000;
constexpr qreal FontSize = 8.25;

// The level is copied into all three bytes, so 0x80 gives 0x808080 and 255 gives white; for 0 to
// 255 the top bit stays clear, so the value is never taken for a system colour.
quint32 grey(int level)
{
    return quint32(level) * 0x010101u;
}

// Goes through SystemColor so that both 0x00BBGGRR and system-colour values are accepted.
void setColour(QWidget *widget, QPalette::ColorRole role, quint32 colour)
{
    PanelStyle::setColour(widget, role, SystemColor::toQColor(colour));
}

} // namespace

// Builds every control and then fills them from the store through initialisePanel, so the panel is
// complete before it is first shown.
Optionen::Optionen(Settings &settings, QWidget *parent)
    : QWidget(parent),
      m_settings(settings),
      m_timer1(new QTimer(this))
{
    // The window gives the panel its place over the board and its timer's interval.
    PanelStyle::paintBlack(this);
    setFont(PanelStyle::sans(FontSize));

    struct LabelLayout
    {
        const char *text;
        int left, top, width, height;
        bool bold;
        bool sizedToText;
        bool opaque;
    };
    // Rows map to m_label by index; rows 4 to 6 are placeholders whose text initialisePanel
    // replaces with the counts. Rows marked sizedToText shrink to their text after placement, and
    // only opaque rows paint their own black background.
    static constexpr LabelLayout labels[] = {
        {"Spielmodus:", 300, 225, 1035, 195, true, true, true},
        {"Effekt:", 300, 825, 690, 240, true, false, true},
        {"Verzögerung:", 300, 1050, 990, 240, false, false, true},
        {"Statistik:", 300, 1425, 765, 195, true, true, true},
        {"0 Spiele gewonnen", 300, 1725, 2490, 240, false, false, false},
        {"0 Spiele verloren", 300, 2025, 2490, 240, false, false, false},
        {"0 Spiele insgesamt", 300, 2325, 2490, 240, false, false, false},
    };
    // The table has exactly as many rows as m_label has slots.
    for (std::size_t i = 0; i < m_label.size(); ++i) {
        const LabelLayout &layout = labels[i];
        auto *label = new QLabel(QString::fromUtf8(layout.text), this);
        label->setObjectName(QStringLiteral("Label(%1)").arg(i));
        label->setFont(PanelStyle::sans(FontSize, layout.bold));
        label->setGeometry(Twips::rect(layout.left, layout.top, layout.width, layout.height));
        if (layout.sizedToText)
            label->adjustSize();
        if (layout.opaque) {
            PanelStyle::paintBlack(label);
        }
        m_label[i] = label;
    }

    // All three check boxes share the panel's font and a black background; their check and text
    // colours are set later by SetPanelColor.
    auto makeCheck = [this](const QString &name, const QString &caption, const QRect &geometry) {
        auto *check = new Check(this);
        check->setObjectName(name);
        check->setFont(PanelStyle::sans(FontSize));
        check->setCaption(caption);
        check->setBackColor(Black);
        check->setGeometry(geometry);
        return check;
    };
    // Widgets join the focus chain in creation order, so strategy comes before random; the
    // setTabOrder calls below then place the delay field and the reset box after them.
    m_chkSpielmodus[1] = makeCheck(QStringLiteral("chkSpielmodus(1)"), QStringLiteral("Strategie"),
                                   Twips::rect(300, 450, 990, 225));
    m_chkSpielmodus[1]->setToolTip(QStringLiteral("Computer zieht strategisch"));
    m_chkSpielmodus[0] = makeCheck(QStringLiteral("chkSpielmodus(0)"), QStringLiteral("Zufall"),
                                   Twips::rect(1350, 450, 765, 225));
    m_chkSpielmodus[0]->setToolTip(QStringLiteral("Computer zieht per Zufall"));
    m_chkStatistikLoeschen =
        makeCheck(QStringLiteral("chkStatistikLoeschen"), QString::fromUtf8("Statistik löschen"),
                  Twips::rect(300, 2625, 1590, 225));
    // Each box reports its own index, so one slot handles both.
    for (int index : {0, 1})
        connect(m_chkSpielmodus[index], &Check::Click, this,
                [this, index] { chkSpielmodus_Click(index); });

    // The "100" is only the text at construction; initialisePanel replaces it with the stored
    // delay.
    m_txtVerzoegerung = new QLineEdit(QStringLiteral("100"), this);
    m_txtVerzoegerung->setObjectName(QStringLiteral("txtVerzoegerung"));
    m_txtVerzoegerung->setFrame(false);
    m_txtVerzoegerung->setMaxLength(DelayTextMaxLength);
    m_txtVerzoegerung->setGeometry(Twips::rect(1275, 1050, 315, 195));
    // The digits stay dark and show as the fade lightens the field's background.
    setColour(m_txtVerzoegerung, QPalette::Text, Black);
    // The filter selects the whole field on focus, so typing replaces the delay.
    m_txtVerzoegerung->installEventFilter(this);
    connect(m_txtVerzoegerung, &QLineEdit::textChanged, this, &Optionen::txtVerzoegerung_Change);

    // Below the statistics, in the panel's style; shown only while nothing reaches the store.
    m_lblNichtGespeichert = new QLabel(QStringLiteral("Statistik wird nicht gespeichert"), this);
    m_lblNichtGespeichert->setObjectName(QStringLiteral("lblNichtGespeichert"));
    m_lblNichtGespeichert->setFont(PanelStyle::sans(FontSize));
    m_lblNichtGespeichert->setGeometry(Twips::rect(300, 2865, 2700, 195));
    m_lblNichtGespeichert->hide();

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer1, &QTimer::timeout, this, &Optionen::Timer1_Timer);

    // For the keyboard and screen readers: Tab follows the panel from top to bottom.
    setAccessibleName(QStringLiteral("Optionen und Statistik"));
    m_txtVerzoegerung->setAccessibleName(QStringLiteral("Verzögerung"));
    setTabOrder(m_chkSpielmodus[0], m_txtVerzoegerung);
    setTabOrder(m_txtVerzoegerung, m_chkStatistikLoeschen);

    initialisePanel();
}

bool Optionen::panelVisible() const
{
    return !isHidden();
}

void Optionen::setPanelVisible(bool visible)
{
    setVisible(visible);
}

void Optionen::StartEffect()
{
    // The fade restarts from black on every showing.
    m_fadeLevel = 0;
    initialisePanel();
    // The step is taken after initialisePanel has reloaded the field, so it follows the stored
    // delay and not an edit left unsaved from the last showing.
    m_fadeStep = qint16(Pace::effektDelay(double(delayValue())));
    m_timer1->start();
}

void Optionen::saveSettings()
{
    const qint64 delay = delayValue();
    // Each option is written only if it differs from what was last read or written, and the record
    // is updated, so a second save with no changes writes nothing.
    if (delay != m_readDelay) {
        m_settings.writeVerzoegerung(delay);
        m_readDelay = delay;
    }
    const int strategie = m_chkSpielmodus[1]->Value();
    if (strategie != m_readStrategie) {
        m_settings.writeStrategie(strategie);
        m_readStrategie = strategie;
    }
    // The reset box acts once: the counts are cleared and the box is unchecked, so the next save
    // does not clear them again.
    if (m_chkStatistikLoeschen->Value() != 0) {
        m_settings.resetCounts();
        m_chkStatistikLoeschen->setValue(0);
    }
    // The notice is refreshed after the writes so that a write that just failed shows at once.
    m_lblNichtGespeichert->setVisible(!m_settings.isSaving());
}

void Optionen::Timer1_Timer()
{
    // The level grows by a step derived from the delay and clamps to 255 once it passes it; a tick
    // that lands exactly on 255 leaves the timer running one more tick, which clamps with the same
    // colour.
    m_fadeLevel = qint16(m_fadeLevel + Pace::levelsPerTick(m_fadeStep));
    if (m_fadeLevel > 255) {
        m_timer1->stop();
        m_fadeLevel = 255;
    }
    // All foregrounds and the field's background lighten together from black to white.
    SetPanelColor(grey(m_fadeLevel));
}

void Optionen::chkSpielmodus_Click(int Index)
{
    Check *clicked = m_chkSpielmodus[Index];
    // Normalises the clicked box to 0 or 1 and gives the other box the opposite, so exactly one
    // stays checked; unchecking the checked box moves the check to the other.
    clicked->setValue(clicked->Value() != 0 ? 1 : 0);
    m_chkSpielmodus[1 - Index]->setValue(1 - clicked->Value());
}

void Optionen::txtVerzoegerung_Change()
{
    const QString text = m_txtVerzoegerung->text();
    const QString limited = LimitDelayText(text);
    // setText below emits textChanged again, so this runs once more on the limited text; the early
    // return ends it when limiting changes nothing.
    if (limited == text)
        return;
    const int caret = m_txtVerzoegerung->cursorPosition();
    m_txtVerzoegerung->setText(limited);
    // The caret keeps its place unless the text got shorter than it, in which case it goes to the
    // end.
    m_txtVerzoegerung->setCursorPosition(qMin(caret, int(limited.size())));
}

bool Optionen::eventFilter(QObject *watched, QEvent *event)
{
    // Queued, because a mouse press that brings the focus places the caret after this event.
    if (watched == m_txtVerzoegerung && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_txtVerzoegerung, &QLineEdit::selectAll);
    // The event is not consumed, so the field still gets its focus.
    return QWidget::eventFilter(watched, event);
}

void Optionen::initialisePanel()
{
    SetPanelColor(Black);
    // The stored text is limited the same way as typed text, and m_readDelay is taken from the
    // field, so saveSettings compares against what was shown.
    m_txtVerzoegerung->setText(LimitDelayText(m_settings.verzoegerungText()));
    m_readDelay = delayValue();

    // The boxes show the mode exactly as the game reads it, so that exactly one is checked and
    // it is the one the game plays, whatever the store holds.
    const int strategie = m_settings.strategie() ? 1 : 0;
    m_chkSpielmodus[1]->setValue(strategie);
    m_chkSpielmodus[0]->setValue(1 - strategie);
    m_readStrategie = strategie;

    struct Line
    {
        Settings::Count count;
        const char *word;
    };
    static constexpr Line lines[] = {
        {Settings::Count::Won, "gewonnen"},
        {Settings::Count::Lost, "verloren"},
        {Settings::Count::Played, "insgesamt"},
    };
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const Line &line = lines[i];
        // Only a count of exactly 1 takes the singular, so 0 reads "0 Spiele".
        const QString games = m_settings.countValue(line.count) == 1 ? QStringLiteral(" Spiel ")
                                                                     : QStringLiteral(" Spiele ");
        // Labels 4, 5 and 6 hold won, lost and played, in the order of the table above.
        m_label[4 + i]->setText(m_settings.countText(line.count) + games
                                + QLatin1String(line.word));
    }
    m_lblNichtGespeichert->setVisible(!m_settings.isSaving());
}

// At black everything vanishes into the black panel; the field's digits stay black from the
// constructor and show as its Base lightens.
void Optionen::SetPanelColor(quint32 colour)
{
    for (Check *check : {m_chkSpielmodus[0], m_chkSpielmodus[1], m_chkStatistikLoeschen}) {
        check->setCheckBackColor(colour);
        check->setForeColor(colour);
    }
    setColour(m_txtVerzoegerung, QPalette::Base, colour);
    for (QLabel *label : m_label)
        setColour(label, QPalette::WindowText, colour);
    setColour(m_lblNichtGespeichert, QPalette::WindowText, colour);
}

qint64 Optionen::delayValue() const
{
    // An empty or non-numeric text gives 0.
    return m_txtVerzoegerung->text().toLongLong();
}
