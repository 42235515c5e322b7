/*
 * Builds the random French prose of an armorial entry: a comment on the family and a motto.
 * randomComment opens with one of four clauses: lordships, a title, an origin, or a noble family
 * of the region. It then adds further facts drawn from a shuffled set of nine kinds. Place names
 * come from randomPlace in the region's name style and take their article through withDe. Years
 * come from year(), which favours the great inquiries. randomMotto either takes a stock motto or
 * joins two different virtues, Latin or French, with "ET". Every choice draws from the caller's
 * mt19937.
 */
#include "database/Prose.h"

#include "database/Names.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace armorist::content {

using namespace Qt::StringLiterals;

namespace {

// Uniform choice over the whole list. The list must not be empty, or the upper bound size() - 1
// falls below the lower bound 0.
QString pickOf(std::mt19937 &rng, const QStringList &items)
{
    return items.at(std::uniform_int_distribution<qsizetype>(0, items.size() - 1)(rng));
}

// Holds when a draw in [0, 1) falls below p, so chance(rng, 0.3) holds about three times in ten; p
// of 0 never holds and p of 1 always does.
bool chance(std::mt19937 &rng, double p)
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < p;
}

// Years of ennoblements and proofs: most in the seventeenth and eighteenth centuries, with the
// great inquiries of 1666-1670 and 1696-1718 standing out.
int year(std::mt19937 &rng)
{
    // One draw picks the period, and each range includes both ends: below 0.2 (20%) gives
    // 1666-1671, 0.2 to 0.3 (10%) gives 1696-1718, 0.3 to 0.45 (15%) gives 1350-1550, and the
    // remaining 55% gives 1550-1789.
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
    if (r < 0.2)
        return std::uniform_int_distribution<int>(1666, 1671)(rng);
    if (r < 0.3)
        return std::uniform_int_distribution<int>(1696, 1718)(rng);
    if (r < 0.45)
        return std::uniform_int_distribution<int>(1350, 1550)(rng);
    return std::uniform_int_distribution<int>(1550, 1789)(rng);
}

QString place(std::mt19937 &rng, const Region &region)
{
    return randomPlace(rng, region.style);
}

// "de Bretagne", "du Poitou", "d'Anjou", "du pays de Liège".
QString ofRegion(const QString &name)
{
    // Region names in this list take the masculine "du"; any other name goes through withDe.
    static const QStringList masculine{u"Poitou"_s,    u"Dauphiné"_s, u"Berry"_s,    u"Limousin"_s,
                                       u"Languedoc"_s, u"Béarn"_s,    u"Lyonnais"_s, u"Hainaut"_s,
                                       u"Brabant"_s,   u"Piémont"_s};
    // "Pays de Liège" becomes "du pays de Liège": mid(1) drops the capital P, and "du p" puts a
    // lower-case one back.
    if (name.startsWith(u"Pays "_s))
        return u"du p"_s + name.mid(1);
    if (masculine.contains(name))
        return u"du "_s + name;
    return withDe(name);
}

QString parliament(const Region &region)
{
    // A region's parliament is the first of its own cities, in region order, that appears in this
    // list.
    static const QStringList cities{u"Rennes"_s,   u"Rouen"_s,    u"Paris"_s,    u"Dijon"_s,
                                    u"Besançon"_s, u"Metz"_s,     u"Grenoble"_s, u"Aix"_s,
                                    u"Toulouse"_s, u"Bordeaux"_s, u"Pau"_s,      u"Douai"_s,
                                    u"Nancy"_s};
    for (const QString &city : region.cities) {
        if (cities.contains(city))
            return city;
    }
    // The region has no parliament city; case 1 of randomComment then falls back to the presidial
    // court of the comment's city.
    return {};
}

} // namespace

