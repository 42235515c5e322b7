/*
 * Integration tests of Database loading from a MiniContent set, served by a LoopbackServer or
 * written to a folder and read through a file URL. Served serves the content and runs charger() in
 * its constructor, so a test reads a database that is already loaded. The tests cover the loaded
 * tables, the progress rows in start-up order and the stop when the family trigram index cannot be
 * read. They also check that damaged files end up in the report without making the load fail, and
 * that blazon chunks are fetched on demand and kept.
 */
#include "LoopbackServer.h"
#include "MiniContent.h"
#include "base/Database.h"
#include "net/Fetcher.h"
#include "net/ServerLayout.h"
#include "text/Normalize.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringConverter>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

using namespace armorist;
using namespace armorist::base;
using armorist::testing::basePath;
using armorist::testing::LoopbackServer;
using armorist::testing::MiniContent;

namespace {

QString fileUrl(const QString &folder)
{
    // The trailing '/' gives the same form as server.baseUrl(), to which file paths are appended.
    return QUrl::fromLocalFile(folder).toString() + u'/';
}

// Returns the first issue recorded for the given table, or nullptr when there is none.
const LoadIssue *issue(const LoadReport &report, const QString &table)
{
    for (const LoadIssue &i : report.issues()) {
        if (i.table == table)
            return &i;
    }
    return nullptr;
}

// Loads content served by a loopback server.
struct Served
{
    explicit Served(const MiniContent &content)
    {
        content.serve(server);
        // The result is not kept; tests read db.report to learn whether loading completed.
        db.charger();
    }
    LoopbackServer server;
    net::Fetcher fetcher;
    // Declared after server and fetcher, since class members are built in declaration order and db
    // uses both of them.
    Database db{fetcher, server.baseUrl()};
};

} // namespace

TEST(Loading, HttpAndFileUrlGiveTheSameTables)
{
    const MiniContent content = MiniContent::make();
    Served http(content);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    content.writeTo(folder.path());
    net::Fetcher fileFetcher;
    Database fromFiles(fileFetcher, fileUrl(folder.path()));
    ASSERT_TRUE(fromFiles.charger());

    const Database &db = http.db;
    ASSERT_TRUE(db.report.complete()) << db.report.toText().toStdString();
    EXPECT_EQ(armorist::testing::snapshot(db), armorist::testing::snapshot(fromFiles));
    EXPECT_TRUE(db.report.fetchFailures.isEmpty());

    // The tables hold the content, not just the same emptiness.
    const Base &b = db.base;
    EXPECT_EQ(b.nbFamilles, 5);
    EXPECT_EQ(b.tsFamNom.at(3), u"Château"); // UTF-8 with BOM
    // The trigram "AUB" leads to family 1 and "CHA" to family 3, the Château line of the mini
    // content.
    EXPECT_EQ(b.tsIdxFam.numero(b.tsIdxFam.premiereLigne(u"AUB")), 1);
    EXPECT_EQ(b.tsIdxFam.numero(b.tsIdxFam.premiereLigne(u"CHA")), 3);
    EXPECT_EQ(b.tsIdxNom.numero(TrigramIndex::nbTrigrammes - 1), 4);
    // -1 marks a trigram with no entry in the comment-word index.
    EXPECT_EQ(b.tsIdxCom.numero(0), -1);
    EXPECT_EQ(b.TSlstfics.items(), (QStringList{u"Alpha"_qs, u"zeta"_qs}));
    EXPECT_EQ(b.tabRemplace.size(), 2u);
    EXPECT_EQ(b.tabNombres.at(0).valeur, u"7"_qs);
    EXPECT_EQ(b.tsRhCodes.IndexOf(u"r2"), 1);
    // Row 1 of the posting lists decodes to the families 2 and 3.
    EXPECT_EQ(text::decodePostings(b.tsRhPostings.at(1)), (std::vector<int>{2, 3}));
    EXPECT_EQ(b.tsPxListe.at(0), u"2");
    EXPECT_EQ(b.tsTmCodes.at(b.tsTmMots.IndexOf(u"GUEULES")), u"T8");
    EXPECT_EQ(b.majRS.at(1), u"CHATEAU");
    EXPECT_EQ(b.CodesEmaux[0], u"T1"_qs);
    EXPECT_EQ(b.CodesEmaux[3], QString()); // "sable" is missing from the term dictionary
    EXPECT_EQ(b.CodesEmaux[4], u"T5"_qs);
    EXPECT_EQ(b.CodesEmaux[15], u"P2"_qs);
    EXPECT_EQ(b.tsCimMots.at(0), u"lion");
    EXPECT_EQ(b.tsCimListe.at(0), u"2");
    EXPECT_EQ(b.tsNomCodes.at(b.tsNomMots.IndexOf(u"CHÂTEAU")), u"N03");
    EXPECT_EQ(b.tsComMotsMaj.at(1), u"SEIGNEUR");
    EXPECT_EQ(b.nbMotsNom, 5);
    EXPECT_EQ(b.nbMotsLs, 3);
    EXPECT_EQ(b.ToRHnc_codes.at(3), u"R2T3");

    const Catalogue &c = db.catalogue;
    EXPECT_EQ(c.tsArmCodes.lines().size(), 2);
    EXPECT_EQ(c.tsArmCodes.at(0), u"AB"); // "de Bretagne" sorts before "du Centre"
    // The volume found for family 3's reference picks its volume label from tsArmVolRefs.
    EXPECT_EQ(c.tsArmVolRefs.at(c.volume(b.tsFamRef.at(3))), u"CENT - Tome II"_qs);
    EXPECT_EQ(c.tsArmRefs, (QStringList{u"BRET"_qs, u"CENT"_qs}));
    EXPECT_EQ(c.nbFamillesTotal, 5);

    // The first line of ARX107 is a record: France is the first country.
    EXPECT_EQ(db.paysRegions.codePays(0), u"FR"_qs);
    EXPECT_EQ(db.paysRegions.nbRegions(), 3);
    EXPECT_EQ(db.classes.tsSousClassesA.at(2), u"02001030Croix"_qs);
    EXPECT_EQ(db.dessins.tsDsImag.size(), 2);
    EXPECT_EQ(db.armorial.tsN4.at(0), u"Jean Dupont");
    EXPECT_EQ(db.armorial.plaquesCommunautes, (PlateList{1, 0}));

    // The header line of ARX104 begins with AF but is not a record: AF holds exactly 17576.
    EXPECT_EQ(issue(db.report, u"AF"_qs), nullptr);
    ASSERT_NE(issue(db.report, u"bases/ARX104"_qs), nullptr);
    EXPECT_EQ(issue(db.report, u"bases/ARX104"_qs)->count, 2); // lower-case and unknown tags
    EXPECT_FALSE(db.summary().isEmpty());
}

