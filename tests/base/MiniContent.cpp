/*
 * Builds a small set of server files in memory, keyed by relative path and stored as encoded
 * bytes, and turns a loaded database into text that can be compared. make() fills the map through
 * setLines(), which encodes each file as UTF-8 with a byte-order mark for one path and as
 * Windows-1252 for every other path. lines() decodes a file back for tests that edit it. writeTo()
 * and serve() copy the same bytes to a folder or to a loopback server. snapshot() walks the
 * database's tables in a fixed order and writes a '# name' header before each table's lines.
 */
#include "MiniContent.h"

#include "LoopbackServer.h"
#include "base/Database.h"
#include "base/TrigramIndex.h"
#include "net/ServerLayout.h"
#include "text/Encoding.h"
#include "text/Normalize.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace armorist::testing {

using base::TrigramIndex;
using text::CodeNumFam;

QString basePath(int number)
{
    return net::layout::baseFile(number);
}

QString orvandelPath(const QString &name)
{
    return net::layout::generalArmorialFile(name);
}

// The trigrams are walked in index order with a cursor that only moves forward, so the entries
// must already be sorted by their folded three-letter prefix for each record to be right. The
// cursor starts at -1, so a trigram that sorts before every entry's prefix records -1. Each record
// is the cursor right-justified to ten characters: once the first two entries' shared prefix sorts
// at or before the trigram, the cursor is 1 and the record is nine spaces followed by '1'.
QStringList trigramRecords(const QStringList &sortedEntries)
{
    QStringList records;
    int last = -1;
    for (int i = 0; i < TrigramIndex::nbTrigrammes; ++i) {
        const QString trigram = TrigramIndex::trigramme(i);
        while (last + 1 < sortedEntries.size() &&
               text::DesaccentuerMaj(sortedEntries[last + 1]).left(3) <= trigram)
            ++last;
        records << QString::number(last).rightJustified(10, u' ');
    }
    return records;
}

namespace {

// Concatenates the encoded number of each family into one posting string, in the order given. An
// empty list gives an empty string.
QString postings(std::initializer_list<int> families)
{
    QString out;
    for (int f : families)
        out += CodeNumFam(f);
    return out;
}

// Prefixes each record with the tag. For example, tag 'RN' and record 'x' give 'RNx'.
QStringList tagged(const QString &tag, const QStringList &records)
{
    QStringList lines;
    for (const QString &r : records)
        lines << tag + r;
    return lines;
}

// This is the only path that setLines() writes as UTF-8. It is computed once from basePath(103).
const QString utf8File = basePath(103);

} // namespace

