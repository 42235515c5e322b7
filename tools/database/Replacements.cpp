/*
 * Builds the RM replacement table once and uses it to shorten blazon lines. The table pairs
 * frequent texts with short keys: 36 two-character keys of kind '0', two keys of kind '2' starting
 * with '%', and two one-character keys of kind '1'. compressLine first rejects any line that holds
 * a key character. It then swaps texts for keys from the longest text to the shortest, so a phrase
 * is taken whole before a shorter text inside it. replacementRecord writes one entry as kind, key
 * and text.
 */
#include "database/Replacements.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace armorist::content {

using namespace Qt::StringLiterals;

namespace {

// Characters that start a key; plain lines never hold them. The second character of a
// two-character key is a digit, which starts no replacement text, so no text can be matched
// across a key already put in.
constexpr QStringView keyCharacters = u"#&@=%~^";

std::vector<Replacement> buildReplacements()
{
    // Entry i gets key character i / 10 followed by digit i % 10. Index 0 "d'azur" becomes "#0",
    // index 12 "étoiles" becomes "&2", and the last, index 35 "Écartelé", becomes "=5". Up to 40
    // entries the first characters stay within "#&@=", clear of the '%' that kind 2 uses.
    const QStringList twoCharacter{u"d'azur"_s,
                                   u"d'argent"_s,
                                   u"de gueules"_s,
                                   u"de sable"_s,
                                   u"d'or"_s,
                                   u"de sinople"_s,
                                   u"accompagné"_s,
                                   u"chargé"_s,
                                   u"au chevron"_s,
                                   u"au chef"_s,
                                   u"à la fasce"_s,
                                   u"à la bande"_s,
                                   u"étoiles"_s,
                                   u"merlettes"_s,
                                   u"coquilles"_s,
                                   u"croissants"_s,
                                   u"fleurs de lys"_s,
                                   u"au lion"_s,
                                   u"armé et lampassé"_s,
                                   u", 2 et 1"_s,
                                   u"Seigneurs de "_s,
                                   u"seigneurs de "_s,
                                   u"évêché de "_s,
                                   u"diocèse de "_s,
                                   u"maintenue de noblesse en "_s,
                                   u" en chef"_s,
                                   u" en pointe"_s,
                                   u"à trois "_s,
                                   u"de trois "_s,
                                   u"Famille originaire de "_s,
                                   u"conseiller au parlement de "_s,
                                   u"Cimier : "_s,
                                   u"Supports : "_s,
                                   u"Devise : "_s,
                                   u"d'hermine"_s,
                                   u"Écartelé"_s};
    std::vector<Replacement> table;
    for (qsizetype i = 0; i < twoCharacter.size(); ++i)
        table.push_back({u'0', QString(keyCharacters[i / 10]) + QChar(char16_t(u'0' + i % 10)),
                         twoCharacter[i]});
    // Kind 2 reads like kind 0; kind 1 has one-character keys.
    table.push_back({u'2', u"%0"_s, u" de "_s});
    table.push_back({u'2', u"%1"_s, u" et "_s});
    table.push_back({u'1', u"~"_s, u", "_s});
    table.push_back({u'1', u"^"_s, u"<au naturel>"_s});
    return table;
}

} // namespace

const std::vector<Replacement> &replacements()
{
    // Built on first call and kept from then on. compressLine holds pointers into this vector,
    // which is never changed after it is built.
    static const std::vector<Replacement> table = buildReplacements();
    return table;
}

QString replacementRecord(const Replacement &r)
{
    // For example, '0' + "#0" + "d'azur" gives "0#0d'azur", and '1' + "~" + ", " gives "1~, ".
    return QString(r.kind) + r.key + r.text;
}

QString compressLine(QStringView plain)
{
    for (QChar c : keyCharacters) {
        if (plain.contains(c))
            throw std::invalid_argument("a blazon line holds a replacement key character");
    }
    // Longest texts first, so that "de gueules" is taken before " de ".
    static const std::vector<const Replacement *> byLength = [] {
        std::vector<const Replacement *> order;
        for (const Replacement &r : replacements())
            order.push_back(&r);
        // stable_sort keeps table order among texts of equal length.
        std::stable_sort(order.begin(), order.end(),
                         [](const Replacement *a, const Replacement *b) {
                             return a->text.size() > b->text.size();
                         });
        return order;
    }();
    QString line = plain.toString();
    // Each pass replaces every occurrence of one text before the next, shorter text is tried.
    for (const Replacement *r : byLength)
        line.replace(r->text, r->key);
    return line;
}

} // namespace armorist::content