QString randomComment(std::mt19937 &rng, const Region &region)
{
    // The clauses are collected here and joined with ", " at the very end.
    QStringList parts;
    // city feeds the origin, échevin and presidial clauses. see is drawn only from the first
    // region.sees cities, so region.sees must lie between 1 and the number of cities.
    const QString city = pickOf(rng, region.cities);
    const QString see =
        region.cities.at(std::uniform_int_distribution<qsizetype>(0, region.sees - 1)(rng));
    // Opening clause: below 0.5 gives lordships, 0.5 to 0.7 a title, 0.7 to 0.9 an origin, and 0.9
    // or more a noble family of the region.
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
    if (r < 0.5) {
        // One to three distinct fiefs: "Seigneurs de A, B et de C".
        QStringList fiefs{place(rng, region)};
        // A second fief is kept with chance 0.45 and a third with 0.3, each only if it differs
        // from those already kept. place() runs before chance(), so each round uses its draws
        // whether or not the fief is kept.
        for (double p : {0.45, 0.3}) {
            const QString fief = place(rng, region);
            if (chance(rng, p) && !fiefs.contains(fief))
                fiefs << fief;
        }
        QString lords = (chance(rng, 0.8) ? u"Seigneurs "_s : u"Sieurs "_s) + withDe(fiefs[0]);
        // Three fiefs give "Seigneurs de A, B et de C": the middle fief is written bare, and the
        // other two take withDe.
        if (fiefs.size() == 2)
            lords += u" et "_s + withDe(fiefs[1]);
        else if (fiefs.size() == 3)
            lords += u", "_s + fiefs[1] + u" et "_s + withDe(fiefs[2]);
        parts << lords;
        if (chance(rng, 0.3))
            parts << u"paroisse "_s + withDe(place(rng, region));
        // Every lordship clause ends with the see, for example "évêché de Léon" when region.see is
        // "évêché".
        parts << region.see + u" "_s + withDe(see);
    } else if (r < 0.7) {
        static const QStringList titles{u"Barons"_s, u"Comtes"_s, u"Marquis"_s, u"Vicomtes"_s};
        QString titled = pickOf(rng, titles) + u" "_s + withDe(place(rng, region));
        // About one title in three gets its year of creation.
        if (chance(rng, 0.35))
            titled += u" en "_s + QString::number(year(rng));
        parts << titled;
        if (chance(rng, 0.5))
            parts << u"seigneurs "_s + withDe(place(rng, region));
    } else if (r < 0.9) {
        // Origin clause. Half of these add an ennoblement year, and the "anoblie par charge" fact
        // later looks for that word.
        parts << u"Famille originaire "_s + withDe(city);
        if (chance(rng, 0.5))
            parts << u"anoblie en "_s + QString::number(year(rng));
    } else {
        parts << u"Famille noble "_s + ofRegion(region.name);
    }

    // Up to two further facts, never the same kind twice; the extinction comes last.
    std::vector<int> kinds{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::shuffle(kinds.begin(), kinds.end(), rng);
    // Number of extra facts: 0 with weight 35, 1 with 45 and 2 with 20. The loop takes the first
    // `extra` kinds of the shuffled list.
    const int extra = std::discrete_distribution<int>{35, 45, 20}(rng);
    bool extinct = false;
    for (int i = 0; i < extra; ++i) {
        // This year is drawn on every round, even for kinds that use their own range instead, so
        // every fact consumes this draw.
        const QString when = QString::number(year(rng));
        switch (kinds[std::size_t(i)]) {
        case 0:
            // Maintenues always fall in the 1666-1671 inquiry, whatever `when` holds.
            parts << u"maintenue de noblesse en "_s +
                         QString::number(std::uniform_int_distribution<int>(1666, 1671)(rng));
            break;
        case 1: {
            // Presidial courts date from 1552.
            const QString court = parliament(region);
            const QString since =
                QString::number(std::uniform_int_distribution<int>(1560, 1789)(rng));
            parts << (court.isEmpty() ? u"conseiller au présidial "_s + withDe(city)
                                      : u"conseiller au parlement "_s + withDe(court)) +
                         u" en "_s + since;
            break;
        }
        case 2:
            parts << u"échevin "_s + withDe(city) + u" en "_s + when;
            break;
        case 3:
            parts << u"secrétaire du roi en "_s +
                         QString::number(std::uniform_int_distribution<int>(1500, 1789)(rng));
            break;
        case 4:
            parts << u"chevalier de Saint-Louis en "_s +
                         QString::number(std::uniform_int_distribution<int>(1694, 1789)(rng));
            break;
        case 5:
            parts << u"chevalier de Malte en "_s + when;
            break;
        case 6:
            // Regions whose see is "évêché" get a span of reformations: a start in 1400-1500 plus
            // 10 to 120 years. For example, 1427 + 63 gives "de 1427 à 1490".
            if (region.see == u"évêché"_s) {
                const int from = std::uniform_int_distribution<int>(1400, 1500)(rng);
                parts << u"réformations et montres de "_s + QString::number(from) + u" à "_s +
                             QString::number(from +
                                             std::uniform_int_distribution<int>(10, 120)(rng));
            } else {
                parts << u"preuves pour les pages en "_s +
                             QString::number(std::uniform_int_distribution<int>(1680, 1789)(rng));
            }
            break;
        case 7:
            // Only flagged here; the clause is appended after the loop so that it closes the
            // comment.
            extinct = true;
            break;
        default:
            // Kind 8 gives a capitoul for regions whose cities include Toulouse. Elsewhere it
            // gives an ennoblement by office, which is left out when the opening already says
            // "anoblie".
            if (region.cities.contains(u"Toulouse"_s))
                parts << u"capitoul de Toulouse en "_s + when;
            else if (!parts.join(u", "_s).contains(u"anoblie"_s))
                parts << u"anoblie par charge en "_s +
                             QString::number(std::uniform_int_distribution<int>(1550, 1789)(rng));
            break;
        }
    }
    if (extinct)
        parts << u"éteinte en "_s +
                     QString::number(std::uniform_int_distribution<int>(1700, 1850)(rng));
    return parts.join(u", "_s);
}

QString randomMotto(std::mt19937 &rng)
{
    static const QStringList mottos{u"FIDES ET VIRTUS"_s,
                                    u"DIEU ET MON ROI"_s,
                                    u"PLUTÔT MOURIR QUE FAILLIR"_s,
                                    u"SANS TACHE"_s,
                                    u"EN DIEU EST MA FIANCE"_s,
                                    u"NEC PLURIBUS IMPAR"_s,
                                    u"VIRTUTE ET LABORE"_s,
                                    u"TOUT POUR L'HONNEUR"_s,
                                    u"SPES MEA DEUS"_s,
                                    u"DEO JUVANTE"_s,
                                    u"NUNQUAM RETRORSUM"_s,
                                    u"A MA VIE"_s,
                                    u"POTIUS MORI QUAM FOEDARI"_s,
                                    u"FORTITUDINE ET PRUDENTIA"_s,
                                    u"IN TE DOMINE SPERAVI"_s,
                                    u"ESPÉRANCE"_s,
                                    u"DROIT ET LOYAL"_s,
                                    u"PLUS D'HONNEUR QUE D'HONNEURS"_s,
                                    u"SEMPER FIDELIS"_s,
                                    u"FAIS CE QUE DOIS"_s,
                                    u"PRO DEO ET REGE"_s,
                                    u"HONOR ET PATRIA"_s,
                                    u"LEX ET REX"_s,
                                    u"CONSTANTIA ET FIDE"_s,
                                    u"ME SPES NUNQUAM FEFELLIT"_s,
                                    u"AUT VINCERE AUT MORI"_s,
                                    u"DURUM PATIENTIA FRANGO"_s,
                                    u"QUI S'Y FROTTE S'Y PIQUE"_s,
                                    u"JAMAIS ARRIÈRE"_s,
                                    u"MIEUX MOURIR"_s,
                                    u"TENAX ET FIDELIS"_s,
                                    u"VINCIT QUI PATITUR"_s,
                                    u"CANDIDE ET CONSTANTER"_s,
                                    u"DIEU AIDE"_s,
                                    u"FIDÈLE À DIEU ET AU ROI"_s,
                                    u"HONNEUR ET PATRIE"_s};
    static const QStringList virtues{
        u"FIDE"_s,     u"VIRTUTE"_s,     u"HONORE"_s,     u"LABORE"_s,    u"DEO"_s,
        u"REGI"_s,     u"ARMIS"_s,       u"CONSTANTIA"_s, u"PRUDENTIA"_s, u"SPE"_s,
        u"AMORE"_s,    u"FORTITUDINE"_s, u"JUSTITIA"_s,   u"VERITATE"_s,  u"PIETATE"_s,
        u"CONSILIO"_s, u"ANIMO"_s,       u"FIDELITATE"_s, u"CANDORE"_s,   u"VIGILANTIA"_s};
    static const QStringList french{u"HONNEUR"_s, u"FOI"_s,   u"LOYAUTÉ"_s,  u"VAILLANCE"_s,
                                    u"DIEU"_s,    u"ROI"_s,   u"PATRIE"_s,   u"FIDÉLITÉ"_s,
                                    u"COURAGE"_s, u"VERTU"_s, u"CONSTANCE"_s};
    // 55% of mottos are stock mottos, 30% join two Latin ablatives with ET (for example "FIDE ET
    // ARMIS"), and 15% join two French nouns.
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
    if (r < 0.55)
        return mottos.at(std::uniform_int_distribution<qsizetype>(0, mottos.size() - 1)(rng));
    if (r < 0.85) {
        const QString a = pickOf(rng, virtues);
        QString b = pickOf(rng, virtues);
        // Redraws until b differs from a, so no motto reads "FIDE ET FIDE".
        while (b == a)
            b = pickOf(rng, virtues);
        return a + u" ET "_s + b;
    }
    const QString a = pickOf(rng, french);
    QString b = pickOf(rng, french);
    while (b == a)
        b = pickOf(rng, french);
    return a + u" ET "_s + b;
}

} // namespace armorist::content
