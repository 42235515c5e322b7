#pragma once

#include "base/CodeIndex.h"
#include "search/FamilySets.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace armorist::text {
class TextTable;
}

namespace armorist::search {

// Family bitmaps of word codes: bit f is set when the coded text of family f holds the code at
// a code position (the test of contientUnMotif). Those of the load's index come first; the
// others are found from the coded texts themselves and kept for the next searches: a pass over
// the coded texts may then skip every family outside them and find the same families.
class CodeBitmaps
{
  public:
    using Bitmap = base::CodeIndex::Bitmap;

    CodeBitmaps(const text::TextTable &textes, const base::CodeIndex &index);

    // Keeps the bitmap of a pattern made of the candidate families that hold it, when their
    // code positions holding it are all those of the texts: then no other family holds it,
    // and the bitmap is exact whatever the candidates were. False (nothing kept) otherwise, or
    // when the positions were never counted.
    bool deduire(std::uint32_t motif, const FamilySet &candidats);
    // Builds, in one pass over the texts, the bitmaps of the patterns not yet known.
    void preparer(const std::vector<std::uint32_t> &motifs);
    // Whether the bitmap of the pattern is known.
    bool connu(std::uint32_t motif) const;
    // The families holding any of the patterns / all of them (at least one), as a bitmap.
    // Every pattern must be known.
    Bitmap reunion(const std::vector<std::uint32_t> &motifs) const;
    Bitmap intersection(const std::vector<std::uint32_t> &motifs) const;

    // False for a number outside the texts.
    static bool contient(const Bitmap &bitmap, int famille)
    {
        const std::size_t f = std::size_t(famille);
        return famille >= 0 && f / 64 < bitmap.size() && ((bitmap[f / 64] >> (f % 64)) & 1U);
    }
    // The families of the bitmap, ascending.
    static FamilySet familles(const Bitmap &bitmap);

  private:
    const Bitmap &bitmap(std::uint32_t motif) const;
    std::optional<std::size_t> occurrences(std::uint32_t motif) const;

    const text::TextTable &m_textes;
    const base::CodeIndex &m_index;
    std::unordered_map<std::uint32_t, Bitmap> m_bitmaps;
    // The counts of this object's last pass, for an index that has none.
    base::CodeIndex m_passe;
};

} // namespace armorist::search
