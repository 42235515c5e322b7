/*
 * Builds a case-insensitive lookup over a line table. The constructor enters the number of each
 * first-seen line into an open-addressing array sized from the line count, and IndexOf probes that
 * array from the same hash. Both sides rely on foldedHash and equalIgnoringCase agreeing, so texts
 * equal ignoring case land on one probe chain.
 */
#include "base/IndexedTable.h"

#include <QChar>

#include <bit>
#include <cstdint>

namespace armorist::base {

namespace {

// FNV-1a over the case-folded code points: texts equal under a case-insensitive comparison
// fold to the same code points, so they hash alike.
std::uint64_t foldedHash(QStringView text)
{
    std::uint64_t hash = 14695981039346656037ull;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is folded as one code point, so a character outside the Basic
        // Multilingual Plane is folded whole.
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        hash ^= QChar::toCaseFolded(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

bool equalIgnoringCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IndexedTable::IndexedTable(text::TextTable lines) : m_lines(std::move(lines))
{
    const qsizetype n = m_lines.size();
    if (n == 0)
        return;
    // Twice the line count, rounded up to a power of two (5 lines give 16 slots), always leaves
    // free slots, so every probe ends and the mask can stand for a modulo.
    m_slots.assign(std::bit_ceil(std::size_t(n) * 2), -1);
    const std::size_t mask = m_slots.size() - 1;
    for (qsizetype i = 0; i < n; ++i) {
        const QStringView line = m_lines.at(i);
        std::size_t slot = foldedHash(line) & mask;
        bool seen = false;
        // Probing stops at a free slot or at an equal line; a duplicate leaves the earlier line
        // number in place.
        while (m_slots[slot] >= 0 && !seen) {
            seen = equalIgnoringCase(m_lines.at(m_slots[slot]), line);
            slot = (slot + 1) & mask;
        }
        if (!seen)
            m_slots[slot] = qint32(i);
    }
}

qsizetype IndexedTable::IndexOf(QStringView text) const
{
    if (m_slots.empty())
        return -1;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = foldedHash(text) & mask; m_slots[slot] >= 0; slot = (slot + 1) & mask) {
        if (equalIgnoringCase(m_lines.at(m_slots[slot]), text))
            return m_slots[slot];
    }
    return -1;
}

qsizetype IndexedTable::memoryUsage() const
{
    return m_lines.memoryUsage() + qsizetype(m_slots.capacity() * sizeof(qint32));
}

} // namespace armorist::base
