#include "TextTables.h"
#include "base/IndexedTable.h"
#include "base/LoadReport.h"
#include "base/Records.h"
#include "base/TrigramIndex.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace armorist::base;
using armorist::testing::lines;
using armorist::testing::table;
using armorist::text::TextTable;

namespace {

const LoadIssue *issue(const LoadReport &report, const QString &table)
{
    for (const LoadIssue &i : report.issues()) {
        if (i.table == table)
            return &i;
    }
    return nullptr;
}

} // namespace

TEST(TaggedSplit, HeaderOfArx104IsSkippedFirstLineOfArx107IsRead)
{
    const TextTable file =
        table({u"TMxxheader with a valid tag"_qs, u"TMT1or"_qs, u"tmT2lower case"_qs,
               u"ZZunknown"_qs, u"T"_qs, u"TM"_qs, u"PMP1lion"_qs});
    LoadReport report;
    TaggedRecords r104 = splitTagged(file, 1, tagsArx104(), u"bases/ARX104"_qs, report);
    EXPECT_EQ(lines(r104.value(u"TM"_qs)), (QStringList{u"T1or"_qs, QString()}));
    EXPECT_EQ(lines(r104.value(u"PM"_qs)), QStringList{u"P1lion"_qs});
    // Lower-case, unknown and too-short tags are dropped and counted.
    ASSERT_NE(issue(report, u"bases/ARX104"_qs), nullptr);
    EXPECT_EQ(issue(report, u"bases/ARX104"_qs)->count, 3);
    EXPECT_EQ(issue(report, u"bases/ARX104"_qs)->firstLine, 2);

    const TextTable file107 = table({u"PYFRFrance"_qs, u"TMT1or"_qs, u"PYBEBelgique"_qs});
    LoadReport report107;
    TaggedRecords r107 = splitTagged(file107, 0, tagsArx107(), u"bases/ARX107"_qs, report107);
    EXPECT_EQ(lines(r107.value(u"PY"_qs)), (QStringList{u"FRFrance"_qs, u"BEBelgique"_qs}));
    EXPECT_FALSE(r107.contains(u"TM"_qs)); // a tag of the other file has no table here
    EXPECT_EQ(report107.skippedLines(), 1);
}

TEST(TaggedSplit, ProgressAtEveryThousandthLineIndexZeroIncluded)
{
    TextTable file;
    for (int i = 0; i < 2001; ++i)
        file.append(u"QQx"_qs);
    LoadReport report;
    int ticks = 0;
    const TaggedRecords r = splitTagged(file, 1, tagsArx104(), u"f"_qs, report, [&] { ++ticks; });
    EXPECT_EQ(ticks, 3); // lines 0, 1000, 2000
    EXPECT_EQ(r.value(u"QQ"_qs).size(), 2000);
}

TEST(Records, ReplacementPairs)
{
    struct Case
    {
        QString record;
        std::optional<std::pair<QString, QString>> pair;
    } cases[] = {
        {u"0abxyz"_qs, {{u"ab"_qs, u"xyz"_qs}}},
        {u"2abxyz"_qs, {{u"ab"_qs, u"xyz"_qs}}},
        {u"1abxyz"_qs, {{u"a"_qs, u"bxyz"_qs}}},
        {u"Xé"_qs, {{u"é"_qs, QString()}}},
        {u"0a"_qs, std::nullopt},
        {u"1"_qs, std::nullopt},
        {QString(), std::nullopt},
    };
    for (const Case &c : cases) {
        const auto pair = parseRemplacement(c.record);
        ASSERT_EQ(pair.has_value(), c.pair.has_value()) << c.record.toStdString();
        if (pair) {
            EXPECT_EQ(pair->cle, c.pair->first);
            EXPECT_EQ(pair->remplacement, c.pair->second);
        }
    }
    LoadReport report;
    const auto pairs = buildTabRemplace(table({u"1&et"_qs, u"0x"_qs, u"0##de "_qs}), report);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[1].cle, u"##"_qs); // file order kept past the refused record
    EXPECT_EQ(report.skippedLines(), 1);
}

