/*
 * Reads a French blazon into an Arms model and returns, beside it, the original words it could not
 * place. tokenize turns the text into folded words and clause punctuation, and a Reader walks
 * those tokens with one cursor, m_i. readArms reads a field first, then loops over clauses: chief,
 * brisure, "chargé de", "accompagné de", and ordinaries or charges after an article. Any word no
 * clause takes goes to m_unread, so the cursor always advances. A single folded Vocabulary is
 * built lazily and shared by every Reader. Per shield, the Subject value decides what a later
 * "chargé de" or "brochant" refers to; m_last serves "du même", and m_depth bounds the recursion
 * through quarters and "sur le tout".
 */
#include "heraldry/BlazonReader.h"

#include "heraldry/Blazon.h"
#include "heraldry/ChargeTable.h"
#include "text/Normalize.h"

#include <QHash>

#include <array>

namespace armorist::heraldry {

namespace {

using detail::agree;
using detail::chargeInfo;

// Words are compared folded: upper case, no accents ("Écartelé" -> "ECARTELE").
QString fold(QStringView word)
{
    // Both cases of the ligature are replaced, whichever one the upper-casing leaves, so that
    // "cœur" and "coeur" fold to the same key.
    QString folded = text::DesaccentuerMaj(word);
    folded.replace(u'Œ', QStringLiteral("OE"));
    folded.replace(u'œ', QStringLiteral("OE"));
    return folded;
}

// Every form of an agreeing word, folded, to its folded masculine singular.
void addAgreeing(QHash<QString, QString> &forms, QStringView masculine)
{
    // The four agreements of one word, e.g. "accompagné", "accompagnée", "accompagnés",
    // "accompagnées". Where two agreements share a spelling, QHash::insert simply overwrites the
    // entry with the same value.
    for (bool feminine : {false, true})
        for (bool plural : {false, true})
            forms.insert(fold(agree(masculine, feminine, plural)), fold(masculine));
}

// The charge a folded phrase names, and whether that phrase is the plural spelling.
struct ChargeWord
{
    ChargeKind kind;
    bool plural;
};

// The ordinary a folded word names, and whether the word is the plural spelling.
struct OrdinaryWord
{
    Ordinary ordinary;
    bool plural;
};

// The vocabulary, folded, built once.
struct Vocabulary
{
    QHash<QString, Tincture> tinctures;
    QHash<QString, Partition> partitions;
    QHash<QString, OrdinaryWord> ordinaries;
    // The words of a phrase are joined by one space, because charge() rebuilds phrases from up to
    // three consecutive tokens.
    QHash<QString, ChargeWord> charges; // phrases of one to three words: "FLEURS DE LYS"
    QHash<QString, Line> lines;
    QHash<QString, CrossForm> crossForms;
    QHash<QString, Attitude> attitudes;
    QHash<QString, int> numbers;
    QHash<QString, QString> agreeing; // "ACCOMPAGNEES" -> "ACCOMPAGNE"

