/*
 * Builds one side's family list: a name list beside a read-only text panel of names, comments and
 * blazons, an optional reference panel, and an armorial selection panel stacked over the whole
 * list. Two modes feed the name list. The complete list pages over family numbers whose state for
 * this side is "A"; the result list pages over the current search's candidates through m_page.
 * familleDeLigne maps a row back to a family in either mode, and lstBoxClick writes the families
 * from the chosen row onward. The text panel first gets what fills its height, then the rest in
 * timer slices. brancher supplies the database, search and texts, and most commands return early
 * until it has run.
 */
#include "results/FamilyListPanel.h"

#include "base/Database.h"
#include "net/Settings.h"
#include "results/ArmorialSelectionPanel.h"
#include "results/CountLabel.h"
#include "results/EdKP.h"
#include "results/ShieldGutterWidget.h"
#include "results/ToolActions.h"
#include "search/FamilyInfo.h"
#include "search/Search.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>

namespace armorist::results {

namespace {

// Height in pixels of the reference panel when h_AFA shows it.
constexpr int hauteurReference = 70;
// How long a slice of the rest of a page writes families before the window gets its events
// back; the layout of the slice comes on top (together some 20 to 60 ms at 5000 a page).
constexpr std::chrono::milliseconds dureeTranche(4);
// The items are read back with toInt on the current text, so each must stay a plain number. Index
// 0 (100 names) is the default page size.
const QStringList nombresDeNoms{QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("500"),
                                QStringLiteral("1000"), QStringLiteral("5000")};
// The number of families written into the text panel from the selected row; index 3 (50) is the
// default.
const QStringList nombresAffiches{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                                  QStringLiteral("50"), QStringLiteral("100")};

QTextCharFormat format(const QColor &couleur, int points, bool nom)
{
    QTextCharFormat f;
    f.setForeground(couleur);
    f.setFontPointSize(points);
    f.setFontWeight(nom ? QFont::Bold : QFont::Normal);
    f.setFontUnderline(nom);
    return f;
}

QComboBox *choix(QWidget *parent, const QString &name, int tag, const QStringList &items,
                 int selected)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setProperty("tag", tag);
    combo->addItems(items);
    combo->setCurrentIndex(selected);
    return combo;
}

// The hourglass while a page fills, restored however the filling ends.
class Sablier
{
  public:
    // Override cursors stack: ChargementBlasons holds one while it calls lstBoxClick, which pushes
    // a second. Each destructor pops its own, so the cursor returns to normal only after both are
    // gone.
    Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sablier() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(Sablier)
};

} // namespace

// Appends one family at the end of the document: the name in bold, underlined red, then the
// comment in green and the blazon in black, each only when not empty. An empty line follows. The
// blazon run is tagged with blazonProperty, which sets it apart from names and comments.
void ImpressionEcus(const QString &zNomBL, const QString &zComBL, const QString &zLda,
                    QTextEdit *re)
{
    QTextCursor c(re->document());
    c.movePosition(QTextCursor::End);
    c.insertText(zNomBL + u'\n', format(Qt::red, 11, true));
    if (!zComBL.isEmpty())
        c.insertText(zComBL + u'\n', format(QColor(0, 128, 0), 10, false));
    if (!zLda.isEmpty()) {
        QTextCharFormat blason = format(Qt::black, 10, false);
        blason.setProperty(blazonProperty, true);
        c.insertText(zLda + u'\n', blason);
    }
    c.insertText(QStringLiteral("\n"), format(Qt::black, 10, false));
}

