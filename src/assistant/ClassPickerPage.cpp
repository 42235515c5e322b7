/*
 * Builds the page of a class criterion: 3 for inclusion, any other number (16) for exclusion. The
 * class buttons sit on the left; the word boxes of the current class, the command buttons and the
 * read-only memo x_nnM sit on the right. A ClassPicker made in charger holds the selection, and
 * until charger runs every command returns at once. A class button makes its class current and
 * rebuilds the word boxes from the picker. A word box click goes to the picker, then every box is
 * re-read from it, because single-element mode may have cleared the others. Ajouter marks the
 * current class button and appends the picker's text to the memo.
 */
#include "assistant/ClassPickerPage.h"

#include "assistant/ClassPicker.h"
#include "results/ToolActions.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace armorist::assistant {

namespace {

QFont policeClasse()
{
    QFont police(QStringLiteral("Rockwell"));
    police.setStyleHint(QFont::Serif);
    police.setPointSize(8);
    police.setBold(true);
    return police;
}

// Red marks the current class, a class with chosen words, or single-element mode switched on.
void colorer(QWidget *widget, bool rouge)
{
    QPalette couleurs = widget->palette();
    couleurs.setColor(QPalette::ButtonText, rouge ? Qt::red : Qt::black);
    couleurs.setColor(QPalette::WindowText, rouge ? Qt::red : Qt::black);
    widget->setPalette(couleurs);
}

QScrollArea *colonne(QWidget *parent, const QString &name)
{
    auto *scb = new QScrollArea(parent);
    scb->setObjectName(name);
    scb->setWidgetResizable(true);
    scb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scb;
}

} // namespace

ClassPickerPage::ClassPickerPage(int numero, QWidget *parent)
    : QWidget(parent), m_numero(numero),
      m_nn(QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'))),
      m_scbClasses(
          colonne(this, numero == 3 ? QStringLiteral("scbM3clas") : QStringLiteral("scbM3clasEx"))),
      m_scbMots(colonne(this, numero == 3 ? QStringLiteral("scbM3sclas")
                                          : QStringLiteral("scbM3sclasEx"))),
      m_memo(new QPlainTextEdit(this)), m_lbSel(new QLabel(this))
{
    setObjectName(QStringLiteral("ot_R") + m_nn);
    // Page 3 uses the A names and texts; any other number uses the E ones.
    const bool ajout = numero == 3;
    const QString s = ajout ? QStringLiteral("A") : QStringLiteral("E");

    auto *titre = new QLabel(this);
    titre->setObjectName(ajout ? QStringLiteral("wcL25") : QStringLiteral("wcL24"));
    titre->setProperty("tag", 135);
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);

    // AssistantPage looks this memo up by its name, x_03M or x_16M.
    m_memo->setObjectName(QStringLiteral("x_") + m_nn + u'M');
    m_memo->setReadOnly(true);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_lbSel->setObjectName(QStringLiteral("lbP") + m_nn + QStringLiteral("Sel"));
    m_lbSel->setWordWrap(true);

    QToolButton *aucunB = bouton(QStringLiteral("x_") + m_nn + QStringLiteral("btA"),
                                 QStringLiteral("h_CL") + s + u'A', 50, "edit-delete-symbolic",
                                 false, &ClassPickerPage::h_CLA);
    QToolButton *tousB = bouton(QStringLiteral("x_") + m_nn + QStringLiteral("btT"),
                                QStringLiteral("h_CL") + s + u'T', 51, "edit-select-all-symbolic",
                                false, &ClassPickerPage::h_CLT);
    // This button turns red while single-element mode is on.
    m_unElement = bouton(QStringLiteral("x_btUns") + s, QStringLiteral("d_1S") + s, 149,
                         "object-select-symbolic", true, &ClassPickerPage::d_1S);
    m_ajouter =
        bouton(QStringLiteral("x_") + m_nn + QStringLiteral("btK"), QStringLiteral("d_AJCL") + s,
               148, "go-next-symbolic", true, &ClassPickerPage::d_AJCL);

    auto *commandes = new QHBoxLayout;
    commandes->addWidget(aucunB);
    commandes->addWidget(tousB);
    commandes->addWidget(m_unElement);
    commandes->addStretch(1);
    commandes->addWidget(m_ajouter);

    auto *grille = new QGridLayout(this);
    grille->addWidget(titre, 0, 0);
    grille->addWidget(m_lbSel, 0, 1);
    grille->addWidget(m_scbClasses, 1, 0, 2, 1);
    grille->addLayout(commandes, 1, 1);
    grille->addWidget(m_scbMots, 2, 1);
    grille->addWidget(m_memo, 3, 0, 1, 2);
    grille->setColumnMinimumWidth(0, 220);
    grille->setColumnStretch(1, 1);
    grille->setRowStretch(2, 3);
    grille->setRowStretch(3, 1);
}

ClassPickerPage::~ClassPickerPage() = default;

