/*
 * Looks up typed words in folded word arrays. Both searches fold the text with DesaccentuerMaj and
 * return the first index whose entry begins with it. ChercheMot scans the first n entries in
 * order, and ChercheBloc first narrows the range to the block the trigram index gives for the
 * first one to three letters. estExpression checks a picker rank against the PX codes.
 */
#include "search/WordLookup.h"

#include "base/Base.h"
#include "base/TrigramIndex.h"
#include "text/CharTables.h"
#include "text/Normalize.h"
#include "text/TextTable.h"

#include <algorithm>

namespace armorist::search {

int ChercheMot(QStringView texte, int n, const text::TextTable &tS)
{
    const QString t = text::DesaccentuerMaj(texte);
    // An n beyond the table is cut to its size. Entries are compared as stored, so the array must
    // already be folded.
    n = std::min(n, int(tS.size()));
    for (int i = 0; i < n; ++i) {
        if (tS.at(i).startsWith(t))
            return i;
    }
    return -1;
}

int ChercheBloc(QStringView texte, int n, const base::TrigramIndex &index,
                const text::TextTable &mots)
{
    const QString t = text::DesaccentuerMaj(texte);
    if (t.isEmpty())
        return -1;
    int debut = 0;
    int fin = n;
    // The block key stops before a separator: "LI ON" gives "LI", "L" gives length 1, and
    // "LIONCEAU" gives "LIO".
    const int longueur = (t.size() == 1 || text::estSepBlason(t[1]))   ? 1
                         : (t.size() == 2 || text::estSepBlason(t[2])) ? 2
                                                                       : 3;
    const int ligne = index.premiereLigne(QStringView(t).left(longueur));
    if (ligne >= 0) {
        // A block runs from just after the previous index line's number to this line's number. A
        // key the index lacks leaves the whole range 0 to n.
        debut = ligne == 0 ? 0 : index.numero(ligne - 1) + 1;
        fin = index.numero(ligne);
        // An empty block of two or three letters widens to the word that follows.
        if (longueur > 1 && debut > fin)
            ++fin;
    }
    if (t.size() == 1)
        return debut;
    // The end is cut to the last word. Unlike in ChercheMot, each word is folded at comparison
    // time.
    fin = std::min(fin, int(mots.size()) - 1);
    for (int i = std::max(0, debut); i <= fin; ++i) {
        if (text::DesaccentuerMaj(mots.at(i)).startsWith(t))
            return i;
    }
    return -1;
}

bool estExpression(const base::Base &base, int rang)
{
    return rang >= 0 && rang < base.tsLsCodes.size() &&
           base.tsPxCodes.IndexOf(base.tsLsCodes.at(rang)) >= 0;
}

} // namespace armorist::search
