/*
 * Generates a random sample heraldic database and writes it as Windows-1252 text files with CR LF
 * lines into the bases folder under the program root. Builder::run follows a fixed sequence. A
 * first pass names every family and sorts the families by folded name. A second pass draws each
 * family's arms, comment, crest, supporters and motto, and collects words into per-worker banks.
 * Indexing then merges those banks into sorted, coded word lists with postings, and the chunk
 * files, per-family files and tables are written last. Both passes draw from per-block generators
 * keyed by seed and stage, and every failure surfaces as an exception from writeArmorialDatabase.
 */
#include "database/ArmorialDatabase.h"

#include "database/BlazonDictionary.h"
#include "database/Catalogue.h"
#include "database/Names.h"
#include "database/Prose.h"
#include "database/Replacements.h"
#include "database/WordCodes.h"
#include "heraldry/Blazon.h"
#include "heraldry/RandomArms.h"
#include "heraldry/Lexicon.h"
#include "heraldry/Ornaments.h"

#include "text/CharTables.h"
#include "text/Encoding.h"
#include "text/Normalize.h"

#include <QDir>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <exception>
#include <random>
#include <stdexcept>
#include <thread>

namespace armorist::content {

using namespace Qt::StringLiterals;

namespace {

// Each oBLcombl chunk file covers this many family rows; writeChunks explains how rows map to
// chunks and lines.
constexpr int familiesPerChunk = 10000;
// writeChunks removes leftover chunk files numbered above the current chunk count, up to this
// number.
constexpr int maxChunks = 42;
// One record per three-letter combination from AAA to ZZZ, 17576 in all, in each trigram table.
constexpr int trigramCount = 26 * 26 * 26;

// Families draw from one generator per block, seeded from the run's seed and the block's
// number, so that the content does not depend on how threads share the blocks.
constexpr int familiesPerStream = 256;

// Packs the seed into the high 32 bits and the block into the low ones, mixes in the stage through
// a multiply, then scrambles with shift-xor-multiply rounds. Neighbouring blocks and the two
// passes (stage 1 naming, stage 2 describing) therefore get unrelated 32-bit seeds, and the same
// three inputs always give the same seed.
quint32 streamSeed(quint32 seed, int block, quint64 stage)
{
    quint64 z = ((quint64(seed) << 32) | quint32(block)) ^ (stage * 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return quint32(z ^ (z >> 31));
}

// True with probability p, from one uniform draw in [0, 1); every call consumes generator output
// even when p is 0 or 1, which keeps the sequence of later draws fixed.
bool chance(std::mt19937 &rng, double p)
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < p;
}

// Runs work(begin, end, worker) over [0, count) in a few threads.
template <typename Work> void inParallel(int count, int workers, Work work)
{
    // A single worker runs on the calling thread, with no thread created.
    if (workers <= 1) {
        work(0, count, 0);
        return;
    }
    std::vector<std::thread> threads;
    std::vector<std::exception_ptr> errors(static_cast<std::size_t>(workers));
    for (int w = 0; w < workers; ++w) {
        // Splits [0, count) into contiguous ranges whose sizes differ by at most one: count 10
        // over 4 workers gives 0–2, 2–5, 5–7 and 7–10. The qint64 product keeps count * w from
        // overflowing int.
        const int begin = int(qint64(count) * w / workers);
        const int end = int(qint64(count) * (w + 1) / workers);
        threads.emplace_back([&, begin, end, w] {
            try {
                work(begin, end, w);
            } catch (...) {
                // An exception escaping a std::thread body terminates the program, so each worker
                // stores its own and the caller rethrows it after joining.
                errors[std::size_t(w)] = std::current_exception();
            }
        });
    }
    // All threads are joined before anything is rethrown, so no std::thread is destroyed while
    // still joinable; the first stored error in worker order is rethrown and any others are
    // dropped.
    for (std::thread &t : threads)
        t.join();
    for (const std::exception_ptr &e : errors) {
        if (e)
            std::rethrow_exception(e);
    }
}

int workerCount(int count)
{
    // Small builds stay on one thread; larger ones use up to four, and at least one even when
    // hardware_concurrency reports 0.
    if (count < 5000)
        return 1;
    return std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
}

// Runs work(family, rng, worker) for every family, block by block.
template <typename Work>
void forEachFamily(int count, int workers, quint32 seed, quint64 stage, Work work)
{
    // Rounds up: 600 families make 3 blocks, 0–255, 256–511 and 512–599. Threads receive whole
    // blocks, so a block's families are never split between workers.
    const int blocks = (count + familiesPerStream - 1) / familiesPerStream;
    inParallel(blocks, std::min(workers, blocks), [&](int first, int last, int worker) {
        std::mt19937 rng;
        for (int b = first; b < last; ++b) {
            // Reseeding at each block start makes a family's draws depend only on seed, stage,
            // block and its position in the block, not on which worker runs it or what that worker
            // ran before.
            rng.seed(streamSeed(seed, b, stage));
            const int end = std::min(count, (b + 1) * familiesPerStream);
            for (int f = b * familiesPerStream; f < end; ++f)
                work(f, rng, worker);
        }
    });
}

// Words of names, mottos and comments as their analyser cuts them: at SepNoms characters,
// two characters at least.
QStringList indexWords(QStringView text)
{
    QStringList words;
    qsizetype start = 0;
    // Runs one step past the end so that the last word, which has no separator after it, is still
    // emitted; a run shorter than two characters, including the empty run between adjacent
    // separators, is dropped.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text::estSepNoms(text[i]))
            continue;
        if (i - start >= 2)
            words << text.mid(start, i - start).toString();
        start = i + 1;
    }
    return words;
}

// Distinct words, case ignored (the lookups ignore it too). Of two spellings that differ
// only in case, the one in lower case is kept: "seigneurs" rather than "Seigneurs".
class WordBank
{
  public:
    // Returns a dense id in first-seen order, keyed by upper case. On a repeat, std::max keeps the
    // greater form by UTF-16 code units, and lower-case ASCII letters have higher codes than
    // upper-case ones, so the lower-case spelling wins whichever order the two arrive in.
    int id(const QString &word)
    {
        const QString key = word.toUpper();
        const auto it = m_ids.constFind(key);
        if (it != m_ids.cend()) {
            QString &form = m_forms[std::size_t(*it)];
            form = std::max(form, word);
            return *it;
        }
        const int id = int(m_forms.size());
        m_ids.insert(key, id);
        m_forms.push_back(word);
        return id;
    }
    const std::vector<QString> &forms() const { return m_forms; }

