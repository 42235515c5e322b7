/*
 * Builds the search assistant. The left column holds a stack that shows either the criteria check
 * boxes and labels or the loaded picture. The right column holds the title, one stacked page per
 * criterion and the summary memo. Most widgets are found again by object name: ck, wcr, ot_R or
 * x_, then a two-digit page number, then M for memos, so these names tie the methods together.
 * brancher must run once the database is loaded; until then the context's search and database
 * pointers are null, d_VALID does nothing and the option boxes only keep their state. Validation
 * copies the boxes and memos into the search's criteria, shows the validation messages and, when
 * the search is allowed, emits rechercher; the picture commands load or drop an image and emit
 * imageChargee.
 */
#include "assistant/AssistantPage.h"

#include "assistant/ArmsPicture.h"
#include "assistant/ClassPickerPage.h"
#include "assistant/CountriesPage.h"
#include "assistant/PicturePanel.h"
#include "assistant/WordPickerPage.h"
#include "base/Database.h"
#include "results/ArmorialSelectionPanel.h"
#include "results/SearchMessagesDialog.h"
#include "results/ToolActions.h"
#include "search/Search.h"
#include "search/WordLookup.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace armorist::assistant {

namespace {

// The criteria in list order; the row of criterion n is 100 + n.
constexpr int criteres[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16};
// The pages whose memo holds the criterion's text.
constexpr int pagesMemo[] = {2, 3, 4, 5, 6, 8, 9, 15, 16};

// Two digits with a leading zero, as the object names expect: 7 gives "07" and 15 gives "15",
// hence ck07, wcr07, ot_R07.
QString nn(int numero)
{
    return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

// The check box of a criterion of the criteria set.
int numeroDuCritere(search::Critere c)
{
    // Excluded words and excluded classes live on pages 15 and 16; every other criterion's enum
    // value is taken as its page number, so those values must match the numbers in criteres.
    return c == search::MotsExclus ? 15 : c == search::ClassesExclues ? 16 : int(c);
}

// A wide command button bound to an action, which gives it its text and icon; callers that want
// icon-only buttons change the style afterwards.
QToolButton *boutonCommande(QWidget *parent, const QString &name, QAction *action)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

} // namespace

AssistantPage::AssistantPage(QWidget *parent)
    : QWidget(parent), m_wc_lbTP(new QLabel(this)), m_pcCRI(new QStackedWidget(this)),
      m_memo_TsCri(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("ot_Assist"));

    // Makes a labelled action from a text row and an icon and routes its trigger to a member slot;
    // marquerPage later finds d_INITS by the name given here.
    const auto action = [this](const char *name, int row, const char *icon, auto execute) {
        QAction *a = results::actionEtiquetee(this, QLatin1String(name), row, icon);
        connect(a, &QAction::triggered, this, execute);
        return a;
    };
    QAction *d_INITS = action("d_INITS", 229, "edit-delete-symbolic", &AssistantPage::d_INITS);
    QAction *d_INASS = action("d_INASS", 136, "edit-undo-symbolic", &AssistantPage::d_INASS);
    QAction *d_VALID = action("d_VALID", 137, "system-search-symbolic", &AssistantPage::d_VALID);

    auto *pnLstCri = new QFrame(this);
    pnLstCri->setObjectName(QStringLiteral("pnLstCri"));
    pnLstCri->setFrameShape(QFrame::StyledPanel);
    auto *liste = new QGridLayout(pnLstCri);
    auto *instruction = new QLabel(pnLstCri);
    instruction->setObjectName(QStringLiteral("wcp00lb01"));
    instruction->setProperty("tag", 90);
    instruction->setWordWrap(true);
    QFont gras = instruction->font();
    gras.setBold(true);
    instruction->setFont(gras);
    liste->addWidget(instruction, 0, 0, 1, 2);

