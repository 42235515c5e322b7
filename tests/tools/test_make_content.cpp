// The generated content must be what the program reads: each table cut as its loader cuts
// it, every index consistent with the per-family files, and the blazon texts analysing to
// the coded blazons the search tests.

#include "database/ArmorialDatabase.h"
#include "heraldry/Blazon.h"
#include "heraldry/RandomArms.h"
#include "heraldry/ArmsPainter.h"
#include "heraldry/Jpeg.h"

#include "text/CharTables.h"
#include "text/Encoding.h"
#include "text/Normalize.h"
#include "text/TextTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace armorist;
using namespace Qt::StringLiterals;
using text::TextTable;

// A missing or unreadable file yields an empty table, so the size assertions that follow fail
// instead of the test stopping on the open.
TextTable load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return TextTable::fromContent(file.readAll());
}

// A tagged file split as the loader splits it: the tag, then the record.
std::map<QString, std::vector<QString>> splitTagged(const TextTable &lines, int firstLine)
{
    // Keys are each line's first two characters. Records of one tag keep their file order even
    // when tags interleave. firstLine lets the caller skip a leading line, as base() does for
    // ARX104.
    std::map<QString, std::vector<QString>> tables;
    for (qsizetype i = firstLine; i < lines.size(); ++i)
        tables[lines[i].left(2).toString()].push_back(lines[i].mid(2).toString());
    return tables;
}

// Families holding a code at a code position of their coded text.
std::vector<int> familiesWithCode(const TextTable &coded, QStringView code)
{
    // Only even offsets are compared, so two characters that straddle a pair boundary never match.
    // The break records each family once, and the families come out ascending, the order
    // decodePostings results are compared in.
    std::vector<int> families;
    for (qsizetype f = 0; f < coded.size(); ++f) {
        const QStringView line = coded[f];
        for (qsizetype p = 0; p + 2 <= line.size(); p += 2) {
            if (line.mid(p, 2) == code) {
                families.push_back(int(f));
                break;
            }
        }
    }
    return families;
}

// Owns the temporary directory, so the whole generated tree is deleted with this object. bases()
// is the folder that writeArmorialDatabase fills under integral/armorist.
struct Content
{
    QTemporaryDir dir;
    armorist::content::DatabaseSummary summary;
    QString bases() const { return dir.path() + u"/integral/armorist/bases/"_s; }
    TextTable file(const QString &name) const { return load(bases() + name); }
};

// Each call writes into a fresh temporary directory. The same count and seed are expected to give
// identical bytes, as MakeContent checks. The returned summary is kept for the sample-family
// checks.
std::unique_ptr<Content> generate(int families, quint32 seed)
{
    auto content = std::make_unique<Content>();
    content->summary = armorist::content::writeArmorialDatabase(
        content->dir.path() + u"/integral/armorist"_s, {families, seed});
    return content;
}

// The blazon dictionaries as the program builds them from ARX104.
struct Dictionaries
{
    QHash<QString, QString> main; // lower-case word -> code
    QHash<QString, QString> terms;
    QHash<QString, QString> numbers; // numeral or number word -> code
    std::set<QString> codes;
};

// PM and TM records are a two-character code followed by the word, keyed in lower case. NB records
// are a code, a two-digit numeral, then the word. The numeral is stored through toInt, so "03" is
// keyed as "3", the form a blazon text spells. A repeated key keeps the later record. codes
// gathers every code of all three tables.
Dictionaries dictionaries(const std::map<QString, std::vector<QString>> &base)
{
    Dictionaries d;
    for (const QString &r : base.at(u"PM"_s)) {
        d.main.insert(r.mid(2).toLower(), r.left(2));
        d.codes.insert(r.left(2));
    }
    for (const QString &r : base.at(u"TM"_s)) {
        d.terms.insert(r.mid(2).toLower(), r.left(2));
        d.codes.insert(r.left(2));
    }
    for (const QString &r : base.at(u"NB"_s)) {
        d.numbers.insert(QString::number(r.mid(2, 2).toInt()), r.left(2));
        d.numbers.insert(r.mid(4).toLower(), r.left(2));
        d.codes.insert(r.left(2));
    }
    return d;
}

