// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class SettingsStore;

// The program's five stored values in one place: their keys under application "ZORVAN" and
// section "Noxaro 2", their defaults, and the conversions between the stored text and the
// values the game uses. Texts that do not read as numbers never crash anything: a count reads
// as 0, a mode as the default strategic play, and a delay is ignored.
class Settings
{
public:
    enum class Count { Won, Lost, Played };

    static const QString Application;     // "ZORVAN"
    static const QString Section;         // "Noxaro 2"
    static const QString KeyStrategie;    // "Strategie"
    static const QString KeyVerzoegerung; // "Verzoegerung"
    static QString key(Count count); // "gewonnene Spiele", "verlorene Spiele", "Spiele insgesamt"

    explicit Settings(SettingsStore &store);

    // The one reading of a stored text as a number: trimmed, it must parse completely as a
    // finite decimal number with a '.' point whatever the user's locale (" 7 ", "1e3" and "-0"
    // do; "", "12abc", "1,5" and "1e999" do not). A leading '+' is allowed.
    static std::optional<double> toNumber(const QString &text);

    // "Strategie" as a boolean (default 1): non-zero or "true" is strategic play.
    bool strategie() const;
    // "Verzoegerung" as a number (default 100); empty when the text does not read as a number.
    std::optional<double> verzoegerung() const;
    // "Verzoegerung" as stored (default "100"), for the options panel's delay field.
    QString verzoegerungText() const;
    // A count's text for display: as stored when it reads as a number, else "0"; default "0".
    QString countText(Count count) const;
    // A count's numeric value (0 when absent or not a number).
    double countValue(Count count) const;

    // Adds 1 to a count, read-add-write under a lock that other processes respect too. A text
    // that is not a number counts as 0; the fraction of a corrupt "2.5" is dropped, giving "3".
    void increment(Count count);
    void writeVerzoegerung(qint64 delay);
    void writeStrategie(int value);
    // Writes "0" to "gewonnene Spiele", "verlorene Spiele" and "Spiele insgesamt", in this order.
    void resetCounts();
    // False while writes do not reach the store; the options panel tells the player.
    bool isSaving() const;

private:
    QString read(const QString &key, const QString &defaultText) const;

    SettingsStore &m_store;
};
