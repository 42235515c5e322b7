// The selection logic of the General Armorial views on small index files: the pages that a
// choice addresses, the cascades of the classification and communities, the members of a path
// and the plate grid's geometry.

#include "armorial/ArmorialSelection.h"

#include "base/GeneralArmorial.h"
#include "base/LoadReport.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

namespace {

using namespace armorist;
using namespace armorist::armorial;

text::TextTable lines(std::initializer_list<const char *> texts)
{
    QStringList all;
    for (const char *t : texts)
        all.append(QString::fromUtf8(t));
    return text::TextTable::fromText(all.join(u'\n'));
}

// Two regions, three registers, six names; a classification and communities over them.
class Selection : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        base::LoadReport report;
        ga.chargerRegions(lines({"R01Bretagne", "R02Normandie"}));
        ga.chargerRegistres(lines({"R01N01Rennes", "R02N02Rouen", "R01N03Nantes"}), report);
        ga.chargerNoms(lines({"R01N01F0001N0001Abel¤écuyer", "R02N02F0001N0001Babin¤",
                              "R01N03F0001N0001Caron¤bourgeois", "R01N01F0001N0002Dupuis¤",
                              "R02N02F0002N0003Ernault¤", "R01N03F0002N0004Fleury¤"}),
                       report);
        ga.chargerClasses(
            lines({"Animaux¤Lions¤Azur¤¤¤", "Animaux¤Lions¤Or¤rampant¤¤", "Animaux¤Aigles¤Azur¤¤¤",
                   "Animaux¤Aigles¤Gueules¤¤¤", "Meubles¤Croix¤¤¤¤"}));
        ga.chargerMembresClasses(lines({"1¤1", "1¤4", "2¤2", "3¤3", "5¤6", "2¤5"}), report);
        ga.chargerCommunautes(
            lines({"Abbayes¤Bénédictins¤Rennes", "Abbayes¤Bénédictins¤Caen", "Abbayes¤Cisterciens¤",
                   "Villes¤Cisterciens¤Rouen", "Villes¤Corps de ville¤Nantes"}));
        ga.chargerMembresCommunautes(lines({"1¤2", "2¤1", "3¤3", "3¤5", "4¤4"}), report);
    }

    base::GeneralArmorial ga;
};

TEST(Chiffres, PadsAndKeepsTheLastDigits)
{
    EXPECT_EQ(chiffres(7, 2), u"07");
    EXPECT_EQ(chiffres(3, 5), u"00003");
    EXPECT_EQ(chiffres(123456, 5), u"23456");
    EXPECT_EQ(pageNoms(dossierNoms(0), 100000), u"noms3/00/00000.html");
}

TEST_F(Selection, NamesCascadeAddressesTheirPages)
{
    const Registres tous = registresDeRegion(ga, 0);
    EXPECT_EQ(tous.libelles,
              (QStringList{u"Tous les registres"_qs, u"Rennes"_qs, u"Rouen"_qs, u"Nantes"_qs}));
    const Registres bretagne = registresDeRegion(ga, 1);
    EXPECT_EQ(bretagne.codes, (QStringList{u"N01"_qs, u"N03"_qs}));
    // Every register of the region, in zaN3 order; then one register.
    EXPECT_EQ(nomsDesRegistres(ga, bretagne.codes, 0), (base::PlateList{0, 2, 3, 5}));
    EXPECT_EQ(nomsDesRegistres(ga, bretagne.codes, 2), (base::PlateList{2, 5}));
    EXPECT_EQ(nomsDesRegistres(ga, {u"n02"_qs}, 0), (base::PlateList{1, 4}));
    EXPECT_EQ(tousLesNoms(ga), (base::PlateList{0, 1, 2, 3, 4, 5}));

    EXPECT_EQ(dossierNoms(0), u"noms3/00/");
    EXPECT_EQ(dossierNoms(7), u"regions3/07/");
    EXPECT_EQ(dossierNoms(1, u"N12"_qs), u"registres3/12/");
}

