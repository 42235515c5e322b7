// The lists page on generated content, through the real main window: the simple search, the
// result pages, the name box, the armorial panels, copy and references, and the detailed
// result file that Ctrl and Shift ask for. Expectations come from a second, independent load
// of the same content.

#include "MessageBoxes.h"
#include "app/MainWindow.h"
#include "base/Database.h"
#include "heraldry/ArmsPainter.h"
#include "heraldry/BlazonReader.h"
#include "net/Fetcher.h"
#include "net/Settings.h"
#include "results/FamilyListPanel.h"
#include "search/FamilyInfo.h"
#include "search/Search.h"
#include "text/Encoding.h"
#include "text/Normalize.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFrame>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>

using namespace armorist;
using armorist::testing::boites;

namespace {

struct Bloc
{
    QString texte;
    QColor couleur;
    qreal points;
    bool gras;
    bool souligne;
};

QList<Bloc> blocs(const QTextEdit *re)
{
    QList<Bloc> result;
    for (QTextBlock b = re->document()->begin(); b.isValid(); b = b.next()) {
        const QTextCharFormat f =
            b.begin() != b.end() ? b.begin().fragment().charFormat() : b.charFormat();
        result.append({b.text(), f.foreground().color(), f.fontPointSize(),
                       f.fontWeight() == QFont::Bold, f.fontUnderline()});
    }
    return result;
}

// The names written into a text panel: its red blocks.
QStringList nomsDuTexte(const QTextEdit *re)
{
    QStringList noms;
    for (const Bloc &b : blocs(re)) {
        if (b.couleur == QColor(Qt::red))
            noms << b.texte;
    }
    return noms;
}

QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

class TestLists : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void simpleSearchShowsTheFamiliesInColour();
    void resultPagesOfAHundred();
    void nameBoxInBothModes();
    void completeListOfOneArmorial();
    void armorialHeadingsAndRevenir();
    void copyAndReferenceOfTheSelectedFamily();
    void searchThatFindsNothing();
    void detailedFileWithCtrlAndShift();
    void largePageShowsAtOnceAndFillsInSteps();
    void repeatAndSaveFromTheKeyboard();
    void shieldsBesideTheBlazons();

