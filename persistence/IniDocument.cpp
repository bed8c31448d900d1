// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniDocument.h"

#include <algorithm>

namespace {

// A section with more values than this keeps an index of their names.
constexpr std::size_t kIndexFrom = 16;

// Line ends count as blanks here, so nextLine passes over empty lines and the line end that the
// call before left unread. Inside a value just space and tab are skipped.
bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

// Finds the next line of data from pos: where it starts, how long it is, and
// where its first "=" outside quotes stands (-1 for none). Blank lines and
// lines that begin with ";" are passed over; a ";" outside quotes ends the
// line, quotes may run on over line ends, and a backslash takes the
// character after it (a line end too) into the line. False at the end.
bool nextLine(const QByteArray &data, qsizetype &pos, qsizetype &lineStart, qsizetype &lineLength, qsizetype &equals)
{
    const qsizetype size = data.size();
    const char *d = data.constData();
    bool inQuotes = false;
    equals = -1;
    lineStart = pos;
    while (lineStart < size && isBlank(d[lineStart]))
        ++lineStart;
    qsizetype i = lineStart;
    while (i < size) {
        const char ch = d[i++];
        switch (ch) {
        case '=':
            if (!inQuotes && equals == -1)
                equals = i - 1;
            break;
        case '\n':
        case '\r':
            // A line end in first place follows a comment that was passed over: the start moves on
            // and the search for a line continues. Elsewhere outside quotes it ends the line and
            // stays unread, so it is not part of the length: "a=1" before a line end gives length
            // 3 and equals 1.
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                --i;
                goto lineEnds;
            }
            break;
        case '\\':
            // The character after a backslash is taken unseen, so an escaped quote does not switch
            // inQuotes and an escaped line end does not end the line. Of a two-character line end
            // both halves are taken.
            if (i < size) {
                const char next = d[i++];
                if (i < size) {
                    const char after = d[i];
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
            break;
        case '"':
            inQuotes = !inQuotes;
            break;
        case ';':
            // A comment in first place is skipped up to its line end, quotes and "=" in it unread.
            // After data the ";" is put back: "a=1;note" gives "a=1", and the next call begins at
            // ";" and passes over the rest.
            if (i == lineStart + 1) {
                while (i < size && d[i] != '\n' && d[i] != '\r')
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                --i;
                goto lineEnds;
            }
            break;
        default:
            break;
        }
    }
lineEnds:
    pos = i;
    lineLength = i - lineStart;
    // The length is 0 just when the data ran out before a line began. Quotes left open run to the
    // end of the data and still give a line.
    return lineLength > 0;
}

// Gives -1 for a character that is no hex digit; the callers use the sign both to test a character
// and to end a run of digits.
int hexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// A key or section name as the file spells it: "\" stands for "/", and
// "%XX" and "%UXXXX" for the character of that code.
void appendUnescapedKey(const char *d, qsizetype from, qsizetype to, QString &result)
{
    // Most names need no unescaping and are appended in one piece. Bytes are taken as Latin-1, one
    // character for each byte; other characters must be spelled with "%U".
    bool plain = true;
    for (qsizetype i = from; i < to && plain; ++i)
        plain = d[i] != '%' && d[i] != '\\';
    if (plain) {
        result += QLatin1StringView(d + from, to - from);
        return;
    }
    qsizetype i = from;
    while (i < to) {
        const char ch = d[i];
        if (ch == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != '%' || i == to - 1) {
            result += QLatin1Char(ch);
            ++i;
            continue;
        }
        // "%41" gives "A" and "%U0416" the character with code 0x416. The digits must end before
        // to, so an escape cut short by the end of the name does not read into the "=" or the
        // value behind it.
        qsizetype first = i + 1;
        int digits = 2;
        if (d[first] == 'U') {
            ++first;
            digits = 4;
        }
        int code = 0;
        bool ok = first + digits <= to;
        for (int k = 0; ok && k < digits; ++k) {
            const int h = hexValue(d[first + k]);
            ok = h >= 0;
            code = code * 16 + h;
        }
        // An incomplete or wrong escape is no error: "%" stands for itself and the characters
        // after it are read as usual, so "%4" stays "%4".
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(static_cast<char16_t>(code));
        i = first + digits;
    }
}

// The reverse of appendUnescapedKey. Since "/" takes the backslash, a real backslash becomes
// "%5C", and "%" itself "%25". The result is plain ASCII without "=", ";", quotes or brackets,
// which nextLine and parse would take for syntax. A character outside the 16-bit range is written
// as two "%U" codes, one for each surrogate.
void appendEscapedKey(const QString &key, QByteArray &result)
{
    static const char hex[] = "0123456789ABCDEF";
    for (const QChar qch : key) {
        const char16_t ch = qch.unicode();
        if (ch == '/') {
            result += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
                   || ch == '-' || ch == '.') {
            result += static_cast<char>(ch);
        } else if (ch <= 0xFF) {
            result += '%';
            result += hex[ch / 16];
            result += hex[ch % 16];
        } else {
            result += "%U";
            result += hex[(ch >> 12) & 0xF];
            result += hex[(ch >> 8) & 0xF];
            result += hex[(ch >> 4) & 0xF];
            result += hex[ch & 0xF];
        }
    }
}

// The first limit characters stay even if they are blanks: they came from an escape or from quotes
// and belong to the text.
void chopTrailingBlanks(QString &text, qsizetype limit)
{
    qsizetype n = text.size();
    while (n > limit && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char('\t')))
        --n;
    text.truncate(n);
}

// The text of a stored value, quotes and escapes taken out; true when the
// value is a list (a comma outside quotes), which is no text.
bool unescapeValue(const QByteArray &stored, QString &text)
{
    const char *d = stored.constData();
    const qsizetype size = stored.size();
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype i = 0;
    // chopLimit is the length of text up to which blanks are meant. In a value of "a", an escaped
    // tab and two spaces, the limit is 2 after the tab, so the final chop takes the two spaces and
    // leaves the tab.
    qsizetype chopLimit = 0;
    auto skipBlanks = [&] {
        while (i < size && (d[i] == ' ' || d[i] == '\t'))
            ++i;
    };
    skipBlanks();
    chopLimit = text.size();
    while (i < size) {
        const char ch = d[i];
        if (ch == '\\') {
            ++i;
            if (i >= size)
                break;
            const char code = d[i++];
            switch (code) {
            case 'a': text += QLatin1Char('\a'); break;
            case 'b': text += QLatin1Char('\b'); break;
            case 'f': text += QLatin1Char('\f'); break;
            case 'n': text += QLatin1Char('\n'); break;
            case 'r': text += QLatin1Char('\r'); break;
            case 't': text += QLatin1Char('\t'); break;
            case 'v': text += QLatin1Char('\v'); break;
            case '"': text += QLatin1Char('"'); break;
            case '?': text += QLatin1Char('?'); break;
            case '\'': text += QLatin1Char('\''); break;
            case '\\': text += QLatin1Char('\\'); break;
            case 'x':
                if (i < size && hexValue(d[i]) >= 0) {
                    unsigned value = 0;
                    // Takes as many hex digits as follow, not just two, and keeps the low 16 bits.
                    // storedText must therefore escape a hex digit that comes right after such an
                    // escape.
                    while (i < size && hexValue(d[i]) >= 0)
                        value = (value << 4) + static_cast<unsigned>(hexValue(d[i++]));
                    text += QChar(static_cast<char16_t>(value));
                }
                break;
            case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
                unsigned value = static_cast<unsigned>(code - '0');
                while (i < size && d[i] >= '0' && d[i] <= '7')
                    value = (value << 3) + static_cast<unsigned>(d[i++] - '0');
                text += QChar(static_cast<char16_t>(value));
                break;
            }
            case '\n':
            case '\r':
                // a line continued: the line end goes, with its other half
                if (i < size && (d[i] == '\n' || d[i] == '\r') && d[i] != code)
                    ++i;
                break;
            default:
                break; // an unknown escape drops its character
            }
            chopLimit = text.size();
            continue;
        }
        if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            // Blanks between a closing quote and what follows are dropped. Blanks inside the
            // quotes stay, because a quoted value is not chopped at the end.
            if (!inQuotes) {
                skipBlanks();
                chopLimit = text.size();
            }
            continue;
        }
        // A list has no single text, so what was gathered is thrown away; the rest is still read,
        // but textOf looks at nothing but the result true.
        if (ch == ',' && !inQuotes) {
            isList = true;
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
            chopLimit = text.size();
            continue;
        }
        // The run begins one byte further on, so that a comma inside quotes is taken as text and
        // the loop moves forward. The bytes are decoded together as UTF-8; the stop characters are
        // ASCII and cannot occur within a longer sequence.
        qsizetype j = i + 1;
        while (j < size && d[j] != '\\' && d[j] != '"' && d[j] != ',')
            ++j;
        text += QString::fromUtf8(d + i, j - i);
        i = j;
    }
    if (!quoted)
        chopTrailingBlanks(text, chopLimit);
    return isList;
}