// The codes that the blazon-word analysis finds in a text, flat words only: words end at
// SepBlason characters; "<...>" is one expression and swallows the character after ">";
// stop words go; main words then terms; an unknown number word or numeral right before a known
// word qualifies it.
QString analyse(const QString &blazon, const Dictionaries &d)
{
    // Only A–Z are lowered here; accented capitals stay until the per-word toLower at lookup.
    QString textLower = blazon.trimmed();
    for (QChar &c : textLower) {
        if (c >= u'A' && c <= u'Z')
            c = c.toLower();
    }
    std::vector<QString> words;
    QString buffer;
    qsizetype skip = 0;
    // skip counts the characters an expression still owns; they are passed over without being
    // added to any word.
    for (qsizetype p = 0; p < textLower.size(); ++p) {
        const QChar c = textLower[p];
        if (skip > 0) {
            --skip;
        } else if (text::estSepBlason(c)) {
            if (!buffer.isEmpty() && !text::estMotVide(buffer))
                words.push_back(buffer);
            buffer.clear();
        } else if (c == u'<' && textLower.contains(u'>')) {
            const qsizetype close = textLower.indexOf(u'>', p);
            const qsizetype length = close < 0 ? 0 : close - p + 1;
            const QString expression = textLower.mid(p + 1, length - 2).trimmed();
            // An empty or one-character expression is dropped, but its text is still skipped.
            if (length > 0 && expression.size() > 1)
                words.push_back(expression);
            buffer.clear();
            skip = length;
        } else {
            buffer += c;
        }
    }
    // A last word needs two characters here, while a word ended by a separator needs only one.
    if (buffer.size() >= 2)
        words.push_back(buffer);

    // This second stop-word pass also reaches expressions and the last word, which bypassed the
    // first check.
    std::vector<QString> kept;
    for (const QString &w : words) {
        if (!text::estMotVide(w))
            kept.push_back(w);
    }
    QString codes;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const QString key = kept[k].toLower();
        // A key found in main wins over the same key in terms; a word in neither is skipped
        // without consuming the word before it.
        const QString code = d.main.value(key, d.terms.value(key));
        if (code.isEmpty())
            continue;
        // With kept words {n, w}, where n is a numbers key and w a main word, the codes are
        // numbers[n] followed by main[w]. A number word with no known word after it adds nothing.
        if (k > 0 && !kept[k - 1].isEmpty() && d.numbers.contains(kept[k - 1].toLower())) {
            codes += d.numbers.value(kept[k - 1].toLower());
            // Clearing the used words means a number qualifies at most one word, and a word
            // already coded cannot serve as the number of the next word.
            kept[k - 1].clear();
        }
        codes += code;
        kept[k].clear();
    }
    return codes;
}

// A stored chunk line restored: scrambling undone, then the RM pairs in table order.
QString restore(QStringView stored, const std::vector<QString> &rm)
{
    // The replacements run after the unscrambling and in table order, so a later RM record can
    // rewrite the output of an earlier one.
    QString line = text::RetablirLigneBlason(stored);
    for (const QString &r : rm) {
        // The first character of an RM record sets the key length: with '0' or '2' the key is
        // characters 1–2, otherwise character 1 alone; the rest of the record replaces every
        // occurrence of the key.
        const bool twoCharacterKey = r.startsWith(u'0') || r.startsWith(u'2');
        const qsizetype keyLength = twoCharacterKey ? 2 : 1;
        line.replace(r.mid(1, keyLength), r.mid(1 + keyLength));
    }
    return line;
}

QString withoutMarks(QString line)
{
    for (QChar mark : {u'<', u'>', u'[', u']'})
        line.remove(mark);
    return line;
}

// The stored line of family a: line a mod 10000 of chunk (a + 1) / 10000 + 1.
QStringView chunkLine(const Content &c, std::map<int, TextTable> &chunks, int family)
{
    const int k = (family + 1) / 10000 + 1;
    // Each chunk file is read once and cached in the caller's map; a missing line comes back empty
    // from value().
    if (!chunks.count(k))
        chunks[k] = c.file(u"oBLcombl"_s + QString::number(k) + u".txt"_s);
    return chunks[k].value(family % 10000);
}

// One tree of 10 001 families: enough for a second chunk, whose last line holds family 9999.
class GeneratedTree : public ::testing::Test
{
  protected:
    // The tree is generated once for the whole suite (seed 7) and shared by every test of the
    // fixture. The static raw pointer is freed in TearDownTestSuite, which also deletes the
    // temporary directory.
    static void SetUpTestSuite() { s_content = generate(10001, 7).release(); }
    static void TearDownTestSuite()
    {
        delete s_content;
        s_content = nullptr;
    }
    static Content *s_content;

