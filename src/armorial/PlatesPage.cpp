/*
 * Lets the user pick plates by names, classes or communities, rewrites the matching plate list of
 * the GeneralArmorial, then lays out that list as QLabel cells placed by hand inside m_grille.
 * m_lecran picks the list used by the grid and by clicks: 1 is names, paged by m_decompDD and the
 * line count, 2 is classes and 3 is communities, both shown whole. Each layout starts with
 * PrepascbOUVE, which drops the old cells and their pending requests and recomputes the column
 * count. Cells then ask the PictureLoader for their drawings, and picturePret refills them and
 * lays the grid out again. Until brancher is called the handlers return at once.
 */
#include "armorial/PlatesPage.h"

#include "armorial/ArmorialSelection.h"
#include "armorial/ComboFill.h"
#include "net/FetchSettings.h"
#include "net/PictureLoader.h"
#include "net/ServerLayout.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStringBuilder>
#include <QUrl>
#include <QVBoxLayout>

namespace armorist::armorial {

namespace {

// A selection page of the plates tab: a selection panel flush with the page.
QWidget *selection(QWidget *parent, const char *name, const QString &titre, QFormLayout *&form)
{
    QWidget *page = panneauSelection(parent, name, titre, form);
    page->layout()->setContentsMargins(0, 0, 0, 0);
    return page;
}

// A picture's size in the grid while it is not known, and the box of a failure message.
constexpr QSize tailleAttente(largeurCellule - 10, hauteurCellule - 10);

QString joindre(const QStringList &niveaux)
{
    // The level texts become one path string for rangChemin: {"A", "B", ""} gives "A¤B¤".
    return niveaux.join(u'¤');
}

} // namespace

PlatesPage::PlatesPage(QWidget *parent)
    : QWidget(parent), m_pcDzPlanches(nomme(new QStackedWidget(this), "pcDzPlanches")),
      m_pnChxDHPD(nomme(new QWidget(this), "pnChxDHPD")),
      m_pnDHPdesc(nomme(new QWidget(this), "pnDHPdesc")),
      m_scbOUVE(nomme(new QScrollArea(this), "scbOUVE")), m_grille(new QWidget)
{
    setObjectName(QStringLiteral("ot_DZP"));
    QFormLayout *form = nullptr;

    m_tsh2N = selection(m_pcDzPlanches, "tsh2N", QStringLiteral("NOMS"), form);
    m_cbN21 = boiteSelection(m_tsh2N, "cbN21");
    m_cbN22 = boiteSelection(m_tsh2N, "cbN22");
    m_cbN23 = boiteSelection(m_tsh2N, "cbN23");
    m_cbN23->setMaxVisibleItems(30);
    form->addRow(QStringLiteral("Région :"), m_cbN21);
    form->addRow(QStringLiteral("Registre :"), m_cbN22);
    form->addRow(QStringLiteral("Nom :"), m_cbN23);

    m_tsh2L = selection(m_pcDzPlanches, "tsh2L", QStringLiteral("CLASSES"), form);
    const char *classes[6] = {"cbL21", "cbL22", "cbL23", "cbL24", "cbL25", "cbL26"};
    const char *niveaux[6] = {
        "Classe :", "Sous-classe :", "Champ :", "Tri 1 :", "Tri 2 :", "Tri 3 :"};
    // Each class box reports its own level, 1 to 6, so one handler serves all six.
    for (int l = 0; l < 6; ++l) {
        m_cbL[std::size_t(l)] = boiteSelection(m_tsh2L, classes[l]);
        form->addRow(QString::fromUtf8(niveaux[l]), m_cbL[std::size_t(l)]);
        connect(m_cbL[std::size_t(l)], &QComboBox::activated, this,
                [this, l] { cbL2change(l + 1); });
    }

    m_tsh2O = selection(m_pcDzPlanches, "tsh2O", QStringLiteral("COMMUNAUTES"), form);
    m_cbO21 = boiteSelection(m_tsh2O, "cbO21");
    m_cbO22 = boiteSelection(m_tsh2O, "cbO22");
    m_cbO23 = boiteSelection(m_tsh2O, "cbO23");
    form->addRow(QStringLiteral("Communauté :"), m_cbO21);
    form->addRow(QStringLiteral("Rubrique :"), m_cbO22);
    form->addRow(QStringLiteral("Villes :"), m_cbO23);
    for (QWidget *p : {m_tsh2N, m_tsh2L, m_tsh2O})
        m_pcDzPlanches->addWidget(p);

    m_bt2Prec = nomme(new QPushButton(QStringLiteral("◀ Précédent"), m_pnChxDHPD), "bt2Prec");
    m_bt2Suiv = nomme(new QPushButton(QStringLiteral("Suivant ▶"), m_pnChxDHPD), "bt2Suiv");
    m_xlblig =
        nomme(new QLabel(QStringLiteral("Nombre souhaité de lignes"), m_pnChxDHPD), "xlblig");
    m_cb2ligne = nomme(new QComboBox(m_pnChxDHPD), "cb2ligne");
    m_cb2ligne->addItems({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                          QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10"),
                          QStringLiteral("15"), QStringLiteral("20")});
    // The starting line count; ouvrir later resets the box to index 0, that is 3 lines.
    m_cb2ligne->setCurrentText(QStringLiteral("6"));
    auto *paging = new QHBoxLayout(m_pnChxDHPD);
    paging->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : {static_cast<QWidget *>(m_bt2Prec), static_cast<QWidget *>(m_bt2Suiv),
                       static_cast<QWidget *>(m_xlblig), static_cast<QWidget *>(m_cb2ligne)})
        paging->addWidget(w);
    paging->addStretch(1);

