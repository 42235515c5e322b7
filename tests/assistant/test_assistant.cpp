// The search assistant on generated content, through the real main window: the criteria list,
// the word pages (incremental search, clicks, double clicks, syntax buttons), the resets, the
// countries and armorials of the search, and searches composed with the widgets compared with
// armorist-cli given the same criteria. Expectations come from a second load of the content.

#include "MessageBoxes.h"
#include "app/ListsPage.h"
#include "app/MainWindow.h"
#include "assistant/ArmsPicture.h"
#include "assistant/AssistantPage.h"
#include "base/Database.h"
#include "net/Fetcher.h"
#include "net/Settings.h"
#include "search/Search.h"
#include "text/Normalize.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>

using namespace armorist;
using armorist::testing::boites;

namespace {

// Pads a number to at least two digits, e.g. 7 gives "07" and 15 gives "15"; a three-digit number
// stays whole. The result builds object names such as "x_07E" or "ck15".
QString nn(int numero)
{
    return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

// The first word of a list whose folded form begins with the folded text, by a plain scan.
int premierMot(const text::TextTable &mots, const QString &texte)
{
    // The typed text is folded once and each word is folded inside the loop. The scan is linear
    // and does not depend on the list widget, so it gives an independent expected row for the
    // incremental search.
    const QString t = text::DesaccentuerMaj(texte);
    for (qsizetype i = 0; i < mots.size(); ++i) {
        if (text::DesaccentuerMaj(mots.at(i)).startsWith(t))
            return int(i);
    }
    // No word has the prefix; callers check for a result of at least 0 before they use it.
    return -1;
}

// Types a text key by key (QTest::keyClicks takes ASCII only).
void frapper(QWidget *widget, const QString &texte)
{
    // Each UTF-16 unit is sent on its own. ASCII goes through keyClick, which maps it to a key.
    // Any other character is sent with Qt::Key_unknown and its text, so the line edit still
    // inserts it as typed.
    for (QChar c : texte) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), {});
    }
}

// A double click as a mouse makes it: press, release, double-click press, release.
void doubleClic(QWidget *widget, QPoint position)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
}

// Output of one command-line search, one entry per non-empty output line. The two lists are filled
// together, so an index means the same line in both.
struct Sortie
{
    // First tab-separated field of each line, compared with the candidates formatted by
    // text::NumFam6.
    QStringList numeros;
    // Everything after the first tab, e.g. "000123\tDupont\tx" gives "Dupont\tx". A line without a
    // tab gives an empty name.
    QStringList noms;
};

} // namespace

// Every slot drives the same main window and the same independently loaded database. Qt Test runs
// the private slots in declaration order, not in the order they are defined below. State therefore
// carries from one test to the next, and most tests begin by triggering "h_RAS" and clicking
// "wcbtInitA" to get back to the assistant with fresh criteria. initTestCase must succeed first,
// because it fills every member.
class TestAssistant : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void labelsOpenPagesAndBoxesColourThem();
    void incrementalSearch_data();
    void incrementalSearch();
    void typedPrefixesOnTheBlazonPage();
    void clicksAndDoubleClicksCompose();
    void syntaxButtonsWriteIntoTheirOwnMemo();
    void initialiserLaSaisieAndLAssistant();
    void countriesPageFollowsTheMatrix();
    void searchesMatchTheCommandLine();
    void refusalsAreMessageBoxes();
    void classPickers();
    void classSearchesMatchTheCommandLine();
    void pictureFitting_data();
    void pictureFitting();
    void pictureOfTheSearchedArms();
    void languageSwitchRetranslatesTheTitle();

  private:
    // Finds a descendant of the main window by object name and type; findChild searches
    // recursively. A missing control calls qFatal, which stops the whole run instead of failing
    // one test, so a renamed widget shows up at once with its name.
    template <typename T> T *w(const QString &name) const
    {
        T *widget = m_window->findChild<T *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    // Controls of a criterion page follow one naming pattern, e.g. page 5 has edit "x_05E", list
    // "x_05L", memo "x_05M" and box "ck05".
    QLineEdit *edit(int page) const { return w<QLineEdit>(QStringLiteral("x_") + nn(page) + u'E'); }
    QListView *liste(int page) const
    {
        return w<QListView>(QStringLiteral("x_") + nn(page) + u'L');
    }
    QPlainTextEdit *memo(int page) const
    {
        return w<QPlainTextEdit>(QStringLiteral("x_") + nn(page) + u'M');
    }
    QCheckBox *ck(int page) const { return w<QCheckBox>(QStringLiteral("ck") + nn(page)); }
    void ouvrir(int page) const;
    void taper(int page, const QString &texte) const;
    // Types the text on the page, then double-clicks the word it selected; returns that word.
    QString doubleCliquer(int page, const QString &texte) const;
    // The words of a class of the inclusion lists, in order.
    QStringList motsDeClasse(int classe) const;
    // The row of the list's current index, or -1 when the list has no current index.
    int ligneCourante(int page) const { return liste(page)->currentIndex().row(); }
    int ligneDuHaut(int page) const
    {
        QApplication::processEvents(); // the list lays itself out and scrolls when idle
        // The row drawn at the top-left corner of the viewport, i.e. the first visible row; -1 if
        // nothing is drawn there.
        return liste(page)->indexAt(QPoint(2, 2)).row();
    }
    // What a double click on a blazon word adds: an expression (a PX code) between angle
    // brackets.
    QString ajout(const QString &mot) const
    {
        // Words and codes are parallel tables: the code of a word sits at the word's rank in
        // tsLsCodes. The word must be in tsLsMots.
        const base::Base &b = m_db->base;
        const qsizetype rang = b.tsLsMots.IndexOf(mot);
        // A code listed in tsPxCodes marks an expression, and a double click wraps it as " < mot
        // >". Any other word is added as " mot". The leading blank matches what the memo receives.
        if (b.tsPxCodes.IndexOf(b.tsLsCodes.at(rang)) >= 0)
            return QStringLiteral(" < ") + mot + QStringLiteral(" >");
        return QStringLiteral(" ") + mot;
    }
    // A blazon word of the list that is not an expression and that its own letters find.
    QString motSimple() const
    {
        const base::Base &b = m_db->base;
        // The search starts halfway down the list, so the word is not one of the first rows and
        // typing it has to move the selection.
        for (qsizetype i = b.tsLsMots.size() / 2; i < b.tsLsMots.size(); ++i) {
            const QString mot = b.tsLsMots.at(i).toString();
            // The word must not be a PX code, and its own folded letters must find it first. No
            // earlier word may share its prefix, so typing it selects exactly this row.
            if (b.tsPxCodes.IndexOf(b.tsLsCodes.at(i)) < 0 &&
                premierMot(b.tsLsMots.lines(), mot) == i)
                return mot;
        }
        // No such word exists; the callers use the result as it comes.
        return {};
    }
    // Maps a page number to the word table its list shows.
    const text::TextTable &motsDeLaPage(int page) const;
    Sortie cli(const QStringList &arguments) const;
    // Text of the given row in the window's current language table; the tests compare labels and
    // messages with these rows, never with fixed strings, except in the language test.
    QString texteLigne(int row) const { return m_window->langue().text(row); }
    QString pageCourante() const
    {
        // Object name of the open criterion page, e.g. "ot_R05" after page 5 is opened.
        return w<QStackedWidget>(QStringLiteral("pcCRI"))->currentWidget()->objectName();
    }

    // Holds the generated content for the whole run; it is removed when the test object is
    // destroyed.
    QTemporaryDir m_contenu;
    // File URL of the content directory with a trailing slash, so that relative paths such as
    // "logiciels/versions.txt" can be appended.
    QString m_racine;
    // Declared before m_db, which is constructed with a reference to it. Members are destroyed in
    // reverse order, so the fetcher outlives the database.
    std::unique_ptr<net::Fetcher> m_fetcher;
    std::unique_ptr<base::Database> m_db;
    // Declared last, so the window is destroyed first, before the content directory it reads from.
    std::unique_ptr<app::MainWindow> m_window;
};