    static std::map<QString, std::vector<QString>> base()
    {
        return splitTagged(s_content->file(u"ARX104"_s), 1);
    }
    static std::map<QString, std::vector<QString>> tables()
    {
        return splitTagged(s_content->file(u"ARX107"_s), 0);
    }
};

Content *GeneratedTree::s_content = nullptr;

QString trigramAt(int i)
{
    // Letters from the base-26 digits of i: 0 is "AAA", 27 is "ABB", and 17575 is "ZZZ".
    return QString(QChar(u'A' + i / 676)) + QChar(u'A' + i / 26 % 26) + QChar(u'A' + i % 26);
}

// Record i of a trigram index is the last row whose folded first three letters sort at or
// before trigram i, so the rows between two records are those of one trigram.
void expectTrigramIndex(const std::vector<QString> &records, const std::vector<QString> &entries)
{
    // One record per trigram, 26³ = 17576, each ten characters wide.
    ASSERT_EQ(records.size(), 17576u);
    std::vector<QString> prefixes;
    for (const QString &e : entries)
        prefixes.push_back(text::DesaccentuerMaj(e).left(3));
    // The rows must already be in folded order, or trigram ranges could not be contiguous.
    for (std::size_t r = 1; r < prefixes.size(); ++r)
        ASSERT_LE(text::DesaccentuerMaj(entries[r - 1]), text::DesaccentuerMaj(entries[r]))
            << "not in folded order at row " << r;
    int previous = -1;
    // previous is the row of the last record. A trigram with no rows repeats it, which leaves the
    // inner loop empty. Otherwise its rows are previous + 1 to record, and each must fold above
    // the trigram before and at or below this one.
    for (int i = 0; i < 17576; ++i) {
        ASSERT_EQ(records[std::size_t(i)].size(), 10);
        const int record = records[std::size_t(i)].trimmed().toInt();
        const QString trigram = trigramAt(i);
        ASSERT_GE(record, previous);
        for (int row = previous + 1; row <= record; ++row) {
            ASSERT_LE(prefixes[std::size_t(row)], trigram) << "row " << row;
            if (i > 0) {
                ASSERT_GT(prefixes[std::size_t(row)], trigramAt(i - 1)) << "row " << row;
            }
        }
        // The row just after the range must belong to a later trigram, so the record cannot stop
        // short.
        if (record + 1 < int(prefixes.size())) {
            ASSERT_GT(prefixes[std::size_t(record + 1)], trigram) << trigram.toStdString();
        }
        previous = record;
    }
    // The last record must reach the last row, so every row falls in some trigram.
    EXPECT_EQ(previous, int(entries.size()) - 1);
}

TEST_F(GeneratedTree, TrigramIndexesMatchNamesAndWords)
{
    const auto b = base();
    const TextTable names = s_content->file(u"ARX103"_s);
    ASSERT_EQ(names.size(), 10001);
    std::vector<QString> familyNames;
    for (qsizetype i = 0; i < names.size(); ++i)
        familyNames.push_back(names[i].toString());
    // AF indexes the family names of ARX103 in file order.
    expectTrigramIndex(b.at(u"AF"_s), familyNames);

    for (const auto &[tag, file] :
         {std::pair{u"RN"_s, u"ARX111"_s}, std::pair{u"RC"_s, u"ARX114"_s}}) {
        const TextTable lines = s_content->file(file);
        std::vector<QString> words;
        for (qsizetype i = 0; i < lines.size(); ++i)
            words.push_back(lines[i].mid(3).toString());
        SCOPED_TRACE(tag.toStdString());
        expectTrigramIndex(b.at(tag), words);
    }
}