    m_imminiat = nomme(new QLabel(m_pnDHPdesc), "imminiat");
    m_imlivre = nomme(new QLabel(m_pnDHPdesc), "imlivre");
    m_nomDet = nomme(new QLineEdit(m_pnDHPdesc), "nomDet");
    m_nomDet->setReadOnly(true);
    // Both detail pictures keep the wait size while empty, and wrap the text of a failure.
    for (QLabel *l : {m_imminiat, m_imlivre}) {
        l->setMinimumSize(tailleAttente);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
    }
    auto *description = new QHBoxLayout(m_pnDHPdesc);
    description->addWidget(m_imminiat);
    description->addWidget(m_imlivre);
    auto *texte = new QVBoxLayout;
    texte->addWidget(m_nomDet);
    texte->addStretch(1);
    description->addLayout(texte, 1);

    auto *boutons = new QVBoxLayout;
    const std::pair<const char *, const char *> vues[3] = {
        {"xbt2Bas1", "Régions / Registres / Noms"},
        {"xbt2Bas2", "Classements"},
        {"xbt2Bas3", "Personnes morales"}};
    // The actions match the vues entries by position.
    void (PlatesPage::*actions[3])() = {&PlatesPage::xbt2N, &PlatesPage::xbt2L, &PlatesPage::xbt2O};
    for (int i = 0; i < 3; ++i) {
        auto *bouton =
            nomme(new QPushButton(QString::fromUtf8(vues[i].second), this), vues[i].first);
        connect(bouton, &QPushButton::clicked, this, actions[i]);
        boutons->addWidget(bouton);
    }
    boutons->addStretch(1);

    auto *haut = new QHBoxLayout;
    haut->addLayout(boutons);
    auto *choix = new QVBoxLayout;
    choix->addWidget(m_pcDzPlanches);
    choix->addWidget(m_pnChxDHPD);
    haut->addLayout(choix);
    haut->addWidget(m_pnDHPdesc, 1);

    m_grille->setObjectName(QStringLiteral("grille"));
    m_scbOUVE->setWidget(m_grille);
    // The grid is sized by redisposer, not by the scroll area. Columns are fitted to the width, so
    // no horizontal bar is needed. The filter catches resizes that change the column count.
    m_scbOUVE->setWidgetResizable(false);
    m_scbOUVE->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scbOUVE->installEventFilter(this);

    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(haut);
    colonne->addWidget(m_scbOUVE, 1);

    connect(m_cbN21, &QComboBox::activated, this, &PlatesPage::cbN21change);
    connect(m_cbN22, &QComboBox::activated, this, &PlatesPage::cbN22change);
    connect(m_cbN23, &QComboBox::activated, this, &PlatesPage::cbN23change);
    connect(m_bt2Prec, &QPushButton::clicked, this, &PlatesPage::ZN2_btPrec);
    connect(m_bt2Suiv, &QPushButton::clicked, this, &PlatesPage::ZN2_btSuiv);
    connect(m_cbO21, &QComboBox::activated, this, &PlatesPage::cbO21change);
    connect(m_cbO22, &QComboBox::activated, this, &PlatesPage::cbO22change);
    connect(m_cbO23, &QComboBox::activated, this, &PlatesPage::cbO23change);
}

