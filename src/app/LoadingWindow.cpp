/*
 * Builds a fixed-size white window with a background picture, a bold message label and a 30-step
 * bar, then drives it by hand during start-up. montrer centres the window and waits for it to be
 * exposed. Avance moves the bar and repaints. interrompu processes non-input events at most every
 * 100 ms and reports whether closeEvent has set m_ferme.
 */
#include "app/LoadingWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace armorist::app {

namespace {
constexpr QSize clientSize(576, 109);
} // namespace

LoadingWindow::LoadingWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint),
      m_lbmes(new QLabel(this)), m_pgB(new QProgressBar(this))
{
    setObjectName(QStringLiteral("FCHG"));
    setFixedSize(clientSize);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image"));
    image->setGeometry(QRect(QPoint(0, 0), clientSize));
    image->setScaledContents(true);
    image->setPixmap(QPixmap(QStringLiteral(":/pictures/loading.png")));
    image->lower(); // under the message and the bar

    m_lbmes->setObjectName(QStringLiteral("lbmes"));
    m_lbmes->setGeometry(10, 72, 560, 18);
    QFont bold = m_lbmes->font();
    bold.setBold(true);
    bold.setPixelSize(13);
    m_lbmes->setFont(bold);
    QPalette black = m_lbmes->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    m_lbmes->setPalette(black);

    m_pgB->setObjectName(QStringLiteral("pgB"));
    m_pgB->setGeometry(8, 95, 300, 8);
    m_pgB->setRange(0, 30);
    m_pgB->setValue(0);
    m_pgB->setTextVisible(false);
}

void LoadingWindow::montrer()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // For 576 by 109, rect().center() is (287, 54), so the top left lands that far up and left of
    // the screen's centre.
    move(screen.center() - rect().center());
    show();
    // Exposure comes as an event from the display; with no event loop running yet, let the
    // window manager and the X server answer before the first step paints.
    const QDeadlineTimer deadline(2000);
    // Gives up after two seconds, so a display that never reports exposure cannot block the
    // start-up.
    while (!windowHandle()->isExposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    repaint();
}

void LoadingWindow::Avance(const QString &message, bool showText)
{
    if (showText)
        m_lbmes->setText(message + QStringLiteral(" ... "));
    const int next = m_pgB->value() + 1;
    // Example: at 30, the maximum, the next step goes back to 0.
    m_pgB->setValue(next > m_pgB->maximum() ? m_pgB->minimum() : next);
    repaint();
    interrompu();
}

bool LoadingWindow::interrompu()
{
    // Mouse and keys stay out: the main window behind is not built yet.
    if (!m_ferme && (!m_dernierTour.isValid() || m_dernierTour.hasExpired(100))) {
        // The timer restarts before events are processed, which spaces out the processing when
        // steps come quickly.
        m_dernierTour.start();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return m_ferme;
}

void LoadingWindow::closeEvent(QCloseEvent *event)
{
    // Once this is set, interrompu stops processing events and returns true on every call.
    m_ferme = true;
    QWidget::closeEvent(event);
}

} // namespace armorist::app