// The number of arguments between the parentheses of "@Rect(1 2 3 4)".
qsizetype argumentCount(const QString &text, qsizetype open)
{
    // open is the index after "(", and the last character is the ")". For "@Rect(1 2 3 4)" that is
    // 7 characters from index 6, with 3 spaces, so 4 arguments.
    return text.mid(open, text.size() - open - 1).count(QLatin1Char(' ')) + 1;
}

} // namespace

// Turns a stored value into text, or gives nullopt where it holds a list or one of the "@" types
// below. A value that merely begins like such a type but does not fit its form is returned as
// text.
std::optional<QString> IniDocument::textOf(const QByteArray &stored)
{
    QString text;
    text.reserve(stored.size());
    if (unescapeValue(stored, text))
        return std::nullopt;
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.endsWith(QLatin1Char(')'))) {
        // "@String(" has 8 characters and the ")" is one more, hence 9: "@String(abc)" has 12 and
        // leaves 3, "abc".
        if (text.startsWith(QLatin1String("@String(")))
            return text.mid(8, text.size() - 9);
        if (text.startsWith(QLatin1String("@ByteArray(")) || text.startsWith(QLatin1String("@Variant("))
            || text.startsWith(QLatin1String("@DateTime(")) || text == QLatin1String("@Invalid()"))
            return std::nullopt;
        // The argument count decides: "@Rect(1 2)" is no rectangle and stays a text.
        if (text.startsWith(QLatin1String("@Rect(")) && argumentCount(text, 6) == 4)
            return std::nullopt;
        if (text.startsWith(QLatin1String("@Size(")) && argumentCount(text, 6) == 2)
            return std::nullopt;
        if (text.startsWith(QLatin1String("@Point(")) && argumentCount(text, 7) == 2)
            return std::nullopt;
    }
    // Takes off the "@" that storedText put in front: "@@home" is the text "@home".
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    return text;
}

