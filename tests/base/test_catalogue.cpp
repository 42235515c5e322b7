/*
 * Tests how Catalogue parses armorial key records into codes, volume keys, references, titles and
 * the per-armorial rows of its selection tables. Each test gets a fresh Catalogue from build(),
 * which feeds one table of records to TraiterArmoriauxClef() with a shared label and a LoadReport.
 * The tests then check the tables and the report. The cases cover volume counts, sort order, the
 * independence of the three selection tables, volume lookup from a family reference, and malformed
 * records.
 */
#include "TextTables.h"
#include "base/Catalogue.h"
#include "base/LoadReport.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace armorist::base;
using armorist::testing::table;
using armorist::text::TextTable;

namespace {

// This label is appended after the family count in each row's label, so ¤N120 gives '(120
// familles)'.
const QString label = u" familles)"_qs;

// Same as testing::lines(), but for an IndexedTable.
QStringList lines(const IndexedTable &t)
{
    QStringList out;
    for (qsizetype i = 0; i < t.size(); ++i)
        out << t.at(i).toString();
    return out;
}

Catalogue build(const QStringList &records, LoadReport &report)
{
    Catalogue c;
    c.TraiterArmoriauxClef(table(records), label, report);
    return c;
}

} // namespace

TEST(Catalogue, OneVolumeWork)
{
    LoadReport report;
    // ¤D0 makes a single key whose volume part is 00. The title is ¤T and ¤A joined with ' - '.
    const Catalogue c = build({u"¤ZAB¤N120¤TArmorial de Bretagne¤AEst¤C¤RBRET¤D0$"_qs}, report);
    EXPECT_EQ(lines(c.tsArmVolCles), QStringList{u"AB00"_qs});
    EXPECT_EQ(c.tsArmVolRefs, QStringList{u"BRET"_qs});
    EXPECT_EQ(c.tsArmVolTitres, QStringList{u"Armorial de Bretagne - Est"_qs});
    ASSERT_EQ(c.tabArmG.size(), 1u);
    const std::array<QString, 6> row{u"Est"_qs,
                                     u"120"_qs,
                                     u"Armorial de Bretagne - (120 familles)"_qs,
                                     u"Armorial de Bretagne"_qs,
                                     u"BRET"_qs,
                                     u"A"_qs};
    EXPECT_EQ(c.tabArmG[0], row);
    EXPECT_EQ(c.nbFamillesTotal, 120);
    EXPECT_EQ(c.nbArmoriaux, 1);
    EXPECT_TRUE(report.issues().isEmpty());
}

TEST(Catalogue, VolumesAndTheirTexts)
{
    struct Case
    {
        QString D;
        QString volumes;
        QStringList keys;
        QStringList refs;
        QStringList titles;
    } cases[] = {
        {u"2"_qs,
         u"Tome I$Tome II$"_qs,
         {u"AB01"_qs, u"AB02"_qs},
         {u"BRET - Tome I"_qs, u"BRET - Tome II"_qs},
         {u"Armorial - Est - Tome I"_qs, u"Armorial - Est - Tome II"_qs}},
        // A missing title leaves the texts without it; the key is still made.
        {u"3"_qs,
         u"Tome I$$"_qs,
         {u"AB01"_qs, u"AB02"_qs, u"AB03"_qs},
         {u"BRET - Tome I"_qs, u"BRET"_qs, u"BRET"_qs},
         {u"Armorial - Est - Tome I"_qs, u"Armorial - Est"_qs, u"Armorial - Est"_qs}},
        // "00" is not "0": no volume key at all.
        {u"00"_qs, QString(), {}, {}, {}},
        {u"10"_qs,
         QString(),
         {u"AB01"_qs, u"AB02"_qs, u"AB03"_qs, u"AB04"_qs, u"AB05"_qs, u"AB06"_qs, u"AB07"_qs,
          u"AB08"_qs, u"AB09"_qs, u"AB10"_qs},
         {},
         {}},
    };
    for (const Case &c : cases) {
        LoadReport report;
        const Catalogue cat =
            build({u"¤ZAB¤N5¤TArmorial¤AEst¤CSuite¤RBRET¤D"_qs + c.D + u'$' + c.volumes}, report);
        EXPECT_EQ(lines(cat.tsArmVolCles), c.keys) << c.D.toStdString();
        // Refs and titles are only checked when a case lists them. The "00" and ten-volume cases
        // check keys only.
        if (!c.refs.isEmpty()) {
            EXPECT_EQ(cat.tsArmVolRefs, c.refs);
            EXPECT_EQ(cat.tsArmVolTitres, c.titles);
        }
        // The complement C joins the label.
        EXPECT_EQ(cat.tabArmG.at(0)[2], u"Armorial - Suite - (5 familles)"_qs);
    }
}

