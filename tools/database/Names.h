#pragma once

#include "database/Catalogue.h"

#include <QString>

#include <random>

// Family and place names in the manner of each region.
namespace armorist::content {

// A surname in capitals, without particle: "KERGUELEN", "LA ROCHE", "VAN DER HOVE".
QString randomSurname(std::mt19937 &rng, NameStyle style);

// A place name (a fief, a parish): "Kerlouan", "Montbrun", "Villeneuve".
QString randomPlace(std::mt19937 &rng, NameStyle style);

// The name as armorials print it: surname first, the particle after it in parentheses,
// "AUBIGNÉ (d')", "TOUR (de la)", "HOVE (van der)"; some names keep a land name joined,
// "DUPONT DE LIGONNÈS". `place` is a place of the family's region.
QString printedName(std::mt19937 &rng, NameStyle style, const QString &surname,
                    const QString &place);

// The name after "de": "de Kerlouan", "d'Aubigné", "du Plessis-Macé" for "Le Plessis-Macé".
QString withDe(const QString &name);

} // namespace armorist::content
