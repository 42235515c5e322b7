#include "base/DrawingExamples.h"
#include "base/LoadReport.h"
#include "drawings/DrawingSearchPanel.h"
#include "net/PictureLoader.h"
#include "net/ServerLayout.h"
#include "text/TextTable.h"

#include "LoopbackServer.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>

using armorist::drawings::DrawingSearchPanel;
using armorist::net::PictureLoader;
using Lieu = armorist::drawings::DrawingSearchPanel::Lieu;

namespace {

armorist::text::TextTable table(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return armorist::text::TextTable::fromContent(file.readAll());
}

// The thumbnails of the grid, in the order they were placed.
QList<QLabel *> vignettes(const DrawingSearchPanel &panel, const char *grille)
{
    return panel.findChild<QScrollArea *>(QLatin1String(grille))
        ->widget()
        ->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
}

QStringList dessinsMontres(const DrawingSearchPanel &panel, const char *grille)
{
    QStringList numeros;
    for (const QLabel *vignette : vignettes(panel, grille))
        numeros << QString::number(vignette->property("tag").toInt());
    return numeros;
}

template <typename W> W *control(const QWidget &parent, const char *name)
{
    auto *widget = parent.findChild<W *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

} // namespace

class TestDrawingSearch : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void searchGivesTheDrawingsOfTheCommandLine_data();
    void searchGivesTheDrawingsOfTheCommandLine();
    void pagingAndPageSize();
    void resetEmptiesThePlace();
    void missingPictureShowsWhyAndTheOthersStillCome();

  private:
    // Types the criteria into the place's memo and presses its search button.
    void chercher(DrawingSearchPanel &panel, const QString &criteres);
    QStringList cli(const QString &criteres);
    QString image(int dessin) const;

    QTemporaryDir m_dir;
    std::unique_ptr<armorist::testing::LoopbackServer> m_server;
    armorist::base::DrawingExamples m_dessins;
    // The word with the most drawings, and two words of one drawing.
    QString m_motFrequent;
    QString m_mot1;
    QString m_mot2;
};

void TestDrawingSearch::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QProcess generateur;
    generateur.start(QStringLiteral(MAKE_CONTENT_PROGRAM),
                     {m_dir.path(), QStringLiteral("--families"), QStringLiteral("300")});
    QVERIFY(generateur.waitForFinished(300000));
    QCOMPARE(generateur.exitCode(), 0);
    m_server = std::make_unique<armorist::testing::LoopbackServer>(m_dir.path());

    const QString dossier = m_dir.path() + QStringLiteral("/integral/armorist/dessins/");
    armorist::base::LoadReport report;
    m_dessins.RepriseBases(table(dossier + QStringLiteral("blasons.txt")),
                           table(dossier + QStringLiteral("codesmots.txt")),
                           table(dossier + QStringLiteral("motslst.txt")), report);
    QVERIFY(m_dessins.tsDsImag.size() > 100);

    // Words chosen from the catalogue itself: the most common code, and the first two codes of
    // the drawing that has the most.
    QHash<QString, int> parCode;
    int plusLong = 0;
    for (qsizetype i = 0; i < m_dessins.tsDsCodes.size(); ++i) {
        const QString codes = m_dessins.tsDsCodes.at(i).toString();
        QSet<QString> vus;
        for (qsizetype k = 0; k + 1 < codes.size(); k += 2)
            vus.insert(codes.mid(k, 2));
        for (const QString &code : vus)
            ++parCode[code];
        if (codes.size() > m_dessins.tsDsCodes.at(plusLong).size())
            plusLong = int(i);
    }
    const auto mot = [this](const QString &code) {
        for (qsizetype k = 0; k < m_dessins.tsDsK.size(); ++k) {
            if (m_dessins.tsDsK.at(k) == code)
                return m_dessins.tsDsM.at(k).toString();
        }
        return QString();
    };
    QString frequent;
    for (auto it = parCode.cbegin(); it != parCode.cend(); ++it) {
        if (frequent.isEmpty() || it.value() > parCode.value(frequent))
            frequent = it.key();
    }
    m_motFrequent = mot(frequent);
    const QString codes = m_dessins.tsDsCodes.at(plusLong).toString();
    m_mot1 = mot(codes.mid(0, 2));
    m_mot2 = mot(codes.mid(2, 2));
    QVERIFY(!m_motFrequent.isEmpty() && !m_mot1.isEmpty() && !m_mot2.isEmpty());
    QVERIFY(parCode.value(frequent) > 40);
}

