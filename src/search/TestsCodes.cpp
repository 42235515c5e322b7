/*
 * Tests coded texts, where each word is two UTF-16 units, against the rows of a criterion. The
 * constructor turns each MotCode into a Ligne that holds its code both as a number and as an
 * in-memory pattern. The tests then scan the text one code position at a time and compare
 * patterns. BlasonConvient and BlasonStrict first strip tincture codes into the reused buffer
 * m_tampon, so the view they test lasts only until the next strip on the same object. convient
 * then requires every added row and every associated group, while CodesContiennent and
 * BlasonSansExclus test the text as given.
 */
#include "search/TestsCodes.h"

#include <algorithm>
#include <cstring>

namespace armorist::search {

namespace {

std::uint32_t codeAt(QStringView text, qsizetype n)
{
    // Code position n covers units 2n and 2n+1, with the first unit in the high 16 bits: "AB"
    // gives ('A' << 16) | 'B'.
    return (std::uint32_t(text[2 * n].unicode()) << 16) | text[2 * n + 1].unicode();
}

// The two UTF-16 units of the code at position n as they lie in memory, read in one load:
// comparing such patterns is the inner loop of every pass over the coded blazons.
std::uint32_t motifAt(const char16_t *text, qsizetype n)
{
    std::uint32_t motif;
    // memcpy keeps the possibly unaligned read well defined. The number depends on byte order, so
    // it is compared only with other patterns, never with codeCompact values.
    std::memcpy(&motif, text + 2 * n, sizeof motif);
    return motif;
}

} // namespace

std::uint32_t codeCompact(QStringView code)
{
    // An empty qualifier or a text of any other length gives 0, which apparait reads as no usable
    // code.
    return code.size() == 2 ? codeAt(code, 0) : 0;
}

bool contientUnMotif(QStringView texte, const std::vector<std::uint32_t> &motifs)
{
    const char16_t *d = texte.utf16();
    // A trailing odd unit is ignored: size 5 gives n = 2, so only units 0-1 and 2-3 are checked. A
    // pattern straddling two codes never matches, because i steps by whole codes.
    const qsizetype n = texte.size() / 2;
    for (qsizetype i = 0; i < n; ++i) {
        if (std::find(motifs.begin(), motifs.end(), motifAt(d, i)) != motifs.end())
            return true;
    }
    return false;
}

TestsCodes::TestsCodes(const Parametres &parametres)
    : m_ajout(lignes(parametres.motsAjout)), m_exclus(lignes(parametres.motsExclus)),
      m_groupes(parametres.groupesAssocies),
      m_codesAttendus(parametres.NbMotsCodes + parametres.nbClassesAjout),
      m_sansEmaux(parametres.sansEmaux)
{
    // Only the first 15 entries become patterns, and a zero pattern is skipped so it can never
    // match.
    for (const QString &code : parametres.codesEmaux.mid(0, 15)) {
        if (const std::uint32_t motif = motifCode(code))
            m_emaux.push_back(motif);
    }
}

std::vector<TestsCodes::Ligne> TestsCodes::lignes(const std::vector<MotCode> &mots)
{
    std::vector<Ligne> result;
    result.reserve(mots.size());
    for (const MotCode &mot : mots) {
        Ligne ligne;
        ligne.code = codeCompact(mot.code);
        // qualifie follows only whether the qualifier text is non-empty, while qualificatif is 0
        // unless it is exactly two characters. A malformed qualifier therefore leaves a qualified
        // row that never appears.
        ligne.qualifie = !mot.codeQualificatif.isEmpty();
        ligne.qualificatif = codeCompact(mot.codeQualificatif);
        ligne.motif = motifCode(mot.code);
        ligne.motifQualificatif = motifCode(mot.codeQualificatif);
        result.push_back(ligne);
    }
    return result;
}

// Qualifier rule: the code stands at some code position n and, for a qualified row, the
// qualifier's code stands at n - 1.
bool TestsCodes::apparait(const Ligne &ligne, QStringView texte)
{
    if (ligne.code == 0 || (ligne.qualifie && ligne.qualificatif == 0))
        return false;
    const char16_t *d = texte.utf16();
    const qsizetype n = texte.size() / 2;
    for (qsizetype i = 0; i < n; ++i) {
        if (motifAt(d, i) != ligne.motif)
            continue;
        // The qualifier must be the code just before. At i = 0 there is none, so the scan moves on
        // to later occurrences. Row "LI" qualified by "GR" in "GRLIAZ": LI at i = 1, GR at i = 0,
        // so true.
        if (!ligne.qualifie || (i > 0 && motifAt(d, i - 1) == ligne.motifQualificatif))
            return true;
    }
    return false;
}

QStringView TestsCodes::sansEmaux(QStringView blason)
{
    if (!m_sansEmaux)
        return blason;
    // With the option on, the returned view points into m_tampon and is overwritten by the next
    // call. With it off, the caller's text comes back untouched.
    m_tampon.clear();
    const char16_t *d = blason.utf16();
    const qsizetype n = blason.size() / 2;
    for (qsizetype i = 0; i < n; ++i) {
        if (std::find(m_emaux.begin(), m_emaux.end(), motifAt(d, i)) == m_emaux.end())
            m_tampon.append(d + 2 * i, 2);
    }
    return QStringView(m_tampon);
}

bool TestsCodes::convient(QStringView texte) const
{
    // With no added row nothing matches, even when groups are present.
    if (m_ajout.empty())
        return false;
    for (const Ligne &ligne : m_ajout) {
        if (!apparait(ligne, texte))
            return false;
    }
    // An empty group is found nowhere, as an empty text is no substring.
    for (const QString &groupe : m_groupes) {
        // Groups are plain substring tests, not aligned to code positions.
        if (groupe.isEmpty() || !texte.contains(groupe))
            return false;
    }
    return true;
}

bool TestsCodes::BlasonConvient(QStringView blason)
{
    return convient(sansEmaux(blason));
}

bool TestsCodes::BlasonStrict(QStringView blason)
{
    const QStringView texte = sansEmaux(blason);
    // The count is taken after tincture removal and must equal NbMotsCodes + nbClassesAjout. With
    // 2 words and 1 class, a blazon must be left with 6 units (3 codes) before the row tests run.
    return texte.size() / 2 == m_codesAttendus && convient(texte);
}

bool TestsCodes::CodesContiennent(QStringView codes) const
{
    // A single unqualified row lets every text pass without a scan. Otherwise every row must
    // appear, and an empty row list lets nothing pass.
    if (m_ajout.size() == 1 && !m_ajout.front().qualifie)
        return true;
    if (m_ajout.empty())
        return false;
    return std::all_of(m_ajout.begin(), m_ajout.end(),
                       [codes](const Ligne &ligne) { return apparait(ligne, codes); });
}

bool TestsCodes::presenceSeule() const
{
    // Each condition rules out something BlasonConvient does beyond plain presence: tincture
    // removal, groups and qualifiers. A zero code would make the row fail everywhere.
    return !m_sansEmaux && m_groupes.isEmpty() && !m_ajout.empty() &&
           std::all_of(m_ajout.begin(), m_ajout.end(),
                       [](const Ligne &ligne) { return !ligne.qualifie && ligne.code != 0; });
}

bool TestsCodes::BlasonSansExclus(QStringView blason) const
{
    if (m_exclus.empty())
        return false;
    return std::none_of(m_exclus.begin(), m_exclus.end(),
                        [blason](const Ligne &ligne) { return apparait(ligne, blason); });
}

} // namespace armorist::search
