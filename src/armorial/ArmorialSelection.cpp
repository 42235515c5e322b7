/*
 * Pure functions over a loaded GeneralArmorial that turn box choices into lists and page names.
 * They cover register and name lists for the names view, cascaded classification lists, community
 * sections and towns, path members, plate descriptions and the plate grid layout. Page names are
 * built from zero-padded numbers made by chiffres. No function keeps state: callers pass the
 * current box indexes and texts and get back lists, positions or relative file names.
 */
#include "armorial/ArmorialSelection.h"

#include "base/SortedList.h"

#include <QStringBuilder>

#include <algorithm>
#include <numeric>

namespace armorist::armorial {

using base::GeneralArmorial;
using base::PlateList;
using base::SortedList;

QString chiffres(qint64 value, int width)
{
    // arg only pads and never shortens, so right(width) keeps exactly width characters.
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')).right(width);
}

Registres registresDeRegion(const GeneralArmorial &ga, int region)
{
    Registres r;
    r.libelles.append(QStringLiteral("Tous les registres"));
    // Region 0 leaves the code empty, and the loop then keeps every register.
    const QStringView code = region > 0 ? ga.tsRN1.value(region - 1) : QStringView();
    for (const base::eNrrn &registre : ga.ChargeN02) {
        // For a given region only registers whose reg equals its code get a label and a code;
        // labels keep one extra leading item, so label k matches code k-1.
        if (region > 0 && registre.reg != code)
            continue;
        r.libelles.append(registre.ngi);
        r.codes.append(registre.gis);
    }
    return r;
}

PlateList tousLesNoms(const GeneralArmorial &ga)
{
    // One position per tsN4 entry: 4 names give {0, 1, 2, 3}.
    PlateList noms(std::size_t(ga.tsN4.size()));
    std::iota(noms.begin(), noms.end(), 0);
    return noms;
}

PlateList nomsDesRegistres(const GeneralArmorial &ga, const QStringList &codes, int registre)
{
    PlateList noms;
    // Register k reads codes[k-1], so k past the list returns no names instead of reading out of
    // range.
    if (registre > codes.size())
        return noms;
    for (qsizetype i = 0; i < ga.tsN2.size(); ++i) {
        const QStringView code = ga.tsN2.at(i);
        // A chosen register is compared exactly. Register 0 tests each name's code against the
        // whole list ignoring case, so "x12" matches "X12".
        if (registre > 0 ? code == codes.at(registre - 1)
                         : codes.contains(code.toString(), Qt::CaseInsensitive))
            noms.push_back(int(i));
    }
    return noms;
}

QStringList nomsDe(const base::GeneralArmorial &ga, const base::PlateList &entrees)
{
    QStringList noms;
    noms.reserve(qsizetype(entrees.size()));
    for (const int entree : entrees)
        noms.append(ga.tsN4.at(entree).toString());
    return noms;
}

QString dossierNoms(int region, const QString &codeRegistre)
{
    // A register code takes priority over the region; its characters 1 and 2 name the folder, so
    // "X12" gives "registres3/12/".
    if (!codeRegistre.isEmpty())
        return QStringLiteral("registres3/") % codeRegistre.mid(1, 2) % u'/';
    if (region > 0)
        return QStringLiteral("regions3/") % chiffres(region, 2) % u'/';
    return QStringLiteral("noms3/00/");
}

QString pageNoms(const QString &kodDHZ, int page)
{
    return kodDHZ % chiffres(page, 5) % QStringLiteral(".html");
}

int pageDe(int position, int taille)
{
    // Position 45 with 30 per page gives 45/30+1 = 2. A negative position counts as 0, and a size
    // of 0 gives page 1.
    return taille > 0 ? std::max(position, 0) / taille + 1 : 1;
}

bool suiteApres(int page, int taille, int total)
{
    // A grid without columns shows nothing on any page: there is no next one.
    return taille > 0 && qint64(taille) * page < total;
}

namespace {

const text::TextTable &niveau(const GeneralArmorial &ga, int l)
{
    // Level l, from 0 to 5, maps to tsL1 to tsL6; callers keep l in that range.
    const text::TextTable *niveaux[6] = {&ga.tsL1, &ga.tsL2, &ga.tsL3,
                                         &ga.tsL4, &ga.tsL5, &ga.tsL6};
    return *niveaux[l];
}

} // namespace

std::array<QStringList, 6> cascadeClasses(const GeneralArmorial &ga, const Niveaux &textes, int c,
                                          bool planches)
{
    // One sorted list per level; only level c and deeper levels receive values.
    std::array<SortedList, 6> listes;
    // The pages tab adds a level 6 value only when it is that of the first line.
    auto ajouter = [&](int l, QStringView value) {
        if (!planches && l == 5 && value != ga.tsL6.value(0))
            return;
        listes[std::size_t(l)].add(value.toString());
    };
    // A line counts only when its levels 1 to c equal the chosen texts. With c 2 and textes {"A",
    // "B"}, only lines with tsL1 "A" and tsL2 "B" feed the lists.
    for (qsizetype i = 0; i < ga.TabL01.size(); ++i) {
        bool egal = true;
        for (int l = 0; l < c && egal; ++l)
            egal = niveau(ga, l).at(i) == textes[std::size_t(l)];
        if (!egal)
            continue;
        const QStringView suivant = niveau(ga, c).at(i);
        // The level below a class always takes its sub-class; deeper levels only a value, and
        // the pages tab also the empty sub-class of a sub-class.
        if (!suivant.isEmpty() || c == 1 || (!planches && c == 2))
            ajouter(c, suivant);
        // Descends from level c while the line's value at level j equals the reference and the
        // level below is not empty, adding each deeper value. The reference is the table's first
        // line for pages, and the smallest value collected so far for plates.
        for (int j = c; j < 5; ++j) {
            const SortedList &liste = listes[std::size_t(j)];
            const QStringView reference =
                planches ? (liste.isEmpty() ? QStringView() : QStringView(liste.at(0)))
                         : niveau(ga, j).at(0);
            const QStringView valeur = niveau(ga, j).at(i);
            const QStringView dessous = niveau(ga, j + 1).at(i);
            // Stopping at the first mismatch means a line adds deeper values only along the path
            // of the reference values.
            if (valeur.isEmpty() || valeur != reference || dessous.isEmpty())
                break;
            ajouter(j + 1, dessous);
        }
    }
    std::array<QStringList, 6> resultat;
    for (int l = c; l < 6; ++l)
        resultat[std::size_t(l)] = listes[std::size_t(l)].items();
    return resultat;
}

QString pageClasses(const std::array<int, 6> &positions, const std::array<bool, 6> &actifs)
{
    // The first box takes 2 digits, the second 5, and the rest 2 each. Positions {2, 11, …} with
    // boxes 3 to 6 disabled give "cl3/030001201010101.html".
    QString nom =
        QStringLiteral("cl3/") % chiffres(positions[0] + 1, 2) % chiffres(positions[1] + 1, 5);
    for (std::size_t l = 2; l < 6; ++l)
        nom += actifs[l] ? chiffres(positions[l] + 1, 2) : QStringLiteral("01");
    return nom % QStringLiteral(".html");
}

Rubriques rubriquesDe(const GeneralArmorial &ga, const QString &communaute)
{
    SortedList sections;
    SortedList villes;
    for (qsizetype i = 0; i < ga.TabO01.size(); ++i) {
        // Only rows of the chosen community count. A town is added when its row's section is, at
        // that moment, the first of the sorted sections, and the town is not empty.
        if (ga.tsO1.at(i) != communaute)
            continue;
        sections.add(ga.tsO2.at(i).toString());
        if (ga.tsO2.at(i) == sections.at(0) && !ga.tsO3.at(i).isEmpty())
            villes.add(ga.tsO3.at(i).toString());
    }
    return {sections.items(), villes.items()};
}

QStringList villesDe(const GeneralArmorial &ga, const QString &section)
{
    SortedList villes;
    for (qsizetype i = 0; i < ga.TabO01.size(); ++i) {
        // Only the section text is compared, so a section of the same name in another community
        // adds its towns too.
        if (ga.tsO2.at(i) == section && !ga.tsO3.at(i).isEmpty())
            villes.add(ga.tsO3.at(i).toString());
    }
    return villes.items();
}

QString pageCommunautes(int communaute, int rubrique, int ville)
{
    // Communauté 2, rubrique 1 and ville 4 give "co3/" + "03" + "00002" + "05" + "010101.html";
    // ville -1 writes "01" instead of the town digits.
    return QStringLiteral("co3/") % chiffres(communaute + 1, 2) % chiffres(rubrique + 1, 5) %
           (ville >= 0 ? chiffres(ville + 1, 2) : QStringLiteral("01")) %
           QStringLiteral("010101.html");
}

int rangChemin(const text::TextTable &lignes, const QString &larub)
{
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        // The first match wins; the rank counts from 1 so that 0 can mean none.
        if (lignes.at(i).compare(larub, Qt::CaseInsensitive) == 0)
            return int(i + 1);
    }
    return 0;
}