QStringList TestDrawingSearch::cli(const QString &criteres)
{
    QProcess process;
    process.start(QStringLiteral(ARMORIST_CLI), {QStringLiteral("--base"), m_server->baseUrl(),
                                                 QStringLiteral("drawings"), criteres});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {QStringLiteral("armorist-cli failed: ") +
                QString::fromUtf8(process.readAllStandardError())};
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QString TestDrawingSearch::image(int dessin) const
{
    return armorist::net::layout::drawingPicture(m_dessins.tsDsImag.at(dessin).toString(), false);
}

void TestDrawingSearch::chercher(DrawingSearchPanel &panel, const QString &criteres)
{
    const bool zon = panel.objectName() != QLatin1String("ot_RechDs");
    auto *memo = control<QPlainTextEdit>(panel, zon ? "memoB_edC" : "memo_edCrit");
    memo->clear();
    memo->setFocus();
    QTest::keyClicks(memo, criteres);
    QTest::mouseClick(control<QToolButton>(panel, zon ? "x_btEXM" : "x_btERD_rech"),
                      Qt::LeftButton);
}

void TestDrawingSearch::searchGivesTheDrawingsOfTheCommandLine_data()
{
    QTest::addColumn<QString>("criteres");
    QTest::addColumn<QString>("memesDessins");
    QTest::newRow("one word") << m_mot1 << QString();
    QTest::newRow("several words") << m_mot1 + u' ' + m_mot2 << QString();
    QTest::newRow("capitals, comma, other order")
        << m_mot2.toUpper() + QStringLiteral(", ") + m_mot1.toUpper() << m_mot1 + u' ' + m_mot2;
    QTest::newRow("a one-letter word is dropped")
        << m_mot1 + QStringLiteral(" x ") + m_mot2 << m_mot1 + u' ' + m_mot2;
    QTest::newRow("unknown word") << QStringLiteral("zzzinconnu") << QString();
}

void TestDrawingSearch::searchGivesTheDrawingsOfTheCommandLine()
{
    QFETCH(QString, criteres);
    QFETCH(QString, memesDessins);
    PictureLoader images({});
    for (const Lieu lieu : {Lieu::ZON, Lieu::ERD}) {
        DrawingSearchPanel panel(lieu);
        panel.brancher(&m_dessins, &images, m_server->baseUrl());
        panel.resize(1200, lieu == Lieu::ZON ? 220 : 700);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        chercher(panel, criteres);
        const QStringList attendus = cli(criteres);
        QCOMPARE(panel.hits(), attendus);
        if (!memesDessins.isEmpty())
            QCOMPARE(panel.hits(), cli(memesDessins));
        if (lieu == Lieu::ERD && !attendus.isEmpty()) {
            // Hits are text-sorted and the first page follows them; the first hit's texts show.
            QCOMPARE(dessinsMontres(panel, "scbDess"), attendus.mid(0, 40));
            const int premier = attendus.first().toInt();
            QCOMPARE(control<QLineEdit>(panel, "ed_rechDN")->text(),
                     m_dessins.tsDsNom.at(premier).toString());
            QCOMPARE(control<QTextEdit>(panel, "ed_rechDB")->toPlainText(),
                     m_dessins.tsDsBla.at(premier).toString());
            QCOMPARE(control<QTextEdit>(panel, "ed_rechDC")->toPlainText(),
                     m_dessins.tsDsCom.at(premier).toString());
        }
    }
}

void TestDrawingSearch::pagingAndPageSize()
{
    PictureLoader images({});
    DrawingSearchPanel panel(Lieu::ERD);
    panel.brancher(&m_dessins, &images, m_server->baseUrl());
    panel.resize(1100, 800);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    // Enter runs the search and types no line break.
    auto *memo = control<QPlainTextEdit>(panel, "memo_edCrit");
    memo->setFocus();
    QTest::keyClicks(memo, m_motFrequent);
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(memo->toPlainText(), m_motFrequent);
    const QStringList hits = panel.hits();
    QCOMPARE(hits, cli(m_motFrequent));
    const int n = int(hits.size());
    QVERIFY(n > 40);

    auto *prec = control<QToolButton>(panel, "x_btPrec_ERD");
    auto *suiv = control<QToolButton>(panel, "x_btSuiv_ERD");
    auto *taille = control<QComboBox>(panel, "wh_ERD_aff");
    QCOMPARE(taille->currentText(), QStringLiteral("40"));
    QCOMPARE(dessinsMontres(panel, "scbDess"), hits.mid(0, 40));
    QVERIFY(!prec->isEnabled());
    QVERIFY(suiv->isEnabled());

    // The pictures come after the page is shown: the window did not wait for them.
    const QList<QLabel *> page0 = vignettes(panel, "scbDess");
    QVERIFY(page0.first()->pixmap().isNull());
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(page0.cbegin(), page0.cend(),
                                         [](const QLabel *v) { return !v->pixmap().isNull(); }),
                             30000);
    // From now on the pictures of this page come from the session's cache.
    const QString premiere = image(hits.first().toInt());
    const int demandes = m_server->requestCount(premiere);
    // Thumbnails of 95 × 110 in rows of (grid width − 24) / 99.
    const int parLigne = (control<QScrollArea>(panel, "scbDess")->width() - 24) / 99;
    QVERIFY(parLigne > 1);
    QCOMPARE(page0.at(parLigne)->geometry(), QRect(2, 114, 95, 110));
    QCOMPARE(page0.at(parLigne - 1)->pos(), QPoint(101 * (parLigne - 1) + 2, 0));

    taille->setCurrentText(QStringLiteral("10"));
    const int pages = (n + 9) / 10;
    for (int p = 1; p < pages; ++p)
        QTest::mouseClick(suiv, Qt::LeftButton);
    QCOMPARE(dessinsMontres(panel, "scbDess"), hits.mid((pages - 1) * 10));
    QVERIFY(!suiv->isEnabled());
    QVERIFY(prec->isEnabled());
    QTest::mouseClick(prec, Qt::LeftButton);
    QCOMPARE(dessinsMontres(panel, "scbDess"), hits.mid((pages - 2) * 10, 10));
    QVERIFY(suiv->isEnabled());

    taille->setCurrentText(QStringLiteral("Tous"));
    QCOMPARE(dessinsMontres(panel, "scbDess"), hits);
    QVERIFY(!suiv->isEnabled());
    QVERIFY(!vignettes(panel, "scbDess").first()->pixmap().isNull());
    QCOMPARE(m_server->requestCount(premiere), demandes);

    // A click on a thumbnail shows its drawing's texts.
    QLabel *derniere = vignettes(panel, "scbDess").last();
    control<QScrollArea>(panel, "scbDess")->ensureWidgetVisible(derniere);
    QTest::mouseClick(derniere, Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(panel, "ed_rechDN")->text(),
             m_dessins.tsDsNom.at(hits.last().toInt()).toString());

    // "Tous" stays all the hits of the next search.
    chercher(panel, m_mot1);
    QCOMPARE(dessinsMontres(panel, "scbDess"), panel.hits());

    // A search that finds nothing leaves the thumbnails and empties the texts.
    const QStringList avant = dessinsMontres(panel, "scbDess");
    chercher(panel, QStringLiteral("zzzinconnu"));
    QCOMPARE(dessinsMontres(panel, "scbDess"), avant);
    QVERIFY(control<QLineEdit>(panel, "ed_rechDN")->text().isEmpty());
    QVERIFY(control<QTextEdit>(panel, "ed_rechDB")->toPlainText().isEmpty());
}

