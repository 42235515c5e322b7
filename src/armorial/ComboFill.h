#pragma once

#include <QStringList>

class QComboBox;
class QWidget;

// How the General Armorial pages fill their selection boxes.
namespace armorist::armorial {

// A box of the views, named name; the user's choices run its handler through activated().
QComboBox *boiteSelection(QWidget *parent, const char *name);
// Gives items to box without running its handler, and selects the first.
void remplir(QComboBox *box, const QStringList &items);
// The same for a box that is disabled while it has no items.
void remplirOuDesactiver(QComboBox *box, const QStringList &items);

} // namespace armorist::armorial
