/*
 * Tests the operations on sorted family-number sets: intersection, union, difference and the
 * decoding of postings. Random sets are checked against a naive intersection built on std::set, at
 * size ratios on both sides of the point where the intersection changes method.
 */
#include "search/FamilySets.h"

#include "text/Encoding.h"
#include "text/Normalize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

using namespace armorist::search;

namespace {

// Draws size numbers in [0, range), then sorts and deduplicates them, so the set may hold fewer
// than size members.
FamilySet randomSet(std::mt19937 &rng, int size, int range)
{
    std::uniform_int_distribution<int> pick(0, range - 1);
    FamilySet set;
    for (int i = 0; i < size; ++i)
        set.push_back(pick(rng));
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    return set;
}

// Reference result: keeps, in a's order, each member of a that b also holds.
FamilySet naiveIntersection(const FamilySet &a, const FamilySet &b)
{
    const std::set<int> inB(b.begin(), b.end());
    FamilySet out;
    for (int x : a) {
        if (inB.count(x))
            out.push_back(x);
    }
    return out;
}

} // namespace

TEST(IntersecterListes, EdgeCases)
{
    const struct
    {
        FamilySet a, b, expected;
    } cases[] = {
        {{1, 5, 9}, {9}, {9}}, // one-member B
        {{9}, {1, 5, 9}, {9}}, // B's last number
        {{0, 2000, 400000}, {0, 1999, 400000}, {0, 400000}},
        {{}, {1, 2}, {}},
        {{1, 2}, {}, {}},
        {{3, 4}, {1, 2}, {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IntersecterListes(c.a, c.b), c.expected);
        // In Copier mode the result is a unchanged, whatever b holds, even when b is empty.
        EXPECT_EQ(IntersecterListes(c.a, c.b, ModeListes::Copier), c.a);
    }
}

TEST(IntersecterListes, AgreesWithNaiveIntersectionAtEverySizeRatio)
{
    std::mt19937 rng(7);
    // Ratios on both sides of the switch between merging and galloping.
    for (const auto &[na, nb] : {std::pair{5, 5000}, std::pair{5000, 5}, std::pair{300, 400},
                                 std::pair{1, 100000}, std::pair{2500, 40000}}) {
        const FamilySet a = randomSet(rng, na, 60000);
        const FamilySet b = randomSet(rng, nb, 60000);
        EXPECT_EQ(IntersecterListes(a, b), naiveIntersection(a, b)) << na << " x " << nb;
    }
}

TEST(FusionNumeros, UnionHoldsSharedFamiliesOnceAndIntersectionKeepsCommonOnes)
{
    const FamilySet a{1, 4, 7}, b{4, 5, 7, 9};
    EXPECT_EQ(FusionNumeros(a, b, ModeFusion::Union), (FamilySet{1, 4, 5, 7, 9}));
    EXPECT_EQ(FusionNumeros(a, b, ModeFusion::Intersection), (FamilySet{4, 7}));
    // The difference keeps the members of its first argument that are absent from the second:
    // {4,5,7,9} without {1,4,7} gives {5,9}.
    EXPECT_EQ(differenceListes(b, a), (FamilySet{5, 9}));
}

TEST(FamiliesOfPostings, DecodesSortsAndDropsDuplicates)
{
    using armorist::text::CodeNumFam;
    using armorist::text::toWindows1252;
    // Three encoded numbers (16641, then 3 twice) decode to {3, 16641}: sorted, with the repeated
    // 3 kept once.
    EXPECT_EQ(familiesOfPostings(
                  toWindows1252(QString(CodeNumFam(16641) + CodeNumFam(3) + CodeNumFam(3)))),
              (FamilySet{3, 16641}));
    // Empty postings give an empty set.
    EXPECT_TRUE(familiesOfPostings("").empty());
}
