// The main window shell, on the real widgets: language switching, list layouts, keys, the
// quit question, the About page and a start-up that cannot reach its content.

#include "LoopbackServer.h"
#include "MiniContent.h"
#include "app/LanguageTable.h"
#include "app/MainWindow.h"
#include "app/ProgramInfo.h"
#include "net/Fetcher.h"
#include "net/Settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

using armorist::app::LanguageTable;
using armorist::app::MainWindow;

namespace {

// Every text that the language switch may rewrite, by control or action name.
QMap<QString, QString> textesAffiches(const MainWindow &window)
{
    QMap<QString, QString> texts;
    for (const QAction *action : window.findChildren<QAction *>()) {
        if (action->property("tag").isValid())
            texts.insert(action->objectName(), action->text() + u'|' + action->toolTip());
    }
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->objectName().startsWith(u'w'))
            continue;
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = button->text();
        texts.insert(widget->objectName(), text + u'|' + widget->toolTip());
    }
    return texts;
}

// Runs `action` while a timer waits for the modal message box it opens, hands the box to
// `inspect` and presses `answer`.
void repondre(const std::function<void()> &action, QMessageBox::StandardButton answer,
              const std::function<void(QMessageBox *)> &inspect = {})
{
    bool answered = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || answered)
            return;
        answered = true;
        if (inspect)
            inspect(box);
        box->button(answer)->click();
    });
    poll.start();
    action();
    QTRY_VERIFY_WITH_TIMEOUT(answered, 5000);
}

QLabel *label(const MainWindow &window, const char *name)
{
    return window.findChild<QLabel *>(QLatin1String(name));
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

  private slots:
    void languageRoundTripRestoresEveryText();
    void listLayouts_data();
    void listLayouts();
    void layoutTwoFollowsTheWindowWidth();
    void shiftAndCtrlStates();
    void quitAsksFirst_data();
    void quitAsksFirst();
    void aboutPageShowsVersionAndMemory();
    void startupWithoutContentSaysWhichFilesFailed();
    void startupOnContentOpensOnTheLeftList();
    void closingTheLoadingWindowEndsTheStartup();
};

void TestMainWindow::languageRoundTripRestoresEveryText()
{
    MainWindow window;
    window.cbLGChange(0); // as at start-up: the French texts, then the About page's figures
    auto *cbLG = window.findChild<QComboBox *>(QStringLiteral("cbLG"));
    QVERIFY(cbLG);
    const QMap<QString, QString> french = textesAffiches(window);
    const QString hintMemo =
        window.findChild<QPlainTextEdit *>(QStringLiteral("whRHsimple"))->toolTip();

    LanguageTable english;
    english.setColumn(LanguageTable::English);
    cbLG->setCurrentIndex(1);
    QCOMPARE(window.windowTitle(), QStringLiteral("Choice of the language"));
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("h_LG"))->toolTip(), english.text(20));
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("h_ECRG"))->toolTip(), english.text(53));
    QCOMPARE(label(window, "wcTxt3")->text(), english.text(71));
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("whCBNomsD"))->toolTip(), english.text(54));
    QCOMPARE(label(window, "wcr02")->text(), english.text(102) + QStringLiteral(" ... "));
    QCOMPARE(label(window, "wc_lbTP")->text(), english.text(0)); // no row given yet: row 0
    QVERIFY(label(window, "wclbv")->text().endsWith(armorist::app::programVersion()));
    // A memo is not among the controls that take a hint from the table.
    QCOMPARE(window.findChild<QPlainTextEdit *>(QStringLiteral("whRHsimple"))->toolTip(), hintMemo);
    QVERIFY(textesAffiches(window) != french);

    // Back and forth again: everything as it was, one ellipsis on each criteria label.
    cbLG->setCurrentIndex(0);
    cbLG->setCurrentIndex(1);
    cbLG->setCurrentIndex(0);
    QCOMPARE(window.windowTitle(), QStringLiteral("Choix de la langue"));
    QCOMPARE(textesAffiches(window), french);
    const QList<QLabel *> criteres = window.findChild<QWidget *>(QStringLiteral("pnLstCri"))
                                         ->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(criteres.size(), 12);
    for (const QLabel *critere : criteres) {
        QVERIFY2(critere->text().endsWith(QStringLiteral(" ... ")), qPrintable(critere->text()));
        QCOMPARE(critere->text().count(QStringLiteral(" ... ")), 1);
    }
}

