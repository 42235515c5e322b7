// The results page on a small tree made for the search: "gueules" finds families 3, 4 and 7,
// renamed here DUPONT, MARTIN and DUPONT. Files are written, listed, shown, deleted and
// printed (to a PDF file) in a temporary results folder.

#include "MessageBoxes.h"
#include "SearchContent.h"
#include "app/LanguageTable.h"
#include "base/Database.h"
#include "net/ServerLayout.h"
#include "results/ResultsPage.h"
#include "search/Search.h"
#include "text/Encoding.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace armorist;
using armorist::testing::boites;

namespace {

// Returns the whole file. If the file cannot be opened it returns a marker instead, so a
// comparison reports the file as missing rather than as empty.
QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Creates or truncates the file. When the open fails, QVERIFY records the failure and returns from
// this helper only, so the calling test keeps running.
void ecrire(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

} // namespace

class TestResultFiles : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void namesFile_data();
    void namesFile();
    void fileNameStaysInTheFolder_data();
    void fileNameStaysInTheFolder();
    void detailedFile();
    void listShowDeleteAndPrint();
    void enterOnTheDeleteQuestionKeepsTheFiles();
    void printWithoutPrinterOffersTheDialog();

  private:
    // Finds a page control by object name and aborts the whole run if it is missing, so no later
    // step can dereference a null pointer.
    template <typename T> T *w(const char *name) const
    {
        T *widget = m_page->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QStringList fichiersListes() const;
    // Types `nom` into the name memo and clicks save. It returns the message texts that `boites`
    // collects while the click runs.
    QStringList enregistrer(const QString &nom);

    // Members are destroyed in reverse order, so `m_page` goes first. The raw pointers to the
    // database and the search that the page receives therefore never dangle.
    std::unique_ptr<testing::LoadedContent> m_contenu;
    std::unique_ptr<search::Search> m_search;
    app::LanguageTable m_langue;
    std::unique_ptr<QTemporaryDir> m_dossier;
    std::unique_ptr<results::ResultsPage> m_page;
    // Read through the lambda given to `setDetailDemande`. Setting it to true plays the part of
    // holding Ctrl and Shift during a save.
    bool m_detail = false;
};

// Runs once per test run. The database and the search result are shared by every test function,
// while `init` rebuilds only the folder and the page.
void TestResultFiles::initTestCase()
{
    testing::SearchContent contenu = testing::SearchContent::make();
    // Line i of the names file is family i. Families 3, 4 and 7 are the ones whose blazons contain
    // the code GU.
    QStringList &noms = contenu.files[net::layout::baseFile(103)];
    noms[3] = QStringLiteral("DUPONT");
    noms[4] = QStringLiteral("MARTIN");
    noms[7] = QStringLiteral("DUPONT");
    m_contenu = std::make_unique<testing::LoadedContent>(contenu);
    base::Database &db = *m_contenu->db;
    m_search = std::make_unique<search::Search>(db.base, db.catalogue, db.paysRegions, db.classes);
    m_search->h_btDirect(QStringLiteral("gueules"));
    QCOMPARE(m_search->LignesResultat,
             (QStringList{QStringLiteral("DUPONT"), QStringLiteral("MARTIN"),
                          QStringLiteral("DUPONT")}));
}

// Runs before each test function. A fresh folder and a fresh page keep files, checkbox states and
// the list from carrying over between tests.
void TestResultFiles::init()
{
    m_dossier = std::make_unique<QTemporaryDir>();
    m_page = std::make_unique<results::ResultsPage>();
    m_page->brancher(
        {m_contenu->db.get(), m_search.get(), [this](int row) { return m_langue.text(row); }});
    m_page->setDetailDemande([this] { return m_detail; });
    // The trailing separator is added here, with the page given the folder as a prefix.
    m_page->setDossier(m_dossier->path() + u'/');
    m_detail = false;
}

QStringList TestResultFiles::fichiersListes() const
{
    QStringList noms;
    const auto *liste = w<QListWidget>("flb_results");
    for (int i = 0; i < liste->count(); ++i)
        noms << liste->item(i)->text();
    return noms;
}

QStringList TestResultFiles::enregistrer(const QString &nom)
{
    w<QPlainTextEdit>("memo_ResN")->setPlainText(nom);
    return boites([this] { w<QToolButton>("x_btEnreg")->click(); });
}

void TestResultFiles::namesFile_data()
{
    QTest::addColumn<bool>("sansDoublon");
    QTest::addColumn<bool>("uneLigne");
    QTest::addColumn<QByteArray>("contenu");
    // With both boxes off, the names are written in result order, one per CRLF line. Removing
    // repeats keeps the first DUPONT. One line joins the names with ", " and ends with ".".
    QTest::newRow("in result order")
        << false << false << QByteArray("DUPONT\r\nMARTIN\r\nDUPONT\r\n");
    QTest::newRow("sans doublon") << true << false << QByteArray("DUPONT\r\nMARTIN\r\n");
    QTest::newRow("sur 1 ligne") << false << true << QByteArray("DUPONT, MARTIN, DUPONT.\r\n");
    QTest::newRow("both") << true << true << QByteArray("DUPONT, MARTIN.\r\n");
}

void TestResultFiles::namesFile()
{
    QFETCH(bool, sansDoublon);
    QFETCH(bool, uneLigne);
    QFETCH(QByteArray, contenu);
    w<QCheckBox>("ck_ssdoublon")->setChecked(sansDoublon);
    w<QCheckBox>("ck_uneligne")->setChecked(uneLigne);

    // An older file of the same name is replaced, and listed once.
    const QString chemin = QDir(m_dossier->path()).filePath(QStringLiteral("gueules.txt"));
    // Five thousand bytes is longer than any expected content, so any leftover byte would show
    // that the old file was overwritten in place instead of replaced.
    ecrire(chemin, QByteArray(5000, 'x'));
    const QStringList messages = enregistrer(QStringLiteral("gueules"));
    QCOMPARE(lire(chemin), contenu);
    QCOMPARE(messages, QStringList{m_langue.text(244) + QDir::toNativeSeparators(chemin) +
                                   m_langue.text(245)});
    QCOMPARE(fichiersListes(), QStringList{QStringLiteral("gueules.txt")});
}

void TestResultFiles::fileNameStaysInTheFolder_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("fichier");
    // Each row maps a typed name to the single file name expected. Each refused character,
    // including the newline, becomes "-", and 200 letters are cut to 150 before ".txt".
    QTest::newRow("wildcard") << QStringLiteral("lion* (or argent)")
                              << QStringLiteral("lion{cl} (or argent).txt");
    QTest::newRow("200 characters") << QString(200, u'a') << QString(150, u'a') + u".txt"_qs;
    QTest::newRow("a path upwards")
        << QStringLiteral("../../hors") << QStringLiteral("---..-hors.txt");
    QTest::newRow("refused characters")
        << QStringLiteral("a:b?c\"d|e<f>g\nh") << QStringLiteral("a-b-c-d-e-f-g-h.txt");
}

