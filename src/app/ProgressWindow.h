#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QTimer;

namespace armorist::app {

// TFPgb: the window that a search shows while it runs on the GUI thread. The caller creates
// it, sets its caption, shows it, reports with ProgresTotal and ProgresPas (or hands the
// engine callback() instead) and deletes it at the end.
class ProgressWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressWindow)

  public:
    // Milliseconds from any fixed origin.
    using Clock = std::function<qint64()>;

    explicit ProgressWindow(QWidget *parent = nullptr);

    // The time source of the throttle (a steady clock unless set); restarts the tick count.
    void setClock(Clock clock);

    // lbt shows n.
    void ProgresTotal(int n);
    // At most one tick per half second: the bar moves one of its 20 steps (after the 20th it
    // starts again), lbn shows i, and the window repaints now. Calls in between do nothing.
    void ProgresPas(int i);

    // For the engine, which sees no widget: (total, current item) → ProgresTotal, ProgresPas.
    // Same signature as search::ProgressCallback. Valid while the window lives.
    std::function<void(int total, int step)> callback();

  private:
    void TimRechTimer();

    QLabel *m_lbn;
    QLabel *m_lbt;
    QProgressBar *m_Pgz;
    QTimer *m_TimRech;
    Clock m_clock;
    qint64 m_dernierPas = 0;
    int m_compteur = 0;
};

} // namespace armorist::app
