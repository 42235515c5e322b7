/*
 * Unit tests for the base table builders, each fed literal lines through table(): class and word
 * lists, tincture slots, upper-casing, blazon record restoring, the sorted list, drawing examples
 * and the general armorial's lists. Each test calls one builder and compares its lists, read
 * through lines() or items(), with the expected text. They also check the skipped and flagged line
 * counts kept in a LoadReport. The GeneralArmorialLists fixture loads regions, registers and names
 * in SetUp, and its tests then load communities or classes into that same object, so their counts
 * add to what SetUp already reported.
 */
#include "TextTables.h"
#include "base/Base.h"
#include "base/BlazonChunks.h"
#include "base/ClassLists.h"
#include "base/DrawingExamples.h"
#include "base/GeneralArmorial.h"
#include "base/LoadReport.h"
#include "base/SortedList.h"
#include "text/Normalize.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace armorist::base;
using armorist::testing::lines;
using armorist::testing::table;
using armorist::text::TextTable;

// Each expected subclass entry is laid out as two digits of class number, three of item number
// within the class, the two-character code, a flag character and the word; "01001050Croix" is
// class 01, item 001, code 05, flag 0, Croix.
TEST(ClassLists, ClassAndWordLines)
{
    LoadReport report;
    ClassLists c;
    c.construire(table({u"Meubles¤05Croix§"_qs, u"sans séparateur"_qs, u"Oiseaux¤§04Merle§x§"_qs,
                        u"Animaux¤01Lion§02Aigle§tail"_qs}),
                 report);
    EXPECT_EQ(c.nbClasses, 3);
    EXPECT_EQ(c.tsClassesA, (QStringList{u"0Meubles"_qs, u"0Oiseaux"_qs, u"0Animaux"_qs}));
    EXPECT_EQ(c.tsClassesE, c.tsClassesA);
    // In Oiseaux the empty item before "04Merle" is not counted, so Merle is still item 001.
    EXPECT_EQ(c.tsSousClassesA, (QStringList{u"01001050Croix"_qs, u"02001040Merle"_qs,
                                             u"03001010Lion"_qs, u"03002020Aigle"_qs}));
    EXPECT_EQ(c.tsSousClassesE, c.tsSousClassesA);
    EXPECT_EQ(report.skippedLines(), 3); // no "¤", an empty item, an item shorter than a code

    // The two pickers' flags are separate lists.
    c.tsSousClassesA[0][7] = u'1';
    // The write to position 7 of the A entry must leave the E entry unchanged, so the two lists
    // cannot share that row's text.
    EXPECT_EQ(c.tsSousClassesE[0], u"01001050Croix"_qs);
}

// Only the last two digits of a class number are kept: entry 98 is class 99 ("99"), entry 99 is
// class 100 ("00") and entry 100 is class 101 ("01").
TEST(ClassLists, NumbersPast99KeepTheirLastDigits)
{
    QStringList records;
    for (int i = 1; i <= 101; ++i)
        records << QStringLiteral("C%1¤AAx§").arg(i);
    LoadReport report;
    ClassLists c;
    c.construire(table(records), report);
    EXPECT_EQ(c.nbClasses, 101);
    EXPECT_EQ(c.tsSousClassesA[98], u"99001AA0x"_qs);
    EXPECT_EQ(c.tsSousClassesA[99], u"00001AA0x"_qs);
    EXPECT_EQ(c.tsSousClassesA[100], u"01001AA0x"_qs);
    // Only one line is flagged, even though two classes go past 99.
    EXPECT_EQ(report.flaggedLines(), 1);
}

// Slots with no matching word are left as empty strings, and the whole 16-slot array is compared
// at once.
TEST(CodesEmaux, MissingTinctureLeavesItsSlotEmpty)
{
    const IndexedTable tmCodes(table({u"T1"_qs, u"T2"_qs, u"T3"_qs}));
    const IndexedTable tmMots(table({u"OR"_qs, u"azur"_qs, u"contre-hermine"_qs}));
    const IndexedTable pmCodes(table({u"P1"_qs, u"P2"_qs}));
    const IndexedTable pmMots(table({u"or"_qs, u"Au Naturel"_qs}));
    // Both dictionaries hold "or", but slot 0 expects T1 and not P1, so a term-dictionary code is
    // not overwritten; "OR" in capitals still fills slot 0, so letter case does not matter when
    // words are matched.
    const auto codes = construireCodesEmaux(tmCodes, tmMots, pmCodes, pmMots);
    std::array<QString, 16> expected;
    expected[0] = u"T1"_qs;  // or
    expected[2] = u"T2"_qs;  // azur
    expected[11] = u"T3"_qs; // contre-hermine
    expected[15] = u"P2"_qs; // au naturel, from the main-word dictionary only
    EXPECT_EQ(codes, expected);
}