    // Fills every table from fixed word lists. QHash::insert replaces existing keys, so later
    // entries win: the variant spellings below are inserted after the names from chargeInfo and
    // override any key they share with them.
    Vocabulary()
    {
        const std::pair<QStringView, Tincture> tinctureWords[] = {
            {u"or", Tincture::Or},
            {u"argent", Tincture::Argent},
            {u"azur", Tincture::Azur},
            {u"gueules", Tincture::Gueules},
            {u"sable", Tincture::Sable},
            {u"sinople", Tincture::Sinople},
            {u"pourpre", Tincture::Pourpre},
            {u"hermine", Tincture::Hermine},
            {u"contre-hermine", Tincture::ContreHermine},
            {u"vair", Tincture::Vair},
            {u"contre-vair", Tincture::ContreVair}};
        // Keys are folded the same way tokens are, e.g. "contre-hermine" becomes "CONTRE-HERMINE".
        // The hyphen survives because tokenize treats it as part of a word.
        for (const auto &[w, t] : tinctureWords)
            tinctures.insert(fold(w), t);

        // "burelé" reads as the same partition as "fascé". "tiercé" starts as TiercePal, and
        // field() changes it to TierceFasce when "en fasce" follows.
        const std::pair<QStringView, Partition> partitionWords[] = {
            {u"parti", Partition::Parti},         {u"coupé", Partition::Coupe},
            {u"tranché", Partition::Tranche},     {u"taillé", Partition::Taille},
            {u"écartelé", Partition::Ecartele},   {u"fascé", Partition::Fasce},
            {u"burelé", Partition::Fasce},        {u"palé", Partition::Pale},
            {u"bandé", Partition::Bande},         {u"barré", Partition::Barre},
            {u"échiqueté", Partition::Echiquete}, {u"losangé", Partition::Losange},
            {u"fuselé", Partition::Fusele},       {u"gironné", Partition::Gironne},
            {u"tiercé", Partition::TiercePal}};
        for (const auto &[w, p] : partitionWords)
            partitions.insert(fold(w), p);

        const std::tuple<QStringView, QStringView, Ordinary> ordinaryWords[] = {
            {u"fasce", u"fasces", Ordinary::Fasce},
            {u"pal", u"pals", Ordinary::Pal},
            {u"bande", u"bandes", Ordinary::Bande},
            {u"barre", u"barres", Ordinary::Barre},
            {u"chevron", u"chevrons", Ordinary::Chevron},
            {u"croix", u"croix", Ordinary::Croix},
            {u"sautoir", u"sautoirs", Ordinary::Sautoir},
            {u"bordure", u"bordures", Ordinary::Bordure},
            {u"canton", u"cantons", Ordinary::Canton},
            {u"franc-quartier", u"francs-quartiers", Ordinary::Canton},
            {u"orle", u"orles", Ordinary::Orle}};
        // When both spellings are the same, as with "croix", only the singular entry is made,
        // flagged not plural.
        for (const auto &[singular, plural, o] : ordinaryWords) {
            ordinaries.insert(fold(singular), {o, false});
            if (plural != singular)
                ordinaries.insert(fold(plural), {o, true});
        }

        // Registers both the singular and the plural name of every ChargeKind below Count_.
        for (int k = 0; k < int(ChargeKind::Count_); ++k) {
            const detail::ChargeInfo &info = chargeInfo(ChargeKind(k));
            charges.insert(fold(info.singular), {info.kind, false});
            charges.insert(fold(info.plural), {info.kind, true});
        }
        // Spellings of the same figures found in armorials.
        const std::tuple<QStringView, ChargeKind, bool> variants[] = {
            {u"fleur de lis", ChargeKind::FleurDeLys, false},
            {u"fleurs de lis", ChargeKind::FleurDeLys, true},
            {u"fleur-de-lys", ChargeKind::FleurDeLys, false},
            {u"fleurs-de-lys", ChargeKind::FleurDeLys, true},
            {u"fleur-de-lis", ChargeKind::FleurDeLys, false},
            {u"fleurs-de-lis", ChargeKind::FleurDeLys, true},
            {u"clef", ChargeKind::Cle, false},
            {u"clefs", ChargeKind::Cle, true},
            {u"besan", ChargeKind::Besant, false},
            {u"besans", ChargeKind::Besant, true},
            {u"aiglette", ChargeKind::Aigle, false},
            {u"aiglettes", ChargeKind::Aigle, true},
            {u"moucheture d'hermine", ChargeKind::Moucheture, false},
            {u"mouchetures d'hermine", ChargeKind::Moucheture, true},
            {u"tête de more", ChargeKind::TeteDeMaure, false},
            {u"têtes de more", ChargeKind::TeteDeMaure, true},
            {u"croix", ChargeKind::Croisette, true}, // three crosses are croisettes
            {u"lionceau", ChargeKind::Lion, false},
            {u"lionceaux", ChargeKind::Lion, true},
            {u"tourelle", ChargeKind::Tour, false},
            {u"tourelles", ChargeKind::Tour, true},
        };
        // Apostrophes become spaces before folding because tokenize splits words at an apostrophe.
        // "moucheture d'hermine" then matches the tokens MOUCHETURE, D, HERMINE as the key
        // "MOUCHETURE D HERMINE". Hyphenated forms such as "FLEURS-DE-LYS" stay single keys,
        // because the hyphen is a word character.
        for (const auto &[w, kind, plural] : variants)
            charges.insert(fold(w.toString().replace(u'\'', u' ')), {kind, plural});

        const std::pair<QStringView, Line> lineWords[] = {
            {u"ondé", Line::Onde},       {u"engrêlé", Line::Engrele}, {u"engrelé", Line::Engrele},
            {u"denché", Line::Denche},   {u"dentelé", Line::Denche},  {u"bretessé", Line::Bretesse},
            {u"crénelé", Line::Crenele}, {u"vivré", Line::Vivre}};
        // Each line word is stored in all four agreements, since it can qualify a masculine or
        // feminine piece in the singular or plural.
        for (const auto &[w, l] : lineWords) {
            for (bool feminine : {false, true})
                for (bool plural : {false, true})
                    lines.insert(fold(agree(w, feminine, plural)), l);
        }

        const std::pair<QStringView, CrossForm> crossWords[] = {
            {u"patté", CrossForm::Pattee},
            {u"ancré", CrossForm::Ancree},
            {u"fleuronné", CrossForm::Fleuronnee},
            {u"potencé", CrossForm::Potencee},
            {u"alésé", CrossForm::Alesee}};
        // Only the feminine forms are stored ("pattée", "pattées"), since these words qualify the
        // feminine "croix".
        for (const auto &[w, f] : crossWords) {
            crossForms.insert(fold(agree(w, true, false)), f);
            crossForms.insert(fold(agree(w, true, true)), f);
        }

        const std::pair<QStringView, Attitude> attitudeWords[] = {
            {u"rampant", Attitude::Rampant},    {u"passant", Attitude::Passant},
            {u"léopardé", Attitude::Passant},   {u"issant", Attitude::Issant},
            {u"naissant", Attitude::Issant},    {u"contourné", Attitude::Contourne},
            {u"affronté", Attitude::Affrontes}, {u"adossé", Attitude::Adosses},
            {u"éployé", Attitude::Eploye},      {u"arraché", Attitude::Arrache},
            {u"renversé", Attitude::Renverse},  {u"couché", Attitude::Couche}};
        // All four agreements, so "rampants" and "rampante" both give Rampant.
        for (const auto &[w, a] : attitudeWords) {
            for (bool feminine : {false, true})
                for (bool plural : {false, true})
                    attitudes.insert(fold(agree(w, feminine, plural)), a);
        }

        // "un" and "une" are added here because numberWords() leaves them out. The digits 1 to 20
        // are also added as text, since tokenize keeps digits in word tokens, and "2 et 1" or "au
        // 1" look them up this way.
        numbers.insert(QStringLiteral("UN"), 1);
        numbers.insert(QStringLiteral("UNE"), 1);
        for (const NumberWord &n : numberWords())
            numbers.insert(fold(n.word), n.value);
        for (int n = 1; n <= 20; ++n)
            numbers.insert(QString::number(n), n);

        // Past participles that start or qualify clauses. Every agreement maps to the folded
        // masculine, which is what clause(), attribute(), arrangement() and charge() compare
        // against.
        for (QStringView w : {u"chargé", u"accompagné", u"cantonné", u"accosté", u"surmonté",
                              u"côtoyé", u"armé", u"lampassé", u"becqué", u"membré", u"couronné",
                              u"rangé", u"posé", u"cousu", u"brisé", u"semé", u"mis", u"ordonné"})
            addAgreeing(agreeing, w);
    }
};

// A function-local static, so the tables are built once, on first use, and C++ guarantees that
// initialization runs only once even when threads race.
const Vocabulary &vocabulary()
{
    static const Vocabulary v;
    return v;
}

struct Token
{
    QString word;     // folded; empty for punctuation
    QString original; // as written
};

// The hyphen counts as a word character so that "contre-hermine" and "franc-quartier" stay one
// token each.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-';
}

// Words and the punctuation that separates clauses (, ; : .); an apostrophe ends the elided
// word ("d'azur" -> "d", "azur"); other characters separate words.
std::vector<Token> tokenize(QStringView blazon)
{
    // Each run of word characters becomes one token that holds both its folded and its original
    // text. The four clause marks become tokens with an empty word. Everything else, spaces and
    // apostrophes included, is dropped. Example: "D'azur, au lion" gives D, AZUR, ",", AU, LION.
    std::vector<Token> tokens;
    qsizetype i = 0;
    while (i < blazon.size()) {
        const QChar c = blazon[i];
        if (isWordChar(c)) {
            qsizetype j = i;
            while (j < blazon.size() && isWordChar(blazon[j]))
                ++j;
            const QStringView w = blazon.sliced(i, j - i);
            tokens.push_back({fold(w), w.toString()});
            i = j;
            continue;
        }
        if (c == u',' || c == u';' || c == u':' || c == u'.')
            tokens.push_back({QString(), QString(c)});
        ++i;
    }
    return tokens;
}

// Bordure, canton and orle are not principal. A main charge may still follow them, and piece()
// does not make them the subject of "chargé de".
bool principalOrdinary(Ordinary o)
{
    return o != Ordinary::None && o != Ordinary::Bordure && o != Ordinary::Canton &&
           o != Ordinary::Orle;
}

// What "chargé de", "accompagné de" and the adjectives that follow refer to.
enum class Subject : quint8
{
    None,
    Ordinary,
    Charge,
    Chief,
    Accompaniment,
};

// counterchanged is set only by "de l'un en l'autre" or "de l'un à l'autre", which also take the
// tincture from field[1].
struct TinctureRead
{
    Tincture tincture = Tincture::Or;
    bool counterchanged = false;
};

class Reader
{
  public:
    // The whole text is tokenized up front; from then on all reading is done through the m_i
    // cursor.
    explicit Reader(QStringView blazon) : m_tokens(tokenize(blazon)) {}

