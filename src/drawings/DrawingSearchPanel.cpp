/*
 * Builds one drawing-search place in either of two layouts and runs its cycle. The memo's words
 * are searched in the connected catalogue, the hit numbers are paged by DrawingPages, and each
 * page becomes a grid of QLabel thumbnails under m_vignettes. Thumbnails the PictureLoader already
 * knows show at once. The others show a placeholder and are requested, then filled by imagePrete,
 * which matches them on their "adresse" property. rechercher does nothing until brancher has given
 * a catalogue. After each paging step the page actions copy their enabled state from DrawingPages.
 */
#include "drawings/DrawingSearchPanel.h"

#include "base/DrawingExamples.h"
#include "net/Fetcher.h"
#include "net/PictureLoader.h"
#include "net/ServerLayout.h"
#include "results/EdKP.h"
#include "results/ToolActions.h"
#include "search/DrawingSearch.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace armorist::drawings {

namespace {

// With a 95 by 110 thumbnail, the steps of 101 and 114 leave gaps of 6 pixels between columns and
// 4 between rows.
constexpr int largeurVignette = 95;
constexpr int hauteurVignette = 110;
constexpr int pasColonne = 101;
constexpr int pasLigne = 114;
constexpr int margeGauche = 2;
// This matches the nbp default of DrawingPages, so the panel starts consistent without calling
// taillePage.
constexpr int indexTaillesDepart = 3; // "40"

// "Tous" gives 0 through toInt, which taillePage takes as every hit on one page.
const char *const tailles[] = {"10", "20", "30", "40", "100", "200", "Tous"};

// A label whose text follows the language table (row in its tag).
QLabel *etiquette(QWidget *parent, const QString &name, int row)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty("tag", row);
    return label;
}

QTextEdit *boiteTexte(QWidget *parent, const QString &name)
{
    auto *box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

void montrerImage(QLabel *vignette, const QImage &image)
{
    // The tooltip held the placeholder's address, so it goes once the picture is shown.
    vignette->setPixmap(QPixmap::fromImage(image));
    vignette->setToolTip(QString());
}

// What stands in a thumbnail's place while its picture comes, or when it cannot come.
void montrerTexte(QLabel *vignette, const QString &texte, const QString &detail)
{
    vignette->setPixmap(QPixmap());
    vignette->setText(texte);
    vignette->setToolTip(detail);
}

} // namespace