void TestMainWindow::listLayouts_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("left");      // pnLstGsupport width, -1: whatever is left
    QTest::addColumn<int>("right");     // pnLstDsupport width, -1: whatever is left
    QTest::addColumn<int>("listLeft");  // lstBox_G width, -1: not checked
    QTest::addColumn<int>("listRight"); // lstBox_D width, -1: not checked

    QTest::newRow("h_CBL both: (1262 - 62) / 2") << "h_CBL" << 600 << -1 << 160 << 160;
    QTest::newRow("h_LG left only") << "h_LG" << -1 << 8 << 300 << -1;
    QTest::newRow("h_LD right only") << "h_LD" << 8 << -1 << -1 << 300;
    QTest::newRow("h_ECRG shows the right list") << "h_ECRG" << 8 << -1 << -1 << 300;
    QTest::newRow("h_ECRD shows the left list") << "h_ECRD" << -1 << 8 << 300 << -1;
}

void TestMainWindow::listLayouts()
{
    QFETCH(QString, command);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, listLeft);
    QFETCH(int, listRight);

    MainWindow window;
    window.resize(1262, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Start from a layout that the command changes; the toolbar commands from another page.
    window
        .findChild<QAction *>(command == QLatin1String("h_CBL") ? QStringLiteral("h_LG")
                                                                : QStringLiteral("h_CBL"))
        ->trigger();
    if (!command.startsWith(QLatin1String("h_ECR"))) {
        window.findChild<QAction *>(QStringLiteral("h_DHZP"))->trigger();
        QVERIFY(window.bPage2());
    }

    window.findChild<QAction *>(command)->trigger();
    auto *pcMOD = window.findChild<QStackedWidget *>(QStringLiteral("pcMOD"));
    QCOMPARE(pcMOD->currentWidget()->objectName(), QStringLiteral("ot_Listes"));
    QVERIFY(!window.bPage2());
    const auto width = [&window](const char *name) {
        return window.findChild<QWidget *>(QLatin1String(name))->width();
    };
    const int split = width("split3");
    if (left >= 0)
        QCOMPARE(width("pnLstGsupport"), left);
    if (right >= 0)
        QCOMPARE(width("pnLstDsupport"), right);
    // The two panels and the handle fill the splitter.
    QCOMPARE(width("pnLstGsupport") + width("pnLstDsupport") +
                 window.findChild<QSplitter *>(QStringLiteral("split3"))->handleWidth(),
             split);
    if (listLeft >= 0)
        QCOMPARE(width("lstBox_G"), listLeft);
    if (listRight >= 0)
        QCOMPARE(width("lstBox_D"), listRight);
}

void TestMainWindow::layoutTwoFollowsTheWindowWidth()
{
    // Laid out while hidden, as the start-up does.
    MainWindow window;
    window.resize(1000, 700);
    window.findChild<QAction *>(QStringLiteral("h_CBL"))->trigger();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("lstBox_D"))->width(), 160);
    auto *left = window.findChild<QWidget *>(QStringLiteral("pnLstGsupport"));
    QCOMPARE(left->width(), (1000 - 62) / 2);

    window.resize(1463, 700);
    QTRY_COMPARE(left->width(), (1463 - 62) / 2); // 700, rounded toward zero

    // Layout 1 again is kept as set by hand: the command does not reset it.
    window.findChild<QAction *>(QStringLiteral("h_LG"))->trigger();
    auto *split3 = window.findChild<QSplitter *>(QStringLiteral("split3"));
    split3->setSizes({900, split3->width() - split3->handleWidth() - 900});
    window.findChild<QAction *>(QStringLiteral("h_LG"))->trigger();
    QCOMPARE(left->width(), 900);
}

