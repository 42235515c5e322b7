// The main window shell, on the real widgets: language switching (Qt's own texts included),
// list layouts, keys and shortcuts, the quit question, the About page, a start-up that cannot
// reach its content and its retry, and the interface state kept between runs.

#include "LoopbackServer.h"
#include "MiniContent.h"
#include "app/LanguageTable.h"
#include "app/ListsPage.h"
#include "app/MainWindow.h"
#include "app/ProgramInfo.h"
#include "drawings/DrawingSearchPanel.h"
#include "net/Fetcher.h"
#include "net/Settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QWebEngineView>
#include <QtTest>

#include <functional>

using armorist::app::LanguageTable;
using armorist::app::MainWindow;

namespace {

// Every text that the language switch may rewrite, by control or action name.
QMap<QString, QString> textesAffiches(const MainWindow &window)
{
    // Keys are object names, so two controls sharing a name keep only the last one seen. Each
    // value joins the visible text and the tooltip with '|', so one comparison covers both.
    QMap<QString, QString> texts;
    for (const QAction *action : window.findChildren<QAction *>()) {
        // Only actions that carry a "tag" property are kept; any other action is left out of the
        // snapshot.
        if (action->property("tag").isValid())
            texts.insert(action->objectName(), action->text() + u'|' + action->toolTip());
    }
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        // Only widgets whose object name starts with 'w' are collected; all others are skipped.
        if (!widget->objectName().startsWith(u'w'))
            continue;
        // A widget that is neither a label nor a button adds an empty text, so only its tooltip
        // takes part in the comparison.
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = button->text();
        // For example, a label reading "Fichier" with no tooltip is stored as "Fichier|".
        texts.insert(widget->objectName(), text + u'|' + widget->toolTip());
    }
    return texts;
}

// Runs `action` while a timer waits for the modal message box it opens, hands the box to
// `inspect` and presses `answer`.
void repondre(const std::function<void()> &action, QMessageBox::StandardButton answer,
              const std::function<void(QMessageBox *)> &inspect = {})
{
    // This flag stops a second click if the same box is still the active modal widget on the next
    // tick, before it has closed.
    bool answered = false;
    // The timer lives on this frame and fires inside the nested event loop that the modal box runs
    // while action() blocks. That is why polling can reach a box that action() is still waiting
    // on.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || answered)
            return;
        answered = true;
        if (inspect)
            inspect(box);
        // Clicking the chosen standard button closes the box and lets action() return.
        box->button(answer)->click();
    });
    // The timer is started before action() so that it is already running when the modal loop
    // begins.
    poll.start();
    action();
    // If action() never opened a box, answered stays false and the test fails after 5 seconds.
    // QTRY also keeps processing events while it waits.
    QTRY_VERIFY_WITH_TIMEOUT(answered, 5000);
}

// The label is looked up by object name among all descendants of the window, not only its direct
// children.
QLabel *label(const MainWindow &window, const char *name)
{
    return window.findChild<QLabel *>(QLatin1String(name));
}

// The small content of the database tests, on a loopback server.
armorist::net::Settings reglages(const armorist::testing::LoopbackServer &server)
{
    // Default settings, apart from the base address and the version-list address, which both point
    // at the loopback server.
    armorist::net::Settings settings;
    settings.baseServeur = server.baseUrl();
    settings.versionsUrl = server.baseUrl() + QStringLiteral("logiciels/versions.txt");
    return settings;
}

} // namespace

// Each private slot is a test. QtTest feeds the rows of every _data slot to the test of the same
// name, and calls init before each test.
class TestMainWindow : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void languageRoundTripRestoresEveryText();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();
    void listLayouts_data();
    void listLayouts();
    void layoutTwoFollowsTheWindowWidth();
    void shiftAndCtrlStates();
    void quitAsksFirst_data();
    void quitAsksFirst();
    void aboutPageShowsVersionAndMemory();
    void startupWithoutContentSaysWhichFilesFailed();
    void startupOnContentOpensOnTheLeftList();
    void shortcuts_data();
    void shortcuts();
    void interfaceKeptBetweenRuns();
    void drawingSearchesAndDictionaryInTheWindow();
    void closingTheLoadingWindowEndsTheStartup();
    void startupFromCopiesSaysWhichFilesAreNotCurrent();
};

// Because init runs before every test, no test starts from interface state saved by an earlier
// one. interfaceKeptBetweenRuns builds both of its windows inside one test for this reason.
void TestMainWindow::init()
{
    // Every test starts as a first run.
    QFile::remove(armorist::net::interfaceSettingsPath());
}