PlatesPage::~PlatesPage() = default;

void PlatesPage::brancher(base::GeneralArmorial &ga, const QString &baseServeur,
                          const net::FetchSettings &fetch)
{
    m_ga = &ga;
    m_baseServeur = baseServeur;
    // A second call replaces the loader, and whatever the old one held is lost with it.
    delete m_images;
    m_images = new net::PictureLoader(fetch, 2, this);
    connect(m_images, &net::PictureLoader::prete, this, &PlatesPage::picturePret);

    remplir(m_cbN21, ga.regionLabels);
    remplir(m_cbO21, ga.tsRO1.items());
    remplir(m_cbO22, ga.tsRO2.items());
    // The town box of this tab starts empty.
    remplirOuDesactiver(m_cbO23, {});
    // Levels 3 to 6 are filled through remplirOuDesactiver, as cbL2change does later.
    const base::SortedList *branche[6] = {&ga.tsRL1, &ga.tsRL2, &ga.tsRL3,
                                          &ga.tsRL4, &ga.tsRL5, &ga.tsRL6};
    remplir(m_cbL[0], ga.tsRL1.items());
    remplir(m_cbL[1], ga.tsRL2.items());
    for (std::size_t l = 2; l < 6; ++l)
        remplirOuDesactiver(m_cbL[l], branche[l]->items());
}

void PlatesPage::ouvrir()
{
    if (!m_ga)
        return;
    for (QComboBox *box : {m_cbN21, m_cb2ligne, m_cbL[0], m_cbO21, m_cbO22}) {
        // Signals are blocked so that each reset runs no handler; an empty box gets -1. The single
        // cbN21change below then builds the view once.
        const QSignalBlocker silence(box);
        box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    }
    m_lecran = 1;
    m_pcDzPlanches->setCurrentWidget(m_tsh2N);
    // xbt2L and xbt2O hide the paging controls, so they are shown again here.
    for (QWidget *w : {static_cast<QWidget *>(m_pnChxDHPD), static_cast<QWidget *>(m_cb2ligne),
                       static_cast<QWidget *>(m_xlblig), static_cast<QWidget *>(m_bt2Prec),
                       static_cast<QWidget *>(m_bt2Suiv)})
        w->setVisible(true);
    cbN21change();
}

void PlatesPage::xbt2N()
{
    m_lecran = 1;
    m_pnChxDHPD->setVisible(true);
    m_pcDzPlanches->setCurrentWidget(m_tsh2N);
    for (QWidget *w : {static_cast<QWidget *>(m_cb2ligne), static_cast<QWidget *>(m_xlblig),
                       static_cast<QWidget *>(m_bt2Prec), static_cast<QWidget *>(m_bt2Suiv)})
        w->setVisible(true);
    N2_Affichage();
}

void PlatesPage::xbt2L()
{
    m_lecran = 2;
    // Classes and communities show their whole list, so paging is hidden.
    m_pnChxDHPD->setVisible(false);
    m_pcDzPlanches->setCurrentWidget(m_tsh2L);
    L2_Affichage();
}

void PlatesPage::xbt2O()
{
    m_lecran = 3;
    m_pnChxDHPD->setVisible(false);
    m_pcDzPlanches->setCurrentWidget(m_tsh2O);
    // With m_lecran at 3, L2_Affichage takes the communities list through listeCourante, as the
    // last selection left it.
    L2_Affichage();
}

void PlatesPage::cbN21change()
{
    if (!m_ga)
        return;
    // An empty box counts as region 0, which lists every name. Any other region loads its
    // registers and then the names of the current one.
    const int region = std::max(m_cbN21->currentIndex(), 0);
    const Registres registres = registresDeRegion(*m_ga, region);
    m_Code2GIS = registres.codes;
    // A new region starts again at page 1, where there is no previous page.
    m_decompDD = 1;
    m_bt2Prec->setEnabled(false);
    remplir(m_cbN22, registres.libelles);
    if (region > 0) {
        cbN22change();
        return;
    }
    m_ga->plaquesNoms = tousLesNoms(*m_ga);
    remplir(m_cbN23, nomsDe(*m_ga, m_ga->plaquesNoms));
    N2_Affichage();
}