TEST_F(GeneratedTree, BlazonPostingsAndCountsMatchCodedBlazons)
{
    const auto b = base();
    const Dictionaries d = dictionaries(b);
    const TextTable coded = s_content->file(u"ARX106"_s);
    ASSERT_EQ(coded.size(), 10001);
    for (qsizetype f = 0; f < coded.size(); ++f) {
        // A coded blazon is a sequence of two-character codes, each one defined in PM, TM or NB.
        ASSERT_EQ(coded[f].size() % 2, 0);
        for (qsizetype p = 0; p < coded[f].size(); p += 2)
            ASSERT_TRUE(d.codes.count(coded[f].mid(p, 2).toString())) << "family " << f;
    }

    // PX with PA, and RH with ARX105, line for line: every code's postings are exactly the
    // families whose coded blazon holds it.
    const auto &px = b.at(u"PX"_s);
    const auto &pa = b.at(u"PA"_s);
    ASSERT_EQ(px.size(), pa.size());
    const TextTable rhPostings = s_content->file(u"ARX105"_s);
    const auto &rh = b.at(u"RH"_s);
    ASSERT_EQ(qsizetype(rh.size()), rhPostings.size());
    // The count after the record's first '$' must equal the number of families holding the code.
    auto check = [&](const QString &record, QStringView postings) {
        const QString code = record.left(2);
        const std::vector<int> expected = familiesWithCode(coded, code);
        EXPECT_EQ(text::decodePostings(postings), expected) << code.toStdString();
        EXPECT_EQ(record.mid(record.indexOf(u'$') + 1).toInt(), int(expected.size()));
    };
    for (std::size_t i = 0; i < px.size(); ++i)
        check(px[i], pa[i]);
    for (std::size_t i = 0; i < rh.size(); ++i)
        check(rh[i], rhPostings[qsizetype(i)]);

    // Every blazon code has its postings, PM codes in PX, the others in RH.
    std::set<QString> pxCodes, rhCodes;
    for (const QString &r : px)
        pxCodes.insert(r.left(2));
    for (const QString &r : rh)
        rhCodes.insert(r.left(2));
    for (const QString &code : d.main.values())
        EXPECT_TRUE(pxCodes.count(code));
    // A code in any dictionary must have postings somewhere, PX or RH.
    for (const QString &code : d.codes)
        EXPECT_TRUE(pxCodes.count(code) || rhCodes.count(code)) << code.toStdString();
}

TEST_F(GeneratedTree, TinctureWordsAreInTheDictionaries)
{
    const Dictionaries d = dictionaries(base());
    // Every Emaux entry but the last must be a TM word.
    for (std::size_t i = 0; i + 1 < text::Emaux.size(); ++i)
        EXPECT_TRUE(d.terms.contains(text::Emaux[i].toString())) << i;
    EXPECT_TRUE(d.main.contains(u"au naturel"_s));
    // If "un" or "une" were number words, analyse would put a number code before the word that
    // follows them.
    for (const QString &number : {u"un"_s, u"une"_s})
        EXPECT_FALSE(d.numbers.contains(number));
}

TEST_F(GeneratedTree, ChunkLinesRestoreToCommentAndBlazonOfTheirFamily)
{
    const auto b = base();
    const Dictionaries d = dictionaries(b);
    const std::vector<QString> &rm = b.at(u"RM"_s);
    const TextTable coded = s_content->file(u"ARX106"_s);
    std::map<int, TextTable> chunks;

    // Every family's line: one "$", no key left, and a blazon that analyses to its coded blazon.
    int withExpression = 0;
    // Every family's restored line is checked, across both chunks.
    for (int f = 0; f < 10001; ++f) {
        const QString line = restore(chunkLine(*s_content, chunks, f), rm);
        ASSERT_EQ(line.count(u'$'), 1) << f;
        for (QChar key : QStringView(u"#&@=%~^"))
            ASSERT_FALSE(line.contains(key)) << f;
        const QString blazon = line.mid(line.indexOf(u'$') + 1);
        // The count proves the "<...>" path of analyse is exercised by at least one family.
        withExpression += blazon.contains(u"<au naturel>"_s);
        ASSERT_EQ(analyse(blazon, d), coded[f].toString())
            << "family " << f << ": " << blazon.toStdString();
    }
    EXPECT_GT(withExpression, 0);
    // Chunk 1 holds families 0–9998 and chunk 2 holds families 9999 and 10000, by chunkLine's
    // formula.
    EXPECT_EQ(chunks[1].size(), 9999);
    EXPECT_EQ(chunks[2].size(), 10000);

    // The sample families, as the generator reports them, are the ones their rows show.
    const auto &sample = s_content->summary.sample;
    ASSERT_EQ(sample.size(), 10u);
    const TextTable names = s_content->file(u"ARX103"_s);
    // The first family, and the last, on line 0 of the second chunk.
    for (int k : {0, 9}) {
        const int row = k * 10000 / 9;
        // Marks are removed from the stored line before it is compared with the sample's comment
        // and blazon.
        const QString line = withoutMarks(restore(chunkLine(*s_content, chunks, row), rm));
        EXPECT_EQ(line, sample[std::size_t(k)].comment + u'$' + sample[std::size_t(k)].blazon);
        EXPECT_EQ(names[row], sample[std::size_t(k)].name);
    }
}

