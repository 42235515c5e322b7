/*
 * Produces the French text of a random crest and a random pair of supporters. Each one draws a
 * template, by weights or uniformly from a list. When the template holds "%1", it is filled with a
 * tincture phrase chosen separately, so ornament words and colours vary independently. All draws
 * use the caller's generator, so the same seed gives the same text.
 */
#include "heraldry/Ornaments.h"

#include <QStringList>

namespace armorist::content {

using namespace Qt::StringLiterals;

namespace {

QString pickOf(std::mt19937 &rng, const QStringList &items)
{
    // Uniform over the indices. The list must not be empty, since the upper bound would then be
    // -1.
    return items.at(std::uniform_int_distribution<qsizetype>(0, items.size() - 1)(rng));
}

// "d'or", "de gueules"...: crests are mostly gold, silver or gules.
QString tincture(std::mt19937 &rng)
{
    // Repeated entries act as weights: or and argent each come up 2 times in 8, every other
    // tincture 1 in 8.
    static const QStringList tinctures{u"d'or"_s,     u"d'or"_s,       u"d'argent"_s,
                                       u"d'argent"_s, u"de gueules"_s, u"d'azur"_s,
                                       u"de sable"_s, u"de sinople"_s};
    return pickOf(rng, tinctures);
}

} // namespace

QString randomCrest(std::mt19937 &rng)
{
    static const QStringList crests{
        u"un lion issant %1"_s,
        u"un lion issant %1, tenant une épée d'argent"_s,
        u"une tête de licorne %1"_s,
        u"un vol %1"_s,
        u"un demi-vol %1"_s,
        u"un bras armé tenant une épée %1"_s,
        u"un cygne %1, le vol levé"_s,
        u"une aigle issante %1"_s,
        u"un panache de plumes d'autruche"_s,
        u"un griffon issant %1"_s,
        u"une tête de lévrier %1"_s,
        u"un cerf issant %1"_s,
    };
    // Matched to crests by position. The twelve weights sum to 100, so each is a percentage: the
    // plain issuant lion comes up 30% of the time, the plume of ostrich feathers 6%.
    std::discrete_distribution<int> weights{30, 6, 8, 14, 6, 6, 4, 6, 6, 5, 5, 4};
    const QString crest = crests.at(weights(rng));
    // Only templates with "%1" draw a tincture, so the feather plume uses no further random
    // number.
    return crest.contains(u"%1") ? crest.arg(tincture(rng)) : crest;
}

Supporters randomSupporters(std::mt19937 &rng)
{
    static const QStringList beasts{
        u"deux lions %1"_s,    u"deux lions %1"_s,
        u"deux griffons %1"_s, u"deux lévriers %1, colletés de gueules"_s,
        u"deux licornes %1"_s, u"deux aigles %1"_s};
    static const QStringList figures{u"deux sauvages armés de massues"_s, u"deux anges"_s};
    // Two values in ten (20%) give human figures labelled "Tenants" with no tincture. The rest
    // give beasts labelled "Supports", where lions have 2 chances in 6 because they are listed
    // twice.
    if (std::uniform_int_distribution<int>(0, 9)(rng) < 2)
        return {QStringLiteral("Tenants"), pickOf(rng, figures)};
    return {QStringLiteral("Supports"), pickOf(rng, beasts).arg(tincture(rng))};
}

} // namespace armorist::content
