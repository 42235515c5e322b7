#include "app/MainWindow.h"

#include "app/AboutPage.h"
#include "app/CachedCopiesPanel.h"
#include "app/ListsPage.h"
#include "app/LoadingWindow.h"
#include "app/ProgramInfo.h"
#include "app/ProgressWindow.h"
#include "app/StartupFailurePanel.h"
#include "app/WorksListPage.h"
#include "armorial/OriginalPagesPage.h"
#include "armorial/PlatesPage.h"
#include "assistant/AssistantPage.h"
#include "base/Database.h"
#include "drawings/DrawingSearchPanel.h"
#include "help/BrowserPage.h"
#include "net/Fetcher.h"
#include "net/PictureLoader.h"
#include "net/Settings.h"
#include "results/ArmorialSelectionPanel.h"
#include "results/CountLabel.h"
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
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>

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

int tag(const QObject *object)
{
    return object->property("tag").toInt();
}

// The hint, with the shortcut that runs the command when there is one: "Aide (F1)". An action
// whose shortcut another action carries names it in its "raccourci" property.
QString infobulle(const QString &texte, const QAction &action)
{
    QKeySequence touches = action.shortcut();
    if (touches.isEmpty())
        touches = action.property("raccourci").value<QKeySequence>();
    if (touches.isEmpty())
        return texte;
    return texte + QStringLiteral(" (") + touches.toString(QKeySequence::NativeText) + u')';
}

// The page sizes of the two family lists, kept between runs by their names.
const char *const pagesListes[] = {"whCBNomsG", "whCBNomsD", "whCBnbaffG", "whCBnbaffD"};

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), m_toolB(new QToolBar(this)), m_pcMOD(new QStackedWidget(this)),
      m_ot_Listes(new ListsPage(m_pcMOD)), m_ot_Armor(new WorksListPage(m_pcMOD)),
      m_ot_Assist(new assistant::AssistantPage(m_pcMOD)),
      m_ot_Result(new results::ResultsPage(m_pcMOD)),
      m_ot_RechDs(
          new drawings::DrawingSearchPanel(drawings::DrawingSearchPanel::Lieu::ERD, m_pcMOD)),
      m_ot_ApCL(new AboutPage(m_pcMOD)),
      m_ot_Dico(new help::BrowserPage(help::BrowserPage::Sorte::Dico, m_pcMOD)),
      m_ot_Aide(new help::BrowserPage(help::BrowserPage::Sorte::Aide, m_pcMOD)),
      m_ot_DZO(new armorial::OriginalPagesPage(m_pcMOD)),
      m_ot_DZP(new armorial::PlatesPage(m_pcMOD))
{
    setObjectName(QStringLiteral("TFP"));
    setWindowTitle(QStringLiteral("ARMORIST"));
    setWindowIcon(QIcon(QStringLiteral(":/armorist.png")));
    resize(1024, 700);

    creerBarreOutils();

    // A stacked widget has no tab headers: only commands switch pages.
    m_pcMOD->setObjectName(QStringLiteral("pcMOD"));
    for (QWidget *page : {static_cast<QWidget *>(m_ot_Listes), static_cast<QWidget *>(m_ot_Armor),
                          static_cast<QWidget *>(m_ot_Assist), static_cast<QWidget *>(m_ot_Result),
                          static_cast<QWidget *>(m_ot_RechDs), static_cast<QWidget *>(m_ot_ApCL),
                          static_cast<QWidget *>(m_ot_Dico), static_cast<QWidget *>(m_ot_Aide),
                          static_cast<QWidget *>(m_ot_DZO), static_cast<QWidget *>(m_ot_DZP)})
        m_pcMOD->addWidget(page);
    // A failed start-up says so above the pages.
    m_echec = new StartupFailurePanel(this);
    auto *centre = new QWidget(this);
    auto *colonne = new QVBoxLayout(centre);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->addWidget(m_echec);
    // So does a file read from its copy on disk while the server cannot be reached.
    m_copiesCache = new CachedCopiesPanel(this);
    colonne->addWidget(m_copiesCache);
    colonne->addWidget(m_pcMOD, 1);
    setCentralWidget(centre);
    connect(m_echec, &StartupFailurePanel::reessayer, this, &MainWindow::reessayer);
    creerRaccourcis();

    connect(m_ot_ApCL->cbLG(), &QComboBox::currentIndexChanged, this, &MainWindow::cbLGChange);
    connect(m_ot_Listes->rechercheSimple(), &results::SimpleSearchPanel::rechercher, this,
            &MainWindow::h_btDirect);
    for (drawings::DrawingSearchPanel *dessins : {m_ot_Listes->rechercheDessins(), m_ot_RechDs})
        dessins->setSousProgression(
            [this](int row, const auto &travail) { sousProgression(row, travail); });
    connect(m_ot_Assist, &assistant::AssistantPage::rechercher, this,
            &MainWindow::rechercheAssistant);
    connect(m_ot_Assist, &assistant::AssistantPage::imageChargee, m_ot_Listes,
            &ListsPage::montrerImage);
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

void MainWindow::creerRaccourcis()
{
    // Commands of the toolbar and of the results page; those added to the window run from
    // every page.
    struct Raccourci
    {
        const char *name;
        QKeySequence touches;
        bool partout;
    };
    const Raccourci raccourcis[] = {
        {"h_Aide", QKeySequence(Qt::Key_F1), true},
        {"h_FQT", QKeySequence(Qt::CTRL | Qt::Key_Q), true},
        {"h_RAS", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), true},
        {"h_LG", QKeySequence(Qt::CTRL | Qt::Key_1), true},
        {"h_CBL", QKeySequence(Qt::CTRL | Qt::Key_2), true},
        {"h_LD", QKeySequence(Qt::CTRL | Qt::Key_3), true},
        {"d_CRFIC", QKeySequence(Qt::CTRL | Qt::Key_S), true},
        // Printing acts on the files selected on the results page: from there only.
        {"d_IMFIC", QKeySequence(Qt::CTRL | Qt::Key_P), false},
    };
    for (const Raccourci &r : raccourcis) {
        auto *action = findChild<QAction *>(QLatin1String(r.name));
        action->setShortcut(r.touches);
        if (r.partout)
            addAction(action);
    }

    // Ctrl+F opens the simple search, where h_LRC toggles it; h_LRC's hint names it.
    auto *y_RCS = new QAction(this);
    y_RCS->setObjectName(QStringLiteral("y_RCS"));
    y_RCS->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(y_RCS, &QAction::triggered, this, &MainWindow::ouvrirRechercheSimple);
    addAction(y_RCS);
    findChild<QAction *>(QStringLiteral("h_LRC"))->setProperty("raccourci", y_RCS->shortcut());

    auto *y_REP = new QAction(this);
    y_REP->setObjectName(QStringLiteral("y_REP"));
    y_REP->setShortcut(QKeySequence(Qt::Key_F5));
    connect(y_REP, &QAction::triggered, this, &MainWindow::repeterRecherche);
    addAction(y_REP);
}

