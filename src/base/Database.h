#pragma once

#include "base/Base.h"
#include "base/BlazonChunks.h"
#include "base/Catalogue.h"
#include "base/ClassLists.h"
#include "base/DrawingExamples.h"
#include "base/GeneralArmorial.h"
#include "base/LoadReport.h"
#include "base/PaysRegions.h"
#include "text/TextTable.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <future>
#include <type_traits>
#include <vector>

namespace armorist::net {
class Fetcher;
}

namespace armorist::base {

// One step of the loading window: a row of the language table, and whether to show its text.
using Progress = std::function<void(int row, bool showText)>;

// Everything the program loads from the content server at start-up: the Base tables, the
// catalogue, the countries and regions, the class lists, the drawing examples, the General
// Armorial lists, and the blazon chunks that fill on first use. The main window owns it and
// passes its parts down; after loading only the selection tables (tabArm*, the country-region
// matrix, the class flags, the plate lists) and the chunks change.
//
// Loading follows the start-up order: chargerTables (fetch the twenty files, split, index),
// then, after the family lists are shown, chargerMotsNomsCommentaires, then AjoutBases.
// charger runs the three in a row.
class Database
{
  public:
    Database(net::Fetcher &fetcher, QString baseServeur);
    Q_DISABLE_COPY_MOVE(Database)

    // Fetches the twenty start-up files in their fixed order and builds every table from them,
    // calling progress with the row of each step (259 after each base file, 263 after each
    // drawing file, 262, 251 every 1000th line of a tagged file, 257, 258, 259). A file that
    // cannot be fetched leaves its tables empty. Returns false, with report.error naming what
    // is missing, when the family trigram index does not hold its 17576 records: nothing is
    // built past that point. familiesLabel ends the armorial check-box labels (row 146).
    bool chargerTables(const Progress &progress,
                       const QString &familiesLabel = QStringLiteral(" familles)"));
    // The name and comment words and their posting lists, then the word counts of the
    // pickers. Does nothing when chargerTables stopped or did not run, or the second time.
    void chargerMotsNomsCommentaires(const Progress &progress);
    // The General Armorial lists; advance(n) moves the loading bar on by n (20 in all).
    void AjoutBases(const std::function<void(int)> &advance);
    // The three above. False when loading stopped (see report).
    bool charger(const Progress &progress = {});

    // Number of lines of the main tables, for the command-line info.
    QList<TableCount> tableCounts() const;
    // Table counts, memory of the tables, load time and the load report, as text.
    QString summary() const;

    Base base;
    Catalogue catalogue;
    PaysRegions paysRegions;
    ClassLists classes;
    DrawingExamples dessins;
    GeneralArmorial armorial;
    BlazonChunks chunks;
    LoadReport report;

  private:
    // A fetched file on its way to what the tables need of it, on a worker thread.
    template <typename T> struct Pending
    {
        QString path;
        std::future<T> result;
    };
    using PendingTable = Pending<text::TextTable>;
    // A name or comment word file split into its codes and words, and a posting file into its
    // codes and posting lists, each with what its reading met.
    struct WordFile
    {
        IndexedTable codes;
        IndexedTable words;
        LoadReport report;
    };
    struct PostingFile
    {
        IndexedTable codes;
        text::ByteTable postings;
        LoadReport report;
    };

    // The country file with its lines numbered (see Base::lignesPays).
    struct CountryLines
    {
        text::TextTable lines;
        std::vector<int> lignes;
        text::TextTable textes;
    };
    static CountryLines numeroterPays(text::TextTable lines);

    QByteArray fetchBytes(const QString &path);
    // Fetches the file here, then hands its bytes to make on a worker thread, while the caller
    // fetches the next file.
    template <typename Make>
    auto fetchAsync(const QString &path, Make make)
        -> Pending<std::invoke_result_t<Make, QByteArray>>;
    // The file cut into lines.
    PendingTable fetchAsync(const QString &path);
    Pending<WordFile> fetchWordFile(int number);
    Pending<PostingFile> fetchPostingFile(int number);
    // The result; an empty one, reported, when the file would not fit in memory.
    template <typename T> T wait(Pending<T> &pending);
    void collectFailures(qsizetype from);
    // Step 20's prefixing of the trigram indexes; false when the family index is short.
    bool prefixerTrigrammes(TaggedRecords &t104);
    // The per-family lookups of the armorial and country filters (base.rangsArmoriaux...).
    void indexerFiltres(CountryLines countries);

    net::Fetcher &m_fetcher;
    QString m_baseServeur;
    bool m_stopped = false;
    // Fetched with the other files and split meanwhile; taken after the family lists are shown.
    Pending<WordFile> m_arx111;
    Pending<PostingFile> m_arx112;
    Pending<WordFile> m_arx114;
    Pending<PostingFile> m_arx115;
};

} // namespace armorist::base