    BlazonReading read()
    {
        BlazonReading reading;
        reading.arms = readArms(false);
        while (!atEnd())
            unread();
        reading.unread = std::move(m_unread);
        return reading;
    }

  private:
    const Vocabulary &m_v = vocabulary();
    std::vector<Token> m_tokens;
    std::size_t m_i = 0;
    QStringList m_unread;
    std::optional<Tincture> m_last; // for "du même"
    // Arms inside arms (quarters, sur le tout) go this deep at most; deeper, the words are
    // left unread, so that no text can exhaust the stack.
    static constexpr int maxDepth = 4;
    int m_depth = 0;

    bool atEnd() const { return m_i >= m_tokens.size(); }

    // Look-ahead k tokens past the cursor. Beyond the end it returns an empty string, the same
    // value a punctuation token has, so any comparison with a word simply fails.
    const QString &word(std::size_t k = 0) const
    {
        static const QString none;
        return m_i + k < m_tokens.size() ? m_tokens[m_i + k].word : none;
    }

    // False beyond the end, so a loop like skipPunct stops at the end as well.
    bool isPunct(std::size_t k = 0) const
    {
        return m_i + k < m_tokens.size() && m_tokens[m_i + k].word.isEmpty();
    }

    // True and consumed when the next words are these, folded.
    bool accept(std::initializer_list<QStringView> words)
    {
        // Consumes only when every word matches in order; at the first mismatch the cursor has not
        // moved.
        std::size_t k = 0;
        for (QStringView w : words) {
            if (word(k) != w)
                return false;
            ++k;
        }
        m_i += k;
        return true;
    }

    // The word at hand left unread; nothing when a clause has consumed the text to its end.
    void unread()
    {
        // Punctuation is stepped over without being recorded; only words reach the unread list.
        if (atEnd())
            return;
        if (!isPunct())
            m_unread << m_tokens[m_i].original;
        ++m_i;
    }

    // The words from debut on, read but with no place in the model: a third group of charges.
    void unreadSince(std::size_t debut)
    {
        // Punctuation between the recorded words is dropped, as in unread().
        for (std::size_t k = debut; k < m_i && k < m_tokens.size(); ++k) {
            if (!m_tokens[k].word.isEmpty())
                m_unread << m_tokens[k].original;
        }
    }