void TestAssistant::initTestCase()
{
    QVERIFY(m_contenu.isValid());
    QProcess generateur;
    // A fixed family count and seed make the generated content the same on every run.
    generateur.start(QStringLiteral(ARMORIST_MAKE_CONTENT),
                     {m_contenu.path(), QStringLiteral("--families"), QStringLiteral("3000"),
                      QStringLiteral("--seed"), QStringLiteral("1")});
    // Allows up to five minutes. If the generator cannot start, waitForFinished fails here.
    QVERIFY(generateur.waitForFinished(300000));
    // On a non-zero exit, the generator's error output becomes the failure message.
    QVERIFY2(generateur.exitCode() == 0, generateur.readAllStandardError().constData());

    m_racine = QUrl::fromLocalFile(m_contenu.path()).toString() + u'/';
    m_fetcher = std::make_unique<net::Fetcher>();
    m_db = std::make_unique<base::Database>(*m_fetcher, m_racine);
    // Every later expectation reads this database, so loading must succeed before any test runs.
    QVERIFY(m_db->charger());

    net::Settings settings;
    // The window reads the server root and the versions file from the same local content as m_db.
    settings.baseServeur = m_racine;
    settings.versionsUrl = m_racine + QStringLiteral("logiciels/versions.txt");
    m_window = std::make_unique<app::MainWindow>();
    QVERIFY(m_window->demarrer(settings));
    m_window->show();
    // Focus, mouse and keyboard checks need a window that is shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // "h_RAS" switches the main stack "pcMOD" to the assistant page, which the following
    // comparison checks.
    w<QAction>(QStringLiteral("h_RAS"))->trigger();
    QCOMPARE(w<QStackedWidget>(QStringLiteral("pcMOD"))->currentWidget()->objectName(),
             QStringLiteral("ot_Assist"));
}

const text::TextTable &TestAssistant::motsDeLaPage(int page) const
{
    const base::Base &b = m_db->base;
    // Pages 4, 5, 6, 8 and 9 are the crest, motto, supporters, names and comments lists. Every
    // other page, including blazon page 2 and exclusion page 15, uses the blazon words.
    switch (page) {
    case 4:
        return b.tsCimMots.lines();
    case 5:
        return b.tsDevMots.lines();
    case 6:
        return b.tsSupMots.lines();
    case 8:
        return b.tsNomMots.lines();
    case 9:
        return b.tsComMots.lines();
    default:
        return b.tsLsMots.lines();
    }
}

void TestAssistant::ouvrir(int page) const
{
    // Clicking the page's label "wcrNN" opens it; the stack must then show "ot_RNN".
    QTest::mouseClick(w<QLabel>(QStringLiteral("wcr") + nn(page)), Qt::LeftButton);
    QCOMPARE(pageCourante(), QStringLiteral("ot_R") + nn(page));
}

void TestAssistant::taper(int page, const QString &texte) const
{
    // The focus, the select-all and the backspace empty the edit first, so the typed text replaces
    // any earlier text instead of extending it. The emptying is itself an edit, and it sends the
    // list back to its first row.
    QLineEdit *e = edit(page);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    frapper(e, texte);
}

QString TestAssistant::doubleCliquer(int page, const QString &texte) const
{
    ouvrir(page);
    taper(page, texte);
    QListView *l = liste(page);
    // Lets the list follow the typed text and lay itself out before its current row and its
    // rectangle are read.
    QApplication::processEvents();
    const QModelIndex index = l->currentIndex();
    // If nothing matched the typed text, this double-clicks whatever row was current before.
    doubleClic(l->viewport(), l->visualRect(index).center());
    // Returns the text of the index taken before the double click, which is the word the test
    // expects the memo to receive.
    return index.data().toString();
}

Sortie TestAssistant::cli(const QStringList &arguments) const
{
    QProcess process;
    // Runs the command-line program on the same content root, with "search" followed by the case's
    // own arguments.
    process.start(QStringLiteral(ARMORIST_CLI),
                  QStringList{QStringLiteral("--base"), m_racine, QStringLiteral("search")} +
                      arguments);
    // Waits up to 60 seconds. If the program fails, the output is empty, and the callers reject an
    // empty expectation.
    process.waitForFinished(60000);
    Sortie sortie;
    // Qt::SkipEmptyParts drops the empty piece after a final newline and any blank line.
    const QStringList lignes =
        QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &ligne : lignes) {
        // section with start 0 and end 0 is the text before the first tab; section from 1 onwards
        // is the rest of the line, other tabs included.
        sortie.numeros << ligne.section(u'\t', 0, 0);
        sortie.noms << ligne.section(u'\t', 1);
    }
    return sortie;
}

void TestAssistant::labelsOpenPagesAndBoxesColourThem()
{
    // A new assistant: the blazon words checked and open, the title given at start-up.
    QVERIFY(ck(2)->isChecked());
    // A fresh assistant opens on blazon page 2, whose title is row 102.
    QCOMPARE(pageCourante(), QStringLiteral("ot_R02"));
    QCOMPARE(w<QLabel>(QStringLiteral("wc_lbTP"))->text(), texteLigne(102));

    // One row per page to open: whether "Initialiser la saisie" (the action and the button) is
    // enabled there, and whether the page's edit takes the focus.
    struct Cas
    {
        int page;
        bool initEnabled;
        bool focusEdit;
    };
    // Pages 7 and 1 have the reset disabled. Pages 5 and 9 also check the focus of their edit.
    // Pages 15 and 16 have the reset enabled without a focus check.
    const Cas cas[] = {{7, false, false}, {1, false, false}, {5, true, true},
                       {15, true, false}, {16, true, false}, {9, true, true}};
    for (const Cas &c : cas) {
        // The box's state is taken before the label click, to prove the click leaves it as it was.
        const bool coche = ck(c.page)->isChecked();
        ouvrir(c.page);
        QCOMPARE(ck(c.page)->isChecked(), coche); // a label click leaves its box alone
        auto *titre = w<QLabel>(QStringLiteral("wc_lbTP"));
        // Each title is row 100 plus the page number, e.g. page 15 shows row 115, and the same
        // number is stored in the label's "tag" property.
        QCOMPARE(titre->text(), texteLigne(100 + c.page));
        QCOMPARE(titre->property("tag").toInt(), 100 + c.page);
        QCOMPARE(w<QAction>(QStringLiteral("d_INITS"))->isEnabled(), c.initEnabled);
        QCOMPARE(w<QToolButton>(QStringLiteral("x_btInit"))->isEnabled(), c.initEnabled);
        // QTRY_VERIFY polls until a timeout, because the focus can arrive only after pending
        // events are handled.
        if (c.focusEdit)
            QTRY_VERIFY(edit(c.page)->hasFocus());
        // Only the open page's label is bold and underlined.
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16}) {
            const QFont police = w<QLabel>(QStringLiteral("wcr") + nn(n))->font();
            QCOMPARE(police.bold(), n == c.page);
            QCOMPARE(police.underline(), n == c.page);
        }
    }

    // A checked criterion's label is blue, an unchecked one black.
    const auto couleur = [this](int page) {
        // The label's WindowText palette colour shows whether its criterion is checked.
        return w<QLabel>(QStringLiteral("wcr") + nn(page))->palette().color(QPalette::WindowText);
    };
    QCOMPARE(couleur(2), QColor(Qt::blue));
    QCOMPARE(couleur(4), QColor(Qt::black));
    // Page 4's box is clicked twice, so the test leaves it as it found it, unchecked.
    QTest::mouseClick(ck(4), Qt::LeftButton);
    QCOMPARE(couleur(4), QColor(Qt::blue));
    QTest::mouseClick(ck(4), Qt::LeftButton);
    QCOMPARE(couleur(4), QColor(Qt::black));

    // The strict search unchecks and disables the words to exclude, and holds for every
    // blazon search; unchecked, it enables them again without checking them.
    auto *stricte = w<QCheckBox>(QStringLiteral("wckrech_stricte"));
    // Checks the exclusion criterion first, so that the strict option has a checked box to turn
    // off.
    ck(15)->click();
    stricte->click();
    // Strict mode both unchecks and disables page 15, and sets criteres.stricte in the window's
    // search.
    QVERIFY(!ck(15)->isChecked() && !ck(15)->isEnabled());
    QVERIFY(m_window->recherche()->criteres.stricte);
    stricte->click();
    // Leaving strict mode enables the box again but leaves it unchecked.
    QVERIFY(!ck(15)->isChecked() && ck(15)->isEnabled());
    QVERIFY(!m_window->recherche()->criteres.stricte);
    // Each option is clicked twice, so both are off again for the tests that follow.
    w<QCheckBox>(QStringLiteral("wckoter_emaux"))->click();
    QVERIFY(m_window->recherche()->criteres.sansEmaux);
    w<QCheckBox>(QStringLiteral("wckoter_emaux"))->click();
    QVERIFY(!m_window->recherche()->criteres.sansEmaux);
}

void TestAssistant::incrementalSearch_data()
{
    QTest::addColumn<int>("page");
    // Rank of the word in its page's table; the expected row may be earlier if another word shares
    // the typed prefix.
    QTest::addColumn<int>("rang"); // the word whose first letters are typed
    QTest::addColumn<int>("lettres");

    // Words from the middle of each list, so that the list can put them at its top.
    const base::Base &b = m_db->base;
    const struct
    {
        const char *nom;
        int page;
        qsizetype taille;
    } pages[] = {{"crest", 4, b.tsCimMots.size()},      {"motto", 5, b.tsDevMots.size()},
                 {"supporters", 6, b.tsSupMots.size()}, {"names", 8, b.tsNomMots.size()},
                 {"comments", 9, b.tsComMots.size()},   {"exclude", 15, b.tsLsMots.size()}};
    // Two rows per list: three letters of the word a third of the way down, and the whole word
    // halfway down. left(100) keeps the whole word unless it is longer than 100 characters. Rows
    // are named, e.g., "crest, three letters".
    for (const auto &p : pages) {
        QTest::addRow("%s, three letters", p.nom) << p.page << int(p.taille / 3) << 3;
        QTest::addRow("%s, whole word", p.nom) << p.page << int(p.taille / 2) << 100;
    }
}