    // Row 0 holds the instruction, so the criteria start at row 1.
    int ligne = 1;
    for (int n : criteres) {
        auto *coche = new QCheckBox(pnLstCri);
        coche->setObjectName(QStringLiteral("ck") + nn(n));
        auto *libelle = new QLabel(pnLstCri);
        libelle->setObjectName(QStringLiteral("wcr") + nn(n));
        // The label's tag is its text row, 100 + n, the same row that ouvrirPage gives the title.
        libelle->setProperty("tag", 100 + n);
        libelle->setWordWrap(true);
        libelle->setCursor(Qt::PointingHandCursor);
        // Clicks on the label reach eventFilter, which reads the page number back from the wcr
        // name.
        libelle->installEventFilter(this);
        // Checking or unchecking recolours the label, blue when checked.
        connect(coche, &QCheckBox::toggled, this, [this, n] { colorerLibelle(n); });
        liste->addWidget(coche, ligne, 0, Qt::AlignTop);
        liste->addWidget(libelle, ligne++, 1);
    }
    // A stretch row under the last criterion keeps the rows packed at the top.
    liste->setRowStretch(ligne, 1);
    liste->setColumnStretch(1, 1);

    // The picture of the searched arms lies over the criteria list, and the buttons above them
    // switch from one to the other.
    QAction *h_IIMG = action("h_IIMG", 171, "image-x-generic-symbolic", &AssistantPage::h_IIMG);
    QAction *h_IREC = action("h_IREC", 172, "view-list-bullet-symbolic", &AssistantPage::h_IREC);
    QAction *d_CHIM = action("d_CHIM", 171, "folder-documents-symbolic", &AssistantPage::d_CHIM);
    QAction *d_DCHIM = action("d_DCHIM", 173, "edit-delete-symbolic", &AssistantPage::d_DCHIM);
    auto *pnCdesRchImg = new QWidget(this);
    pnCdesRchImg->setObjectName(QStringLiteral("pnCdesRchImg"));
    auto *commandesImage = new QHBoxLayout(pnCdesRchImg);
    commandesImage->setContentsMargins(0, 0, 0, 0);
    // Charger and Décharger swap the left stack between the list and the picture; the other two
    // pick or drop the picture file.
    m_bt_charger = boutonCommande(pnCdesRchImg, QStringLiteral("bt_charger"), h_IIMG);
    m_bt_decharger = boutonCommande(pnCdesRchImg, QStringLiteral("bt_decharger"), h_IREC);
    m_x_asschi = boutonCommande(pnCdesRchImg, QStringLiteral("x_asschi"), d_CHIM);
    m_x_assdchi = boutonCommande(pnCdesRchImg, QStringLiteral("x_assdchi"), d_DCHIM);
    for (QToolButton *b : {m_bt_charger, m_bt_decharger}) {
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        commandesImage->addWidget(b);
    }
    commandesImage->addWidget(m_x_asschi);
    commandesImage->addWidget(m_x_assdchi);
    commandesImage->addStretch(1);
    // At start the list is shown, so only the button that brings up the picture is visible; h_IIMG
    // and h_IREC flip these four.
    m_bt_decharger->hide();
    m_x_asschi->hide();
    m_x_assdchi->hide();

    // Index 0 must stay the criteria list, because h_IREC returns to it by index.
    m_gauche = new QStackedWidget(this);
    m_gauche->addWidget(pnLstCri);
    m_pnCritListe =
        new PicturePanel(QStringLiteral("pnCritListe"), QStringLiteral("imgChargee"), m_gauche);
    m_gauche->addWidget(m_pnCritListe);

    auto *initA = boutonCommande(this, QStringLiteral("wcbtInitA"), d_INASS);
    initA->setProperty("tag", 136);
    auto *colonne = new QVBoxLayout;
    colonne->addWidget(pnCdesRchImg);
    colonne->addWidget(m_gauche, 1);
    colonne->addWidget(initA);
    colonne->addWidget(boutonCommande(this, QStringLiteral("x_btValR"), d_VALID));
    auto *cadreGauche = new QWidget(this);
    cadreGauche->setLayout(colonne);
    colonne->setContentsMargins(0, 0, 0, 0);
    cadreGauche->setFixedWidth(300);

    // The title shows row 0 until the start-up gives it the row of the blazon-words page.
    m_wc_lbTP->setObjectName(QStringLiteral("wc_lbTP"));
    m_wc_lbTP->setProperty("tag", 0);
    QFont titre = m_wc_lbTP->font();
    titre.setBold(true);
    titre.setPointSize(titre.pointSize() + 2);
    m_wc_lbTP->setFont(titre);
    m_pcCRI->setObjectName(QStringLiteral("pcCRI"));
    // The pages must exist before marquerPage below looks up ot_R02 and before brancher fills
    // them.
    creerPages();

