#pragma once

#include "app/LanguageTable.h"

#include <QMainWindow>

#include <memory>

class QStackedWidget;
class QToolBar;

namespace armorist::base {
class Database;
}
namespace armorist::net {
class Fetcher;
struct Settings;
} // namespace armorist::net
namespace armorist::results {
class ResultsPage;
}
namespace armorist::search {
class Search;
}

namespace armorist::app {

class AboutPage;
class AssistantPage;
class ListsPage;
class WorksListPage;

// TFP: the toolbar toolB over the page stack pcMOD, whose pages are switched only by the
// toolbar and by the pages' own commands. It owns the loaded database and the interface
// texts, runs the start-up and rewrites every text when the language changes.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

  public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // FormCreate: the whole start-up, with the loading window, before the window is shown.
    // False when it could not go to its end; a message then tells why once the event loop
    // runs, and the window opens with what was built.
    bool demarrer(const net::Settings &settings);

    // Applies the current language's texts to every action and control (by name and tag).
    void ChargerVariables();
    // The language box changed: item 0 … 7.
    void cbLGChange(int index);

    // The simple search (h_btDirect): the text as blazon words, under the progress window.
    void h_btDirect(const QString &texte);
    // After a search (simple or from the assistant): the summary into memo_ResN and the
    // results shown (RHenregistrerFamilles), or, when nothing was found, the search's messages
    // and the left list back on the complete list. A right list in result mode follows.
    void publierRecherche();
    // Shows the families that the last search found: the lists page with the simple search
    // open, the left list alone, the names found on the side coter (0 after a search).
    void RHenregistrerFamilles(int coter);

    const LanguageTable &langue() const { return m_langue; }
    // The last search; null until the database is loaded.
    search::Search *recherche() const { return m_search.get(); }
    int etatShift() const { return m_etatShift; }
    int etatCtrl() const { return m_etatCtrl; }
    bool bPage2() const { return m_bPage2; }
    const QString &dossierTravail() const { return m_dossierTravail; }
    const QString &vversdis() const { return m_vversdis; }
    // The user closed the loading window: the start-up stopped, and the program is to end.
    bool demarrageInterrompu() const { return m_demarrageInterrompu; }

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void creerBarreOutils();
    void afficherPage(QWidget *page);
    void ANEX_InfosMemoire();
    void signalerEchecDemarrage();

    // Toolbar commands.
    void h_LG();
    void h_CBL();
    void h_LD();
    void h_RAS();
    void h_COMP();
    void h_LDIM();
    void h_LRC();
    void h_DE();
    void h_EXSEUL();
    void h_DHZO();
    void h_DHZP();
    void h_LARM();
    void h_GLO();
    void h_Aide();
    void h_LANG();
    void h_APR();
    void h_FQT();

    LanguageTable m_langue;
    std::unique_ptr<net::Fetcher> m_fetcher;
    std::unique_ptr<base::Database> m_db;
    std::unique_ptr<search::Search> m_search;

    QToolBar *m_toolB;
    QStackedWidget *m_pcMOD;
    ListsPage *m_ot_Listes;
    WorksListPage *m_ot_Armor;
    AssistantPage *m_ot_Assist;
    results::ResultsPage *m_ot_Result;
    QWidget *m_ot_RechDs;
    AboutPage *m_ot_ApCL;
    QWidget *m_ot_Dico;
    QWidget *m_ot_Aide;
    QWidget *m_ot_DZO;
    QWidget *m_ot_DZP;

    QString m_dossierTravail;
    QString m_vversdis;
    int m_etatShift = 1;
    int m_etatCtrl = 1;
    bool m_bPage2 = false;
    bool m_premiereActivation = true;
    bool m_demarrageInterrompu = false;
};

} // namespace armorist::app
