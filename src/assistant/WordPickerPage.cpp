/*
 * Builds one word page: the search edit and the word list on the left, the memo with its syntax
 * buttons and help on the right. setMots gives the list its words through a WordListModel,
 * together with the page's prefix search and the text a double click adds. Each key release in the
 * edit runs the search, which moves the list's current row; a click copies the selected word back
 * into the edit, and a double click appends to the memo. The page number picks its instruction
 * labels by position in ordrePages and its help by lookup in aides.
 */
#include "assistant/WordPickerPage.h"

#include "assistant/WordListModel.h"
#include "results/EdKP.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace armorist::assistant {

namespace {

// One line of the query-syntax help: a key (a row of the table, or a fixed sign when row is 0)
// and its explanation.
struct LigneAide
{
    // When signe is set, it is shown as the key and cleRow and cleName are not read; a line with
    // no name is skipped.
    int cleRow;
    const char *cleName;
    const char *signe;
    int row;
    const char *name;
};

struct Aide
{
    int numero;
    const char *titre; // the "Codification particulière" label
    // Unused slots are written {}, which leaves name null so creerAide skips them.
    std::array<LigneAide, 4> lignes;
};

// Blazons, crests, mottos and supporters: OR groups; mottos, names and comments: wildcards;
// blazons: associated-word groups. Page 15 has no help.
const Aide aides[] = {
    {2,
     "wcL40",
     {{{156, "wcL41", nullptr, 157, "wcL42"}, {164, "wcL81", nullptr, 165, "wcL83"}, {}, {}}}},
    {4, "wcL43", {{{156, "wcL44", nullptr, 157, "wcL45"}, {}, {}, {}}}},
    {5,
     "wcL46",
     {{{156, "wcL47", nullptr, 157, "wcL48"},
       {0, nullptr, "*", 158, "wcL76"},
       {0, nullptr, "?", 159, "wcL77"},
       {}}}},
    {6, "wcL49", {{{156, "wcL50", nullptr, 157, "wcL51"}, {}, {}, {}}}},
    {8,
     "wcL70",
     {{{156, "wcL71", nullptr, 161, "wcL72"},
       {0, nullptr, "*", 158, "wcL73"},
       {0, nullptr, "?", 159, "wcL74"},
       {}}}},
    {9,
     "wcL60",
     {{{156, "wcL61", nullptr, 162, "wcL62"},
       {0, nullptr, "*", 158, "wcL63"},
       {0, nullptr, "?", 159, "wcL64"},
       {}}}},
};

// The instructions of the seven pages, in the order 02, 04, 05, 06, 08, 09, 15.
constexpr int ordrePages[] = {2, 4, 5, 6, 8, 9, 15};
// These three arrays are indexed by a page's position in ordrePages, so their entries must keep
// that order.
const char *const tapez[] = {"wcL12", "wcL18", "wcL06", "wcL15", "wcL21", "wcL03", "wcL09"};
const char *const defilez[] = {"wcL13", "wcL01", "wcL07", "wcL16", "wcL22", "wcL04", "wcL10"};
const char *const saisissez[] = {"wcL14", "wcL02", "wcL08", "wcL17", "wcL23", "wcL05", "wcL11"};

// No text is set here: the label carries only its object name and the row in its "tag" property.
QLabel *libelle(QWidget *parent, const char *name, int row)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setProperty("tag", row);
    label->setWordWrap(true);
    return label;
}

QLabel *gras(QLabel *label)
{
    QFont police = label->font();
    police.setBold(true);
    label->setFont(police);
    return label;
}

} // namespace

