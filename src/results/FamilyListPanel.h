#pragma once

#include "results/FamilyPages.h"
#include "results/ListContext.h"

#include <QString>
#include <QWidget>

#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSplitter;
class QStackedWidget;
class QTextEdit;
class QTimer;
class QToolButton;

namespace armorist::results {

class ArmorialSelectionPanel;
class ShieldGutterWidget;

// Writes one family block at the end of a rich text: the name (red, 11 points, bold and
// underlined), the comment (green, 10) when there is one, the blazon (black, 10) when there is
// one, then an empty line.
void ImpressionEcus(const QString &zNomBL, const QString &zComBL, const QString &zLda,
                    QTextEdit *re);

// One of the twin family lists of the lists page: coter 0 is the left list (pnLstGsupport,
// names ending in G), 1 the right one (pnLstDsupport, names ending in D). It shows either the
// complete list of the families of the armorials selected for the side, or the families found
// by the last search, a page of names at a time, and writes the name, comment and blazon of a
// run of families into its text panel. Its armorial selection panel (pnLstArmG/pnLstArmD)
// takes its place on "select armorials" until "Revenir".
//
// Handlers are named after the left side: h_LC is h_LCG on the left and h_LCD on the right.
class FamilyListPanel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FamilyListPanel)

  public:
    explicit FamilyListPanel(int coter, QWidget *parent = nullptr);

    int coter() const { return m_coter; }
    // split1 / split2, between the names list and the text panels.
    QSplitter *split() const { return m_split; }

    // Once the database is loaded: the side reads it from now on, and its armorial panel is
    // built (ChargementArmo). The list itself is filled by ChargementBlasons.
    void brancher(const ContexteResultats &contexte);

    // Complete list mode: the page from family numD, forward (1) or backward (-1).
    void ChargementBlasons(int numD, int sens);
    // Result mode: shows results deb to fin of the last search.
    void CreerListeRH(int deb, int fin);

    bool modeComplet() const;
    // Whether the text panel is still being written: a page shows the families that fill the
    // panel at once, and the rest follows in short steps while the window stays responsive.
    bool texteEnCours() const;
    int NbNoms() const { return m_NbNoms; }
    int NbAff() const { return m_NbAff; }
    int PremFam() const { return m_PremFam; }
    int DerFam() const { return m_DerFam; }
    const PageResultats &pageResultats() const { return m_page; }
    // The family numbers of the complete-list page (LesNBLG / LesNBLD).
    const std::vector<int> &LesNBL() const { return m_LesNBL; }
    // The family of a line of the names list, in either mode; -1 when there is none.
    int familleDeLigne(int ligne) const;

    // Action handlers.
    void h_LC();  // complete list
    void h_LR();  // the results of the last search
    void h_PR();  // previous page
    void h_SU();  // next page
    void h_AFA(); // show or hide the armorial reference
    void h_ARM(); // the armorial selection panel to the front
    void h_COP(); // copy the selected family

    // A new search has published its results: a side that shows results shows the new ones.
    void nouvelleRecherche();

  signals:
    // h_ECRG / h_ECRD: the other list is to be shown alone.
    void reduire();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QAction *action(const QString &name, int row, const char *icon);
    QToolButton *outil(const QString &name, QAction *action);
    QWidget *creerListe();
    void creerEcus();

    // The one place where a family's text is written into the text panel, at its end.
    void ARajouterLignes(int nf);
    // Appends the names of the families to the names list.
    void ARajouterNoms(const std::vector<int> &familles);
    // The text panel from the start: the families that fill it now, the rest in steps.
    void ecrireTexte(std::vector<int> familles);
    void continuerTexte();
    void LARMOR(int se);
    void lstBoxClick();
    void whCBNomsChange();
    void whCBnbaffChange();
    void whcp_EdKeyUp();
    void revenir();
    void selectionnerPremier();
    void afficherBoutons();
    int dernierResultat() const;

    int m_coter;
    QString m_s; // "G" or "D"
    ContexteResultats m_ctx;

    int m_NbNoms = 100;
    int m_NbAff = 50;
    int m_PremFam = 0;
    int m_DerFam = 0;
    std::vector<int> m_LesNBL;
    PageResultats m_page;
    // The row that a selection change has just shown, so that the click that made it does not
    // show it again.
    int m_ligneMontree = -1;
    // The families of the text panel, and how many of them are written.
    std::vector<int> m_texteFamilles;
    std::size_t m_texteEcrites = 0;
    QTimer *m_suiteTexte;

    QAction *m_h_LC;
    QAction *m_h_LR;
    QAction *m_h_PR;
    QAction *m_h_SU;
    QAction *m_h_AFA;
    QAction *m_h_ARM;
    QAction *m_h_COP;
    QAction *m_h_ECR;
    QAction *m_h_ECU; // the shields before the blazons

    QStackedWidget *m_pile;
    QWidget *m_tout = nullptr;
    QLabel *m_NF;
    QLineEdit *m_Ed = nullptr;
    QComboBox *m_CBNoms = nullptr;
    QComboBox *m_CBnbaff = nullptr;
    QListWidget *m_lstBox = nullptr;
    QTextEdit *m_REd = nullptr;
    QTextEdit *m_MH = nullptr;
    QSplitter *m_split = nullptr;
    ArmorialSelectionPanel *m_armoriaux;
    ShieldGutterWidget *m_ecus = nullptr;
};

} // namespace armorist::results