TEST_F(GeneratedTree, OtherPostingsMatchTheirFamilies)
{
    const auto t = tables();
    std::map<int, TextTable> chunks;
    const auto b = base();

    // Crests and supporters: CX/CA against ARX108, SX/SA against ARX109.
    for (const auto &[words, postings, file] :
         {std::tuple{u"CX"_s, u"CA"_s, u"ARX108"_s}, std::tuple{u"SX"_s, u"SA"_s, u"ARX109"_s}}) {
        const TextTable coded = s_content->file(file);
        ASSERT_EQ(coded.size(), 10001);
        const auto &w = t.at(words);
        const auto &p = t.at(postings);
        ASSERT_EQ(w.size(), p.size());
        ASSERT_FALSE(w.empty());
        for (std::size_t i = 0; i < w.size(); ++i) {
            // Each CA record starts with the same code as its CX record; the postings follow those
            // two characters.
            ASSERT_EQ(w[i].left(2), p[i].left(2));
            const std::vector<int> expected = familiesWithCode(coded, w[i].left(2));
            EXPECT_EQ(text::decodePostings(QStringView(p[i]).mid(2)), expected);
            EXPECT_EQ(w[i].mid(w[i].indexOf(u'$') + 1).toInt(), int(expected.size()));
        }
    }

    // Name words against the names, cut as the name analyser cuts them; case is ignored.
    const TextTable names = s_content->file(u"ARX103"_s);
    std::map<QString, std::vector<int>> byWord;
    for (qsizetype f = 0; f < names.size(); ++f) {
        std::set<QString> words;
        QString word;
        // The trailing space flushes the last word of the name.
        for (QChar c : QString(names[f].toString() + u' ')) {
            if (text::estSepNoms(c)) {
                // Words under two characters are not indexed. Upper-casing makes case irrelevant,
                // and the set lists a family at most once per word.
                if (word.size() >= 2)
                    words.insert(word.toUpper());
                word.clear();
            } else {
                word += c;
            }
        }
        for (const QString &w : words)
            byWord[w].push_back(int(f));
    }
    const TextTable nameWords = s_content->file(u"ARX111"_s);
    const TextTable namePostings = s_content->file(u"ARX112"_s);
    ASSERT_EQ(nameWords.size(), namePostings.size());
    // The word count must equal the distinct-word count, so ARX111 has neither extra nor missing
    // words.
    ASSERT_EQ(nameWords.size(), qsizetype(byWord.size()));
    for (qsizetype i = 0; i < nameWords.size(); ++i) {
        // Each ARX112 line repeats the three-character prefix of its ARX111 line; the postings
        // follow it.
        ASSERT_EQ(nameWords[i].left(3), namePostings[i].left(3));
        EXPECT_EQ(text::decodePostings(namePostings[i].mid(3)),
                  byWord[nameWords[i].mid(3).toString().toUpper()]);
    }

    // Comment words: from the comment of the restored line, up to its crest, supporters or motto.
    const TextTable commentWords = s_content->file(u"ARX114"_s);
    const TextTable commentPostings = s_content->file(u"ARX115"_s);
    QHash<QString, qsizetype> commentIndex;
    for (qsizetype i = 0; i < commentWords.size(); ++i)
        commentIndex.insert(commentWords[i].mid(3).toString().toUpper(), i);
    // Only one probe word, taken from the middle of the index, has its postings rebuilt across all
    // families.
    const QString probe = commentWords[commentWords.size() / 2].mid(3).toString().toUpper();
    std::vector<int> expected;
    for (int f = 0; f < 10001; ++f) {
        const QString line = restore(chunkLine(*s_content, chunks, f), b.at(u"RM"_s));
        // The comment is the text before '$', cut at its first ". ".
        const QString comment = line.left(line.indexOf(u'$')).section(u". "_s, 0, 0);
        QString word;
        bool found = false;
        for (QChar c : QString(comment + u' ')) {
            if (text::estSepNoms(c)) {
                if (word.size() >= 2) {
                    // Every comment word of two or more characters must appear in ARX114.
                    ASSERT_TRUE(commentIndex.contains(word.toUpper())) << word.toStdString();
                    found = found || word.toUpper() == probe;
                }
                word.clear();
            } else {
                word += c;
            }
        }
        if (found)
            expected.push_back(f);
    }
    EXPECT_EQ(text::decodePostings(commentPostings[commentIndex.value(probe)].mid(3)), expected);
}

