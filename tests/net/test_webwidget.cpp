/*
 * Tests the content web view against a loopback HTTP server that serves two linked pages and
 * accepts one user name and password. Each test builds its own view, gives it fetch settings whose
 * credentials are bound to an origin, navigates, and waits on the load-finished or failure signal.
 * It then checks the title, the address, the failure reason and the history-availability signals.
 * The server's request log shows whether any request was authorised.
 */
#include "net/ContentWebWidget.h"
#include "net/Fetcher.h"

#include "LoopbackServer.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>

#include <memory>

using armorist::net::ContentWebWidget;
using armorist::net::FetchSettings;
using armorist::testing::LoopbackServer;

namespace {

// The title is both the page's title and its body text, so the tests tell page A from page B by
// the view's title; both pages link to b.html.
QByteArray pageHtml(const char *title)
{
    return QByteArray("<html><head><title>") + title + "</title></head><body>" + title +
           " <a id=\"next\" href=\"b.html\">b</a></body></html>";
}

// Credentials configured for the content base base.
FetchSettings identifiants(const QString &base, const QString &user, const QString &password)
{
    FetchSettings fetch;
    fetch.user = user;
    fetch.password = password;
    // The credentials apply only to the origin of base, and the foreign-origin row of the refusal
    // test relies on this.
    fetch.credentialsOrigin = armorist::net::originOf(base);
    return fetch;
}

// Loads address and waits until the view has finished with it (loaded or replaced by the
// failure page).
bool charger(ContentWebWidget &view, const QString &address)
{
    // The spy exists before navigation starts, so a loadFinished emitted during naviguer is still
    // counted; wait returns false after 20 seconds and the caller's QVERIFY fails.
    QSignalSpy fini(&view, &QWebEngineView::loadFinished);
    view.naviguer(address);
    return fini.wait(20000);
}

} // namespace

class TestWebWidget : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        m_server.setFile(QStringLiteral("pages/a.html"), pageHtml("A"));
        m_server.setFile(QStringLiteral("pages/b.html"), pageHtml("B"));
        // The only pair the server accepts; every other pair, or none, must end in the failure
        // signal.
        m_server.setCredentials(QStringLiteral("heraut"), QStringLiteral("sable"));
    }

    void pageWithTheConfiguredCredentials()
    {
        ContentWebWidget view;
        view.configurer(
            identifiants(m_server.baseUrl(), QStringLiteral("heraut"), QStringLiteral("sable")));
        QVERIFY(charger(view, m_server.baseUrl() + QStringLiteral("pages/a.html")));
        QTRY_COMPARE_WITH_TIMEOUT(view.title(), QStringLiteral("A"), 10000);
        QVERIFY(view.echecRaison().isEmpty());
        // Neither the address nor the history ever carries the credentials.
        QVERIFY(!view.url().toString().contains(QLatin1String("sable")));
        QVERIFY(view.url().userInfo().isEmpty());
    }

    void refusedAndForeignCredentials_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("autreOrigine");
        QTest::newRow("wrong password") << "heraut"
                                        << "gueules" << false;
        QTest::newRow("no credentials") << ""
                                        << "" << false;
        QTest::newRow("credentials of another origin") << "heraut"
                                                       << "sable" << true;
    }

    void refusedAndForeignCredentials()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, autreOrigine);
        // The server is shared by all test functions, so only requests logged after this point
        // belong to this row.
        const int avant = int(m_server.requests().size());
        ContentWebWidget view;
        const QString base =
            autreOrigine ? QStringLiteral("http://127.0.0.1:1/") : m_server.baseUrl();
        view.configurer(identifiants(base, user, password));
        QSignalSpy echec(&view, &ContentWebWidget::echec);
        view.naviguer(m_server.baseUrl() + QStringLiteral("pages/a.html"));
        QTRY_COMPARE_WITH_TIMEOUT(echec.size(), 1, 20000);
        QVERIFY(echec.at(0).at(0).toString().endsWith(QLatin1String("pages/a.html")));
        // The failure signal carries the failed address first and the reason second.
        QVERIFY(echec.at(0).at(1).toString().contains(QStringLiteral("refusé")));
        const auto requetes = m_server.requests();
        for (qsizetype i = avant; i < requetes.size(); ++i)
            QVERIFY(!requetes.at(i).authorised);
    }

    void missingPageSaysWhichAndWhy_data()
    {
        QTest::addColumn<bool>("http");
        QTest::newRow("http 404") << true;
        QTest::newRow("missing file") << false;
    }

    void missingPageSaysWhichAndWhy()
    {
        QFETCH(bool, http);
        ContentWebWidget view;
        view.configurer(
            identifiants(m_server.baseUrl(), QStringLiteral("heraut"), QStringLiteral("sable")));
        QSignalSpy echec(&view, &ContentWebWidget::echec);
        const QString address = http ? m_server.baseUrl() + QStringLiteral("pages/absente.html")
                                     : QStringLiteral("file:///nonexistent/absente.html");
        view.naviguer(address);
        QTRY_COMPARE_WITH_TIMEOUT(echec.size(), 1, 20000);
        QCOMPARE(view.echecAdresse(), address);
        QVERIFY(!view.echecRaison().isEmpty());
        if (http)
            QVERIFY(view.echecRaison().contains(QLatin1String("404")));
        // The view shows the message, not an empty page.
        // The answer may come after this function has returned: it must not write to its stack.
        auto texte = std::make_shared<QString>();
        // toPlainText answers asynchronously, so each retry asks again and tests whatever text the
        // last answer left.
        QTRY_VERIFY_WITH_TIMEOUT(
            (view.page()->toPlainText([texte](const QString &t) { *texte = t; }),
             texte->contains(QLatin1String("absente.html"))),
            10000);
    }

    void backAndForwardFollowTheHistory()
    {
        ContentWebWidget view;
        view.configurer(
            identifiants(m_server.baseUrl(), QStringLiteral("heraut"), QStringLiteral("sable")));
        QSignalSpy precedent(&view, &ContentWebWidget::precedentDisponible);
        QSignalSpy suivant(&view, &ContentWebWidget::suivantDisponible);
        view.precedent(); // nothing to go back to: nothing happens
        QVERIFY(charger(view, m_server.baseUrl() + QStringLiteral("pages/a.html")));
        QVERIFY(charger(view, m_server.baseUrl() + QStringLiteral("pages/b.html")));
        // The availability signal can arrive after loadFinished, so the test waits for its last
        // value to be true before going back.
        QTRY_VERIFY_WITH_TIMEOUT(!precedent.isEmpty() && precedent.last().at(0).toBool(), 10000);
        view.precedent();
        QTRY_COMPARE_WITH_TIMEOUT(view.title(), QStringLiteral("A"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!suivant.isEmpty() && suivant.last().at(0).toBool(), 10000);
        view.suivant();
        QTRY_COMPARE_WITH_TIMEOUT(view.title(), QStringLiteral("B"), 10000);
        // After going forward to B the history has nothing ahead, so the last forward-availability
        // value must turn false.
        QTRY_VERIFY_WITH_TIMEOUT(!suivant.last().at(0).toBool(), 10000);
    }

  private:
    // Set up once in initTestCase and kept for every test function.
    LoopbackServer m_server;
};

QTEST_MAIN(TestWebWidget)
#include "test_webwidget.moc"