// The reverse of textOf: what it writes must come back from nextLine and unescapeValue as the same
// text, on one line of the file.
QByteArray IniDocument::storedText(const QString &value)
{
    // A text that begins with "@" gets a second one, so that it is not taken
    // for a value of another type.
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QByteArray result;
    result.reserve(text.size() * 3 / 2 + 2);
    bool needsQuotes = false;
    bool escapeHexDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        // Outside quotes a ";" would end the line and a "," would turn the value into a list.
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // An escape before this character would swallow it as one more digit. A null character
        // followed by "1" is written as "\0\x31", since "\01" would be read as the character 1.
        // The flag stays set, because the new escape is open to a further digit as well.
        if (escapeHexDigit && ch < 0x80 && hexValue(static_cast<char>(ch)) >= 0) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (ch) {
        case 0:
            result += "\\0";
            escapeHexDigit = true;
            break;
        case '\a': result += "\\a"; break;
        case '\b': result += "\\b"; break;
        case '\f': result += "\\f"; break;
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        case '\v': result += "\\v"; break;
        case '"':
        case '\\':
            result += '\\';
            result += static_cast<char>(ch);
            break;
        default:
            if (ch <= 0x1F) {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeHexDigit = true;
            } else if (ch < 0x80) {
                result += static_cast<char>(ch);
            } else {
                // a run of characters beyond ASCII in UTF-8, surrogate pairs whole
                qsizetype end = i + 1;
                while (end < text.size() && text.at(end).unicode() >= 0x80)
                    ++end;
                result += text.mid(i, end - i).toUtf8();
                i = end - 1;
            }
        }
    }
    // The reader drops blanks at both ends of an unquoted value. Testing for the space is enough,
    // as a tab has already become an escape. An empty text is stored as nothing, without quotes.
    if (needsQuotes || (!result.isEmpty() && (result.front() == ' ' || result.back() == ' '))) {
        result.prepend('"');
        result += '"';
    }
    return result;
}

