#pragma once

#include "net/FetchSettings.h"
#include "net/FileCache.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace armorist::net {

// One fetch that gave nothing: the address without its credentials, and why.
struct FetchFailure
{
    QString url;
    QString reason;
};

// A text file read from the cache because the server could not be reached.
struct CachedCopy
{
    QString url;    // without credentials
    QString reason; // why the server could not be reached
    QDateTime cachedOn;

    // "server unreachable (Couldn't connect to server): using the copy of
    // http://example.org/integral/armorist/bases/ARX102 cached on 2026-12-13 06:40"
    QString text() const;
    // The local date and time of the copy: "2026-12-13 06:40".
    QString cachedOnText() const;
};

// Fetches whole files and JPEG pictures from the content server (http, https, file URLs),
// synchronously. A failed fetch (no connection, HTTP status >= 400, time-out, too slow, too
// large once decompressed) gives an empty result and is recorded in failures(); nothing is
// thrown. The fetches of one Fetcher share their connections: the start-up's files come through
// one kept-alive connection. One thread at a time.
//
// With a cache folder in the settings, the text files of http and https addresses are kept in
// it, and each fetch asks the server whether its copy is still current (If-None-Match,
// If-Modified-Since): "304 Not Modified" reads the copy, after checking its length and
// checksum (a damaged copy is fetched again whole). When the server cannot be reached at all
// (refused, unknown host, time-out) a valid copy stands in for the file, and is recorded in
// cachedCopies(); an HTTP error is a failure, copy or not. Pictures are never kept.
class Fetcher
{
  public:
    explicit Fetcher(FetchSettings settings = {});

    QByteArray chargerTexte(const QString &url);
    // A null image when the fetch fails or the bytes are not a JPEG picture.
    QImage chargerImage(const QString &url);

    const QList<FetchFailure> &failures() const { return m_failures; }
    void clearFailures() { m_failures.clear(); }

    // The files read from the cache because the server could not be reached, in order.
    const QList<CachedCopy> &cachedCopies() const { return m_cachedCopies; }
    // Told of each such file as it is read (the user must know what is not current).
    void setCachedCopyNotice(std::function<void(const CachedCopy &)> notice);

    // Asked before each transfer and often while one runs: true ends it at once, as a failure
    // "interrupted" (the user quits during the start-up). Empty: nothing interrupts.
    void setInterruption(std::function<bool()> interruption);

  private:
    QByteArray chargerParCache(const QString &url);

    FetchSettings m_settings;
    std::optional<FileCache> m_cache;
    std::shared_ptr<void> m_connexions; // libcurl's CURLSH holding the open connections
    QList<FetchFailure> m_failures;
    QList<CachedCopy> m_cachedCopies;
    std::function<bool()> m_interruption;
    std::function<void(const CachedCopy &)> m_cachedCopyNotice;
};

// The address with any user-info removed: the only form that may be shown or logged.
QString urlForDisplay(const QString &url);

// "scheme://host:port" of an http or https address, the port written out even when it is the
// scheme's default; empty for any other address. Credentials go only to their own origin.
// "http://u:p@Example.org/x/" -> "http://example.org:80"
QString originOf(const QString &url);

} // namespace armorist::net
