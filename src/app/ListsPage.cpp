#include "app/ListsPage.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace armorist::app {

namespace {

// A list panel never gets narrower than this: a collapsed list shows as an 8-pixel strip.
constexpr int largeurMinimale = 8;
constexpr int largeurListeSeule = 300;
constexpr int largeurListeDouble = 160;
// Left panel in layout 2: (window width − margeDouble) / 2.
constexpr int margeDouble = 62;
constexpr int hauteurDessins = 220;

template <typename W> W *named(QWidget *parent, const QString &name)
{
    auto *widget = new W(parent);
    widget->setObjectName(name);
    return widget;
}

QComboBox *choix(QWidget *parent, const QString &name, int tag, const QStringList &items,
                 int selected)
{
    auto *combo = named<QComboBox>(parent, name);
    combo->setProperty("tag", tag);
    combo->addItems(items);
    combo->setCurrentIndex(selected);
    return combo;
}

// Sizes for the two sides of a splitter, the first one fixed, that fill it exactly (a splitter
// scales sizes that do not add up to its width).
QList<int> partage(const QSplitter *splitter, int premier)
{
    const int total = splitter->width() - splitter->handleWidth();
    return {premier, qMax(0, total - premier)};
}

} // namespace

ListsPage::ListsPage(QWidget *parent)
    : QWidget(parent), m_split3(named<QSplitter>(this, QStringLiteral("split3"))),
      m_pnl_rchsim(named<QFrame>(this, QStringLiteral("pnl_rchsim"))),
      m_pnLstDess(named<QFrame>(this, QStringLiteral("pnLstDess"))),
      m_pnLstImag(named<QFrame>(this, QStringLiteral("pnLstImag"))),
      m_zsh50(named<QFrame>(this, QStringLiteral("zsh50")))
{
    setObjectName(QStringLiteral("ot_Listes"));

    m_pnLstGsupport = creerCote(0);
    m_pnLstDsupport = creerCote(1);
    m_split3->addWidget(m_pnLstGsupport);
    m_split3->addWidget(m_pnLstDsupport);
    m_split3->setChildrenCollapsible(false);
    m_split3->setHandleWidth(6);

    // The simple search: its memo keeps the hint of the window design in every language.
    auto *simple = new QVBoxLayout(m_pnl_rchsim);
    simple->setContentsMargins(4, 4, 4, 4);
    auto *whRHsimple = named<QPlainTextEdit>(m_pnl_rchsim, QStringLiteral("whRHsimple"));
    whRHsimple->setToolTip(QStringLiteral("Saisissez ou collez les mots critères de recherche"));
    whRHsimple->setFixedHeight(60);
    simple->addWidget(whRHsimple);
    m_pnl_rchsim->setVisible(false);

    m_pnLstDess->setFrameShape(QFrame::StyledPanel);
    m_pnLstDess->setVisible(false);
    m_pnLstImag->setFrameShape(QFrame::StyledPanel);
    m_pnLstImag->setFixedWidth(260);
    m_pnLstImag->setVisible(false);
    m_zsh50->setFrameShape(QFrame::HLine);
    m_zsh50->setFrameShadow(QFrame::Sunken);

    auto *centre = new QHBoxLayout;
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(m_split3, 1);
    centre->addWidget(m_pnLstImag);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(2);
    page->addWidget(m_pnl_rchsim);
    page->addLayout(centre, 1);
    page->addWidget(m_zsh50);
    page->addWidget(m_pnLstDess);
}