void TestMainWindow::shiftAndCtrlStates()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *target = window.findChild<QWidget *>(QStringLiteral("whcp_EdG"));

    QCOMPARE(window.etatShift(), 1);
    QTest::keyPress(target, Qt::Key_Shift);
    QCOMPARE(window.etatShift(), 10);
    QCOMPARE(window.etatCtrl(), 1);
    QTest::keyPress(target, Qt::Key_Control); // Shift still held
    QCOMPARE(window.etatCtrl(), 5);
    QTest::keyRelease(target, Qt::Key_Shift);
    QCOMPARE(window.etatShift(), 1);
    QCOMPARE(window.etatCtrl(), 5);
    QTest::keyRelease(target, Qt::Key_Control);
    QCOMPARE(window.etatCtrl(), 1);
}

void TestMainWindow::quitAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("No keeps the window") << int(QMessageBox::No) << true;
    QTest::newRow("Yes closes it") << int(QMessageBox::Yes) << false;
}

void TestMainWindow::quitAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, stillOpen);

    MainWindow window;
    window.ChargerVariables();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *pcMOD = window.findChild<QStackedWidget *>(QStringLiteral("pcMOD"));
    window.findChild<QAction *>(QStringLiteral("h_APR"))->trigger();
    QWidget *page = pcMOD->currentWidget();

    QString question;
    repondre([&window] { window.findChild<QAction *>(QStringLiteral("h_FQT"))->trigger(); },
             QMessageBox::StandardButton(answer),
             [&question](QMessageBox *box) { question = box->text(); });
    QCOMPARE(question, window.langue().text(14) + QStringLiteral(" ?"));
    QCOMPARE(window.isVisible(), stillOpen);
    QCOMPARE(pcMOD->currentWidget(), page);
}

void TestMainWindow::aboutPageShowsVersionAndMemory()
{
    MainWindow window;
    window.ChargerVariables();
    window.findChild<QComboBox *>(QStringLiteral("cbLG"))->setCurrentIndex(1); // refreshes it

    QCOMPARE(label(window, "wclbv")->text(),
             window.langue().text(74) + u' ' + armorist::app::programVersion());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"))
                .match(armorist::app::programVersion())
                .hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{1,3} %$"))
                .match(label(window, "lb_UseRes")->text())
                .hasMatch());
    // available / total, one decimal; neither figure is zero on a running system.
    const QRegularExpression figures(QStringLiteral("^([\\d.,]+) / ([\\d.,]+) Mo$"));
    for (const char *name : {"lb_PhysMem", "lb_FreeRes"}) {
        const QRegularExpressionMatch match = figures.match(label(window, name)->text());
        QVERIFY2(match.hasMatch(), qPrintable(label(window, name)->text()));
        QLocale locale;
        QVERIFY(locale.toDouble(match.captured(1)) > 0);
        QVERIFY(locale.toDouble(match.captured(2)) >= locale.toDouble(match.captured(1)));
    }
}

void TestMainWindow::startupWithoutContentSaysWhichFilesFailed()
{
    // A server that has the version list and nothing else, behind a password.
    armorist::testing::LoopbackServer server;
    server.setFile(
        QStringLiteral("logiciels/versions.txt"),
        QByteArrayLiteral("atelier/9.9\r\narmorist\r\narmorist/2.5.1.0\r\narmorist/3.0\r\n"));
    server.setCredentials(QStringLiteral("lecteur"), QStringLiteral("s3cret"));
    armorist::net::Settings settings;
    settings.baseServeur = server.baseUrl();
    settings.versionsUrl = server.baseUrl() + QStringLiteral("logiciels/versions.txt");
    settings.fetch.user = QStringLiteral("lecteur");
    settings.fetch.password = QStringLiteral("s3cret");
    settings.fetch.credentialsOrigin = armorist::net::originOf(server.baseUrl());

    MainWindow window;
    QString message;
    QStringList files;
    QString details;
    repondre(
        [&] {
            QVERIFY(!window.demarrer(settings));
            QVERIFY(QApplication::overrideCursor() == nullptr);
        },
        QMessageBox::Ok,
        [&](QMessageBox *box) {
            message = box->text();
            files = box->informativeText().split(u'\n');
            details = box->detailedText();
        });

    QCOMPARE(message, window.langue().text(147));
    QCOMPARE(files.size(), 20);
    QVERIFY(files.contains(server.baseUrl() + QStringLiteral("integral/armorist/bases/ARX104")));
    QVERIFY(
        files.contains(server.baseUrl() + QStringLiteral("integral/armorist/dessins/motslst.txt")));
    QVERIFY(!details.isEmpty());
    QVERIFY(!details.contains(QStringLiteral("s3cret")));
    QCOMPARE(window.vversdis(), QStringLiteral("2.5.1.0"));
    QCOMPARE(label(window, "lbvvers")->text(), QStringLiteral("2.5.1.0"));

    // The window still opens.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QWidget *top : QApplication::topLevelWidgets())
        QVERIFY(top->objectName() != QLatin1String("FCHG")); // the loading window is gone
}

