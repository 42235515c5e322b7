/*
 * Helpers that build the selection panels and boxes of the armorial pages and fill boxes quietly.
 * remplir blocks the box's signals while it clears the box, adds the items and selects the first,
 * so filling a box never reaches handlers connected to its signals.
 */
#include "armorial/ComboFill.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace armorist::armorial {

QWidget *panneauSelection(QWidget *parent, const char *name, const QString &titre,
                          QFormLayout *&form)
{
    auto *panel = nomme(new QWidget(parent), name);
    auto *colonne = new QVBoxLayout(panel);
    // QLabel detects the rich text, so the title shows in bold above the form.
    colonne->addWidget(new QLabel(QStringLiteral("<b>") + titre + QStringLiteral("</b>"), panel));
    form = new QFormLayout;
    colonne->addLayout(form);
    // The stretch keeps the form at the top when the panel is taller than its rows.
    colonne->addStretch(1);
    return panel;
}

QComboBox *boiteSelection(QWidget *parent, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setMinimumContentsLength(30);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

void remplir(QComboBox *box, const QStringList &items)
{
    const QSignalBlocker silence(box);
    box->clear();
    box->addItems(items);
    // An empty list leaves no item selected, so currentIndex reads -1.
    box->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

void remplirOuDesactiver(QComboBox *box, const QStringList &items)
{
    remplir(box, items);
    // A disabled box is what the page-name functions read as "first item", for example in
    // pageClasses.
    box->setEnabled(!items.isEmpty());
}

} // namespace armorist::armorial
