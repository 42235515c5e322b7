#pragma once

#include "text/TextTable.h"

#include <QStringList>

namespace armorist::base {

class LoadReport;

// The heraldic classes and their words, for the inclusion (A) and exclusion (E) class pickers.
// A class line is a flag "0" and the class name; a word line is the class number (2 digits),
// the word number in its class (3 digits), the word's code (2), a flag "0" and the label. The
// flags are the pickers' selection: each picker changes only its own lists.
// The PC record "Animaux¤01Lion§02Aigle§", third of its file, gives the class line "0Animaux"
// and the word lines "03001010Lion" and "03002020Aigle".
class ClassLists
{
  public:
    void construire(const text::TextTable &zTsPC, LoadReport &report);

    QStringList tsClassesA;
    QStringList tsClassesE;
    QStringList tsSousClassesA;
    QStringList tsSousClassesE;
    int nbClasses = 0;
};

} // namespace armorist::base
