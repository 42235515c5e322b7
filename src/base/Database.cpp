/*
 * Builds the start-up database from the content server. chargerTables fetches each file on the
 * calling thread while an earlier file is still being decoded through std::async, then waits for
 * the results in the same order. It splits the two tagged files ARX104 and ARX107 into their
 * tables and fills base, catalogue, paysRegions, classes and dessins from them. Four word and
 * posting files stay pending in members until chargerMotsNomsCommentaires takes them, and
 * AjoutBases adds the General Armorial lists. Skipped and flagged lines go into report, and fetch
 * failures recorded since a step began are copied into it when that step ends.
 */
#include "base/Database.h"

#include "net/Fetcher.h"
#include "net/ServerLayout.h"

#include <QElapsedTimer>
#include <QHash>

#include <future>
#include <utility>

#include <new>

namespace armorist::base {

namespace {

namespace layout = net::layout;

// Loading-window rows of the start-up steps.
constexpr int rowDecoupage = 251;  // every 1000th line of a tagged file
constexpr int rowArmoriaux = 257;  // catalogue built
constexpr int rowValidation = 258; // number words, class lists
constexpr int rowTables = 259;     // a base file fetched, a table split
constexpr int rowTextes = 262;     // drawing examples parsed
constexpr int rowBlasons = 263;    // a drawing-example file fetched

// Table names under which report entries for the two tagged files are filed.
const QString arx104Name = QStringLiteral("bases/ARX104");
const QString arx107Name = QStringLiteral("bases/ARX107");

// Only flags: each posting list that isPostingList rejects is reported by its rank and left in
// place, so ranks stay aligned with their codes.
void checkPostings(const text::ByteTable &postings, const QString &table, LoadReport &report)
{
    for (qsizetype i = 0; i < postings.size(); ++i) {
        if (!isPostingList(postings.at(i)))
            report.flag(table, QStringLiteral("posting list length is not a multiple of 3"), i);
    }
}

// A tagged "code (1-2), word" dictionary: its codes and its words, each indexed.
void splitCodeWords(TaggedRecords &records, const QString &tag, IndexedTable &codes,
                    IndexedTable &words, LoadReport &report)
{
    // Two-character codes. Short records are dropped here, unlike the word files, which keep them.
    CodeSplit split = splitCode(records.take(tag), 2, ShortRecord::Skip, false, tag, report);
    codes = IndexedTable(std::move(split.codes));
    words = IndexedTable(std::move(split.rest));
}

// A tagged "code (1-2), posting list" table: its codes indexed, its posting lists by rank.
void splitCodePostings(TaggedRecords &records, const QString &tag, IndexedTable &codes,
                       text::ByteTable &postings, LoadReport &report)
{
    PostingSplit split = splitPostings(records.take(tag), 2, tag, report);
    codes = IndexedTable(std::move(split.codes));
    postings = std::move(split.postings);
}

// A tagged "code, text$count" table; words is null where the text is not kept (RH, PX).
void splitCodeCounts(TaggedRecords &records, const QString &tag, IndexedTable &codes,
                     IndexedTable *words, text::TextTable &counts, LoadReport &report)
{
    // The second argument tells splitCount whether to keep the text. For RH and PX only the codes
    // and counts are kept.
    CountSplit split = splitCount(records.take(tag), words != nullptr, tag, report);
    codes = IndexedTable(std::move(split.codes));
    if (words)
        *words = IndexedTable(std::move(split.words));
    counts = std::move(split.counts);
}

// Tables read side by side by rank must have the same length.
void checkParallel(const QString &table, qsizetype lines, const QString &other, qsizetype expected,
                   LoadReport &report)
{
    // The flag goes on the first rank that one of the tables lacks: 998 lines against 1000
    // expected are flagged at rank 998.
    if (lines != expected) {
        report.flag(table,
                    QStringLiteral("%1 lines where %2 has %3").arg(lines).arg(other).arg(expected),
                    qMin(lines, expected));
    }
}

} // namespace

// Example: lines FR, FR, DE, FR give textes FR, DE and lignes 0, 0, 1, 0. A text gets its number
// the first time it is met.
Database::CountryLines Database::numeroterPays(text::TextTable lines)
{
    // Each line's text as a number among the distinct texts (few, and they repeat): the country
    // filter tests each text once per search.
    CountryLines countries;
    countries.lignes.reserve(std::size_t(lines.size()));
    // Keyed by views into lines, so each distinct text is looked up by value and appended to
    // textes once.
    QHash<QStringView, int> numeros;
    for (qsizetype f = 0; f < lines.size(); ++f) {
        const QStringView pays = lines.at(f);
        auto numero = numeros.constFind(pays);
        if (numero == numeros.constEnd()) {
            numero = numeros.insert(pays, int(countries.textes.size()));
            countries.textes.append(pays);
        }
        countries.lignes.push_back(*numero);
    }
    countries.lines = std::move(lines);
    return countries;
}

// chunks is built from base, which is declared before it and so already exists. m_fetcher and
// m_baseServeur are declared after chunks, so chunks takes the constructor's own arguments, read
// before baseServeur is moved.
Database::Database(net::Fetcher &fetcher, QString baseServeur)
    : chunks(fetcher, baseServeur, base), m_fetcher(fetcher), m_baseServeur(std::move(baseServeur))
{
}

QByteArray Database::fetchBytes(const QString &path)
{
    // A file too large for memory is a failed fetch like any other: its tables stay empty.
    try {
        return m_fetcher.chargerTexte(m_baseServeur + path);
    } catch (const std::bad_alloc &) {
        report.skip(path, QStringLiteral("file too large for memory"), 0);
        return {};
    }
}

// The bytes are fetched while the lambda's capture is initialised, on the caller's thread and
// before std::async starts. Only make runs on the worker, so requests to the fetcher stay
// sequential and in call order.
template <typename Make>
auto Database::fetchAsync(const QString &path, Make make)
    -> Pending<std::invoke_result_t<Make, QByteArray>>
{
    // The transfer and the decoding share the machine's cores instead of taking turns. Where
    // no thread can be started, the work runs in wait(). The bytes go as soon as they are
    // decoded: the task itself lives as long as its future.
    return {path, std::async(std::launch::async | std::launch::deferred,
                             [bytes = fetchBytes(path), make = std::move(make)]() mutable {
                                 return make(std::exchange(bytes, {}));
                             })};
}

// Plain line split. The template overload serves files that need more decoding than this.
Database::PendingTable Database::fetchAsync(const QString &path)
{
    return fetchAsync(path,
                      [](const QByteArray &bytes) { return text::TextTable::fromContent(bytes); });
}

// Each file carries its own LoadReport because make runs on the worker while the main thread
// writes report. chargerMotsNomsCommentaires merges it after waiting.
Database::Pending<Database::WordFile> Database::fetchWordFile(int number)
{
    // The word files keep every line: the trigram indexes point at their rows.
    const QString table = QStringLiteral("bases/ARX%1").arg(number);
    return fetchAsync(layout::baseFile(number), [table](const QByteArray &bytes) {
        WordFile file;
        // Codes in these files are three characters long, against two in the tagged dictionaries.
        CodeSplit split = splitCode(text::TextTable::fromContent(bytes), 3, ShortRecord::Keep,
                                    false, table, file.report);
        file.codes = IndexedTable(std::move(split.codes));
        file.words = IndexedTable(std::move(split.rest));
        return file;
    });
}

Database::Pending<Database::PostingFile> Database::fetchPostingFile(int number)
{
    const QString table = QStringLiteral("bases/ARX%1").arg(number);
    return fetchAsync(layout::baseFile(number), [table](QByteArray bytes) {
        PostingFile file;
        // The bytes go straight to splitPostings, with no line table in between.
        PostingSplit split = splitPostings(std::move(bytes), 3, table, file.report);
        file.codes = IndexedTable(std::move(split.codes));
        file.postings = std::move(split.postings);
        return file;
    });
}

// get() also rethrows a bad_alloc thrown by make on the worker, and the default T then takes the
// result's place. A future can be read once: afterwards pending.result is no longer valid.
template <typename T> T Database::wait(Pending<T> &pending)
{
    try {
        return pending.result.get();
    } catch (const std::bad_alloc &) {
        report.skip(pending.path, QStringLiteral("file too large for memory"), 0);
        return {};
    }
}

void Database::collectFailures(qsizetype from)
{
    const QList<net::FetchFailure> &failures = m_fetcher.failures();
    // Appends the failures recorded from index from onwards. The clamp leaves the loop empty if
    // the fetcher's list has become shorter than from.
    for (qsizetype i = qMin(from, failures.size()); i < failures.size(); ++i)
        report.fetchFailures.append(failures[i]);
}

// The order of the fetches fixes both the order of the progress rows and the order of the
// fetcher's requests. Results are then waited for in that same order.
bool Database::chargerTables(const Progress &progress, const QString &familiesLabel)
{
    QElapsedTimer timer;
    timer.start();
    // Failures recorded before this call are left out of report.
    const qsizetype failuresBefore = m_fetcher.failures().size();
    auto advance = [&progress](int row) {
        if (progress)
            progress(row, true);
    };
    auto fetchBase = [&](int number) {
        PendingTable lines = fetchAsync(layout::baseFile(number));
        advance(rowTables);
        return lines;
    };
    auto fetchBaseBytes = [&](int number) {
        QByteArray bytes = fetchBytes(layout::baseFile(number));
        advance(rowTables);
        return bytes;
    };
    // Every exit goes through finish. It copies the new failures, adds the elapsed time and sets
    // m_stopped, so after a false result chargerMotsNomsCommentaires returns at once.
    auto finish = [&](bool complete) {
        collectFailures(failuresBefore);
        report.elapsedMs += timer.elapsed();
        m_stopped = !complete;
        return complete;
    };

    PendingTable arx102 = fetchBase(102);
    PendingTable arx103 = fetchBase(103);
    PendingTable arx104Lines = fetchBase(104);
    // ARX105 is decoded as bytes rather than lines and bypasses fetchBase, so its progress step is
    // taken just below.
    Pending<text::ByteTable> arx105 =
        fetchAsync(layout::baseFile(105), text::ByteTable::fromContent);
    advance(rowTables);
    PendingTable arx106Lines = fetchBase(106);
    PendingTable arx107Lines = fetchBase(107);
    PendingTable arx108 = fetchBase(108);
    PendingTable arx109 = fetchBase(109);
    // Both the line split and the numbering of the country lines run on the worker.
    Pending<CountryLines> arx110 = fetchAsync(layout::baseFile(110), [](const QByteArray &bytes) {
        return numeroterPays(text::TextTable::fromContent(bytes));
    });
    advance(rowTables);
    // These four stay pending in members after this call returns; chargerMotsNomsCommentaires
    // waits for them.
    m_arx111 = fetchWordFile(111);
    advance(rowTables);
    m_arx112 = fetchPostingFile(112);
    advance(rowTables);
    m_arx114 = fetchWordFile(114);
    advance(rowTables);
    m_arx115 = fetchPostingFile(115);
    advance(rowTables);
    // ARX117 to ARX119 are kept as raw bytes and fetched on this thread, with no decoding to
    // overlap.
    base.tsFamDevises = fetchBaseBytes(117);
    base.tsFamNomMots = fetchBaseBytes(118);
    base.tsFamCom = fetchBaseBytes(119);
    // Only blazon chunk 1 is fetched here.
    PendingTable chunk1 = fetchAsync(layout::blazonChunk(1));
    advance(rowTables);
    PendingTable blasons = fetchAsync(layout::drawingFile(QStringLiteral("blasons.txt")));
    advance(rowBlasons);
    PendingTable codesmots = fetchAsync(layout::drawingFile(QStringLiteral("codesmots.txt")));
    advance(rowBlasons);
    PendingTable motslst = fetchAsync(layout::drawingFile(QStringLiteral("motslst.txt")));
    advance(rowBlasons);

    // Waiting starts only after every fetch has been issued, so each file's decoding has had the
    // rest of the fetch sequence to run.
    base.tsFamRef = wait(arx102);
    base.tsFamNom = wait(arx103);
    text::TextTable arx104 = wait(arx104Lines);
    base.tsRhPostings = wait(arx105);
    text::TextTable arx106 = wait(arx106Lines);
    text::TextTable arx107 = wait(arx107Lines);
    base.tsFamCimier = wait(arx108);
    base.tsFamSupports = wait(arx109);
    CountryLines countries = wait(arx110);
    chunks.setChunk(1, wait(chunk1));
    advance(rowTextes);
    {
        // The block scope limits the blasons and codesmots line tables to the RepriseBases call.
        const text::TextTable blasonsLines = wait(blasons);
        const text::TextTable codesmotsLines = wait(codesmots);
        dessins.RepriseBases(blasonsLines, codesmotsLines, wait(motslst), report);
    }

    // ARX104 is split into its tagged tables before anything reads them. The callback moves the
    // bar on every 1000th line.
    TaggedRecords t104 = splitTagged(arx104, 1, tagsArx104(), arx104Name, report,
                                     [&advance] { advance(rowDecoupage); });
    // Nothing below reads the raw ARX104 lines again.
    arx104 = {};

    // Only the family trigram index can stop loading here. Tables already filled keep their
    // contents, and nothing after this point is built, including the split of ARX107.
    if (!prefixerTrigrammes(t104))
        return finish(false);
    {
        // Each LF record is added to TSlstfics as a separate string.
        const text::TextTable lf = t104.take(QStringLiteral("LF"));
        for (qsizetype i = 0; i < lf.size(); ++i)
            base.TSlstfics.add(lf.at(i).toString());
    }
    base.tsQQ = t104.take(QStringLiteral("QQ"));

    TaggedRecords t107 = splitTagged(arx107, 0, tagsArx107(), arx107Name, report,
                                     [&advance] { advance(rowDecoupage); });
    arx107 = {};

    base.tabRemplace = buildTabRemplace(t104.take(QStringLiteral("RM")), report);

    // trierReferences runs right after the armorials are read; indexerFiltres at the end looks
    // their codes up through catalogue.rang.
    catalogue.TraiterArmoriauxClef(t104.take(QStringLiteral("AR")), familiesLabel, report);
    advance(rowArmoriaux);
    catalogue.trierReferences();

    base.tabNombres = buildTabNombres(t104.take(QStringLiteral("NB")), report);
    base.nbNombres = int(base.tabNombres.size());
    advance(rowValidation);

    // RH and PX keep only codes and counts. The PA and ARX105 posting lists are checked against
    // these code counts at the end.
    splitCodeCounts(t104, QStringLiteral("RH"), base.tsRhCodes, nullptr, base.tsRhListe, report);
    advance(rowTables);
    splitCodeCounts(t104, QStringLiteral("PX"), base.tsPxCodes, nullptr, base.tsPxListe, report);
    advance(rowTables);
    // The index of the coded blazons is built beside the remaining tables, from what it reads
    // now: the coded blazons and the RH and PX counts, which nothing changes meanwhile.
    base.ToRHnc_codes = std::move(arx106);
    // The task reads ToRHnc_codes and the RH and PX tables of base. Until get() below, the main
    // thread must not change those; the code between writes only other members.
    std::future<CodeIndex> codesBlason = std::async(std::launch::async | std::launch::deferred,
                                                    [this] { return indexerCodesBlason(base); });
    {
        splitCodeWords(t104, QStringLiteral("TM"), base.tsTmCodes, base.tsTmMots, report);
        advance(rowTables);

        base.tsPxPostings = text::ByteTable::fromLines(t104.take(QStringLiteral("PA")));
        checkPostings(base.tsPxPostings, QStringLiteral("PA"), report);
        advance(rowTables);

        splitCodeWords(t104, QStringLiteral("PM"), base.tsPmCodes, base.tsPmMots, report);
        advance(rowTables);
        splitCodeWords(t104, QStringLiteral("LS"), base.tsLsCodes, base.tsLsMots, report);
        advance(rowTables);
        // The capitals follow tsLsMots rank by rank.
        base.majRS = majuscules(base.tsLsMots.lines());
    }

    // Countries and regions are built together from the PY and RG records of ARX107.
    paysRegions.construire(t107.take(QStringLiteral("PY")), t107.take(QStringLiteral("RG")),
                           report);

    classes.construire(t107.take(QStringLiteral("PC")), report);
    advance(rowValidation);

    {
        splitCodeCounts(t107, QStringLiteral("CX"), base.tsCimCodes, &base.tsCimMots,
                        base.tsCimListe, report);
        advance(rowTables);
        splitCodeCounts(t107, QStringLiteral("SX"), base.tsSupCodes, &base.tsSupMots,
                        base.tsSupListe, report);
        advance(rowTables);
        splitCodeWords(t107, QStringLiteral("DM"), base.tsDevCodes, base.tsDevMots, report);
        advance(rowTables);
        splitCodePostings(t107, QStringLiteral("DC"), base.tsDevPostCodes, base.tsDevPostings,
                          report);
        advance(rowTables);
        splitCodePostings(t107, QStringLiteral("CA"), base.tsCimPostCodes, base.tsCimPostings,
                          report);
        advance(rowTables);
        splitCodePostings(t107, QStringLiteral("SA"), base.tsSupPostCodes, base.tsSupPostings,
                          report);
        advance(rowTables);

        base.majCM = majuscules(base.tsCimMots.lines());
        base.majSM = majuscules(base.tsSupMots.lines());
        base.majDV = majuscules(base.tsDevMots.lines());
    }

    // The family count is the ARX102 line count. indexerFiltres and the parallel checks below
    // measure the other family tables against it.
    base.nbFamilles = int(base.tsFamRef.size());
    // indexerFiltres moves the country lines into tsFamPays without padding them, so the ARX110
    // check below still flags a short country file even though lignesPays is padded.
    indexerFiltres(std::move(countries));
    // Joins the index task; after this the main thread may write any table.
    base.codesBlason = codesBlason.get();

    // Needs both the TM and PM dictionaries split above.
    base.CodesEmaux =
        construireCodesEmaux(base.tsTmCodes, base.tsTmMots, base.tsPmCodes, base.tsPmMots);

    const QString famRef = QStringLiteral("bases/ARX102");
    // Each family table is read by family rank alongside ARX102.
    for (const auto &[name, table] :
         {std::pair{QStringLiteral("bases/ARX103"), &base.tsFamNom},
          std::pair{QStringLiteral("bases/ARX106"), &base.ToRHnc_codes},
          std::pair{QStringLiteral("bases/ARX108"), &base.tsFamCimier},
          std::pair{QStringLiteral("bases/ARX109"), &base.tsFamSupports},
          std::pair{QStringLiteral("bases/ARX110"), &base.tsFamPays}})
        checkParallel(name, table->size(), famRef, base.nbFamilles, report);
    checkParallel(QStringLiteral("bases/ARX105"), base.tsRhPostings.size(), QStringLiteral("RH"),
                  base.tsRhCodes.size(), report);
    checkParallel(QStringLiteral("PA"), base.tsPxPostings.size(), QStringLiteral("PX"),
                  base.tsPxCodes.size(), report);
    checkPostings(base.tsRhPostings, QStringLiteral("bases/ARX105"), report);
    return finish(true);
}

void Database::indexerFiltres(CountryLines countries)
{
    // A negative family count gives empty lookups instead of wrapping to a huge unsigned size.
    const std::size_t n = std::size_t(std::max(0, base.nbFamilles));
    base.rangsArmoriaux.assign(n, -1);
    // One bit per family in 64-bit words. For 130 families that is 3 words, and family 70 is bit 6
    // of word 1.
    base.publiables.assign((n + 63) / 64, 0);
    // Families of one armorial follow each other: look a code up once per run.
    QStringView code;
    int rang = -1;
    for (int f = 0; f < base.nbFamilles; ++f) {
        // The armorial code is the first two characters of the family reference.
        const QStringView ref = base.tsFamRef.value(f).left(2);
        if (ref != code) {
            code = ref;
            rang = int(catalogue.rang(ref));
        }
        base.rangsArmoriaux[std::size_t(f)] = rang;
        // A family is publishable exactly when the catalogue gives its armorial a rank.
        if (rang >= 0)
            base.publiables[std::size_t(f) / 64] |= std::uint64_t(1) << (std::size_t(f) % 64);
    }
    // Families past the end of a short country file have the empty text.
    if (countries.lignes.size() < n) {
        // The empty text is reused if the file already has one, otherwise it is appended. With
        // textes FR, DE, three numbered lines and five families, vide becomes 2, an empty text is
        // appended, and families 3 and 4 get number 2.
        qsizetype vide = 0;
        while (vide < countries.textes.size() && !countries.textes.at(vide).isEmpty())
            ++vide;
        if (vide == countries.textes.size())
            countries.textes.append(u"");
        countries.lignes.resize(n, int(vide));
    }
    // A country file longer than the family list is cut down to n numbers.
    countries.lignes.resize(n);
    base.tsFamPays = std::move(countries.lines);
    base.lignesPays = std::move(countries.lignes);
    base.textesPays = std::move(countries.textes);
}

bool Database::prefixerTrigrammes(TaggedRecords &t104)
{
    // The family index is required; the word indexes are optional.
    const text::TextTable af = t104.take(QStringLiteral("AF"));
    // AF must hold at least TrigramIndex::nbTrigrammes records; otherwise report.error is set and
    // loading stops.
    if (af.size() < TrigramIndex::nbTrigrammes) {
        // The note about fetching is added only when ARX103 and ARX102 both came back empty.
        report.error = QStringLiteral("the family-name trigram index (tag AF of %1) has %2 of its "
                                      "%3 records%4; nothing was built past it")
                           .arg(arx104Name)
                           .arg(af.size())
                           .arg(TrigramIndex::nbTrigrammes)
                           .arg(base.tsFamNom.isEmpty() && base.tsFamRef.isEmpty()
                                    ? QStringLiteral(" (the base files could not be fetched)")
                                    : QString());
        return false;
    }
    base.tsIdxFam = TrigramIndex(af, QStringLiteral("AF"), report);
    const text::TextTable rn = t104.take(QStringLiteral("RN"));
    const text::TextTable rc = t104.take(QStringLiteral("RC"));
    const QString tooShort = QStringLiteral("fewer than 17576 records: index left empty");
    // RC is built only together with RN. If RN is empty, a present RC is reported and ignored; if
    // both are empty, nothing is reported.
    if (!rn.isEmpty()) {
        if (rn.size() >= TrigramIndex::nbTrigrammes)
            base.tsIdxNom = TrigramIndex(rn, QStringLiteral("RN"), report);
        else
            report.skip(QStringLiteral("RN"), tooShort, 0);
        if (rc.size() >= TrigramIndex::nbTrigrammes)
            base.tsIdxCom = TrigramIndex(rc, QStringLiteral("RC"), report);
        else
            report.skip(QStringLiteral("RC"), tooShort, 0);
    } else if (!rc.isEmpty()) {
        report.skip(QStringLiteral("RC"), QStringLiteral("no RN index: index left empty"), 0);
    }
    return true;
}

// result.valid() is false before chargerTables has filled m_arx111 and again once it has been
// waited, so a second call returns at the first check.
void Database::chargerMotsNomsCommentaires(const Progress &progress)
{
    // Their files come with chargerTables, and are taken once.
    if (m_stopped || !m_arx111.result.valid())
        return;
    QElapsedTimer timer;
    timer.start();
    auto advance = [&progress](int row) {
        if (progress)
            progress(row, true);
    };

    WordFile noms = wait(m_arx111);
    // Each file's own report joins the main one only now, on this thread.
    report.merge(noms.report);
    base.tsNomCodes = std::move(noms.codes);
    base.tsNomMots = std::move(noms.words);
    advance(rowTables);

    PostingFile nomPostings = wait(m_arx112);
    report.merge(nomPostings.report);
    base.tsNomPostCodes = std::move(nomPostings.codes);
    base.tsNomPostings = std::move(nomPostings.postings);

    WordFile coms = wait(m_arx114);
    report.merge(coms.report);
    base.tsComCodes = std::move(coms.codes);
    base.tsComMots = std::move(coms.words);
    // Comment words also get ASCII capitals, rank by rank.
    base.tsComMotsMaj = majusculesAscii(base.tsComMots.lines());
    advance(rowTables);

    PostingFile comPostings = wait(m_arx115);
    report.merge(comPostings.report);
    base.tsComPostCodes = std::move(comPostings.codes);
    base.tsComPostings = std::move(comPostings.postings);

    // These counts, including those of tables filled by chargerTables, are set only when this
    // function gets past its first check.
    base.nbMotsLs = int(base.tsLsMots.size());
    base.nbMotsCim = int(base.tsCimMots.size());
    base.nbMotsDev = int(base.tsDevMots.size());
    base.nbMotsSup = int(base.tsSupMots.size());
    base.nbMotsNom = int(base.tsNomMots.size());
    base.nbMotsCom = int(base.tsComMots.size());
    report.elapsedMs += timer.elapsed();
}

void Database::AjoutBases(const std::function<void(int)> &advance)
{
    QElapsedTimer timer;
    timer.start();
    const qsizetype failuresBefore = m_fetcher.failures().size();
    // Fetch failures met while loading the General Armorial are added to report just as those of
    // chargerTables are.
    armorial.AjoutBases(m_fetcher, m_baseServeur, advance, report);
    collectFailures(failuresBefore);
    report.elapsedMs += timer.elapsed();
}

bool Database::charger(const Progress &progress)
{
    // A false result skips the two later steps.
    if (!chargerTables(progress))
        return false;
    chargerMotsNomsCommentaires(progress);
    // The empty function makes the General Armorial loading move no progress bar.
    AjoutBases({});
    return true;
}

QList<TableCount> Database::tableCounts() const
{
    QList<TableCount> counts = base.tableCounts();
    counts += {
        {QStringLiteral("armorials (tsArmCodes)"), catalogue.tsArmCodes.size()},
        {QStringLiteral("armorial volumes (tsArmVolCles)"), catalogue.tsArmVolCles.size()},
        {QStringLiteral("countries"), paysRegions.nbPays()},
        {QStringLiteral("regions"), paysRegions.nbRegions()},
        {QStringLiteral("classes (tsClassesA)"), classes.tsClassesA.size()},
        {QStringLiteral("class words (tsSousClassesA)"), classes.tsSousClassesA.size()},
        {QStringLiteral("example drawings (tsDsImag)"), dessins.tsDsImag.size()},
        {QStringLiteral("drawing words (tsDsM)"), dessins.tsDsM.size()},
        {QStringLiteral("General Armorial regions (tsRN1)"), armorial.tsRN1.size()},
        {QStringLiteral("General Armorial registers (ChargeN02)"),
         qsizetype(armorial.ChargeN02.size())},
        {QStringLiteral("General Armorial names (tsN4)"), armorial.tsN4.size()},
        {QStringLiteral("General Armorial community paths (TabO01)"), armorial.TabO01.size()},
        {QStringLiteral("General Armorial community members (TabO02)"), armorial.TabO02.size()},
        {QStringLiteral("General Armorial class paths (TabL01)"), armorial.TabL01.size()},
        {QStringLiteral("General Armorial class members (TabL02)"), armorial.TabL02.size()},
    };
    return counts;
}

QString Database::summary() const
{
    QString text;
    for (const TableCount &count : tableCounts())
        text += QStringLiteral("%1: %2\n").arg(count.table).arg(count.lines);
    text += QStringLiteral("families declared by the catalogue (nbFamillesTotal): %1\n")
                .arg(catalogue.nbFamillesTotal);
    // Converts bytes to MiB with one decimal: 3670016 bytes prints 3.5.
    text += QStringLiteral("memory of the base tables: %1 MiB\n")
                .arg(double(base.memoryUsage()) / (1024.0 * 1024.0), 0, 'f', 1);
    text += QStringLiteral("load time: %1 ms\n").arg(report.elapsedMs);
    text += QStringLiteral("lines skipped: %1, kept with missing fields: %2, failed fetches: %3\n")
                .arg(report.skippedLines())
                .arg(report.flaggedLines())
                .arg(report.fetchFailures.size());
    // The per-table detail of report follows the totals.
    return text + report.toText();
}

} // namespace armorist::base
