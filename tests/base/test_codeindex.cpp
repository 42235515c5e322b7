// The pass over coded texts: bitmaps of the codes asked for, positions of every code.

#include "base/CodeIndex.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <optional>

using namespace armorist;
using base::CodeIndex;
using base::motifCode;

namespace {

std::vector<int> families(const CodeIndex::Bitmap *bitmap)
{
    std::vector<int> r;
    for (std::size_t f = 0; bitmap && f < bitmap->size() * 64; ++f) {
        if (((*bitmap)[f / 64] >> (f % 64)) & 1U)
            r.push_back(int(f));
    }
    return r;
}

} // namespace

TEST(CodeIndex, BitmapsOfTheCodesAskedForAndPositionsOfEveryCode)
{
    // Codes stand at even offsets only: "BA" inside "AABB" or "ABAB" is no code, nor the odd
    // last unit of "CCA".
    text::TextTable textes;
    for (const char16_t *ligne : {u"AABB", u"BBAA", u"CCA", u"ABAB", u"", u"\u00e9ZAA"})
        textes.append(QStringView(ligne));
    const CodeIndex index(textes, {motifCode(u"AA"), motifCode(u"AB"), motifCode(u"\u00e9Z"),
                                   motifCode(u"ZZ"), motifCode(u"AA")});

    struct Cas
    {
        const char16_t *code;
        std::vector<int> familles;
        std::size_t positions;
    };
    const Cas cas[] = {
        {u"AA", {0, 1, 5}, 3},
        {u"AB", {3}, 2},
        {u"\u00e9Z", {5}, 1},
        {u"ZZ", {}, 0},
    };
    for (const Cas &c : cas) {
        const std::uint32_t motif = motifCode(c.code);
        ASSERT_NE(index.bitmap(motif), nullptr) << QString::fromUtf16(c.code).toStdString();
        EXPECT_EQ(families(index.bitmap(motif)), c.familles)
            << QString::fromUtf16(c.code).toStdString();
        EXPECT_EQ(index.occurrences(motif), c.positions)
            << QString::fromUtf16(c.code).toStdString();
    }
    // Not asked for: no bitmap, but counted.
    EXPECT_EQ(index.bitmap(motifCode(u"BB")), nullptr);
    EXPECT_EQ(index.occurrences(motifCode(u"BB")), 2U);
    EXPECT_EQ(index.occurrences(motifCode(u"CC")), 1U);
    EXPECT_EQ(index.occurrences(motifCode(u"BA")), 0U);
    // No pass, no count: nothing can be proved from it.
    EXPECT_EQ(CodeIndex().occurrences(motifCode(u"AA")), std::nullopt);
}