WordPickerPage::WordPickerPage(int numero, QWidget *parent)
    : QWidget(parent), m_numero(numero),
      m_nn(QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'))), m_edit(new QLineEdit(this)),
      m_liste(new QListView(this)), m_memo(new QPlainTextEdit(this)),
      m_modele(new WordListModel(this)), m_droite(new QVBoxLayout)
{
    setObjectName(QStringLiteral("ot_R") + m_nn);
    // The position of numero in ordrePages, e.g. page 8 gives 4.
    const int rang = int(std::find(std::begin(ordrePages), std::end(ordrePages), numero) -
                         std::begin(ordrePages));

    m_edit->setObjectName(QStringLiteral("x_") + m_nn + u'E');
    // Routes the edit's key events through eventFilter, which filters presses and searches on
    // releases.
    m_edit->installEventFilter(this);

    m_liste->setObjectName(QStringLiteral("x_") + m_nn + u'L');
    m_liste->setToolTip(QStringLiteral("Double-clic pour ajouter le mot"));
    m_liste->setModel(m_modele);
    // Equal row heights spare the view from measuring each of a large number of rows.
    m_liste->setUniformItemSizes(true);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_liste, &QListView::clicked, this, &WordPickerPage::listeClick);
    connect(m_liste, &QListView::doubleClicked, this, &WordPickerPage::listeDblClick);

    m_memo->setObjectName(QStringLiteral("x_") + m_nn + u'M');
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (numero == 2)
        m_memo->setToolTip(QStringLiteral("Mots ajoutés"));

    auto *gauche = new QVBoxLayout;
    gauche->addWidget(libelle(this, tapez[rang], 130));
    gauche->addWidget(m_edit);
    gauche->addWidget(m_liste, 1);
    gauche->addWidget(libelle(this, defilez[rang], 131));

    m_droite->addWidget(libelle(this, saisissez[rang], 132));
    m_droite->addWidget(m_memo, 1);
    // Both builders return null when the page has nothing to add: no buttons on page 15, and no
    // help for any page missing from aides.
    if (QWidget *boutons = creerBoutons())
        m_droite->addWidget(boutons);
    if (QWidget *aide = creerAide())
        m_droite->addWidget(aide);

    auto *page = new QHBoxLayout(this);
    // Left and right share the width in the ratio 2 to 3.
    page->addLayout(gauche, 2);
    page->addLayout(m_droite, 3);
}

QWidget *WordPickerPage::creerBoutons()
{
    if (m_numero == 15)
        return nullptr;
    auto *boutons = new QWidget(this);
    auto *ligne = new QHBoxLayout(boutons);
    ligne->setContentsMargins(0, 0, 0, 0);
    // Each button appends its sign padded on its outer side: "(" adds " (" and ")" adds ") ".
    const auto bouton = [this, boutons, ligne](const QString &name, const QString &signe,
                                               const QString &ajout) {
        auto *b = new QToolButton(boutons);
        b->setObjectName(name);
        b->setText(signe);
        b->setFixedSize(32, 28);
        QFont police = b->font();
        police.setBold(true);
        police.setPointSize(police.pointSize() + 3);
        b->setFont(police);
        // ajout is captured by value because the connection outlives this call.
        connect(b, &QToolButton::clicked, this, [this, ajout] { ajouterAuMemo(ajout); });
        ligne->addWidget(b);
    };
    // imParOClick, imParFClick; on page 02 also imCroOClick, imCroFClick.
    bouton(QStringLiteral("im") + m_nn + u'G', QStringLiteral("("), QStringLiteral(" ("));
    bouton(QStringLiteral("im") + m_nn + u'D', QStringLiteral(")"), QStringLiteral(") "));
    if (m_numero == 2) {
        ligne->addSpacing(12);
        bouton(QStringLiteral("im02grG"), QStringLiteral("["), QStringLiteral(" ["));
        bouton(QStringLiteral("im02grD"), QStringLiteral("]"), QStringLiteral("] "));
    }
    ligne->addStretch(1);
    return boutons;
}

