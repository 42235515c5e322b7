#include "search/TestsCodes.h"

#include <algorithm>

namespace armorist::search {

namespace {

std::uint32_t codeAt(QStringView text, qsizetype n)
{
    return (std::uint32_t(text[2 * n].unicode()) << 16) | text[2 * n + 1].unicode();
}

} // namespace

std::uint32_t codeCompact(QStringView code)
{
    return code.size() == 2 ? codeAt(code, 0) : 0;
}

TestsCodes::TestsCodes(const Parametres &parametres)
    : m_ajout(lignes(parametres.motsAjout)), m_exclus(lignes(parametres.motsExclus)),
      m_groupes(parametres.groupesAssocies),
      m_codesAttendus(parametres.NbMotsCodes + parametres.nbClassesAjout),
      m_sansEmaux(parametres.sansEmaux)
{
    for (const QString &code : parametres.codesEmaux.mid(0, 15)) {
        if (const std::uint32_t c = codeCompact(code))
            m_emaux.push_back(c);
    }
}

std::vector<TestsCodes::Ligne> TestsCodes::lignes(const std::vector<MotCode> &mots)
{
    std::vector<Ligne> result;
    result.reserve(mots.size());
    for (const MotCode &mot : mots) {
        Ligne ligne;
        ligne.code = codeCompact(mot.code);
        ligne.qualifie = !mot.codeQualificatif.isEmpty();
        ligne.qualificatif = codeCompact(mot.codeQualificatif);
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
    const char16_t premier = char16_t(ligne.code >> 16);
    const char16_t second = char16_t(ligne.code & 0xFFFF);
    const qsizetype n = texte.size() / 2;
    for (qsizetype i = 0; i < n; ++i) {
        if (d[2 * i] != premier || d[2 * i + 1] != second)
            continue;
        if (!ligne.qualifie || (i > 0 && codeAt(texte, i - 1) == ligne.qualificatif))
            return true;
    }
    return false;
}

QStringView TestsCodes::sansEmaux(QStringView blason)
{
    if (!m_sansEmaux)
        return blason;
    m_tampon.clear();
    const qsizetype n = blason.size() / 2;
    for (qsizetype i = 0; i < n; ++i) {
        if (std::find(m_emaux.begin(), m_emaux.end(), codeAt(blason, i)) == m_emaux.end())
            m_tampon.append(reinterpret_cast<const char16_t *>(blason.utf16()) + 2 * i, 2);
    }
    return QStringView(m_tampon);
}

bool TestsCodes::convient(QStringView texte) const
{
    if (m_ajout.empty())
        return false;
    for (const Ligne &ligne : m_ajout) {
        if (!apparait(ligne, texte))
            return false;
    }
    // An empty group is found nowhere, as an empty text is no substring.
    for (const QString &groupe : m_groupes) {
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
    return texte.size() / 2 == m_codesAttendus && convient(texte);
}

bool TestsCodes::CodesContiennent(QStringView codes) const
{
    if (m_ajout.size() == 1 && !m_ajout.front().qualifie)
        return true;
    if (m_ajout.empty())
        return false;
    return std::all_of(m_ajout.begin(), m_ajout.end(),
                       [codes](const Ligne &ligne) { return apparait(ligne, codes); });
}

bool TestsCodes::BlasonSansExclus(QStringView blason) const
{
    if (m_exclus.empty())
        return false;
    return std::none_of(m_exclus.begin(), m_exclus.end(),
                        [blason](const Ligne &ligne) { return apparait(ligne, blason); });
}

} // namespace armorist::search