  private:
    template <typename T> T *w(const char *name) const
    {
        T *widget = m_window->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QAction *a(const char *name) const { return w<QAction>(name); }
    results::FamilyListPanel *gauche() const
    {
        return w<results::FamilyListPanel>("pnLstGsupport");
    }
    // The simple search, typed and entered as the user does.
    void rechercher(const QString &mots);
    // The independent search of the same words.
    std::unique_ptr<search::Search> attendu(const QString &mots) const;
    QString texteLigne(int row) const { return m_window->langue().text(row); }
    // The names written into the left text panel, once it is complete.
    QStringList texteGauche() const
    {
        if (!QTest::qWaitFor([this] { return !gauche()->texteEnCours(); }, 10000))
            qFatal("the left text panel is still being written");
        return nomsDuTexte(w<QTextEdit>("re_GMH"));
    }

    QTemporaryDir m_contenu;
    QTemporaryDir m_travail;
    std::unique_ptr<net::Fetcher> m_fetcher;
    std::unique_ptr<base::Database> m_db;
    std::unique_ptr<app::MainWindow> m_window;
    // A search of 201 to 299 families: three pages of a hundred.
    QString m_motsMoyens;
    int m_nbMoyens = 0;
};

void TestLists::initTestCase()
{
    QVERIFY(m_contenu.isValid() && m_travail.isValid());
    QProcess generateur;
    generateur.start(QStringLiteral(ARMORIST_MAKE_CONTENT),
                     {m_contenu.path(), QStringLiteral("--families"), QStringLiteral("3000"),
                      QStringLiteral("--seed"), QStringLiteral("1")});
    QVERIFY(generateur.waitForFinished(300000));
    QVERIFY2(generateur.exitCode() == 0, generateur.readAllStandardError().constData());

    const QString racine = QUrl::fromLocalFile(m_contenu.path()).toString() + u'/';
    m_fetcher = std::make_unique<net::Fetcher>();
    m_db = std::make_unique<base::Database>(*m_fetcher, racine);
    QVERIFY(m_db->charger());

    for (const char *mots : {"fasce", "chevron", "lion or", "bande", "aigle", "lion"}) {
        const int n = attendu(QString::fromUtf8(mots))->NbFamillesTrouvees;
        if (n > 200 && n < 300) {
            m_motsMoyens = QString::fromUtf8(mots);
            m_nbMoyens = n;
            break;
        }
    }
    QVERIFY2(!m_motsMoyens.isEmpty(), "no search of 201 to 299 families in the content");

    // The working folder, where result files go, is the current folder at start; a first run.
    QDir::setCurrent(m_travail.path());
    QFile::remove(net::interfaceSettingsPath());
    net::Settings settings;
    settings.baseServeur = racine;
    settings.versionsUrl = racine + QStringLiteral("logiciels/versions.txt");
    m_window = std::make_unique<app::MainWindow>();
    QVERIFY(m_window->demarrer(settings));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    // Both lists start on the complete list from family 0.
    QVERIFY(a("h_LCG")->isChecked() && a("h_LCD")->isChecked());
    QCOMPARE(items(w<QListWidget>("lstBox_G")).first(), m_db->base.tsFamNom.at(0).toString());
    QCOMPARE(w<QListWidget>("lstBox_D")->count(), 100);
    QVERIFY(!a("h_GPR")->isEnabled() && a("h_GSU")->isEnabled());
    QCOMPARE(texteGauche().size(), 50);
}

std::unique_ptr<search::Search> TestLists::attendu(const QString &mots) const
{
    auto s = std::make_unique<search::Search>(m_db->base, m_db->catalogue, m_db->paysRegions,
                                              m_db->classes);
    s->h_btDirect(mots);
    return s;
}

void TestLists::rechercher(const QString &mots)
{
    auto *memo = w<QPlainTextEdit>("whRHsimple");
    if (!w<QWidget>("pnl_rchsim")->isVisible())
        a("h_LRC")->trigger();
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClicks(memo, mots);
    QVERIFY(a("h_btDirect")->isEnabled());
    QTest::keyClick(memo, Qt::Key_Return);
}

void TestLists::simpleSearchShowsTheFamiliesInColour()
{
    const auto lion = attendu(QStringLiteral("lion"));
    QVERIFY(lion->NbFamillesTrouvees > 100);
    QVERIFY(boites([&] { rechercher(QStringLiteral("lion")); }).isEmpty());

    // The left list alone, in result mode, with the first hundred names.
    QCOMPARE(m_window->findChild<QStackedWidget *>(QStringLiteral("pcMOD"))->currentWidget(),
             w<QWidget>("ot_Listes"));
    QVERIFY(a("h_LRG")->isChecked());
    QCOMPARE(w<QLabel>("lbg_NF")->text(),
             QString::number(lion->NbFamillesTrouvees) + texteLigne(139));
    QCOMPARE(items(w<QListWidget>("lstBox_G")), lion->LignesResultat.mid(0, 100));
    QCOMPARE(w<QPlainTextEdit>("whRHsimple")->toPlainText(), QStringLiteral("lion"));
    QCOMPARE(w<QPlainTextEdit>("memo_ResN")->toPlainText(), QStringLiteral("lion"));
    QVERIFY(!a("h_GPR")->isEnabled() && a("h_GSU")->isEnabled());
    QCOMPARE(w<QLineEdit>("whcp_EdG")->text(), lion->LignesResultat.first());

    // The whole page is written, each family as name, comment, blazon and an empty line.
    QCOMPARE(texteGauche(), lion->LignesResultat.mid(0, 100));
    const QList<Bloc> texte = blocs(w<QTextEdit>("re_GMH"));
    int b = 0;
    for (int i = 0; i < 100; ++i) {
        const search::Txtresu fiche = search::FicheFamille(
            lion->Candidats[std::size_t(i)], m_db->base, m_db->catalogue, m_db->chunks);
        QVERIFY(fiche.bla.contains(QStringLiteral("lion"), Qt::CaseInsensitive));
        QCOMPARE(texte[b].texte, fiche.nom);
        QCOMPARE(texte[b].couleur, QColor(Qt::red));
        QCOMPARE(texte[b].points, 11.0);
        QVERIFY(texte[b].gras && texte[b].souligne);
        ++b;
        if (!fiche.com.isEmpty()) {
            QCOMPARE(texte[b].texte, fiche.com);
            QCOMPARE(texte[b].couleur, QColor(0, 128, 0));
            QCOMPARE(texte[b].points, 10.0);
            QVERIFY(!texte[b].gras && !texte[b].souligne);
            ++b;
        }
        QCOMPARE(texte[b].texte, fiche.bla);
        QCOMPARE(texte[b].couleur, QColor(Qt::black));
        QVERIFY(!texte[b].gras);
        ++b;
        QCOMPARE(texte[b].texte, QString());
        ++b;
    }

    // A click shows NbAff families from the name clicked: the 98th of 100 leaves three.
    auto *noms = w<QListWidget>("lstBox_G");
    QTest::mouseClick(noms->viewport(), Qt::LeftButton, {},
                      noms->visualItemRect(noms->item(97)).center());
    QTRY_COMPARE(texteGauche(), lion->LignesResultat.mid(97, 3));
    QCOMPARE(w<QLineEdit>("whcp_EdG")->text(), lion->LignesResultat[97]);
    w<QComboBox>("whCBnbaffG")->setCurrentIndex(0); // 10
    noms->setCurrentRow(10);
    QCOMPARE(texteGauche(), lion->LignesResultat.mid(10, 10));
    w<QComboBox>("whCBnbaffG")->setCurrentIndex(3);
}

void TestLists::resultPagesOfAHundred()
{
    const auto moyens = attendu(m_motsMoyens);
    const int n = m_nbMoyens;
    QVERIFY(boites([&] { rechercher(m_motsMoyens); }).isEmpty());
    auto *noms = w<QListWidget>("lstBox_G");
    auto *suivant = w<QToolButton>("x_btGsu");
    auto *precedent = w<QToolButton>("x_btGpr");
    const results::PageResultats &page = gauche()->pageResultats();

    struct Etape
    {
        QToolButton *bouton;
        int deb;
        int fin;
    };
    // 0-99, 100-199, then the last page ends on the last result and overlaps the one before.
    const Etape etapes[] = {{nullptr, 0, 99},          {suivant, 100, 199},
                            {suivant, n - 100, n - 1}, {precedent, n - 200, n - 101},
                            {precedent, 0, 99},        {suivant, 100, 199}};
    for (const Etape &e : etapes) {
        if (e.bouton)
            e.bouton->click();
        QCOMPARE(page.DebRH, e.deb);
        QCOMPARE(page.FinRH, e.fin);
        QCOMPARE(items(noms), moyens->LignesResultat.mid(e.deb, 100));
        QCOMPARE(texteGauche(), moyens->LignesResultat.mid(e.deb, 100));
        QCOMPARE(precedent->isEnabled(), e.deb > 0);
        QCOMPARE(suivant->isEnabled(), e.fin < n - 1);
    }

    // A larger page keeps nothing back: every result, no paging.
    w<QComboBox>("whCBNomsG")->setCurrentText(QStringLiteral("500"));
    QCOMPARE(page.DebRH, 0);
    QCOMPARE(items(noms), moyens->LignesResultat);
    QVERIFY(!precedent->isEnabled() && !suivant->isEnabled());
    // Back to a hundred from the first result.
    w<QComboBox>("whCBNomsG")->setCurrentText(QStringLiteral("100"));
    QCOMPARE(items(noms), moyens->LignesResultat.mid(0, 100));
    QVERIFY(!precedent->isEnabled() && suivant->isEnabled());
}

void TestLists::nameBoxInBothModes()
{
    auto *boite = w<QLineEdit>("whcp_EdG");
    auto *noms = w<QListWidget>("lstBox_G");

    // Result mode (the search of the previous test): the page from the first name that
    // begins with the upper-case text.
    const auto moyens = attendu(m_motsMoyens);
    const QString cible = moyens->LignesResultat[150];
    const QString prefixe = cible.left(4);
    qsizetype position = 0;
    while (!moyens->LignesResultat[position].startsWith(prefixe.toUpper()))
        ++position;
    boite->clear();
    QTest::keyClicks(boite, prefixe.toLower());
    QTest::keyClick(boite, Qt::Key_Return);
    const results::PageResultats &page = gauche()->pageResultats();
    QCOMPARE(page.DebRH, int(position));
    QCOMPARE(items(noms).value(0), moyens->LignesResultat[position]);
    QCOMPARE(w<QToolButton>("x_btGpr")->isEnabled(), position > 0);
    // A text that no name begins with keeps the page.
    boite->clear();
    QTest::keyClicks(boite, QStringLiteral("zzzzz"));
    QTest::keyClick(boite, Qt::Key_Return);
    QCOMPARE(page.DebRH, int(position));

    // The key filter: digits, "?" and "!" never reach the box; letters, accents, "'" and "-" do.
    boite->clear();
    QTest::keyClicks(boite, QStringLiteral("l1e? b!-"));
    QTest::sendKeyEvent(QTest::Click, boite, Qt::Key_unknown, QStringLiteral("é"), {});
    QTest::sendKeyEvent(QTest::Click, boite, Qt::Key_unknown, QStringLiteral("ø"), {});
    QTest::sendKeyEvent(QTest::Click, boite, Qt::Key_unknown, QStringLiteral("\x01"), {});
    QTest::keyClicks(boite, QStringLiteral("'z"));
    QCOMPARE(boite->text(), QStringLiteral("le b-é'z"));
    // The standard shortcuts of a text box are not typed characters: they pass.
    QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(boite->selectedText(), QStringLiteral("le b-é'z"));
    QTest::keyClick(boite, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(boite, Qt::Key_End);
    QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(boite->text(), QStringLiteral("le b-é'zle b-é'z"));
    QTest::keyClick(boite, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(boite->text(), QStringLiteral("le b-é'z"));

    // Complete list mode: the page from the first family whose folded name begins so.
    w<QToolButton>("x_btGLC")->click();
    QVERIFY(gauche()->modeComplet());
    boite->clear();
    QTest::keyClicks(boite, QStringLiteral("ma"));
    QTest::keyClick(boite, Qt::Key_Return);
    const int nf = search::ChercheNom(u"MA", m_db->base);
    QVERIFY(nf > 0);
    QCOMPARE(gauche()->PremFam(), nf);
    QVERIFY(text::DesaccentuerMaj(items(noms).value(0)).startsWith(u"MA"));
    QCOMPARE(items(noms).value(0), m_db->base.tsFamNom.at(nf).toString());
    QVERIFY(nf == 0 || !text::DesaccentuerMaj(m_db->base.tsFamNom.at(nf - 1)).startsWith(u"MA"));
    QVERIFY(w<QToolButton>("x_btGpr")->isEnabled());
    // Previous goes back a page of a hundred families.
    w<QToolButton>("x_btGpr")->click();
    QCOMPARE(gauche()->DerFam(), nf - 1);
    QCOMPARE(gauche()->PremFam(), std::max(nf - 100, 0));
}

void TestLists::completeListOfOneArmorial()
{
    w<QToolButton>("x_btGAL")->click();
    QTRY_VERIFY(w<QWidget>("pnLstArmG")->isVisible());
    QVERIFY(!w<QWidget>("pnLstGTout")->isVisible());

    // One armorial: the first box alone, the count of its families.
    w<QToolButton>("x_btGUna")->click();
    QVERIFY(w<QToolButton>("x_btGUna")->isHidden() && !w<QToolButton>("x_btGUnp")->isHidden());
    const QList<QCheckBox *> cases =
        w<QWidget>("scbArmG")->findChildren<QCheckBox *>(QRegularExpression(u"^Reg\\d+_\\d+$"_qs));
    QCOMPARE(cases.size(), m_db->catalogue.nbArmoriaux);
    for (const QCheckBox *box : cases)
        QCOMPARE(box->isChecked(), box->objectName().endsWith(u"_1"));
    const QString code = m_db->catalogue.tsArmCodes.at(0).toString();
    int premiere = -1;
    int nombre = 0;
    for (int f = 0; f < m_db->base.nbFamilles; ++f) {
        if (m_db->base.tsFamRef.at(f).startsWith(code)) {
            premiere = premiere < 0 ? f : premiere;
            ++nombre;
        }
    }
    QCOMPARE(w<QLabel>("lbg_NF")->text(), m_db->catalogue.tabArmG[0][1] + texteLigne(139));

    // Revenir: the complete list of that armorial alone, from its first family.
    w<QToolButton>("x_btREVG")->click();
    QTRY_VERIFY(w<QWidget>("pnLstGTout")->isVisible());
    QVERIFY(gauche()->modeComplet());
    QCOMPARE(gauche()->PremFam(), premiere);
    QCOMPARE(int(gauche()->LesNBL().size()), std::min(nombre, 100));
    for (int f : gauche()->LesNBL())
        QVERIFY(m_db->base.tsFamRef.at(f).startsWith(code));
    QCOMPARE(w<QToolButton>("x_btGpr")->isEnabled(), premiere != 0);
    QCOMPARE(w<QToolButton>("x_btGsu")->isEnabled(),
             gauche()->DerFam() + 1 != m_db->base.nbFamilles);
    // The right list keeps its own selection.
    QCOMPARE(items(w<QListWidget>("lstBox_D")).value(0), m_db->base.tsFamNom.at(0).toString());
}

void TestLists::armorialHeadingsAndRevenir()
{
    // Still in single mode from the previous test, on the right panel this time: the left
    // panel's mode is its own.
    w<QToolButton>("x_btDAL")->click();
    auto *scb = w<QWidget>("scbArmD");
    auto boxes = [scb](int groupe) {
        return scb->findChildren<QCheckBox *>(
            QRegularExpression(u"^Reg"_qs + QString::number(groupe) + u"_\\d+$"_qs));
    };
    // A group of two boxes or more, not the first: its first box is not the first armorial.
    int groupe = 2;
    while (boxes(groupe).size() == 1)
        ++groupe;
    auto *titre = scb->findChild<QPushButton *>(u"Reg"_qs + QString::number(groupe));
    QVERIFY2(titre, "no group of two armorials after the first");

    // All checked: the heading unchecks its group, and checks it again.
    titre->click();
    for (const QCheckBox *box : boxes(groupe))
        QVERIFY(!box->isChecked());
    titre->click();
    for (const QCheckBox *box : boxes(groupe))
        QVERIFY(box->isChecked());

    // Single mode: each box the heading checks clears the others, the last one stays.
    w<QToolButton>("x_btDUna")->click();
    QVERIFY(!boxes(groupe).first()->isChecked());
    titre->click();
    const QList<QCheckBox *> toutes = scb->findChildren<QCheckBox *>();
    for (const QCheckBox *box : toutes)
        QCOMPARE(box->isChecked(), box == boxes(groupe).last());
    const int rang = boxes(groupe).last()->objectName().section(u'_', 1).toInt();
    QCOMPARE(w<QLabel>("lbd_NF")->text(),
             m_db->catalogue.tabArmD[std::size_t(rang - 1)][1] + texteLigne(139));

    // Nothing checked: the count says 0 with row 140, Revenir warns and selects everything.
    boxes(groupe).last()->click();
    QCOMPARE(w<QLabel>("lbd_NF")->text(), QStringLiteral("0") + texteLigne(140));
    const QStringList messages = boites([&] { w<QToolButton>("x_btREVD")->click(); });
    QCOMPARE(messages, QStringList{texteLigne(145)});
    QVERIFY(texteLigne(145).contains(QStringLiteral("n''étant")));
    for (const QCheckBox *box : toutes)
        QVERIFY(box->isChecked());
    QVERIFY(w<QToolButton>("x_btDUnp")->isHidden());
    QCOMPARE(items(w<QListWidget>("lstBox_D")).value(0), m_db->base.tsFamNom.at(0).toString());

    // And the left panel back to every armorial.
    w<QToolButton>("x_btGAL")->click();
    w<QToolButton>("x_btGTous")->click();
    w<QToolButton>("x_btREVG")->click();
    QCOMPARE(gauche()->PremFam(), 0);
}

void TestLists::copyAndReferenceOfTheSelectedFamily()
{
    const auto moyens = attendu(m_motsMoyens);
    QVERIFY(boites([&] { rechercher(m_motsMoyens); }).isEmpty());
    // Second page, third name: result 102.
    w<QToolButton>("x_btGsu")->click();
    auto *noms = w<QListWidget>("lstBox_G");
    noms->setCurrentRow(2);
    const int nf = moyens->Candidats[102];
    QCOMPARE(nomsDuTexte(w<QTextEdit>("re_GMH")).first(), moyens->LignesResultat[102]);

    QApplication::clipboard()->clear();
    w<QToolButton>("x_btCG")->click();
    const QString ligne = m_db->chunks.TexteFamille(nf);
    const qsizetype dollar = ligne.indexOf(u'$');
    const QString ref = m_db->base.tsFamRef.at(nf).toString();
    const qsizetype volume = m_db->catalogue.volume(ref);
    QVERIFY(volume >= 0);
    QCOMPARE(QApplication::clipboard()->text(),
             m_db->base.tsFamNom.at(nf).toString() + u' ' +
                 m_db->catalogue.tsArmVolTitres.at(volume) + u' ' +
                 (dollar < 0 ? QString() : ligne.left(dollar)) + u' ' + ligne.mid(dollar + 1));

    // The reference panel: 70 pixels high while its toggle is down, the selected family's
    // volume reference.
    auto *reference = w<QTextEdit>("re_REdG");
    QVERIFY(!reference->isVisible());
    w<QToolButton>("x_btGAR")->click();
    QTRY_VERIFY(reference->isVisible());
    QCOMPARE(reference->height(), 70);
    QCOMPARE(reference->toPlainText(), m_db->catalogue.tsArmVolRefs.at(volume));
    noms->setCurrentRow(3);
    QCOMPARE(reference->toPlainText(), m_db->catalogue.tsArmVolRefs.at(m_db->catalogue.volume(
                                           m_db->base.tsFamRef.at(moyens->Candidats[103]))));
    w<QToolButton>("x_btGAR")->click();
    QTRY_VERIFY(!reference->isVisible());
}

void TestLists::searchThatFindsNothing()
{
    // The right list shows results too, then a search finds nothing: both go back to the
    // complete list, whose names are then the families they read.
    w<QToolButton>("x_btDRH")->click();
    QVERIFY(!gauche()->modeComplet());
    auto *memo = w<QPlainTextEdit>("whRHsimple");
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    QVERIFY(!a("h_btDirect")->isEnabled());
    // Enter searches even with the button disabled: nothing is found.
    const QStringList messages = boites([&] { QTest::keyClick(memo, Qt::Key_Return); });
    QCOMPARE(messages, QStringList{texteLigne(142)});
    QVERIFY(gauche()->modeComplet());
    QCOMPARE(w<QLabel>("lbg_NF")->text(),
             QString::number(m_db->catalogue.nbFamillesTotal) + texteLigne(139));
    QVERIFY(w<results::FamilyListPanel>("pnLstDsupport")->modeComplet());
    QCOMPARE(items(w<QListWidget>("lstBox_D")).value(0), m_db->base.tsFamNom.at(0).toString());
    QCOMPARE(memo->toPlainText(), QString());
}

void TestLists::detailedFileWithCtrlAndShift()
{
    const auto lion = attendu(QStringLiteral("lion"));
    QVERIFY(boites([&] { rechercher(QStringLiteral("lion")); }).isEmpty());
    a("h_COMP")->trigger();
    auto *nom = w<QPlainTextEdit>("memo_ResN");
    QCOMPARE(nom->toPlainText(), QStringLiteral("lion"));
    nom->setPlainText(QStringLiteral("#fiches"));
    w<QCheckBox>("ck_ssdoublon")->setChecked(true);
    w<QCheckBox>("ck_uneligne")->setChecked(true);

    // Ctrl and Shift held: the detailed file, written without a message.
    QTest::keyPress(m_window.get(), Qt::Key_Control);
    QTest::keyPress(m_window.get(), Qt::Key_Shift, Qt::ControlModifier);
    QVERIFY(boites([&] { w<QToolButton>("x_btEnreg")->click(); }).isEmpty());
    QTest::keyRelease(m_window.get(), Qt::Key_Shift, Qt::ControlModifier);
    QTest::keyRelease(m_window.get(), Qt::Key_Control);

    QFile fichier(m_travail.filePath(QStringLiteral("fiches.txt")));
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QStringList lignes =
        text::fromWindows1252(fichier.readAll()).split(QStringLiteral("\r\n"));
    QCOMPARE(lignes.size(), 5 * lion->NbFamillesTrouvees + 1); // and the last line end
    for (int i : {0, lion->NbFamillesTrouvees - 1}) {
        const search::Txtresu fiche = search::FicheFamille(
            lion->Candidats[std::size_t(i)], m_db->base, m_db->catalogue, m_db->chunks);
        QCOMPARE(lignes.mid(5 * i, 5),
                 (QStringList{fiche.nom, fiche.arm, fiche.com, fiche.bla, QString()}));
        QVERIFY(!fiche.arm.isEmpty());
    }
    QVERIFY(items(w<QListWidget>("flb_results")).contains(QStringLiteral("fiches.txt")));

    // Without the keys the marker is an ordinary character: the plain names, on one line.
    QStringList messages = boites([&] { w<QToolButton>("x_btEnreg")->click(); });
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().startsWith(texteLigne(244)));
    QVERIFY(QFile::exists(m_travail.filePath(QStringLiteral("#fiches.txt"))));
}

void TestLists::largePageShowsAtOnceAndFillsInSteps()
{
    const auto lion = attendu(QStringLiteral("lion"));
    QVERIFY(boites([&] { rechercher(QStringLiteral("lion")); }).isEmpty());
    QVERIFY(lion->NbFamillesTrouvees > 200);
    auto *texte = w<QTextEdit>("re_GMH");

    // Every result on one page: the names at once, the text of the families in sight at once,
    // the rest while the event loop runs.
    bool tour = false;
    bool enCoursAuTour = false;
    w<QComboBox>("whCBNomsG")->setCurrentText(QStringLiteral("5000"));
    QTimer::singleShot(0, [&] {
        tour = true;
        enCoursAuTour = gauche()->texteEnCours();
    });
    QCOMPARE(items(w<QListWidget>("lstBox_G")), lion->LignesResultat);
    const QStringList debut = nomsDuTexte(texte);
    QVERIFY(!debut.isEmpty());
    QVERIFY(debut.size() < lion->NbFamillesTrouvees);
    QCOMPARE(debut, lion->LignesResultat.mid(0, debut.size()));
    QVERIFY(texte->isEnabled());
    QVERIFY(gauche()->texteEnCours());
    QCOMPARE(texteGauche(), lion->LignesResultat);
    QVERIFY(tour && enCoursAuTour);
    QCOMPARE(texte->verticalScrollBar()->value(), 0);

    // A new page while the text is being written starts the text again: nothing of the page
    // before is left in it.
    w<QComboBox>("whCBNomsG")->setCurrentText(QStringLiteral("200"));
    QVERIFY(gauche()->texteEnCours());
    w<QListWidget>("lstBox_G")->setCurrentRow(3);
    QCOMPARE(texteGauche(), lion->LignesResultat.mid(3, 50));
    w<QComboBox>("whCBNomsG")->setCurrentText(QStringLiteral("100"));
}

void TestLists::repeatAndSaveFromTheKeyboard()
{
    const auto lion = attendu(QStringLiteral("lion"));
    QVERIFY(boites([&] { rechercher(QStringLiteral("lion")); }).isEmpty());
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    w<QToolButton>("x_btGLC")->click();
    QVERIFY(gauche()->modeComplet());
    w<QPlainTextEdit>("whRHsimple")->setPlainText(QStringLiteral("aigle"));

    // F5: the last search again, not the memo's new text.
    QTest::keyClick(w<QListWidget>("lstBox_G"), Qt::Key_F5);
    QVERIFY(!gauche()->modeComplet());
    QCOMPARE(items(w<QListWidget>("lstBox_G")), lion->LignesResultat.mid(0, 100));

    // Ctrl+S writes the result file from the lists page too.
    const QStringList messages = boites(
        [&] { QTest::keyClick(w<QListWidget>("lstBox_G"), Qt::Key_S, Qt::ControlModifier); });
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().startsWith(texteLigne(244)));
    QVERIFY(QFile::exists(m_travail.filePath(QStringLiteral("lion.txt"))));
}

// Each blazon line in sight has its shield drawn before it, in a strip that leaves the text as
// it is; the tool button hides the shields and the settings remember it.
void TestLists::shieldsBesideTheBlazons()
{
    QVERIFY(boites([&] { rechercher(QStringLiteral("lion")); }).isEmpty());
    auto *texte = w<QTextEdit>("re_GMH");
    auto *ecus = w<QWidget>("re_GMH_ecus");
    QAction *bouton = a("x_ECUG");
    QVERIFY(bouton->isChecked());
    QVERIFY(texte->isVisible());
    QVERIFY(ecus->isVisible());
    QVERIFY(texte->document()->rootFrame()->frameFormat().leftMargin() >= 30);

    // The first blazon of the panel: the first line read with no word left over (names and
    // comments leave theirs), and the shield that its text gives.
    QTextBlock blason = texte->document()->begin();
    while (blason.isValid() &&
           (blason.text().isEmpty() || !heraldry::readBlazon(blason.text()).unread.isEmpty()))
        blason = blason.next();
    QVERIFY(blason.isValid());
    const QImage attendu = heraldry::shieldImage(heraldry::readBlazon(blason.text()).arms, 26);
    const int haut = int(texte->document()->documentLayout()->blockBoundingRect(blason).top()) -
                     texte->verticalScrollBar()->value() + 1;
    const QImage image = ecus->grab().toImage();
    int pareils = 0;
    int opaques = 0;
    for (int y = 0; y < attendu.height(); ++y) {
        for (int x = 0; x < attendu.width(); ++x) {
            const QColor c = attendu.pixelColor(x, y);
            if (c.alpha() < 255 || y + haut >= image.height())
                continue;
            ++opaques;
            const QColor vu = image.pixelColor(4 + x, haut + y);
            pareils += std::abs(vu.red() - c.red()) + std::abs(vu.green() - c.green()) +
                           std::abs(vu.blue() - c.blue()) <
                       24;
        }
    }
    QVERIFY(opaques > 300);
    QVERIFY2(pareils * 10 > opaques * 9,
             qPrintable(QStringLiteral("%1 of %2").arg(pareils).arg(opaques)));

    const QString avant = texte->toPlainText();
    bouton->trigger();
    QVERIFY(!ecus->isVisible());
    QCOMPARE(texte->document()->rootFrame()->frameFormat().leftMargin(),
             texte->document()->documentMargin());
    QCOMPARE(texte->toPlainText(), avant);
    const QString fichier = net::interfaceSettingsPath();
    QCOMPARE(QSettings(fichier, QSettings::IniFormat).value(QStringLiteral("lists/shieldsG")),
             QVariant(false));
    bouton->trigger();
    QVERIFY(ecus->isVisible());
    QCOMPARE(QSettings(fichier, QSettings::IniFormat).value(QStringLiteral("lists/shieldsG")),
             QVariant(true));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The interface state goes to a test folder, never to the user's.
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    TestLists test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_lists.moc"
