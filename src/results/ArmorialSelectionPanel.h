#pragma once

#include "base/Catalogue.h"
#include "results/ListContext.h"

#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace armorist::results {

// One armorial selection panel (scbArmG, scbArmD or scbArmR): a check box per armorial of the
// catalogue under its group's heading button, and the commands "Un seul armorial", "Tous" and,
// on the two lists, "Revenir". A click writes column 5 of the armorial's row of the selection
// table at once ("A" checked, "P" not) and the count label shows how many families the
// selected armorials hold.
//
// Names: heading g (from 1) is "Reg<g>", the box of catalogue rank r - 1 under it
// "Reg<g>_<r>"; the actions are d_<s>UNA, d_<s>UNP, d_<s>TOUS and d_REV<s>, s being the side.
class ArmorialSelectionPanel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ArmorialSelectionPanel)

  public:
    // side: "G", "D" or "R"; the count label may live anywhere; only the lists' panels (G, D)
    // have "Revenir".
    ArmorialSelectionPanel(const QString &side, QLabel *compte, QWidget *parent = nullptr);

    void setTextes(Textes texte);
    // ChargementArmo: rebuilds the boxes from the table, which the panel then changes.
    void ChargementArmo(base::SelectionTable &table);

    bool modeUnArm() const { return m_modeUnArm; }

    // Every armorial selected / only the first one (no click is simulated).
    void TOUSA();
    void UNSEULA();
    void Aff_NbFamillesSel();
    // The labels of the boxes in the current language.
    void retraduire();
    // d_<s>TOUS: single selection off, then every armorial.
    void d_TOUS();

  signals:
    // "Revenir" was pressed, once at least one armorial is selected: the list starts again.
    void revenir();

  private:
    void CActionGD(QCheckBox *box);
    void BActionGD(QAbstractButton *heading);
    void d_UNA(); // single selection on
    void d_UNP(); // single selection off
    void d_REV();
    void cocher(QCheckBox *box, bool coche);
    QList<QCheckBox *> cases() const;
    // The box's label, ended by row 146 when the box knows where its count ends.
    void ecrireLibelle(QCheckBox *box, const QString &libelle);
    QToolButton *bouton(const QString &name, const QString &action, int row, const char *icon,
                        void (ArmorialSelectionPanel::*execute)());

    QString m_side;
    QLabel *m_compte;
    Textes m_texte;
    base::SelectionTable *m_table = nullptr;
    bool m_modeUnArm = false;
    QScrollArea *m_scb;
    QWidget *m_contenu = nullptr;
    QToolButton *m_una;
    QToolButton *m_unp;
};

} // namespace armorist::results
