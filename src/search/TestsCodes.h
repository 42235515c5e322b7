#pragma once

#include "base/CodeIndex.h"
#include "search/Analysis.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace armorist::search {

// The tests of coded texts (concatenated two-character word codes) against analysed words.
// Built once per criterion from the analysis; the tests themselves allocate nothing, since they
// run on every candidate family. Codes are compared as pairs of UTF-16 units.
class TestsCodes
{
  public:
    struct Parametres
    {
        // Working copy of MotsCodesAj: the rows of the criterion being searched.
        std::vector<MotCode> motsAjout;
        // Working copy of MotsCodesEx: the rows of the words to exclude.
        std::vector<MotCode> motsExclus;
        // Entry 0 of each GroupesAssocies row.
        QStringList groupesAssocies;
        int NbMotsCodes = 0;
        // Class criteria to add in this search; BlasonStrict counts one code for each.
        int nbClassesAjout = 0;
        // Entries 1 to 15 of CodesEmaux (entry 16, "au naturel", takes no part).
        QStringList codesEmaux;
        bool sansEmaux = false;
    };

    explicit TestsCodes(const Parametres &parametres);

    // Every searched row occurs (qualifier rule) and every associated group's codes stand
    // together somewhere in the text; with the tincture option the tinctures are removed first.
    bool BlasonConvient(QStringView blason);
    // BlasonConvient, and the blazon holds no other code than those searched.
    bool BlasonStrict(QStringView blason);
    // Crest and supporter texts: every row occurs; no tincture removal, no associated groups.
    bool CodesContiennent(QStringView codes) const;
    // No excluded row occurs. Fails for every blazon when no excluded word was recognised.
    bool BlasonSansExclus(QStringView blason) const;
    // BlasonConvient asks only that the code of every row occur somewhere in the blazon (no
    // qualifier, no associated group, no tincture removal): a blazon passes exactly when it
    // holds each code at a code position.
    bool presenceSeule() const;

  private:
    struct Ligne
    {
        std::uint32_t code = 0;
        std::uint32_t qualificatif = 0;
        bool qualifie = false;
        // code and qualificatif as their two UTF-16 units lie in memory.
        std::uint32_t motif = 0;
        std::uint32_t motifQualificatif = 0;
    };

    static std::vector<Ligne> lignes(const std::vector<MotCode> &mots);
    static bool apparait(const Ligne &ligne, QStringView texte);
    QStringView sansEmaux(QStringView blason);
    bool convient(QStringView texte) const;

    std::vector<Ligne> m_ajout;
    std::vector<Ligne> m_exclus;
    QStringList m_groupes;
    int m_codesAttendus = 0;
    // The tincture codes as patterns (motifCode).
    std::vector<std::uint32_t> m_emaux;
    bool m_sansEmaux = false;
    std::u16string m_tampon;
};

// A two-character code as one number; 0 for a text that is not exactly two characters.
std::uint32_t codeCompact(QStringView code);

using base::motifCode;
// Whether one of the patterns stands at a code position of the text.
bool contientUnMotif(QStringView texte, const std::vector<std::uint32_t> &motifs);

} // namespace armorist::search
