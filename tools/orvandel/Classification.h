#pragma once

#include "heraldry/Blazon.h"
#include "heraldry/RandomArms.h"

#include <QString>
#include <QStringList>

namespace armorist::content {

// The six levels of the classification of arms, by their main figure:
// class ¤ sub-class ¤ field ¤ number of figures ¤ their tincture ¤ what accompanies them.
// "Quadrupèdes", "Lion", "Azur", "3 lions", "Or", "Accompagné". The levels a kind of arms
// does not use are empty, always at the end, and every sub-class uses the same levels.
QStringList classify(const Arms &arms);

// "Azur", "Gueules", "Contre-hermine", "Au naturel".
QString tinctureLabel(Tincture tincture);

} // namespace armorist::content