    void skipPunct()
    {
        while (!atEnd() && isPunct())
            ++m_i;
    }

    // The masculine singular of an agreeing word at k: "ACCOMPAGNEES" -> "ACCOMPAGNE".
    QString agreeing(std::size_t k = 0) const { return m_v.agreeing.value(word(k)); }

    // The expected word is the folded masculine, so acceptAgreeing(u"SEME") also takes "SEMÉES".
    bool acceptAgreeing(QStringView masculine)
    {
        if (agreeing() != masculine)
            return false;
        ++m_i;
        return true;
    }

    // Known numbers are the number words, "UN"/"UNE", and the digit strings "1" to "20".
    std::optional<int> number(std::size_t k = 0) const
    {
        const auto it = m_v.numbers.constFind(word(k));
        if (it == m_v.numbers.cend())
            return std::nullopt;
        return *it;
    }

    // "au 1", "aux 2 et 3", "au premier": the head of a part of the field.
    bool atPart() const
    {
        // Only the first character is tested for a digit, so "au 1" and "aux 2" qualify, while "au
        // lion" does not.
        return (word() == u"AU" || word() == u"AUX") &&
               (word(1) == u"PREMIER" || (!word(1).isEmpty() && word(1)[0].isDigit()));
    }

    // "d'azur", "de gueules", "du même", "du champ", "de l'un en l'autre", "au naturel".
    std::optional<TinctureRead> tincture(const Arms &shield)
    {
        // "D" or "DE" followed by a known tincture consumes both tokens, and it is the only case
        // that updates m_last. So "du même" after "au naturel" still refers to the last named
        // tincture.
        if (word() == u"D" || word() == u"DE") {
            const auto it = m_v.tinctures.constFind(word(1));
            if (it != m_v.tinctures.cend()) {
                m_i += 2;
                m_last = *it;
                return TinctureRead{*it, false};
            }
        }
        if (accept({u"DU", u"MEME"}) && m_last)
            return TinctureRead{*m_last, false};
        // "du champ" takes field[0] of the shield passed in, so a charge in a quarter refers to
        // that quarter's field.
        if (accept({u"DU", u"CHAMP"}))
            return TinctureRead{shield.field[0], false};
        if (accept({u"DE", u"L", u"UN", u"EN", u"L", u"AUTRE"}) ||
            accept({u"DE", u"L", u"UN", u"A", u"L", u"AUTRE"}))
            return TinctureRead{shield.field[1], true};
        if (accept({u"AU", u"NATUREL"}))
            return TinctureRead{Tincture::Naturel, false};
        return std::nullopt;
    }

    std::optional<Tincture> plainTincture(const Arms &shield)
    {
        if (const std::optional<TinctureRead> t = tincture(shield))
            return t->tincture;
        return std::nullopt;
    }

    // "de huit pièces"
    void pieces(Arms &arms)
    {
        // Called both before and after the field tinctures in field(), so "fascé de huit pièces
        // d'or et d'azur" and "fascé d'or et d'azur de huit pièces" both set pieces to 8.
        if (word() == u"DE" && number(1) && (word(2) == u"PIECES" || word(2) == u"PIECE")) {
            arms.pieces = *number(1);
            m_i += 3;
        }
    }

    // Without a partition word, a plain tincture fills field[0] and an optional "plein" is
    // dropped. If neither is found, the field keeps its default. With a partition, this reads two
    // or three tinctures, each after an optional punctuation mark and "et", and stops at the first
    // token that is not a tincture. Example: "parti d'or et d'azur" gives Parti, field[0] = Or,
    // field[1] = Azur.
    void field(Arms &arms)
    {
        const auto p = m_v.partitions.constFind(word());
        if (p == m_v.partitions.cend()) {
            if (const std::optional<Tincture> t = plainTincture(arms)) {
                arms.field[0] = *t;
                accept({u"PLEIN"});
            }
            return;
        }
        ++m_i;
        arms.partition = *p;
        if (arms.partition == Partition::TiercePal) {
            if (accept({u"EN", u"FASCE"}))
                arms.partition = Partition::TierceFasce;
            else
                accept({u"EN", u"PAL"});
        } else if (arms.partition == Partition::Ecartele && accept({u"EN", u"SAUTOIR"})) {
            arms.partition = Partition::EcarteleEnSautoir;
        }
        pieces(arms);
        // Only the tiercé partitions take three tinctures. All others, échiqueté and fascé
        // included, take two.
        const int tinctures =
            arms.partition == Partition::TiercePal || arms.partition == Partition::TierceFasce ? 3
                                                                                               : 2;
        for (int k = 0; k < tinctures; ++k) {
            if (k > 0) {
                if (isPunct())
                    ++m_i;
                accept({u"ET"});
            }
            const std::optional<Tincture> t = plainTincture(arms);
            if (!t)
                break;
            arms.field[k] = *t;
        }
        pieces(arms);
        skipPunct();
        // Quarters are read only below maxDepth. Deeper, the "au 1 ..." words reach the clause
        // loop instead.
        if (atPart() && m_depth < maxDepth)
            parts(arms);
    }

