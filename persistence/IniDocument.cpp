// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniDocument.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// A section with more values than this keeps an index of their names.
constexpr std::size_t kIndexFrom = 16;
// Sections read on demand and left unchanged are forgotten again beyond
// this many, so that a long list read once does not stay in memory.
constexpr std::size_t kCachedSections = 256;

void appendUnescapedKey(const char *d, qsizetype from, qsizetype to, QString &result);

// Line ends count as blanks here, so nextLine passes over empty lines and the line end that the
// call before left unread. Inside a value just space and tab are skipped.
bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

// One line of data as QSettings reads it: where it starts and ends, where
// its first "=" outside quotes stands (-1 for none), and whether it runs
// open to the end of the text (in quotes, or after a lone backslash).
struct Line
{
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
    bool openQuote = false;
    bool openEscape = false;
};

// Finds the next line of data from pos, before limit. Blanks and line ends
// before it and lines that begin with ";" are passed over; a ";" outside
// quotes ends the line, quotes run on over line ends, and a backslash takes
// the character after it (a line end too, with its other half) into the
// line. False when no line is left.
bool nextLine(const char *d, qsizetype limit, qsizetype &pos, Line &line)
{
    qsizetype i = pos;
    for (;;) {
        while (i < limit && isBlank(d[i]))
            ++i;
        if (i < limit && d[i] == ';') {
            while (i < limit && d[i] != '\n' && d[i] != '\r')
                ++i;
            continue;
        }
        break;
    }
    if (i >= limit) {
        pos = limit;
        return false;
    }
    line = Line();
    line.start = i;
    bool inQuotes = false;
    while (i < limit) {
        const char ch = d[i];
        if ((ch == '\n' || ch == '\r') && !inQuotes)
            break;
        if (ch == ';' && !inQuotes)
            break;
        ++i;
        if (ch == '=') {
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == '\\') {
            if (i >= limit) {
                line.openEscape = true;
            } else {
                const char next = d[i++];
                if (i < limit && ((next == '\n' && d[i] == '\r') || (next == '\r' && d[i] == '\n')))
                    ++i;
            }
        }
    }
    line.end = i;
    line.openQuote = inQuotes;
    pos = i;
    return true;
}

// Where a backslash that continues the text's last line into nothing
// stands (the line end after it is the text's last byte or pair), or -1.
qsizetype continuationAtEnd(const char *d, qsizetype from, qsizetype to)
{
    qsizetype end = to;
    if (end == from || (d[end - 1] != '\n' && d[end - 1] != '\r'))
        return -1;
    --end;
    if (end > from && (d[end - 1] == '\n' || d[end - 1] == '\r') && d[end - 1] != d[end])
        --end;
    qsizetype backslashes = 0;
    while (end - backslashes > from && d[end - backslashes - 1] == '\\')
        ++backslashes;
    return backslashes % 2 == 1 ? end - 1 : -1;
}

// The stored form of a line's value. One that runs open to the end of the
// text is closed, so that it reads the same wherever it is written.
QByteArray storedOf(const char *d, const Line &line)
{
    QByteArray stored(d + line.equals + 1, line.end - line.equals - 1);
    if (line.openEscape)
        stored.chop(1);
    // a line continued into nothing: written with a line end after it, it
    // would go on into the line after that
    const qsizetype continued = continuationAtEnd(stored.constData(), 0, stored.size());
    if (continued >= 0)
        stored.truncate(continued);
    if (line.openQuote)
        stored += '"';
    return stored;
}

// A line's key, blanks before "=" left out.
QString keyOf(const char *d, const Line &line)
{
    qsizetype keyEnd = line.equals;
    while (keyEnd > line.start && (d[keyEnd - 1] == ' ' || d[keyEnd - 1] == '\t'))
        --keyEnd;
    QString name;
    appendUnescapedKey(d, line.start, keyEnd, name);
    return name;
}

// The group a header line names ("" for [General]), and whether it is a
// plain name that stands in the file as it is.
struct Header
{
    QString group;
    bool plain = false;
    qsizetype close = 0; // just past the header's name and its "]"
};

