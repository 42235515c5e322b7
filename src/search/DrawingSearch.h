#pragma once

#include "search/Progress.h"

#include <QStringList>
#include <QStringView>

namespace armorist::base {
class DrawingExamples;
}

namespace armorist::text {
class TextTable;
}

namespace armorist::search {

// The drawings whose code string holds every query code (at code positions 1, 3, 5 ...):
// their numbers as decimal text, sorted as text ("10" before "9"). A code string shorter than
// two characters matches nothing; an empty query matches nothing.
QStringList EXRHrecherche(const text::TextTable &T1, const QStringList &TlisCodes,
                          const ProgressCallback &progress = {});

// The hit list of a drawing search on the criteria text (RechercheZON, RechercheERD without
// their widgets): the words analysed by RH_ANAL_Dess, then EXRHrecherche. Empty when the text
// is empty or no word is in the vocabulary.
QStringList rechercheDessins(QStringView criteres, const base::DrawingExamples &dessins,
                             const ProgressCallback &progress = {});

} // namespace armorist::search
