/*
 * Shows the General Armorial's HTML pages in a web widget, chosen through three stacked panels:
 * names by region and register, six classification levels, and communities with sections and
 * towns. brancher must run first: it stores the armorial, sets the fetch settings and fills the
 * boxes, and the handlers return early until then. Each choice refills the boxes below it through
 * the ArmorialSelection functions, then an *_Affichage method builds the page name, and naviguer
 * loads it. The names view pages through its list 30 names at a time, tracked in m_decompDZ.
 */
#include "armorial/OriginalPagesPage.h"

#include "armorial/ArmorialSelection.h"
#include "armorial/ComboFill.h"
#include "base/GeneralArmorial.h"
#include "net/ContentWebWidget.h"
#include "net/ServerLayout.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace armorist::armorial {

namespace {

QString compte(qsizetype n, const char *suffixe)
{
    // compte(12, " noms") gives "12 noms".
    return QString::number(n) + QLatin1String(suffixe);
}

} // namespace

OriginalPagesPage::OriginalPagesPage(QWidget *parent)
    : QWidget(parent), m_webdoz(nomme(new net::ContentWebWidget(this), "webdoz")),
      m_panneaux(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("ot_DZO"));
    QFormLayout *form = nullptr;

    m_pnDHnoms = panneauSelection(m_panneaux, "pnDHnoms",
                                  QStringLiteral("NOMS - REGISTRES A. G. FRANCE"), form);
    m_cbN11 = boiteSelection(m_pnDHnoms, "cbN11");
    m_cbN12 = boiteSelection(m_pnDHnoms, "cbN12");
    m_cbN13 = boiteSelection(m_pnDHnoms, "cbN13");
    // Thirty visible items match the 30 names of one page.
    m_cbN13->setMaxVisibleItems(30);
    m_xlbN04 = nomme(new QLabel(m_pnDHnoms), "xlbN04");
    m_xlbN05 = nomme(new QLabel(m_pnDHnoms), "xlbN05");
    m_btNPrec = nomme(new QPushButton(QStringLiteral("◀ Précédent"), m_pnDHnoms), "btNPrec");
    m_btNSuiv = nomme(new QPushButton(QStringLiteral("Suivant ▶"), m_pnDHnoms), "btNSuiv");
    form->addRow(QStringLiteral("Région :"), m_cbN11);
    auto *ligne = new QHBoxLayout;
    ligne->addWidget(m_cbN12, 1);
    ligne->addWidget(m_xlbN04);
    form->addRow(QStringLiteral("Registre :"), ligne);
    ligne = new QHBoxLayout;
    ligne->addWidget(m_cbN13, 1);
    ligne->addWidget(m_xlbN05);
    form->addRow(QStringLiteral("Nom :"), ligne);
    ligne = new QHBoxLayout;
    ligne->addWidget(m_btNPrec);
    ligne->addWidget(m_btNSuiv);
    ligne->addStretch(1);
    form->addRow(QString(), ligne);

    m_pnDHclasse = panneauSelection(m_panneaux, "pnDHclasse",
                                    QStringLiteral("CLASSES - REGISTRES A. G. FRANCE"), form);
    const char *classes[6] = {"cbL11", "cbL12", "cbL13", "cbL14", "cbL15", "cbL16"};
    const char *niveaux[6] = {
        "Classe :", "Sous-classe :", "Champ :", "Tri 1 :", "Tri 2 :", "Tri 3 :"};
    m_xlbL04 = nomme(new QLabel(m_pnDHclasse), "xlbL04");
    // Box l shows level l+1, so cbLchange receives 1 to 6.
    for (int l = 0; l < 6; ++l) {
        m_cbL[std::size_t(l)] = boiteSelection(m_pnDHclasse, classes[l]);
        if (l == 1) {
            ligne = new QHBoxLayout;
            ligne->addWidget(m_cbL[1], 1);
            ligne->addWidget(m_xlbL04);
            form->addRow(QString::fromUtf8(niveaux[l]), ligne);
        } else {
            form->addRow(QString::fromUtf8(niveaux[l]), m_cbL[std::size_t(l)]);
        }
        connect(m_cbL[std::size_t(l)], &QComboBox::activated, this,
                [this, l] { cbLchange(l + 1); });
    }

    m_pnDHcommu = panneauSelection(m_panneaux, "pnDHcommu",
                                   QStringLiteral("COMMUNAUTES - REGISTRES A. G. FRANCE"), form);
    m_cbO11 = boiteSelection(m_pnDHcommu, "cbO11");
    m_cbO12 = boiteSelection(m_pnDHcommu, "cbO12");
    m_cbO13 = boiteSelection(m_pnDHcommu, "cbO13");
    m_xlbO04 = nomme(new QLabel(m_pnDHcommu), "xlbO04");
    form->addRow(QStringLiteral("Communauté :"), m_cbO11);
    ligne = new QHBoxLayout;
    ligne->addWidget(m_cbO12, 1);
    ligne->addWidget(m_xlbO04);
    form->addRow(QStringLiteral("Rubrique :"), ligne);
    form->addRow(QStringLiteral("Villes :"), m_cbO13);

    for (QWidget *p : {m_pnDHnoms, m_pnDHclasse, m_pnDHcommu})
        m_panneaux->addWidget(p);
    // The Maximum vertical policy keeps the panels at their natural height, leaving the extra
    // height to the web view.
    m_panneaux->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    auto *boutons = new QHBoxLayout;
    const std::pair<const char *, const char *> vues[3] = {
        {"xbtBas1", "Régions / Registres / Noms"},
        {"xbtBas2", "Classements"},
        {"xbtBas3", "Personnes morales"}};
    // These member pointers run parallel to vues, so button i shows panel i and loads its page.
    void (OriginalPagesPage::*actions[3])() = {&OriginalPagesPage::xbt1N, &OriginalPagesPage::xbt1L,
                                               &OriginalPagesPage::xbt1O};
    for (int i = 0; i < 3; ++i) {
        auto *bouton =
            nomme(new QPushButton(QString::fromUtf8(vues[i].second), this), vues[i].first);
        connect(bouton, &QPushButton::clicked, this, actions[i]);
        boutons->addWidget(bouton);
    }
    boutons->addStretch(1);

    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(boutons);
    colonne->addWidget(m_panneaux);
    colonne->addWidget(m_webdoz, 1);

    // activated fires only on user choices, and remplir blocks signals, so refilling a box from
    // code never runs these handlers.
    connect(m_cbN11, &QComboBox::activated, this, &OriginalPagesPage::cbN11change);
    connect(m_cbN12, &QComboBox::activated, this, &OriginalPagesPage::cbN12change);
    connect(m_cbN13, &QComboBox::activated, this, &OriginalPagesPage::cbN13change);
    connect(m_btNPrec, &QPushButton::clicked, this, &OriginalPagesPage::Z1_btPrec);
    connect(m_btNSuiv, &QPushButton::clicked, this, &OriginalPagesPage::Z1_btSuiv);
    connect(m_cbO11, &QComboBox::activated, this, &OriginalPagesPage::cbO11change);
    connect(m_cbO12, &QComboBox::activated, this, &OriginalPagesPage::cbO12change);
    connect(m_cbO13, &QComboBox::activated, this, &OriginalPagesPage::O1_Affichage);
}

