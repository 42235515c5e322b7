#pragma once

#include "base/GeneralArmorial.h"

#include <QStringList>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace armorist::net {
class ContentWebWidget;
struct FetchSettings;
} // namespace armorist::net

namespace armorist::armorial {

// ot_DZO: the General Armorial's own HTML pages in webdoz, chosen by names (region, register,
// name), by classes (six levels) or by communities (community, section, town). Each choice
// addresses one page of the content server.
class OriginalPagesPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OriginalPagesPage)

  public:
    explicit OriginalPagesPage(QWidget *parent = nullptr);

    // Fills the boxes from the loaded lists and opens the first names page. ga must outlive
    // the page.
    void brancher(const base::GeneralArmorial &ga, const QString &baseServeur,
                  const net::FetchSettings &fetch);
    net::ContentWebWidget *webdoz() const { return m_webdoz; }

    // The three views.
    void xbt1N();
    void xbt1L();
    void xbt1O();

  private:
    void cbN11change();
    void cbN12change();
    void cbN13change();
    void Z1_btPrec();
    void Z1_btSuiv();
    void N1_Affichage();
    // c: the level of the box that changed, 1 to 6.
    void cbLchange(int c);
    void L1_Affichage();
    void cbO11change();
    void cbO12change();
    void O1_Affichage();
    void naviguer(const QString &page);
    void remplirNoms(const base::PlateList &entrees);
    void selectionnerPremierNom();

    const base::GeneralArmorial *m_ga = nullptr;
    QString m_baseServeur;
    net::ContentWebWidget *m_webdoz;
    QStackedWidget *m_panneaux;
    QWidget *m_pnDHnoms;
    QWidget *m_pnDHclasse;
    QWidget *m_pnDHcommu;
    QComboBox *m_cbN11;
    QComboBox *m_cbN12;
    QComboBox *m_cbN13;
    QLabel *m_xlbN04;
    QLabel *m_xlbN05;
    QPushButton *m_btNPrec;
    QPushButton *m_btNSuiv;
    std::array<QComboBox *, 6> m_cbL{};
    QLabel *m_xlbL04;
    QComboBox *m_cbO11;
    QComboBox *m_cbO12;
    QComboBox *m_cbO13;
    QLabel *m_xlbO04;

    QStringList m_Code1GIS;
    QString m_kodDHZ;
    int m_decompDZ = 1;
};

} // namespace armorist::armorial
