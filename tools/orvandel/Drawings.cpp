/*
 * Paints each armorial entry's arms and saves two JPEGs of it: the painting as is, and an
 * aged-paper version produced by originalStyle. writeDrawings first creates every register folder
 * under both jpgmod and jpgorig. It then paints each entry once and derives the aged copy from
 * that painting. Any folder or file failure throws std::runtime_error, which stops the run and
 * leaves earlier files in place.
 */
#include "orvandel/Drawings.h"

#include "heraldry/ArmsPainter.h"
#include "heraldry/Jpeg.h"

#include <QDir>

#include <stdexcept>

namespace armorist::content {

namespace {

void saveJpeg(const QImage &image, const QString &path, int quality)
{
    if (!writeJpeg(image, path, quality))
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

QImage originalStyle(const QImage &modern, quint32 seed)
{
    // Per channel: three fifths of a brown ink wash (ink where the drawing is dark, paper
    // where it is light) and two fifths of the colour dimmed to the paper's tone.
    constexpr int paper[3] = {238, 226, 196};
    constexpr int ink[3] = {62, 42, 24};
    int wash[3][256];
    int faded[3][256];
    for (int c = 0; c < 3; ++c) {
        for (int v = 0; v < 256; ++v) {
            // Ink at dark levels blends to paper at light ones; for red, v=0 gives 62*3/5=37 and
            // v=255 gives 238*3/5=142.
            wash[c][v] = (ink[c] + (paper[c] - ink[c]) * v / 255) * 3 / 5;
            // White red gives 255*238/255*2/5=95, so a white pixel comes out near 142+95=237,
            // close to the paper tone.
            faded[c][v] = v * paper[c] / 255 * 2 / 5;
        }
    }
    // The grain state advances once per pixel in row order, so the same seed and image give the
    // same grain.
    quint32 grain = seed * 2654435761u + 1; // a plain linear congruential grain is enough
    QImage sheet = modern.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < sheet.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(sheet.scanLine(y));
        for (int x = 0; x < sheet.width(); ++x) {
            grain = grain * 1664525u + 1013904223u;
            // The top four bits give 0..15, so noise runs from -8 to 7.
            const int noise = int(grain >> 28) - 8;
            const int colour[3] = {int(line[x] >> 16 & 0xff), int(line[x] >> 8 & 0xff),
                                   int(line[x] & 0xff)};
            // The weights sum to 32, so the shift keeps light within 0..255 and usable as a table
            // index.
            const int light = (colour[0] * 11 + colour[1] * 16 + colour[2] * 5) >> 5;
            // After three 8-bit shifts this 0xff ends in the alpha byte, with red, green and blue
            // below it.
            QRgb out = 0xff;
            for (int c = 0; c < 3; ++c) {
                const int v = wash[c][light] + faded[c][colour[c]] + noise;
                // Noise can push a sum outside 0..255, hence the clamp.
                out = out << 8 | QRgb(v < 0 ? 0 : v > 255 ? 255 : v);
            }
            line[x] = out;
        }
    }
    return sheet;
}

int writeDrawings(const QString &folder, const GeneralArmorial &armorial)
{
    for (const ArmorialRegister &reg : armorial.registers) {
        for (const char *set : {"/jpgmod/", "/jpgorig/"}) {
            if (!QDir().mkpath(folder % QLatin1String(set) % reg.gis))
                throw std::runtime_error("cannot create the drawing folders under " +
                                         folder.toStdString());
        }
    }
    int written = 0;
    for (const ArmorialEntry &entry : armorial.entries) {
        const QString file =
            entry.imageCode.left(3) % u'/' % entry.imageCode % QStringLiteral(".jpg");
        const QImage modern = paintArms(entry.arms, drawingWidth, drawingHeight);
        saveJpeg(modern, folder % QStringLiteral("/jpgmod/") % file, 88);
        // The count of files written so far is the seed, so entries get seeds 0, 2, 4 and so on,
        // each with distinct grain.
        saveJpeg(originalStyle(modern, quint32(written)),
                 folder % QStringLiteral("/jpgorig/") % file, 80);
        written += 2;
    }
    // This is twice the number of entries.
    return written;
}

} // namespace armorist::content
