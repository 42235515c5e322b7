#include "net/ContentWebWidget.h"

#include "net/Fetcher.h"

#include <QAction>
#include <QAuthenticator>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace armorist::net {

ContentWebWidget::ContentWebWidget(QWidget *parent) : QWebEngineView(parent)
{
    // An off-the-record profile of its own: nothing is written to disk, and credentials that
    // this view accepted are never offered by another view.
    auto *p = new QWebEnginePage(new QWebEngineProfile(this), this);
    setPage(p);
    connect(p, &QWebEnginePage::authenticationRequired, this,
            &ContentWebWidget::repondreAuthentification);
    connect(p, &QWebEnginePage::loadingChanged, this, &ContentWebWidget::chargementChange);
    connect(p->action(QWebEnginePage::Back), &QAction::changed, this,
            [this, p] { emit precedentDisponible(p->action(QWebEnginePage::Back)->isEnabled()); });
    connect(p->action(QWebEnginePage::Forward), &QAction::changed, this,
            [this, p] { emit suivantDisponible(p->action(QWebEnginePage::Forward)->isEnabled()); });
}

ContentWebWidget::~ContentWebWidget()
{
    // The page must go before its profile.
    delete page();
}

void ContentWebWidget::configurer(const FetchSettings &fetch)
{
    m_fetch = fetch;
}

void ContentWebWidget::naviguer(const QString &address)
{
    QUrl url(address);
    url.setUserInfo({});
    m_dejaRepondu.clear();
    m_refuse = false;
    if (!url.isValid() || url.scheme().isEmpty()) {
        afficherEchec(url, tr("adresse invalide"));
        return;
    }
    load(url);
}

void ContentWebWidget::precedent()
{
    if (history()->canGoBack())
        back();
}

void ContentWebWidget::suivant()
{
    if (history()->canGoForward())
        forward();
}

void ContentWebWidget::repondreAuthentification(const QUrl &url, QAuthenticator *authenticator)
{
    const bool configured = !m_fetch.user.isEmpty() || !m_fetch.password.isEmpty();
    if (!configured || m_fetch.credentialsOrigin.isEmpty() ||
        originOf(url.toString()) != m_fetch.credentialsOrigin || m_dejaRepondu == url) {
        // A null authenticator cancels the request; left as is, the view would retry with
        // empty credentials again and again.
        m_refuse = true;
        *authenticator = QAuthenticator();
        return;
    }
    m_dejaRepondu = url;
    authenticator->setUser(m_fetch.user);
    authenticator->setPassword(m_fetch.password);
}

void ContentWebWidget::chargementChange(const QWebEngineLoadingInfo &info)
{
    // The loading of the failure message itself.
    if (m_message) {
        if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
            m_message = false;
        return;
    }
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        if (info.url() != m_dejaRepondu)
            m_dejaRepondu.clear();
        return;
    }
    const bool httpStatus = info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain;
    const bool refuse =
        m_refuse || (httpStatus && (info.errorCode() == 401 || info.errorCode() == 407));
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus && !refuse) {
        // A page that the server sends with an error status is its own answer: shown as such.
        if (!info.isErrorPage()) {
            m_echecAdresse.clear();
            m_echecRaison.clear();
        }
        return;
    }
    if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus && !refuse)
        return;
    QString raison;
    if (refuse)
        raison = tr("le serveur a refusé l'accès (identifiant ou mot de passe)");
    else if (httpStatus)
        raison = tr("le serveur a répondu HTTP %1").arg(info.errorCode());
    else
        raison = info.errorString().isEmpty() ? tr("erreur %1").arg(info.errorCode())
                                              : info.errorString();
    m_refuse = false;
    afficherEchec(info.url(), raison);
}

void ContentWebWidget::afficherEchec(const QUrl &url, const QString &raison)
{
    m_echecAdresse = urlForDisplay(url.toString());
    m_echecRaison = raison;
    const QString html =
        QStringLiteral(
            "<html><head><meta charset=\"utf-8\"></head><body style=\"font-family:sans-serif;"
            "margin:2em\"><h3>") %
        tr("Cette page n'a pas pu être affichée.").toHtmlEscaped() % QStringLiteral("</h3><p><b>") %
        tr("Fichier :").toHtmlEscaped() % QStringLiteral("</b> ") % m_echecAdresse.toHtmlEscaped() %
        QStringLiteral("</p><p><b>") % tr("Raison :").toHtmlEscaped() % QStringLiteral("</b> ") %
        raison.toHtmlEscaped() % QStringLiteral("</p></body></html>");
    // Loading another page from inside the view's own notification corrupts its state: the
    // message goes in once the event loop runs again.
    QMetaObject::invokeMethod(
        this,
        [this, html, url] {
            m_message = true;
            page()->setHtml(html, url);
        },
        Qt::QueuedConnection);
    emit echec(m_echecAdresse, raison);
}

} // namespace armorist::net