TEST_F(GeneratedTree, CatalogueGeographyAndClassesAgreeWithTheFamilies)
{
    const auto b = base();
    const auto t = tables();
    const TextTable refs = s_content->file(u"ARX102"_s);

    // AR records: N fields sum to the families; each family's volume letter is one declared.
    std::map<QString, int> volumesOf;
    int total = 0;
    for (const QString &ar : b.at(u"AR"_s)) {
        // Each AR record carries its code after "¤Z", a family count between "¤N" and "¤T", and a
        // volume count after "¤D" up to the next '$'.
        const QString code = ar.mid(ar.indexOf(u"¤Z"_s) + 2, 2);
        const qsizetype n = ar.indexOf(u"¤N"_s) + 2;
        total += ar.mid(n, ar.indexOf(u"¤T"_s) - n).toInt();
        const qsizetype dPos = ar.indexOf(u"¤D"_s) + 2;
        const int volumes = ar.mid(dPos, ar.indexOf(u'$', dPos) - dPos).toInt();
        // The "¤D" field holds one '$' more than its volume count.
        EXPECT_EQ(ar.mid(dPos).count(u'$'), volumes + 1);
        volumesOf[code] = volumes;
    }
    EXPECT_GE(b.at(u"AR"_s).size(), 30u);
    // The AR counts together must cover exactly the family rows of ARX102.
    EXPECT_EQ(total, refs.size());
    for (qsizetype f = 0; f < refs.size(); ++f) {
        const QString code = refs[f].left(2).toString();
        ASSERT_TRUE(volumesOf.count(code)) << code.toStdString();
        // The third character of a row is its volume letter, made numeric by CodeVolume: "0" gives
        // 0 and "A" gives 1.
        const int volume = text::CodeVolume(refs[f].mid(2, 1)).toInt();
        // A catalogue declaring no volumes allows only volume 0; otherwise the volume must be
        // between 1 and the declared count.
        EXPECT_TRUE(volumesOf[code] == 0 ? volume == 0 : volume >= 1 && volume <= volumesOf[code])
            << refs[f].toString().toStdString();
    }

    // Countries and regions: every family code is a PY or RG code; regions name known countries.
    std::set<QString> countryNames, geoCodes;
    for (const QString &py : t.at(u"PY"_s)) {
        countryNames.insert(py.mid(2));
        geoCodes.insert(py.left(2));
    }
    for (const QString &rg : t.at(u"RG"_s)) {
        geoCodes.insert(rg.left(2));
        // An RG record splits on '$' into at least three parts; every part but the first and last
        // must be a country name from PY.
        const QStringList parts = rg.mid(2).split(u'$');
        ASSERT_GE(parts.size(), 3);
        for (qsizetype i = 1; i + 1 < parts.size(); ++i)
            EXPECT_TRUE(countryNames.count(parts[i])) << parts[i].toStdString();
    }
    const TextTable geo = s_content->file(u"ARX110"_s);
    ASSERT_EQ(geo.size(), 10001);
    for (qsizetype f = 0; f < geo.size(); ++f) {
        ASSERT_GE(geo[f].size(), 2);
        // Each ARX110 line holds one or more two-character geography codes.
        for (qsizetype p = 0; p < geo[f].size(); p += 2)
            ASSERT_TRUE(geoCodes.count(geo[f].mid(p, 2).toString())) << f;
    }

    // Class items are blazon word codes.
    const Dictionaries d = dictionaries(b);
    ASSERT_GE(t.at(u"PC"_s).size(), 12u);
    for (const QString &pc : t.at(u"PC"_s)) {
        // Items follow the first '¤' and are separated by '§'; each item starts with a blazon
        // code.
        const QStringList items = pc.section(u'¤', 1).split(u'§', Qt::SkipEmptyParts);
        ASSERT_FALSE(items.isEmpty());
        for (const QString &item : items)
            EXPECT_TRUE(d.codes.count(item.left(2))) << item.toStdString();
    }

    // The word pickers offer every PM and TM word, in folded order.
    const auto &ls = b.at(u"LS"_s);
    std::set<QString> offered;
    for (std::size_t i = 0; i < ls.size(); ++i) {
        offered.insert(ls[i].mid(2).toLower());
        if (i > 0) {
            // LS must follow folded order, the order the word pickers list their words in.
            EXPECT_LE(text::DesaccentuerMaj(ls[i - 1].mid(2)), text::DesaccentuerMaj(ls[i].mid(2)));
        }
    }
    for (const QString &w : d.main.keys() + d.terms.keys())
        EXPECT_TRUE(offered.count(w)) << w.toStdString();
}

