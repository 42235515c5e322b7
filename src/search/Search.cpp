/*
 * Runs a search over the family base by several criteria. RH_TRAITER resets the per-run state, and
 * appliquerCriteres narrows Candidats one criterion at a time, intersecting each new set with the
 * previous one, before the armorial and country filter and publier build the result lines. Blazon
 * words are found either through the postings of the rarest word or by a pass over the coded
 * blazons narrowed by code bitmaps in m_bitmaps. Runs shared by one criterion and the next keep
 * their state in Candidats, m_bCandidats, m_analyseBlason and m_nbClassesAjout.
 * d_Recherche_Valider calls validerCriteres before the run, which sets bAvecTexte and resume;
 * h_btDirect instead runs with only the blazon words active.
 */
#include "search/Search.h"

#include "base/Base.h"
#include "base/Catalogue.h"
#include "base/ClassLists.h"
#include "base/PaysRegions.h"
#include "search/Analysers.h"
#include "search/FamilyLines.h"
#include "search/Messages.h"
#include "search/TestsCodes.h"
#include "text/TextTable.h"

#include <algorithm>
#include <functional>

namespace armorist::search {

namespace {

// Below this many families a word is searched through its postings; from it on, by a pass over
// the coded blazons.
constexpr int seuilMotRare = base::seuilMotFrequent;
// Start of the search for the smallest count.
constexpr int minimumInitial = 1000000;
// An OR group of this many words was cut (the size of a group in the original tables).
constexpr qsizetype maxMotsGroupe = 1000;

// Text made only of spaces counts as empty, so a blank criterion is not applied.
bool nonVide(const QString &texte)
{
    return !texte.trimmed().isEmpty();
}

// " 42 " gives 42, while an empty or non-numeric count gives no value, which callers treat as a
// word that finds no family.
std::optional<int> lireCompte(QStringView texte)
{
    bool ok = false;
    const int n = texte.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The two tables are parallel: the row of the code in codes is the row of its count in comptes. An
// unknown code gives no value.
std::optional<int> compte(const base::IndexedTable &codes, const text::TextTable &comptes,
                          QStringView code)
{
    const qsizetype i = codes.IndexOf(code);
    return i < 0 ? std::nullopt : lireCompte(comptes.value(i));
}

// Same parallel-row lookup as compte, returning the raw postings bytes that familiesOfPostings
// decodes.
std::optional<QByteArrayView> postingsDe(const base::IndexedTable &codes,
                                         const text::ByteTable &postings, QStringView code)
{
    const qsizetype i = codes.IndexOf(code);
    return i < 0 ? std::nullopt : std::optional<QByteArrayView>(postings.value(i));
}

// Union of many sets at once: concatenated, then sorted and deduplicated, through a bitmap of
// the families when they are many (linear in their count and the highest number).
FamilySet reunion(std::vector<int> &&familles)
{
    // Below this many numbers, sorting is used rather than a bitmap.
    constexpr std::size_t peu = 256;
    const auto [mini, maxi] = std::minmax_element(familles.begin(), familles.end());
    // An empty vector stops at the size test before the minmax iterators are dereferenced. Small
    // sets, and sets holding a negative number that could not index a bitmap, are sorted and
    // deduplicated, so {5, 2, 5} becomes {2, 5}.
    if (familles.size() < peu || *mini < 0) {
        std::sort(familles.begin(), familles.end());
        familles.erase(std::unique(familles.begin(), familles.end()), familles.end());
        return std::move(familles);
    }
    // One bit per family up to the highest: with a highest family of 130 there are 3 words of 64
    // bits, and family f sets bit f % 64 of word f / 64. Duplicates set the same bit, so they
    // vanish.
    CodeBitmaps::Bitmap bitmap(std::size_t(*maxi) / 64 + 1, 0);
    for (int f : familles)
        bitmap[std::size_t(f) / 64] |= std::uint64_t(1) << (std::size_t(f) % 64);
    return CodeBitmaps::familles(bitmap);
}

// Families of any word of an OR group, looked up in one word index.
FamilySet familiesOfGroup(const GroupeOU &groupe, const base::IndexedTable &postCodes,
                          const text::ByteTable &postings)
{
    // A word without an entry in this index contributes no family, so a group whose words are all
    // unknown finds nothing.
    std::vector<int> familles;
    for (const MotGroupe &mot : groupe) {
        if (const std::optional<QByteArrayView> liste = postingsDe(postCodes, postings, mot.code)) {
            const FamilySet f = familiesOfPostings(*liste);
            familles.insert(familles.end(), f.begin(), f.end());
        }
    }
    return reunion(std::move(familles));
}

// The code patterns (motifCode) of the words, in order.
template <typename Mots> std::vector<std::uint32_t> motifsDe(const Mots &mots)
{
    std::vector<std::uint32_t> motifs;
    for (const auto &mot : mots)
        motifs.push_back(motifCode(mot.code));
    return motifs;
}

} // namespace

// m_bitmaps is built over the coded blazons ToRHnc_codes together with the base's codesBlason.
Search::Search(const base::Base &base, const base::Catalogue &catalogue,
               const base::PaysRegions &paysRegions, const base::ClassLists &classes)
    : m_base(base), m_catalogue(catalogue), m_paysRegions(paysRegions), m_classes(classes),
      m_bitmaps(base.ToRHnc_codes, base.codesBlason)
{
}

// ---------------------------------------------------------------------------------------------
// The search

void Search::RH_TRAITER(const ProgressCallback &progress)
{
    // While m_bCandidats is false, no criterion has narrowed the set yet, so an empty Candidats
    // means every family rather than none.
    xhmd = QDateTime::currentDateTime();
    bTropJokers = false;
    Candidats.clear();
    LignesResultat.clear();
    NbFamillesTrouvees = 0;
    m_bCandidats = false;
    m_nbClassesAjout = 0;
    // Emptying the cache makes FamilleDansPays rebuild it and the chosen codes on first use, so a
    // changed country selection is seen.
    m_dansPays.clear();

    // A word both required and excluded can match nothing, so the run publishes the empty set with
    // a message.
    if (memeMotDeuxZones()) {
        messages.append(message::memeMotDeuxZones);
        publier();
        return;
    }

    // Suite::Publier means a criterion found nothing, so the filter only runs when every criterion
    // was applied.
    if (appliquerCriteres(progress) == Suite::Filtrer &&
        (criteres.actif(Armoriaux) || criteres.actif(PaysRegions))) {
        if (bAvecTexte) {
            // Only the candidates are tested, not every family. A filter that lets no family
            // through leaves none: an empty selection is a selection too.
            std::erase_if(Candidats, [this](int f) { return !estAutorisee(f); });
        } else {
            // Without text criteria, every allowed family is added to the candidates by union.
            FamilySet autorisees;
            for (int f = 0; f < m_base.nbFamilles; ++f) {
                if (estAutorisee(f))
                    autorisees.push_back(f);
            }
            Candidats = FusionNumeros(Candidats, autorisees, ModeFusion::Union);
        }
    }
    publier();
}

// Both zones are analysed as the search itself analyses them, with the same sansEmaux setting, and
// they are compared on the analysed words, pair by pair.
bool Search::memeMotDeuxZones() const
{
    // The check only applies when both zones are active and hold more than spaces.
    if (!criteres.actif(MotsBlason) || !criteres.actif(MotsExclus) ||
        !nonVide(criteres.texte(MotsBlason)) || !nonVide(criteres.texte(MotsExclus)))
        return false;
    const AnalyseBlason ajout =
        RH_ANAL_MOTS(criteres.texte(MotsBlason), m_base, criteres.sansEmaux);
    const AnalyseBlason exclus =
        RH_ANAL_MOTS(criteres.texte(MotsExclus), m_base, criteres.sansEmaux);
    for (const MotCode &a : ajout.analyse.vsMC) {
        for (const MotCode &e : exclus.analyse.vsMC) {
            if (a.mot == e.mot)
                return true;
        }
    }
    return false;
}

// The blazon words come after the index criteria, and the exclusions come last, because those
// steps read Candidats to test only the families still in play.
Search::Suite Search::appliquerCriteres(const ProgressCallback &progress)
{
    const auto applicable = [this](Critere c) {
        return criteres.actif(c) && nonVide(criteres.texte(c));
    };
    // Each criterion narrows the candidates; one that finds nothing ends the search.
    const auto retenir = [this](const FamilySet &R) {
        // An empty set clears the candidates and makes the caller return Suite::Publier, so later
        // criteria never run.
        if (R.empty()) {
            Candidats.clear();
            return false;
        }
        // The first criterion's set becomes the candidates, and each later set is intersected with
        // them.
        Candidats = m_bCandidats ? IntersecterListes(R, Candidats) : R;
        m_bCandidats = true;
        return true;
    };

    if (applicable(ClassesAjout) && !retenir(classesAjout()))
        return Suite::Publier;
    if (applicable(Cimier) && !retenir(cimierOuSupports(Cimier)))
        return Suite::Publier;
    if (applicable(Devises) && !retenir(indexMots(Devises, progress)))
        return Suite::Publier;
    if (applicable(Supports) && !retenir(cimierOuSupports(Supports)))
        return Suite::Publier;
    if (applicable(Noms) && !retenir(indexMots(Noms, progress)))
        return Suite::Publier;
    if (applicable(Commentaires) && !retenir(indexMots(Commentaires, progress)))
        return Suite::Publier;
    if (applicable(MotsBlason) && !retenir(motsBlason(progress)))
        return Suite::Publier;

    // When no criterion has narrowed yet, AppliquerExclusions scans every family and fills
    // Candidats with those free of excluded codes.
    if (applicable(MotsExclus) && (!Candidats.empty() || !m_bCandidats)) {
        const AnalyseBlason exclus =
            RH_ANAL_MOTS(criteres.texte(MotsExclus), m_base, criteres.sansEmaux);
        AppliquerExclusions(exclus.analyse, progress);
        if (Candidats.empty())
            return Suite::Publier;
        // Candidats now holds an explicit set, even if a later step finds it unchanged.
        m_bCandidats = true;
    }

    if (applicable(ClassesExclues) && (!Candidats.empty() || !m_bCandidats)) {
        const std::vector<ClasseCritere> classes =
            RH_ANAL_ClasAjEx(criteres.texte(ClassesExclues), m_classes.tsClassesE);
        std::vector<int> exclues;
        for (const ClasseCritere &classe : classes) {
            const FamilySet f = FamillesDeClasse(classe.numero, m_classes.tsSousClassesE);
            exclues.insert(exclues.end(), f.begin(), f.end());
        }
        // No family to exclude: the candidates found so far stand.
        if (!exclues.empty()) {
            // The families of every excluded class are merged first, so each is removed once.
            ExclureClasses(reunion(std::move(exclues)));
            m_bCandidats = true;
        }
    }
    return Suite::Filtrer;
}

void Search::publier()
{
    // Families outside the publiables bitmap are dropped here, whatever the criteria found.
    std::erase_if(Candidats,
                  [this](int f) { return !CodeBitmaps::contient(m_base.publiables, f); });
    // The count is taken after that removal, so it matches the lines built below.
    NbFamillesTrouvees = int(Candidats.size());
    LignesResultat.reserve(NbFamillesTrouvees);
    // The lines share the characters of tsFamNom, which stays unchanged for the whole run:
    // hundreds of thousands of results cost no copy.
    for (int f : Candidats) {
        const QStringView nom = m_base.tsFamNom.value(f);
        LignesResultat.append(QString::fromRawData(nom.data(), nom.size()));
    }
}

// ---------------------------------------------------------------------------------------------
// Allowed families: armorials (criterion 1) and countries (criterion 7)

std::optional<bool> Search::CodesAscii::contient(QStringView pays) const
{
    // The country text is read as two-character codes, so "FRBE" is read as FR then BE, and an odd
    // trailing character is ignored. The loop goes on after a match, so a later non-ASCII pair
    // still gives no value and hands the case to the general test.
    bool trouve = false;
    for (qsizetype p = 0; p + 1 < pays.size(); p += 2) {
        const std::ptrdiff_t i = rang(pays[p], pays[p + 1]);
        if (i < 0)
            return std::nullopt;
        trouve = trouve || choisis[std::size_t(i)];
    }
    return trouve;
}

// Both letters are folded to capitals, so "fr" and "FR" share one index: F is 70 and R is 82,
// which gives 70 * 128 + 82 = 9042. A non-ASCII character gives -1.
std::ptrdiff_t Search::CodesAscii::rang(QChar a, QChar b)
{
    if (a.unicode() >= 128 || b.unicode() >= 128)
        return -1;
    const auto plie = [](char16_t c) { return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c; };
    return std::ptrdiff_t(plie(a.unicode()) * 128 + plie(b.unicode()));
}

// No value makes FamilleDansPays fall back to PaysRegions::FamilleDansPays for every family.
std::optional<Search::CodesAscii> Search::codesChoisis(const base::PaysRegions &paysRegions)
{
    // Without countries or regions every family passes: the general test says so.
    if (paysRegions.nbPays() + paysRegions.nbRegions() == 0)
        return std::nullopt;
    CodesAscii codes;
    for (const QString &code : paysRegions.tsGeoSel().items()) {
        // Selected codes of another length are left out of the table.
        if (code.size() != 2)
            continue;
        const std::ptrdiff_t i = CodesAscii::rang(code[0], code[1]);
        // Beyond ASCII, letter case has more than two forms: the general test decides.
        if (i < 0)
            return std::nullopt;
        codes.choisis[std::size_t(i)] = true;
    }
    return codes;
}

// Each family points to a line of country text through lignesPays, and the answer is cached per
// line in m_dansPays: -1 for not yet known, 0 for outside, 1 for inside. Families sharing a line
// are tested only once.
bool Search::FamilleDansPays(int famille)
{
    const std::vector<int> &lignes = m_base.lignesPays;
    // A family number outside lignesPays is decided by the general test on an empty country text.
    if (famille < 0 || std::size_t(famille) >= lignes.size())
        return m_paysRegions.FamilleDansPays(QStringView());
    if (m_dansPays.empty()) {
        // The cache is built lazily on the first call after RH_TRAITER cleared it.
        m_dansPays.assign(std::size_t(m_base.textesPays.size()), -1);
        m_codesChoisis = codesChoisis(m_paysRegions);
    }
    const std::size_t ligne = std::size_t(lignes[std::size_t(famille)]);
    signed char &dedans = m_dansPays[ligne];
    if (dedans < 0) {
        const QStringView pays = m_base.textesPays.value(qsizetype(ligne));
        const std::optional<bool> ascii =
            m_codesChoisis ? m_codesChoisis->contient(pays) : std::nullopt;
        // The ASCII table answers when it can; otherwise PaysRegions::FamilleDansPays decides.
        dedans = ascii.value_or(m_paysRegions.FamilleDansPays(pays)) ? 1 : 0;
    }
    return dedans == 1;
}

bool Search::estAutorisee(int famille)
{
    if (criteres.actif(Armoriaux)) {
        // A family of an armorial that the catalogue lacks passes here (publication drops it).
        const std::vector<int> &rangs = m_base.rangsArmoriaux;
        // A negative family becomes a huge size_t and so falls outside rangsArmoriaux. It gets
        // rank -1 and passes this test, as does a rank beyond tabArmR.
        const int r = std::size_t(famille) < rangs.size() ? rangs[std::size_t(famille)] : -1;
        const base::SelectionTable &tabArmR = m_catalogue.tabArmR;
        // A catalogue row whose column 5 holds "P" refuses its families.
        if (r >= 0 && std::size_t(r) < tabArmR.size() && tabArmR[std::size_t(r)][5] == u"P")
            return false;
    }
    // When the country criterion is off, every family that passed the armorial test is allowed.
    return !criteres.actif(PaysRegions) || FamilleDansPays(famille);
}

// ---------------------------------------------------------------------------------------------
// Blazon words

std::optional<int> Search::compteBlason(QStringView code) const
{
    // The tsPx tables take precedence: a code found there is counted there, even if tsRh also
    // holds it.
    if (m_base.tsPxCodes.IndexOf(code) >= 0)
        return compte(m_base.tsPxCodes, m_base.tsPxListe, code);
    return compte(m_base.tsRhCodes, m_base.tsRhListe, code);
}

std::optional<QByteArrayView> Search::postingsBlason(QStringView code) const
{
    // Same precedence as compteBlason, so the count and the postings of a code come from the same
    // table pair.
    if (const auto px = postingsDe(m_base.tsPxCodes, m_base.tsPxPostings, code))
        return px;
    return postingsDe(m_base.tsRhCodes, m_base.tsRhPostings, code);
}

// Each word whose bitmap is not yet known is deduced from its postings, and a word without
// postings gives an empty set. The result is false when some deduction failed, which tells the
// caller a pass is needed.
template <typename Mots> bool Search::bitmapsDeduits(const Mots &mots)
{
    bool tous = true;
    for (const auto &mot : mots) {
        const std::uint32_t motif = motifCode(mot.code);
        if (m_bitmaps.connu(motif))
            continue;
        const std::optional<QByteArrayView> postings = postingsBlason(mot.code);
        if (!m_bitmaps.deduire(motif, postings ? familiesOfPostings(*postings) : FamilySet()))
            tous = false;
    }
    return tous;
}

template <typename Mots> const CodeBitmaps &Search::bitmapsBlason(const Mots &mots)
{
    // Only when a deduction failed is m_bitmaps asked to prepare the patterns of all the words.
    if (!bitmapsDeduits(mots))
        m_bitmaps.preparer(motifsDe(mots));
    return m_bitmaps;
}

// The associated groups and NbMotsCodes come from m_analyseBlason, which motsBlason sets, so
// exclusion tests see the blazon-word analysis too.
TestsCodes Search::testsBlason(const std::vector<MotCode> &ajout,
                               const std::vector<MotCode> &exclus) const
{
    TestsCodes::Parametres p;
    p.motsAjout = ajout;
    p.motsExclus = exclus;
    for (const GroupeAssocie &groupe : m_analyseBlason.GroupesAssocies)
        p.groupesAssocies.append(groupe.codes);
    p.NbMotsCodes = m_analyseBlason.NbMotsCodes;
    p.nbClassesAjout = m_nbClassesAjout;
    p.codesEmaux = QStringList(m_base.CodesEmaux.begin(), m_base.CodesEmaux.end());
    p.sansEmaux = criteres.sansEmaux;
    return TestsCodes(p);
}

FamilySet Search::motsBlason(const ProgressCallback &progress)
{
    // The analysis is kept in m_analyseBlason for testsBlason and ChercherParBalayage.
    m_analyseBlason = RH_ANAL_MOTS(criteres.texte(MotsBlason), m_base, criteres.sansEmaux);
    const Tanaly &analyse = m_analyseBlason.analyse;
    FamilySet R;
    if (analyse.cc() >= 0) {
        // With counts of 40 and 9000, the word with 40 becomes motRare. If no count is below
        // minimumInitial, motRare stays empty.
        int minimum = minimumInitial;
        QString motRare;
        for (const MotCode &ligne : analyse.vsMC) {
            const std::optional<int> n = compteBlason(ligne.code);
            // A code with no count means no blazon uses it, so no family can hold every word.
            if (!n)
                return {};
            if (*n < minimum) {
                minimum = *n;
                motRare = ligne.code;
            }
        }
        TestsCodes tests = testsBlason(analyse.vsMC, {});
        // A rare word's postings give few families to test; otherwise the pass is narrowed by code
        // bitmaps.
        R = minimum < seuilMotRare ? ChercherParMotRare(motRare, tests)
                                   : ChercherParBalayage(tests, progress);
        // If the required words find nothing, the OR groups are not examined.
        if (R.empty())
            return R;
    }
    // When analyse.cc() is negative, R is still empty here, and TraiterGroupesOU takes the groups'
    // families as they are.
    if (analyse.co > 0)
        TraiterGroupesOU(R, analyse, progress);
    return R;
}

FamilySet Search::ChercherParMotRare(QStringView motRare, TestsCodes &tests)
{
    FamilySet R;
    const std::optional<QByteArrayView> postings = postingsBlason(motRare);
    if (!postings)
        return R;
    // The candidates found so far are what this set is intersected with: a family outside
    // them needs no test.
    FamilySet familles = familiesOfPostings(*postings);
    // An empty Candidats here means that nothing has narrowed the search yet, so no intersection
    // is made.
    if (!Candidats.empty())
        familles = IntersecterListes(familles, Candidats);
    // So are the families that the filter of the search's end refuses.
    if (bAvecTexte && (criteres.actif(Armoriaux) || criteres.actif(PaysRegions)))
        std::erase_if(familles, [this](int f) { return !estAutorisee(f); });
    // Only the listed families' coded blazons are visited; an empty blazon never matches.
    forEachLine(m_base.ToRHnc_codes, familles, [&](int f, QStringView blason) {
        if (!blason.isEmpty() &&
            (criteres.stricte ? tests.BlasonStrict(blason) : tests.BlasonConvient(blason)))
            R.push_back(f);
    });
    return R;
}

FamilySet Search::ChercherParBalayage(TestsCodes &tests, const ProgressCallback &progress)
{
    // A blazon that passes holds every searched code at a code position (removing tinctures
    // only drops whole codes): the families outside the bitmaps of all of them fail the test.
    const std::vector<std::uint32_t> motifs = motifsDe(m_analyseBlason.analyse.vsMC);
    // The bitmap of families holding every searched code; there is none when the analysis has no
    // coded words.
    std::optional<CodeBitmaps::Bitmap> porteurs;
    if (!motifs.empty())
        porteurs = bitmapsBlason(m_analyseBlason.analyse.vsMC).intersection(motifs);
    FamilySet R;
    const auto convient = [&](QStringView blason) {
        return !blason.isEmpty() &&
               (criteres.stricte ? tests.BlasonStrict(blason) : tests.BlasonConvient(blason));
    };
    // With no candidates and no bitmap, every family's blazon is tested in turn.
    if (Candidats.empty() && !porteurs) {
        const int n = int(m_base.ToRHnc_codes.size());
        ProgressReporter avance(progress, n);
        for (int f = 0; f < n; ++f) {
            avance.step(f);
            if (convient(m_base.ToRHnc_codes.at(f)))
                R.push_back(f);
        }
        return R;
    }
    FamilySet familles;
    // The families to test come from the bitmap, from the candidates filtered by the bitmap, or
    // from the candidates alone.
    if (Candidats.empty())
        familles = CodeBitmaps::familles(*porteurs);
    else if (porteurs)
        std::copy_if(Candidats.begin(), Candidats.end(), std::back_inserter(familles),
                     [&porteurs](int f) { return CodeBitmaps::contient(*porteurs, f); });
    else
        familles = Candidats;
    const int n = int(familles.size());
    ProgressReporter avance(progress, n);
    // When the test asks only that every code occur, the bitmaps are its answer.
    if (porteurs && !criteres.stricte && tests.presenceSeule()) {
        avance.step(n - 1);
        return familles;
    }
    int i = 0;
    // The counter i follows the visiting order so that progress reaches the total.
    forEachLine(m_base.ToRHnc_codes, familles, [&](int f, QStringView blason) {
        avance.step(i++);
        if (convient(blason))
            R.push_back(f);
    });
    return R;
}

void Search::TraiterGroupesOU(FamilySet &R, const Tanaly &analyse, const ProgressCallback &progress)
{
    static const GroupeOU groupeVide;
    // The groups found by the pass stay bitmaps, intersected as such: their sets, often
    // hundreds of thousands of families, are written out once, or only filter the others.
    std::optional<CodeBitmaps::Bitmap> balayes;
    FamilySet courant;
    bool parListes = false;
    for (int g = 0; g < analyse.co; ++g) {
        // Groups beyond OUm are empty. An empty group has a maximum of 0, gives an empty set
        // through FamillesDuGroupe, and so ends the loop with nothing found.
        const GroupeOU &groupe = std::size_t(g) < analyse.OUm.size() ? analyse.OUm[g] : groupeVide;
        // A word that no blazon uses counts no family.
        int maximum = 0;
        for (const MotGroupe &mot : groupe)
            maximum = std::max(maximum, compteBlason(mot.code).value_or(0));
        // A group holding one frequent word is taken from the bitmaps, and a group of rare words
        // only from the postings. With {a|b} of at most 50 families and {c|d} of 200000, the first
        // is listed and the second stays a bitmap.
        if (maximum >= seuilMotRare) {
            CodeBitmaps::Bitmap b = FamillesParBalayage(groupe, progress);
            if (balayes)
                std::transform(balayes->begin(), balayes->end(), b.begin(), balayes->begin(),
                               std::bit_and<>());
            else
                balayes = std::move(b);
            continue;
        }
        const FamilySet ensemble = FamillesDuGroupe(groupe);
        // The first listed group seeds courant, and later ones intersect with it; parListes
        // records that this has happened.
        courant = parListes ? IntersecterListes(ensemble, courant) : ensemble;
        parListes = true;
        if (courant.empty())
            break;
    }
    // The listed families are filtered by the scanned bitmap, or the bitmap alone is turned into
    // families when no group was listed.
    if (balayes && parListes)
        std::erase_if(courant, [&balayes](int f) { return !CodeBitmaps::contient(*balayes, f); });
    else if (balayes)
        courant = CodeBitmaps::familles(*balayes);
    // An empty R here means no required words, so courant replaces it; otherwise the two are
    // intersected.
    if (courant.empty())
        R.clear();
    else if (R.empty())
        R = std::move(courant);
    else
        R = IntersecterListes(courant, R);
}

// Union of the postings of a group's blazon words; words absent from both indexes add nothing.
FamilySet Search::FamillesDuGroupe(const GroupeOU &groupe) const
{
    std::vector<int> familles;
    for (const MotGroupe &mot : groupe) {
        if (const std::optional<QByteArrayView> postings = postingsBlason(mot.code)) {
            const FamilySet f = familiesOfPostings(*postings);
            familles.insert(familles.end(), f.begin(), f.end());
        }
    }
    return reunion(std::move(familles));
}

CodeBitmaps::Bitmap Search::FamillesParBalayage(const GroupeOU &groupe,
                                                const ProgressCallback &progress)
{
    // The bitmap of a code holds exactly the families whose coded blazon has it at a code
    // position: their union is the pass over the coded blazons.
    const int n = int(m_base.ToRHnc_codes.size());
    // The reporter shows 0 now and the full total once the bitmap union is built, as a single
    // jump.
    ProgressReporter avance(progress, n);
    CodeBitmaps::Bitmap b = bitmapsBlason(groupe).reunion(motifsDe(groupe));
    avance.step(n - 1);
    return b;
}

void Search::AppliquerExclusions(const Tanaly &exclus, const ProgressCallback &progress)
{
    // Only excluded words are passed, so the tests check for their absence.
    const TestsCodes tests = testsBlason({}, exclus.vsMC);
    // A blazon holding none of the excluded codes gets the answer of a blazon without codes;
    // only the families in the bitmaps of those codes need the test. Candidates are tested
    // at once rather than by a pass building bitmaps that the postings do not give.
    const std::vector<std::uint32_t> motifs = motifsDe(exclus.vsMC);
    std::optional<CodeBitmaps::Bitmap> porteurs;
    // The bitmaps are used when every family must be scanned anyway, or when the postings suffice
    // to deduce them without a pass.
    if (Candidats.empty() || bitmapsDeduits(exclus.vsMC))
        porteurs = bitmapsBlason(exclus.vsMC).reunion(motifs);
    // The verdict for a blazon without codes, computed once and reused for every family outside
    // the bitmap.
    const bool sansCodeExclu = tests.BlasonSansExclus(QStringView());
    const auto sansExclus = [&](int f, QStringView blason) {
        // A family outside the excluded codes' bitmap gets that shared verdict without being
        // tested.
        return !porteurs || CodeBitmaps::contient(*porteurs, f) ? tests.BlasonSansExclus(blason)
                                                                : sansCodeExclu;
    };
    if (!Candidats.empty()) {
        FamilySet aTester;
        // If a blazon without excluded codes passes, only bitmap families can be removed, so only
        // they are tested; otherwise every candidate is.
        if (porteurs && sansCodeExclu)
            std::copy_if(Candidats.begin(), Candidats.end(), std::back_inserter(aTester),
                         [&porteurs](int f) { return CodeBitmaps::contient(*porteurs, f); });
        else
            aTester = Candidats;
        // A family without a coded blazon cannot be shown to hold an excluded word: it stays.
        FamilySet retirees;
        forEachLine(m_base.ToRHnc_codes, aTester, [&](int f, QStringView blason) {
            if (!blason.isEmpty() && !sansExclus(f, blason))
                retirees.push_back(f);
        });
        // The removed families are taken out of the candidates, which keep their order.
        Candidats = differenceListes(Candidats, retirees);
        return;
    }
    // With no candidates, the whole base is scanned and the passing families are appended; in this
    // branch a family without a coded blazon is not added.
    const int n = int(m_base.ToRHnc_codes.size());
    ProgressReporter avance(progress, n);
    for (int f = 0; f < n; ++f) {
        avance.step(f);
        const QStringView blason = m_base.ToRHnc_codes.at(f);
        if (!blason.isEmpty() && sansExclus(f, blason))
            Candidats.push_back(f);
    }
}

// ---------------------------------------------------------------------------------------------
// Classes

FamilySet Search::FamillesDeClasse(const QString &numero, const QStringList &sousClasses) const
{
    // Word line: class (1-2), word number (3-5), code (6-7), chosen flag (8), label.
    std::vector<int> familles;
    for (const QString &ligne : sousClasses) {
        // Lines that are too short, that belong to another class, or whose word is unticked are
        // skipped. For "07123AB1…" with numero "07", the code read is "AB". The class comparison
        // is exact, so "7" does not match "07".
        if (ligne.size() < 8 || QStringView(ligne).left(2) != numero || ligne[7] != u'1')
            continue;
        // A ticked word that no blazon uses adds no family.
        if (const std::optional<QByteArrayView> postings =
                postingsBlason(QStringView(ligne).mid(5, 2))) {
            const FamilySet f = familiesOfPostings(*postings);
            familles.insert(familles.end(), f.begin(), f.end());
        }
    }
    return reunion(std::move(familles));
}

FamilySet Search::classesAjout()
{
    // The text is parsed against the list of added classes.
    const std::vector<ClasseCritere> classes =
        RH_ANAL_ClasAjEx(criteres.texte(ClassesAjout), m_classes.tsClassesA);
    // No recognised class gives an empty set, and that ends the search.
    if (classes.empty())
        return {};
    // The count of added classes goes to TestsCodes through testsBlason.
    m_nbClassesAjout = int(classes.size());
    FamilySet R = FamillesDeClasse(classes.front().numero, m_classes.tsSousClassesA);
    // Each further class is intersected, so a family must hold a ticked word of every class.
    for (std::size_t i = 1; i < classes.size(); ++i) {
        R = FusionNumeros(R, FamillesDeClasse(classes[i].numero, m_classes.tsSousClassesA),
                          ModeFusion::Intersection);
    }
    return R;
}

void Search::ExclureClasses(const FamilySet &exclues)
{
    // Once the candidates are explicit, the classes are removed from them.
    if (m_bCandidats) {
        Candidats = differenceListes(Candidats, exclues);
        return;
    }
    // Otherwise the search starts from every family, numbered 0 to nbFamilles - 1; a negative
    // count gives none.
    FamilySet toutes(std::size_t(std::max(0, m_base.nbFamilles)));
    for (std::size_t f = 0; f < toutes.size(); ++f)
        toutes[f] = int(f);
    Candidats = differenceListes(toutes, exclues);
}

// ---------------------------------------------------------------------------------------------
// Crest and supporters

FamilySet Search::cimierOuSupports(Critere critere)
{
    // The crest and the supporters use parallel tables: word list, codes and counts.
    const bool cimier = critere == Cimier;
    const base::IndexedTable &mots = cimier ? m_base.tsCimMots : m_base.tsSupMots;
    const base::IndexedTable &codes = cimier ? m_base.tsCimCodes : m_base.tsSupCodes;
    const text::TextTable &comptes = cimier ? m_base.tsCimListe : m_base.tsSupListe;

    const Tanaly analyse = RH_ANAL_CimSup(criteres.texte(critere), Lexique{mots, codes}, m_base);
    // A text with neither coded words nor OR groups finds nothing.
    if (analyse.cc() < 0 && analyse.co == 0)
        return {};
    std::optional<QString> motRare;
    int minimum = minimumInitial;
    for (const MotCode &ligne : analyse.vsMC) {
        const std::optional<int> n = compte(codes, comptes, ligne.code);
        // A word without a count makes the required set empty.
        if (!n)
            return {};
        if (*n < minimum) {
            minimum = *n;
            // When there are no coded words, motRare stays empty and ChercherCimSup starts from
            // the first OR group.
            motRare = ligne.code;
        }
    }
    return cimier ? ChercherCimSup(analyse, motRare, m_base.tsCimPostCodes, m_base.tsCimPostings,
                                   m_base.tsFamCimier)
                  : ChercherCimSup(analyse, motRare, m_base.tsSupPostCodes, m_base.tsSupPostings,
                                   m_base.tsFamSupports);
}

FamilySet Search::ChercherCimSup(const Tanaly &analyse, std::optional<QString> motRare,
                                 const base::IndexedTable &postCodes,
                                 const text::ByteTable &postings,
                                 const text::TextTable &textesCodes) const
{
    // The tests only check that the added words' codes are present.
    TestsCodes::Parametres p;
    p.motsAjout = analyse.vsMC;
    const TestsCodes tests(p);

    FamilySet courant;
    const bool amorce = motRare.has_value();
    if (amorce) {
        // The rarest word is required: with no family of its own, nothing is found.
        const std::optional<QByteArrayView> liste = postingsDe(postCodes, postings, *motRare);
        if (!liste)
            return {};
        const FamilySet familles = familiesOfPostings(*liste);
        if (familles.empty())
            return {};
        for (int f : familles) {
            const QStringView codes = textesCodes.value(f);
            if (!codes.isEmpty() && tests.CodesContiennent(codes))
                courant.push_back(f);
        }
        if (courant.empty())
            return {};
    }
    // Groups beyond OUm are empty and give an empty set, which ends the loop.
    static const GroupeOU groupeVide;
    for (int g = 0; g < analyse.co; ++g) {
        const GroupeOU &groupe = std::size_t(g) < analyse.OUm.size() ? analyse.OUm[g] : groupeVide;
        const FamilySet ensemble = familiesOfGroup(groupe, postCodes, postings);
        // The first group seeds the set only when no rare word did; every other group is
        // intersected with it.
        courant = (g == 0 && !amorce) ? ensemble : IntersecterListes(ensemble, courant);
        if (courant.empty())
            break;
    }
    return courant;
}

// ---------------------------------------------------------------------------------------------
// Mottos, names, comments

FamilySet Search::indexMots(Critere critere, const ProgressCallback &progress)
{
    // The word list searched, its dictionary and its postings, for one of the three criteria.
    struct TablesIndex
    {
        // References into the base's tables, chosen once per criterion.
        const text::TextTable &liste;
        const base::IndexedTable &mots;
        const base::IndexedTable &codes;
        const base::IndexedTable &postCodes;
        const text::ByteTable &postings;
    };
    const base::Base &b = m_base;
    // Comments are searched in capitals; the lookup ignores letter case, so the word list
    // finds the same line as its capital copy.
    const TablesIndex t =
        critere == Devises ? TablesIndex{b.tsDevMots.lines(), b.tsDevMots, b.tsDevCodes,
                                         b.tsDevPostCodes, b.tsDevPostings}
        : critere == Noms  ? TablesIndex{b.tsNomMots.lines(), b.tsNomMots, b.tsNomCodes,
                                        b.tsNomPostCodes, b.tsNomPostings}
                          : TablesIndex{b.tsComMotsMaj, b.tsComMots, b.tsComCodes, b.tsComPostCodes,
                                        b.tsComPostings};

    const AnalyseIndex analyse =
        RH_ANAL_DevNomCom(criteres.texte(critere), t.liste, Lexique{t.mots, t.codes}, progress);
    // The flag gathers the warnings of every index criterion in the run; RH_TRAITER resets it.
    bTropJokers = bTropJokers || analyse.tropJokers;
    // No word and no OR group leaves nothing to search, which ends the search.
    if (analyse.codesMots.isEmpty() && analyse.ounb() == 0)
        return {};
    return ChercherParIndex(analyse, t.postCodes, t.postings);
}

FamilySet Search::ChercherParIndex(const AnalyseIndex &analyse, const base::IndexedTable &postCodes,
                                   const text::ByteTable &postings)
{
    FamilySet courant;
    bool trouve = false;
    for (qsizetype i = 0; i < analyse.codesMots.size(); ++i) {
        // A word missing from the postings index is skipped without emptying the set.
        const std::optional<QByteArrayView> liste =
            postingsDe(postCodes, postings, analyse.codesMots[i]);
        if (!liste)
            continue;
        // Only the first word seeds the set: when it has no postings, the set stays empty.
        courant = i == 0 ? familiesOfPostings(*liste)
                         : IntersecterListes(courant, familiesOfPostings(*liste));
        trouve = true;
    }
    // Words that were found but share no family end the search before the groups are read.
    if (trouve && courant.empty())
        return courant;
    for (std::size_t g = 0; g < analyse.groupes.size(); ++g) {
        const GroupeOU &groupe = analyse.groupes[g];
        // A group of maxMotsGroupe words or more was cut, so the result may be incomplete; only
        // the flag records it.
        if (qsizetype(groupe.size()) >= maxMotsGroupe)
            bTropJokers = true;
        const FamilySet ensemble = familiesOfGroup(groupe, postCodes, postings);
        // The first group seeds the set only when no word did.
        courant = (g == 0 && !trouve) ? ensemble : IntersecterListes(ensemble, courant);
        if (courant.empty())
            break;
    }
    return courant;
}

// ---------------------------------------------------------------------------------------------
// Validation and simple search

QString Search::resumeCriteres(const Criteres &criteres)
{
    // An active, non-empty criterion is wrapped in its markers, so the crest "lion" gives "( lion
    // )"; any other gives an empty piece.
    const auto piece = [&criteres](Critere c, const QString &avant, const QString &apres) {
        const QString &t = criteres.texte(c);
        return criteres.actif(c) && !t.isEmpty() ? avant + t + apres : QString();
    };
    const QStringList pieces{
        criteres.actif(MotsBlason) ? criteres.texte(MotsBlason) : QString(),
        criteres.actif(ClassesAjout) ? criteres.texte(ClassesAjout) : QString(),
        piece(Cimier, QStringLiteral("( "), QStringLiteral(" )")),
        piece(Supports, QStringLiteral("{ "), QStringLiteral(" }")),
        piece(Devises, QStringLiteral("[ "), QStringLiteral(" ]")),
        criteres.actif(PaysRegions) ? QStringLiteral("[pays-région]") : QString(),
        piece(Noms, QStringLiteral("(N) "), QStringLiteral(" /(N)")),
        piece(Commentaires, QStringLiteral("(C) "), QStringLiteral(" /(C)")),
        piece(MotsExclus, QStringLiteral("\\ "), QStringLiteral(" /")),
        piece(ClassesExclues, QStringLiteral("\\"), QStringLiteral("/")),
    };
    QString resume = pieces.join(u' ');
    // Empty pieces leave runs of spaces: {"lion", "", "[ fides ]"} is joined as "lion  [ fides ]"
    // and collapsed to "lion [ fides ]".
    while (resume.contains(QLatin1String("  ")))
        resume.replace(QLatin1String("  "), QLatin1String(" "));
    if (resume.startsWith(u' '))
        resume.remove(0, 1);
    return resume;
}

bool Search::validerCriteres(base::PaysRegions &paysRegions)
{
    messages.clear();
    // When Valider_PaysRegions returns true, the tousPaysSelectionnes message is added, and
    // validation goes on.
    if (paysRegions.Valider_PaysRegions())
        messages.append(message::tousPaysSelectionnes);

    int nbTextes = 0;
    // Criteria are numbered from 1 to nbCriteres, and only the active text criteria are counted.
    for (int c = 1; c <= nbCriteres; ++c) {
        if (estCritereTexte(Critere(c)) && criteres.actif(Critere(c)))
            ++nbTextes;
    }
    bAvecTexte = false;
    const bool filtre = criteres.actif(Armoriaux) || criteres.actif(PaysRegions);
    // An armorial or country filter alone would list the allowed families without a search, so it
    // is refused with a message.
    if (filtre && nbTextes == 0) {
        messages.append(message::paysArmoriauxSeuls);
        return false;
    }
    // With nothing active, validation fails without a message.
    if (!filtre && nbTextes == 0)
        return false;

    // bAvecTexte and resume are set only when validation succeeds.
    bAvecTexte = nbTextes > 0;
    resume = resumeCriteres(criteres);
    return true;
}

void Search::traiterEtSignaler(const ProgressCallback &progress)
{
    RH_TRAITER(progress);
    // The wildcard warning is given only when something was found; otherwise the single message
    // reports no result.
    if (NbFamillesTrouvees > 0) {
        if (bTropJokers)
            messages.append(message::tropJokers);
    } else {
        messages.append(message::aucunBlason);
    }
}

bool Search::d_Recherche_Valider(base::PaysRegions &paysRegions, const ProgressCallback &progress)
{
    // An invalid set of criteria returns false without running the search.
    if (!validerCriteres(paysRegions))
        return false;
    traiterEtSignaler(progress);
    return true;
}

void Search::h_btDirect(const QString &texte, const ProgressCallback &progress)
{
    // Only the blazon words become active, with the given text; every other criterion is switched
    // off and emptied, the armorial and country filters included.
    messages.clear();
    for (int c = 1; c <= nbCriteres; ++c) {
        criteres.setActif(Critere(c), c == MotsBlason);
        criteres.setTexte(Critere(c), c == MotsBlason ? texte : QString());
    }
    // The summary is the raw text, not the output of resumeCriteres, and bAvecTexte is left as the
    // last validation set it.
    resume = texte;
    traiterEtSignaler(progress);
}

} // namespace armorist::search
