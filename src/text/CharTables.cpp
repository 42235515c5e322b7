/*
 * Holds the fixed character tables of the text layer. These are the separator sets that cut
 * criteria into words, the key filter, the stop and tincture word lists, the accent folding pairs,
 * the digits of compact family numbers, and the two alphabets of stored blazon lines. Both
 * separator tests share the string sepBlasonChars, and the name variant differs only by leaving
 * out '?'.
 */
#include "text/CharTables.h"

#include <QString>

namespace armorist::text {

namespace {

constexpr char16_t sepBlasonChars[] = u" !\"'(),./:;?[]{}";

bool estSepCommun(QChar c)
{
    // '?' is left out so that name criteria keep it inside words.
    return c != u'?' && QStringView(sepBlasonChars).contains(c);
}

} // namespace

bool estSepBlason(QChar c)
{
    // Every listed separator is ASCII, so the 0xFF bound changes no answer. It only skips the
    // search for wider characters.
    return c.unicode() <= 0xFF && QStringView(sepBlasonChars).contains(c);
}

bool estSepNoms(QChar c)
{
    return c.unicode() <= 0xFF && estSepCommun(c);
}

bool ToucheAdmise(QChar c)
{
    static constexpr QStringView admis = u"\b\t '*-.[]àâäçèéêëîïôöùûü";
    const char16_t u = c.unicode();
    // All capitals pass through the range test, but only small accented letters are listed, so an
    // accented capital is refused. "\b" lets backspace through.
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || admis.contains(c);
}

const std::array<QStringView, 25> MotsVides{
    u"d",     u"l",    u"s",   u"au",   u"aux",  u"acc",    u"avec",   u"un",  u"une",
    u"de",    u"du",   u"des", u"à",    u"en",   u"la",     u"le",     u"les", u"et",
    u"entre", u"tout", u"sur", u"pour", u"mais", u"chacun", u"chacune"};

bool estMotVide(QStringView word)
{
    // Only the case is folded, by toLower of the word. "Au" and "AU" match, but accents must match
    // exactly, so "a" is not "à".
    const QString lower = word.toString().toLower();
    return std::find(MotsVides.begin(), MotsVides.end(), QStringView(lower)) != MotsVides.end();
}

const std::array<QStringView, 16> Emaux{u"or",
                                        u"argent",
                                        u"azur",
                                        u"sable",
                                        u"pourpre",
                                        u"sinople",
                                        u"orange",
                                        u"gueules",
                                        u"acier",
                                        u"hermine",
                                        u"hermines",
                                        u"contre-hermine",
                                        u"contre-hermines",
                                        u"contre-vair",
                                        u"vair",
                                        u"au naturel"};

// Each source character maps to the target character at the same index, so an edit to one string
// needs the matching edit to the other.
const QStringView TableAccentsSource = u"éèàáêâùîçëäïüÉÈÀÁÊÂÙÎÇËÄÏÜãåìíñòóôõöúûýÿÃÅÌÍÑÒÓÔÕÖÚÛÝ";
const QStringView TableAccentsCible = u"EEAAEAUICEAIUEEAAEAUICEAIUAAIINOOOOOUUYYAAIINOOOOOUUY";

// Inserting or moving a character shifts the value of every later digit, and with it every number
// already written with these digits.
const QStringView ChiffresBase129 =
    u"0123456789abcdefghijklmnopqrstuvwxyz"
    u"àáâãäåçéèêëìíîïñòóôõöšùúûüýÿ"
    u"()*{~\"'-$\u00A4?,.;/:}!@|^%&\u00A8#\u00B2+=\u00A3\u00B5\u00F7`_\\\u00A2\u00A5\u00A9\u00AA"
    u"\u00AE\u00AF\u00B1\u00B3\u00B9\u00BC\u00BD\u00BE\u00BF\u2020\u2021\u2030\u2039\u203A\u20AC"
    u"\u2122\u00A1\u00A6\u00B4\u00B7\u00B8\u00BA\u00DE\u00DF\u02DC\u201E\u00F0";

const QStringView AlphabetTexte = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                  u"àâäçéèêëîïôöùûüÿÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸœŒæÆ"
                                  u" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"
                                  u"áíóúñÁÍÓÚÑãõÃÕåÅìòÌÒýÝ«»";

// This table must stay a permutation of AlphabetTexte. A duplicate or missing character would make
// the conversion of stored lines ambiguous or lose characters.
const QStringView AlphabetStockage =
    u"lWË\\ePÀ;ÝIï*åBä#Óu5œánYÏ^gRÄ=»Kö,ìDé%Ñw7æóp0Ö`iTÉ?bMû.ÌFê'õy9 ñr2Û|kVÊ[dOÿ:ýHî)ÕAâ\""
    u"Ít4Ÿ~mXÎ]fQÂ<«Jô+ÅCç$Úv6ŒíoZÔ_hSÇ>aLù-òEè&ãx8Æúq1Ù{jUÈ@cNü/ÒGë(Ãzà!Ás3Ü}";

} // namespace armorist::text
