/*
 * Builds a French blazon from an Arms value as a list of tokens and then as text. blazonTokens
 * writes the field first. It then writes either a principal ordinary, with the charge laid on it
 * and its accompaniment, or else a main charge. After that come any minor ordinary, the chief and
 * the brisure, in that order. Each part goes into a Writer, which marks every token as a word or
 * as punctuation. blazonText then joins the tokens, putting a blank only between two adjacent
 * words. Gender, plural and elision come from chargeInfo and agree, so articles and participles
 * match the charge or ordinary they refer to.
 */
#include "heraldry/Blazon.h"

#include "heraldry/ChargeTable.h"

namespace armorist::heraldry {

namespace {

using detail::agree;
using detail::chargeInfo;
using detail::Nature;

// Naturel is wrapped in angle brackets so that blazonDisplay can strip them while blazonFrench
// keeps the marker. The return after the switch covers a value that matches no enumerator.
QStringView tinctureWord(Tincture t)
{
    switch (t) {
    case Tincture::Or:
        return u"or";
    case Tincture::Argent:
        return u"argent";
    case Tincture::Azur:
        return u"azur";
    case Tincture::Gueules:
        return u"gueules";
    case Tincture::Sable:
        return u"sable";
    case Tincture::Sinople:
        return u"sinople";
    case Tincture::Pourpre:
        return u"pourpre";
    case Tincture::Hermine:
        return u"hermine";
    case Tincture::ContreHermine:
        return u"contre-hermine";
    case Tincture::Vair:
        return u"vair";
    case Tincture::ContreVair:
        return u"contre-vair";
    case Tincture::Naturel:
        return u"<au naturel>";
    }
    return u"or";
}

// Words starting with "hermine" count as vowel-initial so they take "d'". "contre-hermine" starts
// with c and so takes "de". An empty word counts as consonant-initial.
bool startsWithVowel(QStringView word)
{
    static const QStringView vowels = u"aeiouyàâéèêëîïôûüAEIOUYÉÈÊ";
    return !word.isEmpty() && (vowels.contains(word[0]) || word.startsWith(u"hermine"));
}

// Gender and number that a participle or line word must agree with.
struct Gender
{
    bool feminine = false;
    bool plural = false;
};

// Only these five ordinaries are feminine. Plural holds once count exceeds one, so three fasces
// give {true, true} and one chevron gives {false, false}.
Gender ordinaryGender(Ordinary o, int count)
{
    switch (o) {
    case Ordinary::Fasce:
    case Ordinary::Bande:
    case Ordinary::Barre:
    case Ordinary::Croix:
    case Ordinary::Bordure:
        return {true, count > 1};
    default:
        return {false, count > 1};
    }
}

// Droit yields an empty view, and callers test isEmpty so a straight line adds no word.
QStringView lineWord(Line line)
{
    switch (line) {
    case Line::Droit:
        return {};
    case Line::Onde:
        return u"ondé";
    case Line::Engrele:
        return u"engrêlé";
    case Line::Denche:
        return u"denché";
    case Line::Bretesse:
        return u"bretessé";
    case Line::Crenele:
        return u"crénelé";
    case Line::Vivre:
        return u"vivré";
    }
    return {};
}

// Returns the masculine singular form. Callers pass it through agree with the charge's gender and
// number.
QStringView attitudeWord(Attitude a)
{
    switch (a) {
    case Attitude::None:
        return {};
    case Attitude::Rampant:
        return u"rampant";
    case Attitude::Passant:
        return u"passant";
    case Attitude::Issant:
        return u"issant";
    case Attitude::Contourne:
        return u"contourné";
    case Attitude::Affrontes:
        return u"affronté";
    case Attitude::Adosses:
        return u"adossé";
    case Attitude::Eploye:
        return u"éployé";
    case Attitude::Arrache:
        return u"arraché";
    case Attitude::Renverse:
        return u"renversé";
    case Attitude::Couche:
        return u"couché";
    }
    return {};
}

// Collects tokens: words are joined by blanks, punctuation carries its own spacing.
class Writer
{
  public:
    // Splitting on blanks with SkipEmptyParts means an empty view adds no token at all. That is
    // why ordinary() can pass an empty crossWord without a check.
    void word(QStringView w)
    {
        // A phrase such as "fleur de lys" is several words.
        for (QStringView part : w.split(u' ', Qt::SkipEmptyParts))
            m_tokens.push_back({part.toString(), true});
    }
    // Kept as one token even when it holds blanks, as "<au naturel>" does.
    void expression(QStringView e) { m_tokens.push_back({e.toString(), true}); }
    // A punctuation token suppresses the blank on both sides, so ", " must carry its own trailing
    // space and "'" glues "d" to "or".
    void punct(QStringView p) { m_tokens.push_back({p.toString(), false}); }
    void comma() { punct(u", "); }