  private:
    // Upper-case key to id; the id is also the index of the preferred spelling in m_forms.
    QHash<QString, int> m_ids;
    std::vector<QString> m_forms;
};

// A word list sorted by folded form, with codes, and for each family its words as indexes
// into that list.
struct IndexedWords
{
    std::vector<QString> words; // sorted by DesaccentuerMaj, then ordinal
    // codes[i] is the fixed-width code of words[i], made from its rank in the sorted list.
    std::vector<QString> codes;
    // postings[i] lists, in ascending order and without repeats, the families whose text contains
    // words[i].
    std::vector<std::vector<int>> postings;
};

// Merges the banks of the workers into one sorted list; `local` gives, per family, its
// worker and the ids in that worker's bank. Rewrites the ids to indexes of the sorted list.
IndexedWords mergeBanks(const std::vector<WordBank> &banks, std::vector<int> &familyWorker,
                        std::vector<std::vector<int>> &familyWords, int codeWidth, const char *what)
{
    // Feeding every worker's forms into one bank gives a word seen by several workers a single id,
    // and case variants from different workers still settle on the lower-case form.
    // toMerged[b][local id] is the merged id.
    WordBank merged;
    std::vector<std::vector<int>> toMerged(banks.size());
    for (std::size_t b = 0; b < banks.size(); ++b) {
        for (const QString &w : banks[b].forms())
            toMerged[b].push_back(merged.id(w));
    }
    const std::vector<QString> &forms = merged.forms();
    std::vector<QString> folded(forms.size());
    std::vector<int> order(forms.size());
    for (std::size_t i = 0; i < forms.size(); ++i) {
        folded[i] = text::DesaccentuerMaj(forms[i]);
        order[i] = int(i);
    }
    // Merged forms are distinct, so the ordinal tie-break makes the order total; the result does
    // not depend on how the words were split among workers.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = folded[std::size_t(a)].compare(folded[std::size_t(b)]);
        return c != 0 ? c < 0 : forms[std::size_t(a)] < forms[std::size_t(b)];
    });
    // Checked before any code is made, because a rank beyond codeCapacity(codeWidth) could not be
    // coded at that width.
    if (int(order.size()) > codeCapacity(codeWidth))
        throw std::runtime_error(std::string("too many distinct ") + what + " for their codes");

    // rank maps a merged id to its position in the sorted list, which is also the number its code
    // encodes.
    std::vector<int> rank(forms.size());
    IndexedWords indexed;
    for (std::size_t r = 0; r < order.size(); ++r) {
        rank[std::size_t(order[r])] = int(r);
        indexed.words.push_back(forms[std::size_t(order[r])]);
        indexed.codes.push_back(wordCode(int(r), codeWidth));
    }
    indexed.postings.resize(order.size());
    // Rewrites each family's word list in place, keeping order and repeats, because the per-family
    // code lines spell the text word by word; postings use the distinct set instead.
    // familyWorker[f] must name the bank that produced family f's ids. Families are visited in row
    // order, so each posting list comes out ascending.
    for (std::size_t f = 0; f < familyWords.size(); ++f) {
        std::vector<int> &words = familyWords[f];
        const std::vector<int> &map = toMerged[std::size_t(familyWorker[f])];
        for (int &w : words)
            w = rank[std::size_t(map[std::size_t(w)])];
        std::vector<int> distinct = words;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        for (int w : distinct)
            indexed.postings[std::size_t(w)].push_back(int(f));
    }
    return indexed;
}

