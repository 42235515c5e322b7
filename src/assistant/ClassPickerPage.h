#pragma once

#include "results/ListContext.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace armorist::assistant {

class ClassPicker;

// A class picker page: ot_R03 adds classes (names A03_, ARcl buttons), ot_R16 excludes them
// (A16_, ERcl). A column of class buttons, the words of the current class as check boxes whose
// ticks are the selection the search reads, the selection label, "Aucun élément",
// "Tous les éléments", "1 élément" and "Ajouter", which writes the class into the memo x_03M
// (x_16M), not editable by hand.
class ClassPickerPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClassPickerPage)

  public:
    // numero: 3 or 16.
    explicit ClassPickerPage(int numero, QWidget *parent = nullptr);
    ~ClassPickerPage() override;

    QPlainTextEdit *memo() const { return m_memo; }

    // ChargerClasses, ChargerClasseDetails and AffSelection on the picker's lists (which the
    // page then changes); texte gives the rows of the selection label.
    void charger(QStringList &classes, QStringList &sousClasses, results::Textes texte);

  private:
    void ClasseAct(int numero);
    void ChargerClasseDetails();
    void AffSelection();
    void MAJcoche();
    void h_CLA();  // "Aucun élément"
    void h_CLT();  // "Tous les éléments"
    void d_1S();   // "1 élément"
    void d_AJCL(); // "Ajouter"
    void cocherCases();
    QToolButton *bouton(const QString &name, const QString &action, int row, const char *icon,
                        bool legende, void (ClassPickerPage::*execute)());

    int m_numero;
    QString m_nn;
    std::unique_ptr<ClassPicker> m_picker;
    results::Textes m_texte;
    QScrollArea *m_scbClasses;
    QScrollArea *m_scbMots;
    QPlainTextEdit *m_memo;
    QLabel *m_lbSel;
    QToolButton *m_unElement;
    QToolButton *m_ajouter;
    QList<QPushButton *> m_classes;
    QList<QCheckBox *> m_cases;
};

} // namespace armorist::assistant