PlateList membresDuChemin(const GeneralArmorial &ga, const text::TextTable &chemins,
                          const text::TextTable &noms, int rnag)
{
    PlateList membres;
    // Rank 0, meaning no matching path, gives no members.
    if (rnag <= 0)
        return membres;
    for (qsizetype i = 0; i < chemins.size(); ++i) {
        // Unparseable text reads as 0, so such a line matches no positive rnag and never ends the
        // scan.
        const int chemin = chemins.at(i).toInt();
        if (chemin == rnag) {
            bool ok = false;
            const int nom = noms.at(i).toInt(&ok);
            // A number outside zaN3 was reported at loading; it shows nothing.
            if (ok && nom >= 1 && nom <= ga.tsN4.size())
                membres.push_back(nom - 1);
        }
        // Path numbers must ascend: once a line's path passes rnag the scan ends, and later lines
        // of rnag would be missed.
        if (chemin > rnag)
            break;
    }
    return membres;
}

QString descriptionPlanche(const GeneralArmorial &ga, int entree, bool avecRegistre)
{
    QString texte = ga.tsN4.value(entree).toString();
    if (avecRegistre) {
        // Characters 1 and 2 of the code pick the register: "X12" gives ChargeN02[11]. A number
        // outside 1 to the register count gives an empty label, so the text starts with ", ".
        const int registre = ga.tsN3.value(entree).mid(1, 2).toInt();
        const QString libelle = registre >= 1 && std::size_t(registre) <= ga.ChargeN02.size()
                                    ? ga.ChargeN02[std::size_t(registre - 1)].ngi
                                    : QString();
        texte = libelle % QStringLiteral(", ") % texte;
    }
    const QStringView hint = ga.tsN5.value(entree);
    if (!hint.isEmpty())
        texte += QStringLiteral(", ") % hint;
    return texte;
}