// Record i of a trigram index: the row of the last entry whose first three letters, folded,
// sort at or before the i-th trigram (AAA, AAB, … ZZZ); -1 when none does.
std::vector<int> trigramIndex(const std::vector<QString> &foldedSorted)
{
    std::vector<int> records(trigramCount);
    std::size_t p = 0;
    QString trigram(3, u'A');
    for (int i = 0; i < trigramCount; ++i) {
        trigram[0] = QChar(u'A' + i / 676);
        trigram[1] = QChar(u'A' + i / 26 % 26);
        trigram[2] = QChar(u'A' + i % 26);
        // The list is sorted and the trigrams rise, so p only moves forward and one pass covers
        // all 17576 trigrams. Comparing only the first three characters counts every entry that
        // shares its prefix with the trigram. With the list AB, ABC, ABD, B: AAA gets -1 because
        // AB sorts after it, ABC gets 1 because AB and ABC pass and ABD does not, ABD gets 2, and
        // every trigram from BAA on gets 3. An entry starting before A is counted from AAA on.
        while (p < foldedSorted.size() &&
               QStringView(foldedSorted[p]).left(3).compare(trigram) <= 0)
            ++p;
        records[std::size_t(i)] = int(p) - 1;
    }
    return records;
}

// Folding keeps the order of the input, so a word list already sorted by folded form yields a
// sorted folded list, as trigramIndex requires.
std::vector<QString> foldedList(const std::vector<QString> &words)
{
    std::vector<QString> folded;
    folded.reserve(words.size());
    for (const QString &w : words)
        folded.push_back(text::DesaccentuerMaj(w));
    return folded;
}

// A text file of CR LF lines, written in Windows-1252.
class LineFile
{
  public:
    void line(const QString &l)
    {
        // Every line ends in CR LF, the last one included.
        m_text += l;
        m_text += u"\r\n";
    }
    void tagged(QStringView tag, const QString &record)
    {
        // The tag is written directly before the record, with no separator between them.
        m_text += tag;
        line(record);
    }
    QByteArray bytes() const { return text::toWindows1252(m_text); }

  private:
    QString m_text;
};

