#pragma once

#include <QList>
#include <QString>

namespace armorist::search {

// What the engine asks the interface to tell the user: rows of the language table, and one
// fixed text that the table does not hold. The engine never shows anything itself.
namespace message {
inline constexpr int tousPaysSelectionnes = 138; // no country ticked: all are selected
inline constexpr int aucunBlason = 142;          // nothing found
inline constexpr int memeMotDeuxZones = 144;     // a word both to find and to exclude
inline constexpr int paysArmoriauxSeuls = 166;   // countries or armorials alone
// Not a row: the wildcard message, texteTropJokers().
inline constexpr int tropJokers = -1;
} // namespace message

// "Too many wildcard matches": four lines, each break a line feed then a carriage return.
QString texteTropJokers();

} // namespace armorist::search
