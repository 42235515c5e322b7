/*
 * Frames the notice panel, fills its background with the given colour and keeps its text black
 * whatever the theme.
 */
#include "app/NoticePanel.h"

#include <QFrame>
#include <QPalette>

namespace armorist::app {

void peindreAvis(QFrame &panneau, const QColor &fond)
{
    panneau.setFrameShape(QFrame::StyledPanel);
    panneau.setAutoFillBackground(true);
    QPalette palette = panneau.palette();
    palette.setColor(QPalette::Window, fond);
    palette.setColor(QPalette::WindowText, Qt::black);
    panneau.setPalette(palette);
}

} // namespace armorist::app
