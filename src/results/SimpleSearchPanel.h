#pragma once

#include <QFrame>

class QAction;
class QPlainTextEdit;
class QToolButton;

namespace armorist::results {

// pnl_rchsim, above the family lists: the memo whRHsimple, whose words are searched as blazon
// words, and its button x_RHbtDc (action h_btDirect). The button is enabled while the memo
// holds text; Enter in the memo searches even when it is not, and makes no new line.
class SimpleSearchPanel final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimpleSearchPanel)

  public:
    explicit SimpleSearchPanel(QWidget *parent = nullptr);

    QPlainTextEdit *whRHsimple() const { return m_whRHsimple; }

  signals:
    // h_btDirect: search the memo's text.
    void rechercher(const QString &texte);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void suivreTexte();

    QPlainTextEdit *m_whRHsimple;
    QAction *m_h_btDirect;
    QToolButton *m_x_RHbtDc;
};

} // namespace armorist::results