// These initializers call action with m_s. Members initialize in declaration order, so m_s must be
// declared before the action members in the class.
FamilyListPanel::FamilyListPanel(int coter, QWidget *parent)
    : QWidget(parent), m_coter(coter), m_s(coter == 0 ? QStringLiteral("G") : QStringLiteral("D")),
      m_suiteTexte(new QTimer(this)),
      m_h_LC(action(QStringLiteral("h_LC") + m_s, 33, "view-list-bullet-symbolic")),
      m_h_LR(action(QStringLiteral("h_LR") + m_s, 34, "edit-find-symbolic")),
      m_h_PR(action(QStringLiteral("h_") + m_s + QStringLiteral("PR"), 31, "go-previous-symbolic")),
      m_h_SU(action(QStringLiteral("h_") + m_s + QStringLiteral("SU"), 32, "go-next-symbolic")),
      m_h_AFA(action(QStringLiteral("h_AFA") + m_s, 52, "view-reveal-symbolic")),
      m_h_ARM(action(QStringLiteral("h_ARM") + m_s, 36, "selection-mode-symbolic")),
      m_h_COP(action(QStringLiteral("h_COP") + m_s, 35, "edit-copy-symbolic")),
      m_h_ECR(action(QStringLiteral("h_ECR") + m_s, 53, "view-dual-symbolic")),
      m_h_ECU(action(QStringLiteral("x_ECU") + m_s, 0, "image-x-generic-symbolic")),
      m_pile(new QStackedWidget(this)), m_NF(new QLabel(this))
{
    // A zero interval makes the timer fire whenever the event loop is idle, so slices of text
    // alternate with the window's events.
    m_suiteTexte->setInterval(0);
    connect(m_suiteTexte, &QTimer::timeout, this, &FamilyListPanel::continuerTexte);

    setObjectName(coter == 0 ? QStringLiteral("pnLstGsupport") : QStringLiteral("pnLstDsupport"));

    // The two modes exclude each other; the complete list is down at start.
    auto *modes = new QActionGroup(this);
    // A QActionGroup is exclusive by default, so checking one mode unchecks the other.
    for (QAction *a : {m_h_LC, m_h_LR}) {
        a->setCheckable(true);
        modes->addAction(a);
    }
    m_h_LC->setChecked(true);
    m_h_AFA->setCheckable(true);

    connect(m_h_LC, &QAction::triggered, this, &FamilyListPanel::h_LC);
    connect(m_h_LR, &QAction::triggered, this, &FamilyListPanel::h_LR);
    connect(m_h_PR, &QAction::triggered, this, &FamilyListPanel::h_PR);
    connect(m_h_SU, &QAction::triggered, this, &FamilyListPanel::h_SU);
    connect(m_h_AFA, &QAction::triggered, this, &FamilyListPanel::h_AFA);
    connect(m_h_ARM, &QAction::triggered, this, &FamilyListPanel::h_ARM);
    connect(m_h_COP, &QAction::triggered, this, &FamilyListPanel::h_COP);
    connect(m_h_ECR, &QAction::triggered, this, &FamilyListPanel::reduire);

    // The count label stays in sight when the armorial panel is in front: it then counts the
    // families of the selected armorials.
    m_NF->setObjectName(coter == 0 ? QStringLiteral("lbg_NF") : QStringLiteral("lbd_NF"));
    QFont gras = m_NF->font();
    gras.setBold(true);
    m_NF->setFont(gras);
    auto *entete = new QHBoxLayout;
    entete->setContentsMargins(4, 0, 0, 0);
    entete->addWidget(m_NF, 1);
    entete->addWidget(outil(QStringLiteral("x_btACL") + m_s, m_h_ECR));

    m_tout = creerListe();
    // The armorial panel writes into the same count label, which stays in sight above the stack.
    m_armoriaux = new ArmorialSelectionPanel(m_s, m_NF, m_pile);
    connect(m_armoriaux, &ArmorialSelectionPanel::revenir, this, &FamilyListPanel::revenir);
    m_pile->addWidget(m_tout);
    m_pile->addWidget(m_armoriaux);

    auto *cote = new QVBoxLayout(this);
    cote->setContentsMargins(2, 2, 2, 2);
    cote->setSpacing(2);
    cote->addLayout(entete);
    cote->addWidget(m_pile, 1);

    // Both stay disabled until a page is loaded.
    m_h_PR->setEnabled(false);
    m_h_SU->setEnabled(false);
}

QAction *FamilyListPanel::action(const QString &name, int row, const char *icon)
{
    return actionEtiquetee(this, name, row, icon);
}

QToolButton *FamilyListPanel::outil(const QString &name, QAction *action)
{
    auto *bouton = new QToolButton(this);
    bouton->setObjectName(name);
    bouton->setDefaultAction(action);
    bouton->setAutoRaise(true);
    return bouton;
}