std::map<QString, QByteArray> filesUnder(const QString &root)
{
    std::map<QString, QByteArray> files;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void.
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // Keys are relative paths. The std::map keeps them sorted, so == compares both the file
        // names and the bytes of two trees.
        files[QDir(root).relativeFilePath(file.fileName())] = file.readAll();
    }
    return files;
}

TEST(MakeContent, SameSeedSameBytesOtherSeedOtherContent)
{
    const auto first = generate(300, 11);
    const auto again = generate(300, 11);
    const auto other = generate(300, 12);
    const auto a = filesUnder(first->dir.path());
    ASSERT_EQ(a.size(), 17u); // sixteen base files and one chunk
    EXPECT_TRUE(a == filesUnder(again->dir.path()));
    const auto b = filesUnder(other->dir.path());
    EXPECT_NE(a.at(u"integral/armorist/bases/ARX103"_s), b.at(u"integral/armorist/bases/ARX103"_s));
    EXPECT_NE(a.at(u"integral/armorist/bases/oBLcombl1.txt"_s),
              b.at(u"integral/armorist/bases/oBLcombl1.txt"_s));
    // Windows-1252 with CR LF line ends: the accented names are single bytes.
    const QByteArray names = a.at(u"integral/armorist/bases/ARX103"_s);
    // Both counts are 300: every line ends in CR LF and none in a bare LF.
    EXPECT_EQ(names.count("\r\n"), 300);
    EXPECT_EQ(names.count('\n'), 300);
    // Equality with decodeContent shows the file carries no byte-order mark and is read as
    // Windows-1252.
    EXPECT_EQ(text::fromWindows1252(names), text::decodeContent(names));
}

TEST(MakeContent, ASmallerTreeLeavesNoChunkOfTheFormerOne)
{
    QTemporaryDir dir;
    const QString bases = dir.path() + u"/integral/armorist/bases/"_s;
    ASSERT_TRUE(QDir().mkpath(bases));
    // An empty second chunk stands in the folder; a 300-family tree must remove it while writing
    // its own single chunk.
    QFile former(bases + u"oBLcombl2.txt"_s);
    ASSERT_TRUE(former.open(QIODevice::WriteOnly));
    former.close();
    armorist::content::writeArmorialDatabase(dir.path() + u"/integral/armorist"_s, {300, 1});
    EXPECT_TRUE(QFile::exists(bases + u"oBLcombl1.txt"_s));
    EXPECT_FALSE(QFile::exists(bases + u"oBLcombl2.txt"_s));
}