// The files refer to each other through codes, counts and family numbers, so changing one of them
// usually means changing the others to match.
MiniContent MiniContent::make()
{
    MiniContent c;
    // The names are listed in sorted order, as trigramRecords() needs. There are five of them,
    // which is also the number of lines in each per-family file below.
    const QStringList names{u"Aubert"_qs, u"Aubry"_qs, u"Bernard"_qs, u"Château"_qs, u"Zola"_qs};
    // There is one line per family. The first two letters match the AB and CD codes of the AR
    // records below: three lines start with AB and two with CD, which equals their ¤N counts of 3
    // and 2. In CDA and CDB, the third letter picks volume 1 or 2 of CD, which is declared with
    // ¤D2.
    c.setLines(basePath(102), {u"AB0"_qs, u"AB0"_qs, u"CDA"_qs, u"CDB"_qs, u"AB0"_qs});
    c.setLines(basePath(103), names);

    // These are the lower-case forms of the names, also sorted. Word i is listed in file 111 with
    // the key N0i and is posted to family i in file 112.
    const QStringList nameWords{u"aubert"_qs, u"aubry"_qs, u"bernard"_qs, u"château"_qs,
                                u"zola"_qs};
    const QStringList commentWords{u"comte"_qs, u"seigneur"_qs};
    // This untagged line is written before every tagged record.
    QStringList arx104{u"AF header line, never a record"_qs};
    arx104 += tagged(u"AF"_qs, trigramRecords(names));
    arx104 += tagged(u"RN"_qs, trigramRecords(nameWords));
    arx104 += tagged(u"RC"_qs, trigramRecords(commentWords));
    arx104 += tagged(u"AR"_qs,
                     {u"¤ZCD¤N2¤TArmorial du Centre¤AEst¤CTome complet¤RCENT¤D2$Tome I$Tome II$"_qs,
                      u"¤ZAB¤N3¤TArmorial de Bretagne¤AEst¤C¤RBRET¤D0$"_qs});
    arx104 += tagged(u"LF"_qs, {u"zeta"_qs, u"Alpha"_qs});
    arx104 += tagged(u"NB"_qs, {u"AB07sept"_qs, u"AC10dix"_qs});
    // Every tincture but "sable"; "Or" capitalised: the lookup ignores case.
    arx104 += tagged(u"TM"_qs, {u"T1Or"_qs, u"T2argent"_qs, u"T3azur"_qs, u"T5pourpre"_qs,
                                u"T6sinople"_qs, u"T7orange"_qs, u"T8gueules"_qs, u"T9acier"_qs,
                                u"TAhermine"_qs, u"TBhermines"_qs, u"TCcontre-hermine"_qs,
                                u"TDcontre-hermines"_qs, u"TEcontre-vair"_qs, u"TFvair"_qs});
    arx104 += tagged(u"RM"_qs, {u"1&et"_qs, u"0##de "_qs});
    arx104 += tagged(u"PM"_qs, {u"P1lion"_qs, u"P2au naturel"_qs});
    arx104 += tagged(u"PX"_qs, {u"X1chef$2"_qs});
    arx104 += tagged(u"PA"_qs, {postings({0, 2})});
    arx104 += tagged(u"LS"_qs, {u"L1lion"_qs, u"L2château"_qs, u"L3écu"_qs});
    arx104 += tagged(u"RH"_qs, {u"R1lion$3"_qs, u"R2azur$2"_qs});
    arx104 += tagged(u"QQ"_qs, {u"free text"_qs});
    // These two lines are added without tagged(): one has a lower-case tag, and the other has a
    // tag used nowhere above.
    arx104 += {u"tmlower-case tag"_qs, u"ZZunknown tag"_qs};
    c.setLines(basePath(104), arx104);
    // Two posting lines that together list each of the five families exactly once.
    c.setLines(basePath(105), {postings({0, 1, 4}), postings({2, 3})});
    // Five lines, one per family.
    c.setLines(basePath(106), {u"R1T3"_qs, u"R1"_qs, u"R2"_qs, u"R2T3"_qs, u"R1"_qs});

    // The countries FR, BE and IT and the regions BR and FL are the codes used per family in file
    // 110. The XX region names a country that has no PY line. The C1 postings {0, 3} and the S1
    // postings {4} match the per-family lines of files 108 and 109.
    c.setLines(basePath(107),
               {u"PYFRFrance"_qs, u"PYBEBelgique"_qs, u"PYITItalie"_qs, u"RGBRBretagne$France$"_qs,
                u"RGFLFlandre$France$Belgique$"_qs, u"RGXXInconnue$Atlantide$"_qs,
                u"DMD1honneur"_qs, u"DCD1"_qs + postings({1}), u"CXC1lion$2"_qs,
                u"CAC1"_qs + postings({0, 3}), u"SXS1griffon$1"_qs, u"SAS1"_qs + postings({4}),
                u"PCAnimaux¤01Lion§02Aigle§"_qs, u"PCMeubles¤03Croix§"_qs});
    // The empty lines keep the row count at five. setLines() writes each one as a bare CRLF, but
    // lines() drops them when reading back, so this file reads back as {"C1", "C1"}.
    c.setLines(basePath(108), {u"C1"_qs, QString(), QString(), u"C1"_qs, QString()});
    c.setLines(basePath(109), {QString(), QString(), QString(), QString(), u"S1"_qs});
    c.setLines(basePath(110), {u"FRBR"_qs, u"FR"_qs, u"BEFL"_qs, u"FR"_qs, u"IT"_qs});
    QStringList arx111;
    // The index is zero-padded to two digits, so i = 3 gives 'N03château'.
    for (int i = 0; i < nameWords.size(); ++i)
        arx111 << QStringLiteral("N%1").arg(i, 2, 10, QChar(u'0')) + nameWords[i];
    c.setLines(basePath(111), arx111);
    c.setLines(basePath(112),
               {u"N00"_qs + postings({0}), u"N01"_qs + postings({1}), u"N02"_qs + postings({2}),
                u"N03"_qs + postings({3}), u"N04"_qs + postings({4})});
    // Comment words: comte is posted to family 0, and seigneur to families 0 and 2, as listed in
    // file 115.
    c.setLines(basePath(114), {u"K00comte"_qs, u"K01seigneur"_qs});
    c.setLines(basePath(115), {u"K00"_qs + postings({0}), u"K01"_qs + postings({0, 2})});
    c.setLines(basePath(117), {u"devise"_qs});
    c.setLines(basePath(118), {u"mots"_qs});
    c.setLines(basePath(119), {u"commentaire"_qs});

    // Builds one scrambled line per family, numbered by i. For i = 2, the text passed to
    // BrouillerLigneBlason is "comte & seigneur 2$d'azur <au> [lion] ##or".
    QStringList chunk;
    for (int i = 0; i < names.size(); ++i)
        chunk << text::BrouillerLigneBlason(QStringLiteral("comte & seigneur %1$d'azur <au> "
                                                           "[lion] ##or")
                                                .arg(i));
    c.setLines(net::layout::blazonChunk(1), chunk);

    // The last line is far shorter than the two records above it.
    c.setLines(net::layout::drawingFile(u"blasons.txt"_qs),
               {u"G010000000001Dupont¤noble¤d'or au lion¤L1T1"_qs,
                u"G010000000002Martin¤¤d'azur¤T3"_qs, u"short"_qs});
    c.setLines(net::layout::drawingFile(u"codesmots.txt"_qs),
               {u"L1LION"_qs, u"T1OR"_qs, u"T3AZUR"_qs});
    c.setLines(net::layout::drawingFile(u"motslst.txt"_qs), {u"lion"_qs, u"or"_qs});

    c.setLines(orvandelPath(u"zaN1.txt"_qs), {u"R01Bretagne"_qs, u"R02Normandie"_qs});
    c.setLines(orvandelPath(u"zaN2.txt"_qs), {u"R01G01Registre un"_qs, u"R02G02Registre deux"_qs});
    c.setLines(orvandelPath(u"zaN3.txt"_qs),
               {u"R01G010000000001Jean Dupont¤Dupont, écuyer"_qs,
                u"R01G010000000002Pierre Martin¤"_qs, u"R02G020000000003no separator"_qs});
    // Contains a repeated 'Paris¤Nord' prefix, a line whose last field is empty, and a lower-case
    // 'paris'.
    c.setLines(orvandelPath(u"zaO1.txt"_qs),
               {u"Paris¤Nord¤Ville A"_qs, u"Paris¤Nord¤"_qs, u"Lyon¤Sud¤Ville B"_qs,
                u"paris¤Est¤X"_qs, u"Paris¤Est¤Ville C"_qs});
    c.setLines(orvandelPath(u"zaO2.txt"_qs), {u"1¤2"_qs, u"1¤1"_qs, u"2¤3"_qs, u"1¤99"_qs});
    c.setLines(orvandelPath(u"zaL1.txt"_qs),
               {u"Animaux¤Lions¤Rampants¤¤¤"_qs, u"Animaux¤Aigles¤¤¤¤"_qs,
                u"Meubles¤Croix¤Pattées¤¤¤"_qs});
    c.setLines(orvandelPath(u"zaL2.txt"_qs), {u"1¤3"_qs, u"2¤1"_qs});
    return c;
}

