// SPDX-FileCopyrightText: 2026 Noxaro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniDocument.h"

#include <QStringList>

#include <array>

namespace {

const QByteArray Utf8Bom("\xef\xbb\xbf");

// Where the file's lines begin: after a UTF-8 byte order mark, if there is one.
qsizetype bodyStart(const QByteArray &bytes)
{
    return bytes.startsWith(Utf8Bom) ? Utf8Bom.size() : 0;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int octValue(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

char hexDigit(uint value)
{
    return "0123456789ABCDEF"[value & 0xf];
}

// One logical line as QSettings splits the file: leading white space and ';' comment lines
// skipped, a quoted run or a backslash carrying the line over a line break, an unquoted ';'
// ending it.
struct Line
{
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1; // the first unquoted '=', or -1
};

// The bytes that nextLine() must look at; it skips runs of all others in a tight loop, as a
// long file is scanned whole at every read and write.
constexpr std::array<bool, 256> LineSyntax = [] {
    std::array<bool, 256> syntax{};
    for (const char c : {'=', '\n', '\r', '\\', '"', ';'})
        syntax[uchar(c)] = true;
    return syntax;
}();

qsizetype endOfPhysicalLine(QByteArrayView data, qsizetype pos)
{
    while (pos < data.size() && data[pos] != '\n' && data[pos] != '\r')
        ++pos;
    return pos;
}

bool nextLine(QByteArrayView data, qsizetype &pos, Line &line)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    qsizetype start = pos;
    while (start < size && isSpace(data[start]))
        ++start;
    qsizetype i = start;
    while (i < size) {
        if (!LineSyntax[uchar(data[i])]) {
            ++i;
            while (i < size && !LineSyntax[uchar(data[i])])
                ++i;
            continue;
        }
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && line.equals == -1)
                line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char next = data[i++];
                if (i < size) {
                    const char after = data[i];
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                i = endOfPhysicalLine(data, i);
                while (i < size && isSpace(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.start = start;
    line.length = i - start;
    return line.length > 0;
}

// The next character of an escaped name at `i`, which it passes: "\\" is '/', "%XX" and
// "%UXXXX" are the code in hex, any other byte (a '%' without its digits too) is itself.
char16_t nextKeyChar(QByteArrayView key, qsizetype &i)
{
    const qsizetype size = key.size();
    const char c = key[i];
    if (c == '\\') {
        ++i;
        return u'/';
    }
    if (c != '%' || i == size - 1) {
        ++i;
        return char16_t(uchar(c));
    }
    qsizetype first = i + 1;
    int digits = 2;
    if (key[first] == 'U') {
        ++first;
        digits = 4;
    }
    uint value = 0;
    bool ok = first + digits <= size;
    for (int d = 0; ok && d < digits; ++d) {
        const int h = hexValue(key[first + d]);
        ok = h >= 0;
        value = value * 16 + uint(h);
    }
    if (!ok) {
        ++i;
        return u'%';
    }
    i = first + digits;
    return char16_t(value);
}

// A section or key name as QSettings writes it.
QByteArray escapedKey(const QString &key)
{
    QByteArray result;
    result.reserve(key.size() * 3 / 2);
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            result += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                   || c == '_' || c == '-' || c == '.') {
            result += char(c);
        } else if (c <= 0xff) {
            result += '%';
            result += hexDigit(c >> 4);
            result += hexDigit(c);
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += hexDigit(uint(c) >> shift);
        }
    }
    return result;
}

// A written section or key name, decoded.
QString unescapedKey(QByteArrayView key)
{
    QString result;
    result.reserve(key.size());
    for (qsizetype i = 0; i < key.size();)
        result += QChar(nextKeyChar(key, i));
    return result;
}

// A character as a hexadecimal escape, "\x1f".
QByteArray hexEscape(char16_t c)
{
    return "\\x" + QByteArray::number(uint(c), 16);
}

// A text as QSettings writes it as a value.
QByteArray escapedValue(const QString &plain)
{
    // A text that starts with '@' would read as a typed value; QSettings doubles the '@', and a
    // text holding a NUL it wraps as @String(…).
    QString text = plain;
    if (text.contains(QChar(u'\0')))
        text = QStringLiteral("@String(") + text + QLatin1Char(')');
    else if (text.startsWith(QLatin1Char('@')))
        text.prepend(QLatin1Char('@'));

    QByteArray result;
    result.reserve(text.size() * 3 / 2 + 2);
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeNextIfHex && c < 0x80 && hexValue(char(c)) >= 0) {
            result += hexEscape(c);
            continue;
        }
        escapeNextIfHex = false;
        switch (c) {
        case u'\0':
            result += "\\0";
            escapeNextIfHex = true;
            break;
        case u'\a':
            result += "\\a";
            break;
        case u'\b':
            result += "\\b";
            break;
        case u'\f':
            result += "\\f";
            break;
        case u'\n':
            result += "\\n";
            break;
        case u'\r':
            result += "\\r";
            break;
        case u'\t':
            result += "\\t";
            break;
        case u'\v':
            result += "\\v";
            break;
        case u'"':
        case u'\\':
            result += '\\';
            result += char(c);
            break;
        default:
            if (c <= 0x1f) {
                result += hexEscape(c);
                escapeNextIfHex = true;
            } else if (c < 0x80) {
                result += char(c);
            } else if (QChar::isHighSurrogate(c) && i + 1 < text.size()
                       && text.at(i + 1).isLowSurrogate()) {
                result += QStringView(text).sliced(i, 2).toUtf8();
                ++i;
            } else {
                result += QStringView(text).sliced(i, 1).toUtf8();
            }
        }
    }
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' ')) {
        result.prepend('"');
        result.append('"');
    }
    return result;
}