void TestMainWindow::languageRoundTripRestoresEveryText()
{
    MainWindow window;
    window.cbLGChange(0); // as at start-up: the French texts, then the About page's figures
    // Index 0 of this combo gives the French texts and index 1 the English ones, as the checked
    // window titles show.
    auto *cbLG = window.findChild<QComboBox *>(QStringLiteral("cbLG"));
    QVERIFY(cbLG);
    // A snapshot of the French texts, compared again after the round trip.
    const QMap<QString, QString> french = textesAffiches(window);
    const QString hintMemo =
        window.findChild<QPlainTextEdit *>(QStringLiteral("whRHsimple"))->toolTip();

    // A separate table set to the English column gives the expected strings without going through
    // the window.
    LanguageTable english;
    english.setColumn(LanguageTable::English);
    cbLG->setCurrentIndex(1);
    // Changing the combo index is enough to run the window's whole language switch.
    QCOMPARE(window.windowTitle(), QStringLiteral("Choice of the language"));
    // The hint of a command with a shortcut names it.
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("h_LG"))->toolTip(),
             english.text(20) + QStringLiteral(" (Ctrl+1)"));
    // h_ECRG has no shortcut, so its hint is the bare table text, with no " (Ctrl+…)" suffix.
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("h_ECRG"))->toolTip(), english.text(53));
    QCOMPARE(label(window, "wcTxt3")->text(), english.text(71));
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("whCBNomsD"))->toolTip(), english.text(54));
    QCOMPARE(label(window, "wcr02")->text(), english.text(102) + QStringLiteral(" ... "));
    QCOMPARE(label(window, "wc_lbTP")->text(), english.text(0)); // no row given yet: row 0
    // Only the version at the end is checked; the words in front of it come from the language
    // table.
    QVERIFY(label(window, "wclbv")->text().endsWith(armorist::app::programVersion()));
    // A memo is not among the controls that take a hint from the table.
    QCOMPARE(window.findChild<QPlainTextEdit *>(QStringLiteral("whRHsimple"))->toolTip(), hintMemo);
    // This guard keeps the later equality from passing trivially, for example if switching
    // language changed nothing.
    QVERIFY(textesAffiches(window) != french);

    // Back and forth again: everything as it was, one ellipsis on each criteria label.
    cbLG->setCurrentIndex(0);
    // Extra switches back and forth. A switch that appended " ... " again instead of rebuilding
    // the text would leave two ellipses, which the count check below catches.
    cbLG->setCurrentIndex(1);
    cbLG->setCurrentIndex(0);
    QCOMPARE(window.windowTitle(), QStringLiteral("Choix de la langue"));
    QCOMPARE(textesAffiches(window), french);
    // Only direct children of pnLstCri are taken, so labels nested deeper in the panel are not
    // counted.
    const QList<QLabel *> criteres = window.findChild<QWidget *>(QStringLiteral("pnLstCri"))
                                         ->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    // Exactly 12 criteria labels are expected directly under the panel.
    QCOMPARE(criteres.size(), 12);
    for (const QLabel *critere : criteres) {
        QVERIFY2(critere->text().endsWith(QStringLiteral(" ... ")), qPrintable(critere->text()));
        QCOMPARE(critere->text().count(QStringLiteral(" ... ")), 1);
    }
}

void TestMainWindow::qtTextsFollowTheLanguage_data()
{
    // Each row gives a combo index, the expected Yes and No button texts, and Qt's name for the
    // Ctrl key in that language.
    QTest::addColumn<int>("langue");
    QTest::addColumn<QString>("oui");
    QTest::addColumn<QString>("non");
    QTest::addColumn<QString>("touche"); // how Qt names the Ctrl key
    QTest::newRow("Français") << 0 << "&Oui"
                              << "&Non"
                              << "Ctrl";
    QTest::newRow("Deutsch") << 3 << "&Ja"
                             << "&Nein"
                             << "Strg";
    QTest::newRow("back to English") << 1 << "&Yes"
                                     << "&No"
                                     << "Ctrl";
}

void TestMainWindow::qtTextsFollowTheLanguage()
{
    QFETCH(int, langue);
    QFETCH(QString, oui);
    QFETCH(QString, non);
    QFETCH(QString, touche);

    MainWindow window;
    // Switching to index 3 first means the French and English rows check that Qt's own texts come
    // back after German, and do not just stay as first loaded.
    window.findChild<QComboBox *>(QStringLiteral("cbLG"))->setCurrentIndex(3);
    window.findChild<QComboBox *>(QStringLiteral("cbLG"))->setCurrentIndex(langue);
    // The window is shown and exposed before the quit question is raised from it.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList boutons;
    // h_FQT raises the quit question. Answering No keeps the window for the hint check that
    // follows.
    repondre([&window] { window.findChild<QAction *>(QStringLiteral("h_FQT"))->trigger(); },
             QMessageBox::No,
             [&boutons](QMessageBox *box) {
                 boutons << box->button(QMessageBox::Yes)->text()
                         << box->button(QMessageBox::No)->text();
             });
    // The braced list is in parentheses so that its comma is not read as a macro argument
    // separator.
    QCOMPARE(boutons, (QStringList{oui, non}));
    // Key names in the hints too.
    QVERIFY2(window.findChild<QAction *>(QStringLiteral("h_FQT"))
                 ->toolTip()
                 .endsWith(QStringLiteral(" (") + touche + QStringLiteral("+Q)")),
             qPrintable(window.findChild<QAction *>(QStringLiteral("h_FQT"))->toolTip()));
}

