#pragma once

#include <Qt>

class QAction;
class QObject;
class QString;
class QToolButton;
class QWidget;

namespace armorist::results {

// An action named name with the bundled icon ":/icons/<icon>.svg"; its hint comes from row of
// the language table (the row is its "tag").
QAction *actionEtiquetee(QObject *parent, const QString &name, int row, const char *icon);

// A tool button named name that runs action and shows it in style.
QToolButton *boutonAction(QWidget *parent, const QString &name, QAction *action,
                          Qt::ToolButtonStyle style);

} // namespace armorist::results