void TestAssistant::incrementalSearch()
{
    QFETCH(int, page);
    QFETCH(int, rang);
    QFETCH(int, lettres);
    ouvrir(page);
    const text::TextTable &mots = motsDeLaPage(page);
    // Lower case, so the widget must match without regard to case.
    const QString texte = mots.at(rang).toString().left(lettres).toLower();
    const int attendu = premierMot(mots, texte);
    // The word at rang has this prefix, so the first match is at rang or earlier.
    QVERIFY(attendu >= 0 && attendu <= rang);
    taper(page, texte);
    QCOMPARE(ligneCourante(page), attendu);
    // At the top, unless the list is too short to scroll that far.
    const int haut = ligneDuHaut(page);
    const QScrollBar *barre = liste(page)->verticalScrollBar();
    // When the list cannot scroll far enough, the scroll bar is at its maximum and an earlier row
    // stays on top. For example, if 20 rows fit in a 50-row list and the match is row 45, the top
    // row is 30.
    QVERIFY2(haut == attendu || (haut < attendu && barre->value() == barre->maximum()),
             qPrintable(QString::number(haut)));
    // The found row must be selected as well as current.
    QVERIFY(liste(page)->selectionModel()->isSelected(liste(page)->currentIndex()));
}

void TestAssistant::typedPrefixesOnTheBlazonPage()
{
    const text::TextTable &mots = m_db->base.tsLsMots.lines();
    // The first blazon word with the folded prefix "LION". It must not be row 0, so that a
    // successful match visibly moves the selection.
    const int lion = premierMot(mots, QStringLiteral("LION"));
    QVERIFY(lion > 0);
    ouvrir(2);
    taper(2, QStringLiteral("LION"));
    QCOMPARE(ligneCourante(2), lion);
    QCOMPARE(ligneDuHaut(2), lion);
    QCOMPARE(liste(2)->currentIndex().data().toString().left(4).toUpper(), QStringLiteral("LION"));

    // An accented spelling finds the same word.
    taper(2, QStringLiteral("aigle"));
    QVERIFY(ligneCourante(2) != lion);
    taper(2, QStringLiteral("lïon"));
    // The edit keeps the text exactly as typed; only the matching ignores the accent.
    QCOMPARE(edit(2)->text(), QStringLiteral("lïon"));
    QCOMPARE(ligneCourante(2), lion);

    // A prefix that no word has leaves the selection where it was; digits never reach the edit.
    taper(2, QStringLiteral("lion"));
    // Typed after "lion" without clearing, so the prefix "lionzq" matches no word and the
    // selection stays on lion.
    frapper(edit(2), QStringLiteral("zq"));
    QCOMPARE(edit(2)->text(), QStringLiteral("lionzq"));
    QCOMPARE(ligneCourante(2), lion);
    // An empty edit is the start of the list, and a prefix no word has keeps it there.
    taper(2, QStringLiteral("zq"));
    QCOMPARE(ligneCourante(2), 0);
    // The digit is dropped by the edit, so "li2on" arrives as "lion".
    taper(2, QStringLiteral("li2on"));
    QCOMPARE(edit(2)->text(), QStringLiteral("lion"));

    // The names page: clearing the edit goes back to the first word.
    ouvrir(8);
    // A word halfway down the names list, so the row is not 0 before the edit is cleared.
    taper(8, m_db->base.tsNomMots.at(m_db->base.tsNomMots.size() / 2).toString());
    QVERIFY(ligneCourante(8) > 0);
    // Cleared by select-all and backspace, the same keys taper uses, to check directly that an
    // empty edit returns the list to its first row and its top.
    edit(8)->selectAll();
    QTest::keyClick(edit(8), Qt::Key_Backspace);
    QCOMPARE(edit(8)->text(), QString());
    QCOMPARE(ligneCourante(8), 0);
    QCOMPARE(ligneDuHaut(8), 0);
}

void TestAssistant::clicksAndDoubleClicksCompose()
{
    // Starts from empty memos, so the composed text can be compared exactly.
    w<QToolButton>(QStringLiteral("wcbtInitA"))->click();
    const base::Base &b = m_db->base;
    // An expression of the blazon words: its code is a PX code.
    int expression = -1;
    // The first blazon word whose code is a PX code and that contains a blank; the loop ends as
    // soon as one is found.
    for (qsizetype i = 0; i < b.tsLsMots.size() && expression < 0; ++i) {
        if (b.tsPxCodes.IndexOf(b.tsLsCodes.at(i)) >= 0 && b.tsLsMots.at(i).contains(u' '))
            expression = int(i);
    }
    QVERIFY(expression >= 0);
    const QString expr = b.tsLsMots.at(expression).toString();

    const QString simple = motSimple();
    // The same word twice is appended twice; earlier text is kept.
    QCOMPARE(doubleCliquer(2, simple), simple);
    QCOMPARE(doubleCliquer(2, simple), simple);
    QCOMPARE(doubleCliquer(2, expr), expr);
    QCOMPARE(memo(2)->toPlainText(), QStringLiteral(" ") + simple + QStringLiteral(" ") + simple +
                                         QStringLiteral(" < ") + expr + QStringLiteral(" >"));
    // After a double click, the memo has the focus and the caret at the end of its text.
    QVERIFY(memo(2)->hasFocus());
    QCOMPARE(memo(2)->textCursor().position(), memo(2)->toPlainText().size());

    // The crest page adds the word with a blank, even an expression of the blazon list.
    const QString cimier = b.tsCimMots.at(b.tsCimMots.size() / 2).toString();
    QCOMPARE(doubleCliquer(4, cimier), cimier);
    QCOMPARE(memo(4)->toPlainText(), QStringLiteral(" ") + cimier);

    // The exclusion page: angle brackets too, and the caret stays where it was.
    memo(15)->setPlainText(QStringLiteral("tour"));
    // setPlainText leaves the caret at position 0.
    QCOMPARE(memo(15)->textCursor().position(), 0);
    QCOMPARE(doubleCliquer(15, expr), expr);
    // The expression is appended at the end of the text although the caret is at 0, and the caret
    // does not move.
    QCOMPARE(memo(15)->toPlainText(), QStringLiteral("tour < ") + expr + QStringLiteral(" >"));
    QCOMPARE(memo(15)->textCursor().position(), 0);
    QVERIFY(memo(15)->hasFocus());

    // A click copies the word into the edit.
    ouvrir(5);
    QListView *devises = liste(5);
    // Row 2, i.e. the third motto.
    const QModelIndex troisieme = devises->model()->index(2, 0);
    QTest::mouseClick(devises->viewport(), Qt::LeftButton, {},
                      devises->visualRect(troisieme).center());
    QCOMPARE(edit(5)->text(), troisieme.data().toString());

    // No word selected: neither a click nor a double click changes anything.
    devises->selectionModel()->clearSelection();
    edit(5)->setText(QStringLiteral("x"));
    const QPoint dessous(5, devises->viewport()->height() - 2);
    // A point near the bottom of the viewport is clicked only when no row is drawn there; a full
    // list could otherwise select a row.
    if (!devises->indexAt(dessous).isValid()) {
        QTest::mouseClick(devises->viewport(), Qt::LeftButton, {}, dessous);
        doubleClic(devises->viewport(), dessous);
    }
    // Emits the list's doubleClicked signal directly for a valid row, while the selection is still
    // empty.
    QMetaObject::invokeMethod(devises, "doubleClicked", Q_ARG(QModelIndex, troisieme));
    QCOMPARE(edit(5)->text(), QStringLiteral("x"));
    QCOMPARE(memo(5)->toPlainText(), QString());
}

