// Searches whose words are all frequent, on generated content whose word counts are all raised
// above the rare-word threshold, against a plain pass over every coded blazon.

#include "base/Database.h"
#include "net/Fetcher.h"
#include "net/ServerLayout.h"
#include "search/Analysers.h"
#include "search/Search.h"
#include "search/TestsCodes.h"
#include "text/Normalize.h"
#include "text/TextTable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>

using namespace armorist;
using namespace armorist::search;

namespace {

// The lines of a base file, changed by edit (which returns how many it changed) and written
// back.
template <typename Edit> void editBaseFile(const QString &root, int number, Edit edit)
{
    QFile file(QDir(root).filePath(net::layout::baseFile(number)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    ASSERT_GT(edit(lines), 0);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n'));
}

// The PX and RH counts of the codes chosen (all when none is given) become 30000: those blazon
// words are frequent.
void makeWordsFrequent(const QString &root, const QList<QByteArray> &codes = {})
{
    editBaseFile(root, 104, [&codes](QList<QByteArray> &lines) {
        int changed = 0;
        for (QByteArray &line : lines) {
            const qsizetype dollar = line.indexOf('$');
            if ((line.startsWith("PX") || line.startsWith("RH")) && dollar >= 0 &&
                (codes.isEmpty() || codes.contains(line.mid(2, 2)))) {
                line = line.left(dollar + 1) + "30000" + (line.endsWith('\r') ? "\r" : "");
                ++changed;
            }
        }
        return changed;
    });
}

void generate(const QString &root)
{
    QProcess generator;
    generator.start(QStringLiteral(ARMORIST_MAKE_CONTENT),
                    {root, u"--families"_qs, u"3000"_qs, u"--seed"_qs, u"16"_qs});
    ASSERT_TRUE(generator.waitForStarted()) << generator.errorString().toStdString();
    ASSERT_TRUE(generator.waitForFinished(300000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
}

TestsCodes tests(const base::Base &b, const AnalyseBlason &a, bool ajout, bool sansEmaux)
{
    TestsCodes::Parametres p;
    (ajout ? p.motsAjout : p.motsExclus) = a.analyse.vsMC;
    for (const GroupeAssocie &groupe : a.GroupesAssocies)
        p.groupesAssocies.append(groupe.codes);
    p.NbMotsCodes = a.NbMotsCodes;
    p.codesEmaux = QStringList(b.CodesEmaux.begin(), b.CodesEmaux.end());
    p.sansEmaux = sansEmaux;
    return TestsCodes(p);
}

// The families whose coded blazon passes every test of the words, of each OR group and of the
// exclusions, taken one by one, among those that publication keeps.
FamilySet scan(const base::Base &b, const QString &mots, const QString &exclus, bool strict,
               bool sansEmaux)
{
    std::optional<AnalyseBlason> ajout;
    std::optional<TestsCodes> testsAjout;
    std::vector<std::vector<std::uint32_t>> groupes;
    if (!mots.isEmpty()) {
        ajout = RH_ANAL_MOTS(mots, b, sansEmaux);
        testsAjout = tests(b, *ajout, true, sansEmaux);
        for (const GroupeOU &groupe : ajout->analyse.OUm) {
            groupes.emplace_back();
            for (const MotGroupe &mot : groupe)
                groupes.back().push_back(motifCode(mot.code));
        }
    }
    std::optional<TestsCodes> testsExclus;
    if (!exclus.isEmpty())
        testsExclus = tests(b, RH_ANAL_MOTS(exclus, b, sansEmaux), false, sansEmaux);

    FamilySet R;
    for (int f = 0; f < int(b.ToRHnc_codes.size()); ++f) {
        const QStringView blason = b.ToRHnc_codes.at(f);
        if (blason.isEmpty() || std::size_t(f) >= b.rangsArmoriaux.size() ||
            b.rangsArmoriaux[std::size_t(f)] < 0)
            continue;
        if (ajout && ajout->analyse.cc() >= 0 &&
            !(strict ? testsAjout->BlasonStrict(blason) : testsAjout->BlasonConvient(blason)))
            continue;
        if (!std::all_of(groupes.begin(), groupes.end(),
                         [blason](const auto &motifs) { return contientUnMotif(blason, motifs); }))
            continue;
        if (testsExclus && !testsExclus->BlasonSansExclus(blason))
            continue;
        R.push_back(f);
    }
    return R;
}

struct Query
{
    const char16_t *mots;
    const char16_t *exclus;
    bool strict = false;
    bool sansEmaux = false;
};

// Runs each query twice on one search object, as the main window holds one (the second round
// finds the bitmaps of the first), and once on a fresh one; each time the families must be
// those of the scan. Returns how many of the runs expected families.
int expectSameAsScan(const base::Database &db, std::span<const Query> queries)
{
    const base::Base &b = db.base;
    Search kept(b, db.catalogue, db.paysRegions, db.classes);
    int nonEmpty = 0;
    for (int round = 0; round < 2; ++round) {
        for (const Query &q : queries) {
            const QString mots = QString::fromUtf16(q.mots);
            const QString exclus = QString::fromUtf16(q.exclus);
            const FamilySet expected = scan(b, mots, exclus, q.strict, q.sansEmaux);
            nonEmpty += expected.empty() ? 0 : 1;
            Search fresh(b, db.catalogue, db.paysRegions, db.classes);
            for (Search *s : {&kept, &fresh}) {
                s->criteres = Criteres();
                s->criteres.setActif(MotsBlason, !mots.isEmpty());
                s->criteres.setTexte(MotsBlason, mots);
                s->criteres.setActif(MotsExclus, !exclus.isEmpty());
                s->criteres.setTexte(MotsExclus, exclus);
                s->criteres.stricte = q.strict;
                s->criteres.sansEmaux = q.sansEmaux;
                s->RH_TRAITER();
                EXPECT_EQ(s->Candidats, expected)
                    << mots.toStdString() << " \\ " << exclus.toStdString() << " strict "
                    << q.strict << " tinctures ignored " << q.sansEmaux;
            }
        }
    }
    return nonEmpty;
}

} // namespace

TEST(FrequentWords, SameFamiliesAsAPassOverEveryBlazon)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    generate(root.path());
    makeWordsFrequent(root.path());
    net::Fetcher fetcher;
    base::Database db(fetcher, QUrl::fromLocalFile(root.path()).toString() + u'/');
    ASSERT_TRUE(db.charger()) << db.report.toText().toStdString();

    const Query queries[] = {
        {u"d'or au lion de gueules", u""},
        {u"d'azur au chevron d'or accompagné de trois étoiles d'argent", u""},
        {u"(lion lions léopard) (or argent)", u""},
        {u"croix (gueules sable)", u""},
        {u"(aigle aigles)", u""},
        {u"[fasce ondée]", u""},
        {u"trois lions", u""},
        {u"d'azur au lion d'or", u"", true},
        {u"d'azur à trois roses d'or", u"", false, true},
        {u"lion d'or", u"", true, true},
        {u"lion", u"couronné"},
        {u"(lion lions) or", u"couronné gueules"},
        {u"chevron", u"étoiles", false, true},
        {u"", u"couronné"},
        {u"", u"lion or"},
        {u"lion", u"inconnu"},
    };
    EXPECT_GE(expectSameAsScan(db, queries), 2 * 12);
}

// A frequent word has its bitmap from the load; the rare words of its OR groups and the
// excluded words take theirs from their postings only when these account for every place of
// the code in the coded blazons. Here the postings of "lions" miss a family holding it and no
// "lion": the search must still find that family.
TEST(FrequentWords, RareWordWithAPostingMissing)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    generate(root.path());
    QByteArray lion;
    bool px = false;
    qsizetype rang = -1;
    qsizetype position = -1;
    int perdue = -1;
    {
        net::Fetcher fetcher;
        base::Database db(fetcher, QUrl::fromLocalFile(root.path()).toString() + u'/');
        ASSERT_TRUE(db.charger()) << db.report.toText().toStdString();
        const base::Base &b = db.base;
        const auto code = [&b](const char16_t *mot) {
            const AnalyseBlason a = RH_ANAL_MOTS(QString::fromUtf16(mot), b, false);
            return a.analyse.vsMC.size() == 1 ? a.analyse.vsMC.front().code : QString();
        };
        lion = code(u"lion").toLatin1();
        const QString lions = code(u"lions");
        ASSERT_EQ(lion.size(), 2);
        ASSERT_EQ(lions.size(), 2);
        px = b.tsPxCodes.IndexOf(lions) >= 0;
        rang = px ? b.tsPxCodes.IndexOf(lions) : b.tsRhCodes.IndexOf(lions);
        const std::vector<int> postings =
            text::decodePostings((px ? b.tsPxPostings : b.tsRhPostings).value(rang));
        for (std::size_t k = 0; k < postings.size() && perdue < 0; ++k) {
            const QStringView blason = b.ToRHnc_codes.value(postings[k]);
            if (!contientUnMotif(blason, {motifCode(QString::fromLatin1(lion))})) {
                position = qsizetype(k);
                perdue = postings[k];
            }
        }
        ASSERT_GE(perdue, 0) << "every family of \"lions\" holds \"lion\"";
    }
    makeWordsFrequent(root.path(), {lion});
    editBaseFile(root.path(), px ? 104 : 105, [&](QList<QByteArray> &lines) {
        qsizetype k = 0;
        for (QByteArray &line : lines) {
            if (px && !line.startsWith("PA"))
                continue;
            if (k++ == rang) {
                line.remove((px ? 2 : 0) + 3 * position, 3);
                return 1;
            }
        }
        return 0;
    });

    net::Fetcher fetcher;
    base::Database db(fetcher, QUrl::fromLocalFile(root.path()).toString() + u'/');
    ASSERT_TRUE(db.charger()) << db.report.toText().toStdString();
    const FamilySet groupe = scan(db.base, u"(lion lions)"_qs, {}, false, false);
    EXPECT_TRUE(std::binary_search(groupe.begin(), groupe.end(), perdue));
    const Query queries[] = {
        {u"(lion lions)", u""},
        {u"(lion lions léopard) (or argent)", u""},
        {u"", u"lions"},
        {u"", u"lions léopard"},
        {u"(lion lions) or", u"lions"},
    };
    EXPECT_GE(expectSameAsScan(db, queries), 2 * 4);
}
