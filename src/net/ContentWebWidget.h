#pragma once

#include "net/FetchSettings.h"

#include <QUrl>
#include <QWebEngineView>

class QAuthenticator;
class QWebEngineLoadingInfo;

namespace armorist::net {

// A web view of the content server's pages (help, dictionary, General Armorial). It answers a
// server's authentication challenge with the configured credentials, only for the origin
// (scheme, host, port) they were configured for and only once per page load; it never puts them in
// an address, so they appear in no URL, history entry or signal. A page that cannot be shown
// (no connection, missing file, HTTP error, refused credentials) is replaced by a short page
// that names the file and the reason, so the view is never left blank.
class ContentWebWidget final : public QWebEngineView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContentWebWidget)

  public:
    explicit ContentWebWidget(QWidget *parent = nullptr);
    ~ContentWebWidget() override;

    // The credentials to answer a challenge with, for fetch.credentialsOrigin only.
    void configurer(const FetchSettings &fetch);

    // Loads address, its user-info removed first.
    void naviguer(const QString &address);
    // Back and forward in the history; without a step in that direction nothing happens.
    void precedent();
    void suivant();

    // The last page that failed to show and why; empty after a page that loaded.
    const QString &echecAdresse() const { return m_echecAdresse; }
    const QString &echecRaison() const { return m_echecRaison; }

  signals:
    // Back or forward became available or unavailable.
    void precedentDisponible(bool disponible);
    void suivantDisponible(bool disponible);
    // A page could not be shown: its address (without credentials) and why.
    void echec(const QString &adresse, const QString &raison);

  private:
    void repondreAuthentification(const QUrl &url, QAuthenticator *authenticator);
    void chargementChange(const QWebEngineLoadingInfo &info);
    void afficherEchec(const QUrl &url, const QString &raison);

    FetchSettings m_fetch;
    // The page load whose challenge was already answered: a second challenge for it means the
    // credentials were refused.
    QUrl m_dejaRepondu;
    bool m_refuse = false;
    // The failure message is being loaded: its own notifications are not a page's.
    bool m_message = false;
    QString m_echecAdresse;
    QString m_echecRaison;
};

} // namespace armorist::net
