// The page arithmetic of the family lists: the complete list's walk over the families of the
// selected armorials, and the result pages with their paging buttons.

#include "results/FamilyPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using armorist::results::pageComplete;
using armorist::results::PageResultats;

namespace {

struct Marche
{
    const char *nom;
    std::string familles; // 'A': its armorial is selected, '.': not
    int numD;
    int sens;
    int n;
    std::vector<int> page;
};

class CompleteListWalk : public testing::TestWithParam<Marche>
{
};

TEST_P(CompleteListWalk, PageFromAFamily)
{
    const Marche &m = GetParam();
    const auto qualifie = [&m](int f) { return m.familles[std::size_t(f)] == 'A'; };
    EXPECT_EQ(pageComplete(m.numD, m.sens, m.n, int(m.familles.size()), qualifie), m.page);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CompleteListWalk,
    testing::Values(Marche{"first", "AAAAAAAAAA", 0, 1, 3, {0, 1, 2}},
                    Marche{"short_last", "AAAAAAAAAA", 8, 1, 3, {8, 9}},
                    Marche{"beyond_end_shows_the_last_page", "AAAAAAAAAA", 10, 1, 3, {7, 8, 9}},
                    Marche{"backward", "AAAAAAAAAA", 6, -1, 3, {4, 5, 6}},
                    Marche{"backward_short", "AAAAAAAAAA", 1, -1, 3, {0, 1}},
                    Marche{"skips_unselected", "A.A.A.A.A.", 1, 1, 3, {2, 4, 6}},
                    // Next with only unselected families left: the same last page again.
                    Marche{"next_at_the_end", "AAAAA.....", 5, 1, 3, {2, 3, 4}},
                    // Previous with only unselected families before: the page from 5 again.
                    Marche{"previous_at_the_start", ".....AAAAA", 4, -1, 3, {5, 6, 7}},
                    Marche{"page_larger_than_the_selection", "..A..A..A.", 0, 1, 100, {2, 5, 8}},
                    Marche{"nothing_selected", "..........", 0, 1, 3, {}},
                    Marche{"before_the_first_family", "AAAAAAAAAA", -1, -1, 3, {0, 1, 2}}),
    [](const testing::TestParamInfo<Marche> &info) { return info.param.nom; });

// One paging command and the page it leads to.
struct Pas
{
    enum Commande
    {
        Debut,
        Precedente,
        Suivante,
        Taille,
        AllerA,
    } commande;
    int nbNoms;
    int nbResultats;
    int position; // AllerA only
    int deb;
    int fin;
    bool precedent;
    bool suivant;
};

void executer(PageResultats &page, const Pas &p)
{
    switch (p.commande) {
    case Pas::Debut:
        page.debut(p.nbNoms, p.nbResultats);
        break;
    case Pas::Precedente:
        page.precedente(p.nbNoms, p.nbResultats);
        break;
    case Pas::Suivante:
        page.suivante(p.nbNoms, p.nbResultats);
        break;
    case Pas::Taille:
        page.changerTaille(p.nbNoms, p.nbResultats);
        break;
    case Pas::AllerA:
        page.allerA(p.position, p.nbNoms, p.nbResultats);
        break;
    }
}

TEST(ResultPages, FollowTheCommands)
{
    const std::vector<Pas> pas{
        {Pas::Debut, 100, 250, 0, 0, 99, false, true},
        {Pas::Suivante, 100, 250, 0, 100, 199, true, true},
        // The last page ends on the last result and overlaps the one before.
        {Pas::Suivante, 100, 250, 0, 150, 249, true, false},
        {Pas::Precedente, 100, 250, 0, 50, 149, true, true},
        {Pas::Precedente, 100, 250, 0, 0, 99, false, true},
        // A new page size keeps the first result.
        {Pas::AllerA, 100, 250, 120, 120, 219, true, true},
        {Pas::Taille, 200, 250, 0, 120, 249, true, false},
        // A text that no name begins with keeps the page.
        {Pas::AllerA, 200, 250, -1, 120, 249, true, false},
        {Pas::Taille, 100, 250, 0, 120, 219, true, true},
        // With every result on one page the page starts at the first, whatever moved it, so
        // that the names list and the families it stands for stay in step.
        {Pas::Taille, 500, 250, 0, 0, 249, false, false},
        {Pas::AllerA, 500, 250, 200, 0, 249, false, false},
        {Pas::Debut, 100, 40, 0, 0, 39, false, false},
        {Pas::Debut, 100, 100, 0, 0, 99, false, false},
        {Pas::Suivante, 100, 101, 0, 1, 100, true, false},
        // A search that found nothing leaves an empty page.
        {Pas::AllerA, 100, 0, 5, 0, -1, false, false},
    };
    PageResultats page;
    for (std::size_t i = 0; i < pas.size(); ++i) {
        const Pas &p = pas[i];
        executer(page, p);
        EXPECT_EQ(page.DebRH, p.deb) << "step " << i;
        EXPECT_EQ(page.FinRH, p.fin) << "step " << i;
        EXPECT_EQ(page.precedent, p.precedent) << "step " << i;
        EXPECT_EQ(page.suivant, p.suivant) << "step " << i;
    }
}

} // namespace
