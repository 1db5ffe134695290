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
    // Replaces the value of the entry that value() reads, keeping its key as written, or adds
    // the entry at the end of the section's last block, or the section at the end of the file.
    void setValue(const QString &section, const QString &key, const QString &text);
    // The same with the text that `change` makes of the value (empty when there is none), in
    // one scan of the file. Returns whether any byte changed.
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

    // The encodings of QSettings' INI format, exposed for the tests and the fuzz target.
    static QByteArray escapedKey(const QString &key);
    static QString unescapedKey(QByteArrayView key);
    static QByteArray escapedValue(const QString &text);
    static QString unescapedValue(QByteArrayView value);

private:
    struct Place
    {
        // The entry's value bytes, or -1 when there is none.
        qsizetype valueStart = -1;
        qsizetype valueEnd = -1;
        // Where a new entry goes: after the last line of the section's last block, or -1
        // when the section does not occur.
        qsizetype insertAt = -1;
    };
    Place find(const QString &section, const QString &key) const;

    QByteArray m_bytes;
};