    m_memo_TsCri->setObjectName(QStringLiteral("memo_TsCri"));
    m_memo_TsCri->setReadOnly(true);
    m_memo_TsCri->setFixedHeight(56);
    auto *bas = new QHBoxLayout;
    bas->addWidget(m_memo_TsCri, 1);
    bas->addWidget(boutonCommande(this, QStringLiteral("x_btInit"), d_INITS), 0, Qt::AlignTop);

    auto *droite = new QVBoxLayout;
    droite->addWidget(m_wc_lbTP);
    droite->addWidget(m_pcCRI, 1);
    droite->addLayout(bas);

    auto *page = new QHBoxLayout(this);
    page->addWidget(cadreGauche);
    page->addLayout(droite, 1);

    // The blazon words are the criterion of a new assistant, on its page; the start-up gives
    // the title its row.
    ck(2)->setChecked(true);
    // Checking ck02 above colours only its own label through toggled; this pass gives every label
    // an explicit colour.
    for (int n : criteres)
        colorerLibelle(n);
    // Shows page 2 and marks its label without setting the title, which only ouvrirPage does.
    marquerPage(2);
}

// Pages are added in criteres order, so m_classes holds page 3 then page 16, and m_mots starts
// with page 2; brancher and the options below rely on that order.
void AssistantPage::creerPages()
{
    for (int n : criteres) {
        QWidget *page = nullptr;
        if (n == 1) {
            page = new QWidget(m_pcCRI);
            m_lbr_NF = new QLabel(page);
            m_lbr_NF->setObjectName(QStringLiteral("lbr_NF"));
            // Page 1 wraps the armorial panel together with the label lbr_NF it is handed.
            m_armoriaux = new results::ArmorialSelectionPanel(QStringLiteral("R"), m_lbr_NF, page);
            auto *colonne = new QVBoxLayout(page);
            colonne->addWidget(m_armoriaux, 1);
            colonne->addWidget(m_lbr_NF);
        } else if (n == 3 || n == 16) {
            auto *classes = new ClassPickerPage(n, m_pcCRI);
            m_classes.append(classes);
            page = classes;
        } else if (n == 7) {
            page = m_pays = new CountriesPage(m_pcCRI);
        } else {
            auto *mots = new WordPickerPage(n, m_pcCRI);
            m_mots.append(mots);
            page = mots;
        }
        // The ot_R name is how marquerPage and d_INITS find a page; d_INITS reads the number back
        // from it.
        page->setObjectName(QStringLiteral("ot_R") + nn(n));
        m_pcCRI->addWidget(page);
    }

    // Options of the blazon-words page; they hold for the simple search as well.
    auto *options = new QWidget(this);
    auto *grille = new QGridLayout(options);
    grille->setContentsMargins(0, 6, 0, 0);
    m_stricte = new QCheckBox(options);
    m_stricte->setObjectName(QStringLiteral("wckrech_stricte"));
    m_stricte->setProperty("tag", 133);
    auto *explication = new QLabel(options);
    explication->setObjectName(QStringLiteral("wcL20"));
    explication->setProperty("tag", 134);
    explication->setWordWrap(true);
    m_sansEmaux = new QCheckBox(options);
    m_sansEmaux->setObjectName(QStringLiteral("wckoter_emaux"));
    m_sansEmaux->setProperty("tag", 163);
    grille->addWidget(m_stricte, 0, 0);
    grille->addWidget(explication, 1, 0);
    grille->addWidget(m_sansEmaux, 2, 0);
    // m_mots.first() is page 2, the blazon-words page.
    m_mots.first()->ajouterOptions(options);

    connect(m_stricte, &QCheckBox::toggled, this, [this](bool coche) {
        // Before brancher there is no search to update; brancher copies the box state then.
        if (m_ctx.search)
            m_ctx.search->criteres.stricte = coche;
        // A strict search leaves no room for words to exclude.
        if (coche)
            ck(15)->setChecked(false);
        // Strict mode unchecks and locks the excluded-words box ck15; unlocking it leaves it
        // unchecked.
        ck(15)->setEnabled(!coche);
    });
    connect(m_sansEmaux, &QCheckBox::toggled, this, [this](bool coche) {
        if (m_ctx.search)
            m_ctx.search->criteres.sansEmaux = coche;
    });
}

