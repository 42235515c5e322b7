/*
 * Checks the search text analysers against the fifteen-family content of SearchContent. Each test
 * feeds typed text to one analyser and compares what it returns with a table of expected values:
 * words and codes, OR groups, associated groups and unknown words. The content is loaded once into
 * a function-local static, so every test reads one shared, read-only database. Small helpers
 * flatten the analysers' structures into string lists, so that a failure prints readable rows. The
 * last test times every analyser on a mebibyte of repeated brackets and wildcards, to hold their
 * cost linear in the text.
 */
#include "SearchContent.h"

#include "base/Database.h"
#include "search/Analysers.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

using namespace armorist;
using namespace armorist::search;

namespace {

// Loads the content on the first call only; every later call and test reuses that database, which
// lives until the program ends.
const base::Database &db()
{
    static const armorist::testing::LoadedContent content;
    return *content.db;
}

// vsMC rows as "word:code" or "word:code:qualifier:qualifier code".
QStringList rows(const std::vector<MotCode> &vsMC)
{
    QStringList out;
    for (const MotCode &m : vsMC) {
        QString r = m.mot + u':' + m.code;
        // The qualifier part is added only when a qualifier code was found, so "trois lions" gives
        // "lions:LS:trois:N3" while "lions" alone gives "lions:LS".
        if (!m.codeQualificatif.isEmpty())
            r += u':' + m.qualificatif + u':' + m.codeQualificatif;
        out << r;
    }
    return out;
}

// One string per OR group, its codes joined by a space. A group in which no word was recognised
// still yields an entry, the empty string, as the "(inconnu) lion" case expects.
QStringList groups(const std::vector<GroupeOU> &groupes)
{
    QStringList out;
    for (const GroupeOU &g : groupes) {
        QStringList codes;
        for (const MotGroupe &m : g)
            codes << m.code;
        out << codes.join(u' ');
    }
    return out;
}

// Keeps only the non-empty entries of vsM, in their order, so the comparison ignores how many
// empty entries the analyser leaves.
QStringList unknownWords(const QStringList &vsM)
{
    QStringList out;
    for (const QString &m : vsM) {
        if (!m.isEmpty())
            out << m;
    }
    return out;
}

} // namespace

