/*
 * Shows one check box per row of a selection table, grouped under heading buttons, and keeps
 * column 5 of the table in step with the boxes. The panel keeps a pointer to the table it was
 * loaded with, so that table must stay alive while the panel shows it. setTextes must come before
 * ChargementArmo for the labels to follow later changes of language. User clicks go through
 * CActionGD and headings through BActionGD; both, like TOUSA and UNSEULA, change boxes through
 * cocher and end by refreshing the family count. Single-armorial mode, switched by the commands,
 * makes each click clear the other boxes.
 */
#include "results/ArmorialSelectionPanel.h"

#include "results/CountLabel.h"
#include "results/ToolActions.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace armorist::results {

namespace {

constexpr int largeurTitre = 240;

QFont policeCatalogue(bool gras)
{
    QFont police(QStringLiteral("Rockwell"));
    police.setStyleHint(QFont::Serif);
    police.setPointSize(gras ? 8 : 9);
    police.setBold(gras);
    return police;
}

// The catalogue rank + 1 that a box carries after the "_" of its name.
int rangCase(const QCheckBox *box)
{
    // "Reg3_12" gives 12. A name without "_" gives an empty section and so 0, which the range
    // check in cocher rejects.
    return box->objectName().section(u'_', 1).toInt();
}

} // namespace

ArmorialSelectionPanel::ArmorialSelectionPanel(const QString &side, QLabel *compte, QWidget *parent)
    : QWidget(parent), m_side(side), m_compte(compte), m_scb(new QScrollArea(this))
{
    setObjectName(QStringLiteral("pnLstArm") + side);

    m_una = bouton(QStringLiteral("x_bt") + side + QStringLiteral("Una"),
                   QStringLiteral("d_") + side + QStringLiteral("UNA"), 58,
                   "object-select-symbolic", &ArmorialSelectionPanel::d_UNA);
    m_unp = bouton(QStringLiteral("x_bt") + side + QStringLiteral("Unp"),
                   QStringLiteral("d_") + side + QStringLiteral("UNP"), 58,
                   "object-select-symbolic", &ArmorialSelectionPanel::d_UNP);
    // The Unp action is checkable and kept checked, so its button looks pressed while single mode
    // is on. It starts hidden because the panel starts with single mode off.
    m_unp->defaultAction()->setCheckable(true);
    m_unp->defaultAction()->setChecked(true);
    m_unp->setVisible(false);
    QToolButton *tousBouton = bouton(QStringLiteral("x_bt") + side + QStringLiteral("Tous"),
                                     QStringLiteral("d_") + side + QStringLiteral("TOUS"), 59,
                                     "edit-select-all-symbolic", &ArmorialSelectionPanel::d_TOUS);

    auto *commandes = new QHBoxLayout;
    commandes->setContentsMargins(0, 0, 0, 0);
    commandes->addWidget(m_una);
    commandes->addWidget(m_unp);
    commandes->addWidget(tousBouton);
    commandes->addStretch(1);
    if (side != u"R") {
        commandes->addWidget(bouton(QStringLiteral("x_btREV") + side,
                                    QStringLiteral("d_REV") + side, 60, "edit-undo-symbolic",
                                    &ArmorialSelectionPanel::d_REV));
    }

    m_scb->setObjectName(QStringLiteral("scbArm") + side);
    m_scb->setWidgetResizable(true);
    m_scb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addLayout(commandes);
    colonne->addWidget(m_scb, 1);
}

QToolButton *ArmorialSelectionPanel::bouton(const QString &name, const QString &action, int row,
                                            const char *icon,
                                            void (ArmorialSelectionPanel::*execute)())
{
    QAction *a = actionEtiquetee(this, action, row, icon);
    connect(a, &QAction::triggered, this, execute);
    return boutonAction(this, name, a, Qt::ToolButtonTextBesideIcon);
}

void ArmorialSelectionPanel::setTextes(Textes texte)
{
    m_texte = std::move(texte);
}