void TestResultFiles::fileNameStaysInTheFolder()
{
    QFETCH(QString, saisie);
    QFETCH(QString, fichier);
    QCOMPARE(enregistrer(saisie).size(), 1);
    // Hidden files are listed too, so a name turned into a dot file would still be seen and
    // counted.
    QCOMPARE(QDir(m_dossier->path()).entryList(QDir::Files | QDir::Hidden), QStringList{fichier});
    QCOMPARE(fichiersListes(), QStringList{fichier});
}

void TestResultFiles::detailedFile()
{
    w<QCheckBox>("ck_ssdoublon")->setChecked(true);
    w<QCheckBox>("ck_uneligne")->setChecked(true);
    const QString detaille = QDir(m_dossier->path()).filePath(QStringLiteral("armes.txt"));

    // Without Ctrl and Shift the marker is kept in the name and the names are written.
    QCOMPARE(enregistrer(QString(results::ResultsPage::marqueDetail) + u"armes"_qs).size(), 1);
    QCOMPARE(lire(QDir(m_dossier->path()).filePath(QStringLiteral("#armes.txt"))),
             QByteArray("DUPONT, MARTIN.\r\n"));
    QVERIFY(!QFile::exists(detaille));

    // With them: five lines a family, no message. Family 4 has no comment.
    m_detail = true;
    // In detail mode the marker is dropped from the name, no message appears, and the file is
    // Windows-1252. Each family gets five lines: the name, the armorial of its reference, the
    // comment, the blazon and a blank line.
    QVERIFY(enregistrer(QString(results::ResultsPage::marqueDetail) + u"armes"_qs).isEmpty());
    QCOMPARE(text::fromWindows1252(lire(detaille)),
             QStringLiteral("DUPONT\r\nBRET\r\n\r\nde gueules à l'aigle d'argent\r\n\r\n"
                            "MARTIN\r\nCENT - Tome I\r\n\r\nd'azur au lion d'or, à la croix de "
                            "gueules\r\n\r\n"
                            "DUPONT\r\nCENT - Tome I\r\n\r\nde gueules au vautour d'or\r\n\r\n"));
    QVERIFY(fichiersListes().contains(QStringLiteral("armes.txt")));

    // Both boxes are needed too.
    w<QCheckBox>("ck_uneligne")->setChecked(false);
    // With one box off, the detail flag is ignored, and the plain names file with repeats removed
    // is written again under the marked name.
    QCOMPARE(enregistrer(QString(results::ResultsPage::marqueDetail) + u"armes"_qs).size(), 1);
    QCOMPARE(lire(QDir(m_dossier->path()).filePath(QStringLiteral("#armes.txt"))),
             QByteArray("DUPONT\r\nMARTIN\r\n"));
}

