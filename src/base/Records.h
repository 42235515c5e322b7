#pragma once

#include "text/TextTable.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

// The record layouts of the base files: the split of the two tagged files and the parsers of
// the records that several tables share. Every parser takes any text: a record too short for
// its fixed positions, a count that is not a number or a malformed posting list is reported
// and skipped, or kept with empty fields where its rank ties it to another table.
namespace armorist::base {

class LoadReport;

// One pair of the replacement table applied to every restored blazon record.
struct Remplacement
{
    QString cle;
    QString remplacement;
};

// One number word: code, value in decimal without leading zeros, word.
struct Nombre
{
    QString code;
    QString valeur;
    QString mot;
};

// The tags that have a table, in each tagged file.
const QStringList &tagsArx104();
const QStringList &tagsArx107();

// The records of a tagged file, by tag, in file order.
using TaggedRecords = QHash<QString, text::TextTable>;

// Splits a tagged file: positions 1-2 of a line are its tag, the rest from position 3 its record.
// Lines before firstLine are not read (ARX104 starts at 1: its line 0 is a header; ARX107 at
// 0). A line whose tag is not in tags (lower case, unknown, or a line shorter than a tag) is
// dropped and counted. everyThousand runs at every line index that is a multiple of 1000,
// index 0 included, whether or not the line is read.
TaggedRecords splitTagged(const text::TextTable &file, qsizetype firstLine, const QStringList &tags,
                          const QString &fileName, LoadReport &report,
                          const std::function<void()> &everyThousand = {});

// RM: kind "0" or "2": key = 2 characters after the kind, replacement = the rest; any other
// kind: key = 1 character. "0abxyz" -> (ab, xyz); "1abxyz" -> (a, bxyz). A record whose key
// would be shorter than its length is refused.
std::optional<Remplacement> parseRemplacement(QStringView record);
std::vector<Remplacement> buildTabRemplace(const text::TextTable &zTsRM, LoadReport &report);

// NB: code 1-2, value 3-4 (decimal, written back without leading zeros), word from 5.
// "AB07sept" -> (AB, 7, sept). A record shorter than 4 or whose value is not a number is refused.
std::optional<Nombre> parseNombre(QStringView record);
std::vector<Nombre> buildTabNombres(const text::TextTable &zTsNB, LoadReport &report);

// What becomes of a record shorter than its code.
enum class ShortRecord
{
    Skip, // a plain dictionary: nothing refers to its ranks
    Keep, // its rank is a row that another table refers to: kept with what it has
};

struct CodeSplit
{
    text::TextTable codes;
    text::TextTable rest;
};

// Positions 1..width of every record to codes, the rest to rest. When rest is a posting list,
// a length that is not a multiple of 3 is reported (the record is kept; the last partial group
// is never decoded).
CodeSplit splitCode(const text::TextTable &records, int width, ShortRecord shortRecord,
                    bool postings, const QString &table, LoadReport &report);

struct PostingSplit
{
    text::TextTable codes;
    text::ByteTable postings;
};

// The split of a posting file (ShortRecord::Skip): the codes as text, the posting lists as
// bytes. A Windows-1252 file is split in the buffer it came in.
PostingSplit splitPostings(QByteArray content, int width, const QString &table, LoadReport &report);
// The same for the records of a tagged posting table.
PostingSplit splitPostings(const text::TextTable &records, int width, const QString &table,
                           LoadReport &report);

struct CountSplit
{
    text::TextTable codes;
    text::TextTable words; // empty unless asked for
    text::TextTable counts;
};

// Records "code (1-2), text up to the first '$', count after it" (RH, PX, CX, SX). withWords
// keeps the text as the word (CX, SX). A record without "$": RH and PX (withWords false) keep it
// with an empty count, since their rank is the rank of their posting list; CX and SX skip it.
// A count that is not a number is reported and kept.
CountSplit splitCount(const text::TextTable &records, bool withWords, const QString &table,
                      LoadReport &report);

// Cuts a line at "¤" into count fields: each field is the text before the next "¤"; the last
// is whatever remains. With fewer separators the middle fields are empty and the remaining
// text is the last field: splitFields("a¤b", 3) -> {"a", "", "b"}.
QList<QStringView> splitFields(QStringView line, int count);

bool isPostingList(QStringView postings);
bool isPostingList(QByteArrayView postings);
// Whether the text reads as a decimal integer.
bool isNumber(QStringView text);

} // namespace armorist::base
