#pragma once

#include <QWidget>

class QFrame;
class QSplitter;

class QImage;

namespace armorist::assistant {
class PicturePanel;
}
namespace armorist::drawings {
class DrawingSearchPanel;
}
namespace armorist::results {
class FamilyListPanel;
class SimpleSearchPanel;
} // namespace armorist::results

namespace armorist::app {

// ot_Listes: the left and right family lists side by side (pnLstGsupport, the splitter split3,
// pnLstDsupport) and the panels that the toolbar shows over them: the simple search
// (pnl_rchsim), the drawing examples (pnLstDess) and the picture of the searched arms
// (pnLstImag). It keeps which lists are shown (modeListes) and lays them out.
class ListsPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListsPage)

  public:
    explicit ListsPage(QWidget *parent = nullptr);

    int modeListes() const { return m_modeListes; }
    // The left (coter 0) or right (1) family list, and the simple search.
    results::FamilyListPanel *cote(int coter) const { return coter == 0 ? m_gauche : m_droite; }
    results::SimpleSearchPanel *rechercheSimple() const { return m_pnl_rchsim; }
    // The drawing-example search of the panel pnLstDess.
    drawings::DrawingSearchPanel *rechercheDessins() const { return m_dessins; }

    // 1: the left list only, 2: both lists, 3: the right list only. The split in layout 2
    // follows the main window's width: (width − 62) / 2 for the left panel.
    void appliquerDisposition(int mode);
    // h_LG and h_ECRD: layout 1, unless it is already the layout (a split set by hand stays).
    void afficherGauche();

    void basculerImage(); // h_LDIM
    // The picture of the searched arms in pnLstImag: a new one lays out both lists and shows
    // the panel unless the user has hidden it; a null image only empties it.
    void montrerImage(const QImage &image);
    void basculerRechercheSimple(); // h_LRC
    void basculerDessins();         // h_DE
    // The shape zsh50 follows the drawing-example panel; the start-up hides it.
    void inverserForme();

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    results::FamilyListPanel *creerCote(int coter);
    void disposer();

    QSplitter *m_split3;
    results::FamilyListPanel *m_gauche = nullptr;
    results::FamilyListPanel *m_droite = nullptr;
    QSplitter *m_split1 = nullptr;
    QSplitter *m_split2 = nullptr;
    results::SimpleSearchPanel *m_pnl_rchsim;
    QFrame *m_pnLstDess;
    drawings::DrawingSearchPanel *m_dessins;
    assistant::PicturePanel *m_pnLstImag;
    QFrame *m_zsh50;
    int m_modeListes = 2;
    bool m_imageCachee = false; // the user has hidden pnLstImag
};

} // namespace armorist::app
