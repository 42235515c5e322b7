#pragma once

#include "search/FamilySets.h"
#include "text/TextTable.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace armorist::search {

// Calls visit(family, line) for each family of the set, in order, with its line of the table.
// The lines of a block of families are looked up, and their characters asked of the memory,
// while the block before is visited: the families of a search are scattered over tables larger
// than the caches, and the tests branch on every character they read, which keeps the
// processor from running ahead by itself.
template <typename Visit>
void forEachLine(const text::TextTable &table, const FamilySet &familles, Visit visit)
{
    constexpr std::size_t bloc = 16;
    std::array<std::array<QStringView, bloc>, 2> lignes;
    const auto preparer = [&](std::size_t debut, std::array<QStringView, bloc> &l) {
        const std::size_t n = std::min(bloc, familles.size() - debut);
        for (std::size_t k = 0; k < n; ++k)
            l[k] = table.value(familles[debut + k]);
        for (std::size_t k = 0; k < n; ++k)
            __builtin_prefetch(l[k].data());
    };
    if (!familles.empty())
        preparer(0, lignes[0]);
    for (std::size_t debut = 0, b = 0; debut < familles.size(); debut += bloc, b ^= 1) {
        if (debut + bloc < familles.size())
            preparer(debut + bloc, lignes[b ^ 1]);
        const std::size_t n = std::min(bloc, familles.size() - debut);
        for (std::size_t k = 0; k < n; ++k)
            visit(familles[debut + k], lignes[b][k]);
    }
}

} // namespace armorist::search