void TestResultFiles::listShowDeleteAndPrint()
{
    const QDir dossier(m_dossier->path());
    ecrire(dossier.filePath(QStringLiteral("b.txt")),
           text::toWindows1252(u"Bénédicte\r\nÉloi\r\n"));
    ecrire(dossier.filePath(QStringLiteral("A.txt")), "a");
    ecrire(dossier.filePath(QStringLiteral("c.txt")), "c");
    ecrire(dossier.filePath(QStringLiteral("notes.doc")), "not a result file");
    // Only .txt files are listed, in case-insensitive order. That puts A.txt before b.txt, and
    // notes.doc is left out.
    m_page->rafraichir();
    QCOMPARE(fichiersListes(), (QStringList{u"A.txt"_qs, u"b.txt"_qs, u"c.txt"_qs}));

    // Double click: the file, decoded from Windows-1252.
    auto *liste = w<QListWidget>("flb_results");
    auto *memo = w<QPlainTextEdit>("memo_ResT");
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    const QPoint point = liste->visualItemRect(liste->item(1)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, point);
    // Row 1 is b.txt. Its Windows-1252 bytes are decoded, and the CRLF line ends appear as "\n" in
    // the memo.
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(memo->toPlainText(), QStringLiteral("Bénédicte\nÉloi\n"));
    // A file gone since the list was made leaves the memo as it was.
    QFile::remove(dossier.filePath(QStringLiteral("c.txt")));
    // The slot is called directly, because the list still shows c.txt after the file has been
    // removed.
    m_page->flb_resultsDblClick(liste->item(2));
    QCOMPARE(memo->toPlainText(), QStringLiteral("Bénédicte\nÉloi\n"));
    ecrire(dossier.filePath(QStringLiteral("c.txt")), "c");

    // Print the second file to a PDF, with the file name as the document title.
    const QString pdf = dossier.filePath(QStringLiteral("impression.pdf"));
    // Sending the page's printer to a PDF file lets printing run without a real printer.
    m_page->imprimante().setOutputFormat(QPrinter::PdfFormat);
    m_page->imprimante().setOutputFileName(pdf);
    liste->setCurrentRow(1);
    // Question 239 is asked before printing. Answering No must produce no output file.
    QCOMPARE(boites([this] { w<QToolButton>("x_btwc2")->click(); }, QMessageBox::No),
             QStringList{m_langue.text(239)});
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(boites([this] { w<QToolButton>("x_btwc2")->click(); }, QMessageBox::Yes),
             QStringList{m_langue.text(239)});
    const QByteArray imprime = lire(pdf);
    QVERIFY(imprime.startsWith("%PDF"));
    // The title, in UTF-16 with its byte-order mark.
    QByteArray titre("/Title (\xFE\xFF");
    // Builds the title as UTF-16BE: each ASCII byte is preceded by a zero byte, so "b" becomes 00
    // 62, after the FE FF mark.
    for (const char c : QByteArrayView("b.txt"))
        titre.append('\0').append(c);
    titre.append(')');
    QVERIFY(imprime.contains(titre));
    QVERIFY(imprime.size() > 1000);

    // Delete: No keeps everything, Yes removes the three selected files and clears the memo.
    liste->selectAll();
    // Deleting asks question 238. No must leave all three listed files in place.
    QCOMPARE(boites([this] { w<QToolButton>("x_btwc3")->click(); }, QMessageBox::No),
             QStringList{m_langue.text(238)});
    QCOMPARE(fichiersListes().size(), 3);
    liste->selectAll();
    QCOMPARE(boites([this] { w<QToolButton>("x_btwc3")->click(); }, QMessageBox::Yes),
             QStringList{m_langue.text(238)});
    QVERIFY(fichiersListes().isEmpty());
    QVERIFY(memo->toPlainText().isEmpty());
    // The files that are not listed are never touched by deleting.
    QVERIFY(dossier.exists(QStringLiteral("notes.doc")));
}