void TestMainWindow::startupOnContentOpensOnTheLeftList()
{
    armorist::testing::LoopbackServer server;
    armorist::testing::MiniContent::make().serve(server);
    server.setFile(QStringLiteral("logiciels/versions.txt"), QByteArrayLiteral("armorist/0.9\n"));
    armorist::net::Settings settings;
    settings.baseServeur = server.baseUrl();
    settings.versionsUrl = server.baseUrl() + QStringLiteral("logiciels/versions.txt");

    MainWindow window;
    QVERIFY(window.demarrer(settings));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(window.vversdis(), QStringLiteral("0.9"));
    QVERIFY(window.windowState() & Qt::WindowMaximized);
    QCOMPARE(window.windowTitle(), QStringLiteral("ARMORIST"));
    // Two armorials of 2 and 3 families.
    const QString familles = QStringLiteral("5") + window.langue().text(139);
    QCOMPARE(label(window, "lbg_NF")->text(), familles);
    QCOMPARE(label(window, "lbd_NF")->text(), familles);
    QCOMPARE(label(window, "wc_lbTP")->text(), window.langue().text(102));
    QCOMPARE(label(window, "wc_lbTP")->property("tag").toInt(), 102);
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("zsh50"))->isHidden());
    QCOMPARE(
        window.findChild<QStackedWidget *>(QStringLiteral("pcCRI"))->currentWidget()->objectName(),
        QStringLiteral("ot_R02"));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    QVERIFY(QApplication::activeModalWidget() == nullptr); // no failure to report
    QCOMPARE(
        window.findChild<QStackedWidget *>(QStringLiteral("pcMOD"))->currentWidget()->objectName(),
        QStringLiteral("ot_Listes"));
    // The left list alone, the right one collapsed to its strip.
    QTRY_COMPARE(window.findChild<QWidget *>(QStringLiteral("pnLstDsupport"))->width(), 8);
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("lstBox_G"))->width(), 300);
    // The list of works is written at every resize, sorted.
    QCOMPARE(window.findChild<QTextEdit *>(QStringLiteral("re_Armorx"))->toPlainText(),
             QStringLiteral("BRET\nCENT"));
}

void TestMainWindow::closingTheLoadingWindowEndsTheStartup()
{
    // The first base file trickles in for a minute; the user closes the loading window.
    armorist::testing::LoopbackServer server;
    armorist::testing::MiniContent::make().serve(server);
    server.setTrickle(QStringLiteral("integral/armorist/bases/ARX102"), 60);
    armorist::net::Settings settings;
    settings.baseServeur = server.baseUrl();
    settings.versionsUrl = server.baseUrl() + QStringLiteral("logiciels/versions.txt");

    MainWindow window;
    QTimer::singleShot(1000, [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("FCHG"))
                top->close();
        }
    });
    QElapsedTimer clock;
    clock.start();
    window.demarrer(settings);
    QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(window.demarrageInterrompu());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QTest::qWait(50);
    QVERIFY(QApplication::activeModalWidget() == nullptr); // quitting is no failure to report
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_mainwindow.moc"
