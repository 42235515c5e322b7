#pragma once

#include <QObject>

class QKeyEvent;

namespace armorist::results {

// The key filter of the name and word boxes: a typed character that ToucheAdmise refuses
// never reaches the box. Shortcuts pass: a key held with Ctrl, Alt or Meta that types a
// control character (Ctrl+A, Ctrl+Z, Ctrl+V …) is a command of the box, not a typed character.
class EdKP final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EdKP)

  public:
    // Filters the keys of box from now on; the filter belongs to the box.
    static void installer(QObject *box);

    // Whether the filter drops this key press.
    static bool refuse(const QKeyEvent &touche);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    explicit EdKP(QObject *parent);
};

} // namespace armorist::results
