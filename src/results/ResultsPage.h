#pragma once

#include "results/ListContext.h"

#include <QChar>
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPrinter;
class QTextEdit;

namespace armorist::results {

// ot_Result: writes the names found by the last search into a text file of the results folder
// (the working folder), lists the result files there, shows, deletes and prints them.
//
// The file name is the text of memo_ResN made safe (search::nomFichierResultats): it never
// leaves the results folder. "sans doublon" sorts the names and drops repeats, "sur 1 ligne"
// writes "A, B, C.". With Ctrl and Shift held, both boxes checked and a name that begins with
// marqueDetail, the file holds instead, for each family, its name, reference, comment, blazon
// and an empty line ("#dupont" -> dupont.txt).
class ResultsPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultsPage)

  public:
    static constexpr QChar marqueDetail = u'#';

    explicit ResultsPage(QWidget *parent = nullptr);
    ~ResultsPage() override;

    void brancher(const ContexteResultats &contexte);
    // Whether Ctrl and Shift are both held (etatCtrl 5 and etatShift 10 of the main window).
    void setDetailDemande(std::function<bool()> detailDemande);
    // h_COMP: the file list shows the results folder, refreshed.
    void setDossier(const QString &dossier);
    const QString &dossier() const { return m_dossier; }
    // memo_ResN receives the summary of a search that found families.
    void setResume(const QString &resume);
    // The default printer; a test may point it at a PDF file.
    QPrinter &imprimante() { return *m_imprimante; }

    void rafraichir();
    void d_CRFIC(); // write the file
    void d_SUFIC(); // delete the selected files, after a question
    // Print the selected files, after a question, on the default printer; when there is none
    // or it fails, says so and offers the print dialog (another printer, or a PDF file).
    void d_IMFIC();
    void flb_resultsDblClick(QListWidgetItem *item);

  private:
    QString texte(int row) const;
    bool confirmer(int row, QMessageBox::StandardButton parDefaut);
    // Prints each file on m_imprimante; false when the printer refused a job.
    bool imprimer(const QStringList &fichiers);
    QString lireFichier(const QString &nom) const;

    ContexteResultats m_ctx;
    std::function<bool()> m_detailDemande;
    QString m_dossier;
    std::unique_ptr<QPrinter> m_imprimante;

    QPlainTextEdit *m_memo_ResN;
    QCheckBox *m_ck_ssdoublon;
    QCheckBox *m_ck_uneligne;
    QListWidget *m_flb_results;
    QPlainTextEdit *m_memo_ResT;
    QTextEdit *m_re_Impress;
};

} // namespace armorist::results
