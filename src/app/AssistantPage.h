#pragma once

#include <QWidget>

class QLabel;
class QStackedWidget;

namespace armorist::app {

// ot_Assist: the frame of the search assistant. The criteria list pnLstCri (check boxes
// ck01 … ck16, labels wcr01 … wcr16 under the instruction wcp00lb01), the title wc_lbTP and
// the criteria pages of pcCRI (ot_R01 … ot_R16, no tab headers). The pages' content and the
// handlers belong to the assistant.
class AssistantPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AssistantPage)

  public:
    explicit AssistantPage(QWidget *parent = nullptr);

    QStackedWidget *pcCRI() const { return m_pcCRI; }
    QLabel *titre() const { return m_wc_lbTP; }

  private:
    QLabel *m_wc_lbTP;
    QStackedWidget *m_pcCRI;
};

} // namespace armorist::app