void TestAssistant::syntaxButtonsWriteIntoTheirOwnMemo()
{
    // Resets first, so every memo starts empty and the check on the other pages is meaningful.
    w<QToolButton>(QStringLiteral("wcbtInitA"))->click();
    ouvrir(4);
    frapper(memo(4), QStringLiteral("griffon"));
    w<QToolButton>(QStringLiteral("im04G"))->click();
    w<QToolButton>(QStringLiteral("im04D"))->click();
    // Typed text, then the G and D buttons, give exactly "griffon () ".
    QCOMPARE(memo(4)->toPlainText(), QStringLiteral("griffon () "));
    QVERIFY(memo(4)->hasFocus());
    QCOMPARE(memo(4)->textCursor().position(), memo(4)->toPlainText().size());
    // The buttons of page 4 write into no other page's memo.
    for (int autre : {2, 3, 5, 6, 8, 9, 15, 16})
        QCOMPARE(memo(autre)->toPlainText(), QString());

    // Brackets, on the blazon page only, with the parentheses around a double-clicked word.
    ouvrir(2);
    // The expected text " [ ( word) ] " shows the order: bracket, parenthesis, double-clicked
    // word, closing parenthesis, closing bracket.
    w<QToolButton>(QStringLiteral("im02grG"))->click();
    w<QToolButton>(QStringLiteral("im02G"))->click();
    doubleCliquer(2, motSimple());
    w<QToolButton>(QStringLiteral("im02D"))->click();
    w<QToolButton>(QStringLiteral("im02grD"))->click();
    QCOMPARE(memo(2)->toPlainText(),
             QStringLiteral(" [ ( ") + motSimple() + QStringLiteral(") ] "));
    QCOMPARE(memo(4)->toPlainText(), QStringLiteral("griffon () "));
    // Only the blazon page has the bracket buttons, and the exclusion page has no parenthesis
    // buttons.
    QVERIFY(!m_window->findChild<QToolButton *>(QStringLiteral("im04grG")));
    QVERIFY(!m_window->findChild<QToolButton *>(QStringLiteral("im15G")));
    // On the other pages with syntax buttons, an empty memo receives " (".
    for (int page : {5, 6, 8, 9}) {
        w<QToolButton>(QStringLiteral("im") + nn(page) + u'G')->click();
        QCOMPARE(memo(page)->toPlainText(), QStringLiteral(" ("));
    }
}

void TestAssistant::initialiserLaSaisieAndLAssistant()
{
    // "Initialiser la saisie" empties the open page's memo only.
    ouvrir(5);
    memo(5)->setPlainText(QStringLiteral("VIRTUS"));
    memo(6)->setPlainText(QStringLiteral("lions"));
    // Clears only the memo of the open page, here page 5; page 6 keeps "lions".
    w<QToolButton>(QStringLiteral("x_btInit"))->click();
    QCOMPARE(memo(5)->toPlainText(), QString());
    QCOMPARE(memo(6)->toPlainText(), QStringLiteral("lions"));
    QTRY_VERIFY(edit(5)->hasFocus());

    // Everything composed, then "Initialiser l'Assistant".
    for (int page : {1, 4, 7, 8, 15})
        ck(page)->click();
    ck(2)->click();
    // Pages 1 and 7 are left out; they have no memo.
    for (int page : {2, 3, 4, 5, 8, 9, 15, 16})
        memo(page)->setPlainText(QStringLiteral("texte"));
    // Only these pages have an edit; each gets its middle word typed.
    for (int page : {2, 4, 5, 6, 8, 9, 15})
        taper(page, motsDeLaPage(page).at(motsDeLaPage(page).size() / 2).toString());
    w<QToolButton>(QStringLiteral("x_btRUna"))->click(); // a single armorial for the search
    // With a single armorial, the count label shows column 1 of the first armorial row followed by
    // row 139.
    QCOMPARE(w<QLabel>(QStringLiteral("lbr_NF"))->text(),
             m_db->catalogue.tabArmR.front()[1] + texteLigne(139));
    // Opens another page, so the reset is seen to bring back page 2.
    ouvrir(9);

    w<QToolButton>(QStringLiteral("wcbtInitA"))->click();
    // After the reset, only the blazon words stay checked.
    for (int page : {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16})
        QCOMPARE(ck(page)->isChecked(), page == 2);
    QCOMPARE(pageCourante(), QStringLiteral("ot_R02"));
    QCOMPARE(w<QLabel>(QStringLiteral("wc_lbTP"))->text(), texteLigne(102));
    QCOMPARE(w<QLabel>(QStringLiteral("wc_lbTP"))->property("tag").toInt(), 102);
    for (int page : {2, 3, 4, 5, 6, 8, 9, 15, 16})
        QCOMPARE(memo(page)->toPlainText(), QString());
    for (int page : {2, 4, 5, 6, 8, 9, 15}) {
        QCOMPARE(edit(page)->text(), QString());
        QCOMPARE(ligneCourante(page), 0);
    }
    QCOMPARE(w<QPlainTextEdit>(QStringLiteral("memo_TsCri"))->toPlainText(), QString());
    QCOMPARE(w<QLabel>(QStringLiteral("lbr_NF"))->text(),
             QString::number(m_db->catalogue.nbFamillesTotal) + texteLigne(139));
    QVERIFY(!w<QToolButton>(QStringLiteral("x_btRUna"))->isHidden());
    const search::Search &s = *m_window->recherche();
    QCOMPARE(s.NbFamillesTrouvees, 0);
    QVERIFY(s.Candidats.empty());
    // Criteria are numbered from 1 to nbCriteres inclusive; only MotsBlason stays active, and
    // every text is empty.
    for (int c = 1; c <= search::nbCriteres; ++c) {
        QCOMPARE(s.criteres.actif(search::Critere(c)), c == search::MotsBlason);
        QCOMPARE(s.criteres.texte(search::Critere(c)), QString());
    }
}

void TestAssistant::countriesPageFollowsTheMatrix()
{
    w<QToolButton>(QStringLiteral("wcbtInitA"))->click();
    ouvrir(7);
    // Countries and regions come from the independently loaded content.
    const base::PaysRegions &lieux = m_db->paysRegions;
    QVERIFY(lieux.nbPays() > 1 && lieux.nbRegions() > 1);
    // A country with several regions, and one of its regions.
    int pays = -1;
    int region = -1;
    // etat(p, r) of 0 or more puts region r in country p; this counts the countries that contain
    // r.
    const auto nbPaysDe = [&lieux](int r) {
        int n = 0;
        for (int p = 0; p < lieux.nbPays(); ++p)
            n += lieux.etat(p, r) >= 0 ? 1 : 0;
        return n;
    };
    // ... and the region belongs to that country alone.
    for (int p = 0; p < lieux.nbPays() && pays < 0; ++p) {
        int membres = 0;
        int seule = -1;
        for (int r = 0; r < lieux.nbRegions(); ++r) {
            if (lieux.etat(p, r) >= 0) {
                ++membres;
                if (nbPaysDe(r) == 1)
                    seule = r;
            }
        }
        if (membres >= 2 && seule >= 0) {
            pays = p;
            region = seule;
        }
    }
    QVERIFY(pays >= 0);
    const auto boite = [this](const char *prefixe, int i) {
        // Box names are 1-based, e.g. country 0 is "kPays1" and region 4 is "kRegi5".
        return w<QCheckBox>(QLatin1String(prefixe) + QString::number(i + 1));
    };
    QCOMPARE(boite("kPays", pays)->text(), lieux.nomPays(pays));
    QCOMPARE(boite("kRegi", region)->text(), lieux.nomRegion(region));
    // After the reset, every country starts checked.
    QCOMPARE(boite("kPays", pays)->checkState(), Qt::Checked);

    // One region off: its country partly checked; on again: checked.
    boite("kRegi", region)->click();
    QCOMPARE(boite("kRegi", region)->checkState(), Qt::Unchecked);
    QCOMPARE(boite("kPays", pays)->checkState(), Qt::PartiallyChecked);
    // A click on a partly checked country checks it and all its regions; the next click unchecks
    // them all.
    boite("kPays", pays)->click(); // a partly checked country is checked by a click
    QCOMPARE(boite("kPays", pays)->checkState(), Qt::Checked);
    QCOMPARE(boite("kRegi", region)->checkState(), Qt::Checked);
    boite("kPays", pays)->click();
    QCOMPARE(boite("kPays", pays)->checkState(), Qt::Unchecked);
    QCOMPARE(boite("kRegi", region)->checkState(), Qt::Unchecked);

    // Single-country mode: the first country alone; checking another unchecks it.
    w<QToolButton>(QStringLiteral("x_btUnaP"))->click();
    QVERIFY(!w<QToolButton>(QStringLiteral("x_btUnaP"))->isVisibleTo(m_window.get()));
    QVERIFY(w<QToolButton>(QStringLiteral("x_btUnpP"))->isVisibleTo(m_window.get()));
    // Never country 0: country 1 when the chosen country is 0, else that country. The click
    // therefore always lands on a country other than the one the mode leaves checked.
    const int autre = pays == 0 ? 1 : pays;
    boite("kPays", autre)->click();
    for (int p = 0; p < lieux.nbPays(); ++p) {
        bool sansRegion = true;
        // A country is without regions when etat is negative for every region.
        for (int r = 0; r < lieux.nbRegions(); ++r)
            sansRegion = sansRegion && lieux.etat(p, r) < 0;
        // A country without regions cannot be unchecked.
        QCOMPARE(boite("kPays", p)->checkState(),
                 p == autre || sansRegion ? Qt::Checked : Qt::Unchecked);
    }
    // "Tous": single mode off, everything checked.
    w<QToolButton>(QStringLiteral("x_btTsP"))->click();
    QVERIFY(w<QToolButton>(QStringLiteral("x_btUnaP"))->isVisibleTo(m_window.get()));
    for (int p = 0; p < lieux.nbPays(); ++p)
        QCOMPARE(boite("kPays", p)->checkState(), Qt::Checked);
    for (int r = 0; r < lieux.nbRegions(); ++r)
        QCOMPARE(boite("kRegi", r)->checkState(), Qt::Checked);

    // Single-region mode, then "Toutes" ends it.
    w<QToolButton>(QStringLiteral("x_btUnaR"))->click();
    QCOMPARE(boite("kRegi", 0)->checkState(), Qt::Checked);
    QCOMPARE(boite("kRegi", 1)->checkState(), Qt::Unchecked);
    w<QToolButton>(QStringLiteral("x_btTsR"))->click();
    QVERIFY(w<QToolButton>(QStringLiteral("x_btUnaR"))->isVisibleTo(m_window.get()));
    QCOMPARE(boite("kRegi", 1)->checkState(), Qt::Checked);
}

