#include "text/TextTable.h"

#include "text/Encoding.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace armorist::text {

namespace {

constexpr qsizetype maxCharacters = std::numeric_limits<std::uint32_t>::max();

// Cuts n units into lines at CR LF, LF or CR and writes the characters of the lines back to
// back from out, each unit through decode; out may be the input itself, since the output
// never overtakes the input. Returns the number of characters written.
template <typename Unit, typename Out, typename Decode>
qsizetype couper(const Unit *in, qsizetype n, Out *out, std::vector<std::uint32_t> &ends,
                 Decode decode)
{
    if (n > maxCharacters)
        throw std::bad_alloc();
    const Unit *p = in;
    const Unit *const end = in + n;
    Out *const first = out;
    while (p < end) {
        const Unit *eol = p;
        while (eol < end && *eol != Unit('\n') && *eol != Unit('\r'))
            ++eol;
        for (; p < eol; ++p)
            *out++ = decode(*p);
        ends.push_back(std::uint32_t(out - first));
        if (eol == end)
            break;
        p = eol + 1;
        if (*eol == Unit('\r') && p < end && *p == Unit('\n'))
            ++p;
    }
    return out - first;
}

} // namespace

TextTable TextTable::fromContent(QByteArrayView bytes)
{
    if (!isWindows1252(bytes))
        return fromText(decodeContent(bytes));
    // The common case: decoded and cut in one pass, into one buffer.
    TextTable table;
    table.m_ends.reserve(std::size_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    QString text(bytes.size(), Qt::Uninitialized);
    const qsizetype written =
        couper(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(),
               reinterpret_cast<char16_t *>(text.data()), table.m_ends,
               [](unsigned char byte) { return windows1252Chars[byte]; });
    text.truncate(written);
    text.squeeze();
    table.m_chars = std::move(text);
    return table;
}

TextTable TextTable::fromText(QString text)
{
    // The separators are squeezed out in place: the buffer then holds the lines back to back
    // and m_ends records where each one stops.
    TextTable table;
    char16_t *buffer = reinterpret_cast<char16_t *>(text.data());
    const qsizetype written =
        couper(buffer, text.size(), buffer, table.m_ends, [](char16_t c) { return c; });
    text.truncate(written);
    text.squeeze();
    table.m_chars = std::move(text);
    return table;
}

void TextTable::append(QStringView line)
{
    if (m_chars.size() + line.size() > maxCharacters)
        throw std::bad_alloc();
    m_chars.append(line);
    m_ends.push_back(std::uint32_t(m_chars.size()));
}

void TextTable::reserve(qsizetype lines, qsizetype characters)
{
    m_ends.reserve(std::size_t(lines));
    m_chars.reserve(characters);
}

void TextTable::clear()
{
    m_chars.clear();
    m_ends.clear();
}

ByteTable ByteTable::fromContent(QByteArray bytes)
{
    if (!isWindows1252(bytes))
        bytes = toWindows1252(decodeContent(bytes), replacement);
    ByteTable table;
    char *buffer = bytes.data();
    const qsizetype written =
        couper(buffer, bytes.size(), buffer, table.m_ends, [](char byte) { return byte; });
    bytes.truncate(written);
    table.m_bytes = std::move(bytes);
    return table;
}

ByteTable ByteTable::fromLines(const TextTable &lines)
{
    ByteTable table;
    table.m_ends.reserve(std::size_t(lines.size()));
    table.m_bytes.reserve(lines.characterCount());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        table.m_bytes += toWindows1252(lines.at(i), replacement);
        table.m_ends.push_back(std::uint32_t(table.m_bytes.size()));
    }
    return table;
}

void ByteTable::trimLines(const std::function<qsizetype(qsizetype, QByteArrayView)> &keepFrom)
{
    char *const buffer = m_bytes.data();
    std::uint32_t begin = 0;
    std::uint32_t written = 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_ends.size(); ++i) {
        const std::uint32_t end = m_ends[i];
        const QByteArrayView line(buffer + begin, end - begin);
        begin = end;
        const qsizetype from = keepFrom(qsizetype(i), line);
        if (from < 0)
            continue;
        const QByteArrayView tail = line.sliced(qMin(from, line.size()));
        std::memmove(buffer + written, tail.data(), std::size_t(tail.size()));
        written += std::uint32_t(tail.size());
        m_ends[kept++] = written;
    }
    m_ends.resize(kept);
    m_bytes.truncate(written);
}

qsizetype ByteTable::memoryUsage() const
{
    return m_bytes.capacity() + qsizetype(m_ends.capacity() * sizeof(std::uint32_t));
}

qsizetype TextTable::memoryUsage() const
{
    return m_chars.capacity() * qsizetype(sizeof(QChar)) +
           qsizetype(m_ends.capacity() * sizeof(std::uint32_t));
}

} // namespace armorist::text
