#include "text/TextTable.h"

#include "text/Encoding.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace armorist::text {

namespace {

constexpr qsizetype maxCharacters = std::numeric_limits<std::uint32_t>::max();

// Calls line(begin, end) for every line of the n units from in, cut at CR LF, LF or CR; a
// final line break makes no empty last line. The next LF and the next CR are each looked for
// again only once the cut has passed them.
template <typename Unit, typename Line> void pourChaqueLigne(const Unit *in, qsizetype n, Line line)
{
    if (n > maxCharacters)
        throw std::bad_alloc();
    const Unit *const end = in + n;
    const auto next = [end](const Unit *from, Unit c) {
        if constexpr (sizeof(Unit) == 1) {
            const void *found = std::memchr(from, c, std::size_t(end - from));
            return found ? static_cast<const Unit *>(found) : end;
        } else {
            return std::find(from, end, c);
        }
    };
    const Unit *p = in;
    const Unit *lf = next(p, Unit('\n'));
    const Unit *cr = next(p, Unit('\r'));
    while (p < end) {
        if (lf < p)
            lf = next(p, Unit('\n'));
        if (cr < p)
            cr = next(p, Unit('\r'));
        const Unit *const eol = std::min(lf, cr);
        line(p, eol);
        if (eol == end)
            break;
        p = eol + 1;
        if (*eol == Unit('\r') && p < end && *p == Unit('\n'))
            ++p;
    }
}

// Cuts the n units from in into lines written back to back from out, which may be in itself:
// the output never overtakes the input. Returns the number of units written.
template <typename Unit>
qsizetype couperSurPlace(const Unit *in, qsizetype n, Unit *out, std::vector<std::uint32_t> &ends)
{
    Unit *const first = out;
    pourChaqueLigne(in, n, [&](const Unit *begin, const Unit *end) {
        if (out != begin)
            std::memmove(out, begin, std::size_t(end - begin) * sizeof(Unit));
        out += end - begin;
        ends.push_back(std::uint32_t(out - first));
    });
    return out - first;
}

} // namespace

TextTable TextTable::fromContent(QByteArrayView bytes)
{
    if (!isWindows1252(bytes))
        return fromText(decodeContent(bytes));
    // The common case: decoded and cut in one pass, into one buffer of the exact size (every
    // CR and LF goes; lines are one more than the breaks of a file of one kind of break).
    const auto lf = std::count(bytes.begin(), bytes.end(), '\n');
    const auto cr = std::count(bytes.begin(), bytes.end(), '\r');
    TextTable table;
    table.m_ends.reserve(std::size_t(std::max(lf, cr)) + 1);
    QString text(bytes.size() - lf - cr, Qt::Uninitialized);
    char16_t *const first = reinterpret_cast<char16_t *>(text.data());
    char16_t *out = first;
    pourChaqueLigne(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(),
                    [&](const unsigned char *begin, const unsigned char *end) {
                        for (const unsigned char *p = begin; p < end; ++p)
                            *out++ = windows1252Chars[*p];
                        table.m_ends.push_back(std::uint32_t(out - first));
                    });
    Q_ASSERT(out - first == text.size());
    table.m_chars = std::move(text);
    return table;
}

TextTable TextTable::fromText(QString text)
{
    // The separators are squeezed out in place: the buffer then holds the lines back to back
    // and m_ends records where each one stops.
    TextTable table;
    char16_t *buffer = reinterpret_cast<char16_t *>(text.data());
    text.truncate(couperSurPlace<char16_t>(buffer, text.size(), buffer, table.m_ends));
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
    bytes.truncate(couperSurPlace<char>(buffer, bytes.size(), buffer, table.m_ends));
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
