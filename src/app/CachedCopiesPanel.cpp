/*
 * Every cached copy reported during a start-up is kept in m_copies, and the memo is rebuilt from
 * that whole list each time. Adding a copy and switching language both go through retraduire. The
 * text function that comes with the latest copy is kept for later retranslation. vider empties the
 * list and hides the frame until the next copy arrives.
 */
#include "app/CachedCopiesPanel.h"

#include "app/NoticePanel.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace armorist::app {

CachedCopiesPanel::CachedCopiesPanel(QWidget *parent)
    : QFrame(parent), m_memoCopies(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("pnCopiesCache"));
    peindreAvis(*this, QColor(255, 245, 200));
    m_memoCopies->setObjectName(QStringLiteral("memoCopiesCache"));
    m_memoCopies->setReadOnly(true);
    m_memoCopies->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A whole start-up read from the copies is some thirty lines: a few show, the rest scroll.
    m_memoCopies->setMaximumHeight(m_memoCopies->fontMetrics().lineSpacing() * 4 + 12);
    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(m_memoCopies);
    setVisible(false);
}

void CachedCopiesPanel::ajouter(const net::CachedCopy &copy, results::Textes texte)
{
    m_copies.append(copy);
    m_texte = std::move(texte);
    retraduire();
    setVisible(true);
}

void CachedCopiesPanel::vider()
{
    m_copies.clear();
    m_memoCopies->clear();
    setVisible(false);
}

void CachedCopiesPanel::retraduire()
{
    // Before the first ajouter there is no text function to format rows with, so the memo keeps
    // whatever it already holds.
    if (!m_texte)
        return;
    QStringList lignes;
    for (const net::CachedCopy &copy : std::as_const(m_copies)) {
        lignes << m_texte(287).arg(copy.url, copy.cachedOnText());
    }
    m_memoCopies->setPlainText(lignes.join(u'\n'));
}

} // namespace armorist::app
