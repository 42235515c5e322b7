/*
 * Drops a key press by returning true from the filter when its first typed character is refused by
 * text::ToucheAdmise. A non-printable character typed with Ctrl, Alt or Meta passes. installer
 * parents the filter to the box.
 */
#include "results/EdKP.h"

#include "text/CharTables.h"

#include <QKeyEvent>

namespace armorist::results {

EdKP::EdKP(QObject *parent) : QObject(parent) {}

void EdKP::installer(QObject *box)
{
    box->installEventFilter(new EdKP(box));
}

bool EdKP::refuse(const QKeyEvent &touche)
{
    const QString typed = touche.text();
    // Keys that type nothing, such as arrows or a lone modifier, always pass.
    if (typed.isEmpty())
        return false;
    const bool raccourci =
        !typed.front().isPrint() &&
        (touche.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Only the first character of the typed text is tested.
    return !raccourci && !text::ToucheAdmise(typed.front());
}

bool EdKP::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && refuse(*static_cast<QKeyEvent *>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace armorist::results