void TestAssistant::searchesMatchTheCommandLine()
{
    const base::Base &b = m_db->base;
    const base::PaysRegions &lieux = m_db->paysRegions;
    const base::Catalogue &catalogue = m_db->catalogue;
    // Words are picked by position in each list, so each case depends only on the generated
    // content.
    const QString cimier = b.tsCimMots.at(0).toString();
    const QString support = b.tsSupMots.at(1).toString();
    const QString devise = b.tsDevMots.at(b.tsDevMots.size() / 2).toString();
    const QString nom = b.tsNomMots.at(b.tsNomMots.size() / 3).toString();
    // Must occur in the generated comments, since every case requires a non-empty expected result.
    const QString commentaire = QStringLiteral("seigneurs");
    // The second country, the first region, the second armorial.
    const QString codePays = lieux.codePays(1);
    const QString codeRegion = lieux.codeRegion(0);
    const QString codeArmorial = catalogue.tsArmCodes.at(1).toString();

    // Toggles each given page's box; with a fresh assistant this unchecks page 2 and checks the
    // others.
    const auto cocher = [this](std::initializer_list<int> pages) {
        for (int page : pages)
            ck(page)->click();
    };
    // Opens the page and types at the memo's caret, without a double click, so the words need not
    // be in a list.
    const auto taperMemo = [this](int page, const QString &texte) {
        ouvrir(page);
        frapper(memo(page), texte);
    };
    // A case composes the criteria with the widgets and gives the arguments the command-line
    // program needs for the same search.
    struct Cas
    {
        const char *nom;
        std::function<void()> composer;
        QStringList arguments;
    };
    const Cas cas[] = {
        {"blazon word double-clicked",
         [&] { doubleCliquer(2, QStringLiteral("lion")); },
         {QStringLiteral("--blazon"), ajout(QStringLiteral("lion"))}},
        {"three blazon words, strict",
         [&] {
             // The three additions are concatenated in the order of the clicks, and the strict box
             // maps to "--strict".
             doubleCliquer(2, QStringLiteral("croix"));
             doubleCliquer(2, QStringLiteral("sable"));
             doubleCliquer(2, QStringLiteral("or"));
             w<QCheckBox>(QStringLiteral("wckrech_stricte"))->click();
         },
         {QStringLiteral("--blazon"),
          ajout(QStringLiteral("croix")) + ajout(QStringLiteral("sable")) +
              ajout(QStringLiteral("or")),
          QStringLiteral("--strict")}},
        {"blazon words, tinctures ignored",
         [&] {
             // Typed words go to the memo as they are, so the argument is the plain text.
             taperMemo(2, QStringLiteral("aigle azur"));
             w<QCheckBox>(QStringLiteral("wckoter_emaux"))->click();
         },
         {QStringLiteral("--blazon"), QStringLiteral("aigle azur"),
          QStringLiteral("--ignore-tinctures")}},
        {"an OR group of blazon words",
         [&] {
             // The G button before the words and the D button after them open and close the group,
             // as in " ( ... ) gueules".
             ouvrir(2);
             w<QToolButton>(QStringLiteral("im02G"))->click();
             doubleCliquer(2, QStringLiteral("aigle"));
             doubleCliquer(2, QStringLiteral("lion"));
             w<QToolButton>(QStringLiteral("im02D"))->click();
             frapper(memo(2), QStringLiteral("gueules"));
         },
         {QStringLiteral("--blazon"), QStringLiteral(" (") + ajout(QStringLiteral("aigle")) +
                                          ajout(QStringLiteral("lion")) +
                                          QStringLiteral(") gueules")}},
        {"blazon words and words to exclude",
         [&] {
             // The excluded word is the first blazon word with the prefix "couronn", which is what
             // typing that prefix selects.
             taperMemo(2, QStringLiteral("lion"));
             cocher({15});
             doubleCliquer(15, QStringLiteral("couronn"));
         },
         {QStringLiteral("--blazon"), QStringLiteral("lion"), QStringLiteral("--exclude"),
          ajout(b.tsLsMots.at(premierMot(b.tsLsMots.lines(), QStringLiteral("couronn")))
                    .toString())}},
        {"crest alone",
         [&] {
             // Unchecking page 2 leaves the crest as the only criterion, so no "--blazon" argument
             // is given.
             cocher({2, 4});
             doubleCliquer(4, cimier);
         },
         {QStringLiteral("--crest"), QStringLiteral(" ") + cimier}},
        {"supporters and blazon",
         [&] {
             // Blazon stays checked with "or", next to the supporters.
             taperMemo(2, QStringLiteral("or"));
             cocher({6});
             doubleCliquer(6, support);
         },
         {QStringLiteral("--blazon"), QStringLiteral("or"), QStringLiteral("--supporters"),
          QStringLiteral(" ") + support}},
        {"motto word and a wildcard",
         [&] {
             // The double click adds " devise"; the typed text then adds its first three letters
             // and a star.
             cocher({2, 5});
             doubleCliquer(5, devise);
             frapper(memo(5), QStringLiteral(" ") + devise.left(3) + u'*');
         },
         {QStringLiteral("--motto"), QStringLiteral(" ") + devise + u' ' + devise.left(3) + u'*'}},
        {"family name and blazon",
         [&] {
             // Blazon stays checked with an empty memo, which the case passes as an empty
             // "--blazon" argument.
             cocher({8});
             doubleCliquer(8, nom);
         },
         {QStringLiteral("--blazon"), QString(), QStringLiteral("--name"),
          QStringLiteral(" ") + nom}},
        {"comment, blazon and one country",
         [&] {
             // Single-country mode, then a click on the second country; the places argument is
             // that country's code alone.
             taperMemo(2, QStringLiteral("d'or"));
             cocher({9, 7});
             taperMemo(9, commentaire);
             ouvrir(7);
             w<QToolButton>(QStringLiteral("x_btUnaP"))->click();
             w<QCheckBox>(QStringLiteral("kPays2"))->click();
         },
         {QStringLiteral("--blazon"), QStringLiteral("d'or"), QStringLiteral("--comment"),
          commentaire, QStringLiteral("--places"), codePays}},
        {"blazon and the first region",
         [&] {
             // Single-region mode keeps only region 0, whose code is the places argument.
             taperMemo(2, QStringLiteral("lion"));
             cocher({7});
             ouvrir(7);
             w<QToolButton>(QStringLiteral("x_btUnaR"))->click();
         },
         {QStringLiteral("--blazon"), QStringLiteral("lion"), QStringLiteral("--places"),
          codeRegion}},
        {"blazon and one armorial",
         [&] {
             // Single-armorial mode, then a click on "Reg1_1" and on a box in "scbArmR" whose name
             // ends in "_2". The expected armorial is the second code of tsArmCodes.
             taperMemo(2, QStringLiteral("d'argent"));
             cocher({1});
             ouvrir(1);
             w<QToolButton>(QStringLiteral("x_btRUna"))->click();
             w<QCheckBox>(QStringLiteral("Reg1_1"))->click();
             QCheckBox *deuxieme = nullptr;
             // If several boxes end in "_2", the last one found is used.
             for (QCheckBox *box :
                  w<QWidget>(QStringLiteral("scbArmR"))->findChildren<QCheckBox *>()) {
                 if (box->objectName().endsWith(QStringLiteral("_2")))
                     deuxieme = box;
             }
             QVERIFY(deuxieme);
             deuxieme->click();
         },
         {QStringLiteral("--blazon"), QStringLiteral("d'argent"), QStringLiteral("--armorials"),
          codeArmorial}},
    };

    for (const Cas &c : cas) {
        // Each case returns to the assistant and resets it.
        w<QAction>(QStringLiteral("h_RAS"))->trigger();
        w<QToolButton>(QStringLiteral("wcbtInitA"))->click();
        // Country choices made by an earlier case are undone by "x_btTsP".
        w<QToolButton>(QStringLiteral("x_btTsP"))->click();
        // Both options are turned off when checked, so a case sees only its own options.
        for (QCheckBox *option : {w<QCheckBox>(QStringLiteral("wckrech_stricte")),
                                  w<QCheckBox>(QStringLiteral("wckoter_emaux"))}) {
            if (option->isChecked())
                option->click();
        }
        c.composer();
        // The expected result is computed before the search runs in the window. It must not be
        // empty, else the comparison would prove nothing.
        const Sortie attendu = cli(c.arguments);
        QVERIFY2(!attendu.numeros.isEmpty(), c.nom);
        const QStringList messages =
            boites([this] { w<QToolButton>(QStringLiteral("x_btValR"))->click(); });
        QVERIFY2(messages.isEmpty(), c.nom);

        QCOMPARE(w<QStackedWidget>(QStringLiteral("pcMOD"))->currentWidget()->objectName(),
                 QStringLiteral("ot_Listes"));
        const search::Search &s = *m_window->recherche();
        QStringList numeros;
        // Candidates are family numbers formatted by text::NumFam6, so they compare with the
        // program's first column in the same order.
        for (int f : s.Candidats)
            numeros << text::NumFam6(f);
        QVERIFY2(numeros == attendu.numeros, c.nom);
        QStringList affiches;
        auto *noms = w<QListWidget>(QStringLiteral("lstBox_G"));
        for (int i = 0; i < noms->count(); ++i)
            affiches << noms->item(i)->text();
        // The window's list shows at most the first 100 names.
        QVERIFY2(affiches == attendu.noms.mid(0, 100), c.nom);
        QCOMPARE(w<QPlainTextEdit>(QStringLiteral("memo_TsCri"))->toPlainText(), s.resume);
    }

    // F5 runs the assistant's last search again, from the complete list.
    auto *noms = w<QListWidget>(QStringLiteral("lstBox_G"));
    // The names of the last case's search, taken before the list is replaced.
    QStringList trouves;
    for (int i = 0; i < noms->count(); ++i)
        trouves << noms->item(i)->text();
    // The window is activated so that the F5 key event reaches the list.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // "x_btGLC" shows the complete list, which must differ from the search's list for the F5 check
    // to mean anything.
    w<QToolButton>(QStringLiteral("x_btGLC"))->click();
    QStringList complete;
    for (int i = 0; i < noms->count(); ++i)
        complete << noms->item(i)->text();
    QVERIFY(complete != trouves);
    QTest::keyClick(noms, Qt::Key_F5);
    QStringList repetes;
    for (int i = 0; i < noms->count(); ++i)
        repetes << noms->item(i)->text();
    QCOMPARE(repetes, trouves);
}