TEST(Majuscules, FoldedAndAsciiUpperCase)
{
    const TextTable words = table({u"Château"_qs, u"cœur"_qs, u"écu"_qs});
    // majuscules drops the accents of â and é, but œ comes out unchanged and lower-case.
    EXPECT_EQ(lines(majuscules(words)), (QStringList{u"CHATEAU"_qs, u"CœUR"_qs, u"ECU"_qs}));
    // majusculesAscii upper-cases only ASCII letters, so â, é and œ stay as they are.
    EXPECT_EQ(lines(majusculesAscii(words)), (QStringList{u"CHâTEAU"_qs, u"CœUR"_qs, u"éCU"_qs}));
}

TEST(BlazonRecord, RestoredReplacedAndStripped)
{
    const std::vector<Remplacement> pairs{
        {u"&"_qs, u"et"_qs}, {u"et"_qs, u"ET"_qs}, {QString(), u"never"_qs}};
    const QString plain = u"comte & seigneur$d'azur <au> [lion]"_qs;
    // The stored form comes from BrouillerLigneBlason, so restaurer is tested on the same text a
    // chunk file would hold.
    const QString stored = armorist::text::BrouillerLigneBlason(plain);
    // Pairs apply in order, so the second rewrites what the first produced.
    EXPECT_EQ(BlazonChunks::restaurer(stored, pairs), u"comte ET seigneur$d'azur au lion"_qs);
    // A null stored record comes back null even with pairs to apply.
    EXPECT_EQ(BlazonChunks::restaurer(QString(), pairs), QString());

    // A pair whose replacement holds its key cannot grow a record without end.
    std::vector<Remplacement> growing(40, Remplacement{u"a"_qs, u"aa"_qs});
    // Forty doublings of "a" would give 2^40 characters; the result must stay within 4 << 20, that
    // is 4194304 characters.
    EXPECT_LE(
        BlazonChunks::restaurer(armorist::text::BrouillerLigneBlason(u"a"_qs), growing).size(),
        4 << 20);
}

TEST(SortedList, LocaleOrderAndCaseBlindDuplicates)
{
    SortedList l;
    for (const QString &s : {u"zèbre"_qs, u"Écu"_qs, u"abbaye"_qs, u"ECU"_qs, u"écu"_qs,
                             u"Zèbre"_qs, u"ecu"_qs, QString()})
        l.add(s);
    // The first of equal texts stays; an accent makes another text.
    EXPECT_EQ(l.items(), (QStringList{QString(), u"abbaye"_qs, u"ECU"_qs, u"Écu"_qs, u"zèbre"_qs}));
    // The match ignores letter case, so the capital È still finds "zèbre".
    EXPECT_TRUE(l.contains(u"ZÈBRE"));
    // It does not ignore accents: "zebre" is a different text from "zèbre".
    EXPECT_FALSE(l.contains(u"zebre"));
}