    // "d'or", "de gueules", "<au naturel>"; capitalised at the head of the blazon.
    void tincture(Tincture t, bool capital = false)
    {
        // Naturel takes no article because its text already reads as a complement.
        if (t == Tincture::Naturel) {
            expression(tinctureWord(t));
            return;
        }
        // Or becomes "d" + "'" + "or", joined as "d'or", while Gueules becomes "de gueules". With
        // capital set, the head of the blazon reads "D'or" or "De gueules".
        const QStringView w = tinctureWord(t);
        if (startsWithVowel(w)) {
            word(capital ? u"D" : u"d");
            punct(u"'");
        } else {
            word(capital ? u"De" : u"de");
        }
        word(w);
    }

    // "de" before a noun: "d'une étoile", "de trois étoiles".
    void deArticle(int number, bool feminine)
    {
        // One elides to "d'une" or "d'un". Any other number uses numberWord, so 3 gives "de trois"
        // and a number outside two to sixteen is written in digits.
        if (number == 1) {
            word(u"d");
            punct(u"'");
            word(feminine ? u"une" : u"un");
        } else {
            word(u"de");
            word(numberWord(number));
        }
    }

    // "à" before a noun: "au lion", "à la fasce", "à l'aigle", "à trois merlettes".
    void aArticle(int number, bool feminine, bool elided)
    {
        // The plural test comes first, so elision only ever applies to a single charge. Elision
        // outranks gender, so a masculine elided noun still gets "à l'".
        if (number > 1) {
            word(u"à");
            word(numberWord(number));
        } else if (elided) {
            word(u"à");
            word(u"l");
            punct(u"'");
        } else if (feminine) {
            word(u"à");
            word(u"la");
        } else {
            word(u"au");
        }
    }

    // Moves the tokens out, so it is meant to be called once, after everything has been written.
    std::vector<BlazonToken> take() { return std::move(m_tokens); }

