// The General Armorial pages and plates on generated content, served by a loopback server that
// asks for Basic authentication: every choice opens the page that the generator wrote for it,
// the plates show the drawings laid out cell by cell, and what cannot be fetched says so.

#include "armorial/ArmorialSelection.h"
#include "armorial/OriginalPagesPage.h"
#include "armorial/PlatesPage.h"
#include "base/GeneralArmorial.h"
#include "base/LoadReport.h"
#include "net/ContentWebWidget.h"
#include "net/Fetcher.h"
#include "orvandel/GeneralArmorialWriter.h"

#include "LoopbackServer.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QWebEnginePage>

#include <memory>

using namespace armorist;
using armorist::testing::LoopbackServer;

namespace {

// Milliseconds allowed for every wait on the server, the web view or a drawing.
constexpr int attente = 20000;

// The user is always "heraut". The server accepts only the password "sable", so passing "gueules"
// gets a refusal. credentialsOrigin ties the credentials to the server's origin.
net::FetchSettings identifiants(const QString &base, const char *password)
{
    net::FetchSettings fetch;
    fetch.user = QStringLiteral("heraut");
    fetch.password = QLatin1String(password);
    fetch.credentialsOrigin = net::originOf(base);
    return fetch;
}

// The user's choice of item index in box: the selection, then the handler.
void choisir(QComboBox *box, int index)
{
    // QVERIFY returns from this helper only; the calling test goes on.
    QVERIFY(index >= 0 && index < box->count());
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt emits only for a user's choice. Emitting
    // it by hand runs the page's handler as a user pick would.
    emit box->activated(index);
}

} // namespace

class TestArmorialPages : public QObject
{
    Q_OBJECT

