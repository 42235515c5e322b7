/*
 * Shows each message code of a search in its own modal box, in the order of the list, titled with
 * the title of the parent's window.
 */
#include "results/SearchMessagesDialog.h"

#include "search/Messages.h"

#include <QMessageBox>

namespace armorist::results {

void afficherMessagesRecherche(QWidget *parent, const QList<int> &messages, const Textes &texte)
{
    // With no parent, every box gets an empty title. An empty list shows no box.
    const QString titre = parent ? parent->window()->windowTitle() : QString();
    for (int message : messages) {
        if (message == search::message::tropJokers)
            QMessageBox::information(parent, titre, search::texteTropJokers());
        else if (message == search::message::aucunBlason ||
                 message == search::message::paysArmoriauxSeuls)
            QMessageBox::information(parent, titre, texte(message));
        else
            QMessageBox::warning(parent, titre, texte(message));
    }
}

} // namespace armorist::results