void OriginalPagesPage::brancher(const base::GeneralArmorial &ga, const QString &baseServeur,
                                 const net::FetchSettings &fetch)
{
    // Only the address is kept, and every handler dereferences it, so the armorial must stay alive
    // while the page is in use.
    m_ga = &ga;
    m_baseServeur = baseServeur;
    m_webdoz->configurer(fetch);

    // The start lists every community, section and town, whose counts may differ from what a later
    // community choice gives.
    remplir(m_cbN11, ga.regionLabels);
    remplir(m_cbO11, ga.tsRO1.items());
    remplir(m_cbO12, ga.tsRO2.items());
    remplirOuDesactiver(m_cbO13, ga.tsRO3.items());
    m_xlbO04->setText(compte(ga.tsRO2.size(), " rubrique(s)"));
    const base::SortedList *branche[6] = {&ga.tsRL1, &ga.tsRL2, &ga.tsRL3,
                                          &ga.tsRL4, &ga.tsRL5, &ga.tsRL6};
    remplir(m_cbL[0], ga.tsRL1.items());
    remplir(m_cbL[1], ga.tsRL2.items());
    // Levels 3 to 6 are disabled when empty, and pageClasses then writes their digits as "01".
    for (std::size_t l = 2; l < 6; ++l)
        remplirOuDesactiver(m_cbL[l], branche[l]->items());
    m_xlbL04->setText(compte(ga.tsRL2.size(), " sous-classe(s)"));

    m_panneaux->setCurrentWidget(m_pnDHnoms);
    // The region handler fills the registers and names and loads the first names page.
    cbN11change();
}

