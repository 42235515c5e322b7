#pragma once

#include "search/FamilySets.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace armorist::text {
class TextTable;
}

namespace armorist::search {

// Family bitmaps of word codes: bit f is set when the coded text of family f holds the code at
// a code position (the test of contientUnMotif). They are built from the coded texts
// themselves, one pass for every code not yet known, and kept for the next searches: a pass
// over the coded texts may then skip every family outside them and find the same families.
class CodeBitmaps
{
  public:
    using Bitmap = std::vector<std::uint64_t>;

    explicit CodeBitmaps(const text::TextTable &textes);

    // Builds, in one pass over the texts, the bitmaps of the patterns (motifCode) not yet known.
    void preparer(const std::vector<std::uint32_t> &motifs);
    // Whether the bitmaps of all the patterns are built.
    bool connus(const std::vector<std::uint32_t> &motifs) const;
    // The families holding any of the patterns / all of them (at least one), as a bitmap.
    // Every pattern must have been prepared.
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
    const text::TextTable &m_textes;
    std::unordered_map<std::uint32_t, Bitmap> m_bitmaps;
};

} // namespace armorist::search