TEST(Records, NumberWords)
{
    struct Case
    {
        QString record;
        QStringList row; // empty: refused
    } cases[] = {
        {u"AB07sept"_qs, {u"AB"_qs, u"7"_qs, u"sept"_qs}},
        {u"AC10dix"_qs, {u"AC"_qs, u"10"_qs, u"dix"_qs}},
        {u"AD00"_qs, {u"AD"_qs, u"0"_qs, QString()}},
        {u"ABx7sept"_qs, {}},
        {u"AB7"_qs, {}},
    };
    for (const Case &c : cases) {
        const auto row = parseNombre(c.record);
        ASSERT_EQ(row.has_value(), !c.row.isEmpty()) << c.record.toStdString();
        if (row) {
            EXPECT_EQ((QStringList{row->code, row->valeur, row->mot}), c.row);
        }
    }
}

TEST(Records, CodeSplitsKeepRanksWhereTheyMatter)
{
    const TextTable records = table({u"001aubert"_qs, u"00"_qs, u"002"_qs, u"003zola"_qs});
    LoadReport report;
    // Word files are pointed at by row: a short record stays, with what it has.
    const CodeSplit kept = splitCode(records, 3, ShortRecord::Keep, false, u"ARX111"_qs, report);
    EXPECT_EQ(lines(kept.codes), (QStringList{u"001"_qs, u"00"_qs, u"002"_qs, u"003"_qs}));
    EXPECT_EQ(lines(kept.rest), (QStringList{u"aubert"_qs, QString(), QString(), u"zola"_qs}));
    EXPECT_EQ(report.flaggedLines(), 1);

    LoadReport report2;
    const CodeSplit skipped = splitCode(records, 3, ShortRecord::Skip, true, u"ARX112"_qs, report2);
    EXPECT_EQ(lines(skipped.codes), (QStringList{u"001"_qs, u"002"_qs, u"003"_qs}));
    EXPECT_EQ(report2.skippedLines(), 1);
    // "aubert" (6) and "" are whole posting lists, "zola" (4) is not.
    ASSERT_NE(issue(report2, u"ARX112"_qs), nullptr);
    EXPECT_EQ(report2.flaggedLines(), 1);
}

TEST(Records, CountSplits)
{
    const TextTable records =
        table({u"R1lion$3"_qs, u"R2sans dollar"_qs, u"R3x$trois"_qs, u"R$5"_qs, u"C1a$b$7"_qs});
    LoadReport report;
    // RH/PX: every record keeps its rank, its posting list is the line of the same rank.
    const CountSplit rh = splitCount(records, false, u"RH"_qs, report);
    EXPECT_EQ(lines(rh.codes), (QStringList{u"R1"_qs, u"R2"_qs, u"R3"_qs, u"R"_qs, u"C1"_qs}));
    EXPECT_EQ(lines(rh.counts), (QStringList{u"3"_qs, QString(), u"trois"_qs, u"5"_qs, u"b$7"_qs}));
    EXPECT_TRUE(rh.words.isEmpty());
    EXPECT_EQ(report.skippedLines(), 0);
    EXPECT_EQ(report.flaggedLines(), 4); // no '$', "trois", short code, "b$7"

    LoadReport report2;
    const CountSplit cx = splitCount(records, true, u"CX"_qs, report2);
    EXPECT_EQ(lines(cx.codes), (QStringList{u"R1"_qs, u"R3"_qs, u"C1"_qs}));
    EXPECT_EQ(lines(cx.words), (QStringList{u"lion"_qs, u"x"_qs, u"a"_qs}));
    EXPECT_EQ(report2.skippedLines(), 2);
}

