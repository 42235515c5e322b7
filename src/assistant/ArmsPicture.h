#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace armorist::assistant {

// Where a picture of size image goes, stretched, in a box: as high as the box and centred
// across when it is relatively taller, else as wide and centred down; sizes truncated.
// 400 x 600 into 300 x 300 -> (50, 0, 200, 300); 600 x 400 -> (0, 50, 300, 200).
QRect ajusterImage(QSize image, QSize boite);

// Reads a picture in any format that Qt's image plug-ins know (the format is found from the
// content, not from the name). A null image when it cannot be read, erreur then says why.
QImage lireImage(const QString &fichier, QString &erreur);

} // namespace armorist::assistant
