/*
 * Drawing search: the criteria text becomes vocabulary codes, then each drawing's code string is
 * scanned for all of them, and matching drawing numbers come back as sorted text.
 */
#include "search/DrawingSearch.h"

#include "base/DrawingExamples.h"
#include "search/Analysers.h"
#include "search/TestsCodes.h"
#include "text/TextTable.h"

#include <algorithm>
#include <vector>

namespace armorist::search {

QStringList EXRHrecherche(const text::TextTable &T1, const QStringList &TlisCodes,
                          const ProgressCallback &progress)
{
    QStringList hits;
    if (TlisCodes.isEmpty())
        return hits;
    std::vector<std::uint32_t> codes;
    for (const QString &code : TlisCodes)
        codes.push_back(codeCompact(code));
    const int n = int(T1.size());
    ProgressReporter avance(progress, n, 64);
    for (int i = 0; i < n; ++i) {
        avance.step(i);
        const QStringView chaine = T1.at(i);
        const qsizetype nbCodes = chaine.size() / 2;
        // A code counts as found at any position k (characters 2k and 2k+1), in any order, and
        // several query codes may share one position.
        const bool tous = nbCodes > 0 && std::all_of(codes.begin(), codes.end(), [&](auto code) {
                              for (qsizetype k = 0; k < nbCodes; ++k) {
                                  if (codeCompact(chaine.mid(2 * k, 2)) == code)
                                      return true;
                              }
                              return false;
                          });
        if (tous)
            hits.append(QString::number(i));
    }
    // Numbers were added in ascending order; sorting as text reorders them, so 2 and 10 come out
    // as "10", "2".
    hits.sort();
    return hits;
}

QStringList rechercheDessins(QStringView criteres, const base::DrawingExamples &dessins,
                             const ProgressCallback &progress)
{
    if (criteres.isEmpty())
        return {};
    // The vocabulary pairs the drawing words tsDsM with their parallel codes tsDsK.
    const QStringList codes = RH_ANAL_Dess(criteres, Lexique{dessins.tsDsM, dessins.tsDsK});
    // No recognised word means no scan at all.
    return codes.isEmpty() ? QStringList() : EXRHrecherche(dessins.tsDsCodes, codes, progress);
}

} // namespace armorist::search
