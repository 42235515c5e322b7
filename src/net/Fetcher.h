#pragma once

#include "net/FetchSettings.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>

namespace armorist::net {

// One fetch that gave nothing: the address without its credentials, and why.
struct FetchFailure
{
    QString url;
    QString reason;
};

// Fetches whole files and JPEG pictures from the content server (http, https, file URLs),
// synchronously. A failed fetch (no connection, HTTP status >= 400, time-out) gives an empty
// result and is recorded in failures(); nothing is thrown. The fetches of one Fetcher share
// their connections: the start-up's files come through one kept-alive connection. One thread
// at a time.
class Fetcher
{
  public:
    explicit Fetcher(FetchSettings settings = {});

    QByteArray chargerTexte(const QString &url);
    // A null image when the fetch fails or the bytes are not a JPEG picture.
    QImage chargerImage(const QString &url);

    const QList<FetchFailure> &failures() const { return m_failures; }
    void clearFailures() { m_failures.clear(); }

  private:
    FetchSettings m_settings;
    std::shared_ptr<void> m_connexions; // libcurl's CURLSH holding the open connections
    QList<FetchFailure> m_failures;
};

// The address with any user-info removed: the only form that may be shown or logged.
QString urlForDisplay(const QString &url);

} // namespace armorist::net