void PlatesPage::cbN22change()
{
    if (!m_ga)
        return;
    m_decompDD = 1;
    m_bt2Prec->setEnabled(false);
    m_ga->plaquesNoms = nomsDesRegistres(*m_ga, m_Code2GIS, std::max(m_cbN22->currentIndex(), 0));
    N2_Affichage();
    remplir(m_cbN23, nomsDe(*m_ga, m_ga->plaquesNoms));
}

void PlatesPage::cbN23change()
{
    const int n = m_cbN23->currentIndex();
    if (!m_ga || n < 0)
        return;
    // Jumps to the page that holds name n, a page being columns times lines plates.
    m_decompDD = pageDe(n, m_nCol * m_cb2ligne->currentText().toInt());
    N2_Affichage();
    ImageEtMemo(m_ga->plaquesNoms, n, true);
}

void PlatesPage::ZN2_btPrec()
{
    // Never goes below page 1.
    m_decompDD = std::max(m_decompDD - 1, 1);
    N2_Affichage();
}

void PlatesPage::ZN2_btSuiv()
{
    // No upper bound is kept here; N2_Affichage enables the button only while suiteApres allows a
    // next page.
    ++m_decompDD;
    N2_Affichage();
}

void PlatesPage::cbL2change(int c)
{
    if (!m_ga)
        return;
    QStringList larub;
    // Takes the texts of the changed level and of every level above it.
    for (int l = 0; l < c; ++l)
        larub.append(m_cbL[std::size_t(l)]->currentText());
    if (c < 6) {
        Niveaux textes;
        for (int l = 0; l < c; ++l)
            textes[std::size_t(l)] = larub.at(l);
        // For a level below 6, the lists of the lower levels are rebuilt from the chosen texts.
        // Box 2 is refilled only when level 1 changed.
        const std::array<QStringList, 6> listes = cascadeClasses(*m_ga, textes, c, true);
        if (c == 1)
            remplir(m_cbL[1], listes[1]);
        for (int l = std::max(c, 2); l < 6; ++l)
            remplirOuDesactiver(m_cbL[std::size_t(l)], listes[std::size_t(l)]);
        // The lower levels join the path with their first entries, or an empty text when a list is
        // empty. For c = 2, the path is the two chosen texts and the first of each list from level
        // 3 to level 6.
        for (int l = c; l < 6; ++l)
            larub.append(listes[std::size_t(l)].value(0));
    }
    cheminL(joindre(larub));
}

void PlatesPage::cheminL(const QString &larub)
{
    // The members of the path's rank in TabL01 become the classes list.
    m_ga->plaquesClasses =
        membresDuChemin(*m_ga, m_ga->tsL7, m_ga->tsL8, rangChemin(m_ga->TabL01, larub));
    L2_Affichage();
}

void PlatesPage::cbO21change()
{
    if (!m_ga)
        return;
    const Rubriques rubriques = rubriquesDe(*m_ga, m_cbO21->currentText());
    remplir(m_cbO22, rubriques.sections);
    remplirOuDesactiver(m_cbO23, rubriques.villes);
    // A community without sections empties the list, and the grid with it.
    if (rubriques.sections.isEmpty()) {
        m_ga->plaquesCommunautes.clear();
        O2_Affichage();
        return;
    }
    // The path is the community, its first section and that section's first town, or an empty
    // town.
    cheminO(joindre({m_cbO21->currentText(), rubriques.sections.at(0), rubriques.villes.value(0)}));
}

void PlatesPage::cbO22change()
{
    if (!m_ga)
        return;
    const QStringList villes = villesDe(*m_ga, m_cbO22->currentText());
    remplirOuDesactiver(m_cbO23, villes);
    // A new section takes its first town, since the town box was just refilled.
    cheminO(joindre({m_cbO21->currentText(), m_cbO22->currentText(), villes.value(0)}));
}

void PlatesPage::cbO23change()
{
    if (!m_ga)
        return;
    cheminO(joindre({m_cbO21->currentText(), m_cbO22->currentText(), m_cbO23->currentText()}));
}

void PlatesPage::cheminO(const QString &larub)
{
    m_ga->plaquesCommunautes =
        membresDuChemin(*m_ga, m_ga->tsO4, m_ga->tsO5, rangChemin(m_ga->TabO01, larub));
    O2_Affichage();
}