void save(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves any earlier file in place; every failure becomes an exception naming the
    // path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString capitalised(const QString &word)
{
    // Upper-cases only the first character and leaves the rest as it is; an empty word is returned
    // unchanged.
    return word.isEmpty() ? word : word.front().toUpper() + word.mid(1);
}

// Volumes split the alphabet evenly, as multi-volume armorials do: with three volumes,
// A to I in the first, J to R in the second, S to Z in the third.
QChar volumeLetter(const Armorial &armorial, const QString &folded)
{
    // '0' marks an armorial with no volumes; summary relies on it to leave the reference without a
    // volume name.
    if (armorial.volumes.isEmpty())
        return u'0';
    const QChar first = folded.isEmpty() ? QChar(u'A') : folded[0];
    // With three volumes, J is letter 9 and 9 * 3 / 26 = 1, so volume B; Z gives 25 * 3 / 26 = 2,
    // volume C. A folded name starting outside A–Z goes to the first volume, and integer division
    // keeps the result below the volume count.
    const int letter = first >= u'A' && first <= u'Z' ? first.unicode() - u'A' : 0;
    return QChar(char16_t(u'A' + letter * armorial.volumes.size() / 26));
}

// What the first pass decides: enough to name and sort the families.
struct Family
{
    QString name;
    QString folded;
    int origin = 0; // index before sorting: orders namesakes
    // Index into armorials().
    int armorial = 0;
    // Index into regions(), or -1 when the family has no region.
    int region = -1;
    // Index into regions(), or -1; it may equal region, in which case describe ignores it.
    int secondRegion = -1;
    // Index into countries().
    int country = 0;
};

// What the second pass writes about a family.
struct Described
{
    QString stored; // the chunk line: replaced and scrambled
    QString codedBlazon;
    std::vector<int> blazonEntries; // distinct
    QString codedCrest;
    // Distinct dictionary entries of the crest; empty when the family has no crest.
    std::vector<int> crestEntries;
    QString codedSupporters;
    std::vector<int> supporterEntries;
    // The country code followed by the region code and, when present and different, the second
    // region code.
    QString countries;
    // Ids in the describing worker's bank until mergeBanks rewrites them; indexAndWrite moves both
    // lists out.
    std::vector<int> commentWords;
    std::vector<int> mottoWords;
    QString plainComment; // kept for the sample only
    QString displayBlazon;
};

// Takes its argument by value and returns it sorted, with duplicates removed.
std::vector<int> distinctOf(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

class Builder
{
  public:
    // The bases path ends with a slash, so file names are appended to it directly; the worker
    // count is fixed here from the family count.
    Builder(const QString &programRoot, const DatabaseOptions &options)
        : m_bases(programRoot + u"/bases/"_s), m_options(options), m_n(options.families),
          m_workers(workerCount(options.families))
    {
    }

    DatabaseSummary run()
    {
        // Order matters: describeFamilies reads m_families by sorted row. The folder is created
        // only after generation, so a failure in either pass writes nothing.
        nameFamilies();
        describeFamilies();
        if (!QDir().mkpath(m_bases))
            throw std::runtime_error("cannot create " + m_bases.toStdString());
        indexAndWrite();
        return summary();
    }

  private:
    void nameFamilies();
    void describeFamilies();
    void indexAndWrite();
    DatabaseSummary summary() const;

    Family makeFamily(int index, std::mt19937 &rng,
                      std::discrete_distribution<int> &armorialChoice) const;
    Described describe(const Family &family, std::mt19937 &rng, WordBank &comments,
                       WordBank &mottos, bool sampled) const;

    void writeFamilyFiles();
    void writeTables();
    void writeChunks();

    const QString m_bases;
    const DatabaseOptions m_options;
    const int m_n;
    const int m_workers;
    const BlazonDictionary m_dictionary;

    std::vector<Family> m_families; // in folded-name order
    std::vector<Described> m_described;
    // mergeBanks needs each family's worker to translate its per-worker word ids.
    std::vector<int> m_describedBy; // worker of each family
    // One bank per worker, indexed by worker number, so threads never share a bank.
    std::vector<WordBank> m_commentBanks;
    std::vector<WordBank> m_mottoBanks;

    // Indexed by dictionary entry: the ascending rows of families whose arms, crest or supporters
    // use that entry.
    std::vector<std::vector<int>> m_blazonPostings;
    std::vector<std::vector<int>> m_crestPostings;
    std::vector<std::vector<int>> m_supporterPostings;
    IndexedWords m_names;
    IndexedWords m_comments;
    IndexedWords m_mottos;
    // Per family row, in text order with repeats; after mergeBanks these are indexes into m_names,
    // m_comments and m_mottos.
    std::vector<std::vector<int>> m_familyNameWords;
    std::vector<std::vector<int>> m_familyCommentWords;
    std::vector<std::vector<int>> m_familyMottoWords;
    // Rows sampled for the summary, in ascending order.
    std::vector<int> m_sampleRows;
};

Family Builder::makeFamily(int index, std::mt19937 &rng,
                           std::discrete_distribution<int> &armorialChoice) const
{
    Family f;
    f.origin = index;
    // Every armorial gets a family before the weights share out the rest.
    const int nArmorials = int(armorials().size());
    // index is the family's number before sorting, so when there are fewer families than
    // armorials, the later armorials get no family from this rule.
    f.armorial = index < nArmorials ? index : armorialChoice(rng);
    const Armorial &armorial = armorials()[std::size_t(f.armorial)];

    const std::vector<Region> &regionList = regions();
    // A drawn code that matches no region leaves region at -1; when several regions share the
    // code, the last match wins.
    if (!armorial.regions.isEmpty()) {
        const QString code = armorial.regions.at(
            std::uniform_int_distribution<qsizetype>(0, armorial.regions.size() - 1)(rng));
        for (std::size_t r = 0; r < regionList.size(); ++r) {
            if (regionList[r].code == code)
                f.region = int(r);
        }
    } else {
        // The general armorials are mostly French, with some foreign families.
        const double r = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
        // One draw r decides three cases: below 0.9 a French region, from 0.9 to 0.98 a region
        // outside France, and from 0.98 no region at all, so roughly 90, 8 and 2 percent.
        std::vector<int> candidates;
        for (std::size_t i = 0; i < regionList.size(); ++i) {
            const bool french = regionList[i].countries.contains(u"France"_s);
            if (french == (r < 0.9))
                candidates.push_back(int(i));
        }
        if (r < 0.98)
            f.region = candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() -
                                                                                    1)(rng)];
    }
    NameStyle style = NameStyle::French;
    if (f.region >= 0) {
        const Region &region = regionList[std::size_t(f.region)];
        style = region.style;
        // 85 percent take the region's first listed country; otherwise the pick is uniform among
        // all its countries, the first included.
        const qsizetype c =
            chance(rng, 0.85)
                ? 0
                : std::uniform_int_distribution<qsizetype>(0, region.countries.size() - 1)(rng);
        f.country = countryIndex(region.countries.at(c));
        // The second region is any region, possibly the family's own; describe then leaves it out.
        if (chance(rng, 0.04))
            f.secondRegion = std::uniform_int_distribution<int>(0, int(regionList.size()) - 1)(rng);
    } else {
        // A family with no region gets one of these three countries, with equal chance.
        static const QStringList withoutRegion{u"Angleterre"_s, u"Luxembourg"_s, u"Pologne"_s};
        f.country = countryIndex(withoutRegion.at(
            std::uniform_int_distribution<qsizetype>(0, withoutRegion.size() - 1)(rng)));
    }
    // The name follows the region's style, or French when there is no region; its folded form is
    // the sort key.
    const QString surname = randomSurname(rng, style);
    f.name = printedName(rng, style, surname, randomPlace(rng, style));
    f.folded = text::DesaccentuerMaj(f.name);
    return f;
}

void Builder::nameFamilies()
{
    // The weights are in armorials() order, so the distribution returns armorial indexes.
    std::vector<int> weights;
    for (const Armorial &a : armorials())
        weights.push_back(a.weight);
    const std::discrete_distribution<int> armorialChoice(weights.begin(), weights.end());

    m_families.resize(std::size_t(m_n));
    // Each worker gets its own copy of the distribution, so no distribution object is shared
    // between threads.
    std::vector<std::discrete_distribution<int>> choices(std::size_t(m_workers), armorialChoice);
    forEachFamily(m_n, m_workers, m_options.seed, 1, [&](int i, std::mt19937 &rng, int worker) {
        m_families[std::size_t(i)] = makeFamily(i, rng, choices[std::size_t(worker)]);
    });
    // The trigram index of the names needs the families in folded-name order.
    std::sort(m_families.begin(), m_families.end(), [](const Family &a, const Family &b) {
        // Folded name first, then exact name, then origin; origin is unique, so the order is total
        // and repeatable for namesakes.
        if (const int c = a.folded.compare(b.folded))
            return c < 0;
        if (const int c = a.name.compare(b.name))
            return c < 0;
        return a.origin < b.origin;
    });
}