// nom() and action() read m_lieu, which is declared before the other members, so it is set before
// those initializers run.
DrawingSearchPanel::DrawingSearchPanel(Lieu lieu, QWidget *parent)
    : QWidget(parent), m_lieu(lieu), m_memo(new QPlainTextEdit(this)),
      m_rech(action("h_ZON_rech", "h_ERD_rech", 64, "system-search-symbolic")),
      m_raz(action("h_ZON_raz", "h_ERD_raz", 65, "edit-delete-symbolic")),
      m_prec(action("h_ZON_Prec", "h_ERD_Prec", 67, "go-previous-symbolic")),
      m_suiv(action("h_ZON_Suiv", "h_ERD_Suiv", 68, "go-next-symbolic")),
      m_taille(new QComboBox(this)), m_grille(new QScrollArea(this)),
      m_vignettes(new QWidget(m_grille)), m_nom(new QLineEdit(this)),
      m_blason(boiteTexte(this, nom("edB_rechDB", "ed_rechDB")))
{
    setObjectName(nom("pnRechDessZON", "ot_RechDs"));
    m_memo->setObjectName(nom("memoB_edC", "memo_edCrit"));
    // The filter turns Return and Enter in the memo into a search.
    m_memo->installEventFilter(this);
    // Tab leaves the memo instead of inserting a tab.
    m_memo->setTabChangesFocus(true);
    // The search needs words: the button follows the memo, whatever filled it.
    connect(m_memo, &QPlainTextEdit::textChanged, this,
            [this] { m_rech->setEnabled(!m_memo->toPlainText().isEmpty()); });

    m_taille->setObjectName(nom("wh_ZON_lisCh", "wh_ERD_aff"));
    m_taille->setProperty("tag", 69);
    for (const char *taille : tailles)
        m_taille->addItem(QLatin1String(taille));
    // Chosen before the signal is connected, so construction does not call changerTaille.
    m_taille->setCurrentIndex(indexTaillesDepart);
    connect(m_taille, &QComboBox::currentTextChanged, this, &DrawingSearchPanel::changerTaille);

    m_grille->setObjectName(nom("scbB_rechDM", "scbDess"));
    m_grille->setWidget(m_vignettes);
    // m_vignettes keeps the size placerVignettes gives it, and the scroll area scrolls over it.
    m_grille->setWidgetResizable(false);
    // Resizes of the grid reflow the thumbnails in eventFilter.
    m_grille->installEventFilter(this);
    // The grid stays disabled until a page is shown.
    m_grille->setEnabled(false);

    m_nom->setObjectName(nom("edB_rechDN", "ed_rechDN"));
    results::EdKP::installer(m_nom);

    connect(m_rech, &QAction::triggered, this, &DrawingSearchPanel::rechercher);
    connect(m_raz, &QAction::triggered, this, &DrawingSearchPanel::reinitialiser);
    connect(m_prec, &QAction::triggered, this, &DrawingSearchPanel::pagePrecedente);
    connect(m_suiv, &QAction::triggered, this, &DrawingSearchPanel::pageSuivante);
    // The memo starts empty and textChanged has not fired yet, so the search action is disabled
    // here by hand.
    m_rech->setEnabled(false);
    actualiserBoutons();

    // Only construireERD creates m_commentaire and m_mots; in ZON they stay null, hence the null
    // checks elsewhere.
    if (m_lieu == Lieu::ZON)
        construireZON();
    else
        construireERD();
}

QString DrawingSearchPanel::nom(const char *zon, const char *erd) const
{
    return QLatin1String(m_lieu == Lieu::ZON ? zon : erd);
}

QAction *DrawingSearchPanel::action(const char *zon, const char *erd, int row, const char *icon)
{
    return results::actionEtiquetee(this, nom(zon, erd), row, icon);
}

void DrawingSearchPanel::construireZON()
{
    auto *boutons = new QHBoxLayout;
    const std::pair<const char *, QAction *> noms[] = {{"x_btEXM", m_rech},
                                                       {"x_btZON_raz", m_raz},
                                                       {"x_btZON_Prec", m_prec},
                                                       {"x_btZON_Suiv", m_suiv}};
    for (const auto &[name, a] : noms) {
        auto *bouton = new QToolButton(this);
        bouton->setObjectName(QLatin1String(name));
        bouton->setDefaultAction(a);
        boutons->addWidget(bouton);
    }
    boutons->addStretch(1);
    auto *taille = new QHBoxLayout;
    taille->addWidget(etiquette(this, QStringLiteral("wcZON_aff"), 69));
    taille->addWidget(m_taille);
    taille->addStretch(1);

    auto *criteres = new QVBoxLayout;
    criteres->addWidget(m_memo, 1);
    criteres->addLayout(boutons);
    criteres->addLayout(taille);

    auto *textes = new QVBoxLayout;
    textes->addWidget(m_nom);
    textes->addWidget(m_blason, 1);

    auto *panel = new QHBoxLayout(this);
    panel->setContentsMargins(2, 2, 2, 2);
    panel->addLayout(criteres);
    panel->addWidget(m_grille, 1);
    panel->addLayout(textes);
    m_memo->setFixedWidth(240);
    m_nom->setFixedWidth(300);
    m_blason->setFixedWidth(300);
}