void TestMainWindow::listLayouts_data()
{
    // Expected widths; -1 in any column means that width is not checked.
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("left");      // pnLstGsupport width, -1: whatever is left
    QTest::addColumn<int>("right");     // pnLstDsupport width, -1: whatever is left
    QTest::addColumn<int>("listLeft");  // lstBox_G width, -1: not checked
    QTest::addColumn<int>("listRight"); // lstBox_D width, -1: not checked

    // With the window 1262 wide: (1262 - 62) / 2 = 600 for the left panel, and each list is 160.
    QTest::newRow("h_CBL both: (1262 - 62) / 2") << "h_CBL" << 600 << -1 << 160 << 160;
    // Layout 1 collapses the right panel to an 8-pixel strip and gives the left list a width of
    // 300.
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
    // A width of 1262 is the figure the first row's arithmetic is based on.
    window.resize(1262, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Start from a layout that the command changes; the toolbar commands from another page.
    window
        .findChild<QAction *>(command == QLatin1String("h_CBL") ? QStringLiteral("h_LG")
                                                                : QStringLiteral("h_CBL"))
        ->trigger();
    // For the commands other than h_ECR…, h_DHZP first moves to page 2. The check that bPage2 is
    // false afterwards then proves the command comes back to the lists.
    if (!command.startsWith(QLatin1String("h_ECR"))) {
        window.findChild<QAction *>(QStringLiteral("h_DHZP"))->trigger();
        QVERIFY(window.bPage2());
    }

    window.findChild<QAction *>(command)->trigger();
    auto *pcMOD = window.findChild<QStackedWidget *>(QStringLiteral("pcMOD"));
    // Every command in the table ends on the ot_Listes page, whichever page it starts from.
    QCOMPARE(pcMOD->currentWidget()->objectName(), QStringLiteral("ot_Listes"));
    QVERIFY(!window.bPage2());
    // Looks the widget up by name on each call and returns its current width.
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
    // The size is set and the layout command run before show, so the layout is computed while the
    // window is hidden.
    window.resize(1000, 700);
    window.findChild<QAction *>(QStringLiteral("h_CBL"))->trigger();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A list width of 160 shows that layout 2 was applied even though the window was hidden.
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("lstBox_D"))->width(), 160);
    auto *left = window.findChild<QWidget *>(QStringLiteral("pnLstGsupport"));
    // (1000 - 62) / 2 = 938 / 2 = 469.
    QCOMPARE(left->width(), (1000 - 62) / 2);

    window.resize(1463, 700);
    // QTRY is needed because the new size reaches the splitter through events. 1401 / 2 = 700 in
    // integer division.
    QTRY_COMPARE(left->width(), (1463 - 62) / 2); // 700, rounded toward zero

    // Layout 1 again is kept as set by hand: the command does not reset it.
    window.findChild<QAction *>(QStringLiteral("h_LG"))->trigger();
    auto *split3 = window.findChild<QSplitter *>(QStringLiteral("split3"));
    // 900 for the left panel and the rest for the right, so the two panels and the handle still
    // fill split3.
    split3->setSizes({900, split3->width() - split3->handleWidth() - 900});
    // Running h_LG again while layout 1 is already on must leave the sizes set by hand, so the
    // left panel stays at 900.
    window.findChild<QAction *>(QStringLiteral("h_LG"))->trigger();
    QCOMPARE(left->width(), 900);
}

void TestMainWindow::shiftAndCtrlStates()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The key events go to this child widget, yet the window's Shift and Ctrl states follow them.
    QWidget *target = window.findChild<QWidget *>(QStringLiteral("whcp_EdG"));

    // The state reads 1 while Shift is up and 10 once it is pressed; Ctrl reads 1 while up and 5
    // while down.
    QCOMPARE(window.etatShift(), 1);
    QTest::keyPress(target, Qt::Key_Shift);
    QCOMPARE(window.etatShift(), 10);
    QCOMPARE(window.etatCtrl(), 1);
    QTest::keyPress(target, Qt::Key_Control); // Shift still held
    QCOMPARE(window.etatCtrl(), 5);
    QTest::keyRelease(target, Qt::Key_Shift);
    QCOMPARE(window.etatShift(), 1);
    // Releasing Shift leaves the Ctrl state at 5, so the two keys are tracked separately.
    QCOMPARE(window.etatCtrl(), 5);
    QTest::keyRelease(target, Qt::Key_Control);
    QCOMPARE(window.etatCtrl(), 1);
}