TEST(MakeContent, ProgramWritesTheWholeTree)
{
    QTemporaryDir dir;
    QProcess program;
    program.start(QStringLiteral(MAKE_CONTENT_PROGRAM),
                  {dir.path(), u"--families"_s, u"300"_s, u"--seed"_s, u"3"_s});
    // Two minutes for the whole tree; on failure the program's standard error is printed.
    ASSERT_TRUE(program.waitForFinished(120000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    const TextTable versions = load(dir.path() + u"/logiciels/versions.txt"_s);
    ASSERT_GE(versions.size(), 2);
    EXPECT_EQ(versions[0].toString(), u"armorist/"_s + QStringLiteral(ARMORIST_VERSION));
    // Each versions line is one name and one version, separated by a single '/'.
    for (qsizetype i = 0; i < versions.size(); ++i)
        EXPECT_EQ(versions[i].count(u'/'), 1) << versions[i].toString().toStdString();
    for (const QString &path :
         {u"integral/armorist/bases/ARX119"_s, u"integral/armorist/bases/oBLcombl1.txt"_s,
          u"integral/orvandel/zaN1.txt"_s, u"integral/armorist/dessins/blasons.txt"_s,
          u"integral/armorist/aide/index.html"_s, u"integral/dico/index.html"_s})
        EXPECT_TRUE(QFile::exists(dir.path() + u'/' + path)) << path.toStdString();
    EXPECT_EQ(load(dir.path() + u"/integral/armorist/bases/ARX103"_s).size(), 300);
}

// Real armorials break the rule of tinctures (no metal on metal, no colour on colour) in
// only a few percent of arms; roundels are named by their tincture.
TEST(Heraldry, RandomArmsKeepTheRuleOfTincturesMostly)
{
    using namespace armorist::content;
    // A fixed seed makes the 3000 draws, and so the counts below, the same on every run.
    std::mt19937 rng(5);
    int judged = 0;
    int broken = 0;
    for (int i = 0; i < 3000; ++i) {
        const Arms arms = randomArms(rng);
        if (arms.partition != Partition::Plein)
            continue;
        const TinctureClass field = tinctureClass(arms.field[0]);
        std::optional<Tincture> onField;
        // The ordinary is what lies on the field, except a bordure; without such an ordinary, the
        // charge is.
        if (arms.ordinary != Ordinary::None && arms.ordinary != Ordinary::Bordure)
            onField = arms.ordinaryTincture;
        else if (arms.charge)
            onField = arms.charge->tincture;
        // Fur fields and arms with nothing on the field are not judged.
        if (!onField || field == TinctureClass::Fur)
            continue;
        ++judged;
        // A piece of the same tincture class as its field breaks the rule.
        broken += tinctureClass(*onField) == field;
        const QString blazon = blazonDisplay(arms);
        EXPECT_FALSE(blazon.contains(u"besant d'azur"_s) ||
                     blazon.contains(u"besants de gueules"_s))
            << blazon.toStdString();
        EXPECT_FALSE(blazon.contains(u'<') || blazon.contains(u'>')) << blazon.toStdString();
    }
    EXPECT_GT(judged, 1500);
    // Integer form of broken / judged < 6%: for example, 90 broken of 1600 judged gives 9000 <
    // 9600.
    EXPECT_LT(broken * 100, judged * 6) << broken << " of " << judged;
}

TEST(Heraldry, PaintedShieldShowsItsTincturesAndSurvivesJpeg)
{
    using namespace armorist::content;
    Arms arms; // D'azur au chevron d'or
    arms.field[0] = Tincture::Azur;
    arms.ordinary = Ordinary::Chevron;
    arms.ordinaryTincture = Tincture::Or;
    EXPECT_EQ(blazonFrench(arms), u"D'azur au chevron d'or"_s);
    const QImage image = paintArms(arms, 100, 120);
    ASSERT_EQ(image.size(), QSize(100, 120));
    int blue = 0, gold = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            blue += c.blue() > 150 && c.red() < 80;
            gold += c.red() > 200 && c.green() > 160 && c.blue() < 80;
        }
    }
    // Thresholds count strongly blue and strongly gold pixels out of the 12000 in the 100 × 120
    // image.
    EXPECT_GT(blue, 2000);
    EXPECT_GT(gold, 800);
    // The apex of the chevron, in the middle of the shield, is gold; the top corners azure.
    EXPECT_GT(image.pixelColor(50, 52).red(), 200);
    EXPECT_GT(image.pixelColor(20, 15).blue(), 150);

    QTemporaryDir dir;
    const QString path = dir.path() + u"/shield.jpg"_s;
    ASSERT_TRUE(writeJpeg(image, path, 90));
    const QImage decoded(path);
    EXPECT_EQ(decoded.size(), image.size());
    // A null image must be refused.
    EXPECT_FALSE(writeJpeg(QImage(), path, 90));
}

TEST(MakeContent, TooManyFamiliesIsRefusedBeforeWriting)
{
    QTemporaryDir dir;
    const QString out = dir.path() + u"/content"_s;
    // Both limits throw before anything is written, so the output folder is never created.
    EXPECT_THROW(armorist::content::writeArmorialDatabase(out, {420000, 1}), std::invalid_argument);
    EXPECT_THROW(armorist::content::writeArmorialDatabase(out, {0, 1}), std::invalid_argument);
    EXPECT_FALSE(QDir(out).exists());

    QProcess program;
    // The program must refuse the same count with a non-zero exit, without creating the folder.
    program.start(QStringLiteral(MAKE_CONTENT_PROGRAM), {out, u"--families"_s, u"420000"_s});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardError().contains("419999"));
    EXPECT_FALSE(QDir(out).exists());
}

} // namespace
