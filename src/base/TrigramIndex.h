#pragma once

#include "text/TextTable.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace armorist::base {

class LoadReport;

// A prefix index over a list sorted by its folded first three letters (family names, name
// words, comment words). Line i stands for the trigram of the letters A-Z numbered i in the
// order AAA, AAB ... ZZZ (i = 676 x + 26 y + z) and holds the 0-based row, in the target list,
// of the last entry whose first three letters sort at or before that trigram.
// Its text form is the trigram followed by the record: "AAA0000000012".
class TrigramIndex
{
  public:
    static constexpr int nbTrigrammes = 26 * 26 * 26;

    TrigramIndex() = default;
    // Prefixes the first 17576 records of a tag (AF, RN, RC); the caller checks that there are
    // that many. Positions 1-10 of a record are the row; a record whose row is not a number is
    // reported and takes the row of the line before it (-1 on line 0), so its block is empty.
    TrigramIndex(const text::TextTable &records, const QString &tag, LoadReport &report);

    bool isEmpty() const { return m_rows.empty(); }
    qsizetype size() const { return qsizetype(m_rows.size()); }

    // "AAA" for line 0, "AZZ" for 675, "BAA" for 676, "ZZZ" for 17575.
    static QString trigramme(int line);
    // The row of line (positions 4-13 of the line read as a number); -1 out of range.
    int numero(int line) const;
    // The first line whose trigram begins with prefix (one to three capitals A-Z): the line the
    // scan "first line whose first n characters equal the text's" stops at. -1 when the prefix
    // is empty, longer than three, holds a character outside A-Z, or the index is empty.
    // "D" -> 2028 (DAA), "LE" -> 7540 (LEA), "ZZZ" -> 17575.
    int premiereLigne(QStringView prefix) const;

  private:
    std::vector<int> m_rows;
};

} // namespace armorist::base
