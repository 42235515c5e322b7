#pragma once

#include "search/FamilyInfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace armorist::search {

struct OptionsFichier
{
    bool sansDoublon = false; // ck_ssdoublon: sorted, no name twice (letter case ignored)
    bool uneLigne = false;    // ck_uneligne: "A, B, C." on one line
};

// The file name (without ".txt") made from the text of memo_ResN: "\", "/", "<" and ">" become
// "-", "*" becomes "{cl}", then the name is cut to 150 characters, and to fewer when the name
// with ".txt" would pass the 255 bytes that a file system takes. The characters that a file
// system refuses or that would make the name a path (":", "?", '"', "|", control characters)
// become "-" too, and so do leading dots (hidden files), so that the file always lands, visible,
// in the results folder.
// "lion* (or argent)" -> "lion{cl} (or argent)".
QString nomFichierResultats(QStringView saisie);

// The content of a result file: the names in result order (or sorted without duplicates),
// one per line or all on one line, in Windows-1252 with CR LF line ends.
QByteArray contenuFichierResultats(const QStringList &noms, const OptionsFichier &options);

// The detailed file: for each family, its name, reference, comment, blazon and an empty line.
QByteArray contenuFichierDetaille(const std::vector<Txtresu> &fiches);

// Writes (or replaces) dossier/<name>.txt; nothing when the name is empty. A symbolic link of
// that name is replaced by the file, never followed. On success the full path is returned; on
// failure an empty text, with the system's reason in erreur.
QString ecrireFichierResultats(const QString &dossier, QStringView saisie,
                               const QByteArray &contenu, QString *erreur = nullptr);

} // namespace armorist::search