Described Builder::describe(const Family &family, std::mt19937 &rng, WordBank &comments,
                            WordBank &mottos, bool sampled) const
{
    Described d;

    // Generator draws happen in a fixed order: arms, comment, crest chance and crest, supporters
    // chance and supporters, motto chance and motto. Adding or moving a draw changes every later
    // family of the same block.
    const Arms arms = randomArms(rng);
    const std::vector<BlazonToken> tokens = blazonTokens(arms);
    const QString blazon = blazonText(tokens);
    const std::vector<int> coded = m_dictionary.codeBlazon(tokens);
    d.codedBlazon = m_dictionary.codedText(coded);
    // Postings need each entry once per family, while coded keeps repeats for the coded text.
    d.blazonEntries = distinctOf(coded);

    QString comment;
    if (family.region >= 0) {
        comment = randomComment(rng, regions()[std::size_t(family.region)]);
    } else {
        // Without a region, the comment only names the country.
        comment = u"Famille noble "_s + withDe(countries()[std::size_t(family.country)].name);
    }
    // The ids go into this worker's bank; mergeBanks later maps them to the shared sorted list.
    for (const QString &w : indexWords(comment))
        d.commentWords.push_back(comments.id(w));

    QString exterior;
    // Crest, supporters and motto are decided independently, at 20, 9 and 13 percent.
    if (chance(rng, 0.2)) {
        const QString crest = randomCrest(rng);
        exterior += u". Cimier : "_s + crest;
        const std::vector<int> codedCrest = m_dictionary.codeOrnament(crest);
        d.codedCrest = m_dictionary.codedText(codedCrest);
        d.crestEntries = distinctOf(codedCrest);
    }
    if (chance(rng, 0.09)) {
        const Supporters supporters = randomSupporters(rng);
        exterior += u". "_s + supporters.label + u" : "_s + supporters.text;
        const std::vector<int> coded = m_dictionary.codeOrnament(supporters.text);
        d.codedSupporters = m_dictionary.codedText(coded);
        d.supporterEntries = distinctOf(coded);
    }
    if (chance(rng, 0.13)) {
        const QString motto = randomMotto(rng);
        exterior += u". Devise : « "_s + motto + u" »"_s;
        for (const QString &w : indexWords(motto))
            d.mottoWords.push_back(mottos.id(w));
    }

    const std::vector<Region> &regionList = regions();
    d.countries = countries()[std::size_t(family.country)].code;
    if (family.region >= 0)
        d.countries += regionList[std::size_t(family.region)].code;
    if (family.secondRegion >= 0 && family.secondRegion != family.region)
        d.countries += regionList[std::size_t(family.secondRegion)].code;

    // '$' separates the prose from the blazon in the stored line, which is compressed and then
    // scrambled.
    const QString record = comment + exterior + u'$' + blazon;
    d.stored = text::BrouillerLigneBlason(compressLine(record));
    // Only sampled families keep readable text; for the rest, these fields stay empty.
    if (sampled) {
        d.plainComment = comment + exterior;
        d.displayBlazon = blazonDisplay(arms);
    }
    return d;
}

void Builder::describeFamilies()
{
    // Ten families from the first to the last.
    const int samples = std::min(10, m_n);
    // Spreads the samples evenly: with 100 families, k * 99 / 9 gives rows 0, 11, 22, … 99. With
    // fewer than ten families every row is sampled, and a single family takes row 0 without
    // dividing by zero.
    for (int k = 0; k < samples; ++k)
        m_sampleRows.push_back(samples == 1 ? 0 : int(qint64(k) * (m_n - 1) / (samples - 1)));

    // All vectors are sized before the threads start, so each worker writes only its own rows and
    // nothing reallocates in the meantime.
    m_described.resize(std::size_t(m_n));
    m_describedBy.resize(std::size_t(m_n));
    m_commentBanks.resize(std::size_t(m_workers));
    m_mottoBanks.resize(std::size_t(m_workers));
    forEachFamily(m_n, m_workers, m_options.seed, 2, [&](int f, std::mt19937 &rng, int worker) {
        // A linear search over at most ten rows.
        const bool sampled =
            std::find(m_sampleRows.begin(), m_sampleRows.end(), f) != m_sampleRows.end();
        m_described[std::size_t(f)] =
            describe(m_families[std::size_t(f)], rng, m_commentBanks[std::size_t(worker)],
                     m_mottoBanks[std::size_t(worker)], sampled);
        // Needed because bank ids are only meaningful within the worker's own bank.
        m_describedBy[std::size_t(f)] = worker;
    });
}