TEST(RH_ANAL_MOTS, QueryLanguage)
{
    // co is the number of OR groups and nbMotsCodes the number of codes counted, a qualified word
    // counting twice: "trois lions" gives one row but 2, and sansEmaux true drops the tinctures,
    // leaving "d'or au lion d'argent" with "lion:LI" only.
    const struct
    {
        const char16_t *text;
        bool sansEmaux;
        QStringList rows;
        int co;
        QStringList orGroups;
        QStringList associated;
        int nbMotsCodes;
        QStringList unknown;
    } cases[] = {
        {u"d'or au lion de sable",
         false,
         {u"or:OR"_qs, u"lion:LI"_qs, u"sable:SA"_qs},
         0,
         {},
         {},
         3,
         {}},
        {u"D'OR AU LION", false, {u"or:OR"_qs, u"lion:LI"_qs}, 0, {}, {}, 2, {}},
        {u"d'azur à trois lions d'or", true, {u"lions:LS:trois:N3"_qs}, 0, {}, {}, 2, {}},
        {u"3 lions", false, {u"lions:LS:3:N3"_qs}, 0, {}, {}, 2, {}},
        // A recognised word is no qualifier of the next one.
        {u"lion lions", false, {u"lion:LI"_qs, u"lions:LS"_qs}, 0, {}, {}, 2, {}},
        {u"(aigle vautour buse) lion", false, {u"lion:LI"_qs}, 1, {u"AI VA BU"_qs}, {}, 1, {}},
        {u"(aigle inconnu) (vautour)", false, {}, 2, {u"AI"_qs, u"VA"_qs}, {}, 0, {}},
        {u"(inconnu) lion", false, {u"lion:LI"_qs}, 1, {u""_qs}, {}, 1, {}},
        {u"[fasce ondée] lion",
         false,
         {u"fasce:FA"_qs, u"ondée:ON"_qs, u"lion:LI"_qs},
         0,
         {},
         {u"FAON"_qs},
         3,
         {}},
        {u"[trois lions]", false, {u"lions:LS:trois:N3"_qs}, 0, {}, {u"N3LS"_qs}, 2, {}},
        {u"[de la]", false, {}, 0, {}, {u""_qs}, 0, {}},
        {u"d de la", false, {}, 0, {}, {}, 0, {}},
        // Two parentheses deep the words are plain; the groups still count.
        {u"((aigle)) lion", false, {u"aigle:AI"_qs, u"lion:LI"_qs}, 2, {}, {}, 2, {}},
        {u") (aigle vautour)", false, {u"aigle:AI"_qs, u"vautour:VA"_qs}, 1, {}, {}, 2, {}},
        {u"<au naturel> buse", false, {u"au naturel:NA"_qs, u"buse:BU"_qs}, 0, {}, {}, 2, {}},
        // The skip after an expression swallows the next character.
        {u"<au naturel>lion", false, {u"au naturel:NA"_qs}, 0, {}, {}, 1, {u"ion"_qs}},
        {u"<x> lion", false, {u"lion:LI"_qs}, 0, {}, {}, 1, {}},
        {u"lion x", false, {u"lion:LI"_qs}, 0, {}, {}, 1, {}},
        {u"x lion", false, {u"lion:LI"_qs}, 0, {}, {}, 1, {u"x"_qs}},
        {u"lion?aigle lion*", false, {u"lion:LI"_qs, u"aigle:AI"_qs}, 0, {}, {}, 2, {u"lion*"_qs}},
        {u"d'or au lion d'argent", true, {u"lion:LI"_qs}, 0, {}, {}, 1, {}},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const AnalyseBlason a = RH_ANAL_MOTS(text, db().base, c.sansEmaux);
        EXPECT_EQ(rows(a.analyse.vsMC), c.rows) << text.toStdString();
        // cc() must be one less than the number of rows, so an analysis with no recognised word
        // gives -1.
        EXPECT_EQ(a.analyse.cc(), c.rows.size() - 1) << text.toStdString();
        EXPECT_EQ(a.analyse.co, c.co) << text.toStdString();
        EXPECT_EQ(groups(a.analyse.OUm), c.orGroups) << text.toStdString();
        QStringList associated;
        // Associated groups come from square brackets, each compared as its codes joined with
        // nothing between them: "[fasce ondée]" gives "FAON", and "[de la]", which holds no
        // recognised word, still gives one empty entry.
        for (const GroupeAssocie &g : a.GroupesAssocies)
            associated << g.codes;
        EXPECT_EQ(associated, c.associated) << text.toStdString();
        EXPECT_EQ(a.NbMotsCodes, c.nbMotsCodes) << text.toStdString();
        EXPECT_EQ(unknownWords(a.analyse.vsM), c.unknown) << text.toStdString();
    }
}

TEST(RH_ANAL_DevNomCom, WordsGroupsAndWildcards)
{
    const base::Base &b = db().base;
    // The same word table goes in twice: as plain lines, which the wildcards are matched against,
    // and inside the lexicon together with its code table.
    const Lexique devises{b.tsDevMots, b.tsDevCodes};
    const struct
    {
        const char16_t *text;
        QStringList codes;
        QStringList groups;
    } cases[] = {
        // Plain words are taken in sorted order; stop words are kept.
        {u"virtute fides", {u"D6"_qs, u"D1"_qs}, {}},
        {u"VIRTUT*", {}, {u"D1 D7"_qs}},
        {u"HONOR*", {}, {u"D3 D4"_qs}},
        {u"*S", {}, {u"D2 D6 D9"_qs}},
        {u"NU?QUAM", {}, {u"D5"_qs}},
        {u"N?QUAM", {}, {}},
        {u"TOUR?", {}, {u"D8 D9"_qs}},
        {u"(TOUR TOURS) fides", {u"D6"_qs}, {u"D8 D9"_qs}},
        {u"VIRTUT* HONOR*", {}, {u"D1 D7"_qs, u"D3 D4"_qs}},
        {u"(VIRTUT* HONOR*)", {}, {u"D1 D7 D3 D4"_qs}},
        // Only the first "*" is a wildcard.
        {u"V*R*", {}, {}},
        {u"(INCONNU)", {}, {u""_qs}},
        {u"X fides", {u"D6"_qs}, {}},
    };
    // Plain words go to codesMots and each wildcard or parenthesised list to one group. "VIRTUT*
    // HONOR*" gives two groups, while inside one parenthesis the same matches merge into the
    // single group "D1 D7 D3 D4".
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const AnalyseIndex a = RH_ANAL_DevNomCom(text, b.tsDevMots.lines(), devises);
        EXPECT_EQ(a.codesMots, c.codes) << text.toStdString();
        EXPECT_EQ(groups(a.groupes), c.groups) << text.toStdString();
        // None of these wildcards matches a thousand words, so the overflow flag stays down.
        EXPECT_FALSE(a.tropJokers);
    }
}

