// Searches whose words are all frequent, on generated content whose word counts are all raised
// above the rare-word threshold, against a plain pass over every coded blazon.

#include "base/Database.h"
#include "net/Fetcher.h"
#include "net/ServerLayout.h"
#include "search/Analysers.h"
#include "search/Search.h"
#include "search/TestsCodes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

using namespace armorist;
using namespace armorist::search;

namespace {

// Every PX and RH count of the word table becomes 30000: each blazon word is frequent.
void makeEveryWordFrequent(const QString &root)
{
    QFile file(QDir(root).filePath(net::layout::baseFile(104)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    int changed = 0;
    for (QByteArray &line : lines) {
        const qsizetype dollar = line.indexOf('$');
        if ((line.startsWith("PX") || line.startsWith("RH")) && dollar >= 0) {
            line = line.left(dollar + 1) + "30000" + (line.endsWith('\r') ? "\r" : "");
            ++changed;
        }
    }
    ASSERT_GT(changed, 0);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n'));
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

} // namespace

TEST(FrequentWords, SameFamiliesAsAPassOverEveryBlazon)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QProcess generator;
    generator.start(QStringLiteral(ARMORIST_MAKE_CONTENT),
                    {root.path(), u"--families"_qs, u"3000"_qs, u"--seed"_qs, u"16"_qs});
    ASSERT_TRUE(generator.waitForStarted()) << generator.errorString().toStdString();
    ASSERT_TRUE(generator.waitForFinished(300000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    makeEveryWordFrequent(root.path());
    net::Fetcher fetcher;
    base::Database db(fetcher, QUrl::fromLocalFile(root.path()).toString() + u'/');
    ASSERT_TRUE(db.charger()) << db.report.toText().toStdString();
    const base::Base &b = db.base;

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
    // One search object for every query, as the main window holds one: the second round finds
    // the bitmaps of the first.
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
    // The table is not void: most of its queries find families.
    EXPECT_GE(nonEmpty, 2 * 12);
}