// pnLstGTout: the tools, the name box with the two page sizes, then the names beside the
// reference and text panels.
QWidget *FamilyListPanel::creerListe()
{
    auto *liste = new QWidget(m_pile);
    liste->setObjectName(QStringLiteral("pnLst") + m_s + QStringLiteral("Tout"));

    auto *outils = new QHBoxLayout;
    outils->setContentsMargins(0, 0, 0, 0);
    outils->setSpacing(1);
    const QString s = m_s;
    outils->addWidget(outil(QStringLiteral("x_bt") + s + QStringLiteral("LC"), m_h_LC));
    outils->addWidget(outil(QStringLiteral("x_bt") + s + QStringLiteral("RH"), m_h_LR));
    outils->addSpacing(8);
    outils->addWidget(outil(QStringLiteral("x_bt") + s + QStringLiteral("pr"), m_h_PR));
    outils->addWidget(outil(QStringLiteral("x_bt") + s + QStringLiteral("su"), m_h_SU));
    outils->addSpacing(8);
    outils->addWidget(outil(QStringLiteral("x_bt") + s + QStringLiteral("AR"), m_h_AFA));
    outils->addWidget(outil(QStringLiteral("x_bt") + s + QStringLiteral("AL"), m_h_ARM));
    outils->addWidget(outil(QStringLiteral("x_btC") + s, m_h_COP));
    outils->addWidget(outil(QStringLiteral("x_btEC") + s, m_h_ECU));
    outils->addStretch(1);

    m_Ed = new QLineEdit(liste);
    m_Ed->setObjectName(QStringLiteral("whcp_Ed") + s);
    m_Ed->setProperty("tag", 49);
    m_Ed->setClearButtonEnabled(true);
    EdKP::installer(m_Ed);
    // Installed after EdKP, so this panel sees the box's events first, as Qt runs the
    // last-installed filter first. It acts only on key releases, which EdKP lets through.
    m_Ed->installEventFilter(this);
    m_CBNoms = choix(liste, QStringLiteral("whCBNoms") + s, 54, nombresDeNoms, 0);
    m_CBnbaff = choix(liste, QStringLiteral("whCBnbaff") + s, 55, nombresAffiches, 3);
    // Connected after choix has set the initial indexes, so building the boxes triggers no reload.
    connect(m_CBNoms, &QComboBox::currentIndexChanged, this, &FamilyListPanel::whCBNomsChange);
    connect(m_CBnbaff, &QComboBox::currentIndexChanged, this, &FamilyListPanel::whCBnbaffChange);
    auto *saisie = new QHBoxLayout;
    saisie->setContentsMargins(0, 0, 0, 0);
    saisie->addWidget(m_Ed, 1);
    saisie->addWidget(m_CBNoms);
    saisie->addWidget(m_CBnbaff);

    m_split = new QSplitter(liste);
    m_split->setObjectName(m_coter == 0 ? QStringLiteral("split1") : QStringLiteral("split2"));
    m_split->setChildrenCollapsible(false);
    // Uniform sizes spare the list from measuring each of up to 5000 rows.
    m_lstBox = new QListWidget(m_split);
    m_lstBox->setObjectName(QStringLiteral("lstBox_") + s);
    m_lstBox->setUniformItemSizes(true);
    m_lstBox->viewport()->installEventFilter(this);
    // A click that changes the row shows it here once, and itemClicked then sees the same row and
    // skips. A click on the row already current changes nothing here. Because the viewport filter
    // has reset m_ligneMontree to -1, itemClicked then shows that row again. Keyboard moves come
    // only through this signal.
    connect(m_lstBox, &QListWidget::currentRowChanged, this, [this](int row) {
        m_ligneMontree = row;
        lstBoxClick();
    });
    connect(m_lstBox, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (m_lstBox->row(item) != m_ligneMontree)
            lstBoxClick();
    });

    auto *textes = new QWidget(m_split);
    auto *colonne = new QVBoxLayout(textes);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(2);
    m_REd = new QTextEdit(textes);
    m_REd->setObjectName(QStringLiteral("re_REd") + s);
    m_REd->setReadOnly(true);
    // Hidden and of zero height until h_AFA shows the reference.
    m_REd->setFixedHeight(0);
    m_REd->setVisible(false);
    m_MH = new QTextEdit(textes);
    m_MH->setObjectName(m_coter == 0 ? QStringLiteral("re_GMH") : QStringLiteral("re_DMH"));
    m_MH->setReadOnly(true);
    // Nothing to undo in a read-only panel; recording each insertion would only cost.
    m_MH->setUndoRedoEnabled(false);
    // A fixed scroll bar keeps the viewport width, and so the line wrapping, from changing when
    // the slices push the text past one screen.
    m_MH->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    colonne->addWidget(m_REd);
    colonne->addWidget(m_MH, 1);
    // The gutter is built on m_MH, so it must come after the text panel exists.
    creerEcus();
    m_split->addWidget(m_lstBox);
    m_split->addWidget(textes);
    m_split->setStretchFactor(0, 0);
    m_split->setStretchFactor(1, 1);
    // spMoved: both text panels follow the new width at once.
    connect(m_split, &QSplitter::splitterMoved, this, [this] { m_MH->viewport()->update(); });

    auto *page = new QVBoxLayout(liste);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(2);
    page->addLayout(outils);
    page->addLayout(saisie);
    page->addWidget(m_split, 1);
    return liste;
}