Header headerOf(const char *d, const Line &line)
{
    Header header;
    const char *close = static_cast<const char *>(std::memchr(d + line.start, ']', static_cast<size_t>(line.end - line.start)));
    const qsizetype nameEnd = close ? close - d : line.end;
    header.close = close ? nameEnd + 1 : line.end;
    const QByteArray name = QByteArray(d + line.start + 1, nameEnd - line.start - 1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return header;
    if (name.compare("%general", Qt::CaseInsensitive) == 0) {
        header.group = QString::fromLatin1(name.mid(1));
        return header;
    }
    appendUnescapedKey(name.constData(), 0, name.size(), header.group);
    header.plain = !name.contains('%') && !name.contains('\\') && !name.contains('/') && !name.isEmpty()
        && QByteArrayView(name).isValidUtf8();
    return header;
}

// A header whose name stands in the file as it is (ASCII without "%", "\\"
// or "/", not [General]): where the name lies. False for any other header.
bool plainHeader(const char *d, const Line &line, qsizetype &nameStart, qsizetype &nameLength)
{
    const char *close = static_cast<const char *>(std::memchr(d + line.start, ']', static_cast<size_t>(line.end - line.start)));
    qsizetype end = close ? close - d : line.end;
    qsizetype start = line.start + 1;
    while (start < end && std::isspace(static_cast<unsigned char>(d[start])))
        ++start;
    while (end > start && std::isspace(static_cast<unsigned char>(d[end - 1])))
        --end;
    if (end == start)
        return false;
    for (qsizetype i = start; i < end; ++i) {
        const unsigned char ch = static_cast<unsigned char>(d[i]);
        if (ch == '%' || ch == '\\' || ch == '/' || ch >= 0x80)
            return false;
    }
    if (end - start == 7 && QByteArrayView(d + start, 7).compare("general", Qt::CaseInsensitive) == 0)
        return false;
    nameStart = start;
    nameLength = end - start;
    return true;
}

// The section and the name within it of a full key.
std::pair<QString, QString> splitKey(const QString &fullKey)
{
    const qsizetype slash = fullKey.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {QString(), fullKey};
    return {fullKey.left(slash), fullKey.mid(slash + 1)};
}

// The section and the subgroup within it of a group.
std::pair<QString, QString> splitGroup(const QString &group)
{
    const qsizetype slash = group.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {group, QString()};
    return {group.left(slash), group.mid(slash + 1)};
}

QString joined(const QString &group, const QString &name)
{
    return group.isEmpty() ? name : group + QLatin1Char('/') + name;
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

// A key or section name as the file spells it: "\\" stands for "/", and
// "%XX" and "%UXXXX" for the character of that code; the other bytes are
// UTF-8, as QSettings reads them.
void appendUnescapedKey(const char *d, qsizetype from, qsizetype to, QString &result)
{
    qsizetype run = from; // the start of the bytes not yet taken as UTF-8
    auto takeRun = [&](qsizetype upTo) {
        if (upTo > run)
            result += QString::fromUtf8(d + run, upTo - run);
    };
    qsizetype i = from;
    while (i < to) {
        const char ch = d[i];
        if (ch == '\\') {
            takeRun(i);
            result += QLatin1Char('/');
            run = ++i;
            continue;
        }
        if (ch != '%' || i == to - 1) {
            ++i;
            continue;
        }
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
        if (!ok) {
            ++i;
            continue;
        }
        takeRun(i);
        result += QChar(static_cast<char16_t>(code));
        i = first + digits;
        run = i;
    }
    takeRun(to);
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


// ------------------------------------------------------------ the values

int IniDocument::Values::find(const QString &name) const
{
    if (!index.isEmpty())
        return index.value(name, -1);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void IniDocument::Values::set(const QString &name, QByteArray stored)
{
    const int at = find(name);
    if (at >= 0) {
        entries[static_cast<std::size_t>(at)].stored = std::move(stored);
        return;
    }
    entries.push_back({name, std::move(stored)});
    if (!index.isEmpty())
        index.insert(name, static_cast<int>(entries.size() - 1));
    else if (entries.size() > kIndexFrom)
        rebuildIndex();
}

void IniDocument::Values::rebuildIndex()
{
    index.clear();
    if (entries.size() <= kIndexFrom)
        return;
    index.reserve(static_cast<qsizetype>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i)
        index.insert(entries[i].name, static_cast<int>(i));
}

// ------------------------------------------------------------ the document

IniDocument::IniDocument()
{
    m_chunks.emplace_back();
    addSection(0, 0, 0); // [General]
    // the place of [General]'s values before any header
    appendBlock(0, Block{0, 0, 0});
}

IniDocument::~IniDocument() = default;
IniDocument::IniDocument(IniDocument &&other) noexcept = default;
IniDocument &IniDocument::operator=(IniDocument &&other) noexcept = default;

QByteArrayView IniDocument::nameOf(int section) const
{
    const Section &s = m_sections[static_cast<std::size_t>(section)];
    return QByteArrayView(m_chunks[s.nameChunk].constData() + s.nameBegin, s.nameLength);
}

int IniDocument::findSection(QByteArrayView utf8) const
{
    if (m_slots.empty())
        return -1;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = qHash(utf8) & mask;; at = (at + 1) & mask) {
        const int32_t section = m_slots[at];
        if (section < 0)
            return -1;
        if (nameOf(section) == utf8)
            return section;
    }
}

int IniDocument::addSection(uint32_t chunk, uint32_t begin, uint32_t length) const
{
    const int section = static_cast<int>(m_sections.size());
    Section s;
    s.nameChunk = chunk;
    s.nameBegin = begin;
    s.nameLength = length;
    m_sections.push_back(std::move(s));
    if (m_sections.size() * 2 > m_slots.size()) {
        m_slots.assign(std::max<std::size_t>(64, m_slots.size() * 2), -1);
        for (int k = 0; k < section; ++k) {
            const std::size_t mask = m_slots.size() - 1;
            std::size_t at = qHash(nameOf(k)) & mask;
            while (m_slots[at] >= 0)
                at = (at + 1) & mask;
            m_slots[at] = k;
        }
    }
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = qHash(nameOf(section)) & mask;
    while (m_slots[at] >= 0)
        at = (at + 1) & mask;
    m_slots[at] = section;
    return section;
}

int IniDocument::sectionFor(const QString &name) const
{
    const QByteArray utf8 = name.toUtf8();
    const int found = findSection(utf8);
    if (found >= 0)
        return found;
    return addSection(addChunk(utf8), 0, static_cast<uint32_t>(utf8.size()));
}

uint32_t IniDocument::addChunk(QByteArray bytes) const
{
    m_chunks.push_back(std::move(bytes));
    return static_cast<uint32_t>(m_chunks.size() - 1);
}

void IniDocument::appendBlock(int section, Block block) const
{
    block.section = section;
    block.next = -1;
    const int32_t at = static_cast<int32_t>(m_blocks.size());
    m_blocks.push_back(block);
    if (section < 0)
        return;
    Section &s = m_sections[static_cast<std::size_t>(section)];
    if (s.last >= 0)
        m_blocks[static_cast<std::size_t>(s.last)].next = at;
    else
        s.first = at;
    s.last = at;
}

IniDocument IniDocument::parse(const QByteArray &data)
{
    IniDocument document;
    document.m_chunks[0] = data;
    const char *d = data.constData();
    const qsizetype size = data.size();
    qsizetype pos = 0;
    const bool byteOrderMark = data.startsWith("\xEF\xBB\xBF");
    // Lines before the first header belong to [General], in its first block.
    int32_t block = 0;
    // The group of the current header while it is one whose lines are read
    // now: [General], or a header whose keys may lead into any section.
    std::optional<QString> readNow = QString();
    std::vector<Fed> fed;
    Values &general = *(document.m_sections[0].values = std::make_unique<Values>());
    Line line;
    bool lastOpen = false;
    while (nextLine(d, size, pos, line)) {
        lastOpen = line.openQuote || line.openEscape || (line.end == size && continuationAtEnd(d, line.start, line.end) >= 0);
        if (line.start == 0 && byteOrderMark) {
            // As QSettings reads it: a header after the byte order mark
            // (and blanks) is one; in a key the mark goes, the blanks stay.
            qsizetype at = 3;
            while (at < line.end && (d[at] == ' ' || d[at] == '\t'))
                ++at;
            if (at < line.end && d[at] == '[')
                line.start = at;
        }
        if (d[line.start] == '[') {
            qsizetype nameStart = 0;
            qsizetype nameLength = 0;
            int section = 0;
            const bool plain = plainHeader(d, line, nameStart, nameLength);
            if (plain) {
                // the name stands in the file as it is: no copy of it is made
                section = document.findSection(QByteArrayView(d + nameStart, nameLength));
                if (section < 0)
                    section = document.addSection(0, static_cast<uint32_t>(nameStart), static_cast<uint32_t>(nameLength));
            }
            const int32_t current = document.m_blocks[static_cast<std::size_t>(block)].section;
            if (plain && readNow == std::nullopt && section == current) {
                // one more header of the section whose lines these are
                document.m_blocks[static_cast<std::size_t>(block)].severalHeaders = true;
                continue;
            }
            document.m_blocks[static_cast<std::size_t>(block)].end = static_cast<uint32_t>(line.start);
            Block next{0, static_cast<uint32_t>(line.start), 0};
            readNow.reset();
            if (!plain) {
                const Header header = headerOf(d, line);
                if (header.group.isEmpty() || header.group.startsWith(QLatin1Char('/'))) {
                    readNow = header.group;
                    section = 0;
                } else {
                    section = document.sectionFor(splitGroup(header.group).first);
                }
            }
            document.appendBlock(section, next);
            block = static_cast<int32_t>(document.m_blocks.size() - 1);
            continue;
        }
        if (!readNow || line.equals < 0)
            continue;
        const QString name = keyOf(d, line);
        if (readNow->isEmpty() && !name.contains(QLatin1Char('/'))) {
            general.set(name, storedOf(d, line));
            continue;
        }
        // a group in the name may lead into another section
        const auto [to, within] = splitKey(joined(*readNow, name));
        const int section = document.sectionFor(to);
        if (section == 0) {
            general.set(within, storedOf(d, line));
            continue;
        }
        fed.push_back({section, block, within, storedOf(d, line)});
    }
    document.m_blocks[static_cast<std::size_t>(block)].end = static_cast<uint32_t>(size);
    if (lastOpen)
        document.m_openTail = block;
    if (!fed.empty()) {
        std::stable_sort(fed.begin(), fed.end(), [](const Fed &a, const Fed &b) { return a.section < b.section; });
        for (std::size_t from = 0; from < fed.size();) {
            std::size_t to = from;
            while (to < fed.size() && fed[to].section == fed[from].section)
                ++to;
            const std::vector<Fed> one(std::make_move_iterator(fed.begin() + static_cast<std::ptrdiff_t>(from)),
                                       std::make_move_iterator(fed.begin() + static_cast<std::ptrdiff_t>(to)));
            document.readSections(one.front().section, &one);
            document.m_sections[static_cast<std::size_t>(one.front().section)].fed = true;
            document.m_fedSections.push_back(one.front().section);
            from = to;
        }
    }
    return document;
}

// Reads the values of a section's blocks, in the order of the file, with
// the values that lines under [General] gave it (in the order of theirs).
void IniDocument::readSections(int section, const std::vector<Fed> *fed) const
{
    auto values = std::make_unique<Values>();
    std::size_t nextFed = 0;
    auto takeFedBefore = [&](int32_t block) {
        while (fed && nextFed < fed->size() && (block < 0 || (*fed)[nextFed].block < block)) {
            values->set((*fed)[nextFed].name, (*fed)[nextFed].stored);
            ++nextFed;
        }
    };
    for (int32_t b = m_sections[static_cast<std::size_t>(section)].first; b >= 0; b = m_blocks[static_cast<std::size_t>(b)].next) {
        takeFedBefore(b);
        const Block &block = m_blocks[static_cast<std::size_t>(b)];
        const char *d = m_chunks[block.chunk].constData();
        qsizetype pos = block.begin;
        Line line;
        QString prefix; // the header's subgroup, with its "/"
        while (nextLine(d, block.end, pos, line)) {
            if (d[line.start] == '[') {
                const Header header = headerOf(d, line);
                const QString within = splitGroup(header.group).second;
                if (!header.group.contains(QLatin1Char('/')))
                    prefix.clear();
                else
                    prefix = within + QLatin1Char('/');
                continue;
            }
            if (line.equals < 0)
                continue;
            values->set(prefix + keyOf(d, line), storedOf(d, line));
        }
    }
    takeFedBefore(-1);
    m_sections[static_cast<std::size_t>(section)].values = std::move(values);
}

IniDocument::Values &IniDocument::valuesOf(int section) const
{
    Section &s = m_sections[static_cast<std::size_t>(section)];
    if (!s.values) {
        if (m_cached.size() >= kCachedSections) {
            for (const int32_t old : m_cached) {
                Section &o = m_sections[static_cast<std::size_t>(old)];
                if (!o.dirty && !o.fed && old != 0)
                    o.values.reset();
            }
            m_cached.clear();
        }
        readSections(section, nullptr);
        m_cached.push_back(section);
    }
    return *m_sections[static_cast<std::size_t>(section)].values;
}

// Whether a section holds any value, without reading them all.
bool IniDocument::holdsAnyValue(int section) const
{
    const Section &s = m_sections[static_cast<std::size_t>(section)];
    if (s.values)
        return !s.values->entries.empty();
    for (int32_t b = s.first; b >= 0; b = m_blocks[static_cast<std::size_t>(b)].next) {
        const Block &block = m_blocks[static_cast<std::size_t>(b)];
        const char *d = m_chunks[block.chunk].constData();
        qsizetype pos = block.begin;
        Line line;
        while (nextLine(d, block.end, pos, line))
            if (line.equals >= 0 && d[line.start] != '[')
                return true;
    }
    return false;
}

void IniDocument::dropBlocks(int section) const
{
    Section &s = m_sections[static_cast<std::size_t>(section)];
    for (int32_t b = s.first; b >= 0;) {
        Block &block = m_blocks[static_cast<std::size_t>(b)];
        const int32_t next = block.next;
        block.section = -1;
        block.next = -1;
        ++m_dropped;
        b = next;
    }
    s.first = s.last = -1;
}

// A section to be written anew. [General] and the sections that lines under
// it gave values to are written anew together: those lines go with it.
void IniDocument::markDirty(int section) const
{
    Section &s = m_sections[static_cast<std::size_t>(section)];
    if (s.dirty)
        return;
    valuesOf(section);
    s.dirty = true;
    if (section == 0) {
        for (const int32_t f : m_fedSections)
            markDirty(f);
    } else if (s.fed) {
        markDirty(0);
    }
}

// Empties a section: its blocks go, and with them its values.
void IniDocument::forget(int section) const
{
    Section &s = m_sections[static_cast<std::size_t>(section)];
    if (s.fed)
        markDirty(0);
    dropBlocks(section);
    s.values = std::make_unique<Values>();
    s.dirty = section == 0;
    s.fed = false;
}

static void appendStored(const QString &name, const QByteArray &stored, QByteArray &out)
{
    appendEscapedKey(name, out);
    out += '=';
    out += stored;
    out += '\n';
}

// The text of a section written anew.
QByteArray IniDocument::written(int section) const
{
    const Values &values = *m_sections[static_cast<std::size_t>(section)].values;
    const QString name = QString::fromUtf8(nameOf(section));
    std::size_t bytes = 16 + static_cast<std::size_t>(name.size()) * 3;
    for (const Entry &entry : values.entries)
        bytes += static_cast<std::size_t>(entry.name.size() * 3 + entry.stored.size()) + 2;
    QByteArray out;
    out.reserve(static_cast<qsizetype>(bytes));
    if (section == 0) {
        out += "[General]";
    } else if (name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) {
        // "%" keeps a section of that name apart from [General], in its own case
        out += "[%" + name.toLatin1() + ']';
    } else {
        out += '[';
        appendEscapedKey(name, out);
        out += ']';
    }
    out += '\n';
    std::vector<const Entry *> groupsOwn;
    for (const Entry &entry : values.entries) {
        // a name that ends in "/" is the empty name of a subgroup: its own
        // header keeps it, where "sub\=" would read as no value at all
        if (section != 0 && entry.name.endsWith(QLatin1Char('/'))) {
            groupsOwn.push_back(&entry);
            continue;
        }
        appendStored(entry.name, entry.stored, out);
    }
    for (const Entry *entry : groupsOwn) {
        out += '[';
        appendEscapedKey(name + QLatin1Char('/') + entry->name.chopped(1), out);
        out += "]\n=";
        out += entry->stored;
        out += '\n';
    }
    return out;
}

// Writes every changed section anew into a chunk of its own, in the place
// of its first block.
void IniDocument::settle() const
{
    bool any = false;
    for (const Section &s : m_sections)
        any = any || s.dirty;
    if (!any)
        return;
    // A last line that runs open to the end of the file would take in what
    // is written after it: its section is written anew, closed.
    if (m_openTail >= 0) {
        const int32_t tailSection = m_blocks[static_cast<std::size_t>(m_openTail)].section;
        bool after = false;
        for (std::size_t b = static_cast<std::size_t>(m_openTail) + 1; b < m_blocks.size() && !after; ++b)
            after = m_blocks[b].section >= 0;
        for (const Section &s : m_sections)
            after = after || (s.dirty && s.first < 0);
        if (tailSection >= 0 && after) {
            markDirty(tailSection);
            m_openTail = -1;
        }
    }
    for (std::size_t k = 0; k < m_sections.size(); ++k) {
        Section &s = m_sections[k];
        if (!s.dirty)
            continue;
        s.dirty = false;
        s.fed = false;
        const bool empty = s.values->entries.empty();
        Block block;
        block.written = true;
        if (!empty) {
            QByteArray text = written(static_cast<int>(k));
            block.end = static_cast<uint32_t>(text.size());
            block.chunk = addChunk(std::move(text));
        }
        const int32_t first = s.first;
        dropBlocks(static_cast<int>(k));
        if (first >= 0) {
            // in the place of its first block, kept even when empty
            Block &place = m_blocks[static_cast<std::size_t>(first)];
            place = block;
            place.section = static_cast<int32_t>(k);
            --m_dropped;
            s.first = s.last = first;
        } else if (!empty) {
            appendBlock(static_cast<int>(k), block);
        }
    }
    m_fedSections.clear();
    m_cached.clear();
    for (std::size_t k = 1; k < m_sections.size(); ++k)
        if (m_sections[k].values)
            m_cached.push_back(static_cast<int32_t>(k));
    if (m_openTail >= 0 && m_blocks[static_cast<std::size_t>(m_openTail)].section < 0)
        m_openTail = -1;
    compact();
}

// Lets go of dropped blocks and of chunks that nothing uses any more.
void IniDocument::compact() const
{
    if (m_dropped > 1024 && static_cast<std::size_t>(m_dropped) * 2 > m_blocks.size()) {
        std::vector<int32_t> moved(m_blocks.size(), -1);
        std::vector<Block> kept;
        kept.reserve(m_blocks.size() - static_cast<std::size_t>(m_dropped));
        for (std::size_t b = 0; b < m_blocks.size(); ++b) {
            if (m_blocks[b].section == -1)
                continue;
            moved[b] = static_cast<int32_t>(kept.size());
            kept.push_back(m_blocks[b]);
        }
        for (Block &block : kept)
            if (block.next >= 0)
                block.next = moved[static_cast<std::size_t>(block.next)];
        for (Section &s : m_sections) {
            if (s.first >= 0)
                s.first = moved[static_cast<std::size_t>(s.first)];
            if (s.last >= 0)
                s.last = moved[static_cast<std::size_t>(s.last)];
        }
        if (m_openTail >= 0)
            m_openTail = moved[static_cast<std::size_t>(m_openTail)];
        m_blocks = std::move(kept);
        m_dropped = 0;
    }
    std::vector<bool> used(m_chunks.size(), false);
    used[0] = true;
    for (const Block &block : m_blocks)
        if (block.section != -1)
            used[block.chunk] = true;
    for (const Section &s : m_sections)
        used[s.nameChunk] = true;
    for (std::size_t c = 0; c < m_chunks.size(); ++c)
        if (!used[c])
            m_chunks[c] = QByteArray();
}

std::vector<QByteArrayView> IniDocument::pieces() const
{
    settle();
    static const char kLineEnd[] = "\n";
    std::vector<QByteArrayView> out;
    bool empty = true;
    bool atLineStart = true; // nothing but blanks since the last line end
    bool blankLine = true;   // the text so far ends in an empty line
    for (const Block &block : m_blocks) {
        if (block.section == -1 || block.end == block.begin)
            continue;
        const QByteArrayView bytes(m_chunks[block.chunk].constData() + block.begin, block.end - block.begin);
        if (!out.empty() && out.back().data() + out.back().size() == bytes.data()) {
            // the next bytes of the file as it was read
            out.back() = QByteArrayView(out.back().data(), out.back().size() + bytes.size());
        } else {
            if (!empty && !atLineStart)
                out.emplace_back(kLineEnd, 1);
            if (!empty && block.written && !blankLine)
                out.emplace_back(kLineEnd, 1);
            out.push_back(bytes);
        }
        empty = false;
        // how the block ends: trailing blanks after a line end count as none
        qsizetype i = bytes.size();
        while (i > 0 && (bytes[i - 1] == ' ' || bytes[i - 1] == '\t'))
            --i;
        atLineStart = i == 0 ? atLineStart : (bytes[i - 1] == '\n' || bytes[i - 1] == '\r');
        if (atLineStart && i > 0) {
            qsizetype j = i - 1;
            while (j > 0 && (bytes[j - 1] == ' ' || bytes[j - 1] == '\t'))
                --j;
            blankLine = j == 0 || bytes[j - 1] == '\n' || bytes[j - 1] == '\r';
        } else {
            blankLine = false;
        }
    }
    return out;
}

QByteArray IniDocument::serialize() const
{
    QByteArray out;
    const std::vector<QByteArrayView> parts = pieces();
    qsizetype size = 0;
    for (const QByteArrayView part : parts)
        size += part.size();
    out.reserve(size);
    for (const QByteArrayView part : parts)
        out.append(part);
    return out;
}

const QByteArray *IniDocument::value(const QString &group, const QString &name) const
{
    const auto [section, rest] = splitKey(joined(group, name));
    const int s = findSection(section.toUtf8());
    if (s < 0)
        return nullptr;
    const Values &values = valuesOf(s);
    const int at = values.find(rest);
    return at < 0 ? nullptr : &values.entries[static_cast<std::size_t>(at)].stored;
}

void IniDocument::setValue(const QString &group, const QString &name, const QByteArray &stored)
{
    const auto [section, rest] = splitKey(joined(group, name));
    const int s = sectionFor(section);
    markDirty(s);
    m_sections[static_cast<std::size_t>(s)].values->set(rest, stored);
}

bool IniDocument::isEmpty() const
{
    for (std::size_t k = 0; k < m_sections.size(); ++k)
        if (holdsAnyValue(static_cast<int>(k)))
            return false;
    return true;
}

bool IniDocument::groupExists(const QString &group) const
{
    if (group.isEmpty())
        return !isEmpty();
    const auto [section, rest] = splitGroup(group);
    const int s = findSection(section.toUtf8());
    if (s < 0)
        return false;
    if (rest.isEmpty())
        return holdsAnyValue(s);
    const QString below = rest + QLatin1Char('/');
    const Values &values = valuesOf(s);
    return std::any_of(values.entries.begin(), values.entries.end(),
                       [&](const Entry &entry) { return entry.name.startsWith(below); });
}

bool IniDocument::removeGroup(const QString &group)
{
    if (group.isEmpty()) {
        const bool had = !isEmpty();
        for (std::size_t k = 0; k < m_sections.size(); ++k)
            forget(static_cast<int>(k));
        return had;
    }
    const auto [section, rest] = splitGroup(group);
    const int s = findSection(section.toUtf8());
    if (s < 0)
        return false;
    if (rest.isEmpty()) {
        const bool had = holdsAnyValue(s);
        forget(s);
        return had;
    }
    const QString below = rest + QLatin1Char('/');
    Values &values = valuesOf(s);
    const bool had = std::any_of(values.entries.begin(), values.entries.end(),
                                 [&](const Entry &entry) { return entry.name.startsWith(below); });
    if (!had)
        return false;
    markDirty(s);
    auto &entries = values.entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry &entry) { return entry.name.startsWith(below); }),
                  entries.end());
    values.rebuildIndex();
    return true;
}