    int partCount(Partition p) const
    {
        // Partitions not listed here (fascé, palé, échiqueté and the like) have no parts, so
        // parts() leaves any "au 1" text to the clause loop.
        switch (p) {
        case Partition::Parti:
        case Partition::Coupe:
        case Partition::Tranche:
        case Partition::Taille:
            return 2;
        case Partition::TiercePal:
        case Partition::TierceFasce:
            return 3;
        case Partition::Ecartele:
        case Partition::EcarteleEnSautoir:
            return 4;
        default:
            return 0;
        }
    }

    // "au 1 d'azur à ..., aux 2 et 3 de gueules ..., au 4 ...": each part read as arms.
    void parts(Arms &arms)
    {
        // For each head, the article is skipped and the indexes are collected from "premier",
        // digits and "et": "aux 2 et 3" gives {2, 3}. One shield is then read with inPart true and
        // copied into each listed part. Indexes outside 1..count are ignored, and parts never
        // named stay default Arms.
        const int count = partCount(arms.partition);
        if (count == 0)
            return;
        arms.parts.assign(std::size_t(count), Arms{});
        while (atPart()) {
            m_i += 1;
            std::vector<int> indexes;
            while (!atEnd()) {
                if (accept({u"PREMIER"})) {
                    indexes.push_back(1);
                } else if (std::optional<int> n = number(); n && word()[0].isDigit()) {
                    indexes.push_back(*n);
                    ++m_i;
                } else if (!accept({u"ET"})) {
                    break;
                }
            }
            const Arms part = readArms(true);
            for (int n : indexes) {
                if (n >= 1 && n <= count)
                    arms.parts[std::size_t(n - 1)] = part;
            }
            skipPunct();
        }
        // The first parts lend their field tincture to the whole shield. At most three are copied,
        // matching the highest index field() writes, field[2] in the tiercé case.
        for (int k = 0; k < std::min(count, 3); ++k)
            arms.field[k] = arms.parts[std::size_t(k)].field[0];
    }

    // One shield: the field and what lies on it. Inside a part, stops at the next part or at
    // "sur le tout".
    Arms readArms(bool inPart)
    {
        // The counter brackets every nested shield. parts() and "sur le tout" check it against
        // maxDepth before recursing.
        ++m_depth;
        Arms arms = readArmsHere(inPart);
        --m_depth;
        return arms;
    }

    // Subject starts at None for every shield, so a "chargé de" never reaches across a quarter.
    // Each turn of the loop either lets a clause consume tokens or moves one token to the unread
    // list, so the loop always ends. Inside a part, it stops before the next part head or "sur
    // le", leaving those to parts() or clause().
    Arms readArmsHere(bool inPart)
    {
        Arms arms;
        field(arms);
        Subject subject = Subject::None;
        while (!atEnd()) {
            if (isPunct()) {
                ++m_i;
                continue;
            }
            if (inPart && (atPart() || (word() == u"SUR" && word(1) == u"LE")))
                break;
            if (!clause(arms, subject))
                unread();
        }
        return arms;
    }

    // One clause of the blazon; false when the word at hand starts none.
    bool clause(Arms &arms, Subject &subject)
    {
        // The order of tests matters. "AU CHEF" and brisure() are tried before article(), which
        // would otherwise take "au" as the article of a charge, as in "au lambel".
        if (accept({u"ET"}))
            return true;
        if (acceptAgreeing(u"SEME")) {
            accept({u"DE"});
            Charge c = charge(arms, 0);
            c.arrangement = Arrangement::Seme;
            arms.seme = c;
            return true;
        }
        // The escutcheon is read with inPart false, so the inner shield takes every remaining
        // clause of the text. Beyond maxDepth the words fall through to other clauses or to the
        // unread list.
        if (m_depth < maxDepth && accept({u"SUR", u"LE", u"TOUT"})) {
            if (accept({u"D", u"UN"}) || accept({u"D", u"UNE"}))
                accept({u"ECUSSON"});
            arms.surLeTout.assign(1, readArms(false));
            return true;
        }
        if (accept({u"BROCHANT", u"SUR", u"LE", u"TOUT"}) ||
            accept({u"BROCHANTE", u"SUR", u"LE", u"TOUT"})) {
            // Set only when the last piece read was the main charge; once set, later "brochant"
            // clauses never clear it.
            arms.brochant = arms.brochant || subject == Subject::Charge;
            return true;
        }
        if (accept({u"AU", u"CHEF"})) {
            chief(arms);
            // Makes a following "chargé de" land on the chief's charge.
            subject = Subject::Chief;
            return true;
        }
        if (brisure(arms))
            return true;
        // The start of the clause, so that a clause with no place in the model can hand all its
        // words, the verb included, to the unread list.
        const std::size_t debut = m_i;
        // "chargé" counts only when "de" or "d'" follows. Otherwise it ends up in the unread list.
        if (agreeing() == u"CHARGE" && (word(1) == u"D" || word(1) == u"DE")) {
            ++m_i;
            chargedWith(arms, subject, debut);
            return true;
        }
        if (const QString a = agreeing(); (a == u"ACCOMPAGNE" || a == u"CANTONNE" ||
                                           a == u"ACCOSTE" || a == u"SURMONTE" || a == u"COTOYE")) {
            ++m_i;
            accompaniedBy(arms, debut);
            // With the accompaniment as subject, a later "chargé de" finds no target and is left
            // unread.
            subject = Subject::Accompaniment;
            return true;
        }
        if (const std::optional<int> n = article())
            return piece(arms, *n, subject, debut);
        return false;
    }

