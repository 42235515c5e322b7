#pragma once

#include <QWidget>

class QCheckBox;
class QScrollArea;
class QToolButton;

namespace armorist::base {
class PaysRegions;
}

namespace armorist::assistant {

// ot_R07: a check box per country (scbM3pays, "kPays1" …) and per region (scbM3regi,
// "kRegi1" …), kept in step with the country-region matrix, and the buttons "Tous", "Toutes",
// "1 pays" and "1 région". A country box is checked when all its regions are selected,
// unchecked when none is, partly checked otherwise; a region box likewise over its countries.
class CountriesPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CountriesPage)

  public:
    explicit CountriesPage(QWidget *parent = nullptr);

    // ChargementPR: the boxes of the matrix, which the page then changes.
    void ChargementPR(base::PaysRegions &paysRegions);
    // Every box from the matrix (no click is simulated).
    void MAJCK();

  private:
    QScrollArea *creerColonne(const QString &name);
    void PAction(QCheckBox *box);
    void RAction(QCheckBox *box);
    // After a mode action: the buttons that show the modes, then the boxes.
    void afficherModes();
    QToolButton *bouton(const QString &name, const QString &action, int row, const char *icon,
                        void (base::PaysRegions::*execute)());

    base::PaysRegions *m_paysRegions = nullptr;
    QScrollArea *m_scbM3pays;
    QScrollArea *m_scbM3regi;
    QList<QCheckBox *> m_pays;
    QList<QCheckBox *> m_regions;
    QToolButton *m_unaP;
    QToolButton *m_unpP;
    QToolButton *m_unaR;
    QToolButton *m_unpR;
};

} // namespace armorist::assistant