void TestAssistant::refusalsAreMessageBoxes()
{
    auto *pcMOD = w<QStackedWidget>(QStringLiteral("pcMOD"));
    auto *resume = w<QPlainTextEdit>(QStringLiteral("memo_TsCri"));
    // Clicks the validation button and returns the list boites gives for that click.
    const auto valider = [this] {
        return boites([this] { w<QToolButton>(QStringLiteral("x_btValR"))->click(); });
    };
    const auto recommencer = [this] {
        w<QAction>(QStringLiteral("h_RAS"))->trigger();
        w<QToolButton>(QStringLiteral("wcbtInitA"))->click();
    };

    // Armorials alone, then countries alone: refused, nothing runs or changes.
    for (int seul : {1, 7}) {
        recommencer();
        // A known summary text shows that a refused search changes nothing.
        resume->setPlainText(QStringLiteral("avant"));
        ck(2)->click();
        ck(seul)->click();
        const int trouvees = m_window->recherche()->NbFamillesTrouvees;
        // Refused with row 166 as the only message; the count of found families is unchanged.
        QCOMPARE(valider(), QStringList{texteLigne(166)});
        QCOMPARE(pcMOD->currentWidget()->objectName(), QStringLiteral("ot_Assist"));
        QCOMPARE(resume->toPlainText(), QStringLiteral("avant"));
        QCOMPARE(m_window->recherche()->NbFamillesTrouvees, trouvees);
    }

    // Nothing checked at all: nothing happens.
    recommencer();
    ck(2)->click();
    // With no criterion checked, validation raises no message and stays on the assistant.
    QCOMPARE(valider(), QStringList());
    QCOMPARE(pcMOD->currentWidget()->objectName(), QStringLiteral("ot_Assist"));

    // A word both to find and to exclude: row 144, then nothing found.
    recommencer();
    memo(2)->setPlainText(QStringLiteral("lion"));
    ck(15)->click();
    memo(15)->setPlainText(QStringLiteral("lion"));
    // Two messages, row 144 then row 142 in that order, and nothing is found.
    QCOMPARE(valider(), (QStringList{texteLigne(144), texteLigne(142)}));
    QCOMPARE(m_window->recherche()->NbFamillesTrouvees, 0);

    // No country ticked: row 138 first, every country selected again, and the search runs.
    recommencer();
    memo(2)->setPlainText(QStringLiteral("lion"));
    ck(7)->click();
    ouvrir(7);
    w<QToolButton>(QStringLiteral("x_btUnaP"))->click();
    // In single-country mode, every country that is not unchecked is clicked, so that at the end
    // no country is ticked.
    for (int p = 1; p <= m_db->paysRegions.nbPays(); ++p) {
        auto *box = w<QCheckBox>(QStringLiteral("kPays") + QString::number(p));
        if (box->checkState() != Qt::Unchecked)
            box->click();
    }
    // Single mode ends with no country ticked.
    w<QToolButton>(QStringLiteral("x_btUnpP"))->click();
    // Row 138 is raised; every country is then ticked again and the search runs without any place
    // restriction, like the command line given only the blazon words.
    QCOMPARE(valider(), QStringList{texteLigne(138)});
    QCOMPARE(w<QCheckBox>(QStringLiteral("kPays1"))->checkState(), Qt::Checked);
    QCOMPARE(m_window->recherche()->NbFamillesTrouvees,
             cli({QStringLiteral("--blazon"), QStringLiteral("lion")}).numeros.size());
    // The summary still names the place criterion after the words.
    QCOMPARE(resume->toPlainText(), QStringLiteral("lion [pays-région] "));
}

void TestAssistant::languageSwitchRetranslatesTheTitle()
{
    w<QAction>(QStringLiteral("h_RAS"))->trigger();
    ouvrir(6);
    // Language 1: the title of page 6 is row 106, the validation button is row 137 and label
    // "wcL49" is row 155 of that language.
    m_window->cbLGChange(1);
    QCOMPARE(w<QLabel>(QStringLiteral("wc_lbTP"))->text(), m_window->langue().text(106));
    QCOMPARE(w<QToolButton>(QStringLiteral("x_btValR"))->text(), m_window->langue().text(137));
    QCOMPARE(w<QLabel>(QStringLiteral("wcL49"))->text(), m_window->langue().text(155));
    // Back to language 0, the texts are checked as literal French strings, not through the
    // language table.
    m_window->cbLGChange(0);
    QCOMPARE(w<QLabel>(QStringLiteral("wc_lbTP"))->text(),
             QStringLiteral("Ajouter les mots décrivant les Supports et Tenants"));
    QCOMPARE(w<QToolButton>(QStringLiteral("x_btInit"))->text(),
             QStringLiteral("Initialiser la saisie"));
}

QStringList TestAssistant::motsDeClasse(int classe) const
{
    QStringList mots;
    // Lines of a class start with its two-digit number, e.g. "03" for class 3.
    const QString numero = nn(classe);
    for (const QString &ligne : m_db->classes.tsSousClassesA) {
        if (ligne.startsWith(numero))
            mots << ligne.mid(8);
    }
    return mots;
}