// The shields before the blazons of the text panel, shown or not as the settings remember.
void FamilyListPanel::creerEcus()
{
    m_ecus = new ShieldGutterWidget(m_MH);
    // One key per side, "lists/shieldsG" or "lists/shieldsD". A missing key shows the shields.
    const QString cle = QStringLiteral("lists/shields") + m_s;
    m_h_ECU->setCheckable(true);
    m_h_ECU->setToolTip(QStringLiteral("Écus dessinés d'après les blasons"));
    m_h_ECU->setChecked(
        QSettings(net::interfaceSettingsPath(), QSettings::IniFormat).value(cle, true).toBool());
    m_ecus->montrer(m_h_ECU->isChecked());
    // Connected after the initial setChecked, so reading the setting does not write it back. From
    // then on, every toggle, by button or by code, is saved at once.
    connect(m_h_ECU, &QAction::toggled, this, [this, cle](bool visible) {
        m_ecus->montrer(visible);
        QSettings(net::interfaceSettingsPath(), QSettings::IniFormat).setValue(cle, visible);
    });
}

void FamilyListPanel::brancher(const ContexteResultats &contexte)
{
    m_ctx = contexte;
    m_NbNoms = m_CBNoms->currentText().toInt();
    m_NbAff = m_CBnbaff->currentText().toInt();
    // The texts go to the armorial panel before its load, since the load keeps translatable label
    // starts only when texts are present. The list itself is not loaded here.
    m_armoriaux->setTextes(m_ctx.texte);
    base::Catalogue &catalogue = m_ctx.db->catalogue;
    m_armoriaux->ChargementArmo(m_coter == 0 ? catalogue.tabArmG : catalogue.tabArmD);
}

bool FamilyListPanel::modeComplet() const
{
    return m_h_LC->isChecked();
}

int FamilyListPanel::dernierResultat() const
{
    // The index of the last result, or -1 when there is no search or nothing was found; callers
    // add 1 to get the count.
    return m_ctx.search ? m_ctx.search->NbFamillesTrouvees - 1 : -1;
}

int FamilyListPanel::familleDeLigne(int ligne) const
{
    if (ligne < 0)
        return -1;
    if (modeComplet())
        return std::size_t(ligne) < m_LesNBL.size() ? m_LesNBL[std::size_t(ligne)] : -1;
    if (!m_ctx.search)
        return -1;
    // In result mode the row is counted from the page start: DebRH 200 and row 3 give
    // Candidats[203]. A position past the candidates gives -1.
    const std::size_t position = std::size_t(m_page.DebRH) + std::size_t(ligne);
    const search::FamilySet &candidats = m_ctx.search->Candidats;
    return position < candidats.size() ? candidats[position] : -1;
}