TEST(Catalogue, SortedByGroupThenTitleAndSelectionTablesIndependent)
{
    LoadReport report;
    Catalogue c =
        build({u"¤ZCC¤N1¤TZ title¤AOuest¤C¤RZ¤D0$"_qs, u"¤ZBB¤N2¤Tb title¤AEst¤C¤Rb¤D0$"_qs,
               u"¤ZAA¤N4¤TB title¤AEst¤C¤Ra¤D0$"_qs},
              report);
    // Ordinal order: "B title" < "b title"; "Est" < "Ouest".
    EXPECT_EQ(lines(c.tsArmCodes), (QStringList{u"AA"_qs, u"BB"_qs, u"CC"_qs}));
    // The family counts add up: 1 + 2 + 4 = 7.
    EXPECT_EQ(c.nbFamillesTotal, 7);
    c.trierReferences();
    EXPECT_EQ(c.tsArmRefs, (QStringList{u"a"_qs, u"b"_qs, u"Z"_qs})); // locale order, case ignored

    // Row 1 is BB. Changing it in tabArmD leaves tabArmG and tabArmR unchanged, so the three
    // tables hold separate rows. BB becomes unselected in tabArmD only, and that table's selected
    // count drops from 7 to 5.
    c.tabArmD[1][5] = u"P"_qs;
    EXPECT_EQ(c.tabArmG[1][5], u"A"_qs);
    EXPECT_EQ(c.tabArmR[1][5], u"A"_qs);
    EXPECT_TRUE(c.estSelectionne(c.tabArmG, u"BB0"));
    EXPECT_FALSE(c.estSelectionne(c.tabArmD, u"BB0"));
    EXPECT_FALSE(c.estSelectionne(c.tabArmG, u"ZZ0")); // unknown code counts as not selected
    EXPECT_EQ(Catalogue::nbFamillesSelectionnees(c.tabArmD), 5);
}

TEST(Catalogue, VolumeLookupOfAFamily)
{
    LoadReport report;
    const Catalogue c = build({u"¤ZAB¤N5¤TArmorial¤AEst¤C¤RBRET¤D2$Tome I$Tome II$"_qs,
                               u"¤ZCD¤N1¤TAutre¤AEst¤C¤RCD¤D0$"_qs},
                              report);
    struct Case
    {
        QString famRef;
        QString key;
        QString ref; // empty: no volume
    } cases[] = {
        {u"ABA"_qs, u"AB01"_qs, u"BRET - Tome I"_qs},
        {u"ABBrest"_qs, u"AB02"_qs, u"BRET - Tome II"_qs},
        {u"CD0"_qs, u"CD00"_qs, u"CD"_qs},
        {u"ABC"_qs, u"AB03"_qs, QString()},
        {u"ABa"_qs, u"ABa"_qs, QString()}, // a lower-case volume letter is not converted
        {u"A"_qs, u"A"_qs, QString()},
    };
    // The third letter picks the volume: 'A' gives 01, 'B' gives 02 and '0' gives 00. 'ABC' still
    // gets the key AB03, but AB has only two volumes, so volume() returns a negative value.
    for (const Case &k : cases) {
        EXPECT_EQ(Catalogue::cleVolume(k.famRef), k.key);
        const qsizetype v = c.volume(k.famRef);
        // The v >= 0 check stands for "no volume", which is expected to compare equal to an empty
        // reference.
        EXPECT_EQ(v >= 0 ? c.tsArmVolRefs[v] : QString(), k.ref) << k.famRef.toStdString();
    }
}

TEST(Catalogue, MalformedRecordsAreSkippedAndReported)
{
    LoadReport report;
    // Seven records, of which only the last is well formed. The others have a non-numeric ¤N, a
    // non-numeric ¤D, ¤C and ¤A in the wrong order, no closing '$', no markers at all, and a
    // record cut off after ¤Z.
    const Catalogue c = build({u"¤ZAB¤Nabc¤TT¤AA¤C¤RR¤D0$"_qs, u"¤ZAC¤N1¤TT¤AA¤C¤RR¤Dx$"_qs,
                               u"¤ZAD¤N1¤TT¤C¤AA¤RR¤D0$"_qs, u"¤ZAE¤N1¤TT¤AA¤C¤RR¤D0"_qs,
                               u"no markers at all"_qs, u"¤ZA"_qs, u"¤ZOK¤N1¤TT¤AA¤C¤RR¤D0$"_qs},
                              report);
    EXPECT_EQ(lines(c.tsArmCodes), QStringList{u"OK"_qs});
    EXPECT_EQ(c.nbArmoriaux, 1);
    EXPECT_EQ(c.tabArmR.size(), 1u);
    EXPECT_EQ(report.skippedLines(), 6);
    EXPECT_EQ(report.issues().size(), 6); // six different reasons
    // The reasons name the markers as they are written.
    QStringList reasons;
    for (const LoadIssue &issue : report.issues())
        reasons << issue.reason;
    EXPECT_TRUE(reasons.contains(u"no ¤Z marker"_qs)) << reasons.join(u'|').toStdString();
    EXPECT_TRUE(reasons.contains(u"a marker ¤N ¤T ¤A ¤C ¤R ¤D is missing or out of order"_qs))
        << reasons.join(u'|').toStdString();

    // With no records there are no armorials, and any code reads as not selected.
    LoadReport empty;
    const Catalogue none = build({}, empty);
    EXPECT_EQ(none.nbArmoriaux, 0);
    EXPECT_FALSE(none.estSelectionne(none.tabArmG, u"AB0"));
}
