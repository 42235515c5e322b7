/*
 * Set operations on ascending, duplicate-free family numbers: intersection by merge or galloping,
 * union, difference and decoding of posting lists. Every operation relies on its inputs being
 * sorted and unique and keeps its output so.
 */
#include "search/FamilySets.h"

#include "text/Normalize.h"

#include <algorithm>

namespace armorist::search {

namespace {

// Galloping search: the first position at or after `from` whose value is not below x.
FamilySet::const_iterator gallop(FamilySet::const_iterator from, FamilySet::const_iterator end,
                                 int x)
{
    // Steps double (1, 2, 4 ...) until a value not below x or the end is met, then a binary search
    // runs in the last gap: over 1,3,5,7,9,11,13 with x = 10 the gap is from 7 to the end, and 11
    // is returned.
    std::ptrdiff_t step = 1;
    auto low = from;
    auto high = from;
    while (high != end && *high < x) {
        low = high;
        high = (end - high > step) ? high + step : end;
        step *= 2;
    }
    return std::lower_bound(low, high, x);
}

} // namespace

FamilySet IntersecterListes(const FamilySet &a, const FamilySet &b, ModeListes mode)
{
    // Copy mode ignores b entirely.
    if (mode == ModeListes::Copier)
        return a;
    FamilySet result;
    if (a.empty() || b.empty())
        return result;
    result.reserve(std::min(a.size(), b.size()));
    // Merging is cheapest when the sizes are close; galloping when one set is much smaller.
    if (a.size() * 16 >= b.size() && b.size() * 16 >= a.size()) {
        std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(result));
        return result;
    }
    const FamilySet &small = a.size() <= b.size() ? a : b;
    const FamilySet &large = a.size() <= b.size() ? b : a;
    // Since the small set ascends, each gallop resumes where the previous one stopped, so the
    // large set is crossed once.
    auto position = large.begin();
    for (int x : small) {
        position = gallop(position, large.end(), x);
        // Nothing in the large set is at or above x, so no later member of the small set can
        // match.
        if (position == large.end())
            break;
        if (*position == x)
            result.push_back(x);
    }
    return result;
}

FamilySet FusionNumeros(const FamilySet &a, const FamilySet &b, ModeFusion mode)
{
    // Arguments swapped so the result is the members of b found in a.
    if (mode == ModeFusion::Intersection)
        return IntersecterListes(b, a);
    FamilySet result;
    result.reserve(a.size() + b.size());
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(result));
    return result;
}

FamilySet familiesOfPostings(QByteArrayView postings)
{
    FamilySet families = text::decodePostings(postings);
    // Sorting only when needed keeps the usual, already-ordered case linear; unique then drops the
    // duplicates it brought together.
    if (!std::is_sorted(families.begin(), families.end()))
        std::sort(families.begin(), families.end());
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

FamilySet differenceListes(const FamilySet &a, const FamilySet &b)
{
    FamilySet result;
    result.reserve(a.size());
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(result));
    return result;
}

} // namespace armorist::search
