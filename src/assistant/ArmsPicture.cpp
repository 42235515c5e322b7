/*
 * Computes where a picture sits when scaled to fit a box with its proportions kept, and reads a
 * picture file through Qt, handing back the reader's error text on failure.
 */
#include "assistant/ArmsPicture.h"

#include <QImageReader>

namespace armorist::assistant {

QRect ajusterImage(QSize image, QSize boite)
{
    // A zero side would make the ratios below meaningless.
    if (image.isEmpty() || boite.isEmpty())
        return {};
    const double W = image.width();
    const double H = image.height();
    const int BW = boite.width();
    const int BH = boite.height();
    if (H / BH >= W / BW) {
        const int largeur = int(W * BH / H);
        return {(BW - largeur) / 2, 0, largeur, BH};
    }
    const int hauteur = int(H * BW / W);
    return {0, (BH - hauteur) / 2, BW, hauteur};
}

QImage lireImage(const QString &fichier, QString &erreur)
{
    QImageReader lecteur(fichier);
    lecteur.setDecideFormatFromContent(true);
    QImage image = lecteur.read();
    if (image.isNull())
        erreur = lecteur.errorString();
    return image;
}

} // namespace armorist::assistant
