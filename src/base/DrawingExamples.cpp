/*
 * Parses the three drawing-example files into tables. Each kept blasons.txt line adds one entry to
 * all five tsDs text tables, codesmots.txt becomes the indexed codes tsDsK and words tsDsM, and
 * motslst.txt is kept as it is.
 */
#include "base/DrawingExamples.h"

#include "base/LoadReport.h"
#include "base/Records.h"

namespace armorist::base {

namespace {

constexpr qsizetype imageCodeLength = 13;

} // namespace

void DrawingExamples::RepriseBases(const text::TextTable &blasons, const text::TextTable &codesmots,
                                   text::TextTable motslst, LoadReport &report)
{
    *this = DrawingExamples();
    const QString blasonsName = QStringLiteral("dessins/blasons.txt");
    for (qsizetype i = 0; i < blasons.size(); ++i) {
        const QStringView line = blasons.at(i);
        const QStringView rest = line.mid(imageCodeLength);
        // A line is kept only with a full image code followed by at least three separators, that
        // is four fields. Skipped lines add no entry to any of the five tables, which stay the
        // same length.
        if (line.size() < imageCodeLength || rest.count(u'¤') < 3) {
            report.skip(blasonsName, QStringLiteral("shorter than an image code and 3 fields"), i);
            continue;
        }
        const QList<QStringView> fields = splitFields(rest, 4);
        tsDsImag.append(line.left(imageCodeLength));
        tsDsNom.append(fields[0]);
        tsDsCom.append(fields[1]);
        tsDsBla.append(fields[2]);
        tsDsCodes.append(fields[3]);
    }
    CodeSplit vocabulary = splitCode(codesmots, 2, ShortRecord::Skip, false,
                                     QStringLiteral("dessins/codesmots.txt"), report);
    tsDsK = IndexedTable(std::move(vocabulary.codes));
    tsDsM = IndexedTable(std::move(vocabulary.rest));
    motsListe = std::move(motslst);
}

} // namespace armorist::base
