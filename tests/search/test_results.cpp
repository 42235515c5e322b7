/*
 * Tests the result side of the search against the shared fifteen-family content: lookup by name
 * prefix, the family sheet and its copy text, the state of a family's armorial, the drawing
 * search, and the naming, content and writing of result files. The database sits in a non-const
 * function-local static, and the FamilyInfo test changes a catalogue entry in it, so tests that
 * run later in the same process see that change. The result file tests write into temporary
 * folders and check that each file lands in the folder given and that an existing file or link
 * there is replaced, not followed.
 */
#include "SearchContent.h"

#include "base/Database.h"
#include "search/DrawingSearch.h"
#include "search/FamilyInfo.h"
#include "search/ResultFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

using namespace armorist;
using namespace armorist::search;

namespace {

// Loaded on the first call and shared by every test; it is not const, so a test can alter its
// catalogue.
base::Database &db()
{
    static armorist::testing::LoadedContent content;
    return *content.db;
}

} // namespace

TEST(ChercheNom, PrefixBlocksOfTheTrigramIndex)
{
    // AUBERT BARON BERTIN CARON DUPONT DURAND FABRE GARNIER LEBRUN LEGRAND MARTIN MOREAU
    // PETIT ROBERT ZORRO, families 0 to 14.
    const struct
    {
        const char16_t *text;
        int family;
    } cases[] = {
        {u"D", 4},
        {u"dur", 5},
        {u"DURAND", 5},
        {u"Legr", 9},
        {u"ma", 10},
        {u"Zorro", 14},
        // "LE": the block of LEA is empty; it widens to the family that follows it.
        {u"le", 8},
        // One letter gives the start of its block even with no such name.
        {u"X", 14},
        {u"DUX", -1},
        {u"QQ", -1},
        {u"", -1},
        {u"1A", -1},
        {u"b'a", -1},
        {u"Bé", 2},
    };
    // -1 means no family. Case and accents are ignored, as "Bé" finding BERTIN (2) shows, while an
    // apostrophe, a digit or a prefix that no name has gives -1.
    for (const auto &c : cases)
        EXPECT_EQ(ChercheNom(QString::fromUtf16(c.text), db().base), c.family)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(FamilyInfo, SheetCopyAndState)
{
    base::Database &d = db();
    // The sheet holds the name, armorial, comment and text blazon of one family; for DUPONT the
    // armorial also carries its volume, "Tome I".
    const Txtresu aubert = FicheFamille(0, d.base, d.catalogue, d.chunks);
    EXPECT_EQ(aubert.nom, u"AUBERT"_qs);
    EXPECT_EQ(aubert.arm, u"BRET"_qs);
    EXPECT_EQ(aubert.com, u"Bretagne, seigneurs"_qs);
    EXPECT_EQ(aubert.bla, u"d'azur au lion d'or"_qs);

    const Txtresu dupont = FicheFamille(4, d.base, d.catalogue, d.chunks);
    EXPECT_EQ(dupont.arm, u"CENT - Tome I"_qs);
    EXPECT_EQ(FicheFamille(9, d.base, d.catalogue, d.chunks).com, u"Famille éteinte"_qs);
    // 15 is one past the last family and -1 is below the first; both give an empty sheet.
    EXPECT_TRUE(FicheFamille(15, d.base, d.catalogue, d.chunks).nom.isEmpty());
    EXPECT_TRUE(FicheFamille(-1, d.base, d.catalogue, d.chunks).nom.isEmpty());

    // No comment: two blanks between the title and the blazon.
    EXPECT_EQ(Copiefamille(1, d.base, d.catalogue, d.chunks),
              u"BARON Armorial de Bretagne - Est  d'or à trois merlettes de sable"_qs);
    // LEGRAND has a comment but no blazon, so the copy ends with the blank that follows the
    // comment.
    EXPECT_EQ(Copiefamille(9, d.base, d.catalogue, d.chunks),
              u"LEGRAND Armorial du Centre - Ouest - Tome II Famille éteinte "_qs);
    EXPECT_TRUE(Copiefamille(15, d.base, d.catalogue, d.chunks).isEmpty());

    // Sets column 5 of armorial AB's row to "P", after which state 1 of family 0 reads "P" and
    // state 0 still reads "A". The change stays in the shared database for every later test.
    d.catalogue.tabArmD[std::size_t(d.catalogue.tsArmCodes.IndexOf(u"AB"))][5] = u"P"_qs;
    EXPECT_EQ(EtatFamille(0, 0, d.base, d.catalogue), u"A"_qs);
    EXPECT_EQ(EtatFamille(0, 1, d.base, d.catalogue), u"P"_qs);
    EXPECT_EQ(EtatFamille(14, 0, d.base, d.catalogue), u"P"_qs); // armorial not in the catalogue
}

TEST(ResultFile, NamesStayInTheResultsFolder)
{
    const struct
    {
        QString typed;
        QString name;
    } cases[] = {
        {u"lion* (or argent)"_qs, u"lion{cl} (or argent)"_qs},
        {u"\\ croix / <x>"_qs, u"- croix - -x-"_qs},
        {u"../../etc/passwd"_qs, u"---..-etc-passwd"_qs},
        {u"a:b?c\"d|e\r\nf"_qs, u"a-b-c-d-e--f"_qs},
        {u".."_qs, u"--"_qs},
        {u".lion."_qs, u"-lion."_qs},
        {QString(200, u'x'), QString(150, u'x')},
        {QString(149, u'x') + u"*"_qs, QString(149, u'x') + u"{"_qs},
        {QString(), QString()},
    };
    // Path separators, colons, quotes, bars, angle brackets and line breaks become "-", and so do
    // leading dots only. "*" becomes "{cl}", and the cut at 150 characters can leave just its "{",
    // as 149 x's followed by "*" show.
    for (const auto &c : cases)
        EXPECT_EQ(nomFichierResultats(c.typed), c.name) << c.typed.toStdString();

    QTemporaryDir dir;
    const QString results = dir.filePath(u"Recherches"_qs);
    QDir().mkpath(results);
    const QByteArray content = contenuFichierResultats({u"X"_qs}, {});
    for (const QString &typed : {u"../escape"_qs, u"/tmp/abs"_qs, u"..\\..\\w"_qs, u".."_qs}) {
        // Each hostile name is written, and the file must sit directly in the results folder.
        const QString path = ecrireFichierResultats(results, typed, content);
        ASSERT_FALSE(path.isEmpty()) << typed.toStdString();
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(results).absolutePath());
    }
    // Nothing escaped into the parent folder, and the four names gave four distinct files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(results).entryList(QDir::Files).size(), 4);
    // An empty name writes nothing and returns an empty path.
    EXPECT_TRUE(ecrireFichierResultats(results, u""_qs, content).isEmpty());
}

