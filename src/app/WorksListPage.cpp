/*
 * Shows a read-only text list that afficher replaces as a whole, one item per line; each call
 * brings the view back to the first line.
 */
#include "app/WorksListPage.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace armorist::app {

WorksListPage::WorksListPage(QWidget *parent) : QWidget(parent), m_re_Armorx(new QTextEdit(this))
{
    setObjectName(QStringLiteral("ot_Armor"));
    m_re_Armorx->setObjectName(QStringLiteral("re_Armorx"));
    m_re_Armorx->setReadOnly(true);
    auto *page = new QVBoxLayout(this);
    page->addWidget(m_re_Armorx);
}

void WorksListPage::afficher(const QStringList &tsArmRefs)
{
    m_re_Armorx->setPlainText(tsArmRefs.join(u'\n'));
    // Moving the cursor to the start and making it visible scrolls back to the top after the text
    // is replaced.
    m_re_Armorx->moveCursor(QTextCursor::Start);
    m_re_Armorx->ensureCursorVisible();
}

} // namespace armorist::app
