/*
 * Saves the last search's results as a text file in the results folder, lists that folder's .txt
 * files, shows one on double-click, and deletes or prints the selected ones. The constructor
 * builds the widgets and the three actions. brancher hands over the database, the search and the
 * interface texts, and setDossier sets the folder and fills the list. Every file action ends by
 * rebuilding that list from the folder. Printing goes through a hidden rich text edit and a single
 * printer object that lives as long as the page, so a printer or PDF file chosen in the dialog is
 * tried first on the next print.
 */
#include "results/ResultsPage.h"

#include "base/Database.h"
#include "search/FamilyInfo.h"
#include "search/ResultFile.h"
#include "search/Search.h"
#include "text/Encoding.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace armorist::results {

namespace {

// The icon is read from the resource folder by its bare name plus ".svg". The row number is kept
// in the "tag" property, where code that finds the action by its object name can read it.
QAction *commande(QObject *parent, const char *name, const QString &caption, int row,
                  const char *icon)
{
    auto *action = new QAction(
        QIcon(QStringLiteral(":/icons/") + QLatin1String(icon) + QStringLiteral(".svg")), caption,
        parent);
    action->setObjectName(QLatin1String(name));
    action->setProperty("tag", row);
    return action;
}

// With setDefaultAction the button takes the action's icon, caption and enabled state and triggers
// it, so it needs no connection of its own.
QToolButton *bouton(QWidget *parent, const char *name, QAction *action)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return b;
}

QLabel *etiquette(QWidget *parent, const char *name, int row, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setProperty("tag", row);
    return label;
}

// A check box whose caption is a label of its own (wcLBsd, wcLBul): a click on the label
// toggles the box, as it would on a caption.
class LabelDeCase final : public QObject
{
  public:
    // Parented to the label, the filter is destroyed with it. The buddy also lets the label's
    // shortcut give focus to the box.
    LabelDeCase(QLabel *label, QCheckBox *box) : QObject(label), m_box(box)
    {
        label->installEventFilter(this);
        label->setBuddy(box);
    }

  protected:
    // Only a left-button release counts, and it is consumed so that the label does nothing else
    // with it. Presses and every other event pass on unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_box->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QCheckBox *m_box;
};

// Whether a job can start: a printer that the system knows, or a file in a folder that can be
// written (a job that cannot start fails without a word).
bool imprimantePrete(const QPrinter &imprimante)
{
    // For PDF output, a file name is required and the folder that holds it must be writable. For a
    // system printer, its name must match one that QPrinterInfo knows, or the null info makes this
    // false.
    if (imprimante.outputFormat() == QPrinter::PdfFormat) {
        return !imprimante.outputFileName().isEmpty() &&
               QFileInfo(QFileInfo(imprimante.outputFileName()).absolutePath()).isWritable();
    }
    return !QPrinterInfo::printerInfo(imprimante.printerName()).isNull();
}

} // namespace

// The printer is created once, so settings made in the print dialog carry over from one print to
// the next.
ResultsPage::ResultsPage(QWidget *parent)
    : QWidget(parent), m_imprimante(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_memo_ResN(new QPlainTextEdit(this)), m_ck_ssdoublon(new QCheckBox(this)),
      m_ck_uneligne(new QCheckBox(this)), m_flb_results(new QListWidget(this)),
      m_memo_ResT(new QPlainTextEdit(this)), m_re_Impress(new QTextEdit(this))
{
    setObjectName(QStringLiteral("ot_Result"));

    m_memo_ResN->setObjectName(QStringLiteral("memo_ResN"));
    // This memo holds the search summary set by setResume, and d_CRFIC derives the file name from
    // its text.
    m_memo_ResN->setFixedHeight(52);
    m_ck_ssdoublon->setObjectName(QStringLiteral("ck_ssdoublon"));
    m_ck_uneligne->setObjectName(QStringLiteral("ck_uneligne"));
    QLabel *wcLBsd = etiquette(this, "wcLBsd", 232, QStringLiteral("sans doublon"));
    QLabel *wcLBul = etiquette(this, "wcLBul", 233, QStringLiteral("sur 1 ligne"));
    new LabelDeCase(wcLBsd, m_ck_ssdoublon);
    new LabelDeCase(wcLBul, m_ck_uneligne);

    QAction *d_CRFIC =
        commande(this, "d_CRFIC", QStringLiteral("Créer Fichier"), 170, "document-save-symbolic");
    QAction *d_SUFIC =
        commande(this, "d_SUFIC", QStringLiteral("Supprimer"), 234, "edit-delete-symbolic");
    QAction *d_IMFIC =
        commande(this, "d_IMFIC", QStringLiteral("Impression"), 235, "document-print-symbolic");
    connect(d_CRFIC, &QAction::triggered, this, &ResultsPage::d_CRFIC);
    connect(d_SUFIC, &QAction::triggered, this, &ResultsPage::d_SUFIC);
    connect(d_IMFIC, &QAction::triggered, this, &ResultsPage::d_IMFIC);

    m_flb_results->setObjectName(QStringLiteral("flb_results"));
    m_flb_results->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_flb_results, &QListWidget::itemDoubleClicked, this,
            &ResultsPage::flb_resultsDblClick);
    m_memo_ResT->setObjectName(QStringLiteral("memo_ResT"));
    m_memo_ResT->setReadOnly(true);
    m_memo_ResT->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_re_Impress->setObjectName(QStringLiteral("re_Impress"));
    // Never shown and never laid out: it only serves as the document that print() renders.
    m_re_Impress->setVisible(false);

    auto *options = new QHBoxLayout;
    options->addWidget(m_ck_ssdoublon);
    options->addWidget(wcLBsd);
    options->addSpacing(16);
    options->addWidget(m_ck_uneligne);
    options->addWidget(wcLBul);
    options->addStretch(1);

    auto *ecriture = new QGridLayout;
    ecriture->addWidget(m_memo_ResN, 0, 0);
    ecriture->addWidget(bouton(this, "x_btEnreg", d_CRFIC), 0, 1, Qt::AlignTop);
    ecriture->addLayout(options, 1, 0, 1, 2);
    ecriture->setColumnStretch(0, 1);

    auto *fichiers = new QWidget(this);
    auto *colonne = new QVBoxLayout(fichiers);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(etiquette(fichiers, "wcLB4", 231,
                                 QStringLiteral("Fichiers résultats (dossier Recherches) :")));
    colonne->addWidget(m_flb_results, 1);
    auto *gestion = new QHBoxLayout;
    gestion->addWidget(bouton(fichiers, "x_btwc3", d_SUFIC));
    gestion->addWidget(bouton(fichiers, "x_btwc2", d_IMFIC));
    gestion->addStretch(1);
    colonne->addLayout(gestion);

    auto *partage = new QSplitter(this);
    partage->setChildrenCollapsible(false);
    partage->addWidget(fichiers);
    partage->addWidget(m_memo_ResT);
    partage->setStretchFactor(1, 1);
    partage->setSizes({320, 700});

    auto *page = new QVBoxLayout(this);
    page->addLayout(ecriture);
    page->addWidget(partage, 1);
}

