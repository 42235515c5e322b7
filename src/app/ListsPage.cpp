/*
 * The lists page puts the left and right FamilyListPanel in split3, each with its own inner
 * splitter (split1, split2). The fixed-width picture panel sits beside them, the simple search
 * above, and the zsh50 line and drawing panel below. appliquerDisposition stores the mode, and
 * disposer turns it into splitter sizes. resizeEvent calls disposer again, so the chosen mode
 * holds as the window changes. The toggles flip each panel from its current hidden state.
 */
#include "app/ListsPage.h"

#include "assistant/PicturePanel.h"
#include "drawings/DrawingSearchPanel.h"
#include "results/FamilyListPanel.h"
#include "results/SimpleSearchPanel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

namespace armorist::app {

namespace {

// A list panel never gets narrower than this: a collapsed list shows as an 8-pixel strip.
constexpr int largeurMinimale = 8;
// Width of the first side of a list's inner splitter when that list shows alone (layouts 1 and 3),
// and when both lists share the page.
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

// Sizes for the two sides of a splitter, the first one fixed, that fill it exactly (a splitter
// scales sizes that do not add up to its width).
QList<int> partage(const QSplitter *splitter, int premier)
{
    // Example: a 500-pixel splitter with a 6-pixel handle and premier 300 gives {300, 194}. A
    // first side wider than the splitter leaves the second side at 0.
    const int total = splitter->width() - splitter->handleWidth();
    return {premier, qMax(0, total - premier)};
}

} // namespace

ListsPage::ListsPage(QWidget *parent)
    : QWidget(parent), m_split3(named<QSplitter>(this, QStringLiteral("split3"))),
      m_pnl_rchsim(new results::SimpleSearchPanel(this)),
      m_pnLstDess(named<QFrame>(this, QStringLiteral("pnLstDess"))),
      m_dessins(
          new drawings::DrawingSearchPanel(drawings::DrawingSearchPanel::Lieu::ZON, m_pnLstDess)),
      m_pnLstImag(new assistant::PicturePanel(QStringLiteral("pnLstImag"),
                                              QStringLiteral("imgChgAffLst"), this)),
      m_zsh50(named<QFrame>(this, QStringLiteral("zsh50")))
{
    setObjectName(QStringLiteral("ot_Listes"));

    m_gauche = creerCote(0);
    m_droite = creerCote(1);
    m_split3->addWidget(m_gauche);
    m_split3->addWidget(m_droite);
    // Non-collapsible children keep each list at its 8-pixel minimum, so disposer can shrink one
    // to a strip without it vanishing.
    m_split3->setChildrenCollapsible(false);
    m_split3->setHandleWidth(6);

    m_pnl_rchsim->setVisible(false);

    m_pnLstDess->setFrameShape(QFrame::StyledPanel);
    m_pnLstDess->setVisible(false);
    auto *dessins = new QVBoxLayout(m_pnLstDess);
    dessins->setContentsMargins(0, 0, 0, 0);
    dessins->addWidget(m_dessins);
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

// One side: coter 0 the left list (pnLstGsupport), 1 the right one (pnLstDsupport).
results::FamilyListPanel *ListsPage::creerCote(int coter)
{
    auto *panel = new results::FamilyListPanel(coter, m_split3);
    panel->setMinimumWidth(largeurMinimale);
    (coter == 0 ? m_split1 : m_split2) = panel->split();
    // Reducing one list shows the other one alone.
    if (coter == 0)
        connect(panel, &results::FamilyListPanel::reduire, this,
                [this] { appliquerDisposition(3); });
    else
        connect(panel, &results::FamilyListPanel::reduire, this, &ListsPage::afficherGauche);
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
    // Example: a 1000-pixel split3 with its 6-pixel handle gives a total of 994, and layout 1 then
    // sets {986, 8}.
    const int total = m_split3->width() - m_split3->handleWidth();
    switch (m_modeListes) {
    case 1:
        m_split3->setSizes({total - largeurMinimale, largeurMinimale});
        m_split1->setSizes(partage(m_split1, largeurListeSeule));
        break;
    case 2: {
        // Example: a 1024-pixel window gives (1024 − 62) / 2 = 481 for the left side.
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
    // Any other mode leaves every splitter as it is.
    default:
        break;
    }
}

void ListsPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The sizes depend on the current width, so they are computed again after the base class has
    // handled the resize.
    disposer();
}

void ListsPage::basculerImage()
{
    // Hides the panel if it is shown, and shows it if it is hidden. The new state is remembered,
    // so montrerImage respects the user's choice.
    m_pnLstImag->setVisible(m_pnLstImag->isHidden());
    m_imageCachee = m_pnLstImag->isHidden();
}

void ListsPage::montrerImage(const QImage &image)
{
    if (image.isNull()) {
        m_pnLstImag->setImage(image);
        return;
    }
    appliquerDisposition(2);
    if (!m_imageCachee)
        m_pnLstImag->show();
    m_pnLstImag->setImage(image);
}

void ListsPage::basculerRechercheSimple()
{
    // visible is the state to reach: true when the panel is hidden now.
    const bool visible = m_pnl_rchsim->isHidden();
    m_pnl_rchsim->setVisible(visible);
    if (visible)
        m_pnl_rchsim->whRHsimple()->setFocus();
}

void ListsPage::basculerDessins()
{
    const bool visible = m_pnLstDess->isHidden();
    // The fixed height is set only when opening, before the panel becomes visible.
    if (visible)
        m_pnLstDess->setFixedHeight(hauteurDessins);
    m_pnLstDess->setVisible(visible);
    // zsh50 is flipped rather than set, so it matches the drawing panel only because every change
    // goes through this toggle.
    inverserForme();
}

void ListsPage::inverserForme()
{
    m_zsh50->setVisible(m_zsh50->isHidden());
}

} // namespace armorist::app