TEST(ResultFile, ContentAndReplacement)
{
    const QStringList names{u"DUPONT"_qs, u"MARTIN"_qs, u"Dupont"_qs, u"Éloi"_qs};
    // Plain content is one name per line, each ending in CRLF, one byte per character ("É" is
    // 0xC9), with names that differ only in case all kept.
    EXPECT_EQ(contenuFichierResultats(names, {}),
              QByteArray("DUPONT\r\nMARTIN\r\nDupont\r\n\xC9loi\r\n"));
    // With both options on, the names are sorted with accents ignored, the case-only duplicate
    // "Dupont" is dropped, and they are joined by ", " and closed by a period.
    EXPECT_EQ(contenuFichierResultats(names, {true, true}),
              QByteArray("DUPONT, \xC9loi, MARTIN.\r\n"));
    EXPECT_EQ(contenuFichierResultats({u"SEUL"_qs}, {false, true}), QByteArray("SEUL.\r\n"));
    EXPECT_TRUE(contenuFichierResultats({}, {false, true}).isEmpty());
    // Each field of a record goes on its own line, and a blank line follows the record.
    EXPECT_EQ(contenuFichierDetaille({{u"A"_qs, u"R"_qs, u""_qs, u"d'or"_qs}}),
              QByteArray("A\r\nR\r\n\r\nd'or\r\n\r\n"));

    QTemporaryDir dir;
    const QString first =
        ecrireFichierResultats(dir.path(), u"lion"_qs, QByteArray("long content\r\n"));
    const QString second = ecrireFichierResultats(dir.path(), u"lion"_qs, QByteArray("B\r\n"));
    // Writing twice under one name returns the same path, and the shorter second content replaces
    // the first entirely, leaving no tail of "long content".
    EXPECT_EQ(first, second);
    QFile file(second);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("B\r\n"));
}

