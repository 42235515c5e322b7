/*
 * A 10 ms timer answers each modal message box opened while action runs, recording its text before
 * clicking answer.
 */
#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace armorist::testing {

QStringList boites(const std::function<void()> &action, QMessageBox::StandardButton answer)
{
    QStringList textes;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            textes << box->text();
            box->button(answer)->click();
        }
    });
    poll.start();
    action();
    return textes;
}

} // namespace armorist::testing
