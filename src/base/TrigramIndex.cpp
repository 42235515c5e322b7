/*
 * Builds the trigram prefix index from the leading row number of each of the first 17576 records
 * of a tag. It converts between a line, its three letters and a prefix of one to three capitals.
 * premiereLigne uses the stored rows only to refuse an empty index.
 */
#include "base/TrigramIndex.h"

#include "base/LoadReport.h"

namespace armorist::base {

TrigramIndex::TrigramIndex(const text::TextTable &records, const QString &tag, LoadReport &report)
{
    Q_ASSERT(records.size() >= nbTrigrammes);
    m_rows.reserve(nbTrigrammes);
    int previous = -1;
    for (int i = 0; i < nbTrigrammes; ++i) {
        bool ok = false;
        // The first ten characters are trimmed before conversion, so padded numbers such as "
        // 12" read as 12.
        const int row = records.at(i).left(10).trimmed().toInt(&ok);
        if (!ok) {
            report.flag(tag, QStringLiteral("row number is not a number"), i);
            m_rows.push_back(previous);
            continue;
        }
        m_rows.push_back(row);
        previous = row;
    }
    // Records past the last trigram are reported but not stored, so size() is 17576 after any
    // load.
    for (qsizetype i = nbTrigrammes; i < records.size(); ++i)
        report.skip(tag, QStringLiteral("record beyond the 17576 trigrams"), i);
}

QString TrigramIndex::trigramme(int line)
{
    Q_ASSERT(line >= 0 && line < nbTrigrammes);
    // Base-26 digits of the line: 7540 -> 7540/676 = 11 (L), 7540/26 % 26 = 4 (E), 7540 % 26 = 0
    // (A), giving "LEA".
    const QChar letters[3] = {QChar(u'A' + line / 676), QChar(u'A' + line / 26 % 26),
                              QChar(u'A' + line % 26)};
    return QString(letters, 3);
}

int TrigramIndex::numero(int line) const
{
    return line >= 0 && line < size() ? m_rows[std::size_t(line)] : -1;
}

int TrigramIndex::premiereLigne(QStringView prefix) const
{
    if (isEmpty() || prefix.isEmpty() || prefix.size() > 3)
        return -1;
    static constexpr int weights[3] = {676, 26, 1};
    int line = 0;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        const char16_t c = prefix[i].unicode();
        if (c < u'A' || c > u'Z')
            return -1;
        // Missing trailing letters count as A, so the result is the line of the first trigram with
        // that prefix: "LE" -> 11 x 676 + 4 x 26 = 7540.
        line += (c - u'A') * weights[i];
    }
    return line;
}

} // namespace armorist::base
