#pragma once

#include "results/ListContext.h"

#include <QtGlobal>

class QLabel;
class QWidget;

namespace armorist::results {

// A count label shows a number followed by a row of the language table (" familles",
// " famille"). The label keeps both, so that a change of language rewrites it.
void afficherCompte(QLabel *label, qint64 nombre, int row, const Textes &texte);

// Rewrites every count label under racine in the current language.
void retraduireComptes(const QWidget *racine, const Textes &texte);

} // namespace armorist::results
