// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole settings files as the store finds them on disk, hostile ones included. The input is the
// file. Every entry is read back through the store's lookup, then a few edits are applied, each
// to a fresh copy: the edit must read back, touch no byte but its own value (or only insert),
// leave every other entry as it was, and not change the file when made again.

#include "FuzzCheck.h"
#include "IniDocument.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace {

// The lookup is a scan of the whole file, so reading every entry of a long input is quadratic;
// this many are enough to compare the two ways of naming an entry.
constexpr qsizetype MaxEntriesRead = 200;

struct Edit
{
    QString section;
    QString key;
    QString text;
};

// The entries of a file as (name, value) pairs, the one edited left out.
QList<std::pair<QString, QString>> othersThan(const IniDocument &document, const QString &name)
{
    QList<std::pair<QString, QString>> result;
    const QByteArrayView bytes(document.bytes());
    for (const IniDocument::Entry &entry : document.entries()) {
        if (entry.name != name)
            result.append({entry.name, IniDocument::unescapedValue(bytes.sliced(
                                           entry.valueStart, entry.valueEnd - entry.valueStart))});
    }
    return result;
}

qsizetype commonPrefix(QByteArrayView a, QByteArrayView b)
{
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// The common suffix of what follows `prefix` in both.
qsizetype commonSuffix(QByteArrayView a, QByteArrayView b, qsizetype prefix)
{
    qsizetype n = 0;
    while (n < a.size() - prefix && n < b.size() - prefix
           && a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    return n;
}

void checkEveryEntryReads(const IniDocument &document, const QString &input)
{
    const QList<IniDocument::Entry> entries = document.entries();
    // The last entry of a name is the one that counts, as in QSettings.
    QHash<QString, qsizetype> last;
    for (qsizetype i = 0; i < entries.size(); ++i)
        last.insert(entries.at(i).name, i);
    const QByteArrayView bytes(document.bytes());
    for (qsizetype i = 0; i < entries.size() && i < MaxEntriesRead; ++i) {
        const IniDocument::Entry &entry = entries.at(last.value(entries.at(i).name));
        // An entry of the general section is named by its key alone, even one that starts
        // with a '/'.
        const qsizetype slash = entry.name.lastIndexOf(QLatin1Char('/'));
        const QString section = slash <= 0 ? QString() : entry.name.left(slash);
        const QString key = slash <= 0 ? entry.name : entry.name.mid(slash + 1);
        const std::optional<QString> value = document.value(section, key);
        FUZZ_CHECK(value.has_value(), input);
        FUZZ_CHECK(*value
                       == IniDocument::unescapedValue(
                           bytes.sliced(entry.valueStart, entry.valueEnd - entry.valueStart)),
                   input);
    }
}

void checkEdit(const IniDocument &before, const Edit &edit, const QString &input)
{
    const QString name = edit.section + QLatin1Char('/') + edit.key;
    std::optional<IniDocument::Entry> old;
    for (const IniDocument::Entry &entry : before.entries()) {
        if (entry.name == name)
            old = entry;
    }
    const std::optional<QString> oldValue = before.value(edit.section, edit.key);
    FUZZ_CHECK(oldValue.has_value() == old.has_value(), input);

    IniDocument after(before.bytes());
    std::optional<QString> seen;
    bool called = false;
    after.change(edit.section, edit.key, [&](const std::optional<QString> &value) {
        called = true;
        seen = value;
        return edit.text;
    });
    FUZZ_CHECK(called && seen == oldValue, input);
    FUZZ_CHECK(after.value(edit.section, edit.key) == edit.text, input);

    // Re-parsed, every other entry is there, unchanged and in its order. An old value with an
    // open quote may have hidden the lines below it; its replacement, always closed, shows them.
    const auto othersBefore = othersThan(before, name);
    const auto othersAfter = othersThan(after, name);
    const auto spansLines = [&before](const IniDocument::Entry &entry) {
        const QByteArrayView value =
            QByteArrayView(before.bytes())
                .sliced(entry.valueStart, entry.valueEnd - entry.valueStart);
        return value.contains('\n') || value.contains('\r');
    };
    if (!old || !spansLines(*old)) {
        FUZZ_CHECK(othersAfter == othersBefore, input);
    } else {
        qsizetype found = 0;
        for (const auto &entry : othersAfter) {
            if (found < othersBefore.size() && entry == othersBefore.at(found))
                ++found;
        }
        FUZZ_CHECK(found == othersBefore.size(), input);
    }

    // Only the entry's value bytes were replaced, or bytes were only inserted.
    const QByteArrayView a(before.bytes());
    const QByteArrayView b(after.bytes());
    const qsizetype prefix = commonPrefix(a, b);
    const qsizetype suffix = commonSuffix(a, b, prefix);
    if (old) {
        // The same text again may leave the file as it was.
        FUZZ_CHECK(a == b || (prefix >= old->valueStart && a.size() - suffix <= old->valueEnd),
                   input);
    } else {
        FUZZ_CHECK(prefix + suffix == a.size(), input);
    }

    // The same text again changes nothing.
    IniDocument again(after.bytes());
    FUZZ_CHECK(!again.change(edit.section, edit.key,
                             [&edit](const std::optional<QString> &) { return edit.text; }),
               input);
    FUZZ_CHECK(again.bytes() == after.bytes(), input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    // Every byte shows in a report, a NUL included.
    const QString input = QString::fromLatin1(file);
    const IniDocument document(file);
    checkEveryEntryReads(document, input);

    // A text made of the input's own last bytes, any of the 256 as a character.
    const QString fromInput = QString::fromLatin1(file.right(24));
    const std::array<Edit, 5> edits{{
        {QStringLiteral("Noxaro 2"), QStringLiteral("Spiele insgesamt"), QStringLiteral("13")},
        {QStringLiteral("Noxaro 2"), QStringLiteral("Verzoegerung"), fromInput},
        {QStringLiteral("Noxaro 2"), QStringLiteral("Strategie"),
         QStringLiteral(" @Variant(\\0\"; a, b = c\" \t")},
        {QStringLiteral("Andere/Ebene"), QStringLiteral("Schl\u00fcssel =;"), QStringLiteral("")},
        {QStringLiteral("General"), QStringLiteral("x"), QString(QChar(u'\0')) + fromInput},
    }};
    for (const Edit &edit : edits)
        checkEdit(document, edit, input);
    return 0;
}
