#pragma once

#include <QWidget>

class QTextEdit;

namespace armorist::app {

// ot_Armor, "Liste des ouvrages": the short references of the armorials, one per line, in
// the rich edit re_Armorx.
class WorksListPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WorksListPage)

  public:
    explicit WorksListPage(QWidget *parent = nullptr);

    // Replaces the list with these lines and shows its start.
    void afficher(const QStringList &tsArmRefs);

  private:
    QTextEdit *m_re_Armorx;
};

} // namespace armorist::app
