// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GamePanel.h"

#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>

class Check;
class LogoFrame;
class QLabel;
class QTimer;

// The about panel over the board: logo, title, version, the maker's notice and a link to the
// homepage, with a short entrance in which the two frames slide together while it all fades in.
class About : public QWidget, public GamePanel
{
    Q_OBJECT

public:
    using UrlOpener = std::function<bool(const QUrl &)>;

    explicit About(QWidget *parent = nullptr);

    bool panelVisible() const override;
    void setPanelVisible(bool visible) override;
    void StartEffect() override;

    // Hands an http or https address to the opener (the system's web browser unless replaced)
    // and returns whether it took it; any other address is refused without being opened.
    bool StartURL(const QString &URL);
    // Tests put a recorder here so that no browser ever opens.
    void setUrlOpener(UrlOpener opener);

    void Timer1_Timer();
    void Homepage_Click();

    // Build-time settings: the maker's notice and the homepage address; and the version line.
    static QString makerNotice();
    static QString homepageAddress();
    static QString versionText();

    LogoFrame *Frame1() const { return m_frame1; }
    QWidget *Frame2() const { return m_frame2; }
    QLabel *InfoLabel(int index) const { return m_infoLabel.at(index); }
    Check *Homepage() const { return m_homepage; }
    QTimer *Timer1() const { return m_timer1; }
    qint16 EffectLevel() const { return m_effectLevel; }
    int EffectOffset() const { return m_effectOffset; }
    // The frames' tops in twips; on screen they stand at the nearest pixel.
    int frame1TopTwips() const { return m_frame1Top; }
    int frame2TopTwips() const { return m_frame2Top; }

private:
    void UserControl_Initialize();
    void ApplyEffectLevel(qint16 level);
    void placeFrames(int frame1Top, int frame2Top);
    void setHomepageCaption();

    LogoFrame *m_frame1 = nullptr;
    QWidget *m_frame2 = nullptr;
    std::array<QLabel *, 3> m_infoLabel{};
    Check *m_homepage = nullptr;
    QTimer *m_timer1 = nullptr;
    UrlOpener m_urlOpener;
    qint16 m_effectLevel = 0;
    int m_effectOffset = 0; // twips
    int m_frame1Top = 0;    // twips
    int m_frame2Top = 0;    // twips
};
