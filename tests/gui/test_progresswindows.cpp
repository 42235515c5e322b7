// The loading and progress windows, on the real widgets.

#include "app/LoadingWindow.h"
#include "app/ProgressWindow.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

using armorist::app::LoadingWindow;
using armorist::app::ProgressWindow;

// Finds the bars and labels by object name and checks their values and texts after each call.
class TestProgressWindows : public QObject
{
    Q_OBJECT

  private slots:
    void loadingBarWrapsAndKeepsText();
    void progresPasThrottlesAndWraps();
    void engineCallbackDrivesTheWindow();
    void openWindowClosesItselfOnceTheLoopRuns();
};

void TestProgressWindows::loadingBarWrapsAndKeepsText()
{
    LoadingWindow window;
    window.montrer();
    auto *pgB = window.findChild<QProgressBar *>(QStringLiteral("pgB"));
    auto *lbmes = window.findChild<QLabel *>(QStringLiteral("lbmes"));
    QVERIFY(pgB && lbmes);
    // The checks below use childAt to make sure that each widget is the one hit at its own place,
    // above the picture.
    QCOMPARE(window.size(), QSize(576, 109));
    // The picture lies under the message and the bar.
    QCOMPARE(window.childAt(pgB->geometry().center()), pgB);
    QCOMPARE(window.childAt(lbmes->geometry().topLeft() + QPoint(2, 2)), lbmes);

    // A call with true replaces the message with the text plus " ... " and moves the bar one step,
    // here from 0 to 1.
    window.Avance(QStringLiteral("Chargement des tables"), true);
    QCOMPARE(lbmes->text(), QStringLiteral("Chargement des tables ... "));
    QCOMPARE(pgB->value(), 1);

    // Steps without text move the bar only; past 30 it starts again from 0.
    for (int step = 2; step <= 30; ++step)
        window.Avance(QStringLiteral("ignored"), false);
    QCOMPARE(pgB->value(), 30);
    QCOMPARE(lbmes->text(), QStringLiteral("Chargement des tables ... "));
    // The bar runs through 31 values, 0 to 30, so the step after 30 gives 0 and the next one gives
    // 1.
    window.Avance({}, false);
    QCOMPARE(pgB->value(), 0);
    window.Avance({}, false);
    QCOMPARE(pgB->value(), 1);
}

void TestProgressWindows::progresPasThrottlesAndWraps()
{
    ProgressWindow window;
    qint64 now = 10'000;
    // The lambda holds now by reference, so each assignment to now moves the window's clock and
    // the half-second throttle can be tested without waiting.
    window.setClock([&now] { return now; });
    auto *Pgz = window.findChild<QProgressBar *>(QStringLiteral("Pgz"));
    auto *lbn = window.findChild<QLabel *>(QStringLiteral("lbn"));
    auto *lbt = window.findChild<QLabel *>(QStringLiteral("lbt"));
    QVERIFY(Pgz && lbn && lbt);
    // Before any accepted step the bar shows 20. The first accepted tick below brings it to 1, and
    // 94 checks that 1 is its minimum.
    QCOMPARE(Pgz->value(), 20);
    for (QWidget *shown :
         {static_cast<QWidget *>(Pgz), static_cast<QWidget *>(lbn), static_cast<QWidget *>(lbt)})
        QCOMPARE(window.childAt(shown->geometry().center()), shown);

    window.ProgresTotal(250'000);
    QCOMPARE(lbt->text(), QStringLiteral("250000"));

    // 1000 calls spread over 0.4 s change nothing.
    for (int i = 0; i < 1000; ++i) {
        // Integer division spreads i = 0..999 over 10000..10400, for example i = 999 gives 10000 +
        // 399600 / 999 = 10400.
        now = 10'000 + i * 400 / 999;
        window.ProgresPas(i);
    }
    QCOMPARE(now, 10'400);
    QCOMPARE(Pgz->value(), 20);
    QCOMPARE(lbn->text(), QStringLiteral("1"));

    // Exactly half a second is not yet more than half a second.
    now = 10'500;
    window.ProgresPas(77);
    QCOMPARE(lbn->text(), QStringLiteral("1"));

    // The first tick comes at 11001, and each later one comes 501 ms after the tick before it. The
    // bar counts 1 to 20, and the 21st tick wraps it back to 1.
    for (int tick = 1; tick <= 21; ++tick) {
        now += 501;
        window.ProgresPas(tick * 100);
        const int expected = tick <= 20 ? tick : 1; // the 21st tick starts again at the minimum
        QCOMPARE(Pgz->value(), expected);
        QCOMPARE(lbn->text(), QString::number(tick * 100));
        // Calls right after a tick are ignored.
        window.ProgresPas(tick * 100 + 1);
        QCOMPARE(lbn->text(), QString::number(tick * 100));
    }
    QCOMPARE(Pgz->value(), Pgz->minimum());
}

void TestProgressWindows::engineCallbackDrivesTheWindow()
{
    ProgressWindow window;
    qint64 now = 0;
    window.setClock([&now] { return now; });
    // The callback takes (total, done): the total goes to lbt and the done count goes to lbn,
    // under the same throttle as ProgresPas.
    const std::function<void(int, int)> progress = window.callback();

    progress(4000, 0);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lbt"))->text(), QStringLiteral("4000"));
    // 600 ms after the start is more than half a second, so this call is shown, and the bar moves
    // from 20 to 1.
    now = 600;
    progress(4000, 1024);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lbn"))->text(), QStringLiteral("1024"));
    QCOMPARE(window.findChild<QProgressBar *>(QStringLiteral("Pgz"))->value(), 1);
}

void TestProgressWindows::openWindowClosesItselfOnceTheLoopRuns()
{
    ProgressWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // QTRY_VERIFY keeps the event loop running while it polls, and that loop is what lets the
    // window hide itself within the 3 s.
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 3000);
}

int main(int argc, char *argv[])
{
    // The offscreen platform lets the widgets run without a display. A platform chosen by the
    // caller is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestProgressWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_progresswindows.moc"
