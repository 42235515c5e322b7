/*
 * Checks the search engine end to end against a small loaded content set. Each test fills a
 * Criteres object, runs the search, then compares the candidate family numbers, the result lines
 * and the message codes with expected values. One LoadedContent is built for the whole suite and
 * shared by every test, so SetUp resets the selections that tests edit in place before each test.
 * The run helper is the common path: it activates each criterion with its text, copies the strict
 * and no-tincture flags, then calls d_Recherche_Valider. Two tests build their own content to push
 * word counts or wildcard matches past a threshold.
 */
#include "SearchContent.h"

#include "base/Database.h"
#include "net/ServerLayout.h"
#include "search/Messages.h"
#include "search/Search.h"
#include "text/Normalize.h"

#include <gtest/gtest.h>

using namespace armorist;
using namespace armorist::search;

namespace {

// One table row: the criteria are applied in the listed order, and expected is compared position
// by position with the result lines, so its order matters.
struct Query
{
    const char *name;
    std::vector<std::pair<Critere, const char16_t *>> criteria;
    // Family indices into base.tsFamNom; an empty set also means the search must report
    // aucunBlason.
    FamilySet expected;
    bool strict = false;
    bool sansEmaux = false;
};

// Ticks the words of a class (all of them when none is named) in a picker's word table.
void tick(QStringList &sousClasses, const QStringList &classes, const QString &classe,
          const QStringList &words = {})
{
    // The lookup expects each class entry to be the name preceded by '0'. Its 1-based position,
    // padded to two digits, is the prefix of that class's word lines: a class at index 4 gives
    // "05", and an unknown class gives index -1, hence "00".
    const QString numero =
        QString::number(classes.indexOf(u'0' + classe) + 1).rightJustified(2, u'0');
    for (QString &line : sousClasses) {
        // A word line holds its tick flag at position 7 and the word from position 8 on; a
        // non-empty words list limits the tick to the listed words.
        if (line.startsWith(numero) && (words.isEmpty() || words.contains(line.mid(8))))
            line[7] = u'1';
    }
}

class SearchTest : public ::testing::Test
{
  protected:
    // The database is loaded once because every test reads the same content; edits made by one
    // test must therefore be undone by SetUp.
    static void SetUpTestSuite() { s_content = new armorist::testing::LoadedContent; }
    static void TearDownTestSuite()
    {
        delete s_content;
        s_content = nullptr;
    }

    // Runs before every test and is also called by hand mid-test. It sets column 5 of every
    // armorial row to "A", calls d_TSPAY on the country/region state, and clears the tick flag of
    // every word line in both class lists.
    void SetUp() override
    {
        base::Database &db = *s_content->db;
        for (auto &row : db.catalogue.tabArmR)
            row[5] = u"A"_qs;
        db.paysRegions.d_TSPAY();
        for (QStringList *list : {&db.classes.tsSousClassesA, &db.classes.tsSousClassesE}) {
            for (QString &line : *list)
                line[7] = u'0';
        }
    }

    static base::Database &db() { return *s_content->db; }

    // Each Search works on the shared database sections, so it sees edits made through db() just
    // before it is built.
    static Search search()
    {
        return Search(db().base, db().catalogue, db().paysRegions, db().classes);
    }

    // The boolean returned by d_Recherche_Valider is ignored here; RefusalsAndMessages checks it
    // directly.
    static Search run(const Query &q)
    {
        Search s = search();
        for (const auto &[critere, texte] : q.criteria) {
            s.criteres.setActif(critere, true);
            s.criteres.setTexte(critere, QString::fromUtf16(texte));
        }
        s.criteres.stricte = q.strict;
        s.criteres.sansEmaux = q.sansEmaux;
        s.d_Recherche_Valider(db().paysRegions);
        return s;
    }

    static armorist::testing::LoadedContent *s_content;
};

armorist::testing::LoadedContent *SearchTest::s_content = nullptr;

} // namespace

