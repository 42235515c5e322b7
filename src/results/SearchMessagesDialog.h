#pragma once

#include "results/ListContext.h"

#include <QList>

class QWidget;

namespace armorist::results {

// Shows, in order, what a search asks to tell the user (search::Search::messages): each row of
// the language table in its own box (row 142 as information, the others as warnings), and the
// wildcard message for search::message::tropJokers.
void afficherMessagesRecherche(QWidget *parent, const QList<int> &messages, const Textes &texte);

} // namespace armorist::results
