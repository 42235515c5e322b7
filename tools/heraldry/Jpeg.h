#pragma once

#include <QImage>
#include <QString>

namespace armorist::content {

// Writes the image as a baseline JPEG (quality 1..100, 4:2:0). False when the image is null
// or the file cannot be written.
bool writeJpeg(const QImage &image, const QString &path, int quality);

} // namespace armorist::content
