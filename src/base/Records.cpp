/*
 * Parses the tagged record files into one line table per tag, then splits those records into
 * codes, words, counts and posting lists. splitTagged comes first and routes each line by its
 * two-character tag. The other functions each work on one tag's table and report every line they
 * drop (skip) or keep in a repaired form (flag), with its 0-based position.
 */
#include "base/Records.h"

#include "base/LoadReport.h"
#include "text/Encoding.h"

namespace armorist::base {

namespace {

// Shared reason texts, so identical problems found by different functions fall into one LoadReport
// group per table.
const QString notANumber = QStringLiteral("count is not a number");
const QString badPostings = QStringLiteral("posting list length is not a multiple of 3");
const QString shorterThanCode = QStringLiteral("record shorter than its code");

} // namespace

const QStringList &tagsArx104()
{
    // A tag's position in this list is the index of its table while splitting.
    static const QStringList tags{u"AF"_qs, u"RN"_qs, u"RC"_qs, u"AR"_qs, u"LF"_qs,
                                  u"NB"_qs, u"TM"_qs, u"RM"_qs, u"PM"_qs, u"PX"_qs,
                                  u"PA"_qs, u"LS"_qs, u"RH"_qs, u"QQ"_qs};
    return tags;
}

const QStringList &tagsArx107()
{
    static const QStringList tags{u"DC"_qs, u"DM"_qs, u"CX"_qs, u"CA"_qs, u"SX"_qs,
                                  u"SA"_qs, u"PC"_qs, u"PY"_qs, u"RG"_qs};
    return tags;
}

TaggedRecords splitTagged(const text::TextTable &file, qsizetype firstLine, const QStringList &tags,
                          const QString &fileName, LoadReport &report,
                          const std::function<void()> &everyThousand)
{
    std::vector<text::TextTable> tables(std::size_t(tags.size()));
    for (qsizetype i = 0; i < file.size(); ++i) {
        if (i % 1000 == 0 && everyThousand)
            everyThousand();
        if (i < firstLine)
            continue;
        const QStringView line = file.at(i);
        const QStringView tag = line.left(2);
        // A line shorter than 2, or whose tag is not in the list, is reported and dropped; a kept
        // line loses its tag, so "RMxyz" adds "xyz" to RM.
        const qsizetype t = line.size() < 2 ? -1 : tags.indexOf(tag);
        if (t < 0) {
            report.skip(fileName, QStringLiteral("unknown tag"), i);
            continue;
        }
        tables[std::size_t(t)].append(line.mid(2));
    }
    TaggedRecords records;
    // Every tag gets an entry, which is empty when no line carried that tag.
    for (qsizetype t = 0; t < tags.size(); ++t)
        records.insert(tags[t], std::move(tables[std::size_t(t)]));
    return records;
}

std::optional<Remplacement> parseRemplacement(QStringView record)
{
    if (record.isEmpty())
        return std::nullopt;
    const QChar kind = record[0];
    const QStringView rest = record.mid(1);
    // Kinds '0' and '2' have a 2-character key and every other kind has 1; the kind character
    // itself is not kept. E.g. "0ABxyz" gives "AB" and "xyz", and "1Axyz" gives "A" and "xyz".
    const qsizetype keyLength = kind == u'0' || kind == u'2' ? 2 : 1;
    if (rest.size() < keyLength)
        return std::nullopt;
    return Remplacement{rest.left(keyLength).toString(), rest.mid(keyLength).toString()};
}

std::vector<Remplacement> buildTabRemplace(const text::TextTable &zTsRM, LoadReport &report)
{
    std::vector<Remplacement> pairs;
    pairs.reserve(std::size_t(zTsRM.size()));
    for (qsizetype i = 0; i < zTsRM.size(); ++i) {
        if (auto pair = parseRemplacement(zTsRM.at(i)))
            pairs.push_back(std::move(*pair));
        else
            report.skip(QStringLiteral("RM"), QStringLiteral("record shorter than its key"), i);
    }
    return pairs;
}

std::optional<Nombre> parseNombre(QStringView record)
{
    if (record.size() < 4)
        return std::nullopt;
    bool ok = false;
    // Characters 3-4 must form a number, which is rewritten without leading zeros, so "AB07xyz"
    // gives "AB", "7", "xyz".
    const int value = record.mid(2, 2).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return Nombre{record.left(2).toString(), QString::number(value), record.mid(4).toString()};
}

std::vector<Nombre> buildTabNombres(const text::TextTable &zTsNB, LoadReport &report)
{
    std::vector<Nombre> rows;
    rows.reserve(std::size_t(zTsNB.size()));
    for (qsizetype i = 0; i < zTsNB.size(); ++i) {
        if (auto row = parseNombre(zTsNB.at(i)))
            rows.push_back(std::move(*row));
        else
            report.skip(QStringLiteral("NB"),
                        QStringLiteral("record shorter than 4 or value not a number"), i);
    }
    return rows;
}

CodeSplit splitCode(const text::TextTable &records, int width, ShortRecord shortRecord,
                    bool postings, const QString &table, LoadReport &report)
{
    CodeSplit split;
    // One allocation each: the posting files hold millions of characters.
    split.codes.reserve(records.size(), records.size() * width);
    split.rest.reserve(records.size(), records.characterCount());
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QStringView record = records.at(i);
        // Under Skip a short record is dropped. Otherwise it is kept, with its whole text as the
        // code and an empty rest, so later records keep their positions.
        if (record.size() < width) {
            if (shortRecord == ShortRecord::Skip) {
                report.skip(table, shorterThanCode, i);
                continue;
            }
            report.flag(table, shorterThanCode, i);
        }
        const QStringView rest = record.mid(qMin<qsizetype>(width, record.size()));
        // A posting rest whose length is not a multiple of 3 is kept and only flagged.
        if (postings && !isPostingList(rest))
            report.flag(table, badPostings, i);
        split.codes.append(record.left(width));
        split.rest.append(rest);
    }
    return split;
}