TEST_F(SearchTest, EachCriterion)
{
    // Several rows pin down edge rules. An excluded word alone keeps every family that lacks it,
    // but an excluded word that no blazon knows yields nothing. A checked criterion with empty
    // text is ignored when another criterion has text.
    const Query queries[] = {
        // Family 14 has the words too, but its armorial is not in the catalogue.
        {"blazon words", {{MotsBlason, u"d'azur au lion d'or"}}, {0, 4}},
        {"strict", {{MotsBlason, u"d'azur au lion d'or"}}, {0}, true},
        {"strict without tinctures", {{MotsBlason, u"lion d'or"}}, {0, 12, 13}, true, true},
        {"without tinctures", {{MotsBlason, u"d'azur au lion d'or"}}, {0, 4, 12, 13}, false, true},
        {"number word", {{MotsBlason, u"trois merlettes"}}, {1}},
        {"number before its word only", {{MotsBlason, u"trois lions"}}, {5}},
        {"numeral", {{MotsBlason, u"3 lions"}}, {5}},
        {"OR group", {{MotsBlason, u"(aigle vautour)"}}, {3, 7}},
        {"OR group and word", {{MotsBlason, u"(aigle vautour) or"}}, {7}},
        {"disjoint OR groups", {{MotsBlason, u"(aigle) (vautour)"}}, {}},
        {"OR group of unknown words", {{MotsBlason, u"(inconnu) lion"}}, {}},
        {"associated words", {{MotsBlason, u"[fasce ondée]"}}, {2}},
        {"word used by no blazon", {{MotsBlason, u"étoile"}}, {}},
        // A group word that no blazon uses adds no family but does not void its group.
        {"OR group with an unused word", {{MotsBlason, u"lion (aigle étoile croix)"}}, {4}},
        {"excluded word", {{MotsBlason, u"lion"}, {MotsExclus, u"croix"}}, {0, 12, 13}},
        {"exclusion alone", {{MotsExclus, u"croix"}}, {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13}},
        {"unknown excluded word", {{MotsExclus, u"inconnu"}}, {}},
        {"crest", {{Cimier, u"griffon"}}, {0, 1, 3}},
        {"crest with a number", {{Cimier, u"deux griffon"}}, {1}},
        {"crest OR group", {{Cimier, u"(licorne cygne)"}}, {2, 3, 4}},
        {"crest word and group", {{Cimier, u"griffon (licorne)"}}, {3}},
        {"term used by no crest", {{Cimier, u"contourné"}}, {}},
        {"supporters", {{Supports, u"licorne"}}, {0, 5}},
        {"motto words", {{Devises, u"fides virtute"}}, {0}},
        {"motto wildcard", {{Devises, u"VIRTUT*"}}, {0, 5}},
        {"motto one-character wildcard", {{Devises, u"NU?QUAM"}}, {3}},
        {"motto OR group", {{Devises, u"(TOUR TOURS)"}}, {6, 7}},
        {"name prefix", {{Noms, u"DU*"}}, {4, 5}},
        {"name", {{Noms, u"martin"}}, {10}},
        {"comment", {{Commentaires, u"bretagne"}}, {0, 4}},
        {"comment OR group", {{Commentaires, u"(bretagne normandie)"}}, {0, 1, 4, 6}},
        {"criteria together",
         {{MotsBlason, u"lion"}, {Cimier, u"cygne"}, {Commentaires, u"bretagne"}},
         {4}},
        {"criteria that do not overlap", {{MotsBlason, u"aigle"}, {Noms, u"martin"}}, {}},
        {"checked but empty", {{MotsBlason, u""}, {Noms, u"martin"}}, {10}},
    };
    // ASSERT on the size ends the test before the index loop could read past LignesResultat; each
    // result line must be the family name for the same position.
    for (const Query &q : queries) {
        const Search s = run(q);
        EXPECT_EQ(s.Candidats, q.expected) << q.name;
        EXPECT_EQ(s.NbFamillesTrouvees, int(q.expected.size())) << q.name;
        ASSERT_EQ(s.LignesResultat.size(), qsizetype(q.expected.size())) << q.name;
        for (std::size_t i = 0; i < q.expected.size(); ++i)
            EXPECT_EQ(s.LignesResultat[i], db().base.tsFamNom.at(q.expected[i])) << q.name;
        EXPECT_EQ(s.messages.contains(message::aucunBlason), q.expected.empty()) << q.name;
    }
}