// Decodes the stored bytes and splits them on CRLF, dropping empty parts. For a path that is not
// in the map, QMap::value() returns empty bytes to decode.
QStringList MiniContent::lines(const QString &path) const
{
    const QByteArray bytes = files.value(path);
    return text::decodeContent(bytes).split(u"\r\n"_qs, Qt::SkipEmptyParts);
}

void MiniContent::setLines(const QString &path, const QStringList &lines)
{
    // Every line ends with CRLF, the last one included: {"a", "b"} becomes "a\r\nb\r\n", and an
    // empty list still gives a single CRLF.
    const QString body = lines.join(u"\r\n"_qs) + u"\r\n"_qs;
    // Only the path equal to utf8File gets the three UTF-8 byte-order-mark bytes in front of its
    // UTF-8 body.
    if (path == utf8File)
        files[path] = QByteArray("\xEF\xBB\xBF") + body.toUtf8();
    else
        files[path] = text::toWindows1252(body);
}

// Writes each file under folder, creating its directories first. WriteOnly truncates an existing
// file. A file that cannot be opened is skipped without any error.
void MiniContent::writeTo(const QString &folder) const
{
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = folder + u'/' + it.key();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(it.value());
    }
}

// Registers every stored path with its encoded bytes.
void MiniContent::serve(LoopbackServer &server) const
{
    for (auto it = files.begin(); it != files.end(); ++it)
        server.setFile(it.key(), it.value());
}