PostingSplit splitPostings(QByteArray content, int width, const QString &table, LoadReport &report)
{
    // Codes in other scripts need the text form (a byte-order mark says they may be there).
    if (!text::isWindows1252(content))
        return splitPostings(text::TextTable::fromContent(content), width, table, report);
    PostingSplit split;
    text::ByteTable records = text::ByteTable::fromContent(std::move(content));
    split.codes.reserve(records.size(), records.size() * width);
    // The callback returns -1 for a record too short for its code, and otherwise width, the count
    // of leading bytes taken as the code.
    records.trimLines([&](qsizetype i, QByteArrayView record) -> qsizetype {
        if (record.size() < width) {
            report.skip(table, shorterThanCode, i);
            return -1;
        }
        if (!isPostingList(record.sliced(width)))
            report.flag(table, badPostings, i);
        // Each code is decoded from Windows-1252 into text.
        split.codes.append(text::fromWindows1252(record.first(width)));
        return width;
    });
    split.postings = std::move(records);
    return split;
}

PostingSplit splitPostings(const text::TextTable &records, int width, const QString &table,
                           LoadReport &report)
{
    CodeSplit split = splitCode(records, width, ShortRecord::Skip, true, table, report);
    // The text path reports the same way and returns the rests as a byte table.
    return {std::move(split.codes), text::ByteTable::fromLines(split.rest)};
}

CountSplit splitCount(const text::TextTable &records, bool withWords, const QString &table,
                      LoadReport &report)
{
    CountSplit split;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QStringView record = records.at(i);
        const qsizetype dollar = record.indexOf(u'$');
        // dollar < 2 means either no '$' (-1) or a '$' inside the 2-character code. With words
        // such a line is dropped; without them it is kept, with its code cut at the '$' or at 2
        // characters.
        if (dollar < 2) {
            const QString why = dollar < 0 ? QStringLiteral("no '$' before the count")
                                           : QStringLiteral("record shorter than its code");
            if (withWords) {
                report.skip(table, why, i);
                continue;
            }
            report.flag(table, why, i);
        }
        QStringView count;
        if (dollar >= 0) {
            count = record.mid(dollar + 1);
            if (!isNumber(count))
                report.flag(table, notANumber, i);
        }
        // E.g. with words, "ABlion$12" gives code "AB", word "lion" and count "12".
        split.codes.append(record.left(dollar < 0 ? 2 : qMin<qsizetype>(2, dollar)));
        if (withWords)
            split.words.append(record.mid(2, dollar - 2));
        split.counts.append(count);
    }
    return split;
}

QList<QStringView> splitFields(QStringView line, int count)
{
    QList<QStringView> fields;
    fields.reserve(count);
    for (int f = 0; f < count - 1; ++f) {
        // E.g. "a¤b" with count 3 gives "a", "" and "b": a missing separator yields an empty
        // field, and the remainder still goes to the last field.
        const qsizetype sep = line.indexOf(u'¤');
        if (sep < 0) {
            fields.append(QStringView());
            continue;
        }
        fields.append(line.left(sep));
        line = line.mid(sep + 1);
    }
    fields.append(line);
    return fields;
}

bool isNumber(QStringView text)
{
    // Whatever toInt accepts counts as a number, so a sign is allowed and an empty text is not a
    // number.
    bool ok = false;
    (void)text.toInt(&ok);
    return ok;
}

bool isPostingList(QStringView postings)
{
    // Each posting is taken as 3 characters; an empty list passes.
    return postings.size() % 3 == 0;
}

bool isPostingList(QByteArrayView postings)
{
    return postings.size() % 3 == 0;
}

} // namespace armorist::base