void TestMainWindow::quitAsksFirst_data()
{
    // The answer is stored as an int and cast back to a StandardButton when the box is answered.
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
    // The page reached with h_APR is recorded so the test can show that answering the question
    // never changes page.
    window.findChild<QAction *>(QStringLiteral("h_APR"))->trigger();
    QWidget *page = pcMOD->currentWidget();

    QString question;
    QAbstractButton *parDefaut = nullptr;
    QAbstractButton *non = nullptr;
    repondre([&window] { window.findChild<QAction *>(QStringLiteral("h_FQT"))->trigger(); },
             QMessageBox::StandardButton(answer),
             [&](QMessageBox *box) {
                 question = box->text();
                 parDefaut = box->defaultButton();
                 non = box->button(QMessageBox::No);
             });
    // The question is row 14 of the current language table followed by " ?".
    QCOMPARE(question, window.langue().text(14) + QStringLiteral(" ?"));
    // No is the default button; this is checked for both rows, whatever the answer given.
    QCOMPARE(parDefaut, non); // Enter keeps the program running
    // Yes hides the window; No leaves it visible.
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
    // The version must be four numbers separated by dots, for example 2.5.1.0.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"))
                .match(armorist::app::programVersion())
                .hasMatch());
    // One to three digits, a space and a percent sign.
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
        // The second figure, the total, may not be smaller than the first, the available amount.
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
    // The server requires these credentials. The settings carry the same user and password, tied
    // to the server's origin by originOf.
    server.setCredentials(QStringLiteral("lecteur"), QStringLiteral("s3cret"));
    armorist::net::Settings settings = reglages(server);
    settings.fetch.user = QStringLiteral("lecteur");
    settings.fetch.password = QStringLiteral("s3cret");
    settings.fetch.credentialsOrigin = armorist::net::originOf(server.baseUrl());

    MainWindow window;
    QStringList boites;
    // Any message box that appears is recorded and closed so it cannot block demarrer. An empty
    // list later proves none appeared.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&boites] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boites << box->text();
            box->close();
        }
    });
    poll.start(20);
    // demarrer returns false when the content cannot be fetched, yet it has already read the
    // version list.
    QVERIFY(!window.demarrer(settings));
    // No override cursor is left on the application after a failed start.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(window.vversdis(), QStringLiteral("2.5.1.0"));
    QCOMPARE(label(window, "lbvvers")->text(), QStringLiteral("2.5.1.0"));

    // The window opens on the lists and says, in itself, what failed and what to check.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A short wait gives any deferred box time to open before the list of boxes is checked.
    QTest::qWait(50);
    QVERIFY(boites.isEmpty());
    // No top-level widget may still be named FCHG.
    for (const QWidget *top : QApplication::topLevelWidgets())
        QVERIFY(top->objectName() != QLatin1String("FCHG")); // the loading window is gone
    auto *echec = window.findChild<QWidget *>(QStringLiteral("pnEchecDemarrage"));
    QVERIFY(echec->isVisible());
    // Rows 147 and 282 of the table, joined by a newline.
    QCOMPARE(label(window, "lbEchec")->text(),
             window.langue().text(147) + u'\n' + window.langue().text(282));
    // Row 286 followed by the server's base address.
    QCOMPARE(label(window, "lbEchecAdresse")->text(), window.langue().text(286) + server.baseUrl());
    QVERIFY(label(window, "lbEchecReglages")->text().contains(QStringLiteral("armorist.ini")));
    const QStringList fichiers =
        window.findChild<QPlainTextEdit *>(QStringLiteral("memoEchecFichiers"))
            ->toPlainText()
            .split(u'\n');
    // At least 20 failed files, one per line.
    QVERIFY(fichiers.size() >= 20);
    // Each of these two sample paths appears on exactly one line, as
    // "<base>integral/armorist/<path> : ".
    for (const char *chemin : {"bases/ARX104", "dessins/motslst.txt"}) {
        const QString url = server.baseUrl() + QStringLiteral("integral/armorist/") +
                            QLatin1String(chemin) + QStringLiteral(" : ");
        QVERIFY2(fichiers.filter(url).size() == 1, chemin);
    }
    // The password given in the settings must not appear anywhere in the list.
    QVERIFY(!fichiers.join(u' ').contains(QStringLiteral("s3cret")));

    // Searches wait for a base: the simple search and the lists are disabled.
    for (const char *name : {"pnl_rchsim", "pnLstGsupport", "pnLstDsupport", "ot_Assist"})
        QVERIFY2(!window.findChild<QWidget *>(QLatin1String(name))->isEnabled(), name);

    // In the language the user picks, then a retry once the content is there: the panel goes,
    // the lists fill, the searches come back, the language stays.
    window.findChild<QComboBox *>(QStringLiteral("cbLG"))->setCurrentIndex(1);
    LanguageTable english;
    english.setColumn(LanguageTable::English);
    QCOMPARE(label(window, "lbEchec")->text(), english.text(147) + u'\n' + english.text(282));
    auto *reessayer = window.findChild<QPushButton *>(QStringLiteral("btReessayer"));
    QCOMPARE(reessayer->text(), english.text(285));
    // The sample content is now served by the same server, so the retry can succeed.
    armorist::testing::MiniContent::make().serve(server);
    // The checks follow the click with no wait, so the retry must finish before click() returns.
    reessayer->click();
    QVERIFY(!echec->isVisible());
    // Five families, followed by row 139 in English.
    QCOMPARE(label(window, "lbg_NF")->text(), QStringLiteral("5") + english.text(139));
    QCOMPARE(window.findChild<QListWidget *>(QStringLiteral("lstBox_G"))->count(), 5);
    for (const char *name : {"pnl_rchsim", "pnLstGsupport", "pnLstDsupport", "ot_Assist"})
        QVERIFY2(window.findChild<QWidget *>(QLatin1String(name))->isEnabled(), name);
    // The retry keeps the language picked before it, index 1.
    QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("cbLG"))->currentIndex(), 1);
    QVERIFY(boites.isEmpty());
}