// One side: coter 0 the left list (suffix G), 1 the right one (D). The names are those that
// the family-list code and the language table use.
QWidget *ListsPage::creerCote(int coter)
{
    const bool gauche = coter == 0;
    const QString s = gauche ? QStringLiteral("G") : QStringLiteral("D");
    auto *panel = named<QWidget>(m_split3, gauche ? QStringLiteral("pnLstGsupport")
                                                  : QStringLiteral("pnLstDsupport"));
    panel->setMinimumWidth(largeurMinimale);

    // Reducing one list shows the other one alone.
    auto *reduire =
        new QAction(QIcon(QStringLiteral(":/icons/view-dual-symbolic.svg")), QString(), this);
    reduire->setObjectName(QStringLiteral("h_ECR") + s);
    reduire->setProperty("tag", 53);
    if (gauche)
        connect(reduire, &QAction::triggered, this, [this] { appliquerDisposition(3); });
    else
        connect(reduire, &QAction::triggered, this, &ListsPage::afficherGauche);
    auto *bouton = named<QToolButton>(panel, QStringLiteral("x_btACL") + s);
    bouton->setDefaultAction(reduire);
    bouton->setAutoRaise(true);

    auto *nombre =
        named<QLabel>(panel, gauche ? QStringLiteral("lbg_NF") : QStringLiteral("lbd_NF"));
    auto *nom = named<QLineEdit>(panel, QStringLiteral("whcp_Ed") + s);
    nom->setProperty("tag", 49);
    auto *noms = choix(panel, QStringLiteral("whCBNoms") + s, 54,
                       {QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("500"),
                        QStringLiteral("1000"), QStringLiteral("5000")},
                       0);
    auto *affiches = choix(panel, QStringLiteral("whCBnbaff") + s, 55,
                           {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                            QStringLiteral("50"), QStringLiteral("100")},
                           3);

    auto *barre = new QHBoxLayout;
    barre->addWidget(bouton);
    barre->addWidget(nombre);
    barre->addWidget(nom, 1);
    barre->addWidget(noms);
    barre->addWidget(affiches);

    auto *split =
        named<QSplitter>(panel, gauche ? QStringLiteral("split1") : QStringLiteral("split2"));
    split->setChildrenCollapsible(false);
    split->addWidget(named<QListWidget>(split, QStringLiteral("lstBox_") + s));
    auto *textes = new QWidget(split);
    auto *colonne = new QVBoxLayout(textes);
    colonne->setContentsMargins(0, 0, 0, 0);
    auto *reference = named<QTextEdit>(textes, QStringLiteral("re_REd") + s);
    reference->setReadOnly(true);
    reference->setFixedHeight(0);
    auto *texte =
        named<QTextEdit>(textes, gauche ? QStringLiteral("re_GMH") : QStringLiteral("re_DMH"));
    texte->setReadOnly(true);
    colonne->addWidget(reference);
    colonne->addWidget(texte, 1);
    split->addWidget(textes);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    (gauche ? m_split1 : m_split2) = split;

    auto *cote = new QVBoxLayout(panel);
    cote->setContentsMargins(2, 2, 2, 2);
    cote->addLayout(barre);
    cote->addWidget(split, 1);
    return panel;
}

void ListsPage::appliquerDisposition(int mode)
{
    m_modeListes = mode;
    disposer();
    update();
}

void ListsPage::afficherGauche()
{
    if (m_modeListes != 1)
        appliquerDisposition(1);
}

void ListsPage::disposer()
{
    const int total = m_split3->width() - m_split3->handleWidth();
    switch (m_modeListes) {
    case 1:
        m_split3->setSizes({total - largeurMinimale, largeurMinimale});
        m_split1->setSizes(partage(m_split1, largeurListeSeule));
        break;
    case 2: {
        const int gaucheLargeur = (window()->width() - margeDouble) / 2;
        m_split3->setSizes(partage(m_split3, gaucheLargeur));
        m_split1->setSizes(partage(m_split1, largeurListeDouble));
        m_split2->setSizes(partage(m_split2, largeurListeDouble));
        break;
    }
    case 3:
        m_split3->setSizes({largeurMinimale, total - largeurMinimale});
        m_split2->setSizes(partage(m_split2, largeurListeSeule));
        break;
    default:
        break;
    }
}

void ListsPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    disposer();
}

void ListsPage::basculerImage()
{
    m_pnLstImag->setVisible(m_pnLstImag->isHidden());
}

void ListsPage::basculerRechercheSimple()
{
    const bool visible = m_pnl_rchsim->isHidden();
    m_pnl_rchsim->setVisible(visible);
    if (visible)
        m_pnl_rchsim->findChild<QPlainTextEdit *>(QStringLiteral("whRHsimple"))->setFocus();
}

void ListsPage::basculerDessins()
{
    const bool visible = m_pnLstDess->isHidden();
    if (visible)
        m_pnLstDess->setFixedHeight(hauteurDessins);
    m_pnLstDess->setVisible(visible);
    inverserForme();
}

void ListsPage::inverserForme()
{
    m_zsh50->setVisible(m_zsh50->isHidden());
}

} // namespace armorist::app
