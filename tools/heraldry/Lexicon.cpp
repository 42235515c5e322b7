/*
 * Builds two tables once each and hands them out by const reference: the list of unique blazon
 * words, each tagged with the dictionary that codes it, and the heraldic classes that group those
 * words. The word list takes charge names from the charge table, the fixed ordinary, partition and
 * brisure lists, the tincture names, every agreed form of the attribute adjectives, and the crest
 * and supporter words. A word met again under the other dictionary is promoted to MainAndTerm. The
 * classes gather ordinaries, partitions and charges by the class the charge table gives them, plus
 * a few extra words.
 */
#include "heraldry/Lexicon.h"

#include "heraldry/ChargeTable.h"

#include "text/CharTables.h"

#include <QHash>
#include <QStringList>

namespace armorist::content {

using namespace armorist::heraldry;

namespace {

using detail::agree;
using detail::chargeInfo;

// Used twice: as main words in buildLexicon and as the whole "Pièces honorables" class in
// buildClasses. Plural forms are listed here because they are not derived.
constexpr QStringView ordinaryWords[] = {
    u"chef",    u"fasce",    u"fasces",  u"pal",     u"pals",     u"bande",
    u"bandes",  u"barre",    u"barres",  u"chevron", u"chevrons", u"croix",
    u"sautoir", u"sautoirs", u"bordure", u"canton",  u"orle"};
// Only the masculine singular of each partition adjective is listed; unlike agreeingTerms, no
// other forms are generated.
constexpr QStringView partitionWords[] = {u"parti",     u"coupé",   u"tranché", u"taillé",
                                          u"écartelé",  u"fascé",   u"palé",    u"bandé",
                                          u"échiqueté", u"losangé", u"gironné"};
constexpr QStringView brisureWords[] = {u"lambel", u"bâton"};

// Adjectives that agree with their noun: all four forms are terms.
constexpr QStringView agreeingTerms[] = {
    u"rampant", u"passant",  u"issant",   u"contourné", u"affronté", u"adossé", u"éployé",
    u"arraché", u"renversé", u"couché",   u"ondé",      u"engrêlé",  u"denché", u"bretessé",
    u"crénelé", u"vivré",    u"couronné", u"armé",      u"lampassé", u"becqué", u"membré",
    u"chargé",  u"cantonné", u"cousu",    u"colleté",   u"brisé"};
// The forms of the cross: feminine only (croix, croisettes).
constexpr QStringView crossTerms[] = {u"patté", u"ancré", u"fleuronné", u"potencé", u"alésé"};
// Words that never agree, added exactly as written.
constexpr QStringView plainTerms[] = {u"brochant", u"pointe", u"abîme", u"levé"};
// Words of crests and supporters that no shield uses.
constexpr QStringView ornamentTerms[] = {u"vol",    u"demi-vol", u"bras",    u"panache",
                                         u"plumes", u"autruche", u"sauvage", u"sauvages",
                                         u"ange",   u"anges",    u"massue",  u"massues"};
// Charges that crests and supporters name as well: the term shares the main word's code.
constexpr QStringView ornamentMainWords[] = {
    u"lion",     u"lions", u"griffon", u"griffons", u"lévrier", u"lévriers", u"licorne",
    u"licornes", u"aigle", u"aigles",  u"cygne",    u"tête",    u"épée",     u"cerf"};

// The words of a noun phrase, stop words left out: "fleurs de lys" -> fleurs, lys.
QStringList phraseWords(QStringView phrase)
{
    // Splits on single spaces, dropping empty pieces, and keeps the remaining words in order. The
    // first kept word is therefore the head noun that buildClasses relies on.
    QStringList words;
    for (const QString &w : phrase.toString().split(u' ', Qt::SkipEmptyParts)) {
        if (!text::estMotVide(w))
            words << w;
    }
    return words;
}

std::vector<LexiconWord> buildLexicon()
{
    std::vector<LexiconWord> words;
    // Maps each word to its index in words. The first insertion fixes a word's position, and later
    // duplicates only touch its dictionary tag.
    QHash<QString, std::size_t> seen;
    auto add = [&](const QString &w, WordDictionary d) {
        const auto it = seen.constFind(w);
        if (it != seen.cend()) {
            // Adding a word again under a different dictionary turns it into MainAndTerm. Once a
            // word is MainAndTerm, every later add differs from it and leaves it MainAndTerm. An
            // add under the same dictionary changes nothing.
            if (words[*it].dictionary != d)
                words[*it].dictionary = WordDictionary::MainAndTerm;
            return;
        }
        seen.insert(w, words.size());
        words.push_back({w, d});
    };

    // Walks every ChargeKind before Count_, so a new kind added to the enum and the charge table
    // reaches the lexicon without changes here.
    for (int k = 0; k < int(ChargeKind::Count_); ++k) {
        const detail::ChargeInfo &info = chargeInfo(ChargeKind(k));
        if (info.kind == ChargeKind::Moucheture)
            continue; // "hermine(s)" is a tincture word
        for (const QString &w : phraseWords(info.singular))
            add(w, WordDictionary::Main);
        for (const QString &w : phraseWords(info.plural))
            add(w, WordDictionary::Main);
    }
    for (QStringView w : ordinaryWords)
        add(w.toString(), WordDictionary::Main);
    for (QStringView w : partitionWords)
        add(w.toString(), WordDictionary::Main);
    for (QStringView w : brisureWords)
        add(w.toString(), WordDictionary::Main);
    // Stored as a single entry with its space, unlike charge names, which phraseWords splits into
    // separate words.
    add(QStringLiteral("au naturel"), WordDictionary::Main);

    // Every entry of text::Emaux except the last becomes a term. An empty table adds nothing,
    // because 0 + 1 < 0 is false.
    for (qsizetype i = 0; i + 1 < qsizetype(text::Emaux.size()); ++i)
        add(text::Emaux[std::size_t(i)].toString(), WordDictionary::Term);
    // Adds the four forms in a fixed order (masculine singular, masculine plural, feminine
    // singular, feminine plural). If agree yields the same spelling twice, add merges it.
    for (QStringView w : agreeingTerms) {
        for (bool feminine : {false, true})
            for (bool plural : {false, true})
                add(agree(w, feminine, plural), WordDictionary::Term);
    }
    for (QStringView w : crossTerms) {
        add(agree(w, true, false), WordDictionary::Term);
        add(agree(w, true, true), WordDictionary::Term);
    }
    for (QStringView w : plainTerms)
        add(w.toString(), WordDictionary::Term);
    // These come after all Main adds. A word here that a charge name already produced becomes
    // MainAndTerm; any other word is a plain Term.
    for (QStringView w : ornamentTerms)
        add(w.toString(), WordDictionary::Term);
    for (QStringView w : ornamentMainWords)
        add(w.toString(), WordDictionary::Term);
    return words;
}

std::vector<HeraldicClass> buildClasses()
{
    std::vector<HeraldicClass> classes;
    // Finds a class by name or appends an empty one. The returned reference lasts only until the
    // next call that appends, because push_back may reallocate. Each use below is finished before
    // the next classNamed call.
    auto classNamed = [&](const QString &name) -> HeraldicClass & {
        for (HeraldicClass &c : classes) {
            if (c.name == name)
                return c;
        }
        classes.push_back({name, {}});
        return classes.back();
    };
    // Appends without checking for duplicates.
    auto addAll = [](HeraldicClass &c, std::initializer_list<QStringView> words) {
        for (QStringView w : words)
            c.words.push_back(w.toString());
    };

    // Classes are created in the order they are first requested: Pièces honorables, then
    // Partitions, then charge classes in ChargeKind order, then the extra classes below unless a
    // charge already created them.
    HeraldicClass &pieces = classNamed(QStringLiteral("Pièces honorables"));
    for (QStringView w : ordinaryWords)
        pieces.words.push_back(w.toString());
    HeraldicClass &partitions = classNamed(QStringLiteral("Partitions"));
    for (QStringView w : partitionWords)
        partitions.words.push_back(w.toString());
    // Charges go to their class by the head noun of their name: "têtes de maure" -> têtes.
    for (int k = 0; k < int(ChargeKind::Count_); ++k) {
        const detail::ChargeInfo &info = chargeInfo(ChargeKind(k));
        HeraldicClass &c = classNamed(info.heraldicClass.toString());
        // Both the singular and plural head nouns are pushed. When the two are spelled alike, the
        // class holds the word twice.
        c.words.push_back(phraseWords(info.singular).first());
        c.words.push_back(phraseWords(info.plural).first());
    }
    // These supply words the head-noun rule leaves out, such as "maure" in "têtes de maure" or
    // "lys" in "fleurs de lys". They append to an existing class of that name or create a new one.
    addAll(classNamed(QStringLiteral("Corps humain")), {u"maure"});
    addAll(classNamed(QStringLiteral("Fleurs de lys")), {u"lys"});
    addAll(classNamed(QStringLiteral("Croix")), {u"pattée", u"ancrée", u"fleuronnée", u"potencée"});
    addAll(classNamed(QStringLiteral("Fourrures")),
           {u"contre-hermine", u"contre-hermines", u"vair", u"contre-vair"});
    HeraldicClass &brisures = classNamed(QStringLiteral("Brisures"));
    for (QStringView w : brisureWords)
        brisures.words.push_back(w.toString());
    return classes;
}

} // namespace

const std::vector<LexiconWord> &blazonLexicon()
{
    // A function-local static: built on the first call, with once-only initialisation guaranteed
    // by the language even across threads. Every later call returns the same vector.
    static const std::vector<LexiconWord> words = buildLexicon();
    return words;
}

const std::vector<HeraldicClass> &heraldicClasses()
{
    static const std::vector<HeraldicClass> classes = buildClasses();
    return classes;
}

} // namespace armorist::content
