#pragma once

#include "base/SortedList.h"
#include "text/TextTable.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace armorist::net {
class Fetcher;
}

namespace armorist::base {

class LoadReport;

// One register of the General Armorial (a line of zaN2).
struct eNrrn
{
    QString reg; // region code
    QString gis; // register code; its characters 2-3 are its line number in zaN2
    QString ngi; // label
};
using zNrrn = std::vector<eNrrn>;

// A plate list: name entries, as positions in the zaN3 lists. Its three parallel lists of the
// views (tsX?imag, tsX?noms, tsX?hint) are tsN3, tsN4 and tsN5 at these positions, so a list
// costs one integer per plate.
using PlateList = std::vector<int>;

// The index lists of the General Armorial, from its seven files, and the initial contents of
// the views' selection boxes. Line numbers in the files are counted from 1 where the files
// refer to each other (path and name numbers); list positions from 0.
class GeneralArmorial
{
  public:
    // Fetches the seven files from baseServeur + "integral/orvandel/" and builds everything.
    // advance(n) moves the loading bar on by n, 20 in all. A file that cannot be fetched
    // leaves its lists empty.
    void AjoutBases(net::Fetcher &fetcher, const QString &baseServeur,
                    const std::function<void(int)> &advance, LoadReport &report);

    // The same, one file at a time, from its lines.
    void chargerRegions(const text::TextTable &zaN1);
    void chargerRegistres(const text::TextTable &zaN2, LoadReport &report);
    void chargerNoms(const text::TextTable &zaN3, LoadReport &report);
    void chargerCommunautes(text::TextTable zaO1);
    void chargerMembresCommunautes(text::TextTable zaO2, LoadReport &report);
    void chargerClasses(text::TextTable zaL1);
    void chargerMembresClasses(text::TextTable zaL2, LoadReport &report);

    // Regions: codes, and the items of cbN11 and cbN21 ("Toutes les régions", then the labels).
    text::TextTable tsRN1;
    QStringList regionLabels;
    zNrrn ChargeN02;
    // Names: region code, register code, image code, name, hint.
    text::TextTable tsN1;
    text::TextTable tsN2;
    text::TextTable tsN3;
    text::TextTable tsN4;
    text::TextTable tsN5;
    PlateList plaquesNoms; // tsXNimag, tsXNnoms, tsXNhint: every name at start
    // Communities: raw paths, their three fields, and the boxes' lists (sorted, no duplicates,
    // letter case ignored): every community; the sections of the first community; the towns of
    // its first section.
    text::TextTable TabO01;
    text::TextTable tsO1;
    text::TextTable tsO2;
    text::TextTable tsO3;
    SortedList tsRO1;
    SortedList tsRO2;
    SortedList tsRO3;
    text::TextTable TabO02;
    text::TextTable tsO4;         // path numbers
    text::TextTable tsO5;         // name numbers
    PlateList plaquesCommunautes; // tsXOnoms, tsXOhint, tsXOimag: members of path 1
    // Classification: raw paths, their six fields, and the first branch of each level.
    text::TextTable TabL01;
    text::TextTable tsL1;
    text::TextTable tsL2;
    text::TextTable tsL3;
    text::TextTable tsL4;
    text::TextTable tsL5;
    text::TextTable tsL6;
    SortedList tsRL1;
    SortedList tsRL2;
    SortedList tsRL3;
    SortedList tsRL4;
    SortedList tsRL5;
    SortedList tsRL6;
    text::TextTable TabL02;
    text::TextTable tsL7;     // path numbers
    text::TextTable tsL8;     // name numbers
    PlateList plaquesClasses; // tsXLnoms, tsXLhint, tsXLimag: members of path 1

  private:
    void chargerMembres(const text::TextTable &lines, const QString &file, text::TextTable &paths,
                        text::TextTable &names, PlateList &plates, LoadReport &report);
};

} // namespace armorist::base