void Builder::indexAndWrite()
{
    const std::size_t entries = m_dictionary.entries().size();
    m_blazonPostings.assign(entries, {});
    m_crestPostings.assign(entries, {});
    m_supporterPostings.assign(entries, {});
    // Families are visited in row order, so each postings list ascends.
    for (int f = 0; f < m_n; ++f) {
        const Described &d = m_described[std::size_t(f)];
        for (int e : d.blazonEntries)
            m_blazonPostings[std::size_t(e)].push_back(f);
        for (int e : d.crestEntries)
            m_crestPostings[std::size_t(e)].push_back(f);
        for (int e : d.supporterEntries)
            m_supporterPostings[std::size_t(e)].push_back(f);
    }

    // Names are indexed after sorting, in a single bank and in upper case, so every family maps to
    // bank 0.
    WordBank nameBank;
    std::vector<int> oneWorker(std::size_t(m_n), 0);
    m_familyNameWords.resize(std::size_t(m_n));
    for (int f = 0; f < m_n; ++f) {
        for (const QString &w : indexWords(m_families[std::size_t(f)].name))
            m_familyNameWords[std::size_t(f)].push_back(nameBank.id(w.toUpper()));
    }
    // Codes are 3 characters wide for names and comments and 2 for mottos; mergeBanks throws if
    // there are more distinct words than the width can code.
    m_names = mergeBanks({nameBank}, oneWorker, m_familyNameWords, 3, "name words");

    m_familyCommentWords.resize(std::size_t(m_n));
    m_familyMottoWords.resize(std::size_t(m_n));
    for (int f = 0; f < m_n; ++f) {
        // After the move, the Described lists are empty, and mergeBanks rewrites these copies in
        // place.
        m_familyCommentWords[std::size_t(f)] = std::move(m_described[std::size_t(f)].commentWords);
        m_familyMottoWords[std::size_t(f)] = std::move(m_described[std::size_t(f)].mottoWords);
    }
    m_comments =
        mergeBanks(m_commentBanks, m_describedBy, m_familyCommentWords, 3, "comment words");
    m_mottos = mergeBanks(m_mottoBanks, m_describedBy, m_familyMottoWords, 2, "motto words");
    // Chunks, family files and tables all come after the merges they depend on.
    writeChunks();
    writeFamilyFiles();
    writeTables();
}

void Builder::writeFamilyFiles()
{
    LineFile refs, names, coded, crests, supporters, countryCodes, mottoCodes, nameCodes,
        commentCodes;
    // Each per-family file gets exactly one line per family, in row order and empty lines
    // included, so line f of every file describes the same family.
    for (int f = 0; f < m_n; ++f) {
        const Family &family = m_families[std::size_t(f)];
        const Described &d = m_described[std::size_t(f)];
        const Armorial &armorial = armorials()[std::size_t(family.armorial)];
        refs.line(armorial.code + volumeLetter(armorial, family.folded));
        names.line(family.name);
        coded.line(d.codedBlazon);
        crests.line(d.codedCrest);
        supporters.line(d.codedSupporters);
        countryCodes.line(d.countries);
        // A code line concatenates fixed-width codes in text order with repeats kept; a name of
        // three words gives nine characters at width 3.
        QString line;
        for (int w : m_familyMottoWords[std::size_t(f)])
            line += m_mottos.codes[std::size_t(w)];
        mottoCodes.line(line);
        line.clear();
        for (int w : m_familyNameWords[std::size_t(f)])
            line += m_names.codes[std::size_t(w)];
        nameCodes.line(line);
        line.clear();
        for (int w : m_familyCommentWords[std::size_t(f)])
            line += m_comments.codes[std::size_t(w)];
        commentCodes.line(line);
    }
    save(m_bases + u"ARX102"_s, refs.bytes());
    save(m_bases + u"ARX103"_s, names.bytes());
    save(m_bases + u"ARX106"_s, coded.bytes());
    save(m_bases + u"ARX108"_s, crests.bytes());
    save(m_bases + u"ARX109"_s, supporters.bytes());
    save(m_bases + u"ARX110"_s, countryCodes.bytes());
    save(m_bases + u"ARX117"_s, mottoCodes.bytes());
    save(m_bases + u"ARX118"_s, nameCodes.bytes());
    save(m_bases + u"ARX119"_s, commentCodes.bytes());

    LineFile nameWords, namePostings, commentWords, commentPostings;
    // Words, codes and postings share their index, so the word file and the postings file are
    // line-parallel in sorted word order.
    for (std::size_t i = 0; i < m_names.words.size(); ++i) {
        nameWords.line(m_names.codes[i] + m_names.words[i]);
        namePostings.line(m_names.codes[i] + text::encodePostings(m_names.postings[i]));
    }
    for (std::size_t i = 0; i < m_comments.words.size(); ++i) {
        commentWords.line(m_comments.codes[i] + m_comments.words[i]);
        commentPostings.line(m_comments.codes[i] + text::encodePostings(m_comments.postings[i]));
    }
    save(m_bases + u"ARX111"_s, nameWords.bytes());
    save(m_bases + u"ARX112"_s, namePostings.bytes());
    save(m_bases + u"ARX114"_s, commentWords.bytes());
    save(m_bases + u"ARX115"_s, commentPostings.bytes());
}