void OriginalPagesPage::xbt1N()
{
    m_panneaux->setCurrentWidget(m_pnDHnoms);
    N1_Affichage();
}

void OriginalPagesPage::xbt1L()
{
    m_panneaux->setCurrentWidget(m_pnDHclasse);
    L1_Affichage();
}

void OriginalPagesPage::xbt1O()
{
    m_panneaux->setCurrentWidget(m_pnDHcommu);
    O1_Affichage();
}

void OriginalPagesPage::naviguer(const QString &page)
{
    // Before brancher no base address is known, so nothing loads.
    if (m_ga)
        m_webdoz->naviguer(m_baseServeur + net::layout::generalArmorialFile(page));
}

void OriginalPagesPage::cbN11change()
{
    if (!m_ga)
        return;
    // An empty box, with index -1, counts as region 0, meaning every region.
    const int region = std::max(m_cbN11->currentIndex(), 0);
    const Registres registres = registresDeRegion(*m_ga, region);
    // The codes are kept for cbN12change, which maps register index k to m_Code1GIS[k-1].
    m_Code1GIS = registres.codes;
    // A new region restarts at page 1 with Previous disabled.
    m_decompDZ = 1;
    m_btNPrec->setEnabled(false);
    remplir(m_cbN12, registres.libelles);
    m_xlbN04->setText(compte(registres.codes.size(), " registre(s)"));
    // A specific region goes through the register handler with index 0 selected, which lists the
    // names of all its registers and uses the region folder.
    if (region > 0) {
        cbN12change();
        return;
    }
    // Region 0 lists every name unfiltered, from the "noms3/00/" folder.
    remplirNoms(tousLesNoms(*m_ga));
    m_kodDHZ = dossierNoms(0);
    N1_Affichage();
}

void OriginalPagesPage::cbN12change()
{
    if (!m_ga)
        return;
    m_decompDZ = 1;
    m_btNPrec->setEnabled(false);
    const int registre = std::max(m_cbN12->currentIndex(), 0);
    remplirNoms(nomsDesRegistres(*m_ga, m_Code1GIS, registre));
    if (registre > 0) {
        m_xlbN04->setText(QStringLiteral("1 registre"));
        // A single register uses its own folder: code "X12" gives "registres3/12/".
        m_kodDHZ = dossierNoms(0, m_Code1GIS.value(registre - 1));
    } else {
        m_xlbN04->setText(compte(m_Code1GIS.size(), " registre(s)"));
        // Register 0 uses the region folder, or "noms3/00/" when the region is 0.
        m_kodDHZ = dossierNoms(std::max(m_cbN11->currentIndex(), 0));
    }
    N1_Affichage();
}

void OriginalPagesPage::remplirNoms(const base::PlateList &entrees)
{
    const QStringList noms = nomsDe(*m_ga, entrees);
    remplir(m_cbN13, noms);
    m_xlbN05->setText(compte(noms.size(), " noms"));
}

void OriginalPagesPage::cbN13change()
{
    // With an empty names box nothing is selected and nothing loads.
    if (m_cbN13->currentIndex() < 0)
        return;
    // Choosing the name at index 45 loads page 2; Next stays enabled only while 30 × 2 is below
    // the name count.
    m_decompDZ = pageDe(m_cbN13->currentIndex(), nomsParPage);
    N1_Affichage();
    m_btNSuiv->setEnabled(suiteApres(m_decompDZ, nomsParPage, m_cbN13->count()));
    m_btNPrec->setEnabled(m_decompDZ != 1);
}

