/*
 * Supplies the one user message that the language table lacks, as fixed text.
 */
#include "search/Messages.h"

namespace armorist::search {

QString texteTropJokers()
{
    return QStringLiteral("L'utilisation des caractères génériques : * et ?\n\r"
                          "a généré trop de critères.\n\r"
                          "\n\r"
                          "Seules les 1000 premiers ont été pris en compte.");
}

} // namespace armorist::search