void Builder::writeTables()
{
    const std::vector<BlazonDictionary::Entry> &entries = m_dictionary.entries();
    LineFile base;
    LineFile rhPostings;
    // The header line comes first; AF, RN and RC follow, each with exactly trigramCount records
    // right-justified in ten columns.
    base.line(u"ARMORIST - tables de la base héraldique - "_s + QString::number(m_n) +
              u" familles"_s);

    // m_families is already in folded-name order, as trigramIndex requires.
    std::vector<QString> foldedNames;
    foldedNames.reserve(std::size_t(m_n));
    for (const Family &f : m_families)
        foldedNames.push_back(f.folded);
    for (int r : trigramIndex(foldedNames))
        base.tagged(u"AF", QString::number(r).rightJustified(10, u' '));
    for (int r : trigramIndex(foldedList(m_names.words)))
        base.tagged(u"RN", QString::number(r).rightJustified(10, u' '));
    for (int r : trigramIndex(foldedList(m_comments.words)))
        base.tagged(u"RC", QString::number(r).rightJustified(10, u' '));

    // Families per armorial, for the ¤N field.
    std::vector<int> perArmorial(armorials().size(), 0);
    for (const Family &f : m_families)
        ++perArmorial[std::size_t(f.armorial)];
    for (std::size_t a = 0; a < armorials().size(); ++a) {
        const Armorial &armorial = armorials()[a];
        // Fields are marked by ¤ and a letter; the volume count is followed by each volume name,
        // each ending in '$'.
        QString record = u"¤Z"_s + armorial.code + u"¤N"_s + QString::number(perArmorial[a]) +
                         u"¤T"_s + armorial.title + u"¤A"_s + armorial.group + u"¤C"_s +
                         armorial.complement + u"¤R"_s + armorial.reference + u"¤D"_s +
                         QString::number(armorial.volumes.size()) + u'$';
        for (const QString &volume : armorial.volumes)
            record += volume + u'$';
        base.tagged(u"AR", record);
    }

    QStringList files;
    for (int number :
         {102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 114, 115, 117, 118, 119})
        files << u"ARX"_s + QString::number(number);
    // One pattern stands for all chunk files; sorting puts it last because lower-case 'o' sorts
    // after 'A'.
    files << u"oBLcombl*.txt"_s;
    files.sort();
    for (const QString &file : files)
        base.tagged(u"LF", file);

    for (const BlazonDictionary::Entry &e : entries) {
        if (e.kind == BlazonDictionary::Kind::Number)
            base.tagged(u"NB", e.code + QString::number(e.value).rightJustified(2, u'0') + e.word);
    }
    for (const BlazonDictionary::Entry &e : entries) {
        if (m_dictionary.inTerms(e))
            base.tagged(u"TM", e.code + e.word);
    }
    for (const Replacement &r : replacements())
        base.tagged(u"RM", replacementRecord(r));
    for (const BlazonDictionary::Entry &e : entries) {
        if (m_dictionary.inMain(e))
            base.tagged(u"PM", e.code + e.word);
    }
    // PX and PA run parallel: the postings of the k-th PX code are the k-th PA record.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (m_dictionary.inMain(entries[i]))
            base.tagged(u"PX", entries[i].code + entries[i].word + u'$' +
                                   QString::number(m_blazonPostings[i].size()));
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (m_dictionary.inMain(entries[i]))
            base.tagged(u"PA", text::encodePostings(m_blazonPostings[i]));
    }

    // The picker list holds every entry except numbers, sorted by folded word and then by exact
    // word.
    std::vector<std::size_t> pickerWords;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].kind != BlazonDictionary::Kind::Number)
            pickerWords.push_back(i);
    }
    std::vector<QString> folded(entries.size());
    for (std::size_t i : pickerWords)
        folded[i] = text::DesaccentuerMaj(entries[i].word);
    std::sort(pickerWords.begin(), pickerWords.end(), [&](std::size_t a, std::size_t b) {
        if (const int c = folded[a].compare(folded[b]))
            return c < 0;
        return entries[a].word < entries[b].word;
    });
    for (std::size_t i : pickerWords)
        base.tagged(u"LS", entries[i].code + entries[i].word);

    // RH: the codes that PX lacks, terms and numbers; their postings go to ARX105.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (m_dictionary.inMain(entries[i]))
            continue;
        base.tagged(u"RH", entries[i].code + entries[i].word + u'$' +
                               QString::number(m_blazonPostings[i].size()));
        rhPostings.line(text::encodePostings(m_blazonPostings[i]));
    }
    // Records the family count and the seed that drove the generators.
    base.tagged(u"QQ", u"Contenu d'exemple : "_s + QString::number(m_n) + u" familles, graine "_s +
                           QString::number(m_options.seed));
    save(m_bases + u"ARX104"_s, base.bytes());
    save(m_bases + u"ARX105"_s, rhPostings.bytes());

    LineFile tables;
    for (std::size_t i = 0; i < m_mottos.words.size(); ++i)
        tables.tagged(u"DM", m_mottos.codes[i] + m_mottos.words[i]);
    for (std::size_t i = 0; i < m_mottos.words.size(); ++i)
        tables.tagged(u"DC", m_mottos.codes[i] + text::encodePostings(m_mottos.postings[i]));
    // Crest and supporter words: the terms that crests and supporters use. Number words only
    // qualify them and have no entry of their own.
    auto ornamentTables = [&](QStringView wordTag, QStringView postingTag,
                              const std::vector<std::vector<int>> &postings) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Entries without postings are skipped in both loops with the same test, so CX and CA,
            // and SX and SA, stay line-parallel.
            if (!postings[i].empty() && entries[i].kind != BlazonDictionary::Kind::Number)
                tables.tagged(wordTag, entries[i].code + entries[i].word + u'$' +
                                           QString::number(postings[i].size()));
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!postings[i].empty() && entries[i].kind != BlazonDictionary::Kind::Number)
                tables.tagged(postingTag, entries[i].code + text::encodePostings(postings[i]));
        }
    };
    ornamentTables(u"CX", u"CA", m_crestPostings);
    ornamentTables(u"SX", u"SA", m_supporterPostings);
    for (const HeraldicClass &c : heraldicClasses()) {
        // Record layout: class name and '¤', then for each word its entry code, the word
        // capitalised, and '§'.
        QString record = c.name + u'¤';
        for (const QString &word : c.words) {
            const int e = m_dictionary.indexOf(word);
            // Every class word must be a dictionary entry; a missing one is reported as a logic
            // error.
            if (e < 0)
                throw std::logic_error("a class word is missing from the blazon dictionary");
            record += entries[std::size_t(e)].code + capitalised(word) + u'§';
        }
        tables.tagged(u"PC", record);
    }
    for (const Country &c : countries())
        tables.tagged(u"PY", c.code + c.name);
    for (const Region &r : regions())
        tables.tagged(u"RG", r.code + r.name + u'$' + r.countries.join(u'$') + u'$');
    save(m_bases + u"ARX107"_s, tables.bytes());
}

