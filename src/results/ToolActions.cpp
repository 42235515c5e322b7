/*
 * Builds a named, tagged QAction with an icon from the bundled resources, and a named tool button
 * driven by such an action. The action's text is left empty.
 */
#include "results/ToolActions.h"

#include <QAction>
#include <QIcon>
#include <QToolButton>

namespace armorist::results {

QAction *actionEtiquetee(QObject *parent, const QString &name, int row, const char *icon)
{
    auto *a = new QAction(
        QIcon(QStringLiteral(":/icons/") + QLatin1String(icon) + QStringLiteral(".svg")), QString(),
        parent);
    a->setObjectName(name);
    a->setProperty("tag", row);
    return a;
}

QToolButton *boutonAction(QWidget *parent, const QString &name, QAction *action,
                          Qt::ToolButtonStyle style)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setDefaultAction(action);
    b->setToolButtonStyle(style);
    return b;
}

} // namespace armorist::results