void TestMainWindow::startupOnContentOpensOnTheLeftList()
{
    armorist::testing::LoopbackServer server;
    armorist::testing::MiniContent::make().serve(server);
    // Set after the sample content, so this version list is the one served, and it gives "0.9".
    server.setFile(QStringLiteral("logiciels/versions.txt"), QByteArrayLiteral("armorist/0.9\n"));
    armorist::net::Settings settings;
    settings.baseServeur = server.baseUrl();
    settings.versionsUrl = server.baseUrl() + QStringLiteral("logiciels/versions.txt");

    MainWindow window;
    QVERIFY(window.demarrer(settings));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(window.vversdis(), QStringLiteral("0.9"));
    // A successful start leaves the window maximized.
    QVERIFY(window.windowState() & Qt::WindowMaximized);
    QCOMPARE(window.windowTitle(), QStringLiteral("ARMORIST"));
    // Two armorials of 2 and 3 families.
    const QString familles = QStringLiteral("5") + window.langue().text(139);
    QCOMPARE(label(window, "lbg_NF")->text(), familles);
    QCOMPARE(label(window, "lbd_NF")->text(), familles);
    QCOMPARE(label(window, "wc_lbTP")->text(), window.langue().text(102));
    // The label keeps its table row in its "tag" property, here 102, next to the text of that row.
    QCOMPARE(label(window, "wc_lbTP")->property("tag").toInt(), 102);
    // zsh50 stays hidden until the drawing panel is opened.
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("zsh50"))->isHidden());
    // The criteria stack opens on ot_R02.
    QCOMPARE(
        window.findChild<QStackedWidget *>(QStringLiteral("pcCRI"))->currentWidget()->objectName(),
        QStringLiteral("ot_R02"));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    // No modal widget may be open after the start.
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
    // The bundled icon on the window.
    QVERIFY(window.windowIcon().availableSizes().contains(QSize(256, 256)));

    // The counts and the armorial boxes follow a change of language.
    auto *armorial = window.findChild<QWidget *>(QStringLiteral("scbArmD"))
                         ->findChild<QCheckBox *>(QStringLiteral("Reg1_1"));
    const QString libelle = armorial->text();
    const QString francais = window.langue().text(146);
    // In French the label ends with " - (3" followed by row 146.
    QVERIFY2(libelle.endsWith(QStringLiteral(" - (3") + francais), qPrintable(libelle));
    LanguageTable deutsch;
    // Combo index 3 goes with table column 4, as interfaceKeptBetweenRuns also checks.
    deutsch.setColumn(4);
    window.findChild<QComboBox *>(QStringLiteral("cbLG"))->setCurrentIndex(3);
    QCOMPARE(label(window, "lbg_NF")->text(), QStringLiteral("5") + deutsch.text(139));
    QCOMPARE(label(window, "lbd_NF")->text(), QStringLiteral("5") + deutsch.text(139));
    // Removing the French suffix and adding the German one must give the new label, so only the
    // suffix changes.
    QCOMPARE(armorial->text(), libelle.chopped(francais.size()) + deutsch.text(146));
}

