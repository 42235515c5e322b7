#pragma once

#include "heraldry/Blazon.h"
#include "heraldry/RandomArms.h"
#include "orvandel/ArmorialNames.h"

#include <QCollator>
#include <QString>
#include <QStringList>

#include <vector>

namespace armorist::content {

struct ArmorialRegister
{
    int region = 0; // index into GeneralArmorial::regions
    QString gis;    // "N07": a letter, then the register's line number in zaN2
    QString label;
};

struct ArmorialEntry
{
    int reg = 0; // index into GeneralArmorial::registers
    int folio = 0;
    int number = 0;    // its number in the register
    QString imageCode; // gis + "F" + folio (4 digits) + "N" + number (4 digits)
    QString name;
    QString blazon;
    Arms arms;
};

// A member of a community or classification path: path is the 1-based line of the path,
// entry the 0-based position of the name.
struct PathMember
{
    int path = 0;
    int entry = 0;
};

// The General Armorial as its index files describe it, in file order.
struct GeneralArmorial
{
    std::vector<Province> regions;
    std::vector<ArmorialRegister> registers;
    std::vector<ArmorialEntry> entries;       // by region, register, then folio
    std::vector<QStringList> communityPaths;  // community, section, town; sorted
    std::vector<PathMember> communityMembers; // ascending path, then entry
    std::vector<QStringList> classPaths;      // six levels; sorted
    std::vector<PathMember> classMembers;
};

GeneralArmorial buildGeneralArmorial(quint32 seed);

// The order of the program's selection boxes: French, letter case ignored.
const QCollator &frenchCollator();

// Ascending in that order; a value equal to an earlier one (case ignored) is dropped.
QStringList sortedDistinct(const QStringList &values);

} // namespace armorist::content