TEST(Loading, WordFilesAreTakenOnceAfterTheTables)
{
    const MiniContent content = MiniContent::make();
    LoopbackServer server;
    content.serve(server);
    net::Fetcher fetcher;
    Database db(fetcher, server.baseUrl());
    // Called before any table exists, the word loader adds nothing.
    db.chargerMotsNomsCommentaires({}); // before the tables: nothing to take
    EXPECT_TRUE(db.base.tsNomMots.isEmpty());
    ASSERT_TRUE(db.chargerTables({}));
    db.chargerMotsNomsCommentaires({});
    const qsizetype words = db.base.tsNomMots.size();
    EXPECT_GT(words, 0);
    // A second call after the words are in must not add them again; nbMotsNom stays equal to the
    // list size.
    db.chargerMotsNomsCommentaires({});
    EXPECT_EQ(db.base.tsNomMots.size(), words);
    EXPECT_EQ(db.base.nbMotsNom, words);
}

TEST(Loading, ProgressRowsFollowTheStartUpOrder)
{
    const MiniContent content = MiniContent::make();
    LoopbackServer server;
    content.serve(server);
    net::Fetcher fetcher;
    Database db(fetcher, server.baseUrl());
    QList<int> rows;
    // Every progress call must ask for the row to be shown.
    const Progress progress = [&rows](int row, bool show) {
        EXPECT_TRUE(show);
        rows << row;
    };
    ASSERT_TRUE(db.chargerTables(progress));
    db.chargerMotsNomsCommentaires(progress);
    int gaSteps = 0;
    // AjoutBases reports step counts rather than rows, and their sum must be 20.
    db.AjoutBases([&gaSteps](int n) { gaSteps += n; });

    QList<int> expected(17, 259); // sixteen base files and chunk 1
    expected += {263, 263, 263, 262};
    // One row per started thousand lines: 1500 lines give (1500 + 999) / 1000 = 2 rows.
    const auto thousands = [](qsizetype lines) { return QList<int>((lines + 999) / 1000, 251); };
    expected += thousands(content.lines(basePath(104)).size());
    expected += thousands(content.lines(basePath(107)).size());
    expected += {257, 258, 259, 259, 259, 259, 259, 259, 258, 259, 259, 259, 259, 259, 259};
    expected += {259, 259}; // ARX111 and ARX114
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(gaSteps, 20);
}

