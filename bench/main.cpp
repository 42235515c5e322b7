// armorist-bench: the searches of scripts/bench, timed inside one process after a single load.
//
//   armorist-bench fts-build --base URL DB   writes the FTS5 reference table of the content
//   armorist-bench dump --base URL DIR       writes the families each query finds, one file each
//   armorist-bench load --base URL           loads the content once and prints the peak
//                                            resident memory (VmHWM, KiB)
//   armorist-bench first --base URL [--runs N]
//                                            N times: a fresh load, then each query once in
//                                            order, as the first search of its kind after the
//                                            load; prints "label<TAB>ms" per query and run
//   armorist-bench run --base URL --fts DB [--runs N] [--query K] [--benchmark_* flags]
//                                            compares the families each query finds with its
//                                            FTS5 equivalent, then times both (or query K
//                                            only, to profile it)
//   armorist-bench heraldry --base URL JSON  reads every family's blazon and draws a sample

#include "FtsIndex.h"
#include "Heraldry.h"
#include "Queries.h"

#include "base/Database.h"
#include "net/Fetcher.h"
#include "net/Settings.h"
#include "search/Search.h"
#include "text/Normalize.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>

using namespace armorist;

namespace {

constexpr int exitUsage = 2;

const char *const usageText =
    "usage: armorist-bench fts-build --base URL DB\n"
    "       armorist-bench dump --base URL DIR\n"
    "       armorist-bench load --base URL\n"
    "       armorist-bench first --base URL [--runs N]\n"
    "       armorist-bench run --base URL --fts DB [--runs N] [--query K] [--benchmark_* "
    "flags]\n"
    "       armorist-bench heraldry --base URL JSON\n";

// A field of /proc/self/status in KiB ("VmHWM", "VmRSS"); 0 when absent.
long statusKib(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return 0;
}

// The content as the program loads it at start-up, with its fetcher.
struct Contenu
{
    explicit Contenu(const net::Settings &settings)
        : fetcher(settings.fetch), db(fetcher, settings.baseServeur)
    {
    }

