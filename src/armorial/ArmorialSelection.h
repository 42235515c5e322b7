#pragma once

#include "base/GeneralArmorial.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The selection logic of the General Armorial views: which registers, names, classification
// and community levels a choice offers, which page it addresses, which members a path holds,
// and how the plates are laid out. The pages and plates widgets only show what these return.
namespace armorist::armorial {

// value in decimal on width digits, padded with zeros; a longer number keeps its last digits.
// chiffres(7, 2) → "07", chiffres(123456, 5) → "23456".
QString chiffres(qint64 value, int width);

// Names per page of the names views' HTML pages.
inline constexpr int nomsParPage = 30;

// The register box of a region: "Tous les registres" then the labels, and the codes parallel to
// the labels without the first item. region 0 is every region, r the region tsRN1[r-1].
struct Registres
{
    QStringList libelles;
    QStringList codes;
};
Registres registresDeRegion(const base::GeneralArmorial &ga, int region);

// Every name of zaN3, in file order.
base::PlateList tousLesNoms(const base::GeneralArmorial &ga);
// The names (positions in the zaN3 lists, in file order) of register k of codes (k from 1), or
// of every register of codes when k is 0 (codes compared ignoring letter case).
base::PlateList nomsDesRegistres(const base::GeneralArmorial &ga, const QStringList &codes,
                                 int registre);

// The names (tsN4) of these entries, in their order.
QStringList nomsDe(const base::GeneralArmorial &ga, const base::PlateList &entrees);

// kodDHZ: "noms3/00/" for every region, "regions3/07/" for region 7 with all its registers,
// "registres3/12/" for the register with code "X12".
QString dossierNoms(int region, const QString &codeRegistre = {});
// "noms3/00/00003.html" (relative to the General Armorial folder).
QString pageNoms(const QString &kodDHZ, int page);

// The page (from 1) that shows item position of a list cut in pages of taille items, and
// whether items follow page.
int pageDe(int position, int taille);
bool suiteApres(int page, int taille, int total);

// The six classification levels of a selection, as box texts.
using Niveaux = std::array<QString, 6>;

// The lists of the boxes below level c (1 to 5) when the boxes 1 to c show textes[0..c-1]:
// element l holds level l+1, elements 0 to c-1 stay empty. The pages tab (planches false)
// follows the first line of zaL1 below the changed level; the plates tab follows the first
// entry of each list as it fills.
std::array<QStringList, 6> cascadeClasses(const base::GeneralArmorial &ga, const Niveaux &textes,
                                          int c, bool planches);
// "cl3/010000101010101.html": positions (from 0) of the six boxes; a disabled box (actif false)
// counts as its first item.
QString pageClasses(const std::array<int, 6> &positions, const std::array<bool, 6> &actifs);

// The sections of a community, and the towns of the first of them (in sorted order).
struct Rubriques
{
    QStringList sections;
    QStringList villes;
};
Rubriques rubriquesDe(const base::GeneralArmorial &ga, const QString &communaute);
// The towns of every path whose section is section, whatever its community.
QStringList villesDe(const base::GeneralArmorial &ga, const QString &section);
// "co3/0300002" + town + "010101.html"; ville -1 when the town box is disabled.
QString pageCommunautes(int communaute, int rubrique, int ville);

// rnag: the line number (from 1) of the first of lignes equal to larub ignoring letter case,
// 0 when none.
int rangChemin(const text::TextTable &lignes, const QString &larub);
// The members of path rnag: the name numbers of the member lines whose path number is rnag,
// as positions in zaN3; the scan stops after the first line of a later path.
base::PlateList membresDuChemin(const base::GeneralArmorial &ga, const text::TextTable &chemins,
                                const text::TextTable &noms, int rnag);

// The description of a plate: the register's label (avecRegistre), the name and the hint
// joined by ", ", the hint only when it is not empty.
QString descriptionPlanche(const base::GeneralArmorial &ga, int entree, bool avecRegistre);

// Plate grid geometry: 120 × 140 pixel cells, an image at 5 pixels into its cell, and a picture
// wider than 150 pixels taking two cells.
inline constexpr int largeurCellule = 120;
inline constexpr int hauteurCellule = 140;
inline constexpr int largeurSimple = 150;
// nCol for a scroll box of that width: (width - 135) / 120, never below 0.
int colonnes(int largeur);

struct Disposition
{
    std::vector<QPoint> positions; // top-left corner of each picture
    int hauteur = 0;               // the scroll range
};
// Lays out pictures of the given widths (0 when not known yet) over nCol columns; lignes is
// the row count the range starts from (the Names view's line count) or 0 to compute it from
// the number of pictures (Classes and Communities).
Disposition disposer(const std::vector<int> &largeurs, int nCol, int lignes);

} // namespace armorist::armorial
