// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The bytes of one INI file in the layout QSettings writes (percent-encoded section and key
// names, values with C-like escapes), read and edited in place. Only the one line that a write
// changes is touched: every other byte of the file, comments, foreign sections and their order
// stay as they were. Values are taken as plain text: "@Variant(…)" and "@ByteArray(…)" are never
// decoded, and no part of the parsing recurses, so a hostile file costs linear time and no stack.
class IniDocument
{
public:
    explicit IniDocument(QByteArray bytes = {});

    const QByteArray &bytes() const { return m_bytes; }

    // The value of `key` in `section` as QSettings would read it as a string (the last of
    // several entries wins; a list "a, b" reads as "a,b"); empty when there is no entry.
    std::optional<QString> value(const QString &section, const QString &key) const;
    // Replaces the value of the entry that value() reads with the text that `change` makes of it
    // (given nothing when there is no entry), keeping its key as written; or adds the entry right
    // below the section's last header, or the section at the end of the file. One scan of the
    // file. Returns whether any byte changed.
    bool change(const QString &section, const QString &key,
                const std::function<QString(const std::optional<QString> &)> &change);

    // One "key=value" line: its whole name as QSettings names it ("Noxaro 2/Strategie"; no
    // section part in the general section) and where its value's bytes are.
    struct Entry
    {
        QString name;
        qsizetype valueStart = 0;
        qsizetype valueEnd = 0;
    };
    // Every entry in the order of the file, names decoded; for the tests and the fuzz target.
    QList<Entry> entries() const;

    // A value's bytes as QSettings reads them as a string; for the fuzz target.
    static QString unescapedValue(QByteArrayView value);

private:
    struct Place
    {
        // The entry's value bytes, or -1 when there is none.
        qsizetype valueStart = -1;
        qsizetype valueEnd = -1;
        // Where a new entry goes: right below the section's last header line, or -1 when the
        // section does not occur.
        qsizetype insertAt = -1;
    };
    Place find(const QString &section, const QString &key) const;

    QByteArray m_bytes;
};
