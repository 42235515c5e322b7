/*
 * Builds a framed row of a multi-line memo and a square tool button, the button driven by one
 * action. Triggering the action emits rechercher with the memo's text. An event filter on the memo
 * and its viewport keeps the action enabled only while the memo holds text. The same filter turns
 * Return and Enter in the memo into a search.
 */
#include "results/SimpleSearchPanel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QToolButton>

namespace armorist::results {

SimpleSearchPanel::SimpleSearchPanel(QWidget *parent)
    : QFrame(parent), m_whRHsimple(new QPlainTextEdit(this)),
      m_h_btDirect(new QAction(QIcon(QStringLiteral(":/icons/system-search-symbolic.svg")),
                               QString(), this)),
      m_x_RHbtDc(new QToolButton(this))
{
    setObjectName(QStringLiteral("pnl_rchsim"));
    setFrameShape(QFrame::StyledPanel);

    // The memo keeps the hint of the window design in every language.
    const QString invite = QStringLiteral("Saisissez ou collez les mots critères de recherche");
    m_whRHsimple->setObjectName(QStringLiteral("whRHsimple"));
    m_whRHsimple->setToolTip(invite);
    m_whRHsimple->setPlaceholderText(invite);
    m_whRHsimple->setFixedHeight(60);
    // Keys arrive at the memo and mouse releases at its viewport, so the filter watches both.
    m_whRHsimple->installEventFilter(this);
    m_whRHsimple->viewport()->installEventFilter(this);

    m_h_btDirect->setObjectName(QStringLiteral("h_btDirect"));
    // The tag is the language-table row of the action's hint, as with actionEtiquetee.
    m_h_btDirect->setProperty("tag", 30);
    // Disabled until suivreTexte finds text in the memo.
    m_h_btDirect->setEnabled(false);
    connect(m_h_btDirect, &QAction::triggered, this,
            [this] { emit rechercher(m_whRHsimple->toPlainText()); });
    m_x_RHbtDc->setObjectName(QStringLiteral("x_RHbtDc"));
    m_x_RHbtDc->setDefaultAction(m_h_btDirect);
    m_x_RHbtDc->setIconSize(QSize(32, 32));
    m_x_RHbtDc->setFixedSize(60, 60);

    auto *ligne = new QHBoxLayout(this);
    ligne->setContentsMargins(4, 4, 4, 4);
    ligne->addWidget(m_whRHsimple, 1);
    ligne->addWidget(m_x_RHbtDc);
}

void SimpleSearchPanel::suivreTexte()
{
    // Only an empty text disables the button; spaces or line breaks alone still enable it.
    m_h_btDirect->setEnabled(!m_whRHsimple->toPlainText().isEmpty());
}

bool SimpleSearchPanel::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == m_whRHsimple) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Also with the button disabled: an empty text then finds nothing.
                emit rechercher(m_whRHsimple->toPlainText());
                return true;
            }
        }
        break;
    case QEvent::KeyRelease:
        // Any key release on the memo or its viewport rechecks the text. Typing, deleting and
        // pasting from the keyboard all update the button this way.
        suivreTexte();
        break;
    case QEvent::MouseButtonRelease:
        // Once the memo has handled the release: a text pasted with the mouse is then in.
        QMetaObject::invokeMethod(this, &SimpleSearchPanel::suivreTexte, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    // Every event, including the ones handled above except Return and Enter, still goes on to the
    // memo.
    return QFrame::eventFilter(watched, event);
}

} // namespace armorist::results