void TestMainWindow::shortcuts_data()
{
    QTest::addColumn<QKeyCombination>("touches");
    QTest::addColumn<QString>("page");
    // The expected modeListes value after the key; 0 means it is not checked.
    QTest::addColumn<int>("disposition"); // modeListes after the key, 0: not checked
    QTest::newRow("F1 help") << QKeyCombination(Qt::Key_F1) << "ot_Aide" << 0;
    QTest::newRow("Ctrl+Shift+F assistant")
        << QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_F) << "ot_Assist" << 0;
    QTest::newRow("Ctrl+1 left list") << QKeyCombination(Qt::CTRL, Qt::Key_1) << "ot_Listes" << 1;
    QTest::newRow("Ctrl+2 both lists") << QKeyCombination(Qt::CTRL, Qt::Key_2) << "ot_Listes" << 2;
    QTest::newRow("Ctrl+3 right list") << QKeyCombination(Qt::CTRL, Qt::Key_3) << "ot_Listes" << 3;
    QTest::newRow("Ctrl+F simple search")
        << QKeyCombination(Qt::CTRL, Qt::Key_F) << "ot_Listes" << 0;
}

void TestMainWindow::shortcuts()
{
    QFETCH(QKeyCombination, touches);
    QFETCH(QString, page);
    QFETCH(int, disposition);

    armorist::testing::LoopbackServer server;
    armorist::testing::MiniContent::make().serve(server);
    MainWindow window;
    // The window is started on the sample content before any key is sent.
    QVERIFY(window.demarrer(reglages(server)));
    window.show();
    // The window must be active, not just exposed, for its shortcuts to receive the key events.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // From another page, the focus in a text box.
    window.findChild<QAction *>(QStringLiteral("h_APR"))->trigger();
    window.findChild<QComboBox *>(QStringLiteral("cbLG"))->setFocus();
    auto *simple = window.findChild<QPlainTextEdit *>(QStringLiteral("whRHsimple"));
    QVERIFY(!simple->isVisible());

    // The key is sent to whichever widget has the focus, so the shortcut must work from there.
    QTest::keyClick(QApplication::focusWidget(), touches.key(), touches.keyboardModifiers());
    auto *pcMOD = window.findChild<QStackedWidget *>(QStringLiteral("pcMOD"));
    QCOMPARE(pcMOD->currentWidget()->objectName(), page);
    if (disposition > 0)
        QCOMPARE(window.findChild<armorist::app::ListsPage *>()->modeListes(), disposition);
    if (touches == QKeyCombination(Qt::CTRL, Qt::Key_F)) {
        QVERIFY(simple->isVisible());
        QCOMPARE(QApplication::focusWidget(), simple);
        // Again: the panel stays open.
        QTest::keyClick(simple, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(simple->isVisible());
    }
}

void TestMainWindow::interfaceKeptBetweenRuns()
{
    armorist::testing::LoopbackServer server;
    armorist::testing::MiniContent::make().serve(server);
    QRect geometrie;
    {
        MainWindow window;
        QVERIFY(window.demarrer(reglages(server)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // showNormal leaves the maximized state so that the set geometry is the one kept.
        window.showNormal();
        window.setGeometry(100, 80, 900, 640);
        // Waits until the new geometry has been applied to the window.
        QTRY_COMPARE(window.geometry(), QRect(100, 80, 900, 640));
        geometrie = window.geometry();
        // Layout 2, checked in the second run through the list width of 160.
        window.findChild<QAction *>(QStringLiteral("h_CBL"))->trigger();
        window.findChild<QComboBox *>(QStringLiteral("whCBNomsD"))->setCurrentText(u"500"_qs);
        window.findChild<QComboBox *>(QStringLiteral("whCBnbaffG"))->setCurrentText(u"20"_qs);
        window.findChild<QComboBox *>(QStringLiteral("cbLG"))->setCurrentIndex(3);
        // The window is closed before the block destroys it.
        window.close();
    }

    MainWindow window;
    QVERIFY(window.demarrer(reglages(server)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The second start does not maximize the window, because a geometry was kept.
    QVERIFY(!(window.windowState() & Qt::WindowMaximized));
    QCOMPARE(window.geometry(), geometrie);
    QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("cbLG"))->currentIndex(), 3);
    // Combo index 3 reads back as table column 4.
    QCOMPARE(window.langue().column(), 4);
    LanguageTable deutsch;
    deutsch.setColumn(4);
    QCOMPARE(label(window, "lbg_NF")->text(), QStringLiteral("5") + deutsch.text(139));
    QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("whCBNomsD"))->currentText(), u"500"_qs);
    // The left count was never changed in the first run and reads 100 here.
    QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("whCBNomsG"))->currentText(), u"100"_qs);
    QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("whCBnbaffG"))->currentText(), u"20"_qs);
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("lstBox_D"))->width(), 160); // layout 2
}

