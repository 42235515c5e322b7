/*
 * Builds and keeps family bitmaps for 32-bit patterns, each pattern being two UTF-16 characters at
 * a code position of a family's coded text. A lookup tries the load's index first, then the
 * bitmaps cached here, which deduire and preparer fill. reunion and intersection OR or AND whole
 * 64-bit words and need every pattern known beforehand, so preparer or a successful deduire must
 * come first. A bitmap holds one bit per text: bit f%64 of word f/64.
 */
#include "search/CodeBitmaps.h"

#include "search/FamilyLines.h"
#include "text/TextTable.h"

#include <bit>
#include <cstring>
#include <utility>

namespace armorist::search {

CodeBitmaps::CodeBitmaps(const text::TextTable &textes, const base::CodeIndex &index)
    : m_textes(textes), m_index(index)
{
}

std::optional<std::size_t> CodeBitmaps::occurrences(std::uint32_t motif) const
{
    if (const std::optional<std::size_t> n = m_index.occurrences(motif))
        return n;
    return m_passe.occurrences(motif);
}

bool CodeBitmaps::deduire(std::uint32_t motif, const FamilySet &candidats)
{
    const std::optional<std::size_t> attendues = occurrences(motif);
    if (!attendues)
        return false;
    // One word per 64 texts, rounded up: 130 texts give 3 words.
    Bitmap b((std::size_t(m_textes.size()) + 63) / 64, 0);
    std::size_t trouvees = 0;
    // A family given twice counts once; one out of range has an empty text.
    forEachLine(m_textes, candidats, [&](int f, QStringView texte) {
        const char16_t *d = texte.utf16();
        std::size_t ici = 0;
        // An odd trailing character is not a code position; the two characters at 2p and 2p+1 are
        // read together as one 32-bit value and compared with the pattern.
        for (qsizetype p = 0; p < texte.size() / 2; ++p) {
            std::uint32_t m;
            std::memcpy(&m, d + 2 * p, sizeof m);
            ici += m == motif ? 1 : 0;
        }
        // The contient test keeps a family listed twice from adding its occurrences a second time.
        if (ici > 0 && !contient(b, f)) {
            b[std::size_t(f) / 64] |= std::uint64_t(1) << (std::size_t(f) % 64);
            trouvees += ici;
        }
    });
    // Any family outside the candidates that holds the pattern leaves the sum below the expected
    // count, so equality proves the bitmap complete.
    if (trouvees != *attendues)
        return false;
    m_bitmaps.emplace(motif, std::move(b));
    return true;
}

void CodeBitmaps::preparer(const std::vector<std::uint32_t> &motifs)
{
    std::vector<std::uint32_t> manquants;
    for (std::uint32_t motif : motifs) {
        if (!connu(motif))
            manquants.push_back(motif);
    }
    if (manquants.empty())
        return;
    // One pass counts all the missing patterns at once; it replaces the counts of the previous
    // pass, which occurrences then no longer sees.
    m_passe = base::CodeIndex(m_textes, manquants);
    m_bitmaps.merge(m_passe.takeBitmaps());
}

bool CodeBitmaps::connu(std::uint32_t motif) const
{
    return m_bitmaps.contains(motif) || m_index.bitmap(motif) != nullptr;
}

const CodeBitmaps::Bitmap &CodeBitmaps::bitmap(std::uint32_t motif) const
{
    if (const Bitmap *b = m_index.bitmap(motif))
        return *b;
    // A pattern known neither here nor in the index makes at throw std::out_of_range.
    return m_bitmaps.at(motif);
}

CodeBitmaps::Bitmap CodeBitmaps::reunion(const std::vector<std::uint32_t> &motifs) const
{
    Bitmap r((std::size_t(m_textes.size()) + 63) / 64, 0);
    for (std::uint32_t motif : motifs) {
        const Bitmap &b = bitmap(motif);
        for (std::size_t w = 0; w < r.size(); ++w)
            r[w] |= b[w];
    }
    return r;
}

CodeBitmaps::Bitmap CodeBitmaps::intersection(const std::vector<std::uint32_t> &motifs) const
{
    // Starting from the first pattern's bitmap gives the right size; ANDing it again with itself
    // changes nothing.
    Bitmap r = bitmap(motifs.front());
    for (std::uint32_t motif : motifs) {
        const Bitmap &b = bitmap(motif);
        for (std::size_t w = 0; w < r.size(); ++w)
            r[w] &= b[w];
    }
    return r;
}

FamilySet CodeBitmaps::familles(const Bitmap &bitmap)
{
    FamilySet r;
    for (std::size_t w = 0; w < bitmap.size(); ++w) {
        // bits &= bits - 1 clears the lowest set bit, and countr_zero gives its position: word 1
        // holding 0b1010 yields families 65 and 67.
        for (std::uint64_t bits = bitmap[w]; bits != 0; bits &= bits - 1)
            r.push_back(int(w * 64 + std::size_t(std::countr_zero(bits))));
    }
    return r;
}

} // namespace armorist::search