TEST_F(SearchTest, FrequentWordsAreSearchedByScanningWithTheSameResult)
{
    // Five codes get a count of 30000 so their words count as frequent; the expected sets match
    // what the shared content gives for the same words.
    armorist::testing::SearchContent content = armorist::testing::SearchContent::make();
    for (const char16_t *code : {u"LI", u"AI", u"OR", u"LS", u"AZ"})
        content.setCount(QString::fromUtf16(code), 30000);
    // A separate LoadedContent keeps the shared suite content at its normal counts.
    armorist::testing::LoadedContent frequent(content);
    const base::Database &f = *frequent.db;
    const Query queries[] = {
        {"frequent word", {{MotsBlason, u"lion"}}, {0, 4, 12, 13}},
        {"frequent word, strict", {{MotsBlason, u"lion azur"}}, {13}, true},
        {"frequent number", {{MotsBlason, u"trois lions"}}, {5}},
        {"frequent OR group", {{MotsBlason, u"(lion aigle)"}}, {0, 3, 4, 12, 13}},
        {"frequent words after a rare one",
         {{Noms, u"(aubert dupont martin)"}, {MotsBlason, u"lion or"}},
         {0, 4}},
    };
    for (const Query &q : queries) {
        // Built on the frequent content rather than through search(), which would use the suite
        // database.
        Search s(f.base, f.catalogue, f.paysRegions, f.classes);
        for (const auto &[critere, texte] : q.criteria) {
            s.criteres.setActif(critere, true);
            s.criteres.setTexte(critere, QString::fromUtf16(texte));
        }
        s.criteres.stricte = q.strict;
        int steps = 0;
        int lastStep = 0;
        int lastTotal = 0;
        // RH_TRAITER takes a progress callback called with (total, step); the test counts the
        // calls and keeps the last pair.
        s.RH_TRAITER([&](int total, int step) {
            ++steps;
            lastStep = step;
            lastTotal = total;
        });
        EXPECT_EQ(s.Candidats, q.expected) << q.name;
        // Scanning reports its progress up to the last item.
        EXPECT_GT(steps, 0) << q.name;
        EXPECT_EQ(lastStep, lastTotal) << q.name;
    }
}

TEST_F(SearchTest, Classes)
{
    base::ClassLists &c = db().classes;
    // Ticks every word of the Oiseaux class in the added-class list; the ticks last for the rest
    // of this test, since SetUp runs only between tests.
    tick(c.tsSousClassesA, c.tsClassesA, u"Oiseaux"_qs);
    // Cygne is in no blazon: it adds nothing.
    EXPECT_EQ(run({"class", {{ClassesAjout, u" <* Oiseaux >"}}, {}}).Candidats,
              (FamilySet{3, 7, 8}));
    // Strict: the class stands for one more code of the blazon.
    EXPECT_EQ(run({"class, strict",
                   {{ClassesAjout, u" <* Oiseaux >"}, {MotsBlason, u"gueules or"}},
                   {},
                   true})
                  .Candidats,
              (FamilySet{7}));
    // Once both classes are ticked, no family is expected to match a criterion that names both.
    tick(c.tsSousClassesA, c.tsClassesA, u"Bâtiments"_qs);
    EXPECT_TRUE(run({"two classes", {{ClassesAjout, u" <* Oiseaux > <* Bâtiments >"}}, {}})
                    .Candidats.empty());
    // A class without a ticked word finds nothing.
    EXPECT_TRUE(run({"no word ticked", {{ClassesAjout, u" <* Étoiles >"}}, {}}).Candidats.empty());

    // In the excluded-class list only the listed word is ticked, unlike the added list, where the
    // whole class was ticked.
    tick(c.tsSousClassesE, c.tsClassesE, u"Oiseaux"_qs, {u"vautour"_qs});
    EXPECT_EQ(run({"excluded class", {{MotsBlason, u"or"}, {ClassesExclues, u" <* Oiseaux >"}}, {}})
                  .Candidats,
              (FamilySet{0, 1, 4, 5, 6, 11}));
    // An excluded class alone keeps every family except those it matches, just as an excluded word
    // alone does.
    EXPECT_EQ(run({"excluded class alone", {{ClassesExclues, u" <* Oiseaux >"}}, {}}).Candidats,
              (FamilySet{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}));
}