void TestMainWindow::drawingSearchesAndDictionaryInTheWindow()
{
    armorist::testing::LoopbackServer server;
    armorist::testing::MiniContent::make().serve(server);
    MainWindow window;
    QVERIFY(window.demarrer(reglages(server)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The dictionary is opened at start-up, before its page is first shown.
    auto *wbDico = window.findChild<QWebEngineView *>(QStringLiteral("wbDico"));
    // The web view loads asynchronously, hence the 10-second wait for the path.
    QTRY_COMPARE_WITH_TIMEOUT(wbDico->url().path(), QStringLiteral("/integral/dico/index.html"),
                              10000);

    // h_DE: the panel of 220 pixels under the lists, with the line above it; again: hidden.
    auto *pnLstDess = window.findChild<QWidget *>(QStringLiteral("pnLstDess"));
    auto *zsh50 = window.findChild<QWidget *>(QStringLiteral("zsh50"));
    // The first h_DE shows the panel and the zsh50 line; the second, further down, hides them
    // both.
    window.findChild<QAction *>(QStringLiteral("h_DE"))->trigger();
    QVERIFY(pnLstDess->isVisible() && zsh50->isVisible());
    QCOMPARE(pnLstDess->height(), 220);
    auto *memo = window.findChild<QPlainTextEdit *>(QStringLiteral("memoB_edC"));
    memo->setFocus();
    // The criteria are typed into the memo, and Return starts the search.
    QTest::keyClicks(memo, QStringLiteral("LION, or"));
    QTest::keyClick(memo, Qt::Key_Return);
    auto *zon = window.findChild<armorist::app::ListsPage *>()->rechercheDessins();
    // One hit, "0", and the panel shows the name "Dupont" for it.
    QCOMPARE(zon->hits(), QStringList{QStringLiteral("0")});
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("edB_rechDN"))->text(),
             QStringLiteral("Dupont"));
    QVERIFY(window.findChild<QToolBar *>(QStringLiteral("toolB"))->isEnabled());
    // The sample content has no pictures: the thumbnail says so.
    auto *vignette = window.findChild<QScrollArea *>(QStringLiteral("scbB_rechDM"))
                         ->widget()
                         ->findChild<QLabel *>(QStringLiteral("vg0"));
    QVERIFY(vignette);
    // Waits up to 10 seconds for the thumbnail's text, as the picture fetch fails asynchronously.
    QTRY_VERIFY_WITH_TIMEOUT(vignette->text().startsWith(QStringLiteral("Dessin indisponible")),
                             10000);
    window.findChild<QAction *>(QStringLiteral("h_DE"))->trigger();
    QVERIFY(pnLstDess->isHidden() && zsh50->isHidden());

    // h_EXSEUL: the page of its own, with its word list and its own hits.
    window.findChild<QAction *>(QStringLiteral("h_EXSEUL"))->trigger();
    auto *pcMOD = window.findChild<QStackedWidget *>(QStringLiteral("pcMOD"));
    QCOMPARE(pcMOD->currentWidget()->objectName(), QStringLiteral("ot_RechDs"));
    auto *mots = window.findChild<QListWidget *>(QStringLiteral("wh_ERD_lis"));
    // Two words in the list; the second one is clicked at the centre of its rectangle.
    QCOMPARE(mots->count(), 2);
    QTest::mouseClick(mots->viewport(), Qt::LeftButton, {},
                      mots->visualItemRect(mots->item(1)).center());
    auto *criteres = window.findChild<QPlainTextEdit *>(QStringLiteral("memo_edCrit"));
    // Clicking the word puts " or", with its leading space, into the criteria memo.
    QCOMPARE(criteres->toPlainText(), QStringLiteral(" or"));
    QTest::mouseClick(window.findChild<QAbstractButton *>(QStringLiteral("x_btERD_rech")),
                      Qt::LeftButton);
    // On this page the current widget of pcMOD is the drawing search panel itself.
    auto *erd = static_cast<armorist::drawings::DrawingSearchPanel *>(pcMOD->currentWidget());
    QCOMPARE(erd->hits(), QStringList{QStringLiteral("0")});
    QCOMPARE(window.findChild<QTextEdit *>(QStringLiteral("ed_rechDC"))->toPlainText(),
             QStringLiteral("noble"));
    // The reset button clears this panel's hits.
    QTest::mouseClick(window.findChild<QAbstractButton *>(QStringLiteral("x_btERD_raz")),
                      Qt::LeftButton);
    QVERIFY(erd->hits().isEmpty());
    // The hits of the search under the lists stay as they were, so the two searches keep separate
    // results.
    QCOMPARE(zon->hits(), QStringList{QStringLiteral("0")});
}

