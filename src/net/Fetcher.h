#pragma once

#include "net/FetchSettings.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace armorist::net {

// One fetch that gave nothing: the address without its credentials, and why.
struct FetchFailure
{
    QString url;
    QString reason;
};

// Fetches whole files and JPEG pictures from the content server (http, https, file URLs),
// synchronously. A failed fetch (no connection, HTTP status >= 400, time-out, too slow, too
// large once decompressed) gives an empty result and is recorded in failures(); nothing is
// thrown. The fetches of one Fetcher share their connections: the start-up's files come through
// one kept-alive connection. One thread at a time.
class Fetcher
{
  public:
    explicit Fetcher(FetchSettings settings = {});

    QByteArray chargerTexte(const QString &url);
    // A null image when the fetch fails or the bytes are not a JPEG picture.
    QImage chargerImage(const QString &url);

    const QList<FetchFailure> &failures() const { return m_failures; }
    void clearFailures() { m_failures.clear(); }

    // Asked before each transfer and often while one runs: true ends it at once, as a failure
    // "interrupted" (the user quits during the start-up). Empty: nothing interrupts.
    void setInterruption(std::function<bool()> interruption);

  private:
    FetchSettings m_settings;
    std::shared_ptr<void> m_connexions; // libcurl's CURLSH holding the open connections
    QList<FetchFailure> m_failures;
    std::function<bool()> m_interruption;
};

// The address with any user-info removed: the only form that may be shown or logged.
QString urlForDisplay(const QString &url);

// "scheme://host:port" of an http or https address, the port written out even when it is the
// scheme's default; empty for any other address. Credentials go only to their own origin.
// "http://u:p@Example.org/x/" -> "http://example.org:80"
QString originOf(const QString &url);

} // namespace armorist::net