QWidget *WordPickerPage::creerAide()
{
    const Aide *aide = nullptr;
    // Pages are unique in aides, so at most one entry matches.
    for (const Aide &a : aides) {
        if (a.numero == m_numero)
            aide = &a;
    }
    if (!aide)
        return nullptr;
    auto *cadre = new QWidget(this);
    auto *grille = new QGridLayout(cadre);
    grille->setContentsMargins(0, 4, 0, 0);
    // The title spans both columns of row 0; the help lines start at row 1.
    grille->addWidget(gras(libelle(cadre, aide->titre, 155)), 0, 0, 1, 2);
    int r = 1;
    for (const LigneAide &l : aide->lignes) {
        if (!l.name)
            continue;
        // A fixed sign becomes a plain label with that text; any other key is a tagged label like
        // the explanation.
        QLabel *cle = l.signe ? new QLabel(QLatin1String(l.signe), cadre)
                              : libelle(cadre, l.cleName, l.cleRow);
        grille->addWidget(gras(cle), r, 0, Qt::AlignRight | Qt::AlignTop);
        grille->addWidget(libelle(cadre, l.name, l.row), r++, 1);
    }
    // Only the explanation column takes spare width, so the keys stay narrow and right-aligned.
    grille->setColumnStretch(1, 1);
    return cadre;
}

void WordPickerPage::ajouterOptions(QWidget *options)
{
    // Reparented to the page and added last to the right column, below the help.
    options->setParent(this);
    m_droite->addWidget(options);
}

void WordPickerPage::setMots(const text::TextTable *mots, int n, Chercheur chercher, Ajout ajout)
{
    // The model is reset before vider so that row 0 of the new words is the one selected.
    m_modele->setMots(mots, n);
    m_chercher = std::move(chercher);
    m_ajout = std::move(ajout);
    vider();
}

QString WordPickerPage::motCourant() const
{
    const QModelIndex courant = m_liste->currentIndex();
    // A word counts only when the current row is also selected; otherwise the empty string tells
    // callers there is no word.
    return courant.isValid() && m_liste->selectionModel()->isSelected(courant)
               ? courant.data().toString()
               : QString();
}

void WordPickerPage::chercher()
{
    if (!m_chercher)
        return;
    // A negative row means no match; a row at or past the model's count is ignored too, so the
    // list stays where it was.
    const int row = m_chercher(m_edit->text());
    if (row < 0 || row >= m_modele->rowCount())
        return;
    const QModelIndex index = m_modele->index(row);
    m_liste->setCurrentIndex(index);
    m_liste->scrollTo(index, QAbstractItemView::PositionAtTop);
}

void WordPickerPage::listeClick()
{
    const QString mot = motCourant();
    if (!mot.isEmpty())
        m_edit->setText(mot);
}

void WordPickerPage::listeDblClick()
{
    const QString mot = motCourant();
    if (mot.isEmpty())
        return;
    const QString ajout =
        m_ajout ? m_ajout(m_liste->currentIndex().row()) : QStringLiteral(" ") + mot;
    // The exclusion page leaves the caret where it was.
    QTextCursor fin(m_memo->document());
    fin.movePosition(QTextCursor::End);
    fin.insertText(ajout);
    if (m_numero != 15)
        m_memo->moveCursor(QTextCursor::End);
    m_memo->setFocus();
}

void WordPickerPage::ajouterAuMemo(const QString &ajout)
{
    // The caret goes to the end first so the text is appended wherever the user left it, then
    // again after the insertion.
    m_memo->moveCursor(QTextCursor::End);
    m_memo->insertPlainText(ajout);
    m_memo->moveCursor(QTextCursor::End);
    m_memo->setFocus();
}

void WordPickerPage::vider()
{
    m_memo->clear();
    m_edit->clear();
    // On an empty model there is no row 0 to select.
    if (m_modele->rowCount() > 0) {
        m_liste->setCurrentIndex(m_modele->index(0));
        m_liste->scrollToTop();
    }
}

bool WordPickerPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress) {
            // A key that EdKP::refuse rejects is consumed here and never reaches the edit.
            if (results::EdKP::refuse(*static_cast<QKeyEvent *>(event)))
                return true;
        } else if (event->type() == QEvent::KeyRelease) {
            // Searching on release means the edit's text already holds the typed character.
            chercher();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace armorist::assistant