    net::Fetcher fetcher;
    base::Database db;
};

std::unique_ptr<Contenu> charger(const QString &url)
{
    auto contenu = std::make_unique<Contenu>(net::Settings::load(url));
    if (!contenu->db.charger())
        throw std::runtime_error("the base at " + url.toStdString() +
                                 " cannot be loaded: " + contenu->db.report.error.toStdString());
    return contenu;
}

std::string nomRequete(std::size_t i, const bench::Query &q)
{
    return QStringLiteral("%1 %2")
        .arg(i + 1, 2, 10, QChar(u'0'))
        .arg(QString::fromUtf8(q.label))
        .toStdString();
}

// "07 rare word and an OR group" -> "07-rare-word-and-an-OR-group.txt"
QString nomFichier(std::size_t i, const bench::Query &q)
{
    QString nom = QString::fromStdString(nomRequete(i, q));
    for (QChar &c : nom) {
        if (!c.isLetterOrNumber())
            c = u'-';
    }
    return nom + QStringLiteral(".txt");
}

// The query run as the assistant's "Valider la recherche" runs it.
void valider(const bench::Query &q, base::Database &db, const bench::Selections &selections,
             search::Search &recherche)
{
    selections.restore(db);
    bench::appliquer(q, db, recherche.criteres);
    recherche.d_Recherche_Valider(db.paysRegions);
}

int dump(const QString &url, const QString &folder)
{
    const std::unique_ptr<Contenu> contenu = charger(url);
    base::Database &db = contenu->db;
    const bench::Selections selections(db);
    search::Search recherche(db.base, db.catalogue, db.paysRegions, db.classes);
    QDir().mkpath(folder);
    const auto requetes = bench::queries();
    for (std::size_t i = 0; i < requetes.size(); ++i) {
        valider(requetes[i], db, selections, recherche);
        QSaveFile file(QDir(folder).filePath(nomFichier(i, requetes[i])));
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write " + file.fileName().toStdString());
        QTextStream out(&file);
        out << bench::description(requetes[i]) << '\n'
            << "families: " << recherche.NbFamillesTrouvees << '\n';
        for (qsizetype k = 0; k < recherche.LignesResultat.size(); ++k)
            out << text::NumFam6(recherche.Candidats[std::size_t(k)]) << '\t'
                << recherche.LignesResultat[k] << '\n';
        out.flush();
        if (!file.commit())
            throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
    return 0;
}

// The families that one result has and the other lacks: "0" when the two are the same, else
// the count and the first few of each side.
QString differences(std::vector<int> ours, std::vector<int> theirs)
{
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    std::vector<int> seulementNous;
    std::vector<int> seulementEux;
    std::set_difference(ours.begin(), ours.end(), theirs.begin(), theirs.end(),
                        std::back_inserter(seulementNous));
    std::set_difference(theirs.begin(), theirs.end(), ours.begin(), ours.end(),
                        std::back_inserter(seulementEux));
    if (seulementNous.empty() && seulementEux.empty())
        return QStringLiteral("0");
    const auto premieres = [](const std::vector<int> &familles) {
        QStringList nums;
        for (std::size_t k = 0; k < std::min<std::size_t>(familles.size(), 5); ++k)
            nums << QString::number(familles[k]);
        return nums.join(u' ');
    };
    return QStringLiteral("%1 (ours only: %2; FTS5 only: %3)")
        .arg(seulementNous.size() + seulementEux.size())
        .arg(premieres(seulementNous), premieres(seulementEux));
}

int load(const QString &url)
{
    const std::unique_ptr<Contenu> contenu = charger(url);
    std::printf("%ld\n", statusKib("VmHWM"));
    return 0;
}

int first(const QString &url, int runs)
{
    const auto requetes = bench::queries();
    for (int r = 0; r < runs; ++r) {
        const std::unique_ptr<Contenu> contenu = charger(url);
        base::Database &db = contenu->db;
        const bench::Selections selections(db);
        search::Search recherche(db.base, db.catalogue, db.paysRegions, db.classes);
        for (std::size_t i = 0; i < requetes.size(); ++i) {
            QElapsedTimer timer;
            timer.start();
            valider(requetes[i], db, selections, recherche);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            std::printf("%s\t%.3f\n", nomRequete(i, requetes[i]).c_str(), ms);
        }
    }
    return 0;
}

void minMax(benchmark::internal::Benchmark *b, int runs)
{
    b->Unit(benchmark::kMillisecond)
        ->Repetitions(runs)
        ->MinTime(0.05)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics(
            "min",
            [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double> &v) {
            return *std::max_element(v.begin(), v.end());
        });
}

int run(const QString &url, const QString &ftsPath, int runs, int seule)
{
    const std::unique_ptr<Contenu> contenu = charger(url);
    base::Database &db = contenu->db;
    benchmark::AddCustomContext("families", std::to_string(db.base.nbFamilles));
    const bench::Selections selections(db);
    const bench::FtsIndex fts(ftsPath);
    benchmark::AddCustomContext("sqlite_version", bench::FtsIndex::version());
    // One search object for every query, as the main window holds one.
    search::Search recherche(db.base, db.catalogue, db.paysRegions, db.classes);

    const auto requetes = bench::queries();
    for (std::size_t i = 0; i < requetes.size(); ++i) {
        if (seule > 0 && std::size_t(seule) != i + 1)
            continue;
        const bench::Query &q = requetes[i];
        const std::string nom = nomRequete(i, q);
        // A query that finds nothing measures nothing: say so before timing it.
        valider(q, db, selections, recherche);
        const QString match = bench::ftsMatch(q, db);
        const QString where = QString::fromUtf8(q.ftsWhere);
        benchmark::AddCustomContext("query " + nom, bench::description(q).toStdString());
        const QString ftsTexte = where.isEmpty() ? match : match + QStringLiteral(" AND ") + where;
        benchmark::AddCustomContext("fts5 " + nom, ftsTexte.toStdString());
        // The same search as one sqlite3 command on the FTS5 file, for the one-shot timings.
        QString sql = QStringLiteral("SELECT rowid FROM familles WHERE familles MATCH '%1'")
                          .arg(QString(match).replace(u'\'', QLatin1String("''")));
        if (!where.isEmpty())
            sql += QStringLiteral(" AND (%1)").arg(where);
        sql += QStringLiteral(" ORDER BY rowid;");
        benchmark::AddCustomContext("sql " + nom, sql.toStdString());
        auto requeteFts = std::make_shared<const bench::FtsIndex::Query>(fts, match, where);
        if (recherche.NbFamillesTrouvees == 0)
            std::fprintf(stderr, "armorist-bench: query \"%s\" finds no family\n", nom.c_str());
        const std::vector<int> attendues = requeteFts->run();
        if (attendues.empty())
            std::fprintf(stderr, "armorist-bench: FTS5 query \"%s\" finds no row\n", nom.c_str());
        benchmark::AddCustomContext("differences " + nom,
                                    differences(recherche.Candidats, attendues).toStdString());

        minMax(benchmark::RegisterBenchmark(
                   ("ours/" + nom).c_str(),
                   [&, i](benchmark::State &state) {
                       const bench::Query &query = bench::queries()[i];
                       selections.restore(db);
                       bench::appliquer(query, db, recherche.criteres);
                       for (auto _ : state) {
                           recherche.d_Recherche_Valider(db.paysRegions);
                           benchmark::DoNotOptimize(recherche.LignesResultat.data());
                       }
                       state.counters["results"] = recherche.NbFamillesTrouvees;
                   }),
               runs);
        minMax(benchmark::RegisterBenchmark(("fts5/" + nom).c_str(),
                                            [requeteFts](benchmark::State &state) {
                                                std::size_t n = 0;
                                                for (auto _ : state) {
                                                    const std::vector<int> r = requeteFts->run();
                                                    n = r.size();
                                                    benchmark::DoNotOptimize(r.data());
                                                }
                                                state.counters["results"] = double(n);
                                            }),
               runs);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    // The painter writes the names of unknown charges, which needs the fonts of a
    // QGuiApplication; the other commands keep the plain core application.
    const bool dessin =
        std::find(argv + 1, argv + argc, std::string_view("heraldry")) != argv + argc;
    if (dessin && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        dessin ? std::make_unique<QGuiApplication>(argc, argv)
               : std::make_unique<QCoreApplication>(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    QString url;
    QString ftsPath;
    QStringList positional;
    int runs = 9;
    int seule = 0;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (a == u"--base" && hasValue)
            url = arguments[++i];
        else if (a == u"--fts" && hasValue)
            ftsPath = arguments[++i];
        else if (a == u"--runs" && hasValue)
            runs = std::max(1, arguments[++i].toInt());
        else if (a == u"--query" && hasValue)
            seule = arguments[++i].toInt();
        else
            positional << a;
    }
    const QString command = positional.value(0);
    try {
        if (command == u"fts-build" && positional.size() == 2 && !url.isEmpty()) {
            const std::unique_ptr<Contenu> contenu = charger(url);
            bench::FtsIndex::construire(contenu->db, positional[1]);
            return 0;
        }
        if (command == u"heraldry" && positional.size() == 2 && !url.isEmpty()) {
            const std::unique_ptr<Contenu> contenu = charger(url);
            bench::mesurerHeraldique(contenu->db, positional[1]);
            return 0;
        }
        if (command == u"dump" && positional.size() == 2 && !url.isEmpty())
            return dump(url, positional[1]);
        if (command == u"load" && positional.size() == 1 && !url.isEmpty())
            return load(url);
        if (command == u"first" && positional.size() == 1 && !url.isEmpty())
            return first(url, runs);
        if (command == u"run" && positional.size() == 1 && !url.isEmpty() && !ftsPath.isEmpty())
            return run(url, ftsPath, runs, seule);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "armorist-bench: %s\n", e.what());
        return 1;
    }
    std::fputs(usageText, stderr);
    return exitUsage;
}
