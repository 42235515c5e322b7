#include "app/MainWindow.h"

#include "app/AboutPage.h"
#include "app/AssistantPage.h"
#include "app/ListsPage.h"
#include "app/LoadingWindow.h"
#include "app/ProgramInfo.h"
#include "app/ProgressWindow.h"
#include "app/WorksListPage.h"
#include "base/Database.h"
#include "net/Fetcher.h"
#include "net/Settings.h"
#include "results/FamilyListPanel.h"
#include "results/ResultsPage.h"
#include "results/SearchMessagesDialog.h"
#include "results/SimpleSearchPanel.h"
#include "search/Messages.h"
#include "search/Search.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>

namespace armorist::app {

namespace {

// The toolbar, left to right; an entry without a name is a separator.
struct Commande
{
    const char *name;
    int row;
    const char *icon;
    void (MainWindow::*execute)();
};

QWidget *pageVide(QWidget *parent, const char *name)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    return page;
}

int tag(const QObject *object)
{
    return object->property("tag").toInt();
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), m_toolB(new QToolBar(this)), m_pcMOD(new QStackedWidget(this)),
      m_ot_Listes(new ListsPage(m_pcMOD)), m_ot_Armor(new WorksListPage(m_pcMOD)),
      m_ot_Assist(new AssistantPage(m_pcMOD)), m_ot_Result(new results::ResultsPage(m_pcMOD)),
      m_ot_RechDs(pageVide(m_pcMOD, "ot_RechDs")), m_ot_ApCL(new AboutPage(m_pcMOD)),
      m_ot_Dico(pageVide(m_pcMOD, "ot_Dico")), m_ot_Aide(pageVide(m_pcMOD, "ot_Aide")),
      m_ot_DZO(pageVide(m_pcMOD, "ot_DZO")), m_ot_DZP(pageVide(m_pcMOD, "ot_DZP"))
{
    setObjectName(QStringLiteral("TFP"));
    setWindowTitle(QStringLiteral("ARMORIST"));
    setWindowIcon(QIcon(QStringLiteral(":/armorist.png")));
    resize(1024, 700);

    creerBarreOutils();

    // A stacked widget has no tab headers: only commands switch pages.
    m_pcMOD->setObjectName(QStringLiteral("pcMOD"));
    for (QWidget *page :
         {static_cast<QWidget *>(m_ot_Listes), static_cast<QWidget *>(m_ot_Armor),
          static_cast<QWidget *>(m_ot_Assist), static_cast<QWidget *>(m_ot_Result), m_ot_RechDs,
          static_cast<QWidget *>(m_ot_ApCL), m_ot_Dico, m_ot_Aide, m_ot_DZO, m_ot_DZP})
        m_pcMOD->addWidget(page);
    setCentralWidget(m_pcMOD);

    connect(m_ot_ApCL->cbLG(), &QComboBox::currentIndexChanged, this, &MainWindow::cbLGChange);
    connect(m_ot_Listes->rechercheSimple(), &results::SimpleSearchPanel::rechercher, this,
            &MainWindow::h_btDirect);
    // The detailed result file asks for Ctrl and Shift held together.
    m_ot_Result->setDetailDemande([this] { return m_etatCtrl == 5 && m_etatShift == 10; });

    // The window sees the Shift and Ctrl keys before any of its controls.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::creerBarreOutils()
{
    static const Commande commandes[] = {
        {"h_LG", 20, "sidebar-show-symbolic", &MainWindow::h_LG},
        {"h_CBL", 22, "view-dual-symbolic", &MainWindow::h_CBL},
        {"h_LD", 21, "sidebar-show-right-symbolic", &MainWindow::h_LD},
        {nullptr, 0, nullptr, nullptr},
        {"h_RAS", 12, "edit-find-replace-symbolic", &MainWindow::h_RAS},
        {"h_COMP", 39, "folder-documents-symbolic", &MainWindow::h_COMP},
        {"h_LDIM", 26, "image-x-generic-symbolic", &MainWindow::h_LDIM},
        {nullptr, 0, nullptr, nullptr},
        {"h_LRC", 24, "edit-find-symbolic", &MainWindow::h_LRC},
        {"h_DE", 23, "view-grid-symbolic", &MainWindow::h_DE},
        {"h_EXSEUL", 66, "x-office-drawing-symbolic", &MainWindow::h_EXSEUL},
        {nullptr, 0, nullptr, nullptr},
        {"h_DHZO", 41, "x-office-document-symbolic", &MainWindow::h_DHZO},
        {"h_DHZP", 42, "view-app-grid-symbolic", &MainWindow::h_DHZP},
        {nullptr, 0, nullptr, nullptr},
        {"h_LARM", 70, "view-list-symbolic", &MainWindow::h_LARM},
        {"h_GLO", 40, "accessories-dictionary-symbolic", &MainWindow::h_GLO},
        {"h_Aide", 38, "help-browser-symbolic", &MainWindow::h_Aide},
        {nullptr, 0, nullptr, nullptr},
        {"h_LANG", 25, "preferences-desktop-locale-symbolic", &MainWindow::h_LANG},
        {"h_APR", 37, "help-about-symbolic", &MainWindow::h_APR},
        {"h_FQT", 14, "application-exit-symbolic", &MainWindow::h_FQT},
    };

    m_toolB->setObjectName(QStringLiteral("toolB"));
    m_toolB->setMovable(false);
    m_toolB->setFloatable(false);
    m_toolB->toggleViewAction()->setVisible(false);
    m_toolB->setIconSize(QSize(24, 24));
    for (const Commande &c : commandes) {
        if (!c.name) {
            m_toolB->addSeparator();
            continue;
        }
        auto *action = new QAction(
            QIcon(QStringLiteral(":/icons/") + QLatin1String(c.icon) + QStringLiteral(".svg")),
            QString(), this);
        action->setObjectName(QLatin1String(c.name));
        action->setProperty("tag", c.row);
        connect(action, &QAction::triggered, this, c.execute);
        m_toolB->addAction(action);
    }
    addToolBar(Qt::TopToolBarArea, m_toolB);
}

bool MainWindow::demarrer(const net::Settings &settings)
{
    m_dossierTravail = QDir::currentPath() + u'/';
    m_ot_Assist->pcCRI()->setCurrentWidget(
        m_ot_Assist->findChild<QWidget *>(QStringLiteral("ot_R02")));

    // The version list is on the unauthenticated address; a failed fetch leaves it empty.
    m_vversdis = serverVersion(text::TextTable::fromContent(
                                   net::Fetcher(settings.fetch).chargerTexte(settings.versionsUrl)),
                               u"armorist");
    m_ot_ApCL->setVersionServeur(m_vversdis);

    {
        const QSignalBlocker silence(m_ot_ApCL->cbLG());
        m_ot_ApCL->cbLG()->setCurrentIndex(0);
    }
    m_langue.setColumn(LanguageTable::French);
    ChargerVariables();

    // The geometry too: without a window manager (a bare X server) the state alone does nothing.
    setGeometry(screen()->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    ANEX_InfosMemoire();

    LoadingWindow chargement;
    chargement.setWindowTitle(m_langue.text(2));
    chargement.montrer();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const base::Progress avance = [this, &chargement](int row, bool showText) {
        chargement.Avance(m_langue.text(row), showText);
    };

    m_fetcher = std::make_unique<net::Fetcher>(settings.fetch);
    // Closing the loading window interrupts the fetches; the remaining steps then run on empty
    // tables at once, and main() ends the program.
    m_fetcher->setInterruption([&chargement] { return chargement.interrompu(); });
    const auto finChargement = qScopeGuard([this, &chargement] {
        m_fetcher->setInterruption({});
        m_demarrageInterrompu = chargement.interrompu();
    });
    m_db = std::make_unique<base::Database>(*m_fetcher, settings.baseServeur);
    if (!m_db->chargerTables(avance, m_langue.text(146))) {
        QApplication::restoreOverrideCursor();
        QTimer::singleShot(0, this, &MainWindow::signalerEchecDemarrage);
        return false;
    }

    const QString familles = QString::number(m_db->catalogue.nbFamillesTotal) + m_langue.text(139);
    for (const char *name : {"lbg_NF", "lbd_NF", "lbr_NF"}) {
        if (auto *label = findChild<QLabel *>(QLatin1String(name)))
            label->setText(familles);
    }

    // Both lists from family 0, then the armorial boxes of their selection panels.
    m_search = std::make_unique<search::Search>(m_db->base, m_db->catalogue, m_db->paysRegions,
                                                m_db->classes);
    const results::ContexteResultats contexte{m_db.get(), m_search.get(),
                                              [this](int row) { return m_langue.text(row); }};
    for (int coter : {0, 1}) {
        results::FamilyListPanel *cote = m_ot_Listes->cote(coter);
        cote->brancher(contexte);
        cote->ChargementBlasons(0, 1);
        chargement.Avance(m_langue.text(260), true);
    }
    m_ot_Result->brancher(contexte);

    m_db->chargerMotsNomsCommentaires(avance);

    m_ot_Listes->inverserForme();
    QApplication::restoreOverrideCursor();
    afficherPage(m_ot_ApCL);

    auto *titre = m_ot_Assist->titre();
    titre->setText(m_langue.text(102));
    titre->setProperty("tag", 102);
    m_ot_Listes->appliquerDisposition(1);

    m_bPage2 = false;
    ANEX_InfosMemoire();
    m_db->AjoutBases([&chargement](int steps) {
        for (int i = 0; i < steps; ++i)
            chargement.Avance({}, false);
    });

    setWindowTitle(QStringLiteral("ARMORIST"));
    afficherPage(m_ot_Listes);
    return true;
}

void MainWindow::signalerEchecDemarrage()
{
    if (m_demarrageInterrompu)
        return; // the user asked to quit, not for a report
    // The files that failed, then why, in the details (the failures hold no credentials).
    QStringList fichiers;
    QStringList raisons;
    for (const net::FetchFailure &failure : m_db->report.fetchFailures) {
        fichiers.append(failure.url);
        raisons.append(failure.url + QStringLiteral(" : ") + failure.reason);
    }
    if (!m_db->report.error.isEmpty())
        raisons.append(m_db->report.error);
    QMessageBox box(QMessageBox::Warning, windowTitle(), m_langue.text(147), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("msgEchecDemarrage"));
    box.setInformativeText(fichiers.join(u'\n'));
    box.setDetailedText(raisons.join(u'\n'));
    box.exec();
}

void MainWindow::ChargerVariables()
{
    // Actions of the action lists carry their row; x and y actions keep their texts.
    for (QAction *action : findChildren<QAction *>()) {
        const QString name = action->objectName();
        if (!action->property("tag").isValid() || name.startsWith(u'x') || name.startsWith(u'y'))
            continue;
        const QString texte = m_langue.text(tag(action));
        if (!name.startsWith(u'h'))
            action->setText(texte);
        if (!name.startsWith(u'c'))
            action->setToolTip(texte);
    }

    // wc…: the text of labels, buttons (check boxes included) and captioned panels;
    // wh…: the hint of edits, buttons and combo boxes. A control without a tag takes row 0.
    for (QWidget *widget : findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (name.size() < 2 || name.at(0) != u'w')
            continue;
        const QString texte = m_langue.text(tag(widget));
        if (name.at(1) == u'c') {
            if (auto *label = qobject_cast<QLabel *>(widget))
                label->setText(texte);
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                button->setText(texte);
            else if (auto *panel = qobject_cast<QGroupBox *>(widget))
                panel->setTitle(texte);
        } else if (name.at(1) == u'h') {
            if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractButton *>(widget) ||
                qobject_cast<QComboBox *>(widget))
                widget->setToolTip(texte);
        }
    }

    // The criteria labels were reset just above, so the ellipsis is added once.
    if (auto *criteres = findChild<QWidget *>(QStringLiteral("pnLstCri"))) {
        for (QLabel *label : criteres->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            label->setText(label->text() + QStringLiteral(" ... "));
    }
}

void MainWindow::cbLGChange(int index)
{
    if (!m_langue.setColumn(index + 1))
        return;
    setWindowTitle(LanguageTable::windowTitles().at(index));
    ChargerVariables();
    // wclbv has just lost its version number with its caption: write it again.
    ANEX_InfosMemoire();
}

void MainWindow::ANEX_InfosMemoire()
{
    m_ot_ApCL->ANEX_InfosMemoire(m_langue.text(74));
}

void MainWindow::afficherPage(QWidget *page)
{
    m_pcMOD->setCurrentWidget(page);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The lists page lays itself out from the window's width when it is resized.
    m_ot_Armor->afficher(m_db ? m_db->catalogue.tsArmRefs : QStringList());
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        // A key released in another window would never come back to us.
        m_etatShift = 1;
        m_etatCtrl = 1;
        return;
    }
    if (m_premiereActivation) {
        m_premiereActivation = false;
        afficherPage(m_ot_Listes);
    }
    if (!m_dossierTravail.isEmpty())
        QDir::setCurrent(m_dossierTravail);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool appui = event->type() == QEvent::KeyPress;
    if ((appui || event->type() == QEvent::KeyRelease) && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Shift)
            m_etatShift = appui ? 10 : 1;
        else if (key == Qt::Key_Control)
            m_etatCtrl = appui ? 5 : 1;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::h_LG()
{
    m_bPage2 = false;
    afficherPage(m_ot_Listes);
    m_ot_Listes->afficherGauche();
}

void MainWindow::h_CBL()
{
    m_bPage2 = false;
    afficherPage(m_ot_Listes);
    m_ot_Listes->appliquerDisposition(2);
}

void MainWindow::h_LD()
{
    m_bPage2 = false;
    afficherPage(m_ot_Listes);
    m_ot_Listes->appliquerDisposition(3);
}

void MainWindow::h_RAS()
{
    m_bPage2 = false;
    afficherPage(m_ot_Assist);
}

void MainWindow::h_COMP()
{
    m_bPage2 = false;
    afficherPage(m_ot_Result);
    m_ot_Result->setDossier(m_dossierTravail);
}

void MainWindow::h_btDirect(const QString &texte)
{
    if (!m_search)
        return;
    if (auto *memo = findChild<QPlainTextEdit *>(QStringLiteral("memo_TsCri")))
        memo->setPlainText(texte);
    {
        ProgressWindow progres(this);
        progres.setWindowTitle(m_langue.text(3));
        progres.show();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_search->h_btDirect(texte, progres.callback());
        QApplication::restoreOverrideCursor();
    }
    publierRecherche();
}

void MainWindow::publierRecherche()
{
    if (!m_search)
        return;
    // A right list that shows results shows the new ones (or the complete list again).
    m_ot_Listes->cote(1)->nouvelleRecherche();
    if (m_search->NbFamillesTrouvees > 0) {
        m_ot_Result->setResume(m_search->resume);
        RHenregistrerFamilles(0);
        return;
    }
    results::afficherMessagesRecherche(this, m_search->messages,
                                       [this](int row) { return m_langue.text(row); });
    m_ot_Listes->cote(0)->h_LC();
}

void MainWindow::RHenregistrerFamilles(int coter)
{
    afficherPage(m_ot_Listes);
    results::SimpleSearchPanel *simple = m_ot_Listes->rechercheSimple();
    simple->setVisible(true);
    simple->whRHsimple()->setFocus();
    simple->whRHsimple()->setPlainText(m_search->resume);
    h_LG();
    m_ot_Listes->cote(coter)->h_LR();
    if (m_search->bTropJokers)
        QMessageBox::information(this, windowTitle(), search::texteTropJokers());
}

void MainWindow::h_LDIM()
{
    m_bPage2 = false;
    m_ot_Listes->basculerImage();
}

void MainWindow::h_LRC()
{
    m_bPage2 = false;
    afficherPage(m_ot_Listes);
    m_ot_Listes->basculerRechercheSimple();
}

void MainWindow::h_DE()
{
    m_bPage2 = false;
    afficherPage(m_ot_Listes);
    m_ot_Listes->basculerDessins();
}

void MainWindow::h_EXSEUL()
{
    m_bPage2 = false;
    afficherPage(m_ot_RechDs);
}

void MainWindow::h_DHZO()
{
    m_bPage2 = false;
    afficherPage(m_ot_DZO);
}

void MainWindow::h_DHZP()
{
    afficherPage(m_ot_DZP);
    m_bPage2 = true;
}

void MainWindow::h_LARM()
{
    m_bPage2 = false;
    afficherPage(m_ot_Armor);
}

void MainWindow::h_GLO()
{
    m_bPage2 = false;
    afficherPage(m_ot_Dico);
}

void MainWindow::h_Aide()
{
    m_bPage2 = false;
    afficherPage(m_ot_Aide);
}

void MainWindow::h_LANG()
{
    m_bPage2 = false;
    afficherPage(m_ot_ApCL);
    m_ot_ApCL->cbLG()->setFocus();
}

void MainWindow::h_APR()
{
    m_bPage2 = false;
    afficherPage(m_ot_ApCL);
}

void MainWindow::h_FQT()
{
    QMessageBox question(QMessageBox::Question, windowTitle(),
                         m_langue.text(14) + QStringLiteral(" ?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    if (question.exec() == QMessageBox::Yes)
        close();
}

} // namespace armorist::app
