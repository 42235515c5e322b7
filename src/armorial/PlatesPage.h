#pragma once

#include "base/GeneralArmorial.h"

#include <QSize>
#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace armorist::net {
struct FetchSettings;
class PictureLoader;
} // namespace armorist::net

namespace armorist::armorial {

// ot_DZP: the drawings of the General Armorial laid out as a grid of plates, chosen by names
// (paged), by classes or by communities, with the description of one plate and its two
// drawings (modern and as scanned in the book) above the grid. Drawings are fetched on worker
// threads and kept for the session; a drawing that cannot be had shows its file and why.
class PlatesPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlatesPage)

  public:
    explicit PlatesPage(QWidget *parent = nullptr);
    ~PlatesPage() override;

    // Fills the boxes from the loaded lists. ga must outlive the page; the views rewrite its
    // plate lists.
    void brancher(base::GeneralArmorial &ga, const QString &baseServeur,
                  const net::FetchSettings &fetch);
    // h_DHZP: the Names view of every name, page 1, with 3 lines.
    void ouvrir();

    void xbt2N();
    void xbt2L();
    void xbt2O();
    int lecran() const { return m_lecran; }
    int nCol() const { return m_nCol; }
    // The plates of the grid laid out so far and the picture of each (null while it loads).
    int nombreCellules() const { return int(m_cellules.size()); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    struct Cellule
    {
        QString url;
        QLabel *image;
        int largeur = 0;
    };

    void cbN21change();
    void cbN22change();
    void cbN23change();
    void ZN2_btPrec();
    void ZN2_btSuiv();
    void cbL2change(int c);
    void cbO21change();
    void cbO22change();
    void cbO23change();
    void cheminO(const QString &larub);
    void cheminL(const QString &larub);

    void afficher();
    void N2_Affichage();
    void L2_Affichage();
    void O2_Affichage();
    // Lays out plates d to e-1 of liste; lignes as for disposer().
    void disposerPlanches(const base::PlateList &liste, int d, int e, int lignes, bool registre);
    void PrepascbOUVE();
    void ImageEtMemo(const base::PlateList &liste, int n, bool registre);
    const base::PlateList &listeCourante() const;
    QString adresse(int entree, bool original) const;
    // Shows the picture of url in label (shrunk to cadre when that is valid), or its file name
    // and why it failed, or a wait sign. Returns the picture's own width, 0 when it has none.
    int montrer(QLabel *label, const QString &url, QSize cadre);
    // The box of a grid picture: its one or two cells less their margins.
    QSize cadre(const QString &url) const;
    void picturePret(const QString &url);
    void redisposer();

    base::GeneralArmorial *m_ga = nullptr;
    QString m_baseServeur;
    net::PictureLoader *m_images = nullptr;

    QStackedWidget *m_pcDzPlanches;
    QWidget *m_tsh2N;
    QWidget *m_tsh2L;
    QWidget *m_tsh2O;
    QComboBox *m_cbN21;
    QComboBox *m_cbN22;
    QComboBox *m_cbN23;
    std::array<QComboBox *, 6> m_cbL{};
    QComboBox *m_cbO21;
    QComboBox *m_cbO22;
    QComboBox *m_cbO23;
    QWidget *m_pnChxDHPD;
    QPushButton *m_bt2Prec;
    QPushButton *m_bt2Suiv;
    QLabel *m_xlblig;
    QComboBox *m_cb2ligne;
    QWidget *m_pnDHPdesc;
    QLabel *m_imminiat;
    QLabel *m_imlivre;
    QLineEdit *m_nomDet;
    QScrollArea *m_scbOUVE;
    QWidget *m_grille;

    QStringList m_Code2GIS;
    int m_lecran = 1;
    int m_nCol = 0;
    int m_nLig = 3;
    int m_decompDD = 1;
    // The grid's row count that the range starts from: the line count (Names) or 0.
    int m_lignesDisposition = 0;
    std::vector<Cellule> m_cellules;
    QString m_urlMiniature;
    QString m_urlLivre;
};

} // namespace armorist::armorial