bool MainWindow::demarrer(const net::Settings &settings)
{
    m_reglages = std::make_unique<net::Settings>(settings);
    m_dossierTravail = QDir::currentPath() + u'/';
    m_ot_Assist->pcCRI()->setCurrentWidget(
        m_ot_Assist->findChild<QWidget *>(QStringLiteral("ot_R02")));

    // The version list is on the unauthenticated address; a failed fetch leaves it empty. Its
    // one line is not worth a copy that could outlive the server's answer.
    net::FetchSettings versions = settings.fetch;
    versions.cacheFolder.clear();
    m_vversdis = serverVersion(
        text::TextTable::fromContent(net::Fetcher(versions).chargerTexte(settings.versionsUrl)),
        u"armorist");
    m_ot_ApCL->setVersionServeur(m_vversdis);

    // The language of the last run, French the first time.
    const int langue = std::clamp(reglagesInterface().value(QStringLiteral("langue")).toInt(), 0,
                                  LanguageTable::LanguageCount - 1);
    {
        const QSignalBlocker silence(m_ot_ApCL->cbLG());
        m_ot_ApCL->cbLG()->setCurrentIndex(langue);
    }
    appliquerLangue(langue);

    // Placed before the window is first shown: as the last run left it, else maximised.
    if (!isVisible() &&
        !restoreGeometry(
            reglagesInterface().value(QStringLiteral("fenetre/geometrie")).toByteArray())) {
        // The geometry too: without a window manager (a bare X server) the state alone does
        // nothing.
        setGeometry(screen()->availableGeometry());
        setWindowState(windowState() | Qt::WindowMaximized);
    }

    // The help and the dictionary need no base: they work after a failed start-up too.
    m_ot_Aide->configurer(settings.baseServeur, settings.fetch);
    m_ot_Dico->configurer(settings.baseServeur, settings.fetch);
    m_ot_Dico->accueil();

    LoadingWindow chargement;
    chargement.setWindowTitle(m_langue.text(2));
    chargement.montrer();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const base::Progress avance = [this, &chargement](int row, bool showText) {
        chargement.Avance(m_langue.text(row), showText);
    };

    const results::Textes textes = [this](int row) { return m_langue.text(row); };
    // A retry starts from nothing: what the failed start-up built goes.
    m_search.reset();
    for (drawings::DrawingSearchPanel *dessins : {m_ot_Listes->rechercheDessins(), m_ot_RechDs})
        dessins->brancher(nullptr, nullptr, {});
    m_vignettes.reset();
    m_db.reset();
    m_fetcher = std::make_unique<net::Fetcher>(settings.fetch);
    m_copiesCache->vider();
    m_fetcher->setCachedCopyNotice(
        [this, textes](const net::CachedCopy &copy) { m_copiesCache->ajouter(copy, textes); });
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
        m_echec->montrer(m_db->report, settings.baseServeur, net::settingsFilePath(), textes);
        activerRecherches(false);
        afficherPage(m_ot_Listes);
        return false;
    }

    for (const char *name : {"lbg_NF", "lbd_NF", "lbr_NF"}) {
        if (auto *label = findChild<QLabel *>(QLatin1String(name)))
            results::afficherCompte(label, m_db->catalogue.nbFamillesTotal, 139, textes);
    }

    // Both lists from family 0, then the armorial boxes of their selection panels.
    m_search = std::make_unique<search::Search>(m_db->base, m_db->catalogue, m_db->paysRegions,
                                                m_db->classes);
    const results::ContexteResultats contexte{m_db.get(), m_search.get(), textes};
    restaurerPagesListes();
    for (int coter : {0, 1}) {
        results::FamilyListPanel *cote = m_ot_Listes->cote(coter);
        cote->brancher(contexte);
        cote->ChargementBlasons(0, 1);
        chargement.Avance(m_langue.text(260), true);
    }
    m_ot_Result->brancher(contexte);
    brancherDessinsEtAide(settings);

    m_db->chargerMotsNomsCommentaires(avance);
    m_ot_Assist->brancher(contexte);

    m_ot_Listes->inverserForme();
    QApplication::restoreOverrideCursor();
    afficherPage(m_ot_ApCL);

    auto *titre = m_ot_Assist->titre();
    titre->setText(m_langue.text(102));
    titre->setProperty("tag", 102);
    // The layout of the last run, the left list alone the first time.
    m_ot_Listes->appliquerDisposition(std::clamp(
        reglagesInterface().value(QStringLiteral("listes/disposition"), 1).toInt(), 1, 3));

    m_bPage2 = false;
    ANEX_InfosMemoire();
    m_db->AjoutBases([&chargement](int steps) {
        for (int i = 0; i < steps; ++i)
            chargement.Avance({}, false);
    });
    m_ot_DZO->brancher(m_db->armorial, settings.baseServeur, settings.fetch);
    m_ot_DZP->brancher(m_db->armorial, settings.baseServeur, settings.fetch);

    setWindowTitle(QStringLiteral("ARMORIST"));
    afficherPage(m_ot_Listes);
    m_echec->setVisible(false);
    activerRecherches(true);
    return true;
}

