#pragma once

#include <QString>
#include <QByteArrayView>
#include <QStringView>

#include <vector>

namespace armorist::search {

// A set of families during a search: family numbers, ascending, without duplicates.
// (Shown and written as six-digit texts, NumFam6, only at the edges.)
using FamilySet = std::vector<int>;

enum class ModeListes
{
    Intersecter,
    Copier
};

// Intersect mode: the members of a that are also in b, in a's order. Copy mode: a itself.
// Costs O(|a| log(|b| / |a|)) when a is small (galloping), O(|a| + |b|) otherwise, so no member
// of a meets more than a few members of b even when b holds hundreds of thousands of families.
FamilySet IntersecterListes(const FamilySet &a, const FamilySet &b,
                            ModeListes mode = ModeListes::Intersecter);

enum class ModeFusion
{
    Intersection = 6,
    Union = 12
};

// Intersection: the members of b also in a; union: every member of a and b once. Ascending.
FamilySet FusionNumeros(const FamilySet &a, const FamilySet &b, ModeFusion mode);

// The families of a compact posting list as a family set. Posting lists are written in
// ascending order; one that is not is sorted, and duplicates are dropped.
FamilySet familiesOfPostings(QByteArrayView postings);

// The members of a that are not in b.
FamilySet differenceListes(const FamilySet &a, const FamilySet &b);

} // namespace armorist::search
