/*
 * Keeps the shown range d to f, and the enabled state of both page buttons, in step with the hit
 * count, the page size and the page number.
 */
#include "drawings/DrawingPages.h"

#include <algorithm>

namespace armorist::drawings {

int DrawingPages::taille() const
{
    return tous ? nb : nbp;
}

void DrawingPages::nouvellesReponses(int n)
{
    pg = 0;
    nb = n;
    if (nb > 0)
        premierePage();
}

void DrawingPages::premierePage()
{
    pg = 0;
    precedentActif = false;
    suivantActif = false;
    // With tous, taille is nb, so f becomes nb-1 and next stays disabled.
    f = taille() - 1;
    if (f < nb - 1)
        suivantActif = true;
    else
        f = nb - 1;
    d = 0;
}

void DrawingPages::suivante()
{
    const int t = taille();
    ++pg;
    precedentActif = true;
    suivantActif = true;
    f = (pg + 1) * t - 1;
    if (f >= nb - 1) {
        f = nb - 1;
        suivantActif = false;
    }
    d = pg * t;
    // When page pg starts past the last hit, d is put t before f, and a negative d falls back to
    // page 0. For example, with 30 hits and 40 a page, next from page 0 gives f 29 and d -11, so d
    // becomes 0 and pg 0.
    if (f < d)
        d = f - t;
    if (d < 0) {
        d = 0;
        pg = 0;
    }
}

void DrawingPages::precedente()
{
    const int t = taille();
    pg = std::max(0, pg - 1);
    suivantActif = true;
    precedentActif = pg != 0;
    d = pg * t;
    f = (pg + 1) * t - 1;
    if (f < d)
        d = f - t;
    if (d < 0) {
        d = 0;
        pg = 0;
    }
}

void DrawingPages::taillePage(int n)
{
    tous = n <= 0;
    if (!tous)
        nbp = n;
    pg = 0;
    if (nb > 0)
        premierePage();
}

void DrawingPages::vider()
{
    precedentActif = false;
    suivantActif = false;
    d = 0;
    f = -1;
}

} // namespace armorist::drawings
