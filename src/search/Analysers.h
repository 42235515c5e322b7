#pragma once

#include "search/Analysis.h"
#include "search/Progress.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace armorist::base {
struct Base;
class IndexedTable;
} // namespace armorist::base

namespace armorist::text {
class TextTable;
}

namespace armorist::search {

// A dictionary: a word list and its parallel code list.
struct Lexique
{
    const base::IndexedTable &mots;
    const base::IndexedTable &codes;

    // The code of the first word equal to mot (letter case ignored); empty when there is none.
    QStringView code(QStringView mot) const;
};

// Blazon words (criteria 2 and 10, simple search), looked up in the main-word dictionary, then
// in the term dictionary:
//   "d'or au lion de sable" -> or, lion, sable (d, au, de are stop words)
//   "(aigle vautour buse) lion" -> lion, and one OR group of three words; co = 1
//   "[fasce ondée] lion" -> fasce, ondée, lion, and the associated group code(fasce)+code(ondée)
//   "trois lions", "3 lions" -> lions qualified by the number's code
//   "<au naturel>" -> one expression looked up whole
// With sansEmaux the rows of the 15 tinctures are dropped.
AnalyseBlason RH_ANAL_MOTS(QStringView txts, const base::Base &base, bool sansEmaux);

// Motto, name and comment words: AND words, "(TOUR TOURS)" OR groups, and the wildcards "*"
// (any run of characters) and "?" (one character), a wildcard word standing for the OR group of
// the dictionary words it matches, at most 1000 (then tropJokers). Stop words are kept.
// listeMots is the dictionary in its order (what wildcards scan, compared case-sensitively);
// mots/codes find a word, letter case ignored.
AnalyseIndex RH_ANAL_DevNomCom(QStringView ztx, const text::TextTable &listeMots,
                               const Lexique &lexique, const ProgressCallback &progress = {});

// Crest and supporter words: plain words coded by the term dictionary (with number qualifiers),
// OR groups coded by the crest or supporter dictionary. Words of one character and stop words
// are dropped.
Tanaly RH_ANAL_CimSup(QStringView ztx, const Lexique &groupes, const base::Base &base);

// Class items " <* name >" as the class pickers write them, looked up in a class list
// (tsClassesA or tsClassesE: a flag character then the name). Anything else is ignored.
// " <* Oiseaux >" with Oiseaux the third class -> {"03", "* oiseaux"}.
std::vector<ClasseCritere> RH_ANAL_ClasAjEx(QStringView txts, const QStringList &classes);

// Drawing words: upper-cased, cut at the blazon separators, words of two characters or more,
// sorted without duplicates; the codes of those in the vocabulary, in that order.
QStringList RH_ANAL_Dess(QStringView text, const Lexique &vocabulaire);

} // namespace armorist::search