int colonnes(int largeur)
{
    // Width 600 gives (600-135)/120 = 3 columns; widths up to 254 give 0.
    return std::max(0, (largeur - 135) / largeurCellule);
}

Disposition disposer(const std::vector<int> &largeurs, int nCol, int lignes)
{
    Disposition d;
    if (nCol <= 0)
        return d;
    const int n = int(largeurs.size());
    // Adding 0.99 rounds up: 7 cells over 3 columns give 2.33+0.99, so 3 rows, while 6 cells give
    // exactly 2.
    auto rangs = [nCol](int cellules) { return int(double(cellules) / nCol + 0.99); };
    const int lig = lignes > 0 ? lignes : rangs(n);
    d.hauteur = lig * hauteurCellule + 10;
    int k = 0;
    int u = n;
    for (const int largeur : largeurs) {
        // Cell k sits at column k % nCol and row k / nCol, with a 5 pixel margin.
        d.positions.emplace_back((k % nCol) * largeurCellule + 5, (k / nCol) * hauteurCellule + 5);
        // A double picture advances k once more, so the next picture skips the covered cell, and u
        // counts that extra cell for the height.
        if (largeur > largeurSimple) {
            ++k;
            ++u;
            // A double picture at the end of a row does not push the next one to a new row,
            // but its cell still counts.
            if (k % nCol == 0)
                --k;
        }
        ++k;
    }
    // When any picture is double, the height comes from the cell count u, even when lignes was
    // given: 5 pictures with one double over 3 columns give 2 rows, so 290.
    if (u != n)
        d.hauteur = rangs(u) * hauteurCellule + 10;
    return d;
}

} // namespace armorist::armorial
