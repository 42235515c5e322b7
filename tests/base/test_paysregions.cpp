#include "TextTables.h"
#include "base/LoadReport.h"
#include "base/PaysRegions.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace armorist::base;
using armorist::testing::table;
using armorist::text::TextTable;

namespace {

// France with three regions, Belgium sharing Flanders, Italy without region.
PaysRegions make()
{
    LoadReport report;
    PaysRegions pr;
    pr.construire(table({u"FRFrance"_qs, u"BEBelgique"_qs, u"ITItalie"_qs}),
                  table({u"BRBretagne$France$"_qs, u"NOnormandie$FRANCE$"_qs,
                         u"FLFlandre$France$Belgique$tail"_qs, u"XXInconnue$Atlantide$"_qs}),
                  report);
    return pr;
}

QStringList geoSel(const PaysRegions &pr)
{
    return pr.tsGeoSel().items();
}

} // namespace

TEST(PaysRegions, MatrixBuild)
{
    const PaysRegions pr = make();
    ASSERT_EQ(pr.nbPays(), 3);
    ASSERT_EQ(pr.nbRegions(), 4);
    const QStringList rows[] = {
        {u"-1"_qs, u"-1"_qs, u"BR"_qs, u"NO"_qs, u"FL"_qs, u"XX"_qs},
        {u"-1"_qs, u"-1"_qs, u"Bretagne"_qs, u"normandie"_qs, u"Flandre"_qs, u"Inconnue"_qs},
        {u"FR"_qs, u"France"_qs, u"1"_qs, u"1"_qs, u"1"_qs, u"-1"_qs}, // names match case-blind
        {u"BE"_qs, u"Belgique"_qs, u"-1"_qs, u"-1"_qs, u"1"_qs, u"-1"_qs},
        {u"IT"_qs, u"Italie"_qs, u"-1"_qs, u"-1"_qs, u"-1"_qs, u"-1"_qs},
    };
    for (int r = 0; r < 5; ++r) {
        QStringList row;
        for (int c = 0; c < 6; ++c)
            row << pr.tabPaysRegions(r, c);
        EXPECT_EQ(row, rows[r]) << r;
    }
    EXPECT_EQ(geoSel(pr),
              (QStringList{u"BE"_qs, u"BR"_qs, u"FL"_qs, u"FR"_qs, u"IT"_qs, u"NO"_qs, u"XX"_qs}));
}

TEST(PaysRegions, CountryWithoutRegionStaysCheckedAndSelected)
{
    PaysRegions pr = make();
    EXPECT_EQ(pr.PaysTypeSel(2), Qt::Checked);
    pr.PAction(2, false);
    EXPECT_EQ(pr.PaysTypeSel(2), Qt::Checked);
    EXPECT_FALSE(pr.Valider_PaysRegions());
    EXPECT_TRUE(pr.tsGeoSel().contains(u"IT"));
    EXPECT_TRUE(pr.tsGeoSel().contains(u"it")); // the lookup ignores letter case
}

TEST(PaysRegions, UncheckingOneRegionOfThreeGraysTheCountry)
{
    PaysRegions pr = make();
    pr.RAction(1, false); // Normandie
    EXPECT_EQ(pr.PaysTypeSel(0), Qt::PartiallyChecked);
    EXPECT_EQ(pr.PaysTypeSel(1), Qt::Checked);
    EXPECT_EQ(pr.RegiTypeSel(1), Qt::Unchecked);
    EXPECT_EQ(pr.RegiTypeSel(3), Qt::Checked); // a region of no country
    EXPECT_FALSE(pr.Valider_PaysRegions());
    // France leaves the selection, its two other regions stay; XX has no member cell.
    EXPECT_EQ(geoSel(pr), (QStringList{u"BE"_qs, u"BR"_qs, u"FL"_qs, u"IT"_qs}));
    EXPECT_TRUE(pr.FamilleDansPays(u"FRBR"));
    EXPECT_FALSE(pr.FamilleDansPays(u"FRNO"));
    EXPECT_FALSE(pr.FamilleDansPays(u"FRN")); // a last lone character is no code
}

TEST(PaysRegions, NothingCheckedWarnsAndSelectsEverything)
{
    PaysRegions pr = make();
    pr.d_UNREGA();
    pr.PAction(0, false);
    pr.PAction(1, false);
    EXPECT_TRUE(pr.modeUnRegion());
    EXPECT_EQ(pr.PaysTypeSel(0), Qt::Unchecked);
    EXPECT_TRUE(pr.Valider_PaysRegions());
    EXPECT_FALSE(pr.modeUnRegion());
    EXPECT_FALSE(pr.modeUnPays());
    EXPECT_EQ(pr.PaysTypeSel(0), Qt::Checked);
    EXPECT_EQ(geoSel(pr),
              (QStringList{u"BE"_qs, u"BR"_qs, u"FL"_qs, u"FR"_qs, u"IT"_qs, u"NO"_qs}));
}

TEST(PaysRegions, SingleCountryAndSingleRegionModes)
{
    PaysRegions pr = make();
    pr.d_UNPAYA();
    EXPECT_TRUE(pr.modeUnPays());
    EXPECT_EQ(pr.PaysTypeSel(0), Qt::Checked);
    EXPECT_EQ(pr.PaysTypeSel(1), Qt::Unchecked);
    pr.PAction(1, true); // checking a second country unchecks the first
    EXPECT_EQ(pr.PaysTypeSel(0), Qt::Unchecked);
    EXPECT_EQ(pr.PaysTypeSel(1), Qt::Checked);
    // Flanders belongs to both: each pair has its own cell, so the region is half selected.
    EXPECT_EQ(pr.etat(0, 2), 0);
    EXPECT_EQ(pr.RegiTypeSel(2), Qt::PartiallyChecked);

    pr.d_UNPAYP();
    pr.d_UNREGA();
    EXPECT_EQ(pr.RegiTypeSel(0), Qt::Checked);
    EXPECT_EQ(pr.RegiTypeSel(2), Qt::Unchecked);
    pr.RAction(1, true);
    EXPECT_EQ(pr.RegiTypeSel(0), Qt::Unchecked);
    EXPECT_EQ(pr.RegiTypeSel(1), Qt::Checked);

    pr.d_TSPAY();
    EXPECT_FALSE(pr.modeUnPays());
    EXPECT_FALSE(pr.modeUnRegion());
    for (int i = 0; i < pr.nbPays(); ++i)
        EXPECT_EQ(pr.PaysTypeSel(i), Qt::Checked);
}

TEST(PaysRegions, NoCountryNoRegion)
{
    LoadReport report;
    PaysRegions pr;
    pr.construire(table({u"F"_qs}), table({u"BRBretagne"_qs, u"N$x$"_qs}), report);
    EXPECT_EQ(pr.nbPays() + pr.nbRegions(), 0);
    EXPECT_EQ(report.skippedLines(), 3);
    // No member cell: nothing to warn about, and every family passes.
    EXPECT_FALSE(pr.Valider_PaysRegions());
    EXPECT_TRUE(pr.FamilleDansPays(u"ZZ"));
    EXPECT_TRUE(pr.FamilleDansPays(u""));
    pr.PAction(0, true); // out of range: nothing happens
    pr.d_UNPAYA();
    pr.d_UNREGA();
}
