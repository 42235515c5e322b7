#pragma once

#include <QStringView>
#include <QtGlobal>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace armorist::text {
class TextTable;
}

namespace armorist::base {

class IndexedTable;

// A word whose count in the blazon word lists (PX, RH) reaches this many families is frequent:
// a search finds its families by a pass over the coded blazons rather than through its
// postings, and the load builds its bitmap.
constexpr int seuilMotFrequent = 25000;

// A two-character code as the 32-bit pattern its two UTF-16 units form in memory; 0 for a
// text that is not exactly two characters. Passes over coded texts compare these patterns,
// one load per code position.
std::uint32_t motifCode(QStringView code);

// The patterns of the codes whose count (the line of the same rank in comptes) reaches
// seuilMotFrequent.
std::vector<std::uint32_t> motifsFrequents(const IndexedTable &codes,
                                           const text::TextTable &comptes);

// What one pass over coded texts (concatenated two-character codes) finds: the family bitmap of
// each pattern asked for (bit f set when the text of family f holds the code at a code
// position, the test of contientUnMotif), and the number of code positions holding each
// pattern in all the texts, for every pattern.
//
//   CodeIndex index(ToRHnc_codes, {motifCode(u"2_")});
//   index.bitmap(motifCode(u"2_"))   -> the families holding "2_" at an even offset
//   index.occurrences(motifCode(u"2_")) -> how many times, in all the blazons
class CodeIndex
{
  public:
    using Bitmap = std::vector<std::uint64_t>;

    CodeIndex() = default;
    CodeIndex(const text::TextTable &textes, const std::vector<std::uint32_t> &motifs);

    // The bitmap of a pattern of the pass; nullptr for another.
    const Bitmap *bitmap(std::uint32_t motif) const;
    // Code positions holding the pattern in all the texts; nullopt for an index made by no
    // pass.
    std::optional<std::size_t> occurrences(std::uint32_t motif) const;
    // Moves the bitmaps out, for an index that gathers those of several passes.
    std::unordered_map<std::uint32_t, Bitmap> takeBitmaps();

    qsizetype memoryUsage() const;

  private:
    std::unordered_map<std::uint32_t, Bitmap> m_bitmaps;
    // Patterns of two ASCII units, by their table index (empty before any pass); the others,
    // rare, in a list.
    std::vector<std::uint32_t> m_occurrences;
    std::vector<std::pair<std::uint32_t, std::size_t>> m_occurrencesAutres;
};

} // namespace armorist::base