void MainWindow::setLecteurReglages(std::function<net::Settings()> lire)
{
    m_lireReglages = std::move(lire);
}

void MainWindow::reessayer()
{
    if (!m_lireReglages && !m_reglages)
        return;
    const net::Settings reglages = m_lireReglages ? m_lireReglages() : net::Settings(*m_reglages);
    if (!reglages.error.isEmpty()) {
        // Nothing is fetched from an address that had to be guessed at.
        QMessageBox::warning(this, windowTitle(), reglages.error);
        return;
    }
    demarrer(reglages);
    // Closing the loading window asks to quit, during a retry as at the first start.
    if (m_demarrageInterrompu)
        close();
}

void MainWindow::activerRecherches(bool actives)
{
    for (QWidget *recherche :
         {static_cast<QWidget *>(m_ot_Listes->rechercheSimple()),
          static_cast<QWidget *>(m_ot_Listes->cote(0)),
          static_cast<QWidget *>(m_ot_Listes->cote(1)), static_cast<QWidget *>(m_ot_Assist),
          static_cast<QWidget *>(m_ot_RechDs),
          static_cast<QWidget *>(m_ot_Listes->rechercheDessins())})
        recherche->setEnabled(actives);
}

QSettings MainWindow::reglagesInterface()
{
    return QSettings(net::interfaceSettingsPath(), QSettings::IniFormat);
}

void MainWindow::restaurerPagesListes()
{
    const QSettings reglages = reglagesInterface();
    for (const char *name : pagesListes) {
        auto *choix = findChild<QComboBox *>(QLatin1String(name));
        const int item = choix->findText(
            reglages.value(QStringLiteral("listes/") + QLatin1String(name)).toString());
        if (item >= 0)
            choix->setCurrentIndex(item);
    }
}

