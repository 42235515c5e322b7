#pragma once

#include "base/IndexedTable.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace armorist::base {

class LoadReport;

// One armorial selection table: a row per armorial in catalogue order; columns
// 0 group heading (A), 1 family count (N), 2 check-box label, 3 title (T), 4 reference (R),
// 5 "A" selected or "P" not.
using SelectionTable = std::vector<std::array<QString, 6>>;

// The fields of one AR record, cut after its first "¤Z".
struct ArmorialRecord
{
    QString code; // two characters
    QString N;
    int familles = 0; // N read as a number
    QString T;
    QString A;
    QString C;
    QString R;
    QString D;
    QString volumes; // after the "$" that ends D: the volume titles, each ended by "$"
};

// Cuts an AR record. nullopt (with the reason in why) when a marker is missing or out of order,
// the code is short, or N or D is not a number.
// "¤ZAB¤N120¤TArmorial de Bretagne¤AEst¤C¤RBRET¤D0$" -> AB, 120, Armorial de Bretagne, Est, "",
// BRET, 0, "".
std::optional<ArmorialRecord> parseArmorial(QStringView record, QString *why = nullptr);

// The armorial catalogue: codes, volumes with their reference and title texts, short
// references, and the three selection tables of the left list, the right list and the search.
class Catalogue
{
  public:
    // Builds everything from the AR records, sorted by A then T (ordinal). familiesLabel is the
    // label's ending (" familles)"), in the language current at start-up. tsArmRefs is left in
    // catalogue order: trierReferences sorts it.
    void TraiterArmoriauxClef(const text::TextTable &zTsAR, const QString &familiesLabel,
                              LoadReport &report);
    void trierReferences();

    int nbArmoriaux = 0;
    qint64 nbFamillesTotal = 0; // sum of the N fields
    IndexedTable tsArmCodes;    // line = catalogue rank
    IndexedTable tsArmVolCles;  // code + two-digit volume ("00": a work in one part)
    QStringList tsArmVolRefs;
    QStringList tsArmVolTitres;
    QStringList tsArmRefs;
    SelectionTable tabArmG;
    SelectionTable tabArmD;
    SelectionTable tabArmR;

    // Key of a family's volume from its tsFamRef line: positions 1-2 + CodeVolume(position 3).
    static QString cleVolume(QStringView famRef);
    // Line of the family's volume in tsArmVolCles (and the two parallel lists); -1 if none.
    qsizetype volume(QStringView famRef) const;
    // Catalogue rank of the family's armorial; -1 if its code is not in the catalogue.
    qsizetype rang(QStringView famRef) const;
    // Whether the family's armorial is selected in table; an unknown code counts as not.
    bool estSelectionne(const SelectionTable &table, QStringView famRef) const;
    // Sum of column 1 over the selected rows.
    static qint64 nbFamillesSelectionnees(const SelectionTable &table);
};

} // namespace armorist::base