void DrawingSearchPanel::construireERD()
{
    m_commentaire = boiteTexte(this, QStringLiteral("ed_rechDC"));
    m_mots = new QListWidget(this);
    m_mots->setObjectName(QStringLiteral("wh_ERD_lis"));
    // A chosen word goes at the end of the criteria.
    connect(m_mots, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // Moving to the end first makes the word go after the last criterion wherever the cursor
        // was. The leading space keeps it apart from the previous word, and the insertion fires
        // textChanged, which enables the search.
        m_memo->moveCursor(QTextCursor::End);
        m_memo->insertPlainText(u' ' + item->text());
    });

    auto *boutons = new QHBoxLayout;
    const std::pair<const char *, QAction *> noms[] = {{"x_btERD_rech", m_rech},
                                                       {"x_btERD_raz", m_raz},
                                                       {"x_btPrec_ERD", m_prec},
                                                       {"x_btSuiv_ERD", m_suiv}};
    for (const auto &[name, a] : noms) {
        auto *bouton = new QToolButton(this);
        bouton->setObjectName(QLatin1String(name));
        bouton->setDefaultAction(a);
        boutons->addWidget(bouton);
    }
    boutons->addSpacing(12);
    boutons->addWidget(etiquette(this, QStringLiteral("wcERD_aff"), 69));
    boutons->addWidget(m_taille);
    boutons->addStretch(1);

    auto *criteres = new QVBoxLayout;
    criteres->addWidget(etiquette(this, QStringLiteral("wcERD_crit"), 61));
    criteres->addWidget(m_memo, 1);
    criteres->addLayout(boutons);

    auto *mots = new QVBoxLayout;
    mots->addWidget(etiquette(this, QStringLiteral("wcERD_lis"), 62));
    mots->addWidget(m_mots, 1);

    auto *textes = new QVBoxLayout;
    textes->addWidget(etiquette(this, QStringLiteral("wcERD_nom"), 63));
    textes->addWidget(m_nom);
    textes->addWidget(m_commentaire);
    textes->addWidget(m_blason, 1);

    auto *haut = new QHBoxLayout;
    haut->addLayout(criteres, 2);
    haut->addLayout(mots, 1);
    haut->addLayout(textes, 3);

    auto *page = new QVBoxLayout(this);
    page->addLayout(haut);
    page->addWidget(m_grille, 1);
    m_commentaire->setFixedHeight(60);
    m_mots->setMinimumHeight(160);
}

void DrawingSearchPanel::brancher(const base::DrawingExamples *dessins, net::PictureLoader *images,
                                  const QString &baseServeur)
{
    // Hits and thumbnails belong to the catalogue they came from.
    reinitialiser();
    m_dessins = dessins;
    m_images = images;
    m_baseServeur = baseServeur;
    // UniqueConnection keeps a repeated brancher with the same loader from delivering each picture
    // twice to imagePrete.
    if (m_images)
        connect(m_images, &net::PictureLoader::prete, this, &DrawingSearchPanel::imagePrete,
                Qt::UniqueConnection);
    // Only ERD has the word list; it is refilled from the new catalogue's motsListe, or left empty
    // without one.
    if (m_mots) {
        m_mots->clear();
        if (m_dessins) {
            for (qsizetype i = 0; i < m_dessins->motsListe.size(); ++i)
                m_mots->addItem(m_dessins->motsListe.at(i).toString());
        }
    }
}

void DrawingSearchPanel::setSousProgression(SousProgression sousProgression)
{
    m_sousProgression = std::move(sousProgression);
}

QString DrawingSearchPanel::adresseImage(int dessin) const
{
    // m_dessins must be set and dessin must be a valid index of tsDsImag.
    return m_baseServeur +
           net::layout::drawingPicture(m_dessins->tsDsImag.at(dessin).toString(), false);
}

