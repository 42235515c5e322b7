/*
 * Builds the country-region page: a column of check boxes per country and one per region, filled
 * from a base::PaysRegions by ChargementPR, above which sit two rows of mode buttons. A click on a
 * box never decides its own state; it asks the PaysRegions to change that country or region and
 * then MAJCK rereads every box from the matrix, so the boxes always mirror it. Mode buttons call a
 * PaysRegions member through a pointer, then afficherModes swaps which button of each pair is
 * visible and refreshes the boxes. Until ChargementPR has run, m_paysRegions is null and every
 * action returns at once.
 */
#include "assistant/CountriesPage.h"

#include "base/PaysRegions.h"
#include "results/ToolActions.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace armorist::assistant {

namespace {

// The number that a box carries at the end of its name ("kPays12" -> 12), from 1.
int numeroCase(const QCheckBox *box)
{
    // mid(5) skips the five letters of either prefix, "kPays" or "kRegi", so "kRegi7" gives "7",
    // then 7.
    return box->objectName().mid(5).toInt();
}

// Whether a click checks the box: a checked box is unchecked, any other checked.
bool cocheApresClic(Qt::CheckState avant)
{
    // A partly checked box counts as not checked, so clicking it passes true, the same as clicking
    // an empty box.
    return avant != Qt::Checked;
}

} // namespace

CountriesPage::CountriesPage(QWidget *parent)
    : QWidget(parent), m_scbM3pays(creerColonne(QStringLiteral("scbM3pays"))),
      m_scbM3regi(creerColonne(QStringLiteral("scbM3regi")))
{
    setObjectName(QStringLiteral("ot_R07"));

    // Each mode has two buttons in one place: the "una" button shows while the one-country
    // (one-region) mode is off, the "unp" button while it is on, as afficherModes decides.
    m_unaP = bouton(QStringLiteral("x_btUnaP"), QStringLiteral("d_UNPAYA"), 150,
                    "object-select-symbolic", &base::PaysRegions::d_UNPAYA);
    m_unpP = bouton(QStringLiteral("x_btUnpP"), QStringLiteral("d_UNPAYP"), 150,
                    "object-select-symbolic", &base::PaysRegions::d_UNPAYP);
    m_unaR = bouton(QStringLiteral("x_btUnaR"), QStringLiteral("d_UNREGA"), 151,
                    "object-select-symbolic", &base::PaysRegions::d_UNREGA);
    m_unpR = bouton(QStringLiteral("x_btUnpR"), QStringLiteral("d_UNREGP"), 151,
                    "object-select-symbolic", &base::PaysRegions::d_UNREGP);
    // The "on" buttons look pressed while their mode holds.
    for (QToolButton *b : {m_unpP, m_unpR}) {
        // Only the "unp" actions are checkable; afficherModes sets them checked again after every
        // action, because triggering a checkable action toggles it.
        b->defaultAction()->setCheckable(true);
        b->defaultAction()->setChecked(true);
    }
    QToolButton *tousP = bouton(QStringLiteral("x_btTsP"), QStringLiteral("d_TSPAY"), 59,
                                "edit-select-all-symbolic", &base::PaysRegions::d_TSPAY);
    QToolButton *tousR = bouton(QStringLiteral("x_btTsR"), QStringLiteral("d_TSREG"), 59,
                                "edit-select-all-symbolic", &base::PaysRegions::d_TSREG);

    // Row 0 holds the two command rows, row 1 the two columns, and only row 1 stretches to take
    // spare height.
    auto *grille = new QGridLayout(this);
    const auto commandes = [](QToolButton *un, QToolButton *unp, QToolButton *tous) {
        auto *ligne = new QHBoxLayout;
        ligne->addWidget(un);
        ligne->addWidget(unp);
        ligne->addWidget(tous);
        ligne->addStretch(1);
        return ligne;
    };
    grille->addLayout(commandes(m_unaP, m_unpP, tousP), 0, 0);
    grille->addLayout(commandes(m_unaR, m_unpR, tousR), 0, 1);
    grille->addWidget(m_scbM3pays, 1, 0);
    grille->addWidget(m_scbM3regi, 1, 1);
    grille->setRowStretch(1, 1);
    // No matrix is loaded yet, so both modes read as off: the "una" buttons show and MAJCK returns
    // early.
    afficherModes();
}

QScrollArea *CountriesPage::creerColonne(const QString &name)
{
    auto *scb = new QScrollArea(this);
    scb->setObjectName(name);
    // The contents take the area's width, and with no horizontal bar only vertical scrolling
    // remains.
    scb->setWidgetResizable(true);
    scb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scb;
}