void IniDocument::moveGroup(const QString &from, const QString &to)
{
    if (from.isEmpty() || to.isEmpty() || from == to || to.startsWith(from + QLatin1Char('/')))
        return;
    const auto [fromSection, fromRest] = splitGroup(from);
    const auto [toSection, toRest] = splitGroup(to);
    const int source = findSection(fromSection.toUtf8());
    if (source < 0 || source == 0)
        return;
    if (fromRest.isEmpty() && toRest.isEmpty()) {
        // a whole section takes the new name and keeps its place
        const int target = sectionFor(toSection);
        forget(target);
        Section &s = m_sections[static_cast<std::size_t>(source)];
        Section &t = m_sections[static_cast<std::size_t>(target)];
        t.dirty = false;
        const bool oneReadBlock = s.first >= 0 && s.first == s.last && !s.dirty && !s.fed
            && !m_blocks[static_cast<std::size_t>(s.first)].written
            && !m_blocks[static_cast<std::size_t>(s.first)].severalHeaders;
        if (oneReadBlock) {
            // only the header changes: the lines below it stay as they were
            Block &block = m_blocks[static_cast<std::size_t>(s.first)];
            const char *d = m_chunks[block.chunk].constData();
            qsizetype pos = block.begin;
            Line line;
            nextLine(d, block.end, pos, line);
            const Header header = headerOf(d, line);
            if (header.plain) {
                QByteArray text = "[";
                appendEscapedKey(toSection, text);
                text += ']';
                text.append(d + header.close, block.end - header.close);
                block.chunk = addChunk(std::move(text));
                block.begin = 0;
                block.end = static_cast<uint32_t>(m_chunks[block.chunk].size());
                block.written = true;
                block.section = target;
                t.first = t.last = s.first;
                t.values.reset();
                s.first = s.last = -1;
                s.values = std::make_unique<Values>();
                return;
            }
        }
        valuesOf(source);
        t.values = std::move(s.values);
        s.values = std::make_unique<Values>();
        t.first = s.first;
        t.last = s.last;
        for (int32_t b = t.first; b >= 0; b = m_blocks[static_cast<std::size_t>(b)].next)
            m_blocks[static_cast<std::size_t>(b)].section = target;
        s.first = s.last = -1;
        if (s.fed) {
            s.fed = false;
            markDirty(0);
        }
        s.dirty = false;
        t.dirty = false;
        markDirty(target);
        return;
    }
    std::vector<Entry> moving;
    {
        const Values &values = valuesOf(source);
        const QString below = fromRest.isEmpty() ? QString() : fromRest + QLatin1Char('/');
        for (const Entry &entry : values.entries)
            if (entry.name.startsWith(below))
                moving.push_back({entry.name.mid(below.size()), entry.stored});
    }
    removeGroup(from);
    removeGroup(to);
    for (const Entry &entry : moving)
        setValue(to, entry.name, entry.stored);
}

void IniDocument::forEachValue(const std::function<void(const QString &key, const QByteArray &stored)> &visit) const
{
    for (std::size_t k = 0; k < m_sections.size(); ++k) {
        const QString section = QString::fromUtf8(nameOf(static_cast<int>(k)));
        const Values &values = valuesOf(static_cast<int>(k));
        for (const Entry &entry : values.entries)
            visit(joined(section, entry.name), entry.stored);
    }
}

qsizetype IniDocument::removeValuesIf(const std::function<bool(const QByteArray &stored)> &drop)
{
    qsizetype removed = 0;
    for (std::size_t k = 0; k < m_sections.size(); ++k) {
        Values &values = valuesOf(static_cast<int>(k));
        const auto kept = std::remove_if(values.entries.begin(), values.entries.end(),
                                         [&](const Entry &entry) { return drop(entry.stored); });
        const auto count = static_cast<qsizetype>(values.entries.end() - kept);
        if (count == 0)
            continue;
        markDirty(static_cast<int>(k));
        removed += count;
        values.entries.erase(kept, values.entries.end());
        values.rebuildIndex();
    }
    return removed;
}