void FamilyListPanel::ecrireTexte(std::vector<int> familles)
{
    // Stopping the timer first keeps an unfinished earlier page from appending into the new
    // document.
    m_suiteTexte->stop();
    m_MH->setEnabled(false);
    m_MH->setUpdatesEnabled(false);
    m_MH->clear();
    m_texteFamilles = std::move(familles);
    m_texteEcrites = 0;
    // What the panel shows at once: the families that fill its height.
    const QAbstractTextDocumentLayout *mise = m_MH->document()->documentLayout();
    const int hauteur = m_MH->viewport()->height();
    // At least one family is written, then more while the text still fits. With a 400-pixel
    // viewport and 150-pixel families, heights 150 and 300 fit and 450 does not, so three families
    // are written now and the rest by the timer.
    while (m_texteEcrites < m_texteFamilles.size() &&
           (m_texteEcrites == 0 || mise->documentSize().height() <= hauteur))
        ARajouterLignes(m_texteFamilles[m_texteEcrites++]);
    QTextCursor debut(m_MH->document());
    m_MH->setTextCursor(debut);
    m_MH->setUpdatesEnabled(true);
    m_MH->setEnabled(true);
    m_MH->verticalScrollBar()->setValue(0);
    // The timer runs only when families remain.
    if (texteEnCours())
        m_suiteTexte->start();
}

void FamilyListPanel::continuerTexte()
{
    // The rest below the visible part, a slice at a time: the window answers in between.
    // Appending at the end moves neither the caret nor the view.
    QElapsedTimer tranche;
    tranche.start();
    // One edit block: the panel lays out the slice once.
    QTextCursor bloc(m_MH->document());
    bloc.beginEditBlock();
    // Each slice writes at least one family, since elapsed starts below 4 ms, then stops at the
    // first check past the limit.
    while (texteEnCours() && tranche.elapsed() < dureeTranche.count())
        ARajouterLignes(m_texteFamilles[m_texteEcrites++]);
    bloc.endEditBlock();
    if (!texteEnCours())
        m_suiteTexte->stop();
}

bool FamilyListPanel::texteEnCours() const
{
    return m_texteEcrites < m_texteFamilles.size();
}

void FamilyListPanel::selectionnerPremier()
{
    // Signals are blocked so that choosing row 0 shows nothing on its own; the caller decides what
    // to show. m_ligneMontree is reset so that a later click on row 0 shows it.
    const QSignalBlocker silence(m_lstBox);
    m_lstBox->setCurrentRow(m_lstBox->count() > 0 ? 0 : -1);
    m_ligneMontree = -1;
}

void FamilyListPanel::afficherBoutons()
{
    m_h_PR->setEnabled(m_page.precedent);
    m_h_SU->setEnabled(m_page.suivant);
}

void FamilyListPanel::ARajouterLignes(int nf)
{
    const base::Database &db = *m_ctx.db;
    // A family out of range, or whose volume the catalogue lacks, writes nothing, so the panel may
    // hold fewer families than were asked for.
    if (nf < 0 || nf >= db.base.nbFamilles || db.catalogue.volume(db.base.tsFamRef.value(nf)) < 0)
        return;
    const search::Txtresu fiche =
        search::FicheFamille(nf, m_ctx.db->base, m_ctx.db->catalogue, m_ctx.db->chunks);
    ImpressionEcus(fiche.nom, fiche.com, fiche.bla, m_MH);
}

void FamilyListPanel::ARajouterNoms(const std::vector<int> &familles)
{
    // In one insertion: a page of 5000 names costs one layout of the list.
    QStringList noms;
    noms.reserve(qsizetype(familles.size()));
    for (int nf : familles)
        noms.append(m_ctx.db->base.tsFamNom.value(nf).toString());
    m_lstBox->addItems(noms);
}

void FamilyListPanel::LARMOR(int se)
{
    if (!m_ctx.db)
        return;
    const base::Database &db = *m_ctx.db;
    // A family whose volume the catalogue lacks has no reference to show.
    m_REd->setPlainText(
        db.catalogue.tsArmVolRefs.value(db.catalogue.volume(db.base.tsFamRef.value(se))));
}