void TestDrawingSearch::resetEmptiesThePlace()
{
    PictureLoader images({});
    DrawingSearchPanel panel(Lieu::ZON);
    panel.brancher(&m_dessins, &images, m_server->baseUrl());
    panel.resize(1200, 220);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *rech = control<QToolButton>(panel, "x_btEXM");
    QVERIFY(!rech->isEnabled());
    chercher(panel, m_motFrequent);
    QVERIFY(rech->isEnabled());
    QVERIFY(!vignettes(panel, "scbB_rechDM").isEmpty());
    QVERIFY(control<QToolButton>(panel, "x_btZON_Suiv")->isEnabled());
    QVERIFY(!control<QLineEdit>(panel, "edB_rechDN")->text().isEmpty());

    QTest::mouseClick(control<QToolButton>(panel, "x_btZON_raz"), Qt::LeftButton);
    QVERIFY(control<QPlainTextEdit>(panel, "memoB_edC")->toPlainText().isEmpty());
    QVERIFY(vignettes(panel, "scbB_rechDM").isEmpty());
    QVERIFY(!control<QToolButton>(panel, "x_btZON_Suiv")->isEnabled());
    QVERIFY(!control<QToolButton>(panel, "x_btZON_Prec")->isEnabled());
    QVERIFY(control<QLineEdit>(panel, "edB_rechDN")->text().isEmpty());
    QVERIFY(control<QTextEdit>(panel, "edB_rechDB")->toPlainText().isEmpty());
    QVERIFY(!rech->isEnabled());
    // A resize does not bring back what the reset removed.
    panel.FormResize();
    QVERIFY(vignettes(panel, "scbB_rechDM").isEmpty());
}

void TestDrawingSearch::missingPictureShowsWhyAndTheOthersStillCome()
{
    DrawingSearchPanel panel(Lieu::ERD);
    PictureLoader images({});
    panel.brancher(&m_dessins, &images, m_server->baseUrl());
    panel.resize(1100, 800);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QStringList hits = cli(m_mot1);
    QVERIFY(hits.size() >= 3);
    // The first picture is not a JPEG, the second is missing.
    m_server->setFile(image(hits.at(0).toInt()), QByteArrayLiteral("<html>not here</html>"));
    QVERIFY(QFile::remove(m_dir.filePath(image(hits.at(1).toInt()))));

    chercher(panel, m_mot1);
    const QList<QLabel *> page = vignettes(panel, "scbDess");
    QCOMPARE(page.size(), std::min(int(hits.size()), 40));
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(page.cbegin() + 2, page.cend(),
                                         [](const QLabel *v) { return !v->pixmap().isNull(); }),
                             30000);
    QTRY_VERIFY_WITH_TIMEOUT(page.at(1)->text().contains(QLatin1String("404")), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(page.at(0)->text().contains(QLatin1String("JPEG")), 30000);
    for (const QLabel *absente : {page.at(0), page.at(1)}) {
        QVERIFY(absente->pixmap().isNull());
        QVERIFY(absente->text().startsWith(QStringLiteral("Dessin indisponible")));
        QVERIFY(absente->text().contains(m_dessins.tsDsImag.at(absente->property("tag").toInt())));
    }
}

QTEST_MAIN(TestDrawingSearch)
#include "test_drawingsearch.moc"
