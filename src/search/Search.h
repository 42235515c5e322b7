#pragma once

#include "search/Analysis.h"
#include "search/CodeBitmaps.h"
#include "search/Criteres.h"
#include "search/FamilySets.h"
#include "search/Progress.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

namespace armorist::base {
struct Base;
class Catalogue;
class ClassLists;
class IndexedTable;
class PaysRegions;
} // namespace armorist::base

namespace armorist::text {
class ByteTable;
class TextTable;
} // namespace armorist::text

namespace armorist::search {

class TestsCodes;

// One search: its criteria, the running state while it runs, and its results. The tables are
// only read; the selections (tabArmR, the country-region matrix, the class flags) are read as
// they stand when the search runs.
//
//   Search search(db.base, db.catalogue, db.paysRegions, db.classes);
//   search.criteres.setActif(MotsBlason, true);
//   search.criteres.setTexte(MotsBlason, "d'azur au lion d'or");
//   search.d_Recherche_Valider(db.paysRegions);
//   for (int f : search.Candidats) ...
class Search
{
  public:
    Search(const base::Base &base, const base::Catalogue &catalogue,
           const base::PaysRegions &paysRegions, const base::ClassLists &classes);

    Criteres criteres;
    // At least one text criterion is active (set by the validation).
    bool bAvecTexte = false;
    // The one-line summary of the criteria of the last search (memo_TsCri, memo_ResN).
    QString resume;

    // Results: the families found, ascending; their name lines, same order (sharing the
    // characters of the base's tsFamNom); their number.
    FamilySet Candidats;
    QStringList LignesResultat;
    int NbFamillesTrouvees = 0;
    // A wildcard or an OR group reached 1000 words; only those were used.
    bool bTropJokers = false;
    // When the last search started.
    QDateTime xhmd;
    // What to tell the user after the last validation or simple search, in order: rows of the
    // language table, or message::tropJokers.
    QList<int> messages;

    // The search itself, on the criteria set as it stands.
    void RH_TRAITER(const ProgressCallback &progress = {});

    // The assistant's "Valider la recherche": validerCriteres, then, when it allows, the search
    // with traiterEtSignaler. False when nothing ran.
    bool d_Recherche_Valider(base::PaysRegions &paysRegions, const ProgressCallback &progress = {});
    // Its first half, before any search: validates the countries (row 138 when none is ticked),
    // refuses armorials or countries alone (row 166) and writes the summary. True when the
    // search is to run; messages then holds only what came before it.
    bool validerCriteres(base::PaysRegions &paysRegions);
    // Its second half: runs the search and adds what it reports to messages (row 142 when
    // nothing was found, the wildcard message).
    void traiterEtSignaler(const ProgressCallback &progress = {});

    // The one-box simple search: the text as blazon words, every other criterion off.
    void h_btDirect(const QString &texte, const ProgressCallback &progress = {});

    // The summary of the checked criteria, pieces in a fixed order.
    // Blazon words "lion", countries checked -> "lion [pays-région] " (empty pieces leave a
    // blank at the end).
    static QString resumeCriteres(const Criteres &criteres);

  private:
    enum class Suite
    {
        Filtrer, // go on with the armorial and country filter
        Publier, // nothing found: publish at once
    };

    // Family-set searches of the criteria.
    FamilySet classesAjout();
    FamilySet cimierOuSupports(Critere critere);
    FamilySet indexMots(Critere critere, const ProgressCallback &progress);
    FamilySet motsBlason(const ProgressCallback &progress);
    Suite appliquerCriteres(const ProgressCallback &progress);
    bool memeMotDeuxZones() const;

    FamilySet ChercherParMotRare(QStringView motRare, TestsCodes &tests);
    FamilySet ChercherParBalayage(TestsCodes &tests, const ProgressCallback &progress);
    void TraiterGroupesOU(FamilySet &R, const Tanaly &analyse, const ProgressCallback &progress);
    FamilySet FamillesDuGroupe(const GroupeOU &groupe) const;
    // The families of the group's pass, as a bitmap.
    CodeBitmaps::Bitmap FamillesParBalayage(const GroupeOU &groupe,
                                            const ProgressCallback &progress);
    FamilySet ChercherParIndex(const AnalyseIndex &analyse, const base::IndexedTable &postCodes,
                               const text::ByteTable &postings);
    FamilySet ChercherCimSup(const Tanaly &analyse, std::optional<QString> motRare,
                             const base::IndexedTable &postCodes, const text::ByteTable &postings,
                             const text::TextTable &textesCodes) const;
    void AppliquerExclusions(const Tanaly &exclus, const ProgressCallback &progress);
    FamilySet FamillesDeClasse(const QString &numero, const QStringList &sousClasses) const;
    void ExclureClasses(const FamilySet &exclues);
    bool FamilleDansPays(int famille);
    // The family passes the armorial (criterion 1) and country (criterion 7) filters.
    bool estAutorisee(int famille);
    void publier();

    TestsCodes testsBlason(const std::vector<MotCode> &ajout,
                           const std::vector<MotCode> &exclus) const;
    // The count of a blazon word's families (PX, then RH); nullopt when neither list has it.
    std::optional<int> compteBlason(QStringView code) const;
    // Its posting list; nullopt when neither list has it.
    std::optional<QByteArrayView> postingsBlason(QStringView code) const;
    // Finds the bitmaps of these blazon codes that their postings give (when the code
    // positions in the families of the postings are all those of the coded blazons); true
    // when every bitmap is then known.
    template <typename Mots> bool bitmapsDeduits(const Mots &mots);
    // The bitmaps of these blazon codes: those known, those the postings give, the others by a
    // pass over the coded blazons.
    template <typename Mots> const CodeBitmaps &bitmapsBlason(const Mots &mots);

    const base::Base &m_base;
    const base::Catalogue &m_catalogue;
    const base::PaysRegions &m_paysRegions;
    const base::ClassLists &m_classes;

    bool m_bCandidats = false;
    int m_nbClassesAjout = 0;
    AnalyseBlason m_analyseBlason;
    // FamilleDansPays of each distinct country text (base.textesPays) during one search: -1
    // not yet known.
    std::vector<signed char> m_dansPays;
    // The selected two-character codes of tsGeoSel when all are ASCII, letter case folded: a
    // country text of ASCII codes is then tested by table lookups. Made with m_dansPays.
    struct CodesAscii
    {
        std::bitset<128 * 128> choisis;
        // Whether a code of the text is chosen; nullopt for a text beyond ASCII.
        std::optional<bool> contient(QStringView pays) const;
        // The table index of a code of two ASCII characters, capitals; -1 for another.
        static std::ptrdiff_t rang(QChar a, QChar b);
    };
    static std::optional<CodesAscii> codesChoisis(const base::PaysRegions &paysRegions);
    std::optional<CodesAscii> m_codesChoisis;
    // Kept from search to search: the coded blazons never change.
    CodeBitmaps m_bitmaps;
};

} // namespace armorist::search
