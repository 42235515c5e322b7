/*
 * Stores the number and the language row on the label as dynamic properties, so the label can be
 * rewritten from its own state. afficherCompte sets both and writes the text; retraduireComptes
 * rewrites every descendant label that carries a row.
 */
#include "results/CountLabel.h"

#include <QLabel>

namespace armorist::results {

namespace {

const char *const proprieteNombre = "compte";
const char *const proprieteRow = "compteRow";

void ecrire(QLabel *label, const Textes &texte)
{
    // Without texts, only the number is shown.
    label->setText(QString::number(label->property(proprieteNombre).toLongLong()) +
                   (texte ? texte(label->property(proprieteRow).toInt()) : QString()));
}

} // namespace

void afficherCompte(QLabel *label, qint64 nombre, int row, const Textes &texte)
{
    label->setProperty(proprieteNombre, nombre);
    label->setProperty(proprieteRow, row);
    ecrire(label, texte);
}

void retraduireComptes(const QWidget *racine, const Textes &texte)
{
    for (QLabel *label : racine->findChildren<QLabel *>()) {
        if (label->property(proprieteRow).isValid())
            ecrire(label, texte);
    }
}

} // namespace armorist::results
