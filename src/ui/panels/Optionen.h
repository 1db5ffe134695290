// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GamePanel.h"

#include <QWidget>
#include <array>

class Check;
class QLabel;
class QLineEdit;
class QTimer;
class Settings;

// The options panel over the board: playing mode, animation delay and the statistics with
// their reset. It re-reads the store each time it is shown and writes only when the window
// calls saveSettings(); while shown it keeps every change to itself.
class Optionen : public QWidget, public OptionsPanel
{
    Q_OBJECT

public:
    explicit Optionen(Settings &settings, QWidget *parent = nullptr);

    bool panelVisible() const override;
    void setPanelVisible(bool visible) override;
    void StartEffect() override;
    void saveSettings() override;

    // One fade step; the timer calls it every 15 ms, tests call it directly.
    void Timer1_Timer();
    void chkSpielmodus_Click(int Index);
    void txtVerzoegerung_Change();

    QLabel *Label(int index) const { return m_label.at(index); }
    // Index 1 is strategic play, index 0 random play.
    Check *chkSpielmodus(int Index) const { return m_chkSpielmodus.at(Index); }
    Check *chkStatistikLoeschen() const { return m_chkStatistikLoeschen; }
    QLineEdit *txtVerzoegerung() const { return m_txtVerzoegerung; }
    // "Statistik wird nicht gespeichert", shown while writes to the store fail.
    QLabel *lblNichtGespeichert() const { return m_lblNichtGespeichert; }
    QTimer *Timer1() const { return m_timer1; }
    qint16 FadeLevel() const { return m_fadeLevel; }
    qint16 FadeStep() const { return m_fadeStep; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initialisePanel();
    void SetPanelColor(quint32 colour);
    // The delay field's value; the field holds digits only, and empty counts as 0.
    qint64 delayValue() const;

    Settings &m_settings;
    std::array<QLabel *, 7> m_label{};
    std::array<Check *, 2> m_chkSpielmodus{};
    Check *m_chkStatistikLoeschen = nullptr;
    QLineEdit *m_txtVerzoegerung = nullptr;
    QLabel *m_lblNichtGespeichert = nullptr;
    QTimer *m_timer1 = nullptr;
    // The options as this panel last read or wrote them: saveSettings() writes only what the
    // player changed since, so that it never undoes what another copy of the game stored.
    qint64 m_readDelay = 0;
    int m_readStrategie = 1;
    qint16 m_fadeLevel = 0;
    qint16 m_fadeStep = 0;
};
