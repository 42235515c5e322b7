#pragma once

#include <QStringList>

class QComboBox;
class QFormLayout;
class QString;
class QWidget;

// How the General Armorial pages make and fill their selection boxes.
namespace armorist::armorial {

// widget, named name.
template <typename T> T *nomme(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A selection panel named name: its title in bold over the form (returned in form) that takes
// its boxes.
QWidget *panneauSelection(QWidget *parent, const char *name, const QString &titre,
                          QFormLayout *&form);

// A box of the views, named name; the user's choices run its handler through activated().
QComboBox *boiteSelection(QWidget *parent, const char *name);
// Gives items to box without running its handler, and selects the first.
void remplir(QComboBox *box, const QStringList &items);
// The same for a box that is disabled while it has no items.
void remplirOuDesactiver(QComboBox *box, const QStringList &items);

} // namespace armorist::armorial