  private:
    std::vector<BlazonToken> m_tokens;
};

// Counted layouts print only when the number fits their pattern: 2 et 1 and 1 et 2 need exactly
// three charges, and 3, 2 et 1 needs six. Six charges so set give ", 3, 2 et 1"; five give
// nothing. The line layouts add a participle agreed with the charge, while en orle takes no comma.
// Default and Seme add nothing.
void arrangement(Writer &w, const Charge &c, bool feminine)
{
    const bool plural = c.number > 1;
    switch (c.arrangement) {
    case Arrangement::Default:
        return;
    case Arrangement::DeuxEtUn:
        if (c.number == 3) {
            w.comma();
            w.word(u"2 et 1");
        }
        return;
    case Arrangement::UnEtDeux:
        if (c.number == 3) {
            w.comma();
            w.word(u"1 et 2");
        }
        return;
    case Arrangement::TroisDeuxUn:
        if (c.number == 6) {
            w.comma();
            w.word(u"3");
            w.comma();
            w.word(u"2 et 1");
        }
        return;
    case Arrangement::EnFasce:
        w.comma();
        w.word(agree(u"rangé", feminine, plural));
        w.word(u"en fasce");
        return;
    case Arrangement::EnPal:
        w.comma();
        w.word(agree(u"rangé", feminine, plural));
        w.word(u"en pal");
        return;
    case Arrangement::EnBande:
        w.comma();
        w.word(agree(u"posé", feminine, plural));
        w.word(u"en bande");
        return;
    case Arrangement::EnOrle:
        w.word(u"en orle");
        return;
    case Arrangement::Seme:
        return;
    }
}

// The charge after its article: noun, attitude, tincture, then its attributes.
void chargeBody(Writer &w, const Charge &c, bool withArrangement = true)
{
    // chargeInfo supplies the singular and plural nouns, the gender, the elision flag and the
    // nature used below.
    const detail::ChargeInfo &info = chargeInfo(c.kind);
    const bool plural = c.number > 1;
    w.word(plural ? info.plural : info.singular);
    const QStringView attitude = attitudeWord(c.attitude);
    if (!attitude.isEmpty())
        w.word(agree(attitude, info.feminine, plural));
    w.tincture(c.tincture);
    if (c.armed) {
        w.comma();
        // Birds are "becqué et membré" and every other nature is "armé et lampassé". Both are
        // followed by the armed tincture.
        if (info.nature == Nature::Bird) {
            w.word(agree(u"becqué", info.feminine, plural));
            w.word(u"et");
            w.word(agree(u"membré", info.feminine, plural));
        } else {
            w.word(agree(u"armé", info.feminine, plural));
            w.word(u"et");
            w.word(agree(u"lampassé", info.feminine, plural));
        }
        w.tincture(*c.armed);
    }
    if (c.crowned) {
        w.comma();
        w.word(agree(u"couronné", info.feminine, plural));
        w.tincture(*c.crowned);
    }
    // Callers pass false when they write their own placement wording after the charge.
    if (withArrangement)
        arrangement(w, c, info.feminine);
}

// Writes a main charge with the "à" article, using the charge's own elision flag, as in "au lion
// d'or".
void chargeWithA(Writer &w, const Charge &c)
{
    const detail::ChargeInfo &info = chargeInfo(c.kind);
    w.aArticle(c.number, info.feminine, info.elided);
    chargeBody(w, c);
}

// Writes a charge with the "de" article, as used after "chargé" and "accompagné".
void chargeWithDe(Writer &w, const Charge &c, bool withArrangement = true)
{
    w.deArticle(c.number, chargeInfo(c.kind).feminine);
    chargeBody(w, c, withArrangement);
}

// A plain field writes only the capitalised tincture and returns, as in "D'azur", with no name or
// second tincture. Every other partition writes its capitalised name, so the tinctures after it
// stay lowercase.
void field(Writer &w, const Arms &arms)
{
    QStringView name;
    QStringView pieces;
    switch (arms.partition) {
    case Partition::Plein:
        w.tincture(arms.field[0], true);
        return;
    case Partition::Parti:
        name = u"Parti";
        break;
    case Partition::Coupe:
        name = u"Coupé";
        break;
    case Partition::Tranche:
        name = u"Tranché";
        break;
    case Partition::Taille:
        name = u"Taillé";
        break;
    case Partition::Ecartele:
        name = u"Écartelé";
        break;
    case Partition::EcarteleEnSautoir:
        name = u"Écartelé en sautoir";
        break;
    case Partition::Fasce:
        name = u"Fascé";
        pieces = u"six";
        break;
    case Partition::Pale:
        name = u"Palé";
        pieces = u"six";
        break;
    case Partition::Bande:
        name = u"Bandé";
        pieces = u"six";
        break;
    case Partition::Echiquete:
        name = u"Échiqueté";
        break;
    case Partition::Losange:
        name = u"Losangé";
        break;
    case Partition::Gironne:
        name = u"Gironné";
        pieces = u"huit";
        break;
    case Partition::Barre:
        name = u"Barré";
        pieces = u"six";
        break;
    case Partition::Fusele:
        name = u"Fuselé";
        break;
    case Partition::TiercePal:
        name = u"Tiercé en pal";
        break;
    case Partition::TierceFasce:
        name = u"Tiercé en fasce";
        break;
    }
    w.word(name);
    w.tincture(arms.field[0]);
    // Only the tierced partitions read field[2]; they list three tinctures as ", de X et de Y".
    if (arms.partition == Partition::TiercePal || arms.partition == Partition::TierceFasce) {
        w.comma();
        w.tincture(arms.field[1]);
        w.word(u"et");
        w.tincture(arms.field[2]);
        return;
    }
    w.word(u"et");
    w.tincture(arms.field[1]);
    // A positive arms.pieces overrides the default count. Fascé with 0 pieces reads "de six
    // pièces", while 8 pieces read "de huit pièces". A partition with no default count and 0
    // pieces writes no count at all.
    const QString number = arms.pieces > 0 ? numberWord(arms.pieces) : pieces.toString();
    if (!number.isEmpty()) {
        w.word(u"de");
        w.word(number);
        w.word(u"pièces");
    }
}

// Croix, bordure, canton and orle keep a single form whatever the count. None yields an empty
// view.
QStringView ordinaryNoun(Ordinary o, int count)
{
    const bool plural = count > 1;
    switch (o) {
    case Ordinary::Fasce:
        return plural ? u"fasces" : u"fasce";
    case Ordinary::Pal:
        return plural ? u"pals" : u"pal";
    case Ordinary::Bande:
        return plural ? u"bandes" : u"bande";
    case Ordinary::Barre:
        return plural ? u"barres" : u"barre";
    case Ordinary::Chevron:
        return plural ? u"chevrons" : u"chevron";
    case Ordinary::Croix:
        return u"croix";
    case Ordinary::Sautoir:
        return plural ? u"sautoirs" : u"sautoir";
    case Ordinary::Bordure:
        return u"bordure";
    case Ordinary::Canton:
        return u"canton";
    case Ordinary::Orle:
        return u"orle";
    case Ordinary::None:
        break;
    }
    return {};
}

// A plain cross yields an empty view, which Writer::word turns into no token.
QStringView crossWord(CrossForm f)
{
    switch (f) {
    case CrossForm::Pleine:
        return {};
    case CrossForm::Pattee:
        return u"pattée";
    case CrossForm::Ancree:
        return u"ancrée";
    case CrossForm::Fleuronnee:
        return u"fleuronnée";
    case CrossForm::Potencee:
        return u"potencée";
    case CrossForm::Alesee:
        return u"alésée";
    }
    return {};
}

// Orle is the only ordinary given the elided article, which yields "à l'orle".
void ordinary(Writer &w, const Arms &arms)
{
    const Gender g = ordinaryGender(arms.ordinary, arms.ordinaryCount);
    const bool elided = arms.ordinary == Ordinary::Orle;
    w.aArticle(arms.ordinaryCount, g.feminine, elided);
    w.word(ordinaryNoun(arms.ordinary, arms.ordinaryCount));
    if (arms.ordinary == Ordinary::Croix)
        w.word(crossWord(arms.crossForm));
    // The line word agrees with the ordinary's own gender and number, not with any charge.
    const QStringView line = lineWord(arms.ordinaryLine);
    if (!line.isEmpty())
        w.word(agree(line, g.feminine, g.plural));
    w.tincture(arms.ordinaryTincture);
}

// The charges around an ordinary or a main charge, and where they stand.
void accompaniment(Writer &w, const Accompaniment &a, Gender g, Ordinary o, bool afterCharged)
{
    w.comma();
    if (afterCharged)
        w.word(u"et");
    const Charge &c = a.charge;
    // The accompanying charge's own gender picks "l'une" or "l'un" below.
    const bool feminine = chargeInfo(c.kind).feminine;
    if (o == Ordinary::Croix || o == Ordinary::Sautoir)
        w.word(agree(u"cantonné", g.feminine, g.plural));
    else if (o == Ordinary::Pal)
        w.word(agree(u"accosté", g.feminine, g.plural));
    else
        w.word(agree(u"accompagné", g.feminine, g.plural));
    // A chevron with two charges puts "en chef" before them and returns early, skipping the
    // placement switch.
    if (o == Ordinary::Chevron && c.number == 2) {
        w.word(u"en chef");
        chargeWithDe(w, c, false);
        return;
    }
    chargeWithDe(w, c, false);
    // Two charges with enChefEtEnPointe give ", l'un en chef, l'autre en pointe". Three around a
    // chevron use the charge's own arrangement, other ordinaries use a fixed 2 and 1, and six use
    // either "en orle" or 3 and 3.
    switch (c.number) {
    case 2:
        if (a.enChefEtEnPointe) {
            w.comma();
            w.word(u"l");
            w.punct(u"'");
            w.word(feminine ? u"une" : u"un");
            w.word(u"en chef");
            w.comma();
            w.word(u"l");
            w.punct(u"'");
            w.word(u"autre en pointe");
        }
        break;
    case 3:
        if (o == Ordinary::Chevron) {
            arrangement(w, c, feminine);
        } else {
            w.comma();
            w.word(u"2 en chef et 1 en pointe");
        }
        break;
    case 6:
        if (c.arrangement == Arrangement::EnOrle) {
            w.word(u"en orle");
        } else {
            w.comma();
            w.word(u"3 en chef et 3 en pointe");
        }
        break;
    default:
        break;
    }
}

// Reads "au chef", then the line, then "cousu", then the tincture. The line is not agreed, which
// fits because chef is masculine singular.
void chief(Writer &w, const Arms &arms, const Chief &c)
{
    w.word(u"au chef");
    // Cousu applies only on a plain field whose tincture shares the chief's class, such as or on
    // argent, and never when that class is fur.
    const bool cousu = arms.partition == Partition::Plein &&
                       tinctureClass(c.tincture) == tinctureClass(arms.field[0]) &&
                       tinctureClass(c.tincture) != TinctureClass::Fur;
    const QStringView line = lineWord(c.line);
    if (!line.isEmpty())
        w.word(line);
    if (cousu)
        w.word(u"cousu");
    w.tincture(c.tincture);
    if (c.charge) {
        w.comma();
        w.word(u"chargé");
        chargeWithDe(w, *c.charge);
    }
}

} // namespace

// Covers two to sixteen only. One is never needed here because both article helpers write the
// singular forms themselves.
const std::vector<NumberWord> &numberWords()
{
    static const std::vector<NumberWord> numbers{
        {QStringLiteral("deux"), 2},      {QStringLiteral("trois"), 3},
        {QStringLiteral("quatre"), 4},    {QStringLiteral("cinq"), 5},
        {QStringLiteral("six"), 6},       {QStringLiteral("sept"), 7},
        {QStringLiteral("huit"), 8},      {QStringLiteral("neuf"), 9},
        {QStringLiteral("dix"), 10},      {QStringLiteral("onze"), 11},
        {QStringLiteral("douze"), 12},    {QStringLiteral("treize"), 13},
        {QStringLiteral("quatorze"), 14}, {QStringLiteral("quinze"), 15},
        {QStringLiteral("seize"), 16}};
    return numbers;
}

// Values missing from the table fall back to digits, so 20 gives "20" and 0 gives "0".
QString numberWord(int value)
{
    for (const NumberWord &n : numberWords()) {
        if (n.value == value)
            return n.word;
    }
    return QString::number(value);
}

std::vector<BlazonToken> blazonTokens(const Arms &arms)
{
    Writer w;
    field(w, arms);
    // After a partition, which ends with a tincture or "de six pièces", the first following
    // element needs a comma. After a plain field such as "D'or", it follows with only a blank.
    bool first = arms.partition == Partition::Plein; // no comma after a plain field
    auto separate = [&] {
        if (!first)
            w.comma();
        first = false;
    };

    // Bordure, canton and orle do not take the main slot. They are written after the main charge,
    // so a principal ordinary and a main charge are never both blazoned.
    const bool principal = arms.ordinary != Ordinary::None && arms.ordinary != Ordinary::Bordure &&
                           arms.ordinary != Ordinary::Canton && arms.ordinary != Ordinary::Orle;
    if (principal) {
        separate();
        ordinary(w, arms);
        const Gender g = ordinaryGender(arms.ordinary, arms.ordinaryCount);
        if (arms.onOrdinary) {
            w.comma();
            w.word(agree(u"chargé", g.feminine, g.plural));
            chargeWithDe(w, *arms.onOrdinary);
        }
        if (arms.accompaniment)
            accompaniment(w, *arms.accompaniment, g, arms.ordinary, arms.onOrdinary.has_value());
    } else if (arms.charge) {
        separate();
        chargeWithA(w, *arms.charge);
        if (arms.brochant) {
            // The armed and crowned clauses end on a tincture after a comma, so a comma is added
            // before "brochant" only in those cases.
            if (arms.charge->armed || arms.charge->crowned)
                w.comma();
            w.word(u"brochant sur le tout");
        }
        if (arms.accompaniment) {
            const detail::ChargeInfo &info = chargeInfo(arms.charge->kind);
            // Ordinary::None selects "accompagné" and the default placement wording, agreed with
            // the main charge.
            accompaniment(w, *arms.accompaniment, {info.feminine, arms.charge->number > 1},
                          Ordinary::None, false);
        }
    }
    if (!principal && arms.ordinary != Ordinary::None) {
        separate();
        ordinary(w, arms);
    }
    if (arms.chief) {
        separate();
        chief(w, arms, *arms.chief);
    }
    // Every brisure is preceded by a comma, even right after a plain field, as in "D'or, au lambel
    // de gueules".
    switch (arms.brisure) {
    case Brisure::None:
        break;
    case Brisure::Lambel:
        w.comma();
        w.word(u"au lambel");
        w.tincture(arms.brisureTincture);
        break;
    case Brisure::Baton:
        w.comma();
        w.word(u"au bâton");
        w.tincture(arms.brisureTincture);
        w.word(u"brochant sur le tout");
        break;
    case Brisure::Etoile:
        w.comma();
        w.word(u"brisé");
        w.deArticle(1, true);
        w.word(u"étoile");
        w.tincture(arms.brisureTincture);
        w.word(u"en chef");
        break;
    }
    return w.take();
}

// A blank goes only between two word tokens. For example, "D", "'", "or", ", ", "au", "lion" join
// to "D'or, au lion". An empty list gives an empty string.
QString blazonText(const std::vector<BlazonToken> &tokens)
{
    QString text;
    bool previousWord = false;
    for (const BlazonToken &t : tokens) {
        if (t.word && previousWord)
            text += u' ';
        text += t.text;
        previousWord = t.word;
    }
    return text;
}

QString blazonFrench(const Arms &arms)
{
    return blazonText(blazonTokens(arms));
}

// Removes every '<' and '>' in the text, so "<au naturel>" is displayed as "au naturel".
QString blazonDisplay(const Arms &arms)
{
    QString text = blazonFrench(arms);
    text.remove(u'<');
    text.remove(u'>');
    return text;
}

} // namespace armorist::heraldry