const base::PlateList &PlatesPage::listeCourante() const
{
    switch (m_lecran) {
    case 2:
        return m_ga->plaquesClasses;
    case 3:
        return m_ga->plaquesCommunautes;
    // Every value other than 2 or 3 means the Names view.
    default:
        return m_ga->plaquesNoms;
    }
}

// Used on resize: the Names view keeps its page, and the others are laid out whole again.
void PlatesPage::afficher()
{
    if (m_lecran == 1)
        N2_Affichage();
    else
        L2_Affichage();
}

void PlatesPage::N2_Affichage()
{
    if (!m_ga)
        return;
    PrepascbOUVE();
    m_nLig = m_cb2ligne->currentText().toInt();
    // A page holds columns × lines plates. With 4 columns, 6 lines, page 3 and 60 names, s is 24,
    // d is 48 and e is 60. With no columns, s is 0 and nothing is laid out.
    const int s = m_nCol * m_nLig;
    const int total = int(m_ga->plaquesNoms.size());
    const int d = std::max(s * (m_decompDD - 1), 0);
    const int e = std::min(s * m_decompDD, total);
    disposerPlanches(m_ga->plaquesNoms, d, e, m_nLig, true);
    m_bt2Suiv->setEnabled(suiteApres(m_decompDD, s, total));
    m_bt2Prec->setEnabled(m_decompDD != 1);
}

void PlatesPage::O2_Affichage()
{
    L2_Affichage();
}

void PlatesPage::L2_Affichage()
{
    if (!m_ga)
        return;
    PrepascbOUVE();
    const base::PlateList &liste = listeCourante();
    // Line count 0 and no register text. Without columns the range is empty.
    disposerPlanches(liste, 0, m_nCol > 0 ? int(liste.size()) : 0, 0, false);
}

void PlatesPage::PrepascbOUVE()
{
    // Pending requests of the old grid are dropped before its cells go.
    if (m_images)
        m_images->abandonner();
    // The labels are children of m_grille and are deleted here one by one.
    for (const Cellule &cellule : m_cellules)
        delete cellule.image;
    m_cellules.clear();
    m_grille->resize(0, 0);
    // The column count follows the scroll area's width at each layout.
    m_nCol = colonnes(m_scbOUVE->width());
}

void PlatesPage::disposerPlanches(const base::PlateList &liste, int d, int e, int lignes,
                                  bool registre)
{
    m_lignesDisposition = lignes;
    for (int p = d; p < e; ++p) {
        const int entree = liste[std::size_t(p)];
        auto *image = new QLabel(m_grille);
        image->setObjectName(QStringLiteral("tbi") + QString::number(p - d));
        image->setToolTip(descriptionPlanche(*m_ga, entree, registre));
        // The tag is the plate's index in liste, not in the page. A click passes it to ImageEtMemo
        // with the same list.
        image->setProperty("tag", p);
        image->setAlignment(Qt::AlignCenter);
        image->setWordWrap(true);
        image->installEventFilter(this);
        m_cellules.push_back({adresse(entree, false), image, 0});
    }
    // The grid is made first, then its pictures asked for in its order: the first cells come
    // first, and a picture already known shows at once.
    for (Cellule &cellule : m_cellules)
        cellule.largeur = montrer(cellule.image, cellule.url, cadre(cellule.url));
    // Positions can only be computed once every known width is in.
    redisposer();
    // Labels added to a grid that is already shown stay hidden until shown.
    for (const Cellule &cellule : m_cellules)
        cellule.image->setVisible(true);
    if (d < e) {
        // The first plate of the range fills the details; an empty range clears the name.
        ImageEtMemo(liste, d, registre);
    } else {
        m_nomDet->clear();
    }
}

void PlatesPage::redisposer()
{
    std::vector<int> largeurs;
    largeurs.reserve(m_cellules.size());
    for (const Cellule &cellule : m_cellules)
        largeurs.push_back(cellule.largeur);
    // disposer turns the cell widths into positions and the grid's height.
    const Disposition disposition = disposer(largeurs, m_nCol, m_lignesDisposition);
    for (std::size_t k = 0; k < m_cellules.size(); ++k) {
        QLabel *image = m_cellules[k].image;
        image->adjustSize();
        // A cell with no drawing, waiting or failed, keeps the fixed wait box.
        if (image->pixmap().isNull())
            image->resize(tailleAttente);
        image->move(disposition.positions[k]);
    }
    // The grid is exactly as wide as its columns, plus 10.
    m_grille->resize(std::max(m_nCol * largeurCellule + 10, 0), disposition.hauteur);
}