    // "au", "à la", "à l'", "aux", "à trois": the number of what follows, or nothing.
    std::optional<int> article()
    {
        // "au", "à la", "à l'" give 1. "aux" or "à" followed by a number gives that number, e.g.
        // "à trois étoiles" gives 3, and "à une" gives 1. A bare "aux" gives 2. A bare "à" gives
        // nothing and consumes nothing.
        if (accept({u"AU"}) || accept({u"A", u"LA"}) || accept({u"A", u"L"}))
            return 1;
        if (word() == u"AUX" || word() == u"A") {
            if (const std::optional<int> n = number(1)) {
                m_i += 2;
                return *n;
            }
            if (word() == u"AUX") {
                ++m_i;
                return 2;
            }
        }
        return std::nullopt;
    }

    // An ordinary or a charge after its article.
    bool piece(Arms &arms, int n, Subject &subject, std::size_t debut)
    {
        const auto o = m_v.ordinaries.constFind(word());
        // "à trois croix" is not the ordinary: it goes down the charge path, where the plural
        // "CROIX" variant names Croisette.
        const bool crosses = o != m_v.ordinaries.cend() && o->ordinary == Ordinary::Croix && n > 1;
        if (o != m_v.ordinaries.cend() && !crosses) {
            const bool principal = principalOrdinary(o->ordinary);
            // A bordure after another ordinary goes to its own field, and only if no bordure is
            // there yet.
            if (o->ordinary == Ordinary::Bordure && arms.ordinary != Ordinary::None &&
                !arms.bordure) {
                ++m_i;
                bordure(arms);
                subject = Subject::None;
                return true;
            }
            // A second ordinary, or a principal ordinary after a charge, is refused. The article
            // is already consumed, and readArmsHere then sends the ordinary's word to the unread
            // list.
            if (arms.ordinary != Ordinary::None || (principal && arms.charge))
                return false;
            ++m_i;
            arms.ordinary = o->ordinary;
            arms.ordinaryCount = n;
            ordinaryAttributes(arms);
            subject = principal ? Subject::Ordinary : Subject::None;
            return true;
        }
        Charge c = charge(arms, n);
        if (c.other.isEmpty() && c.number == 0)
            return false;
        // The first charge is the main one only while no principal ordinary is set. With one, as
        // in "au chevron d'or, à trois étoiles", the charge becomes the accompaniment. A third
        // group is left unread.
        if (!arms.charge && !principalOrdinary(arms.ordinary)) {
            arms.charge = c;
            subject = Subject::Charge;
        } else if (!arms.accompaniment) {
            arms.accompaniment = Accompaniment{c, false};
            subject = Subject::Accompaniment;
        } else {
            unreadSince(debut);
        }
        return true;
    }

    // A bordure when the ordinary is already another piece: its line and tincture.
    void bordure(Arms &arms)
    {
        // Line and tincture are read in any order until an unrelated word. Before the first
        // tincture, one unknown word is dropped to the unread list, as in "bordure engrêlée
        // crénelée d'or".
        Arms::Border b;
        bool tinctured = false;
        while (!atEnd()) {
            if (!tinctured && unknownBeforeTincture()) {
                unread();
            } else if (const auto l = m_v.lines.constFind(word()); l != m_v.lines.cend()) {
                b.line = *l;
                ++m_i;
            } else if (const std::optional<Tincture> t = plainTincture(arms)) {
                b.tincture = *t;
                tinctured = true;
            } else {
                break;
            }
        }
        arms.bordure = b;
    }

    // Cross form, line and tincture are read in any order and stop at the first other word, which
    // the clause loop then handles. The counterchanged flag is copied along with the tincture.
    void ordinaryAttributes(Arms &arms)
    {
        bool tinctured = false;
        while (!atEnd()) {
            if (!tinctured && unknownBeforeTincture()) {
                unread();
            } else if (const auto f = m_v.crossForms.constFind(word());
                       f != m_v.crossForms.cend()) {
                arms.crossForm = *f;
                ++m_i;
            } else if (const auto l = m_v.lines.constFind(word()); l != m_v.lines.cend()) {
                arms.ordinaryLine = *l;
                ++m_i;
            } else if (const std::optional<TinctureRead> t = tincture(arms)) {
                arms.ordinaryTincture = t->tincture;
                arms.ordinaryCounterchanged = t->counterchanged;
                tinctured = true;
            } else {
                return;
            }
        }
    }

    // A charge from its noun on: "lions d'or, armés et lampassés de gueules, 2 et 1". Number 0
    // (and no name) when no charge is there.
    Charge charge(const Arms &shield, int n)
    {
        // The longest phrase is tried first: with "fleurs de lys d'or", the phrase "FLEURS DE LYS"
        // matches and three tokens are consumed before "FLEURS" alone is ever tried. Near the end,
        // the phrase gets empty look-ahead words and trailing spaces, so it cannot match.
        Charge c;
        c.number = n;
        bool named = false;
        for (int words = 3; words >= 1 && !named; --words) {
            QString phrase = word();
            for (int k = 1; k < words; ++k)
                phrase += u' ' + word(std::size_t(k));
            const auto it = m_v.charges.constFind(phrase);
            if (it != m_v.charges.cend()) {
                c.kind = it->kind;
                m_i += std::size_t(words);
                named = true;
            }
        }
        if (!named) {
            // A figure the model does not know: keep its name, unless it is no noun at all.
            if (atEnd() || isPunct() || m_v.tinctures.contains(word()) || number() ||
                !m_v.agreeing.value(word()).isEmpty() || word() == u"DE" || word() == u"D") {
                c.number = 0;
                return c;
            }
            c.other = m_tokens[m_i].original;
            ++m_i;
        }
        chargeAttributes(shield, c);
        return c;
    }

