#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace armorist::net {

// What an entry of the cache says about its body, read without the body.
struct CacheEntry
{
    QString path; // the entry's file
    QString url;  // the address without credentials
    QByteArray etag;
    QByteArray lastModified;
    QDateTime stored; // when the body was written, UTC
    qint64 length = 0;
    quint64 checksum = 0; // XXH3 64-bit of the body
    qint64 bodyOffset = 0;
};

// Copies of fetched text files on disk, one file per address: a short text header (the
// address without its credentials, the server's validators, the date, the length and a
// checksum of the body), a blank line, then the body exactly as received. An entry is
// replaced whole (written beside it and renamed), so that a crash leaves the old entry or the
// new one, never a part; what a power cut could still damage fails the length or checksum
// test. The folder is the user's alone (0700, files 0600).
//
//   ARMORIST-CACHE 1
//   url http://example.org/integral/armorist/bases/ARX102
//   etag "5f1d-61e0"
//   last-modified Sun, 13 Dec 2026 06:40:00 GMT
//   stored 2026-12-13T06:40:12Z
//   length 24349
//   xxh3 9a0c4d3b1e2f5a67
//
//   <body>
class FileCache
{
  public:
    explicit FileCache(QString folder);

    // GenericCacheLocation/armorist: $XDG_CACHE_HOME/armorist, else ~/.cache/armorist.
    static QString defaultFolder();

    const QString &folder() const { return m_folder; }

    // The header of url's entry; nothing when there is none or it cannot be read as one.
    std::optional<CacheEntry> entry(const QString &url) const;
    // The body of an entry, read into one buffer of its length and checked against its
    // checksum; nothing when the file is shorter or longer, unreadable, or its bytes changed.
    std::optional<QByteArray> body(const CacheEntry &entry) const;
    // Writes (or replaces) url's entry. A validator holding a line end is not stored (nor is
    // the entry). False when nothing could be written; any older entry is then removed, so
    // that it cannot stand for the newer file later.
    bool store(const QString &url, const QByteArray &body, const QByteArray &etag,
               const QByteArray &lastModified);
    void remove(const QString &url);

  private:
    QString entryPath(const QString &url) const;

    QString m_folder;
};

} // namespace armorist::net
