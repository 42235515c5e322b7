#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace armorist::app {

// TFCHG: the small window that shows the start-up's progress while the main window is being
// built. Nothing processes events meanwhile, so every step repaints it explicitly.
class LoadingWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoadingWindow)

  public:
    explicit LoadingWindow(QWidget *parent = nullptr);

    // Shows the window centred on the screen and waits (briefly) until the display has mapped
    // it, so that the repaints of the steps reach the screen.
    void montrer();

    // One step: the message (when shown) followed by " ... " in lbmes, the bar one step on
    // (past its end it starts again from the left), and a repaint now.
    void Avance(const QString &message, bool showText);

    // True once the user has closed the window: the start-up is to end. No event loop runs
    // yet, so each call lets the window system deliver a close (at most every 100 ms).
    bool interrompu();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    QLabel *m_lbmes;
    QProgressBar *m_pgB;
    QElapsedTimer m_dernierTour;
    bool m_ferme = false;
};

} // namespace armorist::app