namespace {

// Each section starts with '# ' and its name, so two tables with the same lines but different
// names still show up as different sections.
void add(QStringList &out, const QString &name, const text::TextTable &table)
{
    out << u"# "_qs + name;
    for (qsizetype i = 0; i < table.size(); ++i)
        out << table.at(i).toString();
}

void add(QStringList &out, const QString &name, const base::IndexedTable &table)
{
    add(out, name, table.lines());
}

void add(QStringList &out, const QString &name, const QStringList &list)
{
    out << u"# "_qs + name;
    out += list;
}

} // namespace

// The order of the sections comes from the code, not from the data, so two loads of the same
// content produce equal lists.
QStringList snapshot(const base::Database &db)
{
    QStringList out;
    const base::Base &b = db.base;
    for (const auto &[name, t] :
         std::initializer_list<std::pair<const char *, const text::TextTable *>>{
             {"tsFamRef", &b.tsFamRef},
             {"tsFamNom", &b.tsFamNom},
             {"ToRHnc_codes", &b.ToRHnc_codes},
             {"tsFamCimier", &b.tsFamCimier},
             {"tsFamSupports", &b.tsFamSupports},
             {"tsFamPays", &b.tsFamPays},
             {"tsQQ", &b.tsQQ},
             {"tsRhListe", &b.tsRhListe},
             {"tsPxListe", &b.tsPxListe},
             {"majRS", &b.majRS},
             {"tsCimListe", &b.tsCimListe},
             {"majCM", &b.majCM},
             {"tsSupListe", &b.tsSupListe},
             {"majSM", &b.majSM},
             {"majDV", &b.majDV},
             {"tsComMotsMaj", &b.tsComMotsMaj}})
        add(out, QString::fromLatin1(name), *t);
    // Posting lists: compared as the families they list.
    for (const auto &[name, t] :
         std::initializer_list<std::pair<const char *, const text::ByteTable *>>{
             {"tsRhPostings", &b.tsRhPostings},
             {"tsPxPostings", &b.tsPxPostings},
             {"tsDevPostings", &b.tsDevPostings},
             {"tsCimPostings", &b.tsCimPostings},
             {"tsSupPostings", &b.tsSupPostings},
             {"tsNomPostings", &b.tsNomPostings},
             {"tsComPostings", &b.tsComPostings}}) {
        // Each posting entry becomes its family numbers joined by spaces. For example,
        // postings({0, 2}) reads back as '0 2'.
        text::TextTable lines;
        for (qsizetype i = 0; i < t->size(); ++i) {
            QStringList families;
            for (int f : text::decodePostings(t->at(i)))
                families << QString::number(f);
            lines.append(families.join(u' '));
        }
        add(out, QString::fromLatin1(name), lines);
    }
    // Kept as fetched: compared as the lines they decode to.
    for (const auto &[name, raw] :
         std::initializer_list<std::pair<const char *, const QByteArray *>>{
             {"tsFamDevises", &b.tsFamDevises},
             {"tsFamNomMots", &b.tsFamNomMots},
             {"tsFamCom", &b.tsFamCom}})
        add(out, QString::fromLatin1(name), text::TextTable::fromContent(*raw));
    for (const auto &[name, t] :
         std::initializer_list<std::pair<const char *, const base::IndexedTable *>>{
             {"tsRhCodes", &b.tsRhCodes},           {"tsPxCodes", &b.tsPxCodes},
             {"tsTmCodes", &b.tsTmCodes},           {"tsTmMots", &b.tsTmMots},
             {"tsPmCodes", &b.tsPmCodes},           {"tsPmMots", &b.tsPmMots},
             {"tsLsCodes", &b.tsLsCodes},           {"tsLsMots", &b.tsLsMots},
             {"tsCimCodes", &b.tsCimCodes},         {"tsCimMots", &b.tsCimMots},
             {"tsSupCodes", &b.tsSupCodes},         {"tsSupMots", &b.tsSupMots},
             {"tsDevCodes", &b.tsDevCodes},         {"tsDevMots", &b.tsDevMots},
             {"tsDevPostCodes", &b.tsDevPostCodes}, {"tsCimPostCodes", &b.tsCimPostCodes},
             {"tsSupPostCodes", &b.tsSupPostCodes}, {"tsNomCodes", &b.tsNomCodes},
             {"tsNomMots", &b.tsNomMots},           {"tsNomPostCodes", &b.tsNomPostCodes},
             {"tsComCodes", &b.tsComCodes},         {"tsComMots", &b.tsComMots},
             {"tsComPostCodes", &b.tsComPostCodes}})
        add(out, QString::fromLatin1(name), *t);
    // Each trigram index is written as one number per position, taken from numero(i).
    for (const auto &[name, index] :
         std::initializer_list<std::pair<const char *, const base::TrigramIndex *>>{
             {"tsIdxFam", &b.tsIdxFam}, {"tsIdxNom", &b.tsIdxNom}, {"tsIdxCom", &b.tsIdxCom}}) {
        out << u"# "_qs + QString::fromLatin1(name);
        for (int i = 0; i < index->size(); ++i)
            out << QString::number(index->numero(i));
    }
    add(out, u"TSlstfics"_qs, b.TSlstfics.items());
    out << u"# tabRemplace"_qs;
    // Each replacement pair is written as key|replacement.
    for (const base::Remplacement &r : b.tabRemplace)
        out << r.cle + u'|' + r.remplacement;
    out << u"# tabNombres"_qs;
    for (const base::Nombre &n : b.tabNombres)
        out << n.code + u'|' + n.valeur + u'|' + n.mot;
    add(out, u"CodesEmaux"_qs, QStringList(b.CodesEmaux.begin(), b.CodesEmaux.end()));
    // All eight counters go on one line, in this order.
    out << QStringLiteral("# counts %1 %2 %3 %4 %5 %6 %7 %8")
               .arg(b.nbFamilles)
               .arg(b.nbNombres)
               .arg(b.nbMotsLs)
               .arg(b.nbMotsCim)
               .arg(b.nbMotsDev)
               .arg(b.nbMotsSup)
               .arg(b.nbMotsNom)
               .arg(b.nbMotsCom);

    const base::Catalogue &cat = db.catalogue;
    add(out, u"tsArmCodes"_qs, cat.tsArmCodes);
    add(out, u"tsArmVolCles"_qs, cat.tsArmVolCles);
    add(out, u"tsArmVolRefs"_qs, cat.tsArmVolRefs);
    add(out, u"tsArmVolTitres"_qs, cat.tsArmVolTitres);
    add(out, u"tsArmRefs"_qs, cat.tsArmRefs);
    out << u"# tabArmG"_qs;
    // The fields of each row are joined with '|'.
    for (const auto &row : cat.tabArmG)
        out << QStringList(row.begin(), row.end()).join(u'|');
    out << QStringLiteral("# nbFamillesTotal %1").arg(cat.nbFamillesTotal);

    const base::PaysRegions &pr = db.paysRegions;
    out << u"# tabPaysRegions"_qs;
    // Rows run up to nbPays() + 2 and columns up to nbRegions() + 2. Each row's cells are joined
    // with '|'.
    for (int r = 0; r < pr.nbPays() + 2; ++r) {
        QStringList row;
        for (int col = 0; col < pr.nbRegions() + 2; ++col)
            row << pr.tabPaysRegions(r, col);
        out << row.join(u'|');
    }
    add(out, u"tsGeoSel"_qs, pr.tsGeoSel().items());
    add(out, u"tsClassesA"_qs, db.classes.tsClassesA);
    add(out, u"tsSousClassesA"_qs, db.classes.tsSousClassesA);

    const base::DrawingExamples &d = db.dessins;
    for (const auto &[name, t] :
         std::initializer_list<std::pair<const char *, const text::TextTable *>>{
             {"tsDsImag", &d.tsDsImag},
             {"tsDsNom", &d.tsDsNom},
             {"tsDsCom", &d.tsDsCom},
             {"tsDsBla", &d.tsDsBla},
             {"tsDsCodes", &d.tsDsCodes},
             {"motsListe", &d.motsListe}})
        add(out, QString::fromLatin1(name), *t);
    add(out, u"tsDsK"_qs, d.tsDsK);
    add(out, u"tsDsM"_qs, d.tsDsM);

    const base::GeneralArmorial &ga = db.armorial;
    for (const auto &[name, t] :
         std::initializer_list<std::pair<const char *, const text::TextTable *>>{
             {"tsRN1", &ga.tsRN1},
             {"tsN1", &ga.tsN1},
             {"tsN2", &ga.tsN2},
             {"tsN3", &ga.tsN3},
             {"tsN4", &ga.tsN4},
             {"tsN5", &ga.tsN5},
             {"TabO01", &ga.TabO01},
             {"tsO4", &ga.tsO4},
             {"tsO5", &ga.tsO5},
             {"TabL01", &ga.TabL01},
             {"tsL7", &ga.tsL7},
             {"tsL8", &ga.tsL8}})
        add(out, QString::fromLatin1(name), *t);
    add(out, u"regionLabels"_qs, ga.regionLabels);
    out << u"# ChargeN02"_qs;
    // Each entry is written as its three fields joined with '|'.
    for (const base::eNrrn &r : ga.ChargeN02)
        out << r.reg + u'|' + r.gis + u'|' + r.ngi;
    for (const auto &[name, l] :
         std::initializer_list<std::pair<const char *, const base::SortedList *>>{
             {"tsRO1", &ga.tsRO1},
             {"tsRO2", &ga.tsRO2},
             {"tsRO3", &ga.tsRO3},
             {"tsRL1", &ga.tsRL1},
             {"tsRL2", &ga.tsRL2},
             {"tsRL3", &ga.tsRL3},
             {"tsRL4", &ga.tsRL4},
             {"tsRL5", &ga.tsRL5},
             {"tsRL6", &ga.tsRL6}})
        add(out, QString::fromLatin1(name), l->items());
    for (const auto &[name, p] :
         std::initializer_list<std::pair<const char *, const base::PlateList *>>{
             {"plaquesNoms", &ga.plaquesNoms},
             {"plaquesCommunautes", &ga.plaquesCommunautes},
             {"plaquesClasses", &ga.plaquesClasses}}) {
        // Each plate list is written as one number per line.
        out << u"# "_qs + QString::fromLatin1(name);
        for (int n : *p)
            out << QString::number(n);
    }
    return out;
}

} // namespace armorist::testing
