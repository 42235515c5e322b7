#pragma once

#include <QString>

#include <array>

namespace armorist::search {

// The eleven criteria of a search, numbered as the assistant's list of criteria.
enum Critere : int
{
    Armoriaux = 1,       // ck01: the armorials selected in tabArmR
    MotsBlason = 2,      // ck02, x_02M: blazon words to find
    ClassesAjout = 3,    // ck03, x_03M: classes to add
    Cimier = 4,          // ck04, x_04M: crest
    Devises = 5,         // ck05, x_05M: mottos
    Supports = 6,        // ck06, x_06M: supporters
    PaysRegions = 7,     // ck07: the selected countries and regions (tsGeoSel)
    Noms = 8,            // ck08, x_08M: family names
    Commentaires = 9,    // ck09, x_09M: comments
    MotsExclus = 10,     // ck15, x_15M: blazon words to exclude
    ClassesExclues = 11, // ck16, x_16M: classes to exclude
};

inline constexpr int nbCriteres = 11;

// The criteria set: a check box and, for the text criteria, a text for each criterion, and
// the two options of the blazon-words page.
class Criteres
{
  public:
    bool actif(Critere c) const { return m_actif[c]; }
    const QString &texte(Critere c) const { return m_texte[c]; }
    void setActif(Critere c, bool actif) { m_actif[c] = actif; }
    void setTexte(Critere c, const QString &texte) { m_texte[c] = texte; }

    bool stricte = false;   // wckrech_stricte: the blazons hold the searched words and no other
    bool sansEmaux = false; // wckoter_emaux: tinctures are not taken into account

  private:
    std::array<bool, nbCriteres + 1> m_actif{};
    std::array<QString, nbCriteres + 1> m_texte;
};

// Whether a criterion has a text (all but the armorials and the countries).
bool estCritereTexte(Critere c);

} // namespace armorist::search
