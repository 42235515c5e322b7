#pragma once

#include "results/ListContext.h"

#include <QImage>
#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QToolButton;

namespace armorist::results {
class ArmorialSelectionPanel;
}
namespace armorist::search {
class Criteres;
}

namespace armorist::assistant {

class ClassPickerPage;
class PicturePanel;
class CountriesPage;
class WordPickerPage;

// ot_Assist: the search assistant. On the left the criteria list pnLstCri (check boxes ck01 …
// ck16 that switch the criteria on, labels wcr01 … wcr16 that open their pages), with
// "Initialiser l'Assistant" and "Valider la recherche"; on the right the title wc_lbTP, the
// criteria pages of pcCRI (ot_R01 … ot_R16, no tab headers), the summary memo_TsCri and
// "Initialiser la saisie". A checked criterion's label is blue; the open page's label is bold
// and underlined.
class AssistantPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AssistantPage)

  public:
    explicit AssistantPage(QWidget *parent = nullptr);

    QStackedWidget *pcCRI() const { return m_pcCRI; }
    QLabel *titre() const { return m_wc_lbTP; }
    QPlainTextEdit *memo_TsCri() const { return m_memo_TsCri; }

    // Once the database is loaded, with the name and comment words: fills the word lists, the
    // armorial panel of the search (tabArmR) and the country and region boxes.
    void brancher(const results::ContexteResultats &contexte);

    // Label click: page numero (1 … 9, 15 or 16) opened.
    void ouvrirPage(int numero);
    // d_INITS, d_INASS.
    void d_INITS();
    void d_INASS();
    // d_VALID: the check boxes and memos into the criteria set, then the validation. When it
    // allows the search, the summary is in memo_TsCri and rechercher() is emitted; otherwise
    // its messages have been shown and nothing else changed.
    void d_VALID();

    // The picture of the searched arms: "Charger" (the picture dialog), ChargerRCH (a file
    // loaded, or a message when it cannot be read; false then, and nothing changes),
    // "Décharger", and the switches between the picture and the criteria list.
    void d_CHIM();
    bool ChargerRCH(const QString &fichier);
    void d_DCHIM();
    void h_IIMG();
    void h_IREC();
    // The loaded picture's file; empty when none is loaded.
    const QString &fichierImage() const { return m_fichierImage; }

  signals:
    // The validated criteria are to be searched (under the progress window) and the results
    // shown.
    void rechercher();
    // A picture was loaded, or unloaded (a null image).
    void imageChargee(const QImage &image);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void creerPages();
    QCheckBox *ck(int numero) const;
    QLabel *wcr(int numero) const;
    QPlainTextEdit *memo(int numero) const;
    void lireCriteres(search::Criteres &criteres) const;
    void colorerLibelle(int numero);
    // The label of page numero marked, the page shown, d_INITS enabled where it applies.
    void marquerPage(int numero);

    results::ContexteResultats m_ctx;
    QLabel *m_wc_lbTP;
    QStackedWidget *m_pcCRI;
    QPlainTextEdit *m_memo_TsCri;
    QList<WordPickerPage *> m_mots;
    QList<ClassPickerPage *> m_classes; // pages 03 and 16
    CountriesPage *m_pays = nullptr;
    results::ArmorialSelectionPanel *m_armoriaux = nullptr;
    QLabel *m_lbr_NF = nullptr;
    QCheckBox *m_stricte = nullptr;
    QCheckBox *m_sansEmaux = nullptr;
    QStackedWidget *m_gauche = nullptr; // pnLstCri or pnCritListe
    PicturePanel *m_pnCritListe = nullptr;
    QToolButton *m_bt_charger = nullptr;
    QToolButton *m_bt_decharger = nullptr;
    QToolButton *m_x_asschi = nullptr;
    QToolButton *m_x_assdchi = nullptr;
    QString m_fichierImage;
    QString m_dossierImages;
};

} // namespace armorist::assistant
