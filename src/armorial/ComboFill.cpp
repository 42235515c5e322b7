#include "armorial/ComboFill.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace armorist::armorial {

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
    box->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

void remplirOuDesactiver(QComboBox *box, const QStringList &items)
{
    remplir(box, items);
    box->setEnabled(!items.isEmpty());
}

} // namespace armorist::armorial