// The length of the start of `target` that the escaped name `key` decodes to, or -1 when it
// decodes to anything else. Nothing is allocated: the file is scanned at every read and
// write, and most names differ from the one sought in their first bytes.
qsizetype matchedPrefix(QByteArrayView key, QStringView target)
{
    qsizetype matched = 0;
    for (qsizetype i = 0; i < key.size(); ++matched) {
        if (matched == target.size() || nextKeyChar(key, i) != target[matched].unicode())
            return -1;
    }
    return matched;
}

// What a "[…]" line holds between its brackets: a section's escaped name, "general" in any case
// for the general section, or "%General" for a section named "General".
QByteArrayView headerInside(QByteArrayView line)
{
    const qsizetype close = line.indexOf(']');
    return (close == -1 ? line.sliced(1) : line.sliced(1, close - 1)).trimmed();
}

// The same for the section a "[…]" line opens, named as QSettings names it ("" for the
// general section).
qsizetype matchedSection(QByteArrayView line, QStringView target)
{
    const QByteArrayView inside = headerInside(line);
    if (inside.compare("general", Qt::CaseInsensitive) == 0)
        return 0;
    if (inside.compare("%general", Qt::CaseInsensitive) == 0) {
        const QString name = QString::fromLatin1(inside.sliced(1));
        return target.startsWith(name) ? name.size() : -1;
    }
    return matchedPrefix(inside, target);
}

