/*
 * Checks the text module piece by piece: which characters cut blazon and name words, the stop-word
 * list, the sizes and agreement of the character alphabets, accent folding, the base-129 family
 * numbers and their posting lists, volume codes, the scrambling of stored blazon lines, decoding
 * by byte-order mark or as Windows-1252, and the cutting of content into TextTable and ByteTable
 * lines. Small local helpers turn results into QStringLists so each case is one EXPECT_EQ. The
 * ByteTable helper reads its lines through fromWindows1252, so both table forms are checked
 * against the same expected text.
 */
#include "text/CharTables.h"
#include "text/Encoding.h"
#include "text/Normalize.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

using namespace armorist::text;

namespace {

// Runs of separators, and separators at either end, give no empty words: ",a,,b" cut at commas
// gives {"a", "b"}.
QStringList cut(const QString &text, bool (*isSeparator)(QChar))
{
    QStringList words;
    QString word;
    for (QChar c : text) {
        if (isSeparator(c)) {
            if (!word.isEmpty())
                words << word;
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word has no separator after it, so it is flushed here.
    if (!word.isEmpty())
        words << word;
    return words;
}

QStringList lines(const TextTable &table)
{
    QStringList out;
    for (qsizetype i = 0; i < table.size(); ++i)
        out << table.at(i).toString();
    return out;
}

// Each byte line is read as Windows-1252, so one list of expected strings serves both table forms.
QStringList lines(const ByteTable &table)
{
    QStringList out;
    for (qsizetype i = 0; i < table.size(); ++i)
        out << fromWindows1252(table.at(i));
    return out;
}

} // namespace

TEST(Separators, BlazonAndNameWordsAreCutDifferently)
{
    // The hyphen keeps "contre-hermine" whole, while the comma and the space cut.
    EXPECT_EQ(cut(u"contre-hermine, lion"_qs, estSepBlason),
              (QStringList{u"contre-hermine"_qs, u"lion"_qs}));
    EXPECT_EQ(cut(u"nu?quam"_qs, estSepBlason), (QStringList{u"nu"_qs, u"quam"_qs}));
    // '?' cuts blazon words but not name words.
    EXPECT_EQ(cut(u"nu?quam"_qs, estSepNoms), QStringList{u"nu?quam"_qs});
    // '<', '>', '*' and '=' stay inside words; only the spaces cut here.
    EXPECT_EQ(cut(u"<au naturel> 3*x=y"_qs, estSepBlason),
              (QStringList{u"<au"_qs, u"naturel>"_qs, u"3*x=y"_qs}));
    // Characters above U+00FF are never separators, whatever they look like.
    EXPECT_FALSE(estSepBlason(QChar(0x2019)));
}

TEST(StopWords, FullLowerCaseFormIsCompared)
{
    // Capitals and accents are lowered before the comparison, so "À" and "Chacune" count as stop
    // words, while the unaccented "a" does not.
    EXPECT_TRUE(estMotVide(u"À"));
    EXPECT_TRUE(estMotVide(u"Chacune"));
    EXPECT_FALSE(estMotVide(u"lion"));
    EXPECT_FALSE(estMotVide(u"a"));
}

TEST(Tables, AlphabetsAreConsistent)
{
    EXPECT_EQ(ChiffresBase129.size(), 129);
    // The set size proves the 129 digits are all distinct.
    EXPECT_EQ(QSet<QChar>(ChiffresBase129.begin(), ChiffresBase129.end()).size(), 129);
    EXPECT_EQ(TableAccentsSource.size(), 53);
    EXPECT_EQ(TableAccentsCible.size(), 53);
    // ASSERT, because the sets built next would give misleading failures if the sizes differed.
    ASSERT_EQ(AlphabetTexte.size(), 155);
    ASSERT_EQ(AlphabetStockage.size(), 155);
    const QSet<QChar> texte(AlphabetTexte.begin(), AlphabetTexte.end());
    EXPECT_EQ(texte.size(), 155);
    // Both alphabets hold the same 155 characters; they are compared only as sets.
    EXPECT_EQ(texte, QSet<QChar>(AlphabetStockage.begin(), AlphabetStockage.end()));
    // Stored lines travel as Windows-1252: every character of the alphabets must survive it.
    EXPECT_EQ(fromWindows1252(toWindows1252(AlphabetStockage)), AlphabetStockage.toString());
}

TEST(Folding, DesaccentuerMaj)
{
    // Accents go and letters are upper-cased, but 'œ' and 'Ÿ' pass through unchanged.
    EXPECT_EQ(DesaccentuerMaj(u"Château"), u"CHATEAU"_qs);
    EXPECT_EQ(DesaccentuerMaj(u"cœur"), u"CœUR"_qs);
    EXPECT_EQ(DesaccentuerMaj(u"Ÿvré-l'Évêque"), u"ŸVRE-L'EVEQUE"_qs);
}

TEST(FamilyNumbers, CompactAndSixDigitForms)
{
    struct Case
    {
        const char16_t *compact;
        int value;
    };
    // Three digits in base 129, most significant first: "010" is 1 × 129, "100" is 129² = 16641,
    // and "a0z" is 10 × 16641 + 35, so 'a' is digit 10 and 'z' digit 35; the top value is 129³ −
    // 1.
    const Case cases[] = {{u"000", 0},
                          {u"001", 1},
                          {u"010", 129},
                          {u"100", 16641},
                          {u"a0z", 10 * 16641 + 35},
                          {u"\u00F0\u00F0\u00F0", 129 * 129 * 129 - 1}};
    for (const Case &c : cases) {
        EXPECT_EQ(DecodeNumFam(c.compact), c.value) << c.value;
        EXPECT_EQ(CodeNumFam(c.value), QStringView(c.compact)) << c.value;
    }
    // U+0100 is not a digit, yet it keeps its place: "0", unknown, "1" gives 0 × 16641 + 0 × 129 +
    // 1 = 1.
    EXPECT_EQ(DecodeNumFam(u"0\u0100"
                           "1"),
              1)
        << "an unknown digit adds nothing";
    // Every digit, those above U+00FF (the Windows-1252 letters of 0x80-0x9F) included.
    for (int digit = 0; digit < 129; ++digit)
        EXPECT_EQ(DecodeNumFam(CodeNumFam(digit * 129 + digit)), digit * 129 + digit) << digit;

    const std::vector<int> families{0, 9999, 10000, 419998};
    // The round trip includes 419998, near the three-digit range.
    EXPECT_EQ(decodePostings(encodePostings(families)), families);
    // Postings are read in groups of three: "001" gives 1, and the two trailing characters are
    // dropped.
    EXPECT_EQ(decodePostings(u"00100"), std::vector<int>{1}) << "a partial group is ignored";

    EXPECT_EQ(NumFam6(0), u"000000"_qs);
    EXPECT_EQ(NumFam6(123), u"000123"_qs);
    // Zero-padded to six digits, and only the last six are kept: 1234567 gives "234567".
    EXPECT_EQ(NumFam6(1234567), u"234567"_qs);
}

TEST(Volumes, CodeVolume)
{
    // "0" becomes "00" and the letters A–Z become 01–26; anything else, the empty string included,
    // is returned unchanged.
    EXPECT_EQ(CodeVolume(u"0"), u"00"_qs);
    EXPECT_EQ(CodeVolume(u"A"), u"01"_qs);
    EXPECT_EQ(CodeVolume(u"J"), u"10"_qs);
    EXPECT_EQ(CodeVolume(u"Z"), u"26"_qs);
    EXPECT_EQ(CodeVolume(u"a"), u"a"_qs);
    EXPECT_EQ(CodeVolume(u""), u""_qs);
}

TEST(StoredBlazons, OnlyPositionsZeroAndThreeModFourAreRestored)
{
    const QString plain =
        u"Seigneurs de Kerlouan$D'azur au chevron d'or, accompagné de 3 étoiles"_qs;
    const QString stored = BrouillerLigneBlason(plain);
    EXPECT_NE(stored, plain);
    EXPECT_EQ(RetablirLigneBlason(stored), plain);
    // Positions 1 and 2 mod 4 are stored unchanged; only the other positions are scrambled.
    for (qsizetype p = 0; p < plain.size(); ++p) {
        if (p % 4 == 1 || p % 4 == 2) {
            EXPECT_EQ(stored[p], plain[p]) << p;
        }
    }
    // A character outside the alphabets (here ¤) is copied as it is.
    EXPECT_EQ(RetablirLigneBlason(u"¤¤¤¤"), u"¤¤¤¤"_qs);
}

TEST(Encoding, ContentIsDecodedByBomOrAsWindows1252)
{
    const QString french = u"Château de Léon, œuvre « à l'écu »"_qs;
    const QByteArray cp1252 = toWindows1252(french);
    // One byte per character: every character of the sample has a Windows-1252 byte.
    EXPECT_EQ(cp1252.size(), french.size());
    EXPECT_EQ(decodeContent(cp1252), french);
    EXPECT_EQ(decodeContent(QByteArray(QByteArray("\xEF\xBB\xBF") + french.toUtf8())), french);
    QByteArray utf16le("\xFF\xFE", 2);
    // UTF-16 little-endian after the FF FE mark, low byte first.
    for (QChar c : french)
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    EXPECT_EQ(decodeContent(utf16le), french);
    // A character outside Windows-1252 becomes '?'.
    EXPECT_EQ(toWindows1252(u"\u4E2D"), QByteArray("?"));
    EXPECT_EQ(fromWindows1252("\x80\x9C\xA4"), u"€œ¤"_qs);
}

TEST(TextTable, LinesEndAtCrLfLfOrCr)
{
    struct Case
    {
        QByteArray bytes;
        QStringList expected;
    };
    // A final line end adds no empty line, and "\r\r\n" is a CR followed by a CR LF, giving two
    // empty lines. Bytes without a mark are read as Windows-1252, so E9 is 'é'.
    const Case cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\n\nb\r\n\r\n", {"a", "", "b", ""}},
        {"\r\r\n", {"", ""}},
        {"", {}},
        {"\xE9t\xE9\r\n\xC9t\xE9", {u"été"_qs, u"Été"_qs}},
        // A byte-order mark takes the other path, which must cut alike.
        {"\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\r\nb\rc\n", {u"été"_qs, "b", "c"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(lines(TextTable::fromContent(c.bytes)), c.expected) << c.bytes.toStdString();
        // The byte form cuts alike and holds the same text in Windows-1252.
        EXPECT_EQ(lines(ByteTable::fromContent(c.bytes)), c.expected) << c.bytes.toStdString();
    }

    TextTable table;
    table.append(u"un");
    table.append(u"");
    table.append(u"trois");
    EXPECT_EQ(lines(table), (QStringList{"un", "", "trois"}));
    // value() past either end gives an empty line instead of failing.
    EXPECT_TRUE(table.value(3).isEmpty());
    EXPECT_TRUE(table.value(-1).isEmpty());
}

TEST(ByteTable, LinesTrimmedInPlace)
{
    ByteTable table = ByteTable::fromContent("K00abc\r\nK\nK01\nK02xyzuvw");
    QList<qsizetype> seen;
    // The callback returns -1 to drop a line, or else the count of leading bytes to cut: "K00abc"
    // keeps "abc", "K" is dropped, and "K01" becomes empty.
    table.trimLines([&](qsizetype i, QByteArrayView line) -> qsizetype {
        seen << i;
        return line.size() < 3 ? -1 : 3;
    });
    // The callback sees the original indexes of all four lines, the dropped one included.
    EXPECT_EQ(seen, (QList<qsizetype>{0, 1, 2, 3}));
    EXPECT_EQ(lines(table), (QStringList{"abc", "", "xyzuvw"}));
    // Only three lines remain, so index 3 is out of range.
    EXPECT_TRUE(table.value(3).isEmpty());

    TextTable text;
    text.append(u"\u0153ur");
    text.append(u"");
    // 'œ' has a Windows-1252 byte, so it survives the conversion to bytes.
    EXPECT_EQ(lines(ByteTable::fromLines(text)), (QStringList{u"\u0153ur"_qs, ""}));
}

TEST(FamilyNumbers, PostingListsDecodeAlikeFromTheirBytes)
{
    // Every digit of the alphabet, the high ones (0x80-0x9F in Windows-1252) included.
    std::vector<int> families;
    // digit × 129² + (128 − digit) × 129 + digit places every digit in every position across the
    // list.
    for (int digit = 0; digit < 129; ++digit)
        families.push_back(digit * 129 * 129 + (128 - digit) * 129 + digit);
    const QString postings = encodePostings(families);
    EXPECT_EQ(decodePostings(toWindows1252(postings)), families);
    EXPECT_EQ(decodePostings(QByteArrayView("00100")), std::vector<int>{1});
    // A character that Windows-1252 cannot hold adds nothing, as in the text form.
    const QString unknownDigit = u"0\u01001"_qs;
    // The mark sends the content down the UTF-8 path, where U+0100 cannot be held in Windows-1252.
    const ByteTable withBom = ByteTable::fromContent("\xEF\xBB\xBF" + unknownDigit.toUtf8());
    EXPECT_EQ(decodePostings(withBom.at(0)), decodePostings(unknownDigit));
    EXPECT_EQ(decodePostings(withBom.at(0)), std::vector<int>{1});
}
