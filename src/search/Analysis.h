#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace armorist::search {

// One recognised word of a criterion (a row of vsMC): the word as analysed, its code, and the
// numeral or number word that stands just before it in the text with that number's code.
struct MotCode
{
    QString mot;
    QString code;
    QString qualificatif;
    QString codeQualificatif;
};

// One word of an OR group with its code.
struct MotGroupe
{
    QString mot;
    QString code;
};
using GroupeOU = std::vector<MotGroupe>;

// The analysed form of a criterion text.
struct Tanaly
{
    // vsMC, rows 0 to cc: the recognised words in text order.
    std::vector<MotCode> vsMC;
    // vsM: the kept words in text order. After the blazon analysis the entries of recognised
    // words and consumed number words are empty, so those still filled are the unknown words.
    QStringList vsM;
    // OUm: the OR groups with their recognised words.
    std::vector<GroupeOU> OUm;
    // The number of OR groups opened in the text ("(" met); may exceed OUm.size() when a
    // group holds no word at all.
    int co = 0;

    // Index of the last row of vsMC, -1 when no word was recognised.
    int cc() const { return int(vsMC.size()) - 1; }
};

// An associated-word group ("[fasce ondée]"): the concatenated codes of its words in typed
// order (entry 0 of a GroupesAssocies row) and the words themselves.
struct GroupeAssocie
{
    QString codes;
    QStringList mots;
};

// What RH_ANAL_MOTS builds: the analysis with the associated groups and NbMotsCodes, the
// number of codes that a blazon made only of the searched words holds (recognised words plus
// their number qualifiers, less the tinctures removed).
struct AnalyseBlason
{
    Tanaly analyse;
    std::vector<GroupeAssocie> GroupesAssocies;
    int NbMotsCodes = 0;
};

// What RH_ANAL_DevNomCom builds (TOUM and the plain-word codes).
struct AnalyseIndex
{
    // tsAj: the codes of the recognised plain words, in the sorted order of the words.
    QStringList codesMots;
    // oumm: the OR groups, typed or made by wildcards; ounb is their number.
    std::vector<GroupeOU> groupes;
    // A wildcard matched 1000 words or more: only the first 1000 were kept (bTropJokers).
    bool tropJokers = false;

    int ounb() const { return int(groupes.size()); }
};

// One class criterion (a CLTRH row): the two-digit class number, the label ("* " + name),
// and, once searched, the class's families.
struct ClasseCritere
{
    QString numero;
    QString libelle;
};

} // namespace armorist::search
