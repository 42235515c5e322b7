#pragma once

#include "app/LanguageTable.h"
#include "search/Progress.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QSettings;
class QStackedWidget;
class QToolBar;
class QTranslator;

namespace armorist::armorial {
class OriginalPagesPage;
class PlatesPage;
} // namespace armorist::armorial
namespace armorist::assistant {
class AssistantPage;
}
namespace armorist::base {
class Database;
}
namespace armorist::drawings {
class DrawingSearchPanel;
} // namespace armorist::drawings
namespace armorist::help {
class BrowserPage;
}
namespace armorist::net {
class Fetcher;
class PictureLoader;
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
class ListsPage;
class CachedCopiesPanel;
class StartupFailurePanel;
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
    // False when it could not go to its end; the window then says what failed above its
    // pages, with a retry, and its searches stay disabled until a start-up loads the base.
    // The language, window geometry, list layout and page sizes of the last run come back.
    bool demarrer(const net::Settings &settings);
    // Where a retried start-up reads its settings (by default, those of the last start-up).
    void setLecteurReglages(std::function<net::Settings()> lire);
    // "Réessayer": the start-up again, on settings read again.
    void reessayer();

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
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void creerBarreOutils();
    void afficherPage(QWidget *page);
    void ANEX_InfosMemoire();
    // The drawing searches and the help and dictionary browsers on the content of settings.
    void brancherDessinsEtAide(const net::Settings &settings);
    // Runs work under the progress window (caption: row), the toolbar disabled meanwhile.
    void sousProgression(int row,
                         const std::function<void(const search::ProgressCallback &)> &travail);
    // The texts of item index (0 … 7) of the language box, Qt's own texts included.
    bool appliquerLangue(int index);
    void activerRecherches(bool actives);
    void creerRaccourcis();
    // The interface state kept between runs.
    static QSettings reglagesInterface();
    void restaurerPagesListes();
    void memoriserInterface();
    // Ctrl+F: the simple search open, its memo focused.
    void ouvrirRechercheSimple();
    // F5: the last simple search again.
    void repeterRecherche();
    // A search under the progress window, then its results published.
    void rechercherSousProgression(
        const std::function<void(const search::ProgressCallback &)> &recherche);
    // The assistant's validated criteria searched.
    void rechercheAssistant();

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
    std::unique_ptr<QTranslator> m_traductionQt;
    // The settings of the last start-up, and how a retry reads them again.
    std::unique_ptr<net::Settings> m_reglages;
    std::function<net::Settings()> m_lireReglages;
    std::unique_ptr<net::Fetcher> m_fetcher;
    std::unique_ptr<base::Database> m_db;
    std::unique_ptr<search::Search> m_search;
    std::unique_ptr<net::PictureLoader> m_vignettes;

    QToolBar *m_toolB;
    QStackedWidget *m_pcMOD;
    ListsPage *m_ot_Listes;
    WorksListPage *m_ot_Armor;
    assistant::AssistantPage *m_ot_Assist;
    results::ResultsPage *m_ot_Result;
    drawings::DrawingSearchPanel *m_ot_RechDs;
    AboutPage *m_ot_ApCL;
    help::BrowserPage *m_ot_Dico;
    help::BrowserPage *m_ot_Aide;
    armorial::OriginalPagesPage *m_ot_DZO;
    armorial::PlatesPage *m_ot_DZP;
    StartupFailurePanel *m_echec = nullptr;
    CachedCopiesPanel *m_copiesCache = nullptr;

    QString m_dossierTravail;
    QString m_vversdis;
    // F5: the last search, simple or from the assistant, run again.
    std::function<void()> m_derniereRecherche;
    int m_etatShift = 1;
    int m_etatCtrl = 1;
    bool m_bPage2 = false;
    bool m_premiereActivation = true;
    bool m_demarrageInterrompu = false;
};

} // namespace armorist::app