TEST(Loading, ServerDownStopsAtTheTrigramIndexAndSaysSo)
{
    armorist::testing::RefusingPort port;
    net::Fetcher fetcher;
    Database db(fetcher, port.baseUrl());
    QList<int> rows;
    EXPECT_FALSE(db.charger([&rows](int row, bool) { rows << row; }));
    EXPECT_FALSE(db.report.complete());
    EXPECT_TRUE(db.report.error.contains(u"AF"_qs)) << db.report.error.toStdString();
    EXPECT_TRUE(db.report.error.contains(u"trigram"_qs));
    // Each start-up fetch fails against the refusing port, giving 20 failures, and the report text
    // names ARX102 among them.
    EXPECT_EQ(db.report.fetchFailures.size(), 20);
    EXPECT_TRUE(db.report.toText().contains(u"ARX102"_qs));
    // 21 rows means one for each of the 20 fetches plus one more, and none once loading stops.
    EXPECT_EQ(rows.size(), 21); // every fetch advanced; nothing after the stop
    EXPECT_TRUE(db.base.tsFamRef.isEmpty());
    EXPECT_EQ(db.catalogue.nbArmoriaux, 0);
    // After the stop, the word loader still finds no tables and adds nothing.
    db.chargerMotsNomsCommentaires({});
    EXPECT_TRUE(db.base.tsNomMots.isEmpty());
}

TEST(Loading, TrigramIndexShortOfRecords)
{
    // One record less: the family index is required, so loading stops there.
    const auto withoutOne = [](const QString &tag) {
        MiniContent content = MiniContent::make();
        QStringList lines = content.lines(basePath(104));
        // The search starts at index 1 so the header line is left alone. QStringList::indexOf with
        // a regular expression needs the whole line to match, hence the ".*" after the tag.
        lines.removeAt(lines.indexOf(QRegularExpression(tag + u".*"), 1));
        content.setLines(basePath(104), lines);
        return content;
    };
    {
        Served s(withoutOne(u"AF"_qs));
        EXPECT_FALSE(s.db.report.complete());
        // With one AF record removed, 17575 are left, one short of the 17576 the index needs, and
        // the error gives that count.
        EXPECT_TRUE(s.db.report.error.contains(u"17575"_qs)) << s.db.report.error.toStdString();
        // The catalogue is empty, which shows that loading stopped before reading it.
        EXPECT_TRUE(s.db.catalogue.tsArmCodes.isEmpty());
    }
    // A name-word index that is there but short is dropped; loading goes on without it.
    Served s(withoutOne(u"RN"_qs));
    EXPECT_TRUE(s.db.report.complete());
    EXPECT_TRUE(s.db.base.tsIdxNom.isEmpty());
    EXPECT_FALSE(s.db.base.tsIdxCom.isEmpty());
    EXPECT_EQ(s.db.base.tsIdxFam.size(), TrigramIndex::nbTrigrammes);
    EXPECT_NE(issue(s.db.report, u"RN"_qs), nullptr);
}

