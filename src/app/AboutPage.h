#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

namespace armorist::app {

// ot_ApCL: the program's version and the server's, the memory figures, and the language box
// cbLG.
class AboutPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutPage)

  public:
    explicit AboutPage(QWidget *parent = nullptr);

    QComboBox *cbLG() const { return m_cbLG; }

    // ANEX_InfosMemoire: wclbv gets versionCaption (row 74), a space and the program's
    // version; the memory labels get the system's figures of the moment.
    void ANEX_InfosMemoire(const QString &versionCaption);
    // lbvvers: the version that the server offers (empty when its list does not say).
    void setVersionServeur(const QString &vversdis);

  private:
    QLabel *m_wclbv;
    QLabel *m_lbvvers;
    QLabel *m_lb_PhysMem;
    QLabel *m_lb_FreeRes;
    QLabel *m_lb_UseRes;
    QComboBox *m_cbLG;
};

} // namespace armorist::app