TEST(Paging, PageOfANameAndWhetherMoreFollow)
{
    EXPECT_EQ(pageDe(64, nomsParPage), 3);
    EXPECT_EQ(pageDe(0, nomsParPage), 1);
    EXPECT_TRUE(suiteApres(3, nomsParPage, 100));
    EXPECT_FALSE(suiteApres(4, nomsParPage, 100));
    EXPECT_FALSE(suiteApres(3, nomsParPage, 90));
    // A grid without columns has a single empty page.
    EXPECT_EQ(pageDe(12, 0), 1);
    EXPECT_FALSE(suiteApres(1, 0, 12));
}

TEST_F(Selection, ClassesCascadeOfThePagesTabFollowsTheFirstLine)
{
    // Class "Animaux": its sub-classes; below, only the fields of the first line's sub-class.
    auto listes = cascadeClasses(ga, {u"Animaux"_qs}, 1, false);
    EXPECT_EQ(listes[1], (QStringList{u"Aigles"_qs, u"Lions"_qs}));
    EXPECT_EQ(listes[2], (QStringList{u"Azur"_qs, u"Or"_qs}));
    EXPECT_TRUE(listes[3].isEmpty());
    // Sub-class "Aigles": its fields; "Azur" equals the first line's field, so its key too.
    listes = cascadeClasses(ga, {u"Animaux"_qs, u"Aigles"_qs}, 2, false);
    EXPECT_EQ(listes[2], (QStringList{u"Azur"_qs, u"Gueules"_qs}));
    // A class with no further level leaves levels 3 to 6 empty (disabled boxes).
    listes = cascadeClasses(ga, {u"Meubles"_qs}, 1, false);
    EXPECT_EQ(listes[1], QStringList{u"Croix"_qs});
    for (std::size_t l = 2; l < 6; ++l)
        EXPECT_TRUE(listes[l].isEmpty()) << l;
    EXPECT_EQ(pageClasses({1, 0, 0, 0, 0, 0}, {true, true, false, false, false, false}),
              u"cl3/020000101010101.html");
    EXPECT_EQ(pageClasses({0, 1, 1, 0, 0, 0}, {true, true, true, false, false, false}),
              u"cl3/010000202010101.html");
}

TEST_F(Selection, ClassesCascadeOfThePlatesTabFollowsTheSortedFirstEntry)
{
    // The reference is read as the lists fill: "Lions" leads until "Aigles" comes in, so the
    // fields of both are listed ("Or" under Lions, "Gueules" under Aigles).
    auto listes = cascadeClasses(ga, {u"Animaux"_qs}, 1, true);
    EXPECT_EQ(listes[1], (QStringList{u"Aigles"_qs, u"Lions"_qs}));
    EXPECT_EQ(listes[2], (QStringList{u"Azur"_qs, u"Gueules"_qs, u"Or"_qs}));
    // Below a sub-class, this tab leaves out an empty field (the pages tab keeps it).
    listes = cascadeClasses(ga, {u"Meubles"_qs, u"Croix"_qs}, 2, true);
    EXPECT_TRUE(listes[2].isEmpty());
    EXPECT_EQ(cascadeClasses(ga, {u"Meubles"_qs, u"Croix"_qs}, 2, false)[2],
              QStringList{QString()});
    // The path of the first entries, empty levels as trailing separators, any letter case.
    EXPECT_EQ(rangChemin(ga.TabL01, u"animaux¤aigles¤AZUR¤¤¤"_qs), 3);
    EXPECT_EQ(rangChemin(ga.TabL01, u"Animaux¤Aigles¤Azur¤¤"_qs), 0);
    // Members of path 2, the scan ending at the first later path (the last line is never read).
    EXPECT_EQ(membresDuChemin(ga, ga.tsL7, ga.tsL8, 2), (base::PlateList{1}));
    EXPECT_EQ(membresDuChemin(ga, ga.tsL7, ga.tsL8, 1), (base::PlateList{0, 3}));
    EXPECT_TRUE(membresDuChemin(ga, ga.tsL7, ga.tsL8, 0).empty());
}