void AssistantPage::brancher(const results::ContexteResultats &contexte)
{
    m_ctx = contexte;
    // Without a database nothing is filled, although the context is kept.
    if (!m_ctx.db)
        return;
    base::Database &db = *m_ctx.db;
    const base::Base &b = db.base;
    for (WordPickerPage *page : std::as_const(m_mots)) {
        // Binds ChercheMot to one capitalised table, which is held by reference, so it must live
        // as long as the pages use it.
        const auto mot = [](const text::TextTable &tS) {
            return [&tS](QStringView texte, int n) { return search::ChercheMot(texte, n, tS); };
        };
        const text::TextTable *mots = nullptr;
        int n = 0;
        std::function<int(QStringView, int)> chercher;
        switch (page->numero()) {
        // Pages 2 and 15 both search the blazon words.
        case 2:
        case 15:
            mots = &b.tsLsMots.lines();
            n = b.nbMotsLs;
            chercher = mot(b.majRS);
            break;
        case 4:
            mots = &b.tsCimMots.lines();
            n = b.nbMotsCim;
            chercher = mot(b.majCM);
            break;
        case 5:
            mots = &b.tsDevMots.lines();
            n = b.nbMotsDev;
            chercher = mot(b.majDV);
            break;
        case 6:
            mots = &b.tsSupMots.lines();
            n = b.nbMotsSup;
            chercher = mot(b.majSM);
            break;
        default: {
            // Names and comments: the block search of their trigram index; an empty edit
            // goes back to the first word.
            const bool noms = page->numero() == 8;
            mots = noms ? &b.tsNomMots.lines() : &b.tsComMots.lines();
            n = noms ? b.nbMotsNom : b.nbMotsCom;
            const base::TrigramIndex &index = noms ? b.tsIdxNom : b.tsIdxCom;
            // An empty text gives row 0; any other text is looked up by ChercheBloc through the
            // trigram index of the same table.
            chercher = [&index, mots](QStringView texte, int nb) {
                return texte.isEmpty() ? 0 : search::ChercheBloc(texte, nb, index, *mots);
            };
        }
        }
        WordPickerPage::Ajout ajout;
        // Only the blazon-word pages supply an ajout: a plain word w is added as " w" and an
        // expression as " < w >"; the other pages get an empty function.
        if (page->numero() == 2 || page->numero() == 15) {
            ajout = [&b, mots](int row) -> QString {
                const QString mot = mots->value(row).toString();
                if (search::estExpression(b, row))
                    return QStringLiteral(" < ") + mot + QStringLiteral(" >");
                return QStringLiteral(" ") + mot;
            };
        }
        // The word count is bound here, so a page calls the search with its text alone.
        page->setMots(
            mots, n, [chercher, n](QStringView texte) { return chercher(texte, n); },
            std::move(ajout));
    }
    m_armoriaux->setTextes(m_ctx.texte);
    // The armorial panel works on the search's own armorial table, tabArmR.
    m_armoriaux->ChargementArmo(db.catalogue.tabArmR);
    m_pays->ChargementPR(db.paysRegions);
    // m_classes[0] is page 3 with the inclusion lists and m_classes[1] is page 16 with the
    // exclusion lists, by creation order; the lists are passed by reference and edited in place.
    m_classes[0]->charger(db.classes.tsClassesA, db.classes.tsSousClassesA, m_ctx.texte);
    m_classes[1]->charger(db.classes.tsClassesE, db.classes.tsSousClassesE, m_ctx.texte);
    // Option boxes toggled before brancher had no search to write to, so their state is copied
    // now.
    if (m_ctx.search) {
        m_ctx.search->criteres.stricte = m_stricte->isChecked();
        m_ctx.search->criteres.sansEmaux = m_sansEmaux->isChecked();
    }
}

