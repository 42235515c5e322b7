/*
 * Family lookups for the result views: name search through the trigram blocks, the armorial
 * selection state, the record card and the clipboard line. Blazon records come from chunks loaded
 * on demand and are split at their first "$" into comment and blazon; both FicheFamille and
 * Copiefamille check the family number before touching them.
 */
#include "search/FamilyInfo.h"

#include "base/Base.h"
#include "base/BlazonChunks.h"
#include "base/Catalogue.h"
#include "search/WordLookup.h"

namespace armorist::search {

namespace {

bool horsBase(int nf, const base::Base &base)
{
    // Valid families run from 0 to nbFamilles - 1.
    return nf < 0 || nf >= base.nbFamilles;
}

// The blazon record split at its first "$"; without one, it is all blazon.
void separer(const QString &ligne, QString &com, QString &bla)
{
    // Only the first dollar splits: "a$b$c" gives comment "a" and blazon "b$c"; "d'or" gives an
    // empty comment and the whole line as blazon.
    const qsizetype dollar = ligne.indexOf(u'$');
    com = dollar < 0 ? QString() : ligne.left(dollar);
    bla = dollar < 0 ? ligne : ligne.mid(dollar + 1);
}

} // namespace

int ChercheNom(QStringView texte, const base::Base &base)
{
    return ChercheBloc(texte, base.nbFamilles, base.tsIdxFam, base.tsFamNom);
}

QString EtatFamille(int nf, int coter, const base::Base &base, const base::Catalogue &catalogue)
{
    // Any coter other than 0 selects tabArmD.
    const base::SelectionTable &table = coter == 0 ? catalogue.tabArmG : catalogue.tabArmD;
    const qsizetype rang = catalogue.rang(base.tsFamRef.value(nf));
    if (rang < 0 || std::size_t(rang) >= table.size())
        return QStringLiteral("P");
    // Column 5 of the armorial's selection row is returned as stored.
    return table[std::size_t(rang)][5];
}

Txtresu FicheFamille(int nf, const base::Base &base, const base::Catalogue &catalogue,
                     base::BlazonChunks &chunks)
{
    Txtresu fiche;
    if (horsBase(nf, base))
        return fiche;
    fiche.nom = base.tsFamNom.value(nf).toString();
    fiche.arm = catalogue.tsArmVolRefs.value(catalogue.volume(base.tsFamRef.value(nf)));
    separer(chunks.TexteFamille(nf), fiche.com, fiche.bla);
    return fiche;
}

QString Copiefamille(int nf, const base::Base &base, const base::Catalogue &catalogue,
                     base::BlazonChunks &chunks)
{
    if (horsBase(nf, base))
        return {};
    QString com;
    QString bla;
    separer(chunks.TexteFamille(nf), com, bla);
    const QString titre = catalogue.tsArmVolTitres.value(catalogue.volume(base.tsFamRef.value(nf)));
    // The blanks are always added, so an empty comment leaves two blanks side by side.
    return base.tsFamNom.value(nf).toString() + u' ' + titre + u' ' + com + u' ' + bla;
}

} // namespace armorist::search
