#pragma once

#include <QStringView>

namespace armorist::base {
struct Base;
class TrigramIndex;
} // namespace armorist::base
namespace armorist::text {
class TextTable;
}

namespace armorist::search {

// ChercheMot: the first of the n words of a folded search array (majRS, majCM, majDV, majSM)
// that begins with the folded text; -1 when none does. An empty text gives 0 when n > 0.
// {"AIGLE", "LION", "LIONCEAU"}: "lïon" -> 1, "LIONC" -> 2, "LOUP" -> -1.
int ChercheMot(QStringView texte, int n, const text::TextTable &tS);

// ChercheBloc: the first of the n words (sorted by their folded first three letters) whose
// folded form begins with the folded text, searched in the block of the text's first one to
// three letters in the trigram index; -1 when none does or for an empty text. A one-character
// text gives the start of its block.
int ChercheBloc(QStringView texte, int n, const base::TrigramIndex &index,
                const text::TextTable &mots);

// A word of the blazon word pickers (rank in tsLsMots) is an expression when its code is a PX
// code: the pickers add it between angle brackets.
bool estExpression(const base::Base &base, int rang);

} // namespace armorist::search
