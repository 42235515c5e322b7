/*
 * Writes the help and dictionary pages into a temporary folder, serves them through a loopback
 * server that asks for a user and password, and drives BrowserPage widgets, a Fetcher and the main
 * window against them. QtTest runs the private slots in their declared order, so initTestCase
 * prepares the folder and the server first. The link crawl fills m_pagesAide with every help
 * address it reaches, and the next slot then opens each of those pages in the browser. The helpers
 * in the unnamed namespace wait for page loads, click links with the real mouse and read the
 * tables of the help pages.
 */
#include "app/MainWindow.h"
#include "help/BrowserPage.h"
#include "help/HelpWriter.h"
#include "net/ContentWebWidget.h"
#include "net/Fetcher.h"
#include "net/ServerLayout.h"

#include "LoopbackServer.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolBar>

#include <memory>

using armorist::help::BrowserPage;
using armorist::net::ContentWebWidget;
using armorist::net::FetchSettings;

namespace {

// The user and password are the same ones the server receives in initTestCase. credentialsOrigin
// ties them to the server's origin.
FetchSettings identifiants(const QString &base)
{
    FetchSettings fetch;
    fetch.user = QStringLiteral("heraut");
    fetch.password = QStringLiteral("sable");
    fetch.credentialsOrigin = armorist::net::originOf(base);
    return fetch;
}

// qFatal stops the whole run, because callers use the button without checking it for null.
QPushButton *bouton(const BrowserPage &page, const char *name)
{
    auto *b = page.findChild<QPushButton *>(QLatin1String(name));
    if (!b)
        qFatal("no button %s", name);
    return b;
}

// Runs action and waits until the browser has shown the page it leads to.
bool attendre(BrowserPage &page, const std::function<void()> &action)
{
    // The spy is made before the action so that a loadFinished sent during the action is not
    // missed. The result is true only if a load finished within 20 s and the last one reported
    // success.
    QSignalSpy fini(page.navigateur(), &QWebEngineView::loadFinished);
    action();
    return fini.wait(20000) && fini.last().at(0).toBool();
}

// Clicks the first link that matches selector with the mouse, as the user would (a link
// followed from a script, without a user's gesture, would not count in the history).
void cliquerLien(BrowserPage &page, const QString &selector)
{
    // The point starts at -1 so that a non-negative x shows the script's answer has come. The
    // shared_ptr keeps the point alive for the callback even if it runs after this function has
    // returned.
    auto centre = std::make_shared<QPoint>(-1, -1);
    // The script scrolls the link into view before measuring it, so the centre it returns lies
    // inside the visible view, where a mouse click can reach it.
    page.navigateur()->page()->runJavaScript(
        QStringLiteral("(function() { const a = document.querySelector('") + selector +
            QStringLiteral("'); a.scrollIntoView(); const r = a.getBoundingClientRect();"
                           " return [r.left + r.width / 2, r.top + r.height / 2]; })()"),
        [centre](const QVariant &resultat) {
            const QVariantList xy = resultat.toList();
            if (xy.size() == 2)
                *centre = QPoint(int(xy.at(0).toDouble()), int(xy.at(1).toDouble()));
        });
    if (!QTest::qWaitFor([&] { return centre->x() >= 0; }, 10000))
        qFatal("no link %s", qPrintable(selector));
    // The mouse events go to the focus proxy, the widget that takes the view's input. The move
    // before the click lets the page see the pointer over the link.
    QWidget *surface = page.navigateur()->focusProxy();
    QTest::mouseMove(surface, *centre);
    QTest::mouseClick(surface, Qt::LeftButton, {}, *centre);
}

// The plain texts of the first cells of the rows of the table that follows heading in a page.
QStringList premiereColonne(const QString &html, const QString &heading)
{
    // The lazy .*? with DotMatchesEverything lets a cell span lines and stop at its first </td>.
    // Only the first cell of each row matches.
    static const QRegularExpression cellule(QStringLiteral("<tr><td>(.*?)</td>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const qsizetype debut = html.indexOf(heading);
    // The search for </table> starts at the heading, so it finds the end of the first table after
    // it. If either one is missing, the list is empty.
    const qsizetype fin = html.indexOf(QStringLiteral("</table>"), debut);
    QStringList textes;
    if (debut < 0 || fin < 0)
        return textes;
    for (const QRegularExpressionMatch &m : cellule.globalMatch(html.mid(debut, fin - debut)))
        textes << QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().simplified();
    return textes;
}

QString fichier(const BrowserPage &page)
{
    // Only the last part of the path is kept, for example index.html, without its folders, query
    // or fragment.
    return page.navigateur()->url().fileName();
}

} // namespace

class TestBrowsers : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void helpBackHomeForwardAndExamples();
    void dictionaryBackAndForward();
    void everyLinkOfTheHelpAndTheDictionaryResolves();
    void everyHelpPageShowsInTheBrowser();
    void helpNamesTheRealToolbarAndShortcuts();

  private:
    // The temporary folder and the server live as long as the test object, so every slot reads the
    // same written pages.
    QTemporaryDir m_dir;
    std::unique_ptr<armorist::testing::LoopbackServer> m_server;
    // Every page reached from the two home pages, by address.
    QStringList m_pagesAide;
};

void TestBrowsers::initTestCase()
{
    QVERIFY(m_dir.isValid());
    armorist::content::writeHelpAndDictionary(m_dir.path());
    m_server = std::make_unique<armorist::testing::LoopbackServer>(m_dir.path());
    m_server->setCredentials(QStringLiteral("heraut"), QStringLiteral("sable"));
}

void TestBrowsers::helpBackHomeForwardAndExamples()
{
    BrowserPage page(BrowserPage::Sorte::Aide);
    page.configurer(m_server->baseUrl(), identifiants(m_server->baseUrl()));
    page.resize(900, 700);
    page.show();
    QPushButton *pre = bouton(page, "btWpreA");
    QPushButton *sui = bouton(page, "btWsuiA");

    // A fresh page has no history, so after the home page both history buttons stay disabled.
    QVERIFY(attendre(page, [&] { page.accueil(); }));
    QCOMPARE(fichier(page), QStringLiteral("index.html"));
    QVERIFY(!pre->isEnabled());
    QVERIFY(!sui->isEnabled());

    QVERIFY(attendre(page, [&] { cliquerLien(page, QStringLiteral("a[href=\"listes.html\"]")); }));
    QCOMPARE(fichier(page), QStringLiteral("listes.html"));
    // The button's state follows the history after loadFinished, so it is polled instead of read
    // at once.
    QTRY_VERIFY_WITH_TIMEOUT(pre->isEnabled(), 10000);
    QVERIFY(!sui->isEnabled());

    // Home again: the history stays, so "Précédent" leads back to the page seen before.
    QVERIFY(attendre(page, [&] { QTest::mouseClick(bouton(page, "btWaccA"), Qt::LeftButton); }));
    QCOMPARE(fichier(page), QStringLiteral("index.html"));
    QVERIFY(pre->isEnabled());
    QVERIFY(attendre(page, [&] { QTest::mouseClick(pre, Qt::LeftButton); }));
    QCOMPARE(fichier(page), QStringLiteral("listes.html"));
    QTRY_VERIFY_WITH_TIMEOUT(sui->isEnabled(), 10000);
    QVERIFY(attendre(page, [&] { QTest::mouseClick(sui, Qt::LeftButton); }));
    QCOMPARE(fichier(page), QStringLiteral("index.html"));
    QTRY_VERIFY_WITH_TIMEOUT(!sui->isEnabled(), 10000);

    // "Exemples de recherche" leaves the page it came from in the history.
    QVERIFY(attendre(page, [&] { QTest::mouseClick(bouton(page, "btExempA"), Qt::LeftButton); }));
    QCOMPARE(fichier(page), QStringLiteral("exemples.html"));
    QVERIFY(attendre(page, [&] { QTest::mouseClick(pre, Qt::LeftButton); }));
    QCOMPARE(fichier(page), QStringLiteral("index.html"));
    QTRY_VERIFY_WITH_TIMEOUT(sui->isEnabled(), 10000);
    // The credentials never show in an address.
    QVERIFY(page.navigateur()->url().userInfo().isEmpty());
}

void TestBrowsers::dictionaryBackAndForward()
{
    BrowserPage page(BrowserPage::Sorte::Dico);
    page.configurer(m_server->baseUrl(), identifiants(m_server->baseUrl()));
    page.resize(900, 700);
    page.show();
    QPushButton *pre = bouton(page, "btWpre");
    QPushButton *sui = bouton(page, "btWsui");
    // The dictionary kind has its own buttons, without the A suffix, and no examples button.
    QVERIFY(page.findChild<QPushButton *>(QStringLiteral("btExempA")) == nullptr);

    QVERIFY(attendre(page, [&] { QTest::mouseClick(bouton(page, "btWacc"), Qt::LeftButton); }));
    QCOMPARE(page.navigateur()->url().path(), QStringLiteral("/integral/dico/index.html"));
    QVERIFY(!pre->isEnabled());
    QVERIFY(attendre(page, [&] { cliquerLien(page, QStringLiteral("a[href^=\"mots/\"]")); }));
    QVERIFY(page.navigateur()->url().path().startsWith(QStringLiteral("/integral/dico/mots/")));
    const QUrl terme = page.navigateur()->url();
    QTRY_VERIFY_WITH_TIMEOUT(pre->isEnabled(), 10000);
    QVERIFY(!sui->isEnabled());
    QVERIFY(attendre(page, [&] { QTest::mouseClick(pre, Qt::LeftButton); }));
    QCOMPARE(fichier(page), QStringLiteral("index.html"));
    QTRY_VERIFY_WITH_TIMEOUT(sui->isEnabled(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!pre->isEnabled(), 10000);
    QVERIFY(attendre(page, [&] { QTest::mouseClick(sui, Qt::LeftButton); }));
    // Going forward returns to exactly the word page that was left, fragment and query included.
    QCOMPARE(page.navigateur()->url(), terme);
    QTRY_VERIFY_WITH_TIMEOUT(!sui->isEnabled(), 10000);
}

void TestBrowsers::everyLinkOfTheHelpAndTheDictionaryResolves()
{
    // Every link from the two home pages, followed through the server: each page must come,
    // and each anchor must be in its page.
    static const QRegularExpression lien(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
    armorist::net::Fetcher fetcher(identifiants(m_server->baseUrl()));
    const QUrl base(m_server->baseUrl());
    const QStringList departs{m_server->baseUrl() +
                                  armorist::net::layout::helpPage(QStringLiteral("index.html")),
                              m_server->baseUrl() + armorist::net::layout::dictionaryHome()};
    // The crawl is breadth first. Pages are stored by address without fragment, so links to
    // several anchors of one page fetch it once.
    QHash<QString, QString> pages; // address without fragment -> its text
    QStringList aVoir = departs;
    QList<QPair<QString, QString>> ancres; // page, anchor
    while (!aVoir.isEmpty()) {
        const QString adresse = aVoir.takeFirst();
        if (pages.contains(adresse))
            continue;
        // Failures are cleared before each fetch so that any failure left afterwards belongs to
        // this address.
        fetcher.clearFailures();
        const QString texte = QString::fromUtf8(fetcher.chargerTexte(adresse));
        QVERIFY2(fetcher.failures().isEmpty() && !texte.isEmpty(),
                 qPrintable(adresse + QStringLiteral(" did not load")));
        pages.insert(adresse, texte);
        for (const QRegularExpressionMatch &m : lien.globalMatch(texte)) {
            QUrl cible = QUrl(adresse).resolved(QUrl(m.captured(1)));
            // isParentOf keeps every target under the server's base, so any link that leaves it
            // fails the test.
            QVERIFY2(cible.isValid() && base.isParentOf(cible),
                     qPrintable(adresse + QStringLiteral(" links outside: ") + m.captured(1)));
            if (cible.hasFragment())
                ancres.append({cible.adjusted(QUrl::RemoveFragment).toString(), cible.fragment()});
            aVoir << cible.adjusted(QUrl::RemoveFragment).toString();
        }
    }
    // Anchors are checked after the crawl, because a target page may be fetched only after the
    // page that links to it.
    for (const auto &[page, ancre] : ancres) {
        QVERIFY2(pages.value(page).contains(QStringLiteral("id=\"") + ancre + u'"'),
                 qPrintable(page + QStringLiteral(" has no anchor ") + ancre));
    }
    // No page of the two folders is out of reach of their home pages.
    for (const QString &dossier :
         {armorist::net::layout::helpFolder(), armorist::net::layout::dictionaryFolder()}) {
        QDirIterator it(m_dir.filePath(dossier), {QStringLiteral("*.html")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // The file's path relative to the folder, added to the base address, must equal an
            // address the crawl reached.
            const QString chemin = QDir(m_dir.path()).relativeFilePath(it.next());
            QVERIFY2(pages.contains(m_server->baseUrl() + chemin),
                     qPrintable(chemin + QStringLiteral(" is linked from nowhere")));
        }
    }
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        if (it.key().contains(armorist::net::layout::helpFolder()))
            m_pagesAide << it.key();
    }
    // The lower bounds catch a crawl that stops early: at least 13 help pages, and at least 280
    // other pages.
    QVERIFY(m_pagesAide.size() >= 13);
    QVERIFY(pages.size() >= m_pagesAide.size() + 280);
}

void TestBrowsers::everyHelpPageShowsInTheBrowser()
{
    QVERIFY(!m_pagesAide.isEmpty());
    BrowserPage page(BrowserPage::Sorte::Aide);
    page.configurer(m_server->baseUrl(), identifiants(m_server->baseUrl()));
    page.resize(900, 700);
    page.show();
    // The spy records every echec over all the navigations, so any failure makes the check for the
    // current address fail.
    QSignalSpy echecs(page.navigateur(), &ContentWebWidget::echec);
    for (const QString &adresse : std::as_const(m_pagesAide)) {
        QVERIFY2(attendre(page, [&] { page.navigateur()->naviguer(adresse); }),
                 qPrintable(adresse));
        QVERIFY2(echecs.isEmpty(), qPrintable(adresse));
        QVERIFY(!page.navigateur()->title().isEmpty());
    }
}

void TestBrowsers::helpNamesTheRealToolbarAndShortcuts()
{
    QFile demarrage(
        m_dir.filePath(armorist::net::layout::helpPage(QStringLiteral("demarrage.html"))));
    QVERIFY(demarrage.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(demarrage.readAll());
    armorist::app::MainWindow window;
    window.ChargerVariables();

    // The toolbar's buttons, left to right, by their hints (without the shortcut they name).
    QStringList bulles;
    for (const QAction *action : window.findChild<QToolBar *>(QStringLiteral("toolB"))->actions()) {
        if (!action->isSeparator())
            bulles << action->toolTip().remove(QRegularExpression(QStringLiteral(" \\(.*\\)$")));
    }
    // The lists are compared in order, so the help's table must name the buttons in the toolbar's
    // order.
    QCOMPARE(premiereColonne(html, QStringLiteral("La barre d'outils")), bulles);

    // Every shortcut the help names runs a command of the window.
    QStringList raccourcis;
    for (const QAction *action : window.findChildren<QAction *>()) {
        if (!action->shortcut().isEmpty())
            raccourcis << action->shortcut().toString(QKeySequence::PortableText);
    }
    const QStringList lignes = premiereColonne(html, QStringLiteral("Les raccourcis clavier"));
    QVERIFY(lignes.size() >= 8);
    for (const QString &ligne : lignes) {
        // One row may name several shortcuts separated by ", ". touches is a copy, so replace
        // changes only that copy.
        for (QString touches : ligne.split(QStringLiteral(", ")))
            QVERIFY2(raccourcis.contains(
                         touches.replace(QStringLiteral("Maj"), QStringLiteral("Shift"))),
                     qPrintable(touches));
    }
}

QTEST_MAIN(TestBrowsers)
#include "test_browsers.moc"
