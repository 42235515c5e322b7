#include "search/ResultFile.h"

#include "base/SortedList.h"
#include "text/Encoding.h"

#include <QDir>
#include <QSaveFile>

namespace armorist::search {

namespace {

constexpr qsizetype longueurNomMax = 150;

bool refuse(QChar c)
{
    return c == u'\\' || c == u'/' || c == u'<' || c == u'>' || c == u':' || c == u'?' ||
           c == u'"' || c == u'|' || c.unicode() < 0x20 || c.unicode() == 0x7F;
}

QByteArray lignes(const QStringList &textes)
{
    QString tout;
    for (const QString &t : textes)
        tout += t + QLatin1String("\r\n");
    return text::toWindows1252(tout);
}

} // namespace

QString nomFichierResultats(QStringView saisie)
{
    QString nom;
    for (const QChar c : saisie) {
        if (c == u'*')
            nom += QLatin1String("{cl}");
        else
            nom += refuse(c) ? QChar(u'-') : c;
    }
    nom.truncate(longueurNomMax);
    if (!nom.isEmpty() && nom.back().isHighSurrogate())
        nom.chop(1);
    // A leading dot would hide the file from the list of result files.
    for (qsizetype i = 0; i < nom.size() && nom[i] == u'.'; ++i)
        nom[i] = u'-';
    return nom;
}

QByteArray contenuFichierResultats(const QStringList &noms, const OptionsFichier &options)
{
    QStringList retenus = noms;
    if (options.sansDoublon) {
        base::SortedList tries;
        for (const QString &nom : noms)
            tries.add(nom);
        retenus = tries.items();
    }
    if (!options.uneLigne)
        return lignes(retenus);
    if (retenus.isEmpty())
        return {};
    return lignes({retenus.join(QLatin1String(", ")) + u'.'});
}

QByteArray contenuFichierDetaille(const std::vector<Txtresu> &fiches)
{
    QStringList textes;
    for (const Txtresu &fiche : fiches)
        textes << fiche.nom << fiche.arm << fiche.com << fiche.bla << QString();
    return lignes(textes);
}

QString ecrireFichierResultats(const QString &dossier, QStringView saisie,
                               const QByteArray &contenu, QString *erreur)
{
    const QString nom = nomFichierResultats(saisie);
    if (nom.isEmpty()) {
        if (erreur)
            *erreur = QStringLiteral("empty file name");
        return {};
    }
    const QString chemin = QDir(dossier).absoluteFilePath(nom + QLatin1String(".txt"));
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(contenu) != contenu.size() ||
        !fichier.commit()) {
        if (erreur)
            *erreur = fichier.errorString();
        return {};
    }
    return chemin;
}

} // namespace armorist::search