void TestAssistant::classPickers()
{
    w<QAction>(QStringLiteral("h_RAS"))->trigger();
    w<QToolButton>(QStringLiteral("wcbtInitA"))->click();
    ouvrir(3);
    int classe = 1;
    // The first class with at least three words, since ticks 1 to 3 are used below.
    while (motsDeClasse(classe).size() < 3)
        ++classe;
    // Classes are numbered from 1; the name is the line without its first character.
    const QString nom = m_db->classes.tsClassesA.at(classe - 1).mid(1);
    const QStringList mots = motsDeClasse(classe);
    auto *bouton = w<QPushButton>(QStringLiteral("ARcl") + QString::number(classe));
    QCOMPARE(bouton->text(), nom);
    bouton->click();
    // A selected class button has red text.
    QCOMPARE(bouton->palette().color(QPalette::ButtonText), QColor(Qt::red));
    const auto caseMot = [this](int page, int n) {
        // Page 3 ticks words to add, in "scbM3sclas"; any other page uses the exclusion area
        // "scbM3sclasEx".
        const QString scb =
            page == 3 ? QStringLiteral("scbM3sclas") : QStringLiteral("scbM3sclasEx");
        // Word boxes are numbered from 1 with three digits, e.g. word 3 is "C003".
        return w<QWidget>(scb)->findChild<QCheckBox *>(
            QStringLiteral("C%1").arg(n, 3, 10, QLatin1Char('0')));
    };
    // The selection label: the class name, row 152, the number chosen, row 153, the class's word
    // count and row 154.
    const auto selection = [&](int choisis) -> QString {
        return nom + texteLigne(152) + QString::number(choisis) + texteLigne(153) +
               QString::number(mots.size()) + texteLigne(154);
    };
    // "x_03btA" clears every tick of the class, so 0 words are chosen.
    w<QToolButton>(QStringLiteral("x_03btA"))->click();
    QCOMPARE(w<QLabel>(QStringLiteral("lbP03Sel"))->text(), selection(0));

    // "Ajouter" with nothing chosen writes nothing and leaves the class unmarked.
    w<QToolButton>(QStringLiteral("x_03btK"))->click();
    QCOMPARE(memo(3)->toPlainText(), QString());
    QVERIFY(bouton->icon().isNull());
    QCOMPARE(bouton->palette().color(QPalette::ButtonText), QColor(Qt::black));

    // Two words ticked, counted; "Ajouter" twice appends the class twice and marks it.
    caseMot(3, 1)->click();
    caseMot(3, 3)->click();
    QCOMPARE(w<QLabel>(QStringLiteral("lbP03Sel"))->text(), selection(2));
    w<QToolButton>(QStringLiteral("x_03btK"))->click();
    w<QToolButton>(QStringLiteral("x_03btK"))->click();
    // Ticked words still add only the class name, as " <* nom >".
    const QString ajout = QStringLiteral(" <* ") + nom + QStringLiteral(" >");
    QCOMPARE(memo(3)->toPlainText(), ajout + ajout);
    // A class added to the memo gets an icon and keeps its red text.
    QVERIFY(!bouton->icon().isNull());
    QCOMPARE(bouton->palette().color(QPalette::ButtonText), QColor(Qt::red));

    // Another class and back: the ticks are kept.
    w<QPushButton>(QStringLiteral("ARcl") + QString::number(classe == 1 ? 2 : 1))->click();
    bouton->click();
    QVERIFY(caseMot(3, 1)->isChecked() && !caseMot(3, 2)->isChecked() &&
            caseMot(3, 3)->isChecked());

    // Single element: the first word alone; checking another unchecks it; unchecking it leaves
    // none. The exclusion picker's mode stays off.
    w<QToolButton>(QStringLiteral("x_btUnsA"))->click();
    QCOMPARE(w<QLabel>(QStringLiteral("lbP03Sel"))->text(), selection(1));
    caseMot(3, 2)->click();
    QVERIFY(!caseMot(3, 1)->isChecked() && caseMot(3, 2)->isChecked() &&
            !caseMot(3, 3)->isChecked());
    // Unchecking the only ticked word leaves none ticked; nothing is chosen in its place.
    caseMot(3, 2)->click();
    QCOMPARE(w<QLabel>(QStringLiteral("lbP03Sel"))->text(), selection(0));
    // Only the button of the add picker turns red; the exclusion picker's "x_btUnsE" stays black.
    QCOMPARE(w<QToolButton>(QStringLiteral("x_btUnsA"))->palette().color(QPalette::ButtonText),
             QColor(Qt::red));
    QCOMPARE(w<QToolButton>(QStringLiteral("x_btUnsE"))->palette().color(QPalette::ButtonText),
             QColor(Qt::black));
    // "Tous les éléments" ends it.
    w<QToolButton>(QStringLiteral("x_03btT"))->click();
    QCOMPARE(w<QLabel>(QStringLiteral("lbP03Sel"))->text(), selection(int(mots.size())));
    // With single mode ended, ticking word 1 leaves word 2 ticked.
    caseMot(3, 1)->click();
    QVERIFY(caseMot(3, 2)->isChecked());

    // "Initialiser la saisie" empties the memo, not the ticks; the memo is not typed into.
    w<QToolButton>(QStringLiteral("x_btInit"))->click();
    QCOMPARE(memo(3)->toPlainText(), QString());
    QVERIFY(caseMot(3, 2)->isChecked());
    // Class memos are filled only by the pickers.
    QVERIFY(memo(3)->isReadOnly() && memo(16)->isReadOnly());
    // The exclusion picker has its own ticks.
    ouvrir(16);
    // "ERcl" buttons pick classes for exclusion; the ticks on page 3 do not carry over.
    w<QPushButton>(QStringLiteral("ERcl") + QString::number(classe))->click();
    QVERIFY(!caseMot(16, 2)->isChecked());
}

void TestAssistant::classSearchesMatchTheCommandLine()
{
    const QStringList &classes = m_db->classes.tsClassesA;
    int oiseaux = 0;
    int autre = 0;
    for (int k = 1; k <= classes.size(); ++k) {
        // The class named "oiseaux" in any case; else-if keeps the other class distinct from it.
        if (classes[k - 1].mid(1).compare(QStringLiteral("oiseaux"), Qt::CaseInsensitive) == 0)
            oiseaux = k;
        else if (autre == 0 && motsDeClasse(k).size() >= 3)
            autre = k;
    }
    // The generated content must contain a class "oiseaux" and another class of at least three
    // words.
    QVERIFY(oiseaux > 0 && autre > 0);
    const QString nomOiseaux = classes[oiseaux - 1].mid(1);
    const QString nomAutre = classes[autre - 1].mid(1);
    const QStringList motsOiseaux = motsDeClasse(oiseaux);

    // Picks a class on a page: nothing ticked, then the words given, or all of them.
    const auto choisir = [this](int page, int classe, const QList<int> &mots) {
        ouvrir(page);
        // Page 3 uses the "ARcl" buttons and any other page the "ERcl" buttons.
        w<QPushButton>((page == 3 ? QStringLiteral("ARcl") : QStringLiteral("ERcl")) +
                       QString::number(classe))
            ->click();
        // "btA" clears the ticks first, then "btT" ticks every word when no word is given; e.g.
        // page 16 uses "x_16btA" and "x_16btT".
        w<QToolButton>(QStringLiteral("x_") + nn(page) + QStringLiteral("btA"))->click();
        if (mots.isEmpty())
            w<QToolButton>(QStringLiteral("x_") + nn(page) + QStringLiteral("btT"))->click();
        const QString scb =
            page == 3 ? QStringLiteral("scbM3sclas") : QStringLiteral("scbM3sclasEx");
        for (int n : mots)
            w<QWidget>(scb)
                ->findChild<QCheckBox *>(QStringLiteral("C%1").arg(n, 3, 10, QLatin1Char('0')))
                ->click();
        // "btK" appends the class to the page's memo.
        w<QToolButton>(QStringLiteral("x_") + nn(page) + QStringLiteral("btK"))->click();
    };
    struct Cas
    {
        const char *nom;
        std::function<void()> composer;
        QStringList arguments;
    };
    const Cas cas[] = {
        {"a class with all its words",
         [&] {
             ck(2)->click();
             ck(3)->click();
             choisir(3, oiseaux, {});
         },
         {QStringLiteral("--add-class"), nomOiseaux}},
        {"a class with two words ticked",
         [&] {
             ck(2)->click();
             ck(3)->click();
             // Ticks 1 and 2 are the class's first two words, given as "name=word1,word2".
             choisir(3, oiseaux, {1, 2});
         },
         {QStringLiteral("--add-class"),
          nomOiseaux + u'=' + motsOiseaux[0] + u',' + motsOiseaux[1]}},
        {"blazon words and an excluded class",
         [&] {
             // Blazon stays checked with "or"; only page 16 is added.
             memo(2)->setPlainText(QStringLiteral("or"));
             ck(16)->click();
             choisir(16, oiseaux, {});
         },
         {QStringLiteral("--blazon"), QStringLiteral("or"), QStringLiteral("--exclude-class"),
          nomOiseaux}},
        {"a class added and another excluded",
         [&] {
             ck(2)->click();
             ck(3)->click();
             ck(16)->click();
             choisir(3, oiseaux, {});
             choisir(16, autre, {});
         },
         {QStringLiteral("--add-class"), nomOiseaux, QStringLiteral("--exclude-class"), nomAutre}},
    };
    // No country reset here; the cases restrict no place, and the previous test ended with every
    // country selected.
    for (const Cas &c : cas) {
        w<QAction>(QStringLiteral("h_RAS"))->trigger();
        w<QToolButton>(QStringLiteral("wcbtInitA"))->click();
        c.composer();
        const Sortie attendu = cli(c.arguments);
        QVERIFY2(!attendu.numeros.isEmpty(), c.nom);
        QVERIFY2(boites([this] { w<QToolButton>(QStringLiteral("x_btValR"))->click(); }).isEmpty(),
                 c.nom);
        QStringList numeros;
        for (int f : m_window->recherche()->Candidats)
            numeros << text::NumFam6(f);
        QVERIFY2(numeros == attendu.numeros, c.nom);
    }
}

