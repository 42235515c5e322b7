#pragma once

#include <QString>
#include <QStringView>

namespace armorist::base {
struct Base;
class BlazonChunks;
class Catalogue;
} // namespace armorist::base

namespace armorist::search {

// One found family as the lists and the result files show it.
struct Txtresu
{
    QString nom; // the name line (tsFamNom)
    QString arm; // the reference of its armorial volume
    QString com; // the comment of its blazon record
    QString bla; // the blazon text
};

// The first family whose name, folded by DesaccentuerMaj, begins with the folded text; the
// search runs through the block of the text's first one to three letters in the trigram index.
// A one-character text gives the start of its block. -1 when no name begins so, or for "".
int ChercheNom(QStringView texte, const base::Base &base);

// "A" when the family's armorial is selected in the side's table (coter 0: tabArmG, 1: tabArmD),
// else "P"; an armorial that the catalogue lacks is "P".
QString EtatFamille(int nf, int coter, const base::Base &base, const base::Catalogue &catalogue);

// Name, volume reference, comment and blazon of a family (its blazon chunk is fetched on first
// use). Empty for a family number out of range.
Txtresu FicheFamille(int nf, const base::Base &base, const base::Catalogue &catalogue,
                     base::BlazonChunks &chunks);

// One line for the clipboard: name, volume title, comment and blazon, separated by blanks that
// are written also around empty parts. Empty for a family number out of range.
QString Copiefamille(int nf, const base::Base &base, const base::Catalogue &catalogue,
                     base::BlazonChunks &chunks);

} // namespace armorist::search
