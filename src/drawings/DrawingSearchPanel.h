#pragma once

#include "drawings/DrawingPages.h"
#include "search/Progress.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QScrollArea;
class QTextEdit;

namespace armorist::base {
class DrawingExamples;
}

namespace armorist::net {
class PictureLoader;
}

namespace armorist::drawings {

// One place of the drawing-example search: the panel under the family lists (ZON) or the page
// ot_RechDs (ERD, with the word picker and the comment box). The words of the criteria memo
// find the drawings whose description holds all of them; the hits show as a grid of
// thumbnails, a page at a time, and a click on one shows its name, comment and blazon. Each
// place keeps its own hits, page and page size.
class DrawingSearchPanel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrawingSearchPanel)

  public:
    enum class Lieu
    {
        ZON,
        ERD
    };
    // Runs work under the progress window with the caption of a language-table row.
    using SousProgression =
        std::function<void(int row, const std::function<void(const search::ProgressCallback &)> &)>;

    explicit DrawingSearchPanel(Lieu lieu, QWidget *parent = nullptr);

    // The catalogue to search, the pictures' source and the content base they are under
    // (null: none). The hits, thumbnails and texts of the last catalogue go.
    void brancher(const base::DrawingExamples *dessins, net::PictureLoader *images,
                  const QString &baseServeur);
    void setSousProgression(SousProgression sousProgression);

    // RechercheZON, RechercheERD: the search on the memo's words.
    void rechercher();
    // h_ZON_razExecute, h_ERD_razExecute.
    void reinitialiser();
    void pageSuivante();
    void pagePrecedente();
    // The window was resized: page 0 again when there are hits (the texts stay as they are).
    void FormResize();

    // The drawing numbers found, sorted as text.
    const QStringList &hits() const { return m_hits; }
    const DrawingPages &pages() const { return m_pages; }
    // The address of a drawing's picture.
    QString adresseImage(int dessin) const;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QString nom(const char *zon, const char *erd) const;
    QAction *action(const char *zon, const char *erd, int row, const char *icon);
    void construireZON();
    void construireERD();
    void changerTaille(const QString &texte);
    // Step 6 of a search: page 0 shown; with texte, the first hit's texts too.
    void afficherPremierePage(bool texte);
    void afficherPage();
    void placerVignettes();
    void detruireVignettes();
    void actualiserBoutons();
    void montrerDessin(int dessin);
    void viderTextes();
    void imagePrete(const QString &url, const QImage &image, const QString &raison);
    // The thumbnail's picture, or the drawing's file and why it could not be had.
    void montrerPicture(QLabel *vignette, const QImage &image, const QString &raison);

    Lieu m_lieu;
    const base::DrawingExamples *m_dessins = nullptr;
    net::PictureLoader *m_images = nullptr;
    QString m_baseServeur;
    SousProgression m_sousProgression;
    QStringList m_hits;
    DrawingPages m_pages;

    QPlainTextEdit *m_memo;
    QAction *m_rech;
    QAction *m_raz;
    QAction *m_prec;
    QAction *m_suiv;
    QComboBox *m_taille;
    QScrollArea *m_grille;
    QWidget *m_vignettes;
    QLineEdit *m_nom;
    QTextEdit *m_commentaire = nullptr;
    QTextEdit *m_blason;
    QListWidget *m_mots = nullptr;
};

} // namespace armorist::drawings
