#include "search/CodeBitmaps.h"

#include "text/TextTable.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace armorist::search {

CodeBitmaps::CodeBitmaps(const text::TextTable &textes) : m_textes(textes) {}

void CodeBitmaps::preparer(const std::vector<std::uint32_t> &motifs)
{
    std::vector<std::uint32_t> manquants;
    for (std::uint32_t motif : motifs) {
        if (!m_bitmaps.contains(motif) &&
            std::find(manquants.begin(), manquants.end(), motif) == manquants.end())
            manquants.push_back(motif);
    }
    if (manquants.empty())
        return;
    // Patterns of two ASCII units are found by a table, the others by a search of the list.
    // A pattern not asked for sets its bit in one more bitmap, thrown away: the pass does not
    // branch on what it finds.
    constexpr std::size_t ascii = 128;
    const std::size_t rebut = manquants.size();
    std::vector<std::size_t> rangAscii(ascii * ascii, rebut);
    std::vector<std::uint32_t> autres;
    std::vector<std::size_t> rangsAutres;
    for (std::size_t k = 0; k < manquants.size(); ++k) {
        char16_t unites[2];
        std::memcpy(unites, &manquants[k], sizeof unites);
        if (unites[0] < ascii && unites[1] < ascii) {
            rangAscii[unites[0] * ascii + unites[1]] = k;
        } else {
            autres.push_back(manquants[k]);
            rangsAutres.push_back(k);
        }
    }
    const int n = int(m_textes.size());
    const std::size_t largeur = (std::size_t(n) + 63) / 64;
    std::vector<std::uint64_t> bits((manquants.size() + 1) * largeur, 0);
    for (int f = 0; f < n; ++f) {
        const QStringView texte = m_textes.at(f);
        const char16_t *d = texte.utf16();
        const std::size_t mot = std::size_t(f) / 64;
        const std::uint64_t bit = std::uint64_t(1) << (std::size_t(f) % 64);
        const qsizetype positions = texte.size() / 2;
        for (qsizetype i = 0; i < positions; ++i) {
            const char16_t a = d[2 * i];
            const char16_t b = d[2 * i + 1];
            std::size_t k = rebut;
            if (a < ascii && b < ascii) {
                k = rangAscii[a * ascii + b];
            } else {
                std::uint32_t motif;
                std::memcpy(&motif, d + 2 * i, sizeof motif);
                const auto it = std::find(autres.begin(), autres.end(), motif);
                if (it != autres.end())
                    k = rangsAutres[std::size_t(it - autres.begin())];
            }
            bits[k * largeur + mot] |= bit;
        }
    }
    for (std::size_t k = 0; k < manquants.size(); ++k) {
        const auto debut = bits.begin() + std::ptrdiff_t(k * largeur);
        m_bitmaps.emplace(manquants[k], Bitmap(debut, debut + std::ptrdiff_t(largeur)));
    }
}

bool CodeBitmaps::connus(const std::vector<std::uint32_t> &motifs) const
{
    return std::all_of(motifs.begin(), motifs.end(),
                       [this](std::uint32_t motif) { return m_bitmaps.contains(motif); });
}

CodeBitmaps::Bitmap CodeBitmaps::reunion(const std::vector<std::uint32_t> &motifs) const
{
    Bitmap r((std::size_t(m_textes.size()) + 63) / 64, 0);
    for (std::uint32_t motif : motifs) {
        const Bitmap &b = m_bitmaps.at(motif);
        for (std::size_t w = 0; w < r.size(); ++w)
            r[w] |= b[w];
    }
    return r;
}

CodeBitmaps::Bitmap CodeBitmaps::intersection(const std::vector<std::uint32_t> &motifs) const
{
    Bitmap r = m_bitmaps.at(motifs.front());
    for (std::uint32_t motif : motifs) {
        const Bitmap &b = m_bitmaps.at(motif);
        for (std::size_t w = 0; w < r.size(); ++w)
            r[w] &= b[w];
    }
    return r;
}

FamilySet CodeBitmaps::familles(const Bitmap &bitmap)
{
    FamilySet r;
    for (std::size_t w = 0; w < bitmap.size(); ++w) {
        for (std::uint64_t bits = bitmap[w]; bits != 0; bits &= bits - 1)
            r.push_back(int(w * 64 + std::size_t(std::countr_zero(bits))));
    }
    return r;
}

} // namespace armorist::search
