#pragma once

#include "database/Catalogue.h"

#include <QString>

#include <random>

// The French prose of the armorials: comments on the families, and their mottos.
namespace armorist::content {

// "Seigneurs de Kerlouan, évêché de Léon, maintenue de noblesse en 1669": fiefs and towns of
// the family's region.
QString randomComment(std::mt19937 &rng, const Region &region);

// A motto in capitals, Latin or French: "FIDES ET VIRTUS", "PLUTÔT MOURIR QUE FAILLIR".
QString randomMotto(std::mt19937 &rng);

} // namespace armorist::content