void ArmorialSelectionPanel::ChargementArmo(base::SelectionTable &table)
{
    m_table = &table;
    // The old boxes go with their container.
    delete m_scb->takeWidget();
    // The widget just deleted was the old m_contenu; the pointer is replaced before cases() can
    // reach it again.
    m_contenu = new QWidget;
    auto *lignes = new QVBoxLayout(m_contenu);
    lignes->setContentsMargins(10, 8, 10, 10);
    lignes->setSpacing(2);

    QString titre;
    int groupe = 0;
    for (std::size_t q = 0; q < table.size(); ++q) {
        const auto &ligne = table[q];
        // The groupe == 0 test opens a heading for the first row even when its title is empty and
        // so equal to the initial titre. After that, a heading opens each time column 0 changes,
        // so only adjacent rows share a group: titles A, B, A give three headings.
        if (groupe == 0 || ligne[0] != titre) {
            titre = ligne[0];
            ++groupe;
            auto *entete = new QPushButton(titre, m_contenu);
            // The heading name equals the part before "_" in its boxes' names; BActionGD finds a
            // group's boxes through this match.
            entete->setObjectName(QStringLiteral("Reg") + QString::number(groupe));
            entete->setFont(policeCatalogue(true));
            entete->setFixedWidth(largeurTitre);
            connect(entete, &QPushButton::clicked, this, [this, entete] { BActionGD(entete); });
            if (groupe > 1)
                lignes->addSpacing(6);
            lignes->addWidget(entete, 0, Qt::AlignHCenter);
        }
        auto *box = new QCheckBox(m_contenu);
        // The catalogue ends the label with " - (" + the count + row 146 of the language of the
        // start-up: the box keeps what comes before row 146 and ends it in the current language.
        const QString compte = QStringLiteral(" - (") + ligne[1];
        // lastIndexOf takes the last occurrence, so a title that itself contains the count text
        // keeps it. Example: count "12" and label "Armorial X - (12 …" keep "Armorial X - (12" as
        // the start.
        const qsizetype fin = ligne[2].lastIndexOf(compte);
        // Without texts at load time, or when the count text is absent, no start is stored and the
        // box keeps its full catalogue label for good.
        if (fin >= 0 && m_texte)
            box->setProperty("libelle", ligne[2].left(fin + compte.size()));
        ecrireLibelle(box, ligne[2]);
        // The suffix is the rank plus one: the table's first row gives "Reg1_1", and cocher
        // subtracts 1 to reach the row.
        box->setObjectName(QStringLiteral("Reg") + QString::number(groupe) + u'_' +
                           QString::number(q + 1));
        box->setFont(policeCatalogue(false));
        // Any value other than "A" leaves the box unchecked.
        box->setChecked(ligne[5] == u"A");
        // clicked, not toggled: boxes set by the program simulate no click.
        connect(box, &QCheckBox::clicked, this, [this, box] { CActionGD(box); });
        lignes->addWidget(box);
    }
    lignes->addStretch(1);
    m_contenu->setAutoFillBackground(true);
    QPalette fond = m_contenu->palette();
    fond.setColor(QPalette::Window, QColor(0xDF, 0xE0, 0xC5)); // light khaki
    m_contenu->setPalette(fond);
    m_scb->setWidget(m_contenu);
}

void ArmorialSelectionPanel::ecrireLibelle(QCheckBox *box, const QString &libelle)
{
    const QVariant debut = box->property("libelle");
    // When a start is stored, the libelle argument is ignored and row 146 is taken from the
    // current texts.
    box->setText(debut.isValid() ? debut.toString() + m_texte(146) : libelle);
}

void ArmorialSelectionPanel::retraduire()
{
    // Boxes with no stored start get their own text back, so they stay as they are.
    for (QCheckBox *box : cases())
        ecrireLibelle(box, box->text());
}