  private slots:
    // Runs once before all tests. The generated content, the server and the loaded General
    // Armorial are shared by every test, and the tests that rename files put them back.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        content::writeGeneralArmorial(m_root.path(), 1696);
        m_server = std::make_unique<LoopbackServer>(m_root.path());
        m_server->setCredentials(QStringLiteral("heraut"), QStringLiteral("sable"));
        net::Fetcher fetcher(identifiants(m_server->baseUrl(), "sable"));
        base::LoadReport report;
        // The base is loaded over the server with the accepted credentials. The checks that follow
        // stop the run before any page test if the names, classes or communities came back empty.
        m_ga.AjoutBases(fetcher, m_server->baseUrl(), {}, report);
        QVERIFY(!m_ga.tsN4.isEmpty());
        QVERIFY(!m_ga.TabL01.isEmpty());
        QVERIFY(!m_ga.TabO01.isEmpty());
    }

    void namesCascadeOpensTheNamesPages()
    {
        armorial::OriginalPagesPage page;
        page.resize(1200, 800);
        page.show();
        auto *cbN11 = page.findChild<QComboBox *>(QStringLiteral("cbN11"));
        auto *cbN12 = page.findChild<QComboBox *>(QStringLiteral("cbN12"));
        auto *cbN13 = page.findChild<QComboBox *>(QStringLiteral("cbN13"));
        auto *suivant = page.findChild<QPushButton *>(QStringLiteral("btNSuiv"));
        auto *precedent = page.findChild<QPushButton *>(QStringLiteral("btNPrec"));

        // Connecting opens the first page of all names.
        page.brancher(m_ga, m_server->baseUrl(), identifiants(m_server->baseUrl(), "sable"));
        verifierPage(page, u"noms3/00/00001.html"_qs);
        QCOMPARE(cbN13->count(), m_ga.tsN4.size());
        // The page's drawings come from the same server, under the same credentials.
        QTRY_COMPARE_WITH_TIMEOUT(dessinsAffiches(page), armorial::nomsParPage, attente);
        // The register box holds one more item than the ChargeN02 entries.
        QCOMPARE(cbN12->count(), qsizetype(m_ga.ChargeN02.size()) + 1);

        // Region 2, all its registers: its own folder, and only its names.
        choisir(cbN11, 2);
        verifierPage(page, u"regions3/02/00001.html"_qs);
        const armorial::Registres registres = armorial::registresDeRegion(m_ga, 2);
        QCOMPARE(cbN12->count(), registres.libelles.size());
        qsizetype noms = 0;
        for (qsizetype i = 0; i < m_ga.tsN1.size(); ++i)
            noms += m_ga.tsN1.at(i) == m_ga.tsRN1.at(1) ? 1 : 0;
        QCOMPARE(cbN13->count(), noms);

        // One register: the register's folder.
        choisir(cbN12, 1);
        // Register item 1 is codes entry 0; its folder name is characters 1 and 2 of its code.
        const QString gis = registres.codes.at(0);
        verifierPage(page, u"registres3/"_qs + gis.mid(1, 2) + u"/00001.html"_qs);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("xlbN04"))->text(), u"1 registre"_qs);

        // A name of the second page of every name, then the page buttons.
        choisir(cbN11, 0);
        verifierPage(page, u"noms3/00/00001.html"_qs);
        // The expectations imply 30 names a page: index 31 falls on page 2, and page 3 starts at
        // index 60.
        choisir(cbN13, 31);
        verifierPage(page, u"noms3/00/00002.html"_qs);
        QVERIFY(precedent->isEnabled());
        QVERIFY(suivant->isEnabled());
        QTest::mouseClick(suivant, Qt::LeftButton);
        verifierPage(page, u"noms3/00/00003.html"_qs);
        QCOMPARE(cbN13->currentIndex(), 60);
        QTest::mouseClick(precedent, Qt::LeftButton);
        // Two clicks back from page 3 reach page 1, where the previous button is disabled.
        QTest::mouseClick(precedent, Qt::LeftButton);
        verifierPage(page, u"noms3/00/00001.html"_qs);
        QVERIFY(!precedent->isEnabled());
    }

    void classesAndCommunitiesOpenTheirPages()
    {
        armorial::OriginalPagesPage page;
        page.resize(1200, 800);
        page.show();
        page.brancher(m_ga, m_server->baseUrl(), identifiants(m_server->baseUrl(), "sable"));
        verifierPage(page, u"noms3/00/00001.html"_qs);

        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("xbtBas2")), Qt::LeftButton);
        // The classes button opens the page of the first class path.
        verifierPage(page, u"cl3/010000101010101.html"_qs);
        // Every class, and a sub-class deeper down: each lands on a page that exists.
        auto *cbL11 = page.findChild<QComboBox *>(QStringLiteral("cbL11"));
        auto *cbL12 = page.findChild<QComboBox *>(QStringLiteral("cbL12"));
        for (int c = 0; c < cbL11->count(); ++c) {
            choisir(cbL11, c);
            verifierPage(page, adresseClasses(page));
            // Class item c must open a page named cl3/ followed by c + 1 in two digits.
            QVERIFY(adresseClasses(page).startsWith(u"cl3/"_qs + armorial::chiffres(c + 1, 2)));
        }
        // The last item of the second level checks a deeper page.
        choisir(cbL12, cbL12->count() - 1);
        verifierPage(page, adresseClasses(page));

        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("xbtBas3")), Qt::LeftButton);
        auto *cbO11 = page.findChild<QComboBox *>(QStringLiteral("cbO11"));
        auto *cbO12 = page.findChild<QComboBox *>(QStringLiteral("cbO12"));
        auto *cbO13 = page.findChild<QComboBox *>(QStringLiteral("cbO13"));
        verifierPage(page, u"co3/010000101010101.html"_qs);
        for (int c = 0; c < cbO11->count(); ++c) {
            choisir(cbO11, c);
            QCOMPARE(page.findChild<QLabel *>(QStringLiteral("xlbO04"))->text(),
                     QString::number(cbO12->count()) + u" rubrique(s)"_qs);
            // The third community level counts as -1 whenever its box is disabled.
            verifierPage(page, armorial::pageCommunautes(c, 0, cbO13->isEnabled() ? 0 : -1));
        }
        choisir(cbO12, cbO12->count() - 1);
        // The third level is tried only when its box offers more than one item.
        if (cbO13->count() > 1) {
            choisir(cbO13, cbO13->count() - 1);
            verifierPage(page, armorial::pageCommunautes(cbO11->currentIndex(), cbO12->count() - 1,
                                                         cbO13->count() - 1));
        }
    }

    void missingPageAndRefusedCredentialsSaySo()
    {
        const QString manquante = u"integral/orvandel/noms3/00/00002.html"_qs;
        // The page is hidden from the server so that it answers 404. It is renamed back before the
        // QVERIFY, which could return early, so later tests still find it.
        QFile::rename(m_root.filePath(manquante), m_root.filePath(manquante + u".bak"_qs));
        armorial::OriginalPagesPage page;
        page.show();
        page.brancher(m_ga, m_server->baseUrl(), identifiants(m_server->baseUrl(), "sable"));
        verifierPage(page, u"noms3/00/00001.html"_qs);
        // The spy is created before the click so that the signal cannot be missed.
        QSignalSpy echec(page.webdoz(), &net::ContentWebWidget::echec);
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btNSuiv")), Qt::LeftButton);
        const bool vu = echec.wait(attente);
        QFile::rename(m_root.filePath(manquante + u".bak"_qs), m_root.filePath(manquante));
        QVERIFY(vu);
        QVERIFY(echec.at(0).at(0).toString().endsWith(u"noms3/00/00002.html"_qs));
        // The signal carries the URL first and the reason second.
        QVERIFY(echec.at(0).at(1).toString().contains(u"404"_qs));

        armorial::OriginalPagesPage refusee;
        refusee.show();
        // Created before brancher, since the first page load starts there.
        QSignalSpy refus(refusee.webdoz(), &net::ContentWebWidget::echec);
        refusee.brancher(m_ga, m_server->baseUrl(), identifiants(m_server->baseUrl(), "gueules"));
        QVERIFY(refus.wait(attente));
        QVERIFY(refus.at(0).at(0).toString().endsWith(u"noms3/00/00001.html"_qs));
        // The reported URL must not carry the password.
        QVERIFY(!refus.at(0).at(0).toString().contains(u"gueules"_qs));
    }

    void platesLaidOutWithTheirDescriptions()
    {
        armorial::PlatesPage page;
        page.resize(1300, 900);
        page.show();
        page.brancher(m_ga, m_server->baseUrl(), identifiants(m_server->baseUrl(), "sable"));
        page.ouvrir();
        auto *scbOUVE = page.findChild<QScrollArea *>(QStringLiteral("scbOUVE"));
        // QTRY because the column count follows the scroll area's width once layout has run.
        QTRY_COMPARE(page.nCol(), armorial::colonnes(scbOUVE->width()));
        const int nCol = page.nCol();
        QVERIFY(nCol >= 5);
        // Three lines at opening.
        QCOMPARE(page.nombreCellules(), 3 * nCol);
        for (int k = 0; k < page.nombreCellules(); ++k) {
            QLabel *cellule = image(page, k);
            QTRY_VERIFY_WITH_TIMEOUT(!cellule->pixmap().isNull(), attente);
            // Drawings larger than a cell are shrunk into it: no plate covers its neighbour.
            QVERIFY(cellule->width() <= armorial::largeurCellule - 10);
            QVERIFY(cellule->height() <= armorial::hauteurCellule - 10);
            // Columns are 120 px apart and rows 140 px, with a 5 px margin: with nCol = 5, cell 7
            // sits at (2 · 120 + 5, 1 · 140 + 5) = (245, 145).
            QCOMPARE(cellule->pos(), QPoint((k % nCol) * 120 + 5, (k / nCol) * 140 + 5));
            QCOMPARE(cellule->toolTip(), armorial::descriptionPlanche(m_ga, k, true));
        }
        auto *nomDet = page.findChild<QLineEdit *>(QStringLiteral("nomDet"));
        QCOMPARE(nomDet->text(), armorial::descriptionPlanche(m_ga, 0, true));
        // The description starts with the register label of the first plate.
        QVERIFY(nomDet->text().startsWith(m_ga.ChargeN02[0].ngi + u", "_qs));
        auto *imlivre = page.findChild<QLabel *>(QStringLiteral("imlivre"));
        QTRY_VERIFY_WITH_TIMEOUT(!imlivre->pixmap().isNull(), attente);

        // Shown again, the page fetches nothing: its drawings are kept for the session.
        const QString premier = u"integral/orvandel/jpgmod/"_qs + m_ga.tsN3.at(0).left(3) + u'/' +
                                m_ga.tsN3.at(0) + u".jpg"_qs;
        const int requetes = m_server->requestCount(premier);
        QVERIFY(requetes > 0);
        page.ouvrir();
        QVERIFY(!image(page, 0)->pixmap().isNull());
        // Reopening must not ask the server for that drawing again.
        QCOMPARE(m_server->requestCount(premier), requetes);

        QTest::mouseClick(image(page, 4), Qt::LeftButton);
        QCOMPARE(nomDet->text(), armorial::descriptionPlanche(m_ga, 4, true));

        // The next page starts at plate 3·nCol; the name box picks the page of its name.
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("bt2Suiv")), Qt::LeftButton);
        QCOMPARE(image(page, 0)->toolTip(), armorial::descriptionPlanche(m_ga, 3 * nCol, true));
        QVERIFY(page.findChild<QPushButton *>(QStringLiteral("bt2Prec"))->isEnabled());
        auto *cbN23 = page.findChild<QComboBox *>(QStringLiteral("cbN23"));
        // Name 7 · nCol + 1 lies in the third page, which starts at 6 · nCol, and the detail box
        // shows that plate.
        choisir(cbN23, 7 * nCol + 1);
        QCOMPARE(image(page, 0)->toolTip(), armorial::descriptionPlanche(m_ga, 6 * nCol, true));
        QCOMPARE(nomDet->text(), armorial::descriptionPlanche(m_ga, 7 * nCol + 1, true));

        // A register: its names only, name box and grid parallel.
        choisir(page.findChild<QComboBox *>(QStringLiteral("cbN22")), 2);
        QCOMPARE(image(page, 0)->toolTip(),
                 armorial::descriptionPlanche(m_ga, m_ga.plaquesNoms[0], true));
        QCOMPARE(cbN23->itemText(1), m_ga.tsN4.at(m_ga.plaquesNoms[1]).toString());
        QCOMPARE(m_ga.tsN2.at(m_ga.plaquesNoms[0]), m_ga.ChargeN02[1].gis);

        // Classes and communities: every member of the chosen path, without a register label.
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("xbt2Bas2")),
                          Qt::LeftButton);
        auto *cbL21 = page.findChild<QComboBox *>(QStringLiteral("cbL21"));
        choisir(cbL21, cbL21->count() - 1);
        // Classes have six levels and communities three; the last first-level item is tried in
        // each.
        verifierMembres(page, m_ga.plaquesClasses, u"cbL2"_qs, 6, m_ga.TabL01, m_ga.tsL7,
                        m_ga.tsL8);
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("xbt2Bas3")),
                          Qt::LeftButton);
        auto *cbO21 = page.findChild<QComboBox *>(QStringLiteral("cbO21"));
        choisir(cbO21, cbO21->count() - 1);
        verifierMembres(page, m_ga.plaquesCommunautes, u"cbO2"_qs, 3, m_ga.TabO01, m_ga.tsO4,
                        m_ga.tsO5);
    }

    void platesThatCannotBeFetchedSayWhy()
    {
        const QString code = m_ga.tsN3.at(1).toString();
        const QString manquante =
            u"integral/orvandel/jpgmod/"_qs + code.left(3) + u'/' + code + u".jpg"_qs;
        // The drawing of cell 1 is hidden before the page opens. The inner block destroys the page
        // before the file is put back.
        QFile::rename(m_root.filePath(manquante), m_root.filePath(manquante + u".bak"_qs));
        {
            armorial::PlatesPage page;
            page.resize(1300, 900);
            page.show();
            page.brancher(m_ga, m_server->baseUrl(), identifiants(m_server->baseUrl(), "sable"));
            page.ouvrir();
            QTRY_VERIFY_WITH_TIMEOUT(image(page, 1)->text().contains(u"404"_qs), attente);
            QVERIFY(image(page, 1)->text().contains(code + u".jpg"_qs));
            QVERIFY(image(page, 1)->pixmap().isNull());
            // One failed drawing does not stop the next ones.
            QTRY_VERIFY_WITH_TIMEOUT(!image(page, 2)->pixmap().isNull(), attente);
        }
        QFile::rename(m_root.filePath(manquante + u".bak"_qs), m_root.filePath(manquante));

        armorial::PlatesPage refusee;
        refusee.resize(1300, 900);
        refusee.show();
        refusee.brancher(m_ga, m_server->baseUrl(), identifiants(m_server->baseUrl(), "gueules"));
        refusee.ouvrir();
        // A refused drawing shows 401 in its cell, and the detail image does the same.
        QTRY_VERIFY_WITH_TIMEOUT(image(refusee, 0)->text().contains(u"401"_qs), attente);
        QVERIFY(!image(refusee, 0)->text().contains(u"gueules"_qs));
        auto *imminiat = refusee.findChild<QLabel *>(QStringLiteral("imminiat"));
        QTRY_VERIFY_WITH_TIMEOUT(imminiat->text().contains(u"401"_qs), attente);
    }

  private:
    static QLabel *image(const armorial::PlatesPage &page, int k)
    {
        // Cells are named tbi followed by their index.
        auto *label = page.findChild<QLabel *>(u"tbi"_qs + QString::number(k));
        Q_ASSERT(label);
        return label;
    }

    // The pictures of the page in the view that are loaded and decoded.
    static int dessinsAffiches(armorial::OriginalPagesPage &page)
    {
        // -1 stands for no answer yet. runJavaScript answers asynchronously, and qWaitFor
        // processes events until the callback sets the count or the wait times out.
        int dessins = -1;
        page.webdoz()->page()->runJavaScript(
            QStringLiteral("Array.from(document.images).filter(i => i.naturalWidth > 0).length"),
            [&dessins](const QVariant &n) { dessins = n.toInt(); });
        return QTest::qWaitFor([&dessins] { return dessins >= 0; }, attente) ? dessins : -1;
    }

    static QString adresseClasses(const QWidget &page)
    {
        std::array<int, 6> positions{};
        std::array<bool, 6> actifs{};
        // Each of the six class boxes gives its index and whether it is enabled; pageClasses turns
        // these into the expected page.
        for (int l = 0; l < 6; ++l) {
            auto *box = page.findChild<QComboBox *>(u"cbL1"_qs + QString::number(l + 1));
            positions[std::size_t(l)] = box->currentIndex();
            actifs[std::size_t(l)] = box->isEnabled();
        }
        return armorial::pageClasses(positions, actifs);
    }

    // The view shows the page at relative (under the General Armorial folder), as written.
    void verifierPage(armorial::OriginalPagesPage &page, const QString &relative)
    {
        net::ContentWebWidget *vue = page.webdoz();
        const QString adresse = m_server->baseUrl() + u"integral/orvandel/"_qs + relative;
        // The URL alone is not enough: the title written in the file must also reach the view, and
        // no failure reason may be set.
        QTRY_COMPARE_WITH_TIMEOUT(vue->url().toString(), adresse, attente);
        QFile fichier(m_root.filePath(u"integral/orvandel/"_qs + relative));
        QVERIFY2(fichier.open(QIODevice::ReadOnly), qPrintable(relative));
        QTextDocument document;
        // The generated pages are read as UTF-8.
        document.setHtml(QString::fromUtf8(fichier.readAll()));
        const QString titre = document.metaInformation(QTextDocument::DocumentTitle);
        QVERIFY(!titre.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(vue->title(), titre, attente);
        QVERIFY(vue->echecRaison().isEmpty());
    }

    // The grid holds the members listed for the path that the boxes (prefix + 1 … niveaux)
    // show, and each plate is described without a register label.
    void verifierMembres(const armorial::PlatesPage &page, const base::PlateList &membres,
                         const QString &prefixe, int niveaux, const text::TextTable &chemins,
                         const text::TextTable &cheminsMembres, const text::TextTable &nomsMembres)
    {
        QStringList textes;
        for (int l = 1; l <= niveaux; ++l)
            textes.append(page.findChild<QComboBox *>(prefixe + QString::number(l))->currentText());
        // The levels joined with ¤ are compared case-insensitively with each path row; the first
        // match gives the path number, counted from 1.
        const QString larub = textes.join(u'¤');
        int chemin = 0;
        for (qsizetype i = 0; i < chemins.size() && chemin == 0; ++i) {
            if (chemins.at(i).compare(larub, Qt::CaseInsensitive) == 0)
                chemin = int(i + 1);
        }
        QVERIFY2(chemin > 0, qPrintable(larub));
        base::PlateList attendus;
        for (qsizetype i = 0; i < cheminsMembres.size(); ++i) {
            // A member row holds its path number, and the matching name row holds its plate
            // counted from 1, hence the minus 1.
            if (cheminsMembres.at(i).toInt() == chemin)
                attendus.push_back(nomsMembres.at(i).toInt() - 1);
        }
        QVERIFY(!attendus.empty());
        QCOMPARE(membres, attendus);
        QCOMPARE(page.nombreCellules(), int(attendus.size()));
        for (int k = 0; k < page.nombreCellules(); ++k)
            QCOMPARE(image(page, k)->toolTip(),
                     armorial::descriptionPlanche(m_ga, attendus[std::size_t(k)], false));
    }

    // Removed at the end; it holds the generated content shared by all tests.
    QTemporaryDir m_root;
    std::unique_ptr<LoopbackServer> m_server;
    base::GeneralArmorial m_ga;
};

QTEST_MAIN(TestArmorialPages)
#include "test_armorialpages.moc"
