/*
 * Tells apart the criteria that carry a typed text from the two picked from lists.
 */
#include "search/Criteres.h"

namespace armorist::search {

bool estCritereTexte(Critere c)
{
    return c != Armoriaux && c != PaysRegions;
}

} // namespace armorist::search