void FamilyListPanel::ChargementBlasons(int numD, int sens)
{
    if (!m_ctx.db)
        return;
    const Sablier sablier;
    const base::Database &db = *m_ctx.db;
    m_suiteTexte->stop();
    m_texteFamilles.clear();
    m_texteEcrites = 0;
    m_MH->clear();
    m_lstBox->clear();
    m_LesNBL.clear();
    // The page is built from the start, the direction, the page size, the family count, and a test
    // that keeps families whose state for this side is "A".
    const std::vector<int> page =
        pageComplete(numD, sens, m_NbNoms, db.base.nbFamilles, [this, &db](int f) {
            return search::EtatFamille(f, m_coter, db.base, db.catalogue) == u"A";
        });
    // On an empty page the lists stay cleared, and m_PremFam, m_DerFam and the buttons keep their
    // previous values.
    if (page.empty())
        return;

    m_PremFam = page.front();
    m_DerFam = page.back();
    // Previous is enabled unless the page starts at family 0; Next is enabled unless it ends at
    // the last family record.
    m_h_PR->setEnabled(m_PremFam != 0);
    m_h_SU->setEnabled(m_DerFam + 1 != db.base.nbFamilles);
    m_LesNBL = page;
    ARajouterNoms(page);
    // The text panel stays disabled until ecrireTexte, called through lstBoxClick, enables it
    // again. With row 0 chosen silently, lstBoxClick is called once by hand.
    m_MH->setEnabled(false);
    selectionnerPremier();
    lstBoxClick();
}

void FamilyListPanel::CreerListeRH(int deb, int fin)
{
    if (!m_ctx.db || !m_ctx.search)
        return;
    const search::Search &recherche = *m_ctx.search;
    m_lstBox->clear();
    // The range is clamped to the results: deb 400 and fin 499 with 450 found give rows 400 to
    // 449. familleDeLigne maps rows back through m_page.DebRH, so deb must equal it, as every
    // caller passes.
    const int premier = std::max(deb, 0);
    const int dernier = std::min(fin, recherche.NbFamillesTrouvees - 1);
    std::vector<int> familles;
    if (dernier >= premier) {
        m_lstBox->addItems(recherche.LignesResultat.mid(premier, dernier - premier + 1));
        familles.assign(recherche.Candidats.begin() + premier,
                        recherche.Candidats.begin() + dernier + 1);
    }
    selectionnerPremier();
    LARMOR(familleDeLigne(0));
    m_Ed->setText(m_lstBox->count() > 0 ? m_lstBox->item(0)->text() : QString());
    // Here the whole page goes to the text panel, up to 5000 families, not m_NbAff; the timer
    // slices carry most of it.
    ecrireTexte(std::move(familles));
}

void FamilyListPanel::lstBoxClick()
{
    const int selection = m_lstBox->currentRow();
    if (!m_ctx.db || selection < 0)
        return;
    const Sablier sablier;
    // The count stops at the end of the list: m_NbAff 50, 120 rows and row 100 selected give 20
    // families.
    const int n = std::min(m_NbAff, m_lstBox->count() - selection);
    std::vector<int> familles;
    familles.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i)
        familles.push_back(familleDeLigne(selection + i));
    m_Ed->setText(m_lstBox->item(selection)->text());
    ecrireTexte(std::move(familles));
    LARMOR(familleDeLigne(selection));
}

void FamilyListPanel::h_LC()
{
    if (!m_ctx.db)
        return;
    // Checked here too, because nouvelleRecherche and revenir reach this without a click.
    m_h_LC->setChecked(true);
    // The left label counts the families that the catalogue declares, the right one the
    // family records.
    const qint64 total =
        m_coter == 0 ? m_ctx.db->catalogue.nbFamillesTotal : m_ctx.db->base.nbFamilles;
    afficherCompte(m_NF, total, 139, m_ctx.texte);
    // Starts from m_PremFam, so coming back from the result list shows the complete page last
    // shown.
    ChargementBlasons(m_PremFam, 1);
}

void FamilyListPanel::h_LR()
{
    const int n = m_ctx.search ? m_ctx.search->NbFamillesTrouvees : 0;
    if (n == 0) {
        // The click has already checked LR through the group; with no results, LC is checked again
        // and the list is left as it was.
        m_h_LC->setChecked(true);
        return;
    }
    m_h_LR->setChecked(true);
    // Row 140 for exactly one result, 139 otherwise.
    afficherCompte(m_NF, n, n == 1 ? 140 : 139, m_ctx.texte);
    m_page.debut(m_NbNoms, n);
    afficherBoutons();
    CreerListeRH(m_page.DebRH, m_page.FinRH);
}

void FamilyListPanel::nouvelleRecherche()
{
    // A new search leaves the complete list alone; in result mode, no result falls back to the
    // complete list.
    if (modeComplet())
        return;
    if (m_ctx.search && m_ctx.search->NbFamillesTrouvees > 0)
        h_LR();
    else
        h_LC();
}