TEST(RH_ANAL_DevNomCom, WildcardStopsAtAThousandWords)
{
    text::TextTable mots, codes;
    // 1200 words, A0000 to A1199, each with a distinct two-character code made from i/64 and i%64
    // added to U+4E00; for example, i = 65 gives U+4E01 twice.
    for (int i = 0; i < 1200; ++i) {
        mots.append(QString(u"A"_qs + QString::number(i).rightJustified(4, u'0')));
        codes.append(QString(QString(QChar(0x4E00 + i / 64)) + QChar(0x4E00 + i % 64)));
    }
    const base::IndexedTable indexMots(mots), indexCodes(codes);
    int lastTotal = 0;
    // The callback receives the running total; after the scan its last value is the 1200 words
    // seen, although only a thousand were kept.
    const AnalyseIndex a = RH_ANAL_DevNomCom(u"A*", mots, Lexique{indexMots, indexCodes},
                                             [&lastTotal](int total, int) { lastTotal = total; });
    ASSERT_EQ(a.groupes.size(), 1u);
    // The group stops at a thousand matches, taken in table order, so the last one kept is A0999
    // and tropJokers reports the overflow.
    EXPECT_EQ(a.groupes[0].size(), 1000u);
    EXPECT_EQ(a.groupes[0].back().mot, u"A0999"_qs);
    EXPECT_TRUE(a.tropJokers);
    EXPECT_EQ(lastTotal, 1200);

    // "A00*" matches A0000 to A0099, exactly 100 words, well under the limit.
    const AnalyseIndex few = RH_ANAL_DevNomCom(u"A00*", mots, Lexique{indexMots, indexCodes});
    EXPECT_EQ(few.groupes[0].size(), 100u);
    EXPECT_FALSE(few.tropJokers);

    // A full group takes nothing more: neither the matches of a later wildcard of the same
    // group nor a word typed after it.
    for (const char16_t *text : {u"(A0* A1*)", u"(A* A1*)", u"(A0* A1?00)", u"(A0* A1100)"}) {
        const AnalyseIndex full =
            RH_ANAL_DevNomCom(QString::fromUtf16(text), mots, Lexique{indexMots, indexCodes});
        // In each text the first wildcard alone fills the group ("A0*" already matches A0000 to
        // A0999), so the later term adds nothing, even a plain word such as A1100.
        ASSERT_EQ(full.groupes.size(), 1u) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(full.groupes[0].size(), 1000u) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(full.groupes[0].back().mot, u"A0999"_qs);
        EXPECT_TRUE(full.tropJokers);
    }
}

TEST(RH_ANAL_CimSup, TermsNumbersAndGroups)
{
    const base::Base &b = db().base;
    const Lexique cimiers{b.tsCimMots, b.tsCimCodes};
    const struct
    {
        const char16_t *text;
        QStringList rows;
        int co;
        QStringList groups;
    } cases[] = {
        {u"deux griffon", {u"griffon:GR:deux:N2"_qs}, 0, {}},
        {u"(licorne cygne) griffon", {u"griffon:GR"_qs}, 1, {u"LC CY"_qs}},
        // One-letter words never count, so "2" qualifies nothing here.
        {u"2 griffon", {u"griffon:GR"_qs}, 0, {}},
        {u"lion", {}, 0, {}},
        {u"[griffon]", {u"griffon:GR"_qs}, 0, {}},
        {u"(licorne griffon", {u"griffon:GR"_qs}, 1, {u"LC"_qs}},
    };
    // "deux griffon" gives the qualifier N2; "(licorne griffon", left unclosed, still counts one
    // group; and "lion" finds nothing in the crest lexicon.
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const Tanaly a = RH_ANAL_CimSup(text, cimiers, b);
        EXPECT_EQ(rows(a.vsMC), c.rows) << text.toStdString();
        EXPECT_EQ(a.co, c.co) << text.toStdString();
        EXPECT_EQ(groups(a.OUm), c.groups) << text.toStdString();
    }
}