void MainWindow::memoriserInterface()
{
    QSettings reglages = reglagesInterface();
    reglages.setValue(QStringLiteral("fenetre/geometrie"), saveGeometry());
    reglages.setValue(QStringLiteral("listes/disposition"), m_ot_Listes->modeListes());
    for (const char *name : pagesListes) {
        reglages.setValue(QStringLiteral("listes/") + QLatin1String(name),
                          findChild<QComboBox *>(QLatin1String(name))->currentText());
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    memoriserInterface();
    QMainWindow::closeEvent(event);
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
            action->setToolTip(infobulle(texte, *action));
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

    // Texts written at run time: the counts, the armorial boxes and a start-up failure.
    results::retraduireComptes(this, [this](int row) { return m_langue.text(row); });
    for (results::ArmorialSelectionPanel *armoriaux :
         findChildren<results::ArmorialSelectionPanel *>())
        armoriaux->retraduire();
    m_echec->retraduire();
    m_copiesCache->retraduire();
}

void MainWindow::cbLGChange(int index)
{
    if (!appliquerLangue(index))
        return;
    setWindowTitle(LanguageTable::windowTitles().at(index));
    reglagesInterface().setValue(QStringLiteral("langue"), index);
}

bool MainWindow::appliquerLangue(int index)
{
    if (!m_langue.setColumn(index + 1))
        return false;
    // Qt's own texts (message-box buttons, the edits' menus, key names) in the same language.
    if (m_traductionQt)
        QCoreApplication::removeTranslator(m_traductionQt.get());
    m_traductionQt = std::make_unique<QTranslator>();
    if (m_traductionQt->load(LanguageTable::qtTranslations().at(index),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_traductionQt.get());
    ChargerVariables();
    // wclbv has just lost its version number with its caption: write it again.
    ANEX_InfosMemoire();
    return true;
}

void MainWindow::ANEX_InfosMemoire()
{
    m_ot_ApCL->ANEX_InfosMemoire(m_langue.text(74));
}

void MainWindow::brancherDessinsEtAide(const net::Settings &settings)
{
    // Pictures stay decoded for the session; a new start-up may read another server.
    m_vignettes = std::make_unique<net::PictureLoader>(settings.fetch);
    for (drawings::DrawingSearchPanel *dessins : {m_ot_Listes->rechercheDessins(), m_ot_RechDs})
        dessins->brancher(&m_db->dessins, m_vignettes.get(), settings.baseServeur);
}

void MainWindow::sousProgression(
    int row, const std::function<void(const search::ProgressCallback &)> &travail)
{
    ProgressWindow progres(this);
    progres.setWindowTitle(m_langue.text(row));
    progres.show();
    m_toolB->setEnabled(false);
    travail(progres.callback());
    m_toolB->setEnabled(true);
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
    for (drawings::DrawingSearchPanel *dessins : {m_ot_Listes->rechercheDessins(), m_ot_RechDs})
        dessins->FormResize();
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
    m_derniereRecherche = [this, texte] { h_btDirect(texte); };
    m_ot_Assist->memo_TsCri()->setPlainText(texte);
    rechercherSousProgression([this, &texte](const search::ProgressCallback &progression) {
        m_search->h_btDirect(texte, progression);
    });
}

void MainWindow::rechercheAssistant()
{
    if (!m_search)
        return;
    // The criteria stay validated in the search until the next search replaces them.
    m_derniereRecherche = [this] { rechercheAssistant(); };
    rechercherSousProgression([this](const search::ProgressCallback &progression) {
        m_search->traiterEtSignaler(progression);
    });
}

void MainWindow::rechercherSousProgression(
    const std::function<void(const search::ProgressCallback &)> &recherche)
{
    {
        ProgressWindow progres(this);
        progres.setWindowTitle(m_langue.text(3));
        progres.show();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        recherche(progres.callback());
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
    // Beside a picture of the searched arms, both lists.
    if (m_ot_Assist->fichierImage().isEmpty())
        h_LG();
    else
        h_CBL();
    m_ot_Listes->cote(coter)->h_LR();
    if (m_search->bTropJokers)
        QMessageBox::information(this, windowTitle(), search::texteTropJokers());
}

void MainWindow::ouvrirRechercheSimple()
{
    m_bPage2 = false;
    afficherPage(m_ot_Listes);
    results::SimpleSearchPanel *simple = m_ot_Listes->rechercheSimple();
    simple->setVisible(true);
    simple->whRHsimple()->setFocus();
    simple->whRHsimple()->selectAll();
}

void MainWindow::repeterRecherche()
{
    // A copy: the search it runs sets the last search again.
    if (const std::function<void()> recherche = m_derniereRecherche)
        recherche();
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
    m_ot_DZP->ouvrir();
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
    m_ot_Dico->accueil();
}

void MainWindow::h_Aide()
{
    m_bPage2 = false;
    afficherPage(m_ot_Aide);
    m_ot_Aide->accueil();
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
    // Enter keeps the program running.
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() == QMessageBox::Yes)
        close();
}

} // namespace armorist::app