QCheckBox *AssistantPage::ck(int numero) const
{
    return findChild<QCheckBox *>(QStringLiteral("ck") + nn(numero));
}

QLabel *AssistantPage::wcr(int numero) const
{
    return findChild<QLabel *>(QStringLiteral("wcr") + nn(numero));
}

QPlainTextEdit *AssistantPage::memo(int numero) const
{
    // Searches only among the criterion pages; the result is null when the page has no such memo,
    // which lireCriteres and d_INITS allow for.
    return m_pcCRI->findChild<QPlainTextEdit *>(QStringLiteral("x_") + nn(numero) + u'M');
}

void AssistantPage::colorerLibelle(int numero)
{
    QLabel *label = wcr(numero);
    QPalette couleurs = label->palette();
    couleurs.setColor(QPalette::WindowText, ck(numero)->isChecked() ? Qt::blue : Qt::black);
    label->setPalette(couleurs);
}

bool AssistantPage::eventFilter(QObject *watched, QEvent *event)
{
    // A release over a criterion label opens its page: "wcr07".mid(3) is "07", so page 7. The
    // event is still passed on, not consumed.
    if (event->type() == QEvent::MouseButtonRelease && watched->objectName().startsWith(u"wcr"))
        ouvrirPage(watched->objectName().mid(3).toInt());
    return QWidget::eventFilter(watched, event);
}

void AssistantPage::marquerPage(int numero)
{
    // StyleLABELS, then the page's label bold and underlined.
    for (int n : criteres) {
        QLabel *label = wcr(n);
        QFont police = label->font();
        police.setBold(n == numero);
        police.setUnderline(n == numero);
        label->setFont(police);
    }
    m_pcCRI->setCurrentWidget(m_pcCRI->findChild<QWidget *>(QStringLiteral("ot_R") + nn(numero)));
    // Pages 1 and 7, which are absent from pagesMemo, disable d_INITS.
    findChild<QAction *>(QStringLiteral("d_INITS"))->setEnabled(numero != 1 && numero != 7);
}

void AssistantPage::ouvrirPage(int numero)
{
    marquerPage(numero);
    for (WordPickerPage *page : std::as_const(m_mots)) {
        // Focus goes to the word edit of the opened page, except on the excluded-words page 15.
        if (page->numero() == numero && numero != 15)
            page->edit()->setFocus();
    }
    // The title takes the page label's own row; its text is set only when a text source is
    // connected.
    m_wc_lbTP->setProperty("tag", 100 + numero);
    if (m_ctx.texte)
        m_wc_lbTP->setText(m_ctx.texte(100 + numero));
}

void AssistantPage::d_INITS()
{
    // Takes the page number from the current page's name: "ot_R05".mid(4) is "05", so 5.
    const int numero = m_pcCRI->currentWidget()->objectName().mid(4).toInt();
    if (QPlainTextEdit *m = memo(numero))
        m->clear();
    for (WordPickerPage *page : std::as_const(m_mots)) {
        if (page->numero() == numero)
            page->edit()->setFocus();
    }
}

void AssistantPage::d_INASS()
{
    // The search state is reset only when a search is connected; the widgets below are reset in
    // every case.
    if (m_ctx.search) {
        search::Search &s = *m_ctx.search;
        s.NbFamillesTrouvees = 0;
        s.Candidats.clear();
        s.LignesResultat.clear();
        for (int c = 1; c <= search::nbCriteres; ++c) {
            s.criteres.setTexte(search::Critere(c), QString());
            // Only the blazon-words criterion stays active, which matches ck02 being the only box
            // checked below.
            s.criteres.setActif(search::Critere(c), c == search::MotsBlason);
        }
        s.resume.clear();
    }
    m_armoriaux->d_TOUS();
    // Each page in pagesMemo is expected to hold an x_nnM memo, because the result is used without
    // a null check.
    for (int n : pagesMemo)
        memo(n)->clear();
    for (WordPickerPage *page : std::as_const(m_mots))
        page->vider();
    for (int n : criteres)
        ck(n)->setChecked(n == 2);
    m_memo_TsCri->clear();
    // Calls ouvrirPage rather than marquerPage, so the title and the focus follow page 2 as well.
    ouvrirPage(2);
}