void TestAssistant::pictureFitting_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("boite");
    QTest::addColumn<QRect>("place");
    // 400×600 into 300×300 scales by 0.5 to 200×300, centred at x = (300 − 200) / 2 = 50.
    QTest::newRow("taller") << QSize(400, 600) << QSize(300, 300) << QRect(50, 0, 200, 300);
    QTest::newRow("wider") << QSize(600, 400) << QSize(300, 300) << QRect(0, 50, 300, 200);
    // A picture smaller than the box is scaled up, here three times, to fill it.
    QTest::newRow("same shape") << QSize(100, 100) << QSize(300, 300) << QRect(0, 0, 300, 300);
    // 3×7 into 10×10 gives height 10 and width 3 × 10 / 7 ≈ 4.3, kept as 4, centred at x = (10 −
    // 4) / 2 = 3.
    QTest::newRow("truncated") << QSize(3, 7) << QSize(10, 10) << QRect(3, 0, 4, 10);
}

void TestAssistant::pictureFitting()
{
    QFETCH(QSize, image);
    QFETCH(QSize, boite);
    QFETCH(QRect, place);
    QCOMPARE(assistant::ajusterImage(image, boite), place);
}

void TestAssistant::pictureOfTheSearchedArms()
{
    QTemporaryDir dossier;
    const QString haute = dossier.filePath(QStringLiteral("haute.png"));
    const QString large = dossier.filePath(QStringLiteral("large.jpg"));
    const QString abimee = dossier.filePath(QStringLiteral("abimee.png"));
    // QImage picks the file format from the suffix, so one file is a PNG and the other a JPEG.
    QImage(400, 600, QImage::Format_RGB32).save(haute);
    QImage(600, 400, QImage::Format_RGB32).save(large);
    QFile f(abimee);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A file with a picture suffix whose content cannot be read as a picture.
    f.write("\x89PNG\r\n\x1a\n not a picture");
    f.close();

    w<QAction>(QStringLiteral("h_RAS"))->trigger();
    auto *assistant = w<assistant::AssistantPage>(QStringLiteral("ot_Assist"));
    auto *listes = w<app::ListsPage>(QStringLiteral("ot_Listes"));
    auto *imgChargee = w<QLabel>(QStringLiteral("imgChargee"));
    auto *imgChgAffLst = w<QLabel>(QStringLiteral("imgChgAffLst"));
    auto *pnLstImag = w<QWidget>(QStringLiteral("pnLstImag"));
    QVERIFY(pnLstImag->isHidden());
    QVERIFY(w<QToolButton>(QStringLiteral("x_asschi"))->isHidden());

    // "Décharger" with nothing loaded does nothing.
    QSignalSpy charge(assistant, &assistant::AssistantPage::imageChargee);
    w<QAction>(QStringLiteral("d_DCHIM"))->trigger();
    QCOMPARE(charge.count(), 0);

    // The picture beside the criteria: the toggle, then "Charger" through the dialog.
    w<QToolButton>(QStringLiteral("bt_charger"))->click();
    QVERIFY(w<QWidget>(QStringLiteral("pnCritListe"))->isVisible());
    QVERIFY(!w<QWidget>(QStringLiteral("pnLstCri"))->isVisible());
    QVERIFY(w<QToolButton>(QStringLiteral("x_asschi"))->isVisible());
    QVERIFY(w<QToolButton>(QStringLiteral("bt_decharger"))->isVisible());
    // The dialog answered as the user does: the file's path typed into its name box, then
    // "Open". (selectFile leaves the box alone while it has the focus, which depends on the
    // window being active; the answer is given again for as long as the dialog stays open.)
    QString filtre;
    QTimer sonde;
    // The dialog opened by the button runs its own event loop, so the answer is given from a timer
    // that polls every 20 ms.
    sonde.setInterval(20);
    connect(&sonde, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // Any message box that appears is closed, so it cannot block the dialog.
        if (auto *boite = qobject_cast<QMessageBox *>(modal)) {
            boite->reject();
            return;
        }
        auto *dialogue = qobject_cast<QFileDialog *>(modal);
        // Only the file dialog named "OPG" is answered; other modal widgets are left alone.
        if (!dialogue || dialogue->objectName() != u"OPG")
            return;
        // The first name filter is kept, to check the picture types offered.
        filtre = dialogue->nameFilters().value(0);
        auto *nom = dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nom);
        nom->setText(haute);
        // Queued, so the dialog accepts after this slot returns, inside the dialog's own loop.
        QMetaObject::invokeMethod(dialogue, "accept", Qt::QueuedConnection);
    });
    sonde.start();
    // Blocks until the dialog is accepted; the timer is stopped once the click returns.
    w<QToolButton>(QStringLiteral("x_asschi"))->click();
    sonde.stop();
    QVERIFY(filtre.contains(QStringLiteral("*.jpg")) && filtre.contains(QStringLiteral("*.png")));
    QCOMPARE(assistant->fichierImage(), haute);
    // The label holds the picture at its own size; only its geometry is fitted.
    QCOMPARE(imgChargee->pixmap().size(), QSize(400, 600));
    const auto place = [](const QLabel *img) {
        const auto *panneau = static_cast<const QFrame *>(img->parentWidget());
        // The expected place: the picture fitted into the panel's contents rectangle, moved by
        // that rectangle's top-left corner, which takes the frame's margins into account.
        return assistant::ajusterImage(QSize(400, 600), panneau->contentsRect().size())
            .translated(panneau->contentsRect().topLeft());
    };
    QCOMPARE(imgChargee->geometry(), place(imgChargee));
    // On the lists tab: both lists and the picture panel, refitted at every resize.
    QCOMPARE(listes->modeListes(), 2);
    QVERIFY(!pnLstImag->isHidden());
    QCOMPARE(imgChgAffLst->pixmap().size(), QSize(400, 600));
    w<QAction>(QStringLiteral("h_LG"))->trigger();
    // showNormal undoes any maximised state, so that the resize takes effect.
    m_window->showNormal();
    m_window->resize(m_window->width() - 100, m_window->height() - 150);
    // QTRY_COMPARE waits for the relayout that follows the resize.
    QTRY_COMPARE(imgChgAffLst->geometry(), place(imgChgAffLst));
    QVERIFY(imgChgAffLst->height() > 0);

    // A search now shows both lists, beside the picture.
    w<QAction>(QStringLiteral("h_RAS"))->trigger();
    w<QToolButton>(QStringLiteral("wcbtInitA"))->click();
    memo(2)->setPlainText(QStringLiteral("lion"));
    QVERIFY(boites([this] { w<QToolButton>(QStringLiteral("x_btValR"))->click(); }).isEmpty());
    QCOMPARE(listes->modeListes(), 2);

    // Hidden by the toolbar, the panel stays hidden when another picture comes.
    w<QAction>(QStringLiteral("h_LDIM"))->trigger();
    QVERIFY(pnLstImag->isHidden());
    // Loading a new picture updates the label but leaves the hidden panel hidden.
    QVERIFY(assistant->ChargerRCH(large));
    QVERIFY(pnLstImag->isHidden());
    QCOMPARE(imgChgAffLst->pixmap().size(), QSize(600, 400));
    w<QAction>(QStringLiteral("h_LDIM"))->trigger();
    QVERIFY(!pnLstImag->isHidden());

    // A file that cannot be read, or is gone: a message, and the picture stays.
    for (const QString &fichier : {abimee, dossier.filePath(QStringLiteral("absente.png"))}) {
        bool charge = true;
        // Exactly one message, containing the native path of the file. The wide picture loaded
        // before stays in place.
        const QStringList messages = boites([&] { charge = assistant->ChargerRCH(fichier); });
        QVERIFY(!charge);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().contains(QDir::toNativeSeparators(fichier)));
        QCOMPARE(assistant->fichierImage(), large);
        QCOMPARE(imgChargee->pixmap().size(), QSize(600, 400));
    }

    // "Décharger": both panels empty; back to the criteria list.
    w<QAction>(QStringLiteral("h_RAS"))->trigger();
    // Unloading empties both picture labels.
    w<QToolButton>(QStringLiteral("x_assdchi"))->click();
    QCOMPARE(assistant->fichierImage(), QString());
    QVERIFY(imgChargee->pixmap().isNull());
    QVERIFY(imgChgAffLst->pixmap().isNull());
    // "bt_decharger" returns from the picture panel to the criteria list and hides the load button
    // again.
    w<QToolButton>(QStringLiteral("bt_decharger"))->click();
    QVERIFY(w<QWidget>(QStringLiteral("pnLstCri"))->isVisible());
    QVERIFY(w<QToolButton>(QStringLiteral("x_asschi"))->isHidden());
    QVERIFY(w<QToolButton>(QStringLiteral("bt_charger"))->isVisible());
}

int main(int argc, char *argv[])
{
    // Without a platform chosen in the environment, the offscreen platform is used, so the tests
    // need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The widgets need a QApplication before the test object creates any window.
    QApplication app(argc, argv);
    TestAssistant test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_assistant.moc"