QList<QCheckBox *> ArmorialSelectionPanel::cases() const
{
    // Direct children only. The headings are push buttons, so only the boxes come back, in the
    // order they were created, which is the table's order. Before any load the list is empty.
    return m_contenu ? m_contenu->findChildren<QCheckBox *>(Qt::FindDirectChildrenOnly)
                     : QList<QCheckBox *>();
}

void ArmorialSelectionPanel::cocher(QCheckBox *box, bool coche)
{
    // setChecked emits toggled but not clicked, so CActionGD is not entered again from here.
    box->setChecked(coche);
    const int r = rangCase(box);
    // A rank outside the table leaves the table untouched while the box still changes.
    if (m_table && r >= 1 && std::size_t(r) <= m_table->size())
        (*m_table)[std::size_t(r - 1)][5] = coche ? QStringLiteral("A") : QStringLiteral("P");
}

void ArmorialSelectionPanel::CActionGD(QCheckBox *box)
{
    // When clicked fires, the box already holds its new state; cocher copies that state into the
    // table. In single mode, unchecking the only checked box leaves none checked.
    cocher(box, box->isChecked());
    if (m_modeUnArm) {
        for (QCheckBox *autre : cases()) {
            if (autre != box)
                cocher(autre, false);
        }
    }
    Aff_NbFamillesSel();
}

void ArmorialSelectionPanel::BActionGD(QAbstractButton *heading)
{
    QList<QCheckBox *> groupe;
    for (QCheckBox *box : cases()) {
        if (box->objectName().section(u'_', 0, 0) == heading->objectName())
            groupe.append(box);
    }
    if (groupe.isEmpty())
        return;
    // Each change counts as a click: in single mode every box checked clears the others.
    const bool cible = !groupe.first()->isChecked();
    for (QCheckBox *box : groupe) {
        if (box->isChecked() != cible) {
            box->setChecked(cible);
            CActionGD(box);
        }
    }
    Aff_NbFamillesSel();
}

void ArmorialSelectionPanel::TOUSA()
{
    for (QCheckBox *box : cases())
        cocher(box, true);
    Aff_NbFamillesSel();
}

void ArmorialSelectionPanel::UNSEULA()
{
    const QList<QCheckBox *> boxes = cases();
    for (qsizetype i = 0; i < boxes.size(); ++i)
        cocher(boxes[i], i == 0);
    Aff_NbFamillesSel();
}

void ArmorialSelectionPanel::Aff_NbFamillesSel()
{
    // Stays silent until the table, the label and the texts have all been given.
    if (!m_table || !m_compte || !m_texte)
        return;
    const qint64 n = base::Catalogue::nbFamillesSelectionnees(*m_table);
    afficherCompte(m_compte, n, n == 0 ? 140 : 139, m_texte);
}

void ArmorialSelectionPanel::d_UNA()
{
    m_una->setVisible(false);
    m_unp->setVisible(true);
    m_modeUnArm = true;
    UNSEULA();
}

void ArmorialSelectionPanel::d_UNP()
{
    m_unp->setVisible(false);
    m_una->setVisible(true);
    // Triggering a checkable action flips its state, so the state is set back to keep the Unp
    // button pressed the next time it shows.
    m_unp->defaultAction()->setChecked(true);
    m_modeUnArm = false;
}

void ArmorialSelectionPanel::d_TOUS()
{
    // Single mode is left first, since every box checked cannot stand with single mode: the next
    // click would clear all the others.
    d_UNP();
    TOUSA();
}

void ArmorialSelectionPanel::d_REV()
{
    if (!m_table)
        return;
    // The test counts families, not boxes. Armorials that hold no family count as none selected,
    // so the panel warns and selects everything. revenir is emitted in either case.
    if (base::Catalogue::nbFamillesSelectionnees(*m_table) == 0) {
        QMessageBox::warning(this, window()->windowTitle(), m_texte ? m_texte(145) : QString());
        d_TOUS();
    }
    emit revenir();
}

} // namespace armorist::results
