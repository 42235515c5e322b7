// The word pages of the search assistant at full scale: the time from the release of a key in
// a word edit to the list showing the selected word at its top, on the real window, for typed
// prefixes of words spread over the list. Reference, in the same run: the plain Qt way, a
// QListWidget of the same words searched with findItems(MatchStartsWith) and scrolled to the
// item. Prints one Markdown table.
//
//   armorist-bench-assistant --base URL [--runs N]

#include "app/MainWindow.h"
#include "net/Settings.h"
#include "text/Normalize.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

using namespace armorist;

namespace {

struct Mesure
{
    std::vector<double> ms;

    double rang(double q) const
    {
        std::vector<double> t = ms;
        std::sort(t.begin(), t.end());
        return t.empty() ? 0 : t[std::min(t.size() - 1, std::size_t(q * double(t.size())))];
    }
};

// Types the text in the edit key by key; the duration of each release until the window is
// idle again (selection made, list scrolled and repainted) is added to the measure.
void taper(QLineEdit *edit, const QString &texte, Mesure &mesure)
{
    edit->clear();
    for (QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &appui);
        QApplication::processEvents();
        QElapsedTimer chrono;
        chrono.start();
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &relache);
        QApplication::processEvents();
        mesure.ms.push_back(double(chrono.nsecsElapsed()) / 1e6);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    QString base;
    int runs = 3;
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == u"--base")
            base = arguments[++i];
        else if (arguments[i] == u"--runs")
            runs = std::max(1, arguments[++i].toInt());
    }
    QTextStream out(stdout);
    app::MainWindow window;
    if (!window.demarrer(net::Settings::load(base))) {
        QTextStream(stderr) << "armorist-bench-assistant: the content cannot be loaded\n";
        return 2;
    }
    window.show();
    window.findChild<QAction *>(QStringLiteral("h_RAS"))->trigger();
    QApplication::processEvents();

    out << "| word list | words | keys | median (ms) | 95th centile (ms) | max (ms) | "
           "reference median (ms) | ratio |\n|---|---:|---:|---:|---:|---:|---:|---:|\n";
    const struct
    {
        const char *nom;
        const char *page;
    } listes[] = {{"family-name words (page 08)", "08"},
                  {"comment words (page 09)", "09"},
                  {"blazon words (page 02)", "02"}};
    for (const auto &l : listes) {
        const QString nn = QLatin1String(l.page);
        QLabel *libelle = window.findChild<QLabel *>(QStringLiteral("wcr") + nn);
        QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(libelle, &clic);
        auto *edit = window.findChild<QLineEdit *>(QStringLiteral("x_") + nn + u'E');
        auto *liste = window.findChild<QListView *>(QStringLiteral("x_") + nn + u'L');
        const QAbstractItemModel *modele = liste->model();
        const int n = modele->rowCount();

        // The reference list, as large and as tall as the page's.
        QStringList mots;
        for (int i = 0; i < n; ++i)
            mots << modele->index(i, 0).data().toString();
        QListWidget reference;
        reference.addItems(mots);
        // Beside the page's list, so that neither hides the other.
        reference.resize(liste->size());
        reference.move(window.width() - reference.width() - 20, 40);
        reference.show();
        QLineEdit refEdit;
        refEdit.show();
        QObject::connect(&refEdit, &QLineEdit::textEdited, &reference, [&](const QString &t) {
            const QList<QListWidgetItem *> trouves = reference.findItems(t, Qt::MatchStartsWith);
            if (!trouves.isEmpty()) {
                reference.setCurrentItem(trouves.first());
                reference.scrollToItem(trouves.first(), QAbstractItemView::PositionAtTop);
            }
        });

        // Prefixes of 100 words spread over the list, typed whole (up to eight letters).
        Mesure mesure;
        Mesure mesureRef;
        int ratees = 0;
        for (int run = 0; run < runs; ++run) {
            for (int k = 0; k < 100; ++k) {
                const QString mot = mots.value(int(qint64(n) * k / 100)).left(8);
                taper(edit, mot, mesure);
                // The word selected must begin with what the edit kept (the key filter drops
                // digits and most signs), letter case and accents aside.
                if (!text::DesaccentuerMaj(liste->currentIndex().data().toString())
                         .startsWith(text::DesaccentuerMaj(edit->text())))
                    ++ratees;
                taper(&refEdit, mot, mesureRef);
            }
        }
        const double mediane = mesure.rang(0.5);
        const double medianeRef = mesureRef.rang(0.5);
        out << "| " << l.nom << " | " << n << " | " << mesure.ms.size() << " | "
            << QString::number(mediane, 'f', 3) << " | "
            << QString::number(mesure.rang(0.95), 'f', 3) << " | "
            << QString::number(mesure.rang(1.0), 'f', 3) << " | "
            << QString::number(medianeRef, 'f', 3) << " | "
            << QString::number(medianeRef > 0 ? mediane / medianeRef : 0, 'f', 2) << " |\n";
        out.flush();
        if (ratees > 0)
            QTextStream(stderr) << l.nom << ": " << ratees << " words not selected\n";
    }
    return 0;
}
