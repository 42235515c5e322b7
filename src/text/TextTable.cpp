#include "text/TextTable.h"

#include "text/Encoding.h"

#include <algorithm>
#include <limits>
#include <new>

namespace armorist::text {

namespace {

constexpr qsizetype maxCharacters = std::numeric_limits<std::uint32_t>::max();

// Cuts n units into lines at CR LF, LF or CR and writes the characters of the lines back to
// back from out, each unit through decode; out may be the input itself, since the output
// never overtakes the input. Returns the number of characters written.
template <typename Unit, typename Decode>
qsizetype couper(const Unit *in, qsizetype n, char16_t *out, std::vector<std::uint32_t> &ends,
                 Decode decode)
{
    if (n > maxCharacters)
        throw std::bad_alloc();
    const Unit *p = in;
    const Unit *const end = in + n;
    char16_t *const first = out;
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

qsizetype TextTable::memoryUsage() const
{
    return m_chars.capacity() * qsizetype(sizeof(QChar)) +
           qsizetype(m_ends.capacity() * sizeof(std::uint32_t));
}

} // namespace armorist::text