QToolButton *CountriesPage::bouton(const QString &name, const QString &action, int row,
                                   const char *icon, void (base::PaysRegions::*execute)())
{
    QAction *a = results::actionEtiquetee(this, action, row, icon);
    // The member pointer is captured by value; the lambda does nothing until a matrix is loaded,
    // and after the call the buttons and boxes are brought in step with it.
    connect(a, &QAction::triggered, this, [this, execute] {
        if (!m_paysRegions)
            return;
        (m_paysRegions->*execute)();
        afficherModes();
    });
    return results::boutonAction(this, name, a, Qt::ToolButtonTextBesideIcon);
}

void CountriesPage::ChargementPR(base::PaysRegions &paysRegions)
{
    // Only a pointer is kept: the PaysRegions must outlive the page, or a later ChargementPR must
    // replace it.
    m_paysRegions = &paysRegions;
    const auto remplir = [this](QScrollArea *scb, QList<QCheckBox *> &cases, const QString &prefixe,
                                int n, const auto &nom,
                                void (CountriesPage::*action)(QCheckBox *)) {
        // The old boxes go with their container.
        delete scb->takeWidget();
        cases.clear();
        auto *contenu = new QWidget;
        auto *lignes = new QVBoxLayout(contenu);
        lignes->setContentsMargins(10, 8, 10, 10);
        lignes->setSpacing(2);
        for (int i = 0; i < n; ++i) {
            auto *box = new QCheckBox(nom(i), contenu);
            // Numbering from 1 lets numeroCase(box) - 1 give back i: box i = 0 is "kPays1".
            box->setObjectName(prefixe + QString::number(i + 1));
            // clicked, not toggled: boxes set by the program simulate no click.
            connect(box, &QCheckBox::clicked, this, [this, box, action] { (this->*action)(box); });
            lignes->addWidget(box);
            cases.append(box);
        }
        lignes->addStretch(1);
        contenu->setAutoFillBackground(true);
        QPalette fond = contenu->palette();
        fond.setColor(QPalette::Window, QColor(0xDF, 0xE0, 0xC5)); // light khaki
        contenu->setPalette(fond);
        scb->setWidget(contenu);
    };
    // remplir is a generic lambda, so each call takes its own name lambda, and the box for row i
    // shows the name of country or region i.
    remplir(
        m_scbM3pays, m_pays, QStringLiteral("kPays"), paysRegions.nbPays(),
        [&paysRegions](int i) { return paysRegions.nomPays(i); }, &CountriesPage::PAction);
    remplir(
        m_scbM3regi, m_regions, QStringLiteral("kRegi"), paysRegions.nbRegions(),
        [&paysRegions](int j) { return paysRegions.nomRegion(j); }, &CountriesPage::RAction);
    afficherModes();
}

void CountriesPage::MAJCK()
{
    if (!m_paysRegions)
        return;
    // Box i stands for country i because ChargementPR appended the boxes in row order.
    for (qsizetype i = 0; i < m_pays.size(); ++i)
        m_pays[i]->setCheckState(m_paysRegions->PaysTypeSel(int(i)));
    for (qsizetype j = 0; j < m_regions.size(); ++j)
        m_regions[j]->setCheckState(m_paysRegions->RegiTypeSel(int(j)));
}

void CountriesPage::PAction(QCheckBox *box)
{
    if (!m_paysRegions)
        return;
    // "kPays3" gives country 2. The new state comes from the matrix before the click, not from the
    // box, which Qt has already toggled by the time clicked fires.
    const int pays = numeroCase(box) - 1;
    m_paysRegions->PAction(pays, cocheApresClic(m_paysRegions->PaysTypeSel(pays)));
    // Every box is reread, since one country changes the state of the region boxes too.
    MAJCK();
}

void CountriesPage::RAction(QCheckBox *box)
{
    if (!m_paysRegions)
        return;
    const int region = numeroCase(box) - 1;
    m_paysRegions->RAction(region, cocheApresClic(m_paysRegions->RegiTypeSel(region)));
    MAJCK();
}

void CountriesPage::afficherModes()
{
    // With no matrix, both modes count as off.
    const bool unPays = m_paysRegions && m_paysRegions->modeUnPays();
    const bool uneRegion = m_paysRegions && m_paysRegions->modeUnRegion();
    m_unaP->setVisible(!unPays);
    m_unpP->setVisible(unPays);
    m_unaR->setVisible(!uneRegion);
    m_unpR->setVisible(uneRegion);
    m_unpP->defaultAction()->setChecked(true);
    m_unpR->defaultAction()->setChecked(true);
    MAJCK();
}

} // namespace armorist::assistant