TEST_F(Selection, CommunitiesSectionsTownsAndPages)
{
    const Rubriques abbayes = rubriquesDe(ga, u"Abbayes"_qs);
    EXPECT_EQ(abbayes.sections, (QStringList{u"Bénédictins"_qs, u"Cisterciens"_qs}));
    EXPECT_EQ(abbayes.villes, (QStringList{u"Caen"_qs, u"Rennes"_qs}));
    // A section shared by two communities collects the towns of both.
    EXPECT_EQ(villesDe(ga, u"Cisterciens"_qs), QStringList{u"Rouen"_qs});
    EXPECT_TRUE(rubriquesDe(ga, u"Nulle part"_qs).sections.isEmpty());
    // A path whose town is empty is found without one.
    EXPECT_EQ(rangChemin(ga.TabO01, u"Abbayes¤Cisterciens¤"_qs), 3);
    EXPECT_EQ(membresDuChemin(ga, ga.tsO4, ga.tsO5, 3), (base::PlateList{2, 4}));
    EXPECT_EQ(pageCommunautes(0, 1, -1), u"co3/010000201010101.html");
    EXPECT_EQ(pageCommunautes(1, 0, 2), u"co3/020000103010101.html");
}

TEST_F(Selection, PlateDescriptions)
{
    EXPECT_EQ(descriptionPlanche(ga, 0, true), u"Rennes, Abel, écuyer");
    EXPECT_EQ(descriptionPlanche(ga, 5, true), u"Nantes, Fleury");
    EXPECT_EQ(descriptionPlanche(ga, 2, false), u"Caron, bourgeois");
}

TEST(PlateGrid, ColumnsCellsAndScrollRange)
{
    EXPECT_EQ(colonnes(1086), 7);
    EXPECT_EQ(colonnes(255), 1);
    EXPECT_EQ(colonnes(254), 0);
    EXPECT_EQ(colonnes(100), 0);

    // A page of 6 lines over 7 columns: 42 plates, the last one at row 5, column 6.
    Disposition d = disposer(std::vector<int>(42, 150), 7, 6);
    ASSERT_EQ(d.positions.size(), 42u);
    EXPECT_EQ(d.positions[8], QPoint(1 * 120 + 5, 1 * 140 + 5));
    EXPECT_EQ(d.positions[41], QPoint(6 * 120 + 5, 5 * 140 + 5));
    EXPECT_EQ(d.hauteur, 6 * 140 + 10);

    // A wide picture in column 2 moves the next plate to column 4.
    std::vector<int> largeurs(10, 150);
    largeurs[2] = 151;
    d = disposer(largeurs, 7, 3);
    EXPECT_EQ(d.positions[3], QPoint(4 * 120 + 5, 5));
    EXPECT_EQ(d.hauteur, int(11.0 / 7 + 0.99) * 140 + 10);
    // In the last column it moves nothing, but its extra cell counts in the range.
    largeurs.assign(8, 150);
    largeurs[6] = 200;
    d = disposer(largeurs, 7, 0);
    EXPECT_EQ(d.positions[7], QPoint(5, 140 + 5));
    EXPECT_EQ(d.hauteur, 2 * 140 + 10);
    largeurs.assign(7, 150);
    largeurs[6] = 200;
    EXPECT_EQ(disposer(largeurs, 7, 0).hauteur, 2 * 140 + 10);
    EXPECT_EQ(disposer(std::vector<int>(7, 150), 7, 0).hauteur, 140 + 10);

    // No column: no plate is placed.
    EXPECT_TRUE(disposer(largeurs, 0, 3).positions.empty());
}

} // namespace