TEST_F(SearchTest, ArmorialAndCountryFilters)
{
    base::Database &d = db();
    // Armoriaux carries no text; checking it makes the search honour column 5 of each armorial
    // row.
    const Query lion{"lion", {{MotsBlason, u"lion"}, {Armoriaux, u""}}, {}};
    EXPECT_EQ(run(lion).Candidats, (FamilySet{0, 4, 12, 13}));
    // Marking armorial AB "P" takes it out of the selection, and family 0 is expected to drop out.
    d.catalogue.tabArmR[std::size_t(d.catalogue.tsArmCodes.IndexOf(u"AB"))][5] = u"P"_qs;
    EXPECT_EQ(run(lion).Candidats, (FamilySet{4, 12, 13}));
    // Unselected armorials stay out even when the excluded classes end the search early.
    EXPECT_EQ(run({"early end",
                   {{MotsBlason, u"lion"}, {Armoriaux, u""}, {ClassesExclues, u" <* Inconnus >"}},
                   {}})
                  .Candidats,
              (FamilySet{4, 12, 13}));
    // Without criterion 1 the selection does not count.
    EXPECT_EQ(run({"lion", {{MotsBlason, u"lion"}}, {}}).Candidats, (FamilySet{0, 4, 12, 13}));
    // No armorial selected: nothing.
    d.catalogue.tabArmR[std::size_t(d.catalogue.tsArmCodes.IndexOf(u"CD"))][5] = u"P"_qs;
    EXPECT_TRUE(run(lion).Candidats.empty());

    // Puts every armorial back to "A", so the earlier armorial edits no longer filter the country
    // half of the test.
    SetUp();
    const Query lionPays{"lion", {{MotsBlason, u"lion"}, {PaysRegions, u""}}, {}};
    const int bretagne = 0; // region BR
    // Every region is unticked first, so the next call leaves region 0 as the only selected
    // region.
    for (int r = 0; r < d.paysRegions.nbRegions(); ++r)
        d.paysRegions.RAction(r, false);
    d.paysRegions.RAction(bretagne, true);
    EXPECT_EQ(run(lionPays).Candidats, (FamilySet{0, 4}));
    for (int r = 0; r < d.paysRegions.nbRegions(); ++r)
        d.paysRegions.RAction(r, false);
    d.paysRegions.PAction(0, true); // France, all its regions
    EXPECT_EQ(run(lionPays).Candidats, (FamilySet{0, 4, 12}));

    // Nothing ticked: every country again, with the row 138 warning.
    for (int p = 0; p < d.paysRegions.nbPays(); ++p)
        d.paysRegions.PAction(p, false);
    const Search all = run(lionPays);
    EXPECT_EQ(all.Candidats, (FamilySet{0, 4, 12, 13}));
    // The warning must come first, ahead of any other message the search adds.
    EXPECT_EQ(all.messages.first(), message::tousPaysSelectionnes);
}

TEST_F(SearchTest, RefusalsAndMessages)
{
    // The same word in the blazon field and the excluded field, in a different case, is refused
    // with memeMotDeuxZones followed by aucunBlason.
    const Search same =
        run({"same word", {{MotsBlason, u"d'or au lion"}, {MotsExclus, u"LION"}}, {}});
    EXPECT_EQ(same.messages, (QList<int>{message::memeMotDeuxZones, message::aucunBlason}));
    EXPECT_TRUE(same.Candidats.empty());

    // Only the two selection criteria are checked: validation returns false with the single
    // message paysArmoriauxSeuls.
    Search alone = search();
    alone.criteres.setActif(Armoriaux, true);
    alone.criteres.setActif(PaysRegions, true);
    EXPECT_FALSE(alone.d_Recherche_Valider(db().paysRegions));
    EXPECT_EQ(alone.messages, QList<int>{message::paysArmoriauxSeuls});

    // With no criterion at all, validation fails and adds no message.
    Search nothing = search();
    EXPECT_FALSE(nothing.d_Recherche_Valider(db().paysRegions));
    EXPECT_TRUE(nothing.messages.isEmpty());

    // A checked but empty text makes the search run; it finds nothing.
    const Search empty = run({"empty", {{Armoriaux, u""}, {MotsBlason, u""}}, {}});
    EXPECT_EQ(empty.messages, QList<int>{message::aucunBlason});
}