    // A word known nowhere, right before a tincture: "au griffon volant de sable".
    bool unknownBeforeTincture() const
    {
        // Lets an unknown adjective, "volant" in "griffon volant de sable", go to the unread list
        // instead of ending the attribute loop. Callers use it only until a tincture has been
        // read.
        const QString &w = word();
        if (w.isEmpty() || !(word(1) == u"DE" || word(1) == u"D") ||
            !m_v.tinctures.contains(word(2)))
            return false;
        return !m_v.agreeing.contains(w) && !m_v.tinctures.contains(w) &&
               !m_v.attitudes.contains(w) && !m_v.lines.contains(w) &&
               !m_v.crossForms.contains(w) && !number() && w != u"ET" && w != u"AU" && w != u"A" &&
               w != u"AUX" && w != u"EN";
    }

    // Attitudes and tinctures are read directly. A punctuation mark is consumed on trial only: if
    // no attribute or arrangement follows, the cursor goes back to mark so the comma stays for the
    // clause loop. Example: "lions d'or, armés et lampassés de gueules, 2 et 1".
    void chargeAttributes(const Arms &shield, Charge &c)
    {
        bool tinctured = false;
        while (!atEnd()) {
            if (!tinctured && unknownBeforeTincture()) {
                unread();
                continue;
            }
            if (const auto a = m_v.attitudes.constFind(word()); a != m_v.attitudes.cend()) {
                c.attitude = *a;
                ++m_i;
                continue;
            }
            if (const std::optional<TinctureRead> t = tincture(shield)) {
                c.tincture = t->tincture;
                c.counterchanged = t->counterchanged;
                tinctured = true;
                continue;
            }
            // ", armés et lampassés de gueules", ", couronné d'or", ", 2 et 1"
            const std::size_t mark = m_i;
            if (isPunct())
                ++m_i;
            if (attribute(shield, c) || arrangement(c))
                continue;
            m_i = mark;
            return;
        }
    }

    bool attribute(const Arms &shield, Charge &c)
    {
        const QString a = agreeing();
        // "armés et lampassés" consumes both participles and sets armed from the one tincture. It
        // returns true even when no tincture follows.
        if (a == u"ARME" || a == u"BECQUE") {
            ++m_i;
            if (accept({u"ET"}) && (agreeing() == u"LAMPASSE" || agreeing() == u"MEMBRE"))
                ++m_i;
            if (const std::optional<Tincture> t = plainTincture(shield))
                c.armed = *t;
            return true;
        }
        if (a == u"LAMPASSE" || a == u"MEMBRE") {
            ++m_i;
            // "lampassé" or "membré" alone sets armed only if no "armé" clause set it first.
            if (const std::optional<Tincture> t = plainTincture(shield))
                c.armed = c.armed ? c.armed : t;
            return true;
        }
        if (a == u"COURONNE") {
            ++m_i;
            if (const std::optional<Tincture> t = plainTincture(shield))
                c.crowned = *t;
            return true;
        }
        return false;
    }

    // "2 et 1", "1 et 2", "3, 2 et 1", "rangés en fasce", "posées en bande", "en orle".
    bool arrangement(Charge &c)
    {
        // Only digits count. Rows are collected across commas and "et": "3, 2 et 1" gives {3, 2,
        // 1} and TroisDeuxUn. Other sequences such as {2, 2} are consumed and return true, but
        // leave the arrangement as it was.
        if (const std::optional<int> first = number(); first && word()[0].isDigit()) {
            std::vector<int> rows{*first};
            ++m_i;
            while (true) {
                if (isPunct() && number(1) && word(1)[0].isDigit()) {
                    m_i += 1;
                } else if (word() == u"ET" && number(1) && word(1)[0].isDigit()) {
                    m_i += 1;
                } else {
                    break;
                }
                rows.push_back(*number());
                ++m_i;
            }
            if (rows.size() == 1) {
                --m_i; // a lone number is no arrangement: "2 en chef et 1 en pointe"
                return false;
            }
            if (rows == std::vector<int>{2, 1})
                c.arrangement = Arrangement::DeuxEtUn;
            else if (rows == std::vector<int>{1, 2})
                c.arrangement = Arrangement::UnEtDeux;
            else if (rows == std::vector<int>{3, 2, 1})
                c.arrangement = Arrangement::TroisDeuxUn;
            return true;
        }
        const QString a = agreeing();
        // The bool becomes 0 or 1. "rangés en fasce" gives k = 1, tests word(1) == "EN" and
        // word(2) == "FASCE", then consumes three tokens. A bare "en orle" gives k = 0 and
        // consumes two.
        const std::size_t k = a == u"RANGE" || a == u"POSE" || a == u"MIS" || a == u"ORDONNE";
        if (word(k) != u"EN")
            return false;
        const QString &where = word(k + 1);
        if (where == u"ORLE")
            c.arrangement = Arrangement::EnOrle;
        else if (where == u"FASCE")
            c.arrangement = Arrangement::EnFasce;
        else if (where == u"PAL")
            c.arrangement = Arrangement::EnPal;
        else if (where == u"BANDE")
            c.arrangement = Arrangement::EnBande;
        else
            return false;
        m_i += k + 2;
        return true;
    }