TEST(DrawingExamples, CatalogueLines)
{
    LoadReport report;
    DrawingExamples d;
    // The second line's fifth field stays in the codes column as "T3¤extra". The third line's
    // image reference is shorter than the 13 characters of the others, and the fourth has only
    // three fields.
    d.RepriseBases(table({u"G010000000001Dupont¤noble¤d'or au lion¤L1T1"_qs,
                          u"G010000000002Martin¤¤d'azur¤T3¤extra"_qs, u"G01short¤a¤b¤c"_qs,
                          u"G010000000003only¤two¤fields"_qs}),
                   table({u"L1LION"_qs, u"T1OR"_qs, u"X"_qs}), table({u"lion"_qs}), report);
    EXPECT_EQ(lines(d.tsDsImag), (QStringList{u"G010000000001"_qs, u"G010000000002"_qs}));
    EXPECT_EQ(lines(d.tsDsNom), (QStringList{u"Dupont"_qs, u"Martin"_qs}));
    EXPECT_EQ(lines(d.tsDsCom), (QStringList{u"noble"_qs, QString()}));
    EXPECT_EQ(lines(d.tsDsBla), (QStringList{u"d'or au lion"_qs, u"d'azur"_qs}));
    EXPECT_EQ(lines(d.tsDsCodes), (QStringList{u"L1T1"_qs, u"T3¤extra"_qs}));
    // The codes table splits each line after two characters into a code and a word, and IndexOf
    // matches "or" against "OR" regardless of letter case.
    EXPECT_EQ(d.tsDsM.IndexOf(u"or"), 1);
    EXPECT_EQ(d.tsDsK.value(d.tsDsM.IndexOf(u"Lion")), u"L1");
    EXPECT_EQ(lines(d.motsListe), QStringList{u"lion"_qs});
    // The three skipped lines are the short image reference, the line with three fields and the
    // code line "X".
    EXPECT_EQ(report.skippedLines(), 3);
}

class GeneralArmorialLists : public ::testing::Test
{
  protected:
    // Regions are loaded before registers and names, and every test of this fixture starts from
    // these lists.
    void SetUp() override
    {
        // "R02" has no label, so its label is empty.
        ga.chargerRegions(table({u"R01Bretagne"_qs, u"R02"_qs}));
        // "R02" alone is the short register line that the name test later counts as flagged.
        ga.chargerRegistres(table({u"R01G01Registre un"_qs, u"R02"_qs}), report);
        ga.chargerNoms(
            table({u"R01G010000000001Jean Dupont¤Dupont, écuyer"_qs, u"R01G010000000002Pierre¤"_qs,
                   u"R02G020000000003no separator"_qs, u"R01G01000000000¤early"_qs}),
            report);
    }

    GeneralArmorial ga;
    LoadReport report;
};

TEST_F(GeneralArmorialLists, RegionsRegistersNames)
{
    EXPECT_EQ(lines(ga.tsRN1), (QStringList{u"R01"_qs, u"R02"_qs}));
    // The labels start with an entry for all regions, so label i + 1 belongs to region i.
    EXPECT_EQ(ga.regionLabels, (QStringList{u"Toutes les régions"_qs, u"Bretagne"_qs, QString()}));
    ASSERT_EQ(ga.ChargeN02.size(), 2u);
    EXPECT_EQ(ga.ChargeN02[0].gis, u"G01"_qs);
    EXPECT_EQ(ga.ChargeN02[0].ngi, u"Registre un"_qs);
    EXPECT_EQ(ga.ChargeN02[1].reg, u"R02"_qs);
    // The short register keeps its region but has an empty register code.
    EXPECT_EQ(ga.ChargeN02[1].gis, QString());

    EXPECT_EQ(lines(ga.tsN3).first(), u"G010000000001"_qs);
    EXPECT_EQ(lines(ga.tsN4), (QStringList{u"Jean Dupont"_qs, u"Pierre"_qs, QString(), QString()}));
    // Without "¤" the name is empty and the whole line is the hint; a "¤" before character 17
    // leaves the name empty too.
    EXPECT_EQ(lines(ga.tsN5), (QStringList{u"Dupont, écuyer"_qs, QString(),
                                           u"R02G020000000003no separator"_qs, u"early"_qs}));
    // One plate per name line, numbered from 0 in file order, including the lines whose name came
    // out empty.
    EXPECT_EQ(ga.plaquesNoms, (PlateList{0, 1, 2, 3}));
    EXPECT_EQ(report.flaggedLines(), 1); // the short register line
}

