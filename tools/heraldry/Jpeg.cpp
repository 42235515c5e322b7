#include "heraldry/Jpeg.h"

#include <QFile>

#include <turbojpeg.h>

#include <memory>

namespace armorist::content {

bool writeJpeg(const QImage &image, const QString &path, int quality)
{
    if (image.isNull())
        return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitCompress(), tjDestroy);
    if (!handle)
        return false;
    unsigned char *jpeg = nullptr;
    unsigned long size = 0;
    // Rows of a QImage are 4-byte aligned: the pitch is bytesPerLine, not width * 3.
    const int rc =
        tjCompress2(handle.get(), rgb.constBits(), rgb.width(), int(rgb.bytesPerLine()),
                    rgb.height(), TJPF_RGB, &jpeg, &size, TJSAMP_420, quality, TJFLAG_ACCURATEDCT);
    const std::unique_ptr<unsigned char, void (*)(unsigned char *)> buffer(jpeg, tjFree);
    if (rc != 0)
        return false;
    // A plain file, not QSaveFile: thousands of pictures each forced to disk cost seconds, and
    // the whole tree is written into a scratch folder that is moved into place when complete.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char *>(buffer.get()), qint64(size)) == qint64(size);
}

} // namespace armorist::content