void Builder::writeChunks()
{
    // Family a lies on line a mod 10000 of chunk (a + 1) / 10000 + 1: chunk k >= 2 ends with
    // the last family of the chunk before it.
    const int chunks = m_n / familiesPerChunk + 1;
    // Example: 25000 families make 3 chunks. Chunk 1 holds rows 0–9998; chunk 2 holds rows
    // 10000–19998, then 9999; chunk 3 holds rows 20000–24999, empty lines up to row 29998, then
    // 19999. With exactly 10000 families, chunk 2 holds 9999 empty lines followed by row 9999.
    inParallel(chunks, std::min(m_workers, chunks), [&](int begin, int end, int) {
        for (int k = begin + 1; k <= end; ++k) {
            LineFile chunk;
            if (k == 1) {
                // Chunk 1 has at most 9999 lines and no carried-over family; it is shorter when
                // there are fewer families.
                for (int f = 0; f < std::min(m_n, familiesPerChunk - 1); ++f)
                    chunk.line(m_described[std::size_t(f)].stored);
            } else {
                const int first = (k - 1) * familiesPerChunk;
                for (int f = first; f < first + familiesPerChunk - 1; ++f)
                    chunk.line(f < m_n ? m_described[std::size_t(f)].stored : QString());
                chunk.line(m_described[std::size_t(first - 1)].stored);
            }
            save(m_bases + u"oBLcombl"_s + QString::number(k) + u".txt"_s, chunk.bytes());
        }
    });
    // Chunks of an earlier, larger tree in the same folder would hold other families.
    for (int k = chunks + 1; k <= maxChunks; ++k) {
        const QString stale = m_bases + u"oBLcombl"_s + QString::number(k) + u".txt"_s;
        // A stale file that exists but cannot be removed stops the build; a missing file is
        // skipped.
        if (QFile::exists(stale) && !QFile::remove(stale))
            throw std::runtime_error("cannot remove " + stale.toStdString());
    }
}

DatabaseSummary Builder::summary() const
{
    DatabaseSummary s;
    s.families = m_n;
    const std::vector<BlazonDictionary::Entry> &entries = m_dictionary.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // These counts are families per entry, because each family lists an entry once.
        const int count = int(m_blazonPostings[i].size());
        // Only entries used by at least rareWordLimit families are listed, most used first.
        if (count >= rareWordLimit)
            s.frequentWords.emplace_back(entries[i].word, count);
    }
    std::sort(s.frequentWords.begin(), s.frequentWords.end(),
              [](const auto &a, const auto &b) { return a.second > b.second; });
    for (int row : m_sampleRows) {
        const Family &f = m_families[std::size_t(row)];
        const Armorial &armorial = armorials()[std::size_t(f.armorial)];
        QString reference = armorial.reference;
        const QChar volume = volumeLetter(armorial, f.folded);
        if (volume != u'0')
            reference += u" - "_s + armorial.volumes.at(volume.unicode() - u'A');
        const Described &d = m_described[std::size_t(row)];
        s.sample.push_back({f.name, reference, d.plainComment, d.displayBlazon});
    }
    return s;
}

} // namespace

DatabaseSummary writeArmorialDatabase(const QString &programRoot, const DatabaseOptions &options)
{
    // Validated before any work or any file write.
    if (options.families < 1 || options.families > maxFamilies)
        throw std::invalid_argument("the number of families must be between 1 and " +
                                    std::to_string(maxFamilies));
    return Builder(programRoot, options).run();
}

} // namespace armorist::content