QString PlatesPage::adresse(int entree, bool original) const
{
    // original picks the book scan, the other address the modern drawing, from the plate's tsN3
    // entry.
    return m_baseServeur + net::layout::drawingPicture(m_ga->tsN3.at(entree).toString(), original);
}

int PlatesPage::montrer(QLabel *label, const QString &url, QSize cadre)
{
    const net::PictureLoader::Picture *picture = m_images ? m_images->connue(url) : nullptr;
    // An unknown picture is asked for and shows a wait sign. Its width is 0 until picturePret.
    if (!picture) {
        if (m_images)
            m_images->demander(url);
        label->setPixmap({});
        label->setText(QStringLiteral("…"));
        label->setFrameShape(QFrame::Box);
        return 0;
    }
    if (picture->image.isNull()) {
        // The file's name and why it is missing, never an empty cell.
        label->setPixmap({});
        label->setText(QFileInfo(QUrl(url).path()).fileName() % u'\n' % picture->raison);
        label->setFrameShape(QFrame::Box);
        label->setStyleSheet(QStringLiteral("color: #7a1c14; font-size: 8pt;"));
        return 0;
    }
    // A label can be reused, as the detail labels are, so the styling of an earlier failure is
    // cleared.
    label->setText({});
    label->setStyleSheet({});
    label->setFrameShape(QFrame::NoFrame);
    QPixmap pixmap = QPixmap::fromImage(picture->image);
    // A drawing larger than its cells is shrunk to them, so that plates never cover each
    // other; its natural width still decides whether it takes one cell or two.
    if (cadre.isValid() && (pixmap.width() > cadre.width() || pixmap.height() > cadre.height()))
        pixmap = pixmap.scaled(cadre, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(pixmap);
    // The natural width is returned even when the pixmap was shrunk: it decides one cell or two.
    return picture->image.width();
}

QSize PlatesPage::cadre(const QString &url) const
{
    const net::PictureLoader::Picture *picture = m_images ? m_images->connue(url) : nullptr;
    // Unknown or failed pictures take one cell. A known drawing wider than largeurSimple gets a
    // box two cells wide, less 10.
    const bool double_ = picture && picture->image.width() > largeurSimple;
    return {(double_ ? 2 * largeurCellule : largeurCellule) - 10, hauteurCellule - 10};
}

void PlatesPage::picturePret(const QString &url)
{
    bool change = false;
    // Several cells can share one url, so the loop does not stop at the first.
    for (Cellule &cellule : m_cellules) {
        if (cellule.url != url)
            continue;
        cellule.largeur = montrer(cellule.image, url, cadre(url));
        change = true;
    }
    if (change)
        redisposer();
    // The detail pictures are shown unshrunk, with an invalid box.
    if (url == m_urlMiniature)
        montrer(m_imminiat, url, {});
    if (url == m_urlLivre)
        montrer(m_imlivre, url, {});
}

void PlatesPage::ImageEtMemo(const base::PlateList &liste, int n, bool registre)
{
    // Out-of-range indices are ignored.
    if (n < 0 || std::size_t(n) >= liste.size())
        return;
    const int entree = liste[std::size_t(n)];
    m_nomDet->setText(descriptionPlanche(*m_ga, entree, registre));
    // The start of a long description stays in view.
    m_nomDet->setCursorPosition(0);
    // The urls are kept so that picturePret can fill the details when the drawings arrive.
    m_urlMiniature = adresse(entree, false);
    m_urlLivre = adresse(entree, true);
    montrer(m_imminiat, m_urlMiniature, {});
    montrer(m_imlivre, m_urlLivre, {});
}

bool PlatesPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scbOUVE && event->type() == QEvent::Resize) {
        // A width that changes the column count lays the view out again.
        if (m_ga && isVisible() && colonnes(m_scbOUVE->width()) != m_nCol)
            afficher();
    } else if (event->type() == QEvent::MouseButtonPress && watched->parent() == m_grille) {
        // A press on any grid cell shows that plate. The register text appears only in the Names
        // view.
        ImageEtMemo(listeCourante(), watched->property("tag").toInt(), m_lecran == 1);
    }
    // The event is not consumed, so it goes on as usual.
    return QWidget::eventFilter(watched, event);
}

} // namespace armorist::armorial