void TestResultFiles::enterOnTheDeleteQuestionKeepsTheFiles()
{
    ecrire(QDir(m_dossier->path()).filePath(QStringLiteral("a.txt")), "a");
    m_page->rafraichir();
    w<QListWidget>("flb_results")->selectAll();
    bool vu = false;
    // The click blocks while the modal question runs its own event loop. The timer fires inside
    // that loop, and `vu` makes sure Return is pressed only once.
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&vu] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && !vu) {
            vu = true;
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    poll.start(10);
    w<QToolButton>("x_btwc3")->click();
    QVERIFY(vu);
    // Return triggers the box's default button. Since the file is still listed, that default is
    // not the answer that deletes.
    QCOMPARE(fichiersListes(), QStringList{QStringLiteral("a.txt")});
}

void TestResultFiles::printWithoutPrinterOffersTheDialog()
{
    // The page offers the print dialog only when no printer exists, so the test cannot run on a
    // machine that has one.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("this machine has a printer");
    const QDir dossier(m_dossier->path());
    ecrire(dossier.filePath(QStringLiteral("a.txt")), "premier");
    ecrire(dossier.filePath(QStringLiteral("b.txt")), "second");
    m_page->rafraichir();
    w<QListWidget>("flb_results")->selectAll();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));

    // Answers the print question with Yes and the offer of the dialog with `reponse`; the
    // dialog gets a PDF file.
    const QString pdf = dossier.filePath(QStringLiteral("sortie.pdf"));
    QStringList textes;
    bool dialogue = false;
    const auto imprimer = [&](QMessageBox::StandardButton reponse) {
        textes.clear();
        dialogue = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                textes << box->text();
                // The first box, question 239, always gets Yes. Any later box, here question 280,
                // gets `reponse`.
                box->button(textes.size() == 1 ? QMessageBox::Yes : reponse)->click();
            } else if (auto *choix = qobject_cast<QPrintDialog *>(modal); choix && !dialogue) {
                dialogue = true;
                // The print dialog is filled in only once per run. Its file name field is given
                // `pdf`, and the dialog is accepted.
                choix->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(pdf);
                choix->accept();
            }
        });
        poll.start(10);
        w<QToolButton>("x_btwc2")->click();
    };

    // The user is told, and may decline: nothing is printed.
    imprimer(QMessageBox::No);
    QCOMPARE(textes, (QStringList{m_langue.text(239), m_langue.text(280)}));
    QVERIFY(!dialogue);
    QVERIFY(dossier.entryList({QStringLiteral("*.pdf")}).isEmpty());

    // Or choose a PDF file in the dialog: one file for each file printed.
    imprimer(QMessageBox::Yes);
    QCOMPARE(textes, (QStringList{m_langue.text(239), m_langue.text(280)}));
    QVERIFY(dialogue);
    // Each selected file is printed to its own PDF, named from the chosen name with the source
    // file's base name appended after a "-".
    QCOMPARE(dossier.entryList({QStringLiteral("*.pdf")}),
             (QStringList{QStringLiteral("sortie-a.pdf"), QStringLiteral("sortie-b.pdf")}));
    QVERIFY(lire(dossier.filePath(QStringLiteral("sortie-a.pdf"))).startsWith("%PDF"));
}

int main(int argc, char *argv[])
{
    // Uses the offscreen platform unless one is already set, so the windows and dialogs need no
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestResultFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_resultfiles.moc"
