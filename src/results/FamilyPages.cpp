#include "results/FamilyPages.h"

#include <algorithm>

namespace armorist::results {

namespace {

std::vector<int> enAvant(int numD, int n, int total, const std::function<bool(int)> &qualifie)
{
    std::vector<int> page;
    for (int f = std::max(numD, 0); f < total && int(page.size()) < n; ++f) {
        if (qualifie(f))
            page.push_back(f);
    }
    return page;
}

// The last n qualifying families up to numD, in increasing order.
std::vector<int> enArriere(int numD, int n, int total, const std::function<bool(int)> &qualifie)
{
    std::vector<int> page;
    for (int f = std::min(numD, total - 1); f >= 0 && int(page.size()) < n; --f) {
        if (qualifie(f))
            page.push_back(f);
    }
    std::reverse(page.begin(), page.end());
    return page;
}

} // namespace

std::vector<int> pageComplete(int numD, int sens, int n, int total,
                              const std::function<bool(int)> &qualifie)
{
    if (n <= 0)
        return {};
    if (sens >= 0) {
        std::vector<int> page = enAvant(numD, n, total, qualifie);
        return page.empty() ? enArriere(numD, n, total, qualifie) : page;
    }
    std::vector<int> page = enArriere(numD, n, total, qualifie);
    return page.empty() ? enAvant(numD, n, total, qualifie) : page;
}

// With no more results than a page holds, the page is every result: it then starts at 0 whatever
// moved it, so that a name of the list is always the result at DebRH + its index.
void PageResultats::debut(int nbNoms, int nbResultats)
{
    DebRH = 0;
    FinRH = std::min(nbNoms - 1, nbResultats - 1);
    precedent = false;
    suivant = FinRH < nbResultats - 1;
}

void PageResultats::precedente(int nbNoms, int nbResultats)
{
    DebRH = std::max(DebRH - nbNoms, 0);
    FinRH = std::min(DebRH + nbNoms - 1, nbResultats - 1);
    precedent = DebRH != 0;
    suivant = FinRH < nbResultats - 1;
}

void PageResultats::suivante(int nbNoms, int nbResultats)
{
    FinRH = std::min(FinRH + nbNoms, nbResultats - 1);
    DebRH = std::max(FinRH - nbNoms + 1, 0);
    precedent = DebRH != 0;
    suivant = FinRH < nbResultats - 1;
}

void PageResultats::changerTaille(int nbNoms, int nbResultats)
{
    allerA(DebRH, nbNoms, nbResultats);
}

void PageResultats::allerA(int position, int nbNoms, int nbResultats)
{
    if (position >= 0)
        DebRH = position;
    if (nbResultats <= nbNoms)
        DebRH = 0;
    FinRH = std::min(DebRH + nbNoms - 1, nbResultats - 1);
    // A page that would start past the last result ends on it instead.
    if (DebRH > FinRH)
        DebRH = std::max(FinRH - nbNoms + 1, 0);
    precedent = DebRH > 0;
    suivant = FinRH < nbResultats - 1;
}

} // namespace armorist::results