TEST_F(SearchTest, WildcardCapIsReported)
{
    armorist::testing::SearchContent content = armorist::testing::SearchContent::make();
    // Appends 1100 distinct mottos starting with ZZ to base file 107, each paired with a line that
    // carries CodeNumFam(10), so ZZ* expands past the 1000-term cap.
    QStringList &arx107 = content.files[net::layout::baseFile(107)];
    for (int i = 0; i < 1100; ++i) {
        // Builds a unique two-character code from 0x4E00 upward: the first character advances
        // every 64 items and the second cycles through 64, so i = 65 gives 0x4E01 twice.
        const QString code = QString(QChar(0x4E00 + i / 64)) + QChar(0x4E00 + i % 64);
        arx107 << u"DM"_qs + code + u"ZZ"_qs + QString::number(i)
               << u"DC"_qs + code + text::CodeNumFam(10);
    }
    armorist::testing::LoadedContent many(content);
    Search s(many.db->base, many.db->catalogue, many.db->paysRegions, many.db->classes);
    s.criteres.setActif(Devises, true);
    s.criteres.setTexte(Devises, u"ZZ*"_qs);
    s.d_Recherche_Valider(many.db->paysRegions);
    // Family 10 is still found because every added motto points to it; the cap shows only through
    // bTropJokers and the tropJokers message.
    EXPECT_EQ(s.Candidats, FamilySet{10});
    EXPECT_TRUE(s.bTropJokers);
    EXPECT_EQ(s.messages, QList<int>{message::tropJokers});
    // The message text must end with the sentence that names the 1000-term limit.
    EXPECT_TRUE(texteTropJokers().endsWith(u"Seules les 1000 premiers ont été pris en compte."_qs));
}

TEST_F(SearchTest, SimpleSearchEqualsTheAssistantsBlazonSearch)
{
    // Noms is set first to show that h_btDirect drops other criteria: afterwards Noms is inactive
    // and the result equals a search on blazon words alone.
    Search s = search();
    s.criteres.setActif(Noms, true);
    s.criteres.setTexte(Noms, u"martin"_qs);
    s.h_btDirect(u"d'azur au lion d'or"_qs);
    EXPECT_EQ(s.Candidats,
              run({"assistant", {{MotsBlason, u"d'azur au lion d'or"}}, {}}).Candidats);
    EXPECT_EQ(s.resume, u"d'azur au lion d'or"_qs);
    EXPECT_FALSE(s.criteres.actif(Noms));
    // An empty direct text still runs and reports aucunBlason.
    s.h_btDirect(QString());
    EXPECT_EQ(s.messages, QList<int>{message::aucunBlason});
}

TEST(ResumeCriteres, PiecesInTheirOrder)
{
    // Builds a Criteres from the pairs and returns the text from resumeCriteres, without any
    // database.
    const auto resume = [](std::vector<std::pair<Critere, const char16_t *>> criteria) {
        Criteres c;
        for (const auto &[critere, texte] : criteria) {
            c.setActif(critere, true);
            c.setTexte(critere, QString::fromUtf16(texte));
        }
        return Search::resumeCriteres(c);
    };
    // Every piece ends with a space: blazon words appear bare, and the country filter appears as a
    // fixed tag.
    EXPECT_EQ(resume({{MotsBlason, u"lion"}, {PaysRegions, u""}}), u"lion [pays-région] "_qs);
    // Pieces come out in the summary's own order, not the order they were set: crest in
    // parentheses, then supporters in braces, then mottos in brackets.
    EXPECT_EQ(resume({{Devises, u"FIDES"}, {Supports, u"griffon"}, {Cimier, u"lion"}}),
              u"( lion ) { griffon } [ FIDES ] "_qs);
    // Names and comments are wrapped in (N)…/(N) and (C)…/(C) markers; excluded words and excluded
    // classes follow a backslash and end with a slash.
    EXPECT_EQ(resume({{Noms, u"DUPONT"},
                      {Commentaires, u"comte"},
                      {MotsExclus, u"croix"},
                      {ClassesExclues, u" <* Oiseaux >"}}),
              u"(N) DUPONT /(N) (C) comte /(C) \\ croix / \\ <* Oiseaux >/"_qs);
    // Checked criteria with empty texts add nothing.
    EXPECT_EQ(resume({{Cimier, u""}, {MotsBlason, u""}}), u""_qs);
}
