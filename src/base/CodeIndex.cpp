/*
 * Finds two-character codes in coded texts in one pass. For each requested pattern it builds a
 * bitmap of the texts holding it at an even offset, and for every pattern met it counts the
 * positions holding it. Patterns of two ASCII units reach their rank and count through flat
 * 128×128 tables; any other pattern goes through linear searches of short lists. During the pass
 * all bitmaps live in one buffer, with an extra slot that soaks up unrequested patterns, and each
 * requested bitmap is copied into m_bitmaps at the end. motifCode builds the patterns that the
 * pass and the lookups compare.
 */
#include "base/CodeIndex.h"

#include "base/IndexedTable.h"
#include "text/TextTable.h"

#include <algorithm>
#include <cstring>

namespace armorist::base {

namespace {

constexpr std::size_t ascii = 128;

// The table index of a pattern of two ASCII units; -1 for another.
std::ptrdiff_t indexAscii(std::uint32_t motif)
{
    // Both 16-bit units must be below 0x80. The index puts the low unit in the high seven bits:
    // low 0x41 and high 0x42 give (0x41 << 7) | 0x42 = 8386, within 0..16383.
    if ((motif & 0xFF80FF80U) != 0)
        return -1;
    return std::ptrdiff_t(((motif & 0x7FU) << 7) | (motif >> 16));
}

} // namespace

std::uint32_t motifCode(QStringView code)
{
    if (code.size() != 2)
        return 0;
    std::uint32_t motif;
    // The units are copied in memory order, the same way the pass loads each code position, so the
    // two patterns compare equal.
    std::memcpy(&motif, code.utf16(), sizeof motif);
    return motif;
}

std::vector<std::uint32_t> motifsFrequents(const IndexedTable &codes,
                                           const text::TextTable &comptes)
{
    std::vector<std::uint32_t> motifs;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        bool ok = false;
        // Lines whose count is not a number are left out.
        const int n = comptes.value(i).trimmed().toInt(&ok);
        if (ok && n >= seuilMotFrequent)
            motifs.push_back(motifCode(codes.at(i)));
    }
    return motifs;
}

CodeIndex::CodeIndex(const text::TextTable &textes, const std::vector<std::uint32_t> &motifs)
    : m_occurrences(ascii * ascii, 0)
{
    // Duplicates are dropped so each pattern owns one bitmap.
    std::vector<std::uint32_t> distincts;
    for (std::uint32_t motif : motifs) {
        if (std::find(distincts.begin(), distincts.end(), motif) == distincts.end())
            distincts.push_back(motif);
    }
    // A pattern not asked for sets its bit in one more bitmap, thrown away: the pass does not
    // branch on what it finds.
    const std::size_t rebut = distincts.size();
    std::vector<std::size_t> rangAscii(ascii * ascii, rebut);
    std::vector<std::uint32_t> autres;
    std::vector<std::size_t> rangsAutres;
    // Requested ASCII patterns get their rank through the flat table; the others get it through
    // the parallel lists autres and rangsAutres.
    for (std::size_t k = 0; k < distincts.size(); ++k) {
        if (const std::ptrdiff_t i = indexAscii(distincts[k]); i >= 0) {
            rangAscii[std::size_t(i)] = k;
        } else {
            autres.push_back(distincts[k]);
            rangsAutres.push_back(k);
        }
    }
    const int n = int(textes.size());
    // Each word holds 64 families, rounded up: 130 families need 3 words.
    const std::size_t largeur = (std::size_t(n) + 63) / 64;
    // One buffer holds all the bitmaps, slot k at k * largeur, with slot rebut at the end.
    std::vector<std::uint64_t> bits((distincts.size() + 1) * largeur, 0);
    for (int f = 0; f < n; ++f) {
        const QStringView texte = textes.at(f);
        const char16_t *d = texte.utf16();
        const std::size_t mot = std::size_t(f) / 64;
        const std::uint64_t bit = std::uint64_t(1) << (std::size_t(f) % 64);
        // Only even offsets are code positions, and an odd trailing unit is never read: "2_A" has
        // one position.
        const qsizetype positions = texte.size() / 2;
        for (qsizetype p = 0; p < positions; ++p) {
            std::uint32_t motif;
            std::memcpy(&motif, d + 2 * p, sizeof motif);
            std::size_t k = rebut;
            if (const std::ptrdiff_t i = indexAscii(motif); i >= 0) {
                k = rangAscii[std::size_t(i)];
                // Every ASCII pattern is counted, whether asked for or not; the others are counted
                // in m_occurrencesAutres.
                ++m_occurrences[std::size_t(i)];
            } else {
                const auto it = std::find(autres.begin(), autres.end(), motif);
                if (it != autres.end())
                    k = rangsAutres[std::size_t(it - autres.begin())];
                const auto o = std::find_if(m_occurrencesAutres.begin(), m_occurrencesAutres.end(),
                                            [motif](const auto &c) { return c.first == motif; });
                if (o == m_occurrencesAutres.end())
                    m_occurrencesAutres.emplace_back(motif, 1);
                else
                    ++o->second;
            }
            bits[k * largeur + mot] |= bit;
        }
    }
    // The rebut slot is not copied out.
    for (std::size_t k = 0; k < distincts.size(); ++k) {
        const auto debut = bits.begin() + std::ptrdiff_t(k * largeur);
        m_bitmaps.emplace(distincts[k], Bitmap(debut, debut + std::ptrdiff_t(largeur)));
    }
}

const CodeIndex::Bitmap *CodeIndex::bitmap(std::uint32_t motif) const
{
    const auto it = m_bitmaps.find(motif);
    return it == m_bitmaps.end() ? nullptr : &it->second;
}

std::optional<std::size_t> CodeIndex::occurrences(std::uint32_t motif) const
{
    // Only a default-constructed index has an empty table. A pattern never seen gives 0.
    if (m_occurrences.empty())
        return std::nullopt;
    if (const std::ptrdiff_t i = indexAscii(motif); i >= 0)
        return m_occurrences[std::size_t(i)];
    const auto o = std::find_if(m_occurrencesAutres.begin(), m_occurrencesAutres.end(),
                                [motif](const auto &c) { return c.first == motif; });
    return o == m_occurrencesAutres.end() ? 0 : o->second;
}

std::unordered_map<std::uint32_t, CodeIndex::Bitmap> CodeIndex::takeBitmaps()
{
    // This leaves the map empty: bitmap then returns nullptr, while occurrences still answers.
    return std::exchange(m_bitmaps, {});
}

qsizetype CodeIndex::memoryUsage() const
{
    qsizetype bytes = qsizetype(m_occurrences.capacity() * sizeof(std::uint32_t));
    for (const auto &[motif, bitmap] : m_bitmaps)
        bytes += qsizetype(bitmap.capacity() * sizeof(std::uint64_t));
    return bytes;
}

} // namespace armorist::base