TEST(Records, FieldsCutAtCurrencySign)
{
    struct Case
    {
        QString line;
        int count;
        QStringList fields;
    } cases[] = {
        {u"a¤b¤c"_qs, 3, {u"a"_qs, u"b"_qs, u"c"_qs}},
        {u"a¤b"_qs, 3, {u"a"_qs, QString(), u"b"_qs}},
        {u"abc"_qs, 3, {QString(), QString(), u"abc"_qs}},
        {u"a¤b¤c¤d"_qs, 3, {u"a"_qs, u"b"_qs, u"c¤d"_qs}},
        {QString(), 2, {QString(), QString()}},
    };
    for (const Case &c : cases) {
        QStringList got;
        for (QStringView f : splitFields(c.line, c.count))
            got << f.toString();
        EXPECT_EQ(got, c.fields) << c.line.toStdString();
    }
}

TEST(IndexedTable, FirstEqualLineLetterCaseIgnoredAccentsKept)
{
    const IndexedTable t(
        table({u"Lion"_qs, u"LION"_qs, u"aigle"_qs, u"écu"_qs, u"ecu"_qs, QString(), u"Œil"_qs}));
    struct Case
    {
        QString text;
        qsizetype line;
    } cases[] = {{u"lion"_qs, 0}, {u"LiOn"_qs, 0}, {u"AIGLE"_qs, 2},
                 {u"ÉCU"_qs, 3},  {u"ECU"_qs, 4},  {QString(), 5},
                 {u"œil"_qs, 6},  {u"lio"_qs, -1}, {u"lions"_qs, -1}};
    for (const Case &c : cases)
        EXPECT_EQ(t.IndexOf(c.text), c.line) << c.text.toStdString();
    EXPECT_EQ(IndexedTable().IndexOf(u"x"), -1);
}

TEST(IndexedTable, ManyLinesAllFound)
{
    TextTable words;
    for (int i = 0; i < 5000; ++i)
        words.append(QStringLiteral("mot%1").arg(i % 4000));
    const IndexedTable t(std::move(words));
    for (int i = 0; i < 4000; ++i)
        ASSERT_EQ(t.IndexOf(QStringLiteral("MOT%1").arg(i)), i);
    EXPECT_EQ(t.IndexOf(u"mot4000"), -1);
}

TEST(TrigramIndex, TrigramsRowsAndPrefixes)
{
    TextTable records;
    for (int i = 0; i < TrigramIndex::nbTrigrammes; ++i)
        records.append(i == 5 ? u"not a row"_qs : QString::number(i * 2).rightJustified(10, u'0'));
    records.append(u"0000000001"_qs); // one too many
    LoadReport report;
    const TrigramIndex index(records, u"AF"_qs, report);
    EXPECT_EQ(TrigramIndex::trigramme(0), u"AAA"_qs);
    EXPECT_EQ(TrigramIndex::trigramme(675), u"AZZ"_qs);
    EXPECT_EQ(TrigramIndex::trigramme(676), u"BAA"_qs);
    EXPECT_EQ(TrigramIndex::trigramme(17575), u"ZZZ"_qs);
    EXPECT_EQ(index.numero(4), 8);
    EXPECT_EQ(index.numero(5), 8); // not a number: the row of the line before, an empty block
    EXPECT_EQ(index.numero(17575), 35150);
    EXPECT_EQ(index.numero(17576), -1);
    EXPECT_EQ(report.flaggedLines(), 1);
    EXPECT_EQ(report.skippedLines(), 1);

    struct Case
    {
        QString prefix;
        int line;
    } cases[] = {{u"A"_qs, 0},     {u"D"_qs, 2028}, {u"LE"_qs, 7540}, {u"ZZZ"_qs, 17575},
                 {u"BAA"_qs, 676}, {u"d"_qs, -1},   {u"1"_qs, -1},    {u"É"_qs, -1},
                 {QString(), -1},  {u"ABCD"_qs, -1}};
    for (const Case &c : cases)
        EXPECT_EQ(index.premiereLigne(c.prefix), c.line) << c.prefix.toStdString();
    EXPECT_EQ(TrigramIndex().premiereLigne(u"A"), -1);
}
