#include "search/ResultFile.h"

#include "base/SortedList.h"
#include "text/Encoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <optional>

#include <unistd.h>

namespace armorist::search {

namespace {

constexpr qsizetype longueurNomMax = 150;
// What a file system takes for one name, in bytes of the local encoding, extension included.
constexpr qsizetype octetsNomMax = 255;
const QString extension = QStringLiteral(".txt");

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

// Writes all the bytes; on failure, the system's reason (a full disk, a size limit), which
// QFile reduces to "Unknown error" after a short write.
std::optional<QString> ecrireTout(int descripteur, const QByteArray &octets)
{
    qsizetype ecrits = 0;
    while (ecrits < octets.size()) {
        const ssize_t n =
            ::write(descripteur, octets.constData() + ecrits, size_t(octets.size() - ecrits));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return qt_error_string(errno);
        ecrits += n;
    }
    return std::nullopt;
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
    // Whole characters only, and few enough bytes for the file system: 150 accented letters
    // take 300 in UTF-8.
    if (!nom.isEmpty() && nom.back().isHighSurrogate())
        nom.chop(1);
    while (QFile::encodeName(nom + extension).size() > octetsNomMax)
        nom.chop(nom.back().isLowSurrogate() ? 2 : 1);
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
    const auto echec = [erreur](const QString &raison) {
        if (erreur)
            *erreur = raison;
        return QString();
    };
    const QString nom = nomFichierResultats(saisie);
    if (nom.isEmpty())
        return echec(QStringLiteral("empty file name"));
    const QString chemin = QDir(dossier).absoluteFilePath(nom + extension);
    // The content goes to a new file beside the old one, which is then renamed over it: the
    // old file stays whole until the new one is complete, and the rename replaces the name
    // itself, so that a symbolic link planted in the folder is replaced, never followed out.
    QTemporaryFile fichier(QDir(dossier).absoluteFilePath(QStringLiteral(".armorist-XXXXXX")));
    if (!fichier.open())
        return echec(fichier.errorString());
    const QFileInfo ancien(chemin);
    fichier.setPermissions(ancien.exists() && !ancien.isSymLink()
                               ? ancien.permissions()
                               : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                     QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (const auto raison = ecrireTout(fichier.handle(), contenu))
        return echec(*raison);
    if (::fsync(fichier.handle()) != 0)
        return echec(qt_error_string(errno));
    fichier.close();
    if (::rename(QFile::encodeName(fichier.fileName()).constData(),
                 QFile::encodeName(chemin).constData()) != 0)
        return echec(qt_error_string(errno));
    fichier.setAutoRemove(false);
    return chemin;
}

} // namespace armorist::search