void TestMainWindow::closingTheLoadingWindowEndsTheStartup()
{
    // The first base file trickles in for a minute; the user closes the loading window.
    armorist::testing::LoopbackServer server;
    armorist::testing::MiniContent::make().serve(server);
    // ARX102 trickles in over 60 seconds, long enough that only an interruption can end the start
    // quickly.
    server.setTrickle(QStringLiteral("integral/armorist/bases/ARX102"), 60);
    armorist::net::Settings settings;
    settings.baseServeur = server.baseUrl();
    settings.versionsUrl = server.baseUrl() + QStringLiteral("logiciels/versions.txt");

    MainWindow window;
    // The single shot fires one second in, inside the events that demarrer processes while it
    // loads, and closes the loading window.
    QTimer::singleShot(1000, [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("FCHG"))
                top->close();
        }
    });
    QElapsedTimer clock;
    clock.start();
    // The return value is ignored; the outcome is read through demarrageInterrompu instead.
    window.demarrer(settings);
    // Well under the 60-second trickle, which shows that closing the loading window stopped the
    // fetch.
    QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(window.demarrageInterrompu());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QTest::qWait(50);
    // After the interruption, no modal box opens.
    QVERIFY(QApplication::activeModalWidget() == nullptr); // quitting is no failure to report
}

void TestMainWindow::startupFromCopiesSaysWhichFilesAreNotCurrent()
{
    // The temporary folder serves as the copy cache and is removed at the end of the test.
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    // Held by pointer so the server can be destroyed partway through the test with reset.
    auto server = std::make_unique<armorist::testing::LoopbackServer>();
    armorist::testing::MiniContent::make().serve(*server);
    armorist::net::Settings settings = reglages(*server);
    settings.fetch.cacheFolder = cache.path();
    const auto copies = [](const MainWindow &window) {
        return window.findChild<QWidget *>(QStringLiteral("pnCopiesCache"));
    };
    {
        MainWindow window;
        QVERIFY(window.demarrer(settings));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!copies(window)->isVisible());
    }

    // The server gone, the window still opens on the copies, and says so.
    const QString arx102 = server->baseUrl() + QStringLiteral("integral/armorist/bases/ARX102");
    // Destroying the server makes every fetch fail, so the second start can only use the copies.
    server.reset();
    MainWindow window;
    QVERIFY(window.demarrer(settings));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label(window, "lbg_NF")->text(), QStringLiteral("5") + window.langue().text(139));
    QVERIFY(copies(window)->isVisible());
    auto *memo = window.findChild<QPlainTextEdit *>(QStringLiteral("memoCopiesCache"));
    // The copies were saved during this test, so their date is expected to be today's, in
    // yyyy-MM-dd form.
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QStringList lignes = memo->toPlainText().split(u'\n');
    QVERIFY(lignes.size() >= 20);
    // "Serveur injoignable : <address> est lu dans la copie enregistrée le <date> <time>."
    const auto ligne = [&lignes, &arx102, &date](const QString &texte) {
        const QStringList trouvees = lignes.filter(arx102 + u' ');
        return trouvees.size() == 1 &&
               trouvees.first().startsWith(texte.section(QStringLiteral("%2"), 0, 0).arg(arx102) +
                                           date + u' ');
    };
    // Confirms that row 287 is the French template that the helper cuts at "%2".
    QVERIFY(window.langue().text(287).startsWith(QStringLiteral("Serveur injoignable")));
    QVERIFY2(ligne(window.langue().text(287)), qPrintable(memo->toPlainText()));

    // In the language the user picks.
    window.findChild<QComboBox *>(QStringLiteral("cbLG"))->setCurrentIndex(1);
    // The memo is rewritten in English, so its lines are split again before the check.
    lignes = memo->toPlainText().split(u'\n');
    QVERIFY2(ligne(QStringLiteral("Server unreachable: %1 is read from the copy saved on %2.")),
             qPrintable(memo->toPlainText()));
}

int main(int argc, char *argv[])
{
    // Without a display setting, the tests run on the offscreen platform; a value already set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The interface state goes to a test folder, never to the user's.
    QStandardPaths::setTestModeEnabled(true);
    // The application object must exist before the test object and its windows are created.
    QApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_mainwindow.moc"
