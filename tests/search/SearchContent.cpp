/*
 * Builds a small heraldic database as text lines keyed by relative file path, for tests to load.
 * The fifteen entries of `familles` are the only source data. Their position in the array is the
 * family number. Names, codes and texts are copied into per-family files, and every index and
 * postings list is computed from the same table, so searches return families that really match.
 * `setCount` can then alter counts in the built content. `writeTo` puts the files on disk, and
 * `LoadedContent` writes them to a temporary folder and loads a `base::Database` from that folder
 * through a file URL.
 */
#include "SearchContent.h"

#include "base/Database.h"
#include "base/TrigramIndex.h"
#include "net/Fetcher.h"
#include "net/ServerLayout.h"
#include "text/Normalize.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <map>
#include <set>
#include <vector>

namespace armorist::testing {

namespace {

namespace layout = net::layout;

// One family record. `blason`, `cimier` and `supports` are runs of two-letter codes. `texte` holds
// the comment before the "$" and the blazon after it.
struct Famille
{
    const char16_t *ref;
    const char16_t *nom;
    const char16_t *blason; // coded
    const char16_t *cimier;
    const char16_t *supports;
    const char16_t *pays;
    const char16_t *texte; // comment "$" blazon
};

// Order matters: the index of a family here is the family number that every postings list refers
// to. The names are in alphabetical order, which `trigrammes` relies on.
const Famille familles[] = {
    {u"AB0", u"AUBERT", u"AZLIOR", u"GR", u"LCLC", u"FRBR",
     u"Bretagne, seigneurs$d'azur au lion d'or"},
    {u"AB0", u"BARON", u"ORN3MSSA", u"N2GR", u"", u"FRNO", u"$d'or à trois merlettes de sable"},
    {u"AB0", u"BERTIN", u"AZFAONAR", u"LC", u"", u"BEFL", u"$d'azur à la fasce ondée d'argent"},
    {u"AB0", u"CARON", u"GUAIAR", u"GRLC", u"GR", u"FR", u"$de gueules à l'aigle d'argent"},
    {u"CDA", u"DUPONT", u"AZLIORCRGU", u"CY", u"", u"FRBR",
     u"$d'azur au lion d'or, à la croix de gueules"},
    {u"CDA", u"DURAND", u"SAN3LSOR", u"", u"LC", u"BE", u"$de sable à trois lions d'or"},
    {u"CDA", u"FABRE", u"ORFAAZON", u"", u"", u"FRNO", u"$d'or à la fasce d'azur, ondée"},
    {u"CDA", u"GARNIER", u"GUVAOR", u"", u"", u"FRBR", u"$de gueules au vautour d'or"},
    {u"CDA", u"LEBRUN", u"ARBUNA", u"", u"", u"BE", u"$d'argent à la buse au naturel"},
    {u"CDB", u"LEGRAND", u"", u"", u"", u"", u"Famille éteinte$"},
    {u"CDB", u"MARTIN", u"AZTOAR", u"", u"", u"FR", u"$d'azur à la tour d'argent"},
    {u"CDB", u"MOREAU", u"AZLSN3OR", u"", u"", u"FRNO", u"$d'azur aux lions trois d'or"},
    {u"CDB", u"PETIT", u"LI", u"", u"", u"FR", u"$au lion"},
    {u"CDB", u"ROBERT", u"AZLI", u"", u"", u"BE", u"$d'azur au lion"},
    {u"XX0", u"ZORRO", u"AZLIOR", u"", u"", u"FR", u"$d'azur au lion d'or"},
};

// Main words (PM, indexed in PX) and terms (TM, indexed in RH). Words that no blazon uses
// (merlette, étoile, chevron, contourné) have no index line.
const std::vector<std::pair<QString, QString>> motsPrincipaux{
    {u"LI"_qs, u"lion"_qs},     {u"LS"_qs, u"lions"_qs},   {u"AI"_qs, u"aigle"_qs},
    {u"FA"_qs, u"fasce"_qs},    {u"ON"_qs, u"ondée"_qs},   {u"MS"_qs, u"merlettes"_qs},
    {u"ME"_qs, u"merlette"_qs}, {u"CR"_qs, u"croix"_qs},   {u"VA"_qs, u"vautour"_qs},
    {u"BU"_qs, u"buse"_qs},     {u"TO"_qs, u"tour"_qs},    {u"NA"_qs, u"au naturel"_qs},
    {u"ET"_qs, u"étoile"_qs},   {u"CH"_qs, u"chevron"_qs},
};
// Term codes that are not main words. Of these, only the codes that occur in some blazon get an RH
// line and a line in file 105.
const std::vector<std::pair<QString, QString>> termes{
    {u"OR"_qs, u"or"_qs},      {u"AR"_qs, u"argent"_qs},  {u"AZ"_qs, u"azur"_qs},
    {u"SA"_qs, u"sable"_qs},   {u"PO"_qs, u"pourpre"_qs}, {u"SI"_qs, u"sinople"_qs},
    {u"GU"_qs, u"gueules"_qs}, {u"HE"_qs, u"hermine"_qs}, {u"GR"_qs, u"griffon"_qs},
    {u"LC"_qs, u"licorne"_qs}, {u"CY"_qs, u"cygne"_qs},   {u"CO"_qs, u"contourné"_qs},
};

// The std::set passes the family numbers to `encodePostings` sorted and without repeats, whatever
// order the caller gives.
QString postings(const std::set<int> &families)
{
    return text::encodePostings(std::vector<int>(families.begin(), families.end()));
}

// For each trigram in index order, records the position of the last name whose unaccented,
// uppercased first three letters sort at or before it. It records -1 if no name does, padded to
// ten characters. Because `last` only moves forward, `triees` must already be sorted by that key.
// With AUBERT and BARON, every trigram from AUB up to just below BAR gets 0.
QStringList trigrammes(const QStringList &triees)
{
    QStringList records;
    int last = -1;
    for (int i = 0; i < base::TrigramIndex::nbTrigrammes; ++i) {
        const QString trigram = base::TrigramIndex::trigramme(i);
        while (last + 1 < triees.size() &&
               text::DesaccentuerMaj(triees[last + 1]).left(3) <= trigram)
            ++last;
        records << QString::number(last).rightJustified(10, u' ');
    }
    return records;
}

// Prefixes each record with its two-letter section tag, such as AF or PX.
QStringList tag(const QString &t, const QStringList &records)
{
    QStringList lines;
    for (const QString &r : records)
        lines << t + r;
    return lines;
}

// Families of each code at a code position of the per-family coded texts.
std::map<QString, std::set<int>> postingsParCode(const char16_t *Famille::*champ)
{
    std::map<QString, std::set<int>> result;
    int f = 0;
    for (const Famille &famille : familles) {
        const QString codes = QString::fromUtf16(famille.*champ);
        // Reads codes two characters at a time, so "AZLIOR" gives AZ, LI and OR. A trailing odd
        // character is ignored, and an empty field adds nothing.
        for (qsizetype i = 0; i + 1 < codes.size(); i += 2)
            result[codes.mid(i, 2)].insert(f);
        ++f;
    }
    return result;
}

} // namespace

// Builds every file from the same pass over `familles`, so line i of each per-family file belongs
// to family i.
SearchContent SearchContent::make()
{
    SearchContent c;
    QStringList refs, noms, blasons, cimiers, supports, pays, chunk, nomMots, nomPostings;
    int f = 0;
    for (const Famille &famille : familles) {
        refs << QString::fromUtf16(famille.ref);
        noms << QString::fromUtf16(famille.nom);
        blasons << QString::fromUtf16(famille.blason);
        cimiers << QString::fromUtf16(famille.cimier);
        supports << QString::fromUtf16(famille.supports);
        pays << QString::fromUtf16(famille.pays);
        chunk << text::BrouillerLigneBlason(QString::fromUtf16(famille.texte));
        // Family 3 gets the code "N03". File 111 pairs that code with the name, and file 112 pairs
        // it with a postings list holding only that family.
        const QString code = u"N"_qs + QString::number(f).rightJustified(2, u'0');
        nomMots << code + QString::fromUtf16(famille.nom);
        nomPostings << code + postings({f});
        ++f;
    }
    c.files[layout::baseFile(102)] = refs;
    c.files[layout::baseFile(103)] = noms;
    c.files[layout::baseFile(106)] = blasons;
    c.files[layout::baseFile(108)] = cimiers;
    c.files[layout::baseFile(109)] = supports;
    c.files[layout::baseFile(110)] = pays;
    c.files[layout::baseFile(111)] = nomMots;
    c.files[layout::baseFile(112)] = nomPostings;
    // The blazon texts are scrambled with `BrouillerLigneBlason` before they are stored in chunk
    // 1.
    c.files[layout::blazonChunk(1)] = chunk;

    const auto parCode = postingsParCode(&Famille::blason);
    // File 104 is a header line followed by tagged sections. The AF trigram records are built from
    // the names in family order, which is also alphabetical order.
    QStringList arx104{u"header"_qs};
    arx104 += tag(u"AF"_qs, trigrammes(noms));
    arx104 += tag(u"AR"_qs,
                  {u"¤ZAB¤N4¤TArmorial de Bretagne¤AEst¤C¤RBRET¤D0$"_qs,
                   u"¤ZCD¤N10¤TArmorial du Centre¤AOuest¤CSupplément¤RCENT¤D2$Tome I$Tome II$"_qs});
    arx104 += tag(u"NB"_qs, {u"N202deux"_qs, u"N303trois"_qs});
    QStringList px, pa, rh, arx105;
    // Every main word gets PM and LS lines. A PX line, and the PA postings at the same position,
    // are written only when some blazon uses the code, so PX and PA stay aligned line for line.
    // The number after "$" is how many families use the code.
    for (const auto &[code, mot] : motsPrincipaux) {
        arx104 << u"PM"_qs + code + mot << u"LS"_qs + code + mot;
        if (const auto it = parCode.find(code); it != parCode.end()) {
            px << code + u"texte$"_qs + QString::number(it->second.size());
            pa << postings(it->second);
        }
    }
    for (const auto &[code, mot] : termes)
        arx104 << u"TM"_qs + code + mot;
    // Codes that are not main words go to RH, with their postings in file 105 in the same order.
    // The map is sorted by code. GU, for example, is used by families 3, 4 and 7 and gives "GU$3".
    for (const auto &[code, fams] : parCode) {
        const bool principal = std::any_of(motsPrincipaux.begin(), motsPrincipaux.end(),
                                           [&](const auto &m) { return m.first == code; });
        if (!principal) {
            rh << code + u"$"_qs + QString::number(fams.size());
            arx105 << postings(fams);
        }
    }
    arx104 += tag(u"PX"_qs, px) + tag(u"PA"_qs, pa) + tag(u"RH"_qs, rh);
    c.files[layout::baseFile(104)] = arx104;
    c.files[layout::baseFile(105)] = arx105;

    QStringList arx107;
    arx107 += tag(u"DM"_qs,
                  {u"D1VIRTUTE"_qs, u"D2VIRTUS"_qs, u"D3HONOR"_qs, u"D4HONORE"_qs, u"D5NUNQUAM"_qs,
                   u"D6FIDES"_qs, u"D7VIRTUTEM"_qs, u"D8TOUR"_qs, u"D9TOURS"_qs});
    // Motto postings are written by hand. D6 appears in two families (0 and 4), and each other
    // motto appears in one.
    arx107 += tag(u"DC"_qs,
                  {u"D1"_qs + postings({0}), u"D2"_qs + postings({1}), u"D3"_qs + postings({2}),
                   u"D4"_qs + postings({4}), u"D5"_qs + postings({3}), u"D6"_qs + postings({0, 4}),
                   u"D7"_qs + postings({5}), u"D8"_qs + postings({6}), u"D9"_qs + postings({7})});
    arx107 += tag(u"CX"_qs, {u"GRgriffon$3"_qs, u"LClicorne$2"_qs, u"CYcygne$1"_qs});
    // Crest and supporter postings are written by hand here, not derived from the `cimier` and
    // `supports` fields.
    arx107 += tag(u"CA"_qs, {u"GR"_qs + postings({0, 1, 3}), u"LC"_qs + postings({2, 3}),
                             u"CY"_qs + postings({4})});
    arx107 += tag(u"SX"_qs, {u"LClicorne$2"_qs, u"GRgriffon$1"_qs});
    arx107 += tag(u"SA"_qs, {u"LC"_qs + postings({0, 5}), u"GR"_qs + postings({3})});
    arx107 += tag(u"PC"_qs, {u"Oiseaux¤AIaigle§VAvautour§BUbuse§CYcygne§"_qs,
                             u"Bâtiments¤TOtour§CRcroix§"_qs, u"Étoiles¤ETétoile§"_qs});
    arx107 += tag(u"PY"_qs, {u"FRFrance"_qs, u"BEBelgique"_qs});
    arx107 += tag(u"RG"_qs, {u"BRBretagne$France$"_qs, u"NONormandie$France$"_qs,
                             u"FLFlandre$Belgique$France$"_qs});
    c.files[layout::baseFile(107)] = arx107;

    c.files[layout::baseFile(114)] = {u"C01Bretagne"_qs, u"C02Normandie"_qs, u"C03ancien"_qs};
    c.files[layout::baseFile(115)] = {u"C01"_qs + postings({0, 4}), u"C02"_qs + postings({1, 6}),
                                      u"C03"_qs + postings({2, 3, 12})};

    // Drawing examples: "LION OR" is in drawings 0, 2, 9 and 10; 11 holds the codes only
    // across code boundaries.
    const QStringList codesDessins{u"L1O1"_qs, u"A1"_qs,   u"L1Z1O1"_qs, u""_qs,
                                   u"O"_qs,    u"A1O1"_qs, u"Z1"_qs,     u"O1"_qs,
                                   u"A1Z1"_qs, u"O1L1"_qs, u"L1O1Z1"_qs, u"XL1O1"_qs};
    QStringList dessins;
    // Each drawing line is "ABC", the drawing number padded to ten digits, a caption, and then the
    // drawing's codes after the last "¤". Drawing 2 gives "ABC0000000002Dessin
    // 2¤comm¤blason¤L1Z1O1".
    for (int d = 0; d < codesDessins.size(); ++d) {
        dessins << u"ABC"_qs + QString::number(d).rightJustified(10, u'0') + u"Dessin "_qs +
                       QString::number(d) + u"¤comm¤blason¤"_qs + codesDessins[d];
    }
    c.files[layout::drawingFile(u"blasons.txt"_qs)] = dessins;
    c.files[layout::drawingFile(u"codesmots.txt"_qs)] = {u"L1LION"_qs, u"A1AIGLE"_qs, u"O1OR"_qs,
                                                         u"Z1AZUR"_qs};
    c.files[layout::drawingFile(u"motslst.txt"_qs)] = {u"LION"_qs, u"AIGLE"_qs};
    return c;
}

// Replaces whatever follows the first "$" on the PX and RH lines for `code`. For example, "RHGU$3"
// with count 0 becomes "RHGU$0". It has an effect only if called after `make` has filled file 104.
void SearchContent::setCount(const QString &code, int count)
{
    QStringList &arx104 = files[layout::baseFile(104)];
    for (QString &line : arx104) {
        if ((line.startsWith(u"PX"_qs + code) || line.startsWith(u"RH"_qs + code)) &&
            line.contains(u'$'))
            line = line.left(line.indexOf(u'$') + 1) + QString::number(count);
    }
}

void SearchContent::writeTo(const QString &folder) const
{
    // Parent folders are created first, because keys such as chunk or drawing paths may name
    // subfolders. A file that cannot be opened is skipped without any error.
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = QDir(folder).filePath(it.key());
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("\xEF\xBB\xBF" + it.value().join(u"\r\n"_qs).toUtf8() + "\r\n");
    }
}

// `dir` and `fetcher` are initialised before the body runs, so the files are written before the
// Database is constructed and `charger` reads them.
LoadedContent::LoadedContent(const SearchContent &content)
    : dir(std::make_unique<QTemporaryDir>()), fetcher(std::make_unique<net::Fetcher>())
{
    content.writeTo(dir->path());
    db = std::make_unique<base::Database>(*fetcher, rootUrl());
    db->charger();
}

LoadedContent::~LoadedContent() = default;

// The trailing slash makes the URL name the folder itself, so relative file paths resolve inside
// it.
QString LoadedContent::rootUrl() const
{
    return QUrl::fromLocalFile(dir->path()).toString() + u'/';
}

} // namespace armorist::testing