// The section a "[…]" line opens, decoded, as QSettings names it ("" for the general section).
QString sectionName(QByteArrayView line)
{
    const QByteArrayView inside = headerInside(line);
    if (inside.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (inside.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(inside.sliced(1));
    return unescapedKey(inside);
}

QByteArrayView trimmedKey(QByteArrayView data, const Line &line)
{
    qsizetype end = line.equals;
    while (end > line.start && (data[end - 1] == ' ' || data[end - 1] == '\t'))
        --end;
    return data.sliced(line.start, end - line.start);
}

} // namespace

IniDocument::IniDocument(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
}

QString IniDocument::unescapedValue(QByteArrayView data)
{
    static constexpr char Escapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                          {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                          {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    // A loop over the bytes with a little state instead of QSettings' gotos; the result is the
    // same string, and an unquoted ',' splits it into list items that are joined again below.
    QStringList items;
    QString current;
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype chopLimit = 0;
    qsizetype i = 0;
    const qsizetype size = data.size();
    const auto skipSpaces = [&] {
        while (i < size && (data[i] == ' ' || data[i] == '\t'))
            ++i;
    };
    const auto chopTrailingSpaces = [&] {
        qsizetype end = current.size();
        while (end > chopLimit && (current.at(end - 1) == u' ' || current.at(end - 1) == u'\t'))
            --end;
        current.truncate(end);
    };
    skipSpaces();
    chopLimit = current.size();
    while (i < size) {
        const char c = data[i];
        if (c == '\\') {
            ++i;
            if (i >= size)
                break;
            const char e = data[i++];
            bool named = false;
            for (const auto &escape : Escapes) {
                if (e == escape[0]) {
                    current += QLatin1Char(escape[1]);
                    chopLimit = current.size();
                    named = true;
                    break;
                }
            }
            if (named)
                continue;
            if (e == 'x' || octValue(e) >= 0) {
                const bool hex = e == 'x';
                if (hex && (i >= size || hexValue(data[i]) < 0))
                    continue;
                char16_t code = hex ? 0 : char16_t(octValue(e));
                while (i < size) {
                    const int digit = hex ? hexValue(data[i]) : octValue(data[i]);
                    if (digit < 0)
                        break;
                    code = char16_t((code << (hex ? 4 : 3)) + digit);
                    ++i;
                }
                current += QChar(code);
                chopLimit = current.size();
                continue;
            }
            if ((e == '\n' || e == '\r') && i < size) {
                const char after = data[i];
                if ((after == '\n' || after == '\r') && after != e)
                    ++i;
            }
            chopLimit = current.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
            chopLimit = current.size();
        } else if (c == ',' && !inQuotes) {
            if (!quoted)
                chopTrailingSpaces();
            isList = true;
            items.append(current);
            current.clear();
            quoted = false;
            ++i;
            skipSpaces();
            chopLimit = 0;
        } else {
            qsizetype j = i + 1;
            while (j < size && data[j] != '\\' && data[j] != '"' && data[j] != ',')
                ++j;
            current += QString::fromUtf8(data.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted)
        chopTrailingSpaces();
    if (isList) {
        items.append(current);
        current = items.join(QLatin1Char(','));
    }
    // The typed forms QSettings writes for a plain string; anything else with '@' stays text.
    if (current.startsWith(QLatin1String("@@")))
        return current.sliced(1);
    if (current.startsWith(QLatin1String("@String(")) && current.endsWith(QLatin1Char(')')))
        return current.sliced(8, current.size() - 9);
    return current;
}

IniDocument::Place IniDocument::find(const QString &section, const QString &key) const
{
    // The entry's whole name; the general section's entries have no section part.
    const QString target = section.isEmpty() ? key : section + QLatin1Char('/') + key;
    const QByteArrayView data(m_bytes);
    Place place;
    // Where in `target` the keys of the current section start, or -1 when none of them can
    // name the entry; the general section's keys are whole names ("Noxaro%202\\Strategie").
    qsizetype keyStart = 0;
    qsizetype pos = bodyStart(m_bytes);
    Line line;
    while (nextLine(data, pos, line)) {
        const QByteArrayView text = data.sliced(line.start, line.length);
        if (text.front() == '[') {
            const qsizetype matched = matchedSection(text, target);
            // New entries go right below the header: a line that ends there is always a whole
            // line, whatever unbalanced quote the lines below it may hold.
            if (matched == section.size())
                place.insertAt = endOfPhysicalLine(data, line.start + line.length);
            keyStart = matched == 0 ? 0
                       : matched > 0 && matched < target.size() && target[matched] == u'/'
                           ? matched + 1
                           : -1;
            continue;
        }
        if (keyStart < 0 || line.equals == -1)
            continue;
        const QStringView rest = QStringView(target).sliced(keyStart);
        if (matchedPrefix(trimmedKey(data, line), rest) == rest.size()) {
            place.valueStart = line.equals + 1;
            place.valueEnd = line.start + line.length;
        }
    }
    return place;
}

QList<IniDocument::Entry> IniDocument::entries() const
{
    QList<Entry> result;
    const QByteArrayView data(m_bytes);
    QString current;
    qsizetype pos = bodyStart(m_bytes);
    Line line;
    while (nextLine(data, pos, line)) {
        const QByteArrayView text = data.sliced(line.start, line.length);
        if (text.front() == '[') {
            current = sectionName(text);
            continue;
        }
        if (line.equals == -1)
            continue;
        QString name = unescapedKey(trimmedKey(data, line));
        if (!current.isEmpty())
            name.prepend(current + QLatin1Char('/'));
        result.append({name, line.equals + 1, line.start + line.length});
    }
    return result;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const
{
    const Place place = find(section, key);
    if (place.valueStart < 0)
        return std::nullopt;
    return unescapedValue(
        QByteArrayView(m_bytes).sliced(place.valueStart, place.valueEnd - place.valueStart));
}

bool IniDocument::change(const QString &section, const QString &key,
                         const std::function<QString(const std::optional<QString> &)> &change)
{
    const Place place = find(section, key);
    if (place.valueStart >= 0) {
        const qsizetype length = place.valueEnd - place.valueStart;
        const QString old =
            unescapedValue(QByteArrayView(m_bytes).sliced(place.valueStart, length));
        const QByteArray escaped = escapedValue(change(old));
        if (QByteArrayView(m_bytes).sliced(place.valueStart, length) == escaped)
            return false;
        m_bytes.replace(place.valueStart, length, escaped);
        return true;
    }
    const QString text = change(std::nullopt);
    const QByteArray entry = escapedKey(key) + '=' + escapedValue(text);
    QByteArray header = escapedKey(section);
    if (header.compare("general", Qt::CaseInsensitive) == 0)
        header = "%General";
    const QByteArray block = '[' + header + "]\n" + entry + '\n';
    const QByteArray before = m_bytes;
    if (place.insertAt >= 0) {
        const bool crlf = m_bytes.mid(place.insertAt, 2) == "\r\n";
        QByteArray insertion = (crlf ? QByteArray("\r\n") : QByteArray("\n")) + entry;
        if (place.insertAt == m_bytes.size())
            insertion += '\n';
        m_bytes.insert(place.insertAt, insertion);
    } else {
        if (!m_bytes.isEmpty() && !m_bytes.endsWith('\n') && !m_bytes.endsWith('\r'))
            m_bytes += '\n';
        if (!m_bytes.isEmpty())
            m_bytes += '\n';
        m_bytes += block;
    }
    if (value(section, key) == text)
        return true;
    // The new line was swallowed by an open quote or a backslash on the line before it (a
    // header line or the file's last line). The file's start is always clean: the section
    // goes first, and what stood before the first header keeps its general section.
    const qsizetype start = bodyStart(before);
    m_bytes = before;
    m_bytes.insert(start, block + "\n[General]\n");
    return true;
}
