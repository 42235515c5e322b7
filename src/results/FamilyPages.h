#pragma once

#include <functional>
#include <vector>

namespace armorist::results {

// The page of the complete family list that starts at family numD (ChargementBlasons): at most
// n families that qualify (their armorial is selected for the side), in family order.
// Forward (sens 1): the first n qualifying families from numD on; when none follows, the last
// n up to numD. Backward (sens -1): the last n qualifying families up to numD; when none
// precedes, the first n from numD on. Empty when no family qualifies at all.
//   qualifying 0..9, n 3: (4, 1) -> 4 5 6; (8, 1) -> 8 9; (12, 1) -> 7 8 9; (1, -1) -> 0 1.
std::vector<int> pageComplete(int numD, int sens, int n, int total,
                              const std::function<bool(int)> &qualifie);

// Which results a side shows in result mode, and which paging buttons are enabled. Positions
// are in LignesResultat and Candidats; the last position is the result count - 1.
class PageResultats
{
  public:
    int DebRH = 0;
    int FinRH = 0;
    bool precedent = false;
    bool suivant = false;

    // h_LRG: the first page.
    void debut(int nbNoms, int nbResultats);
    // h_GPR and h_GSU. The last page is always full: after 0-99 and 100-199 of 250 results,
    // next shows 150-249.
    void precedente(int nbNoms, int nbResultats);
    void suivante(int nbNoms, int nbResultats);
    // whCBNomsGChange: the page keeps its first result.
    void changerTaille(int nbNoms, int nbResultats);
    // whcp_EdGKeyUp: the page from the result at position (unchanged when position is -1).
    void allerA(int position, int nbNoms, int nbResultats);
};

} // namespace armorist::results
