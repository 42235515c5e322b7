/*
 * Unit tests for the code-matching predicates of TestsCodes. Each case fills a Parametres with
 * added-word rows, associated groups, expected counts and the tincture codes. It then asks whether
 * a coded blazon string fits loosely or strictly, contains the words, or avoids the excluded
 * words. Blazon strings are runs of two-character codes, and the cases fix where a match may fall
 * and how qualifiers, tinctures and classes change the strict count.
 */
#include "search/TestsCodes.h"

#include <gtest/gtest.h>

using namespace armorist::search;

namespace {

// Sets only the code and its qualifier; the first and third fields stay empty.
MotCode row(const char16_t *code, const char16_t *qualifier = u"")
{
    return {QString(), QString::fromUtf16(code), QString(), QString::fromUtf16(qualifier)};
}

// Passed as codesEmaux; with sansEmaux on, these codes are left out of the strict count, as the
// two tinctures cases show.
const QStringList emaux{u"OR"_qs, u"AR"_qs, u"AZ"_qs, u"SA"_qs, u""_qs, u""_qs, u""_qs, u"GU"_qs};

} // namespace

TEST(TestsCodes, BlasonConvientAndBlasonStrict)
{
    const struct
    {
        const char *name;
        std::vector<MotCode> rows;
        QStringList groups;
        // The code count strict matching expects from the words; a qualified row counts two, so LS
        // with N3 gives 2.
        int nbMotsCodes;
        int nbClasses;
        bool sansEmaux;
        const char16_t *blason;
        bool convient;
        bool strict;
    } cases[] = {
        {"plain words", {row(u"LI"), row(u"OR")}, {}, 2, 0, false, u"AZLIOR", true, false},
        {"exactly the words", {row(u"LI"), row(u"OR")}, {}, 2, 0, false, u"ORLI", true, true},
        {"a word missing", {row(u"LI"), row(u"OR")}, {}, 2, 0, false, u"AZLI", false, false},
        {"no row fails", {}, {}, 0, 0, false, u"LI", false, false},
        {"qualifier just before", {row(u"LS", u"N3")}, {}, 2, 0, false, u"N3LS", true, true},
        {"qualifier after", {row(u"LS", u"N3")}, {}, 2, 0, false, u"AZLSN3", false, false},
        {"second occurrence qualified",
         {row(u"LS", u"N3")},
         {},
         2,
         0,
         false,
         u"LSN3LS",
         true,
         false},
        {"codes across a boundary", {row(u"LI")}, {}, 1, 0, false, u"XLIY", false, false},
        {"tinctures ignored", {row(u"LI")}, {}, 1, 0, true, u"AZLIOR", true, true},
        {"tinctures counted", {row(u"LI")}, {}, 1, 0, false, u"AZLIOR", true, false},
        {"a class counts one code", {row(u"LI")}, {}, 1, 1, true, u"AZLIAIOR", true, true},
        {"associated group adjacent",
         {row(u"FA"), row(u"ON")},
         {u"FAON"_qs},
         2,
         0,
         false,
         u"AZFAONAR",
         true,
         false},
        {"associated group apart",
         {row(u"FA"), row(u"ON")},
         {u"FAON"_qs},
         2,
         0,
         false,
         u"FAAZON",
         false,
         false},
        {"empty associated group", {row(u"LI")}, {u""_qs}, 1, 0, false, u"LI", false, false},
    };
    // Convient needs every row, with its qualifier just before it, and each associated group to
    // sit on code boundaries. Strict also needs the blazon's code count to equal NbMotsCodes plus
    // nbClassesAjout, with tinctures dropped under sansEmaux. For example, AZLIAIOR keeps LI and
    // AI, two codes, which equals one word plus one class.
    for (const auto &c : cases) {
        TestsCodes::Parametres p;
        p.motsAjout = c.rows;
        p.groupesAssocies = c.groups;
        p.NbMotsCodes = c.nbMotsCodes;
        p.nbClassesAjout = c.nbClasses;
        p.codesEmaux = emaux;
        p.sansEmaux = c.sansEmaux;
        TestsCodes tests(p);
        EXPECT_EQ(tests.BlasonConvient(QString::fromUtf16(c.blason)), c.convient) << c.name;
        EXPECT_EQ(tests.BlasonStrict(QString::fromUtf16(c.blason)), c.strict) << c.name;
    }
}

TEST(TestsCodes, CodesContiennent)
{
    const auto contient = [](std::vector<MotCode> rows, const char16_t *codes) {
        TestsCodes::Parametres p;
        p.motsAjout = std::move(rows);
        return TestsCodes(p).CodesContiennent(QString::fromUtf16(codes));
    };
    // One plain word: the caller only presents texts from that word's postings.
    EXPECT_TRUE(contient({row(u"GR")}, u"LC"));
    // With no row, nothing is contained.
    EXPECT_FALSE(contient({}, u"GR"));
    EXPECT_TRUE(contient({row(u"GR", u"N2")}, u"N2GR"));
    // A qualified row needs its qualifier just before the code.
    EXPECT_FALSE(contient({row(u"GR", u"N2")}, u"GR"));
    EXPECT_TRUE(contient({row(u"GR"), row(u"LC")}, u"GRLC"));
    EXPECT_FALSE(contient({row(u"GR"), row(u"LC")}, u"GR"));
}

TEST(TestsCodes, BlasonSansExclus)
{
    const auto sans = [](std::vector<MotCode> rows, const char16_t *blason) {
        TestsCodes::Parametres p;
        p.motsExclus = std::move(rows);
        return TestsCodes(p).BlasonSansExclus(QString::fromUtf16(blason));
    };
    EXPECT_TRUE(sans({row(u"CR")}, u"AZLIOR"));
    EXPECT_FALSE(sans({row(u"CR")}, u"AZLICR"));
    // N2 before LS is not the excluded N3 qualifier, so the blazon passes.
    EXPECT_TRUE(sans({row(u"LS", u"N3")}, u"N2LS"));
    // No recognised excluded word: every blazon fails.
    EXPECT_FALSE(sans({}, u"AZLIOR"));
}