TEST_F(GeneralArmorialLists, CommunitiesAndTheirMembers)
{
    ga.chargerCommunautes(table({u"Paris¤Nord¤Ville A"_qs, u"Paris¤Nord¤"_qs,
                                 u"Lyon¤Sud¤Ville B"_qs, u"paris¤Est¤X"_qs, u"Paris¤Est¤Ville C"_qs,
                                 u"Paris¤nord¤Ville D"_qs, u"Paris¤Nord¤Ville A"_qs}));
    // Two communities that differ only in letter case appear once; sections and towns come
    // from lines equal (exactly) to the first line's community, and section for the towns.
    EXPECT_EQ(ga.tsRO1.items(), (QStringList{u"Lyon"_qs, u"Paris"_qs}));
    EXPECT_EQ(ga.tsRO2.items(), (QStringList{u"Est"_qs, u"Nord"_qs}));
    EXPECT_EQ(ga.tsRO3.items(), QStringList{u"Ville A"_qs});
    // The line "Paris¤Nord¤" has an empty town, so row 1 of tsO3 is empty.
    EXPECT_EQ(lines(ga.tsO3)[1], QString());

    ga.chargerMembresCommunautes(
        table({u"1¤2"_qs, u"1¤1"_qs, u"2¤3"_qs, u"1¤99"_qs, u"1¤x"_qs, u"01¤3"_qs}), report);
    // Only "1¤2" and "1¤1" count: "2¤3" and "01¤3" have another path, and 99 and x name no zaN3
    // line.
    EXPECT_EQ(ga.plaquesCommunautes, (PlateList{1, 0})); // path exactly "1", name numbers - 1
    // tsO4 keeps one row for each member line, counted or not.
    EXPECT_EQ(lines(ga.tsO4).size(), 6);
    // The 1 is the short register line from SetUp.
    EXPECT_EQ(report.flaggedLines(), 1 + 2); // two name numbers that are not zaN3 lines

    GeneralArmorial empty;
    // An empty table leaves all three community lists empty.
    empty.chargerCommunautes(TextTable());
    EXPECT_TRUE(empty.tsRO1.isEmpty());
    EXPECT_TRUE(empty.tsRO2.isEmpty());
    EXPECT_TRUE(empty.tsRO3.isEmpty());
}

TEST_F(GeneralArmorialLists, ClassificationFirstBranch)
{
    ga.chargerClasses(table({u"Meubles¤Croix¤Pattées¤¤¤"_qs, u"Animaux¤Lions¤Rampants¤A¤B¤C"_qs,
                             u"Animaux¤Lions¤Passants¤¤¤"_qs, u"Animaux¤Aigles¤¤¤¤"_qs,
                             u"animaux¤Zèbres¤Z¤¤¤"_qs, u"Animaux¤Aigles¤Bicéphales¤¤¤"_qs}));
    // The reference of a level is the first entry, in sorted order, of its list so far:
    // line 2 adds "Animaux", which then sorts first, so later lines of Animaux go on down.
    EXPECT_EQ(ga.tsRL1.items(), (QStringList{u"Animaux"_qs, u"Meubles"_qs}));
    EXPECT_EQ(ga.tsRL2.items(), (QStringList{u"Aigles"_qs, u"Croix"_qs, u"Lions"_qs}));
    EXPECT_EQ(ga.tsRL3.items(), (QStringList{u"Bicéphales"_qs, u"Pattées"_qs}));
    EXPECT_TRUE(ga.tsRL4.isEmpty());
    EXPECT_EQ(lines(ga.tsL4)[1], u"A"_qs);

    ga.chargerMembresClasses(table({u"1¤3"_qs, u"2¤1"_qs, u"1¤1"_qs}), report);
    // Members with path "1" give class numbers 3 and 1, stored as 2 and 0.
    EXPECT_EQ(ga.plaquesClasses, (PlateList{2, 0}));
}

TEST(GeneralArmorialFields, FirstClassWithoutThirdLevelLeavesDeeperLevelsEmpty)
{
    GeneralArmorial ga;
    // The first line's third level is empty, so the third to sixth sorted lists get nothing. Its
    // fourth field "x" is still kept as row 0 of tsL4.
    ga.chargerClasses(table({u"Animaux¤Lions¤¤x¤y¤z"_qs, u"Animaux¤Lions¤"_qs}));
    EXPECT_EQ(ga.tsRL2.items(), QStringList{u"Lions"_qs});
    for (const SortedList *l : {&ga.tsRL3, &ga.tsRL4, &ga.tsRL5, &ga.tsRL6})
        EXPECT_TRUE(l->isEmpty());
    EXPECT_EQ(lines(ga.tsL4)[0], u"x"_qs);
}