void OriginalPagesPage::Z1_btPrec()
{
    // The page never goes below 1, and going back always leaves a page after it, so Next is
    // enabled.
    m_decompDZ = std::max(m_decompDZ - 1, 1);
    m_btNSuiv->setEnabled(true);
    m_btNPrec->setEnabled(m_decompDZ != 1);
    N1_Affichage();
    selectionnerPremierNom();
}

void OriginalPagesPage::Z1_btSuiv()
{
    // Next is enabled only while suiteApres holds, so the page stays within the list.
    ++m_decompDZ;
    m_btNPrec->setEnabled(true);
    m_btNSuiv->setEnabled(suiteApres(m_decompDZ, nomsParPage, m_cbN13->count()));
    N1_Affichage();
    selectionnerPremierNom();
}

void OriginalPagesPage::selectionnerPremierNom()
{
    const QSignalBlocker silence(m_cbN13);
    // The first name of page 3 is at index 60.
    const int premier = nomsParPage * (m_decompDZ - 1);
    // When the list is shorter than the page start, the selection stays where it was.
    if (premier < m_cbN13->count())
        m_cbN13->setCurrentIndex(premier);
}

void OriginalPagesPage::N1_Affichage()
{
    naviguer(pageNoms(m_kodDHZ, m_decompDZ));
}

void OriginalPagesPage::cbLchange(int c)
{
    if (!m_ga)
        return;
    // Box 6 has no box below it, so only the page changes.
    if (c < 6) {
        Niveaux textes;
        for (int l = 0; l < c; ++l)
            textes[std::size_t(l)] = m_cbL[std::size_t(l)]->currentText();
        // false selects the pages-tab rules of cascadeClasses.
        const std::array<QStringList, 6> listes = cascadeClasses(*m_ga, textes, c, false);
        // Only a class change refills the sub-class box, which is never disabled, and updates its
        // count.
        if (c == 1) {
            remplir(m_cbL[1], listes[1]);
            m_xlbL04->setText(compte(listes[1].size(), " sous-classe(s)"));
        }
        // The loop starts at level max(c, 2) so that only boxes below the changed one are
        // refilled; levels 3 to 6 are disabled when empty.
        for (int l = std::max(c, 2); l < 6; ++l)
            remplirOuDesactiver(m_cbL[std::size_t(l)], listes[std::size_t(l)]);
    }
    L1_Affichage();
}

void OriginalPagesPage::L1_Affichage()
{
    std::array<int, 6> positions{};
    std::array<bool, 6> actifs{};
    for (std::size_t l = 0; l < 6; ++l) {
        positions[l] = m_cbL[l]->currentIndex();
        // A disabled box writes "01" whatever its index, so an empty box's -1 never reaches the
        // name.
        actifs[l] = m_cbL[l]->isEnabled();
    }
    naviguer(pageClasses(positions, actifs));
}

void OriginalPagesPage::cbO11change()
{
    if (!m_ga)
        return;
    // Sections come from the community's text, and towns from its first section, which is the one
    // the refilled section box selects.
    const Rubriques rubriques = rubriquesDe(*m_ga, m_cbO11->currentText());
    remplir(m_cbO12, rubriques.sections);
    m_xlbO04->setText(compte(rubriques.sections.size(), " rubrique(s)"));
    remplirOuDesactiver(m_cbO13, rubriques.villes);
    O1_Affichage();
}

void OriginalPagesPage::cbO12change()
{
    if (!m_ga)
        return;
    // Towns follow the section text alone, and the town box is disabled when there are none.
    remplirOuDesactiver(m_cbO13, villesDe(*m_ga, m_cbO12->currentText()));
    O1_Affichage();
}

void OriginalPagesPage::O1_Affichage()
{
    // A disabled town box passes -1, which pageCommunautes writes as "01".
    naviguer(pageCommunautes(m_cbO11->currentIndex(), m_cbO12->currentIndex(),
                             m_cbO13->isEnabled() ? m_cbO13->currentIndex() : -1));
}

} // namespace armorist::armorial