    // "chargé" has already been consumed by clause(). Here "de" or "d'", an optional number (1
    // when absent, "une" counting as 1) and a charge follow. arms.chief holds a value whenever
    // subject is Chief, since chief() assigns it before clause() sets that subject. Any other
    // subject sends the whole clause from debut to the unread list.
    void chargedWith(Arms &arms, Subject subject, std::size_t debut)
    {
        accept({u"DE"}) || accept({u"D"});
        const int n = number().value_or(1);
        if (number())
            ++m_i;
        const Charge c = charge(arms, n);
        if (c.number == 0 && c.other.isEmpty())
            return;
        switch (subject) {
        case Subject::Ordinary:
            arms.onOrdinary = c;
            return;
        case Subject::Chief:
            arms.chief->charge = c;
            return;
        default:
            unreadSince(debut);
            return;
        }
    }

    void accompaniedBy(Arms &arms, std::size_t debut)
    {
        Accompaniment a;
        // "accompagné en chef de ..." is accepted, but the "en chef" is not recorded anywhere.
        accept({u"EN", u"CHEF"});
        accept({u"DE"}) || accept({u"D"});
        const int n = number().value_or(1);
        if (number())
            ++m_i;
        a.charge = charge(arms, n);
        if (a.charge.number == 0 && a.charge.other.isEmpty())
            return;
        // ", l'une en chef, l'autre en pointe", ", 2 en chef et 1 en pointe"
        const std::size_t mark = m_i;
        skipPunct();
        // Placement phrases after the charge. "l'une en chef, l'autre en pointe" sets
        // enChefEtEnPointe. "2 en chef et 1 en pointe" is consumed without being recorded. "en
        // orle" sets the arrangement. Anything else restores the cursor to mark.
        if (accept({u"L", u"UNE", u"EN", u"CHEF"}) || accept({u"L", u"UN", u"EN", u"CHEF"})) {
            skipPunct();
            accept({u"L", u"AUTRE", u"EN", u"POINTE"});
            a.enChefEtEnPointe = true;
        } else if (number() && word(1) == u"EN" && word(2) == u"CHEF" && word(3) == u"ET" &&
                   number(4) && word(5) == u"EN" && word(6) == u"POINTE") {
            m_i += 7;
        } else if (accept({u"EN", u"ORLE"})) {
            a.charge.arrangement = Arrangement::EnOrle;
        } else {
            m_i = mark;
        }
        // A second accompaniment has no place in the model, so the whole clause from debut goes to
        // the unread list.
        if (arms.accompaniment)
            unreadSince(debut);
        else
            arms.accompaniment = a;
    }

    // Line, tincture and "cousu" are read in any order; "cousu" is consumed but not recorded.
    // arms.chief is assigned before the optional semé so that arms.chief->charge can be written.
    void chief(Arms &arms)
    {
        Chief c;
        while (!atEnd()) {
            if (const auto l = m_v.lines.constFind(word()); l != m_v.lines.cend()) {
                c.line = *l;
                ++m_i;
            } else if (acceptAgreeing(u"COUSU")) {
            } else if (const std::optional<Tincture> t = plainTincture(arms)) {
                c.tincture = *t;
            } else {
                break;
            }
        }
        arms.chief = c;
        if (acceptAgreeing(u"SEME")) {
            accept({u"DE"});
            Charge s = charge(arms, 0);
            s.arrangement = Arrangement::Seme;
            arms.chief->charge = s;
        }
    }

    // "au lambel d'argent", "au bâton de gueules brochant sur le tout", "brisé d'une étoile
    // d'or en chef", "brisé d'un lambel d'argent".
    bool brisure(Arms &arms)
    {
        // Two forms are read. "brisé d'un/d'une X" may name a lambel, bâton, cotice or étoile. "au
        // X" may name only a lambel, bâton or cotice. On any failure the cursor returns to mark,
        // so "au" is still there for article().
        const std::size_t mark = m_i;
        const bool brise = acceptAgreeing(u"BRISE");
        if (brise && !(accept({u"D", u"UN"}) || accept({u"D", u"UNE"}))) {
            m_i = mark;
            return false;
        }
        if (!brise && !accept({u"AU"}))
            return false;
        Brisure b = Brisure::None;
        if (accept({u"LAMBEL"}))
            b = Brisure::Lambel;
        else if (accept({u"BATON"}) || accept({u"COTICE"}))
            b = Brisure::Baton;
        else if (brise && accept({u"ETOILE"}))
            b = Brisure::Etoile;
        if (b == Brisure::None) {
            m_i = mark;
            return false;
        }
        arms.brisure = b;
        // One unknown word between the brisure and its tincture is dropped to the unread list. The
        // trailing "péri en bande", "brochant sur le tout" and "en chef" phrases are then consumed
        // without being recorded.
        if (unknownBeforeTincture())
            unread();
        if (const std::optional<Tincture> t = plainTincture(arms))
            arms.brisureTincture = *t;
        accept({u"PERI", u"EN", u"BANDE"});
        accept({u"BROCHANT", u"SUR", u"LE", u"TOUT"});
        accept({u"EN", u"CHEF"});
        return true;
    }
};

} // namespace

// A new Reader per call, so the cursor, m_last and the unread list never carry over from one
// blazon to the next.
BlazonReading readBlazon(QStringView blazon)
{
    return Reader(blazon).read();
}

} // namespace armorist::heraldry