// One damaged file at a time: loading goes to its end, no table is read out of range, and
// what was wrong shows in the report.
TEST(Loading, DamagedFilesAreReportedNotFatal)
{
    struct Case
    {
        const char *what;
        QString path;
        std::function<void(MiniContent &, const QString &)> damage;
        std::function<void(const Database &)> check;
    };
    // The returned function replaces the line equal to `from` with `to`, so `from` must match a
    // line of the mini content exactly.
    const auto replaceLine = [](const QString &from, const QString &to) {
        return [from, to](MiniContent &c, const QString &path) {
            QStringList lines = c.lines(path);
            lines.replace(lines.indexOf(from), to);
            c.setLines(path, lines);
        };
    };
    const Case cases[] = {
        {"armorial count N not a number", basePath(104),
         replaceLine(u"AR¤ZAB¤N3¤TArmorial de Bretagne¤AEst¤C¤RBRET¤D0$"_qs,
                     u"AR¤ZAB¤Ntrois¤TArmorial de Bretagne¤AEst¤C¤RBRET¤D0$"_qs),
         [](const Database &db) {
             // The armorial with the bad count is dropped: one armorial is left and "AB0" has no
             // rank.
             EXPECT_EQ(db.catalogue.nbArmoriaux, 1);
             EXPECT_EQ(db.catalogue.rang(u"AB0"), -1);
             EXPECT_NE(issue(db.report, u"AR"_qs), nullptr);
         }},
        {"number word with a letter for its value", basePath(104),
         replaceLine(u"NBAB07sept"_qs, u"NBABx7sept"_qs),
         [](const Database &db) {
             // The number word whose value has a letter is dropped, leaving one, with a single NB
             // issue.
             EXPECT_EQ(db.base.nbNombres, 1);
             EXPECT_EQ(issue(db.report, u"NB"_qs)->count, 1);
         }},
        {"posting list of a wrong length", basePath(105),
         [](MiniContent &c, const QString &path) {
             QStringList lines = c.lines(path);
             lines[0].chop(1);
             c.setLines(path, lines);
         },
         [](const Database &db) {
             // Row 0 loses its last character and is expected to decode to just the families 0 and
             // 1, with one issue for the file.
             EXPECT_EQ(text::decodePostings(db.base.tsRhPostings.at(0)), (std::vector<int>{0, 1}));
             EXPECT_EQ(issue(db.report, u"bases/ARX105"_qs)->count, 1);
         }},
        {"name-word file cut in the middle of a record", basePath(111),
         [](MiniContent &c, const QString &path) { c.files[path].chop(7); },
         [](const Database &db) {
             // Cutting 7 bytes leaves the last line partial; it keeps its row, and its code is
             // expected to read "N0".
             EXPECT_EQ(db.base.tsNomMots.size(), 5); // the cut line keeps its row
             EXPECT_EQ(db.base.tsNomCodes.at(4), u"N0");
             EXPECT_FALSE(db.report.issues().isEmpty());
         }},
        {"empty tagged file", basePath(107),
         [](MiniContent &c, const QString &path) { c.files[path].clear(); },
         [](const Database &db) {
             // With the country file empty there are no countries, yet FamilleDansPays still
             // answers true for "FR".
             EXPECT_EQ(db.paysRegions.nbPays(), 0);
             EXPECT_TRUE(db.paysRegions.FamilleDansPays(u"FR"));
             EXPECT_EQ(db.classes.nbClasses, 0);
             EXPECT_TRUE(db.base.tsCimMots.isEmpty());
         }},
        {"names in UTF-16", basePath(103),
         [](MiniContent &c, const QString &path) {
             // The names are written as UTF-16LE with a byte order mark and must still decode to
             // "Château".
             QStringEncoder encoder(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
             c.files[path] = encoder.encode(c.lines(path).join(u'\n'));
         },
         [](const Database &db) { EXPECT_EQ(db.base.tsFamNom.at(3), u"Château"); }},
        {"binary noise for the family file", basePath(102),
         [](MiniContent &c, const QString &path) {
             // The noise bytes repeat (i * 7919) % 256 over 4096 bytes. The issue is expected on
             // ARX103 because the family file no longer has the same number of lines.
             QByteArray noise;
             for (int i = 0; i < 4096; ++i)
                 noise += char((i * 7919) % 256);
             c.files[path] = noise;
         },
         [](const Database &db) {
             EXPECT_NE(issue(db.report, u"bases/ARX103"_qs), nullptr); // lengths now differ
         }},
        {"missing chunk and missing drawing file", net::layout::blazonChunk(1),
         [](MiniContent &c, const QString &path) {
             c.files.remove(path);
             c.files.remove(net::layout::drawingFile(u"codesmots.txt"_qs));
         },
         [](const Database &db) {
             // Both missing files show up as fetch failures. The drawing word table stays empty
             // while the drawing names still load.
             EXPECT_EQ(db.report.fetchFailures.size(), 2);
             EXPECT_TRUE(db.dessins.tsDsM.isEmpty());
             EXPECT_EQ(db.dessins.tsDsNom.size(), 2);
         }},
        {"country file two lines short", basePath(110),
         [](MiniContent &c, const QString &path) {
             c.setLines(path, {u"FRBR"_qs, u"FR"_qs, u"FRBR"_qs});
         },
         [](const Database &db) {
             // The last two families have the empty text: one number, found at the first.
             EXPECT_EQ(db.base.lignesPays, (std::vector<int>{0, 1, 0, 2, 2}));
             EXPECT_EQ(db.base.textesPays.size(), 3);
             EXPECT_EQ(db.base.textesPays.at(2), u"");
             EXPECT_NE(issue(db.report, u"bases/ARX110"_qs), nullptr);
         }},
        {"country file with an empty line and a line too many", basePath(110),
         [](MiniContent &c, const QString &path) {
             // Six lines for five families: identical texts share a number, so the two FR families
             // get 0 and the empty lines of families 1 and 4 get 1.
             c.setLines(path, {u"FR"_qs, QString(), u"FR"_qs, u"IT"_qs, QString(), u"ES"_qs});
         },
         [](const Database &db) {
             EXPECT_EQ(db.base.lignesPays, (std::vector<int>{0, 1, 0, 2, 1}));
             EXPECT_EQ(db.base.textesPays.size(), 4);
             EXPECT_EQ(db.base.textesPays.at(1), u"");
         }},
        {"lower-case tags only", basePath(107),
         [](MiniContent &c, const QString &path) {
             QStringList lines = c.lines(path);
             for (QString &line : lines)
                 line = line.left(2).toLower() + line.mid(2);
             c.setLines(path, lines);
         },
         [](const Database &db) {
             EXPECT_EQ(db.paysRegions.nbPays(), 0);
             EXPECT_EQ(issue(db.report, u"bases/ARX107"_qs)->count, 14);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MiniContent content = MiniContent::make();
        c.damage(content, c.path);
        Served s(content);
        // Whatever the damage, loading must complete and keep the full family trigram index.
        ASSERT_TRUE(s.db.report.complete()) << s.db.report.error.toStdString();
        EXPECT_EQ(s.db.base.tsIdxFam.size(), TrigramIndex::nbTrigrammes);
        c.check(s.db);
    }
}

TEST(BlazonChunks, ChunkRuleAndLazyFetch)
{
    LoopbackServer server;
    // A chunk holds 10000 stored records; restoring drops the angle brackets, so "$<b>" reads back
    // as "$b".
    const auto chunk = [](int k) {
        QStringList lines;
        for (int n = 0; n < 10000; ++n)
            lines << text::BrouillerLigneBlason(QStringLiteral("c%1 l%2 $<b>").arg(k).arg(n));
        return lines.join(u"\r\n"_qs).toLatin1();
    };
    server.setFile(net::layout::blazonChunk(1), chunk(1));
    server.setFile(net::layout::blazonChunk(2), chunk(2));
    net::Fetcher fetcher;
    Base base;
    BlazonChunks chunks(fetcher, server.baseUrl(), base);

    struct Case
    {
        int family;
        QString record;
    } cases[] = {{0, u"c1 l0 $b"_qs},     {9998, u"c1 l9998 $b"_qs}, {9999, u"c2 l9999 $b"_qs},
                 {10000, u"c2 l0 $b"_qs}, {10001, u"c2 l1 $b"_qs},   {19998, u"c2 l9998 $b"_qs},
                 {19999, QString()},      {-1, QString()},           {419998, QString()},
                 {420000, QString()}};
    for (const Case &c : cases)
        EXPECT_EQ(chunks.TexteFamille(c.family), c.record) << c.family;
    // Each served chunk is fetched once and then kept for every later family in it.
    EXPECT_EQ(server.requestCount(net::layout::blazonChunk(1)), 1);
    EXPECT_EQ(server.requestCount(net::layout::blazonChunk(2)), 1);
    EXPECT_FALSE(chunks.estCharge(3));

    // A chunk that failed is not kept as empty: it is asked for again.
    EXPECT_EQ(chunks.TexteFamille(19999), QString());
    // Chunk 3 was asked for once in the case loop and again just above; both failed and neither
    // was kept.
    EXPECT_EQ(server.requestCount(net::layout::blazonChunk(3)), 2);
    server.setFile(net::layout::blazonChunk(3), chunk(3));
    EXPECT_EQ(chunks.TexteFamille(19999), u"c3 l9999 $b"_qs);
    EXPECT_EQ(chunks.TexteFamille(20000), u"c3 l0 $b"_qs);
    // The third request succeeds, and family 20000 is then read from the kept chunk without
    // another fetch.
    EXPECT_EQ(server.requestCount(net::layout::blazonChunk(3)), 3); // then kept
    EXPECT_TRUE(chunks.estCharge(3));
    EXPECT_EQ(server.requestCount(net::layout::blazonChunk(42)), 1); // family 419998
    EXPECT_EQ(server.requestCount(net::layout::blazonChunk(43)), 0);
}

TEST(BlazonChunks, FirstChunkComesWithTheStartUpFiles)
{
    const MiniContent content = MiniContent::make();
    Served s(content);
    EXPECT_EQ(s.db.chunks.TexteFamille(2), u"comte et seigneur 2$d'azur au lion de or"_qs);
    // Chunk 1 was fetched once, during start-up, and reading family 2 asks for it no more.
    EXPECT_EQ(s.server.requestCount(net::layout::blazonChunk(1)), 1);
}