void AssistantPage::h_IIMG()
{
    m_gauche->setCurrentWidget(m_pnCritListe);
    m_bt_charger->hide();
    m_bt_decharger->show();
    m_x_asschi->show();
    m_x_assdchi->show();
}

void AssistantPage::h_IREC()
{
    // Index 0 is the criteria list, added first in the constructor.
    m_gauche->setCurrentIndex(0);
    m_bt_decharger->hide();
    m_bt_charger->show();
    m_x_asschi->hide();
    m_x_assdchi->hide();
}

void AssistantPage::d_CHIM()
{
    QStringList motifs;
    // One pattern per format Qt can read, so "png" gives "*.png"; the second filter lets any file
    // be chosen.
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        motifs << QStringLiteral("*.") + QString::fromLatin1(format);
    // Opens in the folder of the last accepted choice, or in the current directory the first time.
    QFileDialog OPG(this, window()->windowTitle(),
                    m_dossierImages.isEmpty() ? QDir::currentPath() : m_dossierImages,
                    QStringLiteral("Images (") + motifs.join(u' ') + QStringLiteral(");;* (*)"));
    OPG.setObjectName(QStringLiteral("OPG"));
    OPG.setFileMode(QFileDialog::ExistingFile);
    if (OPG.exec() != QDialog::Accepted)
        return;
    // The folder is kept even when the chosen file then fails to load.
    m_dossierImages = OPG.directory().absolutePath();
    const QString fichier = OPG.selectedFiles().value(0);
    if (QFileInfo::exists(fichier))
        ChargerRCH(fichier);
}

bool AssistantPage::ChargerRCH(const QString &fichier)
{
    QString erreur;
    const QImage image = lireImage(fichier, erreur);
    if (image.isNull()) {
        // Nothing is loaded: the user must not believe the picture is there.
        QMessageBox::warning(this, window()->windowTitle(),
                             QStringLiteral("L'image « %1 » ne peut pas être lue.\n%2")
                                 .arg(QDir::toNativeSeparators(fichier), erreur));
        return false;
    }
    // The file name, the panel and the signal change only after a successful read.
    m_fichierImage = fichier;
    m_pnCritListe->setImage(image);
    emit imageChargee(image);
    return true;
}

void AssistantPage::d_DCHIM()
{
    // With nothing loaded, no null image is emitted.
    if (m_fichierImage.isEmpty())
        return;
    m_fichierImage.clear();
    m_pnCritListe->setImage({});
    emit imageChargee({});
}

void AssistantPage::lireCriteres(search::Criteres &criteres) const
{
    // Reads each criterion from the check box and memo of its page: MotsExclus reads ck15 and
    // x_15M. A page without a memo gives an empty text.
    for (int c = 1; c <= search::nbCriteres; ++c) {
        const int numero = numeroDuCritere(search::Critere(c));
        criteres.setActif(search::Critere(c), ck(numero)->isChecked());
        const QPlainTextEdit *m = memo(numero);
        criteres.setTexte(search::Critere(c), m ? m->toPlainText() : QString());
    }
    criteres.stricte = m_stricte->isChecked();
    criteres.sansEmaux = m_sansEmaux->isChecked();
}

void AssistantPage::d_VALID()
{
    // Needs brancher to have supplied both the search and the database.
    if (!m_ctx.search || !m_ctx.db)
        return;
    search::Search &s = *m_ctx.search;
    lireCriteres(s.criteres);
    // validerCriteres may change the country selection, so the country boxes are refreshed whether
    // or not the search goes ahead.
    const bool lancer = s.validerCriteres(m_ctx.db->paysRegions);
    // No country ticked: they have all been selected again.
    m_pays->MAJCK();
    // std::exchange hands the messages over and leaves the search's list empty, so they are not
    // shown twice; they are shown even when the search proceeds.
    results::afficherMessagesRecherche(this, std::exchange(s.messages, {}), m_ctx.texte);
    if (!lancer)
        return;
    // The summary is replaced only for a search that goes ahead; a refused search leaves the
    // previous summary in place.
    m_memo_TsCri->setPlainText(s.resume);
    emit rechercher();
}

} // namespace armorist::assistant
