/*
 * An always-on-top window shows a step number over a total, with a bar that moves at most once
 * every half second. Work reports through callback(), which sets the total and then hands the step
 * to ProgresPas. The clock behind that throttle can be replaced with setClock, which also restarts
 * the throttle and the bar. A one-second timer started at construction closes the window at its
 * first timeout.
 */
#include "app/ProgressWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace armorist::app {

namespace {

// The shortest gap between two shown steps: a step within 500 ms of the last one shown is dropped.
constexpr qint64 intervalleMs = 500;

qint64 steadyMilliseconds()
{
    // It starts on the first call, so every window reads milliseconds from one shared origin.
    static QElapsedTimer origin = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return origin.elapsed();
}

QLabel *whiteLabel(QWidget *parent, const char *name, const QString &text, int pixelSize, bool bold)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace

ProgressWindow::ProgressWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      m_lbn(whiteLabel(this, "lbn", QStringLiteral("1"), 11, false)),
      m_lbt(whiteLabel(this, "lbt", QStringLiteral("1"), 11, false)), m_Pgz(new QProgressBar(this)),
      m_TimRech(new QTimer(this)), m_clock(steadyMilliseconds)
{
    setObjectName(QStringLiteral("FPgb"));
    setFixedSize(330, 72);
    setAutoFillBackground(true);
    QPalette lime = palette();
    lime.setColor(QPalette::Window, QColor(0x00, 0xff, 0x00));
    setPalette(lime);

    // 370 pixels wide, aligned right: its left 40 pixels fall outside the window.
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(width() - 370, 0, 370, 72);
    image->setPixmap(QPixmap(QStringLiteral(":/pictures/progress.png")));
    image->lower(); // under the labels and the bar

    m_lbn->setGeometry(8, 24, 60, 14);
    m_lbn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel *slash = whiteLabel(this, "lbSlash", QStringLiteral("/"), 16, true);
    slash->move(73, 24);
    slash->adjustSize();
    m_lbt->setGeometry(82, 24, 60, 14);

    m_Pgz->setObjectName(QStringLiteral("Pgz"));
    m_Pgz->setGeometry(8, 56, 200, 10);
    // The bar counts shown steps from 1 to 20 and starts full.
    m_Pgz->setRange(1, 20);
    m_Pgz->setValue(20);
    m_Pgz->setTextVisible(false);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());

    // A window left open closes itself once the event loop runs again.
    m_TimRech->setObjectName(QStringLiteral("TimRech"));
    m_TimRech->setInterval(1000);
    connect(m_TimRech, &QTimer::timeout, this, &ProgressWindow::TimRechTimer);
    m_TimRech->start();

    // So a step reported within half a second of construction is not shown.
    m_dernierPas = m_clock();
}

void ProgressWindow::setClock(Clock clock)
{
    m_clock = std::move(clock);
    m_dernierPas = m_clock();
    // The counter restarts too, so the next shown step puts the bar at 1.
    m_compteur = 0;
}

void ProgressWindow::ProgresTotal(int n)
{
    m_lbt->setText(QString::number(n));
}

void ProgressWindow::ProgresPas(int i)
{
    const qint64 now = m_clock();
    // With the last shown step at 1000 ms, a call at 1500 ms is skipped and a call at 1501 ms is
    // shown.
    if (now - m_dernierPas <= intervalleMs)
        return;
    m_dernierPas = now;
    ++m_compteur;
    // The bar shows how many steps were displayed, not i. After the 20th, the counter goes back to
    // 0, so the next shown step starts the bar again at 1.
    m_Pgz->setValue(m_compteur);
    m_lbn->setText(QString::number(i));
    // Paints at once rather than waiting for the event loop.
    repaint();
    if (m_Pgz->value() >= m_Pgz->maximum())
        m_compteur = 0;
}

std::function<void(int, int)> ProgressWindow::callback()
{
    // Captures this, so the callback must not be called after the window is destroyed.
    return [this](int total, int step) {
        ProgresTotal(total);
        ProgresPas(step);
    };
}

void ProgressWindow::TimRechTimer()
{
    // Stopped so that it fires only once.
    m_TimRech->stop();
    close();
}

} // namespace armorist::app