ResultsPage::~ResultsPage() = default;

void ResultsPage::brancher(const ContexteResultats &contexte)
{
    m_ctx = contexte;
}

void ResultsPage::setDetailDemande(std::function<bool()> detailDemande)
{
    m_detailDemande = std::move(detailDemande);
}

void ResultsPage::setDossier(const QString &dossier)
{
    m_dossier = dossier;
    rafraichir();
}

void ResultsPage::setResume(const QString &resume)
{
    m_memo_ResN->setPlainText(resume);
}

QString ResultsPage::texte(int row) const
{
    return m_ctx.texte ? m_ctx.texte(row) : QString();
}

void ResultsPage::rafraichir()
{
    // The list is cleared first, so with no folder set it stays empty. Entries are file names
    // only, sorted by name regardless of case.
    m_flb_results->clear();
    if (m_dossier.isEmpty())
        return;
    m_flb_results->addItems(QDir(m_dossier).entryList({QStringLiteral("*.txt")}, QDir::Files,
                                                      QDir::Name | QDir::IgnoreCase));
}

void ResultsPage::d_CRFIC()
{
    if (m_dossier.isEmpty())
        return;
    QDir::setCurrent(m_dossier);
    const QString nom = search::nomFichierResultats(m_memo_ResN->toPlainText());
    // Without a usable name, a search or a database, nothing is written, but the list is still
    // refreshed.
    if (nom.isEmpty() || !m_ctx.search || !m_ctx.db) {
        rafraichir();
        return;
    }
    const search::Search &recherche = *m_ctx.search;

    // The detailed file is written only when the detail is requested, both boxes are checked and
    // the name starts with marqueDetail. It holds one record per candidate family, built from the
    // database tables. The name is written without its first character, and this path shows no
    // message.
    if (m_detailDemande && m_detailDemande() && m_ck_ssdoublon->isChecked() &&
        m_ck_uneligne->isChecked() && nom.startsWith(marqueDetail)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        std::vector<search::Txtresu> fiches;
        fiches.reserve(recherche.Candidats.size());
        for (int nf : recherche.Candidats) {
            fiches.push_back(
                search::FicheFamille(nf, m_ctx.db->base, m_ctx.db->catalogue, m_ctx.db->chunks));
        }
        search::ecrireFichierResultats(m_dossier, QStringView(nom).mid(1),
                                       search::contenuFichierDetaille(fiches));
        QApplication::restoreOverrideCursor();
        rafraichir();
        return;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The plain file comes from LignesResultat, filtered by the two check boxes.
    const search::OptionsFichier options{m_ck_ssdoublon->isChecked(), m_ck_uneligne->isChecked()};
    QString erreur;
    const QString chemin = search::ecrireFichierResultats(
        m_dossier, nom, search::contenuFichierResultats(recherche.LignesResultat, options),
        &erreur);
    QApplication::restoreOverrideCursor();
    // An empty path means the write failed. In that case the message rebuilds the intended path
    // from the folder, the name and ".txt", and adds the error text.
    if (!chemin.isEmpty()) {
        QMessageBox::information(this, window()->windowTitle(),
                                 texte(244) + QDir::toNativeSeparators(chemin) + texte(245));
    } else {
        // The user would otherwise believe the file written.
        QMessageBox::warning(this, window()->windowTitle(),
                             texte(244) + QDir(m_dossier).absoluteFilePath(nom) +
                                 QStringLiteral(".txt :\n") + erreur);
    }
    rafraichir();
}

QString ResultsPage::lireFichier(const QString &nom) const
{
    // An unreadable file yields an empty string, which imprimer then prints as an empty page.
    QFile fichier(QDir(m_dossier).absoluteFilePath(nom));
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    return text::decodeContent(fichier.readAll());
}

void ResultsPage::flb_resultsDblClick(QListWidgetItem *item)
{
    // A double-click that comes without an item leaves the memo as it was.
    if (!item)
        return;
    QFile fichier(QDir(m_dossier).absoluteFilePath(item->text()));
    // A file that has gone leaves the memo as it was.
    if (!fichier.open(QIODevice::ReadOnly))
        return;
    m_memo_ResT->setPlainText(text::decodeContent(fichier.readAll()));
}

// parDefaut is the button that Enter picks. Only an explicit Yes returns true, and closing the box
// counts as No.
bool ResultsPage::confirmer(int row, QMessageBox::StandardButton parDefaut)
{
    return QMessageBox::question(this, window()->windowTitle(), texte(row),
                                 QMessageBox::Yes | QMessageBox::No, parDefaut) == QMessageBox::Yes;
}

void ResultsPage::d_SUFIC()
{
    // Enter on the question must not delete anything.
    if (!confirmer(238, QMessageBox::No))
        return;
    // The memo is cleared because it may be showing one of the deleted files. A removal that fails
    // is not reported, and the refreshed list shows what is left.
    const QList<QListWidgetItem *> choisis = m_flb_results->selectedItems();
    if (!choisis.isEmpty()) {
        m_memo_ResT->clear();
        for (const QListWidgetItem *item : choisis)
            QFile::remove(QDir(m_dossier).absoluteFilePath(item->text()));
    }
    rafraichir();
}

void ResultsPage::d_IMFIC()
{
    // Unlike deletion, Enter on this question goes ahead with the print.
    if (!confirmer(239, QMessageBox::Yes))
        return;
    QStringList fichiers;
    // In list order, whatever the order of selection.
    for (int i = 0; i < m_flb_results->count(); ++i) {
        if (m_flb_results->item(i)->isSelected())
            fichiers.append(m_flb_results->item(i)->text());
    }
    if (fichiers.isEmpty())
        return;
    // The default printer, without a dialog; when there is none, or printing fails, the user
    // is told and may choose another printer or a PDF file in the print dialog.
    if (imprimer(fichiers))
        return;
    // The dialog edits the same printer object, so whatever is chosen there stays for later
    // prints.
    if (QMessageBox::warning(this, window()->windowTitle(), texte(280),
                             QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::Yes) != QMessageBox::Yes)
        return;
    QPrintDialog dialogue(m_imprimante.get(), this);
    dialogue.setObjectName(QStringLiteral("dlgImpression"));
    if (dialogue.exec() != QDialog::Accepted)
        return;
    // If printing fails even after the dialog, texte(281) is shown and nothing more is tried.
    if (!imprimer(fichiers))
        QMessageBox::warning(this, window()->windowTitle(), texte(281));
}

// Returns false on the first file that cannot start or that fails, and the files after it are not
// printed. For example, with the output "/r/out.pdf" and the files "a.txt" and "b.txt", the jobs
// go to "/r/out-a.pdf" and "/r/out-b.pdf". A single file keeps the chosen name as it is.
bool ResultsPage::imprimer(const QStringList &fichiers)
{
    // Several files printed into a file: one file each, named after the one chosen.
    const QString sortie = m_imprimante->outputFileName();
    const QFileInfo choisi(sortie);
    for (const QString &nom : fichiers) {
        // Readiness is checked before each file, since the folder or printer may change between
        // jobs.
        if (!imprimantePrete(*m_imprimante))
            return false;
        if (!sortie.isEmpty() && fichiers.size() > 1) {
            m_imprimante->setOutputFileName(
                choisi.dir().filePath(choisi.completeBaseName() + u'-' +
                                      QFileInfo(nom).completeBaseName() + u'.' + choisi.suffix()));
        }
        m_re_Impress->setPlainText(lireFichier(nom));
        m_imprimante->setDocName(nom);
        m_re_Impress->print(m_imprimante.get());
        // A PDF job counts as failed when the expected file does not exist afterwards, even if the
        // printer reports no error.
        if (m_imprimante->printerState() == QPrinter::Error ||
            (!sortie.isEmpty() && !QFileInfo::exists(m_imprimante->outputFileName()))) {
            // The chosen name is put back on every exit, so the dialog and the next print see the
            // name the user picked rather than a derived one.
            m_imprimante->setOutputFileName(sortie);
            return false;
        }
    }
    m_imprimante->setOutputFileName(sortie);
    return true;
}

} // namespace armorist::results