void FamilyListPanel::h_PR()
{
    if (modeComplet()) {
        // The page before is requested from the family just below the current first one, in
        // direction -1.
        ChargementBlasons(m_PremFam - 1, -1);
        return;
    }
    m_page.precedente(m_NbNoms, dernierResultat() + 1);
    afficherBoutons();
    CreerListeRH(m_page.DebRH, m_page.FinRH);
}

void FamilyListPanel::h_SU()
{
    if (modeComplet()) {
        ChargementBlasons(m_DerFam + 1, 1);
        return;
    }
    m_page.suivante(m_NbNoms, dernierResultat() + 1);
    afficherBoutons();
    CreerListeRH(m_page.DebRH, m_page.FinRH);
}

void FamilyListPanel::whCBNomsChange()
{
    m_NbNoms = m_CBNoms->currentText().toInt();
    if (modeComplet()) {
        // The complete list reloads from its current first family with the new size.
        ChargementBlasons(m_PremFam, 1);
        return;
    }
    m_page.changerTaille(m_NbNoms, dernierResultat() + 1);
    afficherBoutons();
    CreerListeRH(m_page.DebRH, m_page.FinRH);
}

void FamilyListPanel::whCBnbaffChange()
{
    m_NbAff = m_CBnbaff->currentText().toInt();
    // Rewrites the text for the current row; lstBoxClick does nothing when no row is selected.
    lstBoxClick();
}

void FamilyListPanel::whcp_EdKeyUp()
{
    if (!m_ctx.db)
        return;
    if (modeComplet()) {
        // In complete mode a name that is found reloads the list from its family; a name that is
        // not found changes nothing.
        const int nf = search::ChercheNom(m_Ed->text(), m_ctx.db->base);
        if (nf >= 0)
            ChargementBlasons(nf, 1);
        return;
    }
    if (!m_ctx.search)
        return;
    // The result names are compared as they stand with the upper-case text.
    const QString cherche = m_Ed->text().toUpper();
    const QStringList &lignes = m_ctx.search->LignesResultat;
    // An empty box matches the first line, since every string starts with the empty string. No
    // match passes -1 to allerA.
    const auto trouve = std::find_if(lignes.begin(), lignes.end(), [&cherche](const QString &l) {
        return l.startsWith(cherche);
    });
    m_page.allerA(trouve == lignes.end() ? -1 : int(trouve - lignes.begin()), m_NbNoms,
                  dernierResultat() + 1);
    afficherBoutons();
    CreerListeRH(m_page.DebRH, m_page.FinRH);
}

void FamilyListPanel::h_AFA()
{
    const bool visible = m_h_AFA->isChecked();
    m_REd->setFixedHeight(visible ? hauteurReference : 0);
    m_REd->setVisible(visible);
}

void FamilyListPanel::h_ARM()
{
    // While the armorial panel is in front, the count label shows the families of the selected
    // armorials.
    m_pile->setCurrentWidget(m_armoriaux);
}

void FamilyListPanel::revenir()
{
    // The list that comes back is the complete list, whatever the side showed before.
    m_h_LC->setChecked(true);
    m_PremFam = 0;
    // The page is loaded before the list comes to the front, so the old page never shows again.
    ChargementBlasons(0, 1);
    m_pile->setCurrentWidget(m_tout);
}

void FamilyListPanel::h_COP()
{
    const int nf = familleDeLigne(m_lstBox->currentRow());
    if (!m_ctx.db || nf < 0)
        return;
    const QString texteCopie =
        search::Copiefamille(nf, m_ctx.db->base, m_ctx.db->catalogue, m_ctx.db->chunks);
    // An empty copy leaves the clipboard as it was.
    if (!texteCopie.isEmpty())
        QGuiApplication::clipboard()->setText(texteCopie);
}

bool FamilyListPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_Ed && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Acting on the release gives one search per press of Return, whatever the auto-repeat
        // does.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            whcp_EdKeyUp();
    } else if (watched == m_lstBox->viewport() && event->type() == QEvent::MouseButtonPress) {
        // A new press: a click on the row already shown shows it again.
        m_ligneMontree = -1;
    }
    // Both cases fall through, so the box and the list still receive the event.
    return QWidget::eventFilter(watched, event);
}

} // namespace armorist::results