QToolButton *ClassPickerPage::bouton(const QString &name, const QString &action, int row,
                                     const char *icon, bool legende,
                                     void (ClassPickerPage::*execute)())
{
    QAction *a = results::actionEtiquetee(this, action, row, icon);
    connect(a, &QAction::triggered, this, execute);
    // Legend buttons show their text beside the icon; the others show only the icon.
    return results::boutonAction(this, name, a,
                                 legende ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
}

void ClassPickerPage::charger(QStringList &classes, QStringList &sousClasses, results::Textes texte)
{
    // Replaces any earlier picker; the lists given here are edited in place by it.
    m_picker = std::make_unique<ClassPicker>(classes, sousClasses);
    m_texte = std::move(texte);

    // ChargerClasses: a button per class, the first one current.
    delete m_scbClasses->takeWidget();
    m_classes.clear();
    auto *contenu = new QWidget;
    auto *lignes = new QVBoxLayout(contenu);
    lignes->setContentsMargins(4, 4, 4, 4);
    lignes->setSpacing(2);
    const QString prefixe = m_numero == 3 ? QStringLiteral("ARcl") : QStringLiteral("ERcl");
    for (int i = 1; i <= m_picker->nbClasses(); ++i) {
        auto *b = new QPushButton(m_picker->nomClasse(i), contenu);
        // Buttons are named ARcl1, ARcl2 … (ERcl on the exclusion page), one per class, counted
        // from 1.
        b->setObjectName(prefixe + QString::number(i));
        b->setFont(policeClasse());
        b->setCursor(Qt::PointingHandCursor);
        // The tooltip text is set only when a text source was given.
        b->setToolTip(m_texte ? m_texte(141) : QString());
        b->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 6px;"));
        connect(b, &QPushButton::clicked, this, [this, i] { ClasseAct(i); });
        lignes->addWidget(b);
        m_classes.append(b);
    }
    lignes->addStretch(1);
    m_scbClasses->setWidget(contenu);
    // Class 1 becomes current and its word boxes are built.
    ClasseAct(1);
}

void ClassPickerPage::ClasseAct(int numero)
{
    if (!m_picker)
        return;
    m_picker->ClasseAct(numero);
    for (qsizetype i = 0; i < m_classes.size(); ++i)
        colorer(m_classes[i], i + 1 == numero);
    ChargerClasseDetails();
}

void ClassPickerPage::ChargerClasseDetails()
{
    // The previous class's boxes are deleted together with their content widget.
    delete m_scbMots->takeWidget();
    m_cases.clear();
    auto *contenu = new QWidget;
    auto *lignes = new QVBoxLayout(contenu);
    lignes->setContentsMargins(10, 8, 10, 10);
    lignes->setSpacing(4);
    for (const ClassPicker::Mot &mot : m_picker->mots()) {
        auto *box = new QCheckBox(mot.libelle, contenu);
        // Box names follow word numbers: word 12 is C012.
        box->setObjectName(QStringLiteral("C%1").arg(mot.numero, 3, 10, QLatin1Char('0')));
        box->setChecked(mot.choisi);
        const int numero = mot.numero;
        // clicked, not toggled: boxes set by the program simulate no click.
        connect(box, &QCheckBox::clicked, this, [this, numero](bool coche) {
            m_picker->ClasseDetAct(numero, coche);
            // The boxes are re-read from the picker, because in single-element mode a click clears
            // the other boxes.
            cocherCases();
            AffSelection();
        });
        lignes->addWidget(box);
        m_cases.append(box);
    }
    lignes->addStretch(1);
    m_scbMots->setWidget(contenu);
    // Each class opens scrolled to its top.
    m_scbMots->verticalScrollBar()->setValue(0);
    AffSelection();
}

void ClassPickerPage::cocherCases()
{
    const QList<ClassPicker::Mot> mots = m_picker->mots();
    // The boxes were built in mots() order, so index i matches word i; the loop stops at the
    // shorter of the two lists.
    for (qsizetype i = 0; i < m_cases.size() && i < mots.size(); ++i)
        m_cases[i]->setChecked(mots[i].choisi);
}

void ClassPickerPage::AffSelection()
{
    m_ajouter->setEnabled(true);
    if (!m_texte)
        return;
    // The selection line reads: class name, text 152, chosen count, text 153, available count,
    // text 154. With 2 of 5 words chosen, the counts are 2 and 5.
    m_lbSel->setText(m_picker->nomClasse(m_picker->classeCourante()) + m_texte(152) +
                     QString::number(m_picker->nbChoisis()) + m_texte(153) +
                     QString::number(m_picker->nbDisponibles()) + m_texte(154));
}

void ClassPickerPage::MAJcoche()
{
    // value() gives null for a class out of range, which leaves nothing to mark.
    QPushButton *courant = m_classes.value(m_picker->classeCourante() - 1);
    if (!courant)
        return;
    const bool marque = m_picker->nbChoisis() > 0;
    // The current class button gets a tick and turns red as soon as one word is chosen, and loses
    // both when none is.
    courant->setIcon(marque ? QIcon(QStringLiteral(":/icons/object-select-symbolic.svg"))
                            : QIcon());
    colorer(courant, marque);
}

void ClassPickerPage::h_CLA()
{
    if (!m_picker)
        return;
    m_picker->aucun();
    cocherCases();
    // aucun switches single-element mode off, so its button goes back to black.
    colorer(m_unElement, false);
    MAJcoche();
    AffSelection();
}

void ClassPickerPage::h_CLT()
{
    if (!m_picker)
        return;
    m_picker->tous();
    cocherCases();
    colorer(m_unElement, false);
    AffSelection();
}

void ClassPickerPage::d_1S()
{
    if (!m_picker)
        return;
    m_picker->d_1S();
    cocherCases();
    // The button follows the picker's mode, which d_1S has just toggled.
    colorer(m_unElement, m_picker->unElement());
    AffSelection();
}

void ClassPickerPage::d_AJCL()
{
    if (!m_picker)
        return;
    // The class mark is refreshed even when nothing gets added.
    MAJcoche();
    const QString ajout = m_picker->ajout();
    if (ajout.isEmpty())
        return;
    // The cursor moves to the end first, so the text is appended even if the user last clicked
    // elsewhere in the memo.
    m_memo->moveCursor(QTextCursor::End);
    m_memo->insertPlainText(ajout);
}

} // namespace armorist::assistant