TEST(RH_ANAL_ClasAjEx, ClassItemsOnly)
{
    const QStringList &classes = db().classes.tsClassesA;
    // Each class found is rendered as "number|label".
    const auto analyse = [&classes](const char16_t *text) {
        QStringList out;
        for (const ClasseCritere &c : RH_ANAL_ClasAjEx(QString::fromUtf16(text), classes))
            out << c.numero + u'|' + c.libelle;
        return out;
    };
    // Only "<* ...>" items are taken, matched regardless of case and of the blanks around the
    // name; the label returned is the class table's own spelling, as "* Étoiles" from "<* ÉTOILES
    // >" shows.
    EXPECT_EQ(analyse(u" <* Oiseaux > <* Bâtiments >"),
              (QStringList{u"01|* oiseaux"_qs, u"02|* bâtiments"_qs}));
    EXPECT_EQ(analyse(u"lion <* ÉTOILES >"), QStringList{u"03|* Étoiles"_qs});
    // An unknown class gives nothing, and plain words outside "<* >" are never read as classes.
    EXPECT_TRUE(analyse(u" <* Inconnus > lion oiseaux").isEmpty());
    EXPECT_TRUE(analyse(u"<oiseaux>").isEmpty());
}

TEST(RH_ANAL_Dess, WordsAreSortedAndDeduplicated)
{
    const Lexique vocabulaire{db().dessins.tsDsM, db().dessins.tsDsK};
    // Spaces and commas both separate words. The codes come back sorted with duplicates removed,
    // and the one-letter "l" adds nothing.
    EXPECT_EQ(RH_ANAL_Dess(u"LION, OR", vocabulaire), (QStringList{u"L1"_qs, u"O1"_qs}));
    EXPECT_EQ(RH_ANAL_Dess(u"or lion lion l", vocabulaire), (QStringList{u"L1"_qs, u"O1"_qs}));
    // A line break is no separator.
    EXPECT_TRUE(RH_ANAL_Dess(u"lion\nor", vocabulaire).isEmpty());
}

// Every analyser runs in time linear in its text: a mebibyte of any bracket, parenthesis or
// wildcard character, alone or in the patterns that make a scan look ahead, takes well under a
// second of processor time (a scan that looked ahead from every "<" took minutes).
TEST(Analysers, LinearInTheirText)
{
    const base::Database &d = db();
    const base::Base &b = d.base;
    const Lexique devises{b.tsDevMots, b.tsDevCodes};
    const Lexique cimiers{b.tsCimMots, b.tsCimCodes};
    const Lexique vocabulaire{d.dessins.tsDsM, d.dessins.tsDsK};
    // Each analyser is wrapped in a callable taking only the text, so that one loop can time them
    // all.
    const std::pair<const char *, std::function<void(const QString &)>> analysers[] = {
        {"RH_ANAL_MOTS", [&b](const QString &t) { RH_ANAL_MOTS(t, b, false); }},
        {"RH_ANAL_DevNomCom",
         [&](const QString &t) { RH_ANAL_DevNomCom(t, b.tsDevMots.lines(), devises); }},
        {"RH_ANAL_CimSup", [&](const QString &t) { RH_ANAL_CimSup(t, cimiers, b); }},
        {"RH_ANAL_ClasAjEx", [&d](const QString &t) { RH_ANAL_ClasAjEx(t, d.classes.tsClassesA); }},
        {"RH_ANAL_Dess", [&](const QString &t) { RH_ANAL_Dess(t, vocabulaire); }},
    };
    // 2^20 = 1048576 UTF-16 units. repeated appends the motif after an optional head until that
    // length is reached, so a two-character motif can overshoot by one unit.
    constexpr qsizetype size = qsizetype(1) << 20;
    const auto repeated = [](QStringView motif, QStringView head = {}) {
        QString text = head.toString();
        while (text.size() < size)
            text += motif;
        return text;
    };
    QStringList texts;
    for (const char16_t *motif : {u"(", u")", u"[", u"]", u"<", u">", u"*", u"?"})
        texts << repeated(motif);
    // These patterns lead with a lone ">" or leave openers unclosed: "<" again and again, "<*"
    // items never closed, unclosed parentheses and brackets around a real word, and an unclosed
    // group of wildcard terms.
    texts << repeated(u"<", u">") << repeated(u"< ", u">") << repeated(u"<*", u">")
          << repeated(u"<* x", u">") << repeated(u"(lion ") << repeated(u"[lion ")
          << repeated(u"(VIRTUT* ");
    for (const QString &text : std::as_const(texts)) {
        for (const auto &[name, analyse] : analysers) {
            // Processor time, so that other work on the machine does not count.
            const std::clock_t start = std::clock();
            // The result is discarded; only the time the call takes matters.
            analyse(text);
            const double ms = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
            // Each analyser must finish each text within 1000 ms; the message names the analyser
            // and the first 12 characters of the text.
            EXPECT_LT(ms, 1000.0) << name << " on " << text.left(12).toStdString();
        }
    }
}