// A link planted in the results folder is replaced by the file, never followed out of it.
TEST(ResultFile, LinksAreReplacedNotFollowed)
{
    QTemporaryDir dir;
    const QString results = dir.filePath(u"Recherches"_qs);
    ASSERT_TRUE(QDir().mkpath(results));
    QFile target(dir.filePath(u"target.txt"_qs));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("outside\n");
    target.close();
    // "linked" points at an existing file outside the folder; "dangling" points at a missing one,
    // which following the link would create.
    ASSERT_TRUE(QFile::link(u"../target.txt"_qs, results + u"/linked.txt"));
    ASSERT_TRUE(QFile::link(u"../created.txt"_qs, results + u"/dangling.txt"));

    for (const QString &name : {u"linked"_qs, u"dangling"_qs}) {
        QString error;
        const QString path = ecrireFichierResultats(results, name, "new\r\n", &error);
        ASSERT_FALSE(path.isEmpty()) << error.toStdString();
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), "new\r\n");
    }
    // The outside file keeps its text and no created.txt appears.
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), "outside\n");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"created.txt"_qs)));
    // Only the two written files remain: both links were replaced, and no other file, hidden or
    // not, was left behind.
    EXPECT_EQ(QDir(results).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

// A name the file system would find too long is cut on a character boundary, extension kept.
TEST(ResultFile, LongNamesFitTheFileSystem)
{
    QTemporaryDir dir;
    // Each text is long in UTF-8 bytes: 150 "é" take 300 bytes, 50 "€" take 150, and each "𝔄"
    // takes two UTF-16 units and four bytes.
    for (const QString &typed :
         {QString(150, u'é'), QString(QString(100, u'x') + QString(50, u'€')),
          QString::fromUcs4(std::u32string(120, U'𝔄').c_str())}) {
        const QString name = nomFichierResultats(typed);
        EXPECT_TRUE(typed.startsWith(name));
        EXPECT_LE(QFile::encodeName(name + u".txt").size(), 255);
        // The encoded name with ".txt" lands between 250 and 255 bytes, for example 125 "é" make
        // 250 bytes plus 4; a cut is never shorter than the widest character needs.
        EXPECT_GE(QFile::encodeName(name + u".txt").size(), 250);
        EXPECT_EQ(QString::fromUtf8(QFile::encodeName(name)), name); // no half character
        QString error;
        const QString path = ecrireFichierResultats(dir.path(), typed, "X\r\n", &error);
        EXPECT_TRUE(path.endsWith(name + u".txt")) << error.toStdString();
    }
}

// A write that the system refuses reports the system's reason, and the old file stays whole.
TEST(ResultFile, RefusedWriteGivesTheSystemReason)
{
    QTemporaryDir dir;
    ASSERT_FALSE(ecrireFichierResultats(dir.path(), u"lion"_qs, "old\r\n").isEmpty());
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored because by default it would end the process when the limit is hit; the
    // write then fails with EFBIG instead.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // A 4096-byte file size limit makes the mebibyte write below fail.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const QString path =
        ecrireFichierResultats(dir.path(), u"lion"_qs, QByteArray(1 << 20, 'x'), &error);
    // The limit and the signal handler are restored before any check, so a failed expectation
    // leaves the process as it was.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);
    EXPECT_TRUE(path.isEmpty());
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QFile old(dir.filePath(u"lion.txt"_qs));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The refused write left the earlier file whole.
    EXPECT_EQ(old.readAll(), "old\r\n");
}

TEST(DrawingSearch, EveryWordAtACodePosition)
{
    const base::DrawingExamples &d = db().dessins;
    const QStringList lionOr{u"0"_qs, u"10"_qs, u"2"_qs, u"9"_qs};
    // Drawing numbers come back as strings sorted as text, so "10" comes before "2".
    EXPECT_EQ(rechercheDessins(u"lion, or", d), lionOr);
    EXPECT_EQ(rechercheDessins(u"OR LION L", d), lionOr);
    EXPECT_EQ(rechercheDessins(u"aigle", d), (QStringList{u"1"_qs, u"5"_qs, u"8"_qs}));
    EXPECT_TRUE(rechercheDessins(u"lion\nor", d).isEmpty());
    EXPECT_TRUE(rechercheDessins(u"inconnu", d).isEmpty());
    EXPECT_TRUE(rechercheDessins(u"", d).isEmpty());
    // No words to search gives no drawings.
    EXPECT_TRUE(EXRHrecherche(d.tsDsCodes, {}).isEmpty());
}