void DrawingSearchPanel::rechercher()
{
    if (!m_dessins)
        return;
    const QString criteres = m_memo->toPlainText();
    QStringList hits;
    // The search runs synchronously; hits is filled through the reference capture before the call
    // below returns.
    const auto travail = [&](const search::ProgressCallback &progres) {
        hits = search::rechercheDessins(criteres, *m_dessins, progres);
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // With a runner set, the work runs under it with the caption of row 256; otherwise it gets an
    // empty callback.
    if (m_sousProgression)
        m_sousProgression(256, travail);
    else
        travail({});
    QApplication::restoreOverrideCursor();

    m_hits = hits;
    // With no hits, nb becomes 0 and premierePage is skipped; vider then sets f to -1 so no range
    // is left.
    m_pages.nouvellesReponses(int(m_hits.size()));
    if (m_hits.isEmpty()) {
        // The thumbnails of the last search stay on screen; their pages are gone.
        viderTextes();
        m_pages.vider();
        actualiserBoutons();
        return;
    }
    // The first hit's texts are shown as well.
    afficherPremierePage(true);
}

void DrawingSearchPanel::afficherPremierePage(bool texte)
{
    // Recomputes the range from the current hit count and page size, so callers need not page back
    // by hand.
    m_pages.premierePage();
    actualiserBoutons();
    afficherPage();
    if (texte)
        montrerDessin(m_hits.first().toInt());
}

void DrawingSearchPanel::reinitialiser()
{
    // Clearing the memo fires textChanged, which disables the search action.
    m_memo->clear();
    m_hits.clear();
    m_pages.nouvellesReponses(0);
    m_pages.vider();
    detruireVignettes();
    actualiserBoutons();
    viderTextes();
}

void DrawingSearchPanel::pageSuivante()
{
    m_pages.suivante();
    actualiserBoutons();
    afficherPage();
}

void DrawingSearchPanel::pagePrecedente()
{
    m_pages.precedente();
    actualiserBoutons();
    afficherPage();
}

void DrawingSearchPanel::changerTaille(const QString &texte)
{
    // Numeric entries become the page size. "Tous" gives 0, so with 85 hits taille is 85, f is 84
    // and next is disabled.
    m_pages.taillePage(texte.toInt());
    if (!m_hits.isEmpty())
        afficherPremierePage(true);
}

void DrawingSearchPanel::FormResize()
{
    // Only the range is recomputed; the name and blazon shown stay as they are.
    if (!m_hits.isEmpty())
        afficherPremierePage(false);
}

void DrawingSearchPanel::actualiserBoutons()
{
    m_prec->setEnabled(m_pages.precedentActif);
    m_suiv->setEnabled(m_pages.suivantActif);
}

void DrawingSearchPanel::detruireVignettes()
{
    // Only the direct QLabel children are removed, which are the thumbnails. The container shrinks
    // to nothing so no empty area is left to scroll.
    qDeleteAll(m_vignettes->findChildren<QLabel *>(Qt::FindDirectChildrenOnly));
    m_vignettes->resize(0, 0);
    m_grille->setEnabled(false);
}

void DrawingSearchPanel::afficherPage()
{
    detruireVignettes();
    // fin is the smaller of f and the last hit index, so k never runs past m_hits.
    const int fin = std::min(m_pages.f, int(m_hits.size()) - 1);
    QStringList adresses;
    for (int k = m_pages.d; k <= fin; ++k) {
        const int dessin = m_hits.at(k).toInt();
        const QString adresse = adresseImage(dessin);
        auto *vignette = new QLabel(m_vignettes);
        // tag carries the drawing number, used by clicks and by montrerPicture; adresse is what
        // imagePrete matches.
        vignette->setObjectName(QStringLiteral("vg") + QString::number(dessin));
        vignette->setProperty("tag", dessin);
        vignette->setProperty("adresse", adresse);
        vignette->setFixedSize(largeurVignette, hauteurVignette);
        // The picture is stretched to the fixed 95 by 110 frame.
        vignette->setScaledContents(true);
        vignette->setAlignment(Qt::AlignCenter);
        vignette->setWordWrap(true);
        vignette->setFrameShape(QFrame::Box);
        vignette->setCursor(Qt::PointingHandCursor);
        // A button release on the label reaches eventFilter, which shows that drawing's texts.
        vignette->installEventFilter(this);
        // A known entry is shown at once, even one with a null image, which shows its reason, and
        // it is not requested again.
        const net::PictureLoader::Picture *picture = m_images ? m_images->connue(adresse) : nullptr;
        if (!picture) {
            // The placeholder shows an ellipsis, with the address as the tooltip until the picture
            // comes.
            montrerTexte(vignette, QStringLiteral("…"), net::urlForDisplay(adresse));
            adresses << adresse;
        } else {
            montrerPicture(vignette, picture->image, picture->raison);
        }
        vignette->show();
    }
    placerVignettes();
    m_grille->setEnabled(true);
    // Pictures not yet decoded come one by one, the first of the page first.
    if (m_images && !adresses.isEmpty())
        m_images->demander(adresses);
}

void DrawingSearchPanel::placerVignettes()
{
    const QList<QLabel *> vignettes =
        m_vignettes->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    // The columns are the grid width less 24, divided by 99, with at least one. At width 500 that
    // gives 4: ten thumbnails fill 3 rows, the sixth goes to x 103, y 114, and the container
    // becomes 406 by 342.
    const int parLigne = std::max(1, (m_grille->width() - 24) / 99);
    int j = 0;
    for (QLabel *vignette : vignettes) {
        vignette->move(pasColonne * (j % parLigne) + margeGauche, pasLigne * (j / parLigne));
        ++j;
    }
    // This rounds up. With no thumbnails, lignes is 0 and the container is 2 by 0.
    const int lignes = (j + parLigne - 1) / parLigne;
    m_vignettes->resize(pasColonne * std::min(j, parLigne) + margeGauche, pasLigne * lignes);
}

void DrawingSearchPanel::imagePrete(const QString &url, const QImage &image, const QString &raison)
{
    // A picture for a page no longer shown matches no label and is dropped; every label with that
    // address is filled.
    for (QLabel *vignette : m_vignettes->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (vignette->property("adresse").toString() == url)
            montrerPicture(vignette, image, raison);
    }
}

void DrawingSearchPanel::montrerPicture(QLabel *vignette, const QImage &image,
                                        const QString &raison)
{
    // A null image shows the unavailable text, the drawing's picture name from tsDsImag by its
    // tag, and the reason. The tooltip carries the address and the reason.
    if (!image.isNull())
        montrerImage(vignette, image);
    else
        montrerTexte(vignette,
                     tr("Dessin indisponible") + u'\n' +
                         m_dessins->tsDsImag.at(vignette->property("tag").toInt()).toString() +
                         u'\n' + raison,
                     net::urlForDisplay(vignette->property("adresse").toString()) + u'\n' + raison);
}

void DrawingSearchPanel::montrerDessin(int dessin)
{
    // dessin indexes the catalogue's name, blazon and comment lists directly; the comment box
    // exists only in ERD.
    m_nom->setText(m_dessins->tsDsNom.at(dessin).toString());
    m_blason->setPlainText(m_dessins->tsDsBla.at(dessin).toString());
    if (m_commentaire)
        m_commentaire->setPlainText(m_dessins->tsDsCom.at(dessin).toString());
}

void DrawingSearchPanel::viderTextes()
{
    m_nom->clear();
    m_blason->clear();
    if (m_commentaire)
        m_commentaire->clear();
}

bool DrawingSearchPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The key is swallowed so no line break enters the memo. Only the key is checked, so any
    // modifier still searches.
    if (watched == m_memo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            rechercher();
            return true;
        }
    } else if (watched == m_grille && event->type() == QEvent::Resize) {
        // The event is not consumed, so the scroll area still handles its own resize.
        placerVignettes();
    } else if (event->type() == QEvent::MouseButtonRelease && watched->parent() == m_vignettes) {
        montrerDessin(watched->property("tag").toInt());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace armorist::drawings