// Values are kept in their stored form and not unescaped here, so serialize writes back unchanged
// what nobody set. Of a name given twice in a section, the later value wins at the place of the
// earlier one.
IniDocument IniDocument::parse(const QByteArray &data)
{
    IniDocument document;
    // A UTF-8 byte order mark is passed over; otherwise it would become part of the first name or
    // hide the first header.
    qsizetype pos = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype lineStart = 0;
    qsizetype lineLength = 0;
    qsizetype equals = -1;
    QString section; // the current header's group, "" for [General]
    bool plainSection = true; // a header without "/" names a section
    // The current section once it holds a value; a section takes its place
    // in the file's order with its first value, as QSettings gives it.
    Section *current = nullptr;
    const char *d = data.constData();
    QString name;
    while (nextLine(data, pos, lineStart, lineLength, equals)) {
        if (d[lineStart] == '[') {
            // A header without "]" on its own line runs to the end of that line, rather than on to
            // a bracket further down.
            qsizetype close = data.indexOf(']', lineStart);
            if (close < 0 || close >= lineStart + lineLength)
                close = lineStart + lineLength;
            const QByteArray header = data.mid(lineStart + 1, close - lineStart - 1).trimmed();
            section.clear();
            current = nullptr;
            plainSection = true;
            // "[General]" in any case is the section with the empty name, which holds the values
            // without a group. A group that is really called so is spelled "[%General]", and
            // mid(1) takes the "%" off.
            if (header.compare("general", Qt::CaseInsensitive) == 0)
                continue;
            if (header.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(header.mid(1));
            else
                appendUnescapedKey(header.constData(), 0, header.size(), section);
            plainSection = !section.contains(QLatin1Char('/'));
            continue;
        }
        // A line without "=" outside quotes holds no value and is left out, so serialize does not
        // write it again.
        if (equals < 0)
            continue;
        // Blanks before the "=" are not part of the name. Those after it stay in the stored value
        // and are skipped by unescapeValue.
        qsizetype keyEnd = equals;
        while (keyEnd > lineStart && (d[keyEnd - 1] == ' ' || d[keyEnd - 1] == '\t'))
            --keyEnd;
        name.clear();
        appendUnescapedKey(d, lineStart, keyEnd, name);
        QByteArray stored(d + equals + 1, lineStart + lineLength - equals - 1);
        if (plainSection && !name.contains(QLatin1Char('/'))) {
            // the common case: a plain name in the section of the header
            if (!current)
                current = &document.sectionFor(section);
            current->set(name, std::move(stored));
            continue;
        }
        // a group in the header or in the name may lead into another section
        const auto [to, within] = split(section.isEmpty() ? name : section + QLatin1Char('/') + name);
        // Header "a/b" with name "c" gives the key "a/b/c": section "a", name "b/c". value and
        // setValue split in the same way and so find it.
        document.sectionFor(to).set(within, std::move(stored));
        current = nullptr; // a new section may have moved the others
    }
    return document;
}

// Writes the sections by their order numbers, the nameless one first, with an empty line between
// them. A section without values is left out. The pairs point to the keys in m_sections, which
// must not change until the end.
QByteArray IniDocument::serialize() const
{
    std::vector<std::pair<int64_t, const QString *>> order;
    order.reserve(static_cast<std::size_t>(m_sections.size()));
    std::size_t bytes = 0;
    for (auto it = m_sections.cbegin(); it != m_sections.cend(); ++it) {
        if (it.value().entries.empty())
            continue;
        // [General] comes first
        order.emplace_back(it.key().isEmpty() ? 0 : it.value().order, &it.key());
        for (const Entry &entry : it.value().entries)
            bytes += static_cast<std::size_t>(entry.name.size() + entry.stored.size()) + 2;
    }
    std::sort(order.begin(), order.end());
    QByteArray out;
    // The size is an estimate: 2 for the "=" and line end of a value, 16 for a header. Escaped
    // names may need more, and out then grows.
    out.reserve(static_cast<qsizetype>(bytes + order.size() * 16));
    bool first = true;
    for (const auto &[position, name] : order) {
        if (!first)
            out += '\n';
        first = false;
        if (name->isEmpty()) {
            // The section with the empty name and one called "general" must be told apart, or
            // parse would put the values of both into the same section.
            out += "[General]";
        } else if (name->compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) {
            out += "[%General]";
        } else {
            out += '[';
            appendEscapedKey(*name, out);
            out += ']';
        }
        out += '\n';
        for (const Entry &entry : m_sections.constFind(*name)->entries) {
            appendEscapedKey(entry.name, out);
            out += '=';
            out += entry.stored;
            out += '\n';
        }
    }
    return out;
}

// The part before the first "/" is the section and the rest the name in it: "a/b/c" gives "a" and
// "b/c". Without a "/" the key belongs to the section with the empty name.
std::pair<QString, QString> IniDocument::split(const QString &fullKey)
{
    const qsizetype slash = fullKey.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {QString(), fullKey};
    return {fullKey.left(slash), fullKey.mid(slash + 1)};
}

// Unlike a key, a group without "/" is itself a section, so "a" gives "a" and an empty rest, which
// stands for the whole section.
std::pair<QString, QString> IniDocument::splitGroup(const QString &group)
{
    const qsizetype slash = group.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {group, QString()};
    return {group.left(slash), group.mid(slash + 1)};
}

// Makes the section if there is none and gives it the next order number, so it is written after
// those made before. The reference holds until another section is added or removed.
IniDocument::Section &IniDocument::sectionFor(const QString &name)
{
    auto it = m_sections.find(name);
    if (it == m_sections.end()) {
        it = m_sections.insert(name, Section());
        it->order = m_nextOrder++;
    }
    return it.value();
}

// Gives the position in entries, or -1. The index is either empty, and the entries are searched
// one by one, or it must hold all names: one missing from it would count as not there.
int IniDocument::Section::find(const QString &name) const
{
    if (!index.isEmpty())
        return index.value(name, -1);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void IniDocument::Section::set(const QString &name, QByteArray stored)
{
    const int at = find(name);
    if (at >= 0) {
        entries[static_cast<std::size_t>(at)].stored = std::move(stored);
        return;
    }
    // The 17th value builds the index; from then on new names are entered one at a time. Changing
    // an existing value moves nothing, so the index stays right.
    entries.push_back({name, std::move(stored)});
    if (!index.isEmpty())
        index.insert(name, static_cast<int>(entries.size() - 1));
    else if (entries.size() > kIndexFrom)
        rebuildIndex();
}

// Must run after entries are removed, since the positions behind them shift. With 16 values or
// fewer the index stays empty and find goes back to searching.
void IniDocument::Section::rebuildIndex()
{
    index.clear();
    if (entries.size() <= kIndexFrom)
        return;
    index.reserve(static_cast<qsizetype>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i)
        index.insert(entries[i].name, static_cast<int>(i));
}

// The pointer leads into the document, to the stored form that textOf reads; it is null where
// there is no such value. Changing the document may make it invalid.
const QByteArray *IniDocument::value(const QString &group, const QString &name) const
{
    const auto [section, rest] = split(group.isEmpty() ? name : group + QLatin1Char('/') + name);
    const auto it = m_sections.constFind(section);
    if (it == m_sections.cend())
        return nullptr;
    const int at = it->find(rest);
    return at < 0 ? nullptr : &it->entries[static_cast<std::size_t>(at)].stored;
}

// stored must already be in the form that storedText gives; nothing is escaped here or in
// serialize.
void IniDocument::setValue(const QString &group, const QString &name, const QByteArray &stored)
{
    const auto [section, rest] = split(group.isEmpty() ? name : group + QLatin1Char('/') + name);
    sectionFor(section).set(rest, stored);
}

// A section without values counts as nothing, as in serialize.
bool IniDocument::isEmpty() const
{
    for (const Section &section : m_sections)
        if (!section.entries.empty())
            return false;
    return true;
}

// A group exists through the values below it. For "a/b" a value "b/c" in section "a" counts, but a
// value "b" does not, nor does "bc/d", which the added "/" keeps out.
bool IniDocument::groupExists(const QString &group) const
{
    if (group.isEmpty())
        return !isEmpty();
    const auto [section, rest] = splitGroup(group);
    const auto it = m_sections.constFind(section);
    if (it == m_sections.cend())
        return false;
    if (rest.isEmpty())
        return !it->entries.empty();
    const QString below = rest + QLatin1Char('/');
    return std::any_of(it->entries.begin(), it->entries.end(),
                       [&](const Entry &entry) { return entry.name.startsWith(below); });
}

// Removes the values below the group, with its subgroups, and tells whether there were any. A
// value with the group's own name stays; an empty group means the whole document.
bool IniDocument::removeGroup(const QString &group)
{
    if (group.isEmpty()) {
        const bool had = !isEmpty();
        m_sections.clear();
        return had;
    }
    const auto [section, rest] = splitGroup(group);
    auto it = m_sections.find(section);
    if (it == m_sections.end())
        return false;
    if (rest.isEmpty()) {
        const bool had = !it->entries.empty();
        m_sections.erase(it);
        return had;
    }
    const QString below = rest + QLatin1Char('/');
    auto &entries = it->entries;
    const auto kept = std::remove_if(entries.begin(), entries.end(),
                                     [&](const Entry &entry) { return entry.name.startsWith(below); });
    const bool had = kept != entries.end();
    entries.erase(kept, entries.end());
    // The index must be rebuilt before anything is looked up again, and a section left without
    // values goes, so that it takes a new place if it returns.
    it->rebuildIndex();
    if (entries.empty())
        m_sections.erase(it);
    return had;
}

// Puts the values of from in place of those of to. A group cannot move into itself: "a" to "a/b"
// does nothing, as does an empty name on either side.
void IniDocument::moveGroup(const QString &from, const QString &to)
{
    if (from.isEmpty() || to.isEmpty() || from == to || to.startsWith(from + QLatin1Char('/')))
        return;
    const auto [fromSection, fromRest] = splitGroup(from);
    const auto [toSection, toRest] = splitGroup(to);
    if (fromRest.isEmpty() && toRest.isEmpty()) {
        // a whole section takes the new name and keeps its place
        auto it = m_sections.find(fromSection);
        if (it == m_sections.end())
            return;
        // The section is taken out before the insert, which may move the others and make the
        // iterator invalid. Its order number and index go with it, and a section that already has
        // the new name is replaced.
        Section moved = std::move(it.value());
        m_sections.erase(it);
        m_sections.insert(toSection, std::move(moved));
        return;
    }
    std::vector<Entry> values;
    const auto it = m_sections.constFind(fromSection);
    if (it == m_sections.cend())
        return;
    // With a whole section below is empty and fits all names: "a" to "b/c" turns "x" in "a" into
    // "c/x" in "b". From "a/b" to "c", "b/x" in "a" becomes "x" in "c".
    const QString below = fromRest.isEmpty() ? QString() : fromRest + QLatin1Char('/');
    for (const Entry &entry : it->entries)
        if (entry.name.startsWith(below))
            values.push_back({entry.name.mid(below.size()), entry.stored});
    // The values were copied first because one group may lie inside the other: in a move from
    // "a/b" to "a", removing "a" clears the whole section before the copies are written to it.
    removeGroup(from);
    removeGroup(to);
    for (const Entry &entry : values)
        setValue(to, entry.name, entry.stored);
}

// test sees the stored form, quotes and escapes included, and is not called again after the first
// hit.
bool IniDocument::anyValue(const std::function<bool(const QByteArray &stored)> &test) const
{
    for (const Section &section : m_sections)
        for (const Entry &entry : section.entries)
            if (test(entry.stored))
                return true;
    return false;
}

qsizetype IniDocument::removeValuesIf(const std::function<bool(const QByteArray &stored)> &drop)
{
    qsizetype removed = 0;
    for (auto it = m_sections.begin(); it != m_sections.end();) {
        std::vector<Entry> &entries = it->entries;
        const auto kept = std::remove_if(entries.begin(), entries.end(), [&](const Entry &entry) { return drop(entry.stored); });
        // remove_if has moved the values to keep to the front in their old order; the count has to
        // be taken before erase shortens the vector.
        const auto count = static_cast<qsizetype>(entries.end() - kept);
        if (count == 0) {
            ++it;
            continue;
        }
        removed += count;
        entries.erase(kept, entries.end());
        if (entries.empty()) {
            // erase gives the next section, so the loop must not step on here as well.
            it = m_sections.erase(it);
            continue;
        }
        it->rebuildIndex();
        ++it;
    }
    return removed;
}
