// armorist-bench-gui --base URL [--runs N] [--words W] [--page N] OUT_TSV
// The family lists of the real main window at full scale (offscreen): after one start-up and
// the simple search of W ("lion"), the left list shows N results a page (5000). For the first
// display of that page size and for each page turn it measures, from the command on:
//   shown    until the text panel has painted the new page,
//   stall    the longest time the event loop was held (what the user sees as a frozen window),
//   complete until the whole page is written into the text panel.
// Writes "label<TAB>shown<TAB>stall<TAB>complete" (ms), one line per measurement.

#include "app/MainWindow.h"
#include "net/Settings.h"
#include "results/FamilyListPanel.h"
#include "search/Search.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace armorist;

namespace {

struct Mesure
{
    double shown = -1;
    double stall = 0;
    double complete = -1;
};

// Runs the command, then the event loop until the page is painted and complete.
class Chrono final : public QObject
{
  public:
    Chrono(results::FamilyListPanel *panel, QTextEdit *texte) : m_panel(panel), m_texte(texte)
    {
        m_texte->viewport()->installEventFilter(this);
    }

    Mesure mesurer(const std::function<void()> &commande)
    {
        m_mesure = {};
        m_peint = false;
        QTimer sonde;
        sonde.setInterval(0);
        qint64 precedent = 0;
        QObject::connect(&sonde, &QTimer::timeout, [&] {
            const qint64 maintenant = m_temps.nsecsElapsed();
            m_mesure.stall = std::max(m_mesure.stall, double(maintenant - precedent) / 1e6);
            precedent = maintenant;
        });
        sonde.start();
        m_temps.start();
        commande();
        m_texte->viewport()->update();
        while (!m_peint || m_panel->texteEnCours())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        m_mesure.complete = double(m_temps.nsecsElapsed()) / 1e6;
        const qint64 maintenant = m_temps.nsecsElapsed();
        m_mesure.stall = std::max(m_mesure.stall, double(maintenant - precedent) / 1e6);
        return m_mesure;
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_temps.isValid() && !m_peint) {
            m_peint = true;
            m_mesure.shown = double(m_temps.nsecsElapsed()) / 1e6;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    results::FamilyListPanel *m_panel;
    QTextEdit *m_texte;
    QElapsedTimer m_temps;
    Mesure m_mesure;
    bool m_peint = false;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The interface state of the user's own runs stays out of the measure, and untouched.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);

    QString base;
    QString sortie;
    QString mots = QStringLiteral("lion");
    QString taille = QStringLiteral("5000");
    int runs = 9;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--base") && i + 1 < args.size())
            base = args[++i];
        else if (a == QLatin1String("--runs") && i + 1 < args.size())
            runs = args[++i].toInt();
        else if (a == QLatin1String("--words") && i + 1 < args.size())
            mots = args[++i];
        else if (a == QLatin1String("--page") && i + 1 < args.size())
            taille = args[++i];
        else
            sortie = a;
    }
    if (base.isEmpty() || sortie.isEmpty() || runs < 1) {
        std::fputs("usage: armorist-bench-gui --base URL [--runs N] [--words W] [--page N] "
                   "OUT_TSV\n",
                   stderr);
        return 2;
    }
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  QStringLiteral("/armorist/interface.ini"));

    net::Settings settings;
    settings.baseServeur = base.endsWith(u'/') ? base : base + u'/';
    settings.versionsUrl = settings.baseServeur + QStringLiteral("logiciels/versions.txt");
    app::MainWindow window;
    if (!window.demarrer(settings)) {
        std::fputs("armorist-bench-gui: the start-up failed\n", stderr);
        return 1;
    }
    window.show();
    window.h_btDirect(mots);
    const int trouvees = window.recherche()->NbFamillesTrouvees;
    auto *panel = window.findChild<results::FamilyListPanel *>(QStringLiteral("pnLstGsupport"));
    auto *texte = window.findChild<QTextEdit *>(QStringLiteral("re_GMH"));
    auto *pages = window.findChild<QComboBox *>(QStringLiteral("whCBNomsG"));
    auto *suivant = window.findChild<QAction *>(QStringLiteral("h_GSU"));
    auto *precedent = window.findChild<QAction *>(QStringLiteral("h_GPR"));
    Chrono chrono(panel, texte);
    while (panel->texteEnCours())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    QFile fichier(sortie);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream out(&fichier);
    const auto ecrire = [&out, &mots, &taille, trouvees](const QString &quoi, const Mesure &m) {
        out << quoi << " (\"" << mots << "\", " << trouvees << " results, " << taille
            << " a page)\t" << m.shown << '\t' << m.stall << '\t' << m.complete << '\n';
    };
    for (int run = 0; run < runs; ++run) {
        // From a page of 100 to the large page size, then a page on and back.
        pages->setCurrentIndex(0);
        while (panel->texteEnCours())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ecrire(QStringLiteral("first display"),
               chrono.mesurer([pages, &taille] { pages->setCurrentText(taille); }));
        ecrire(QStringLiteral("next page"), chrono.mesurer([suivant] { suivant->trigger(); }));
        ecrire(QStringLiteral("previous page"),
               chrono.mesurer([precedent] { precedent->trigger(); }));
    }
    return 0;
}
