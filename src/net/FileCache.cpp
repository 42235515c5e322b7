#include "net/FileCache.h"

#include "net/Fetcher.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <xxhash.h>

#include <cstdio>
#include <new>

namespace armorist::net {

namespace {

const QByteArray magic = QByteArrayLiteral("ARMORIST-CACHE 1");
// A header is a few hundred bytes; anything longer is not one of ours.
constexpr qint64 maxHeaderLine = 2048;
constexpr int maxHeaderLines = 16;

quint64 checksumOf(const QByteArray &bytes)
{
    return XXH3_64bits(bytes.constData(), std::size_t(bytes.size()));
}

// A value that goes back to the server in a request header: no line end may come with it.
bool singleLine(const QByteArray &value)
{
    return !value.contains('\r') && !value.contains('\n');
}

} // namespace

FileCache::FileCache(QString folder) : m_folder(std::move(folder)) {}

QString FileCache::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/armorist");
}

QString FileCache::entryPath(const QString &url) const
{
    // Named after the address without its credentials, which go nowhere near the disk.
    const QByteArray key =
        QCryptographicHash::hash(urlForDisplay(url).toUtf8(), QCryptographicHash::Sha256);
    return m_folder + u'/' + QString::fromLatin1(key.toHex().left(40));
}

std::optional<CacheEntry> FileCache::entry(const QString &url) const
{
    CacheEntry entry;
    entry.path = entryPath(url);
    QFile file(entry.path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.readLine(maxHeaderLine) != magic + '\n')
        return std::nullopt;
    bool hasLength = false;
    bool hasChecksum = false;
    for (int i = 0; i < maxHeaderLines; ++i) {
        const QByteArray line = file.readLine(maxHeaderLine);
        if (!line.endsWith('\n'))
            return std::nullopt;
        if (line == "\n") {
            entry.bodyOffset = file.pos();
            // The header is of this address, not of another one with the same name.
            if (!hasLength || !hasChecksum || entry.url != urlForDisplay(url) ||
                !entry.stored.isValid())
                return std::nullopt;
            return entry;
        }
        const qsizetype space = line.indexOf(' ');
        const QByteArray key = line.left(space);
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1).chopped(1);
        bool ok = true;
        if (key == "url") {
            entry.url = QString::fromUtf8(value);
        } else if (key == "etag") {
            entry.etag = value;
        } else if (key == "last-modified") {
            entry.lastModified = value;
        } else if (key == "stored") {
            entry.stored = QDateTime::fromString(QString::fromLatin1(value), Qt::ISODate);
        } else if (key == "length") {
            entry.length = value.toLongLong(&ok);
            hasLength = ok && entry.length >= 0;
        } else if (key == "xxh3") {
            entry.checksum = value.toULongLong(&ok, 16);
            hasChecksum = ok;
        }
        if (!ok || !singleLine(value))
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QByteArray> FileCache::body(const CacheEntry &entry) const
{
    // Unbuffered: the body goes straight from the file into its one buffer.
    QFile file(entry.path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        file.size() != entry.bodyOffset + entry.length || !file.seek(entry.bodyOffset))
        return std::nullopt;
    try {
        QByteArray bytes(qsizetype(entry.length), Qt::Uninitialized);
        if (file.read(bytes.data(), entry.length) != entry.length ||
            checksumOf(bytes) != entry.checksum)
            return std::nullopt;
        return bytes;
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

bool FileCache::store(const QString &url, const QByteArray &body, const QByteArray &etag,
                      const QByteArray &lastModified)
{
    const QString path = entryPath(url);
    if (!singleLine(etag) || !singleLine(lastModified) || !QDir().mkpath(m_folder) ||
        !QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        QFile::remove(path);
        return false;
    }
    QByteArray header = magic + "\nurl " + urlForDisplay(url).toUtf8() + '\n';
    if (!etag.isEmpty())
        header += "etag " + etag + '\n';
    if (!lastModified.isEmpty())
        header += "last-modified " + lastModified + '\n';
    header += "stored " + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1() +
              "\nlength " + QByteArray::number(body.size()) + "\nxxh3 " +
              QByteArray::number(checksumOf(body), 16) + "\n\n";

    // Written beside the entry under a name of its own (0600), then renamed over it: readers
    // see the old entry or the new one. Not synced to disk: what a power cut could leave half
    // written fails the length or checksum test and is fetched again, where a sync would cost
    // the first start several times what writing the copies does.
    QTemporaryFile file(m_folder + QStringLiteral("/XXXXXX.part"));
    const bool written = file.open() && file.write(header) == header.size() &&
                         file.write(body) == body.size() && file.flush() &&
                         std::rename(QFile::encodeName(file.fileName()).constData(),
                                     QFile::encodeName(path).constData()) == 0;
    file.setAutoRemove(!written);
    if (!written)
        QFile::remove(path);
    return written;
}

void FileCache::remove(const QString &url)
{
    QFile::remove(entryPath(url));
}

} // namespace armorist::net
