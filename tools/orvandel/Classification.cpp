/*
 * Maps a generated Arms value to a six-level classification path and supplies French labels for
 * tinctures, ordinaries and partitions. classify chooses the main figure by a fixed precedence:
 * ordinary, then charge, then chief, then partition, then plain field. From that choice it builds
 * class, sub-class, field, count, tincture and companions out of the helpers here. The figures
 * table gives the class, singular and plural for each charge kind. Kinds that need fewer levels
 * are padded with empty strings at the end, so every returned list has six entries.
 */
#include "orvandel/Classification.h"

#include <array>

namespace armorist::content {

namespace {

// Views into the string literals of the figures table, which have static storage, so the views
// stay valid after classify converts them with toString.
struct Figure
{
    QStringView family;   // the class
    QStringView singular; // the sub-class
    QStringView plural;   // "3 lions"
};

// Indexed by ChargeKind.
constexpr std::array<Figure, std::size_t(ChargeKind::Count_)> figures{{
    {u"Quadrupèdes", u"Lion", u"lions"},
    {u"Quadrupèdes", u"Léopard", u"léopards"},
    {u"Oiseaux", u"Aigle", u"aigles"},
    {u"Oiseaux", u"Alérion", u"alérions"},
    {u"Oiseaux", u"Merlette", u"merlettes"},
    {u"Oiseaux", u"Cygne", u"cygnes"},
    {u"Oiseaux", u"Coq", u"coqs"},
    {u"Oiseaux", u"Corbeau", u"corbeaux"},
    {u"Oiseaux", u"Colombe", u"colombes"},
    {u"Quadrupèdes", u"Cerf", u"cerfs"},
    {u"Quadrupèdes", u"Sanglier", u"sangliers"},
    {u"Quadrupèdes", u"Lévrier", u"lévriers"},
    {u"Animaux fabuleux", u"Griffon", u"griffons"},
    {u"Animaux fabuleux", u"Licorne", u"licornes"},
    {u"Poissons", u"Dauphin", u"dauphins"},
    {u"Poissons", u"Bar", u"bars"},
    {u"Têtes et membres", u"Tête de Maure", u"têtes de Maure"},
    {u"Têtes et membres", u"Hure de sanglier", u"hures de sanglier"},
    {u"Têtes et membres", u"Massacre de cerf", u"massacres de cerf"},
    {u"Astres", u"Étoile", u"étoiles"},
    {u"Astres", u"Molette", u"molettes"},
    {u"Astres", u"Croissant", u"croissants"},
    {u"Astres", u"Soleil", u"soleils"},
    {u"Figures géométriques", u"Besant", u"besants"},
    {u"Figures géométriques", u"Tourteau", u"tourteaux"},
    {u"Figures géométriques", u"Annelet", u"annelets"},
    {u"Figures géométriques", u"Losange", u"losanges"},
    {u"Figures géométriques", u"Macle", u"macles"},
    {u"Figures géométriques", u"Fusée", u"fusées"},
    {u"Figures géométriques", u"Billette", u"billettes"},
    {u"Croix", u"Croisette", u"croisettes"},
    {u"Végétaux", u"Fleur de lis", u"fleurs de lis"},
    {u"Végétaux", u"Rose", u"roses"},
    {u"Végétaux", u"Quintefeuille", u"quintefeuilles"},
    {u"Végétaux", u"Trèfle", u"trèfles"},
    {u"Végétaux", u"Arbre", u"arbres"},
    {u"Végétaux", u"Chêne", u"chênes"},
    {u"Végétaux", u"Pin", u"pins"},
    {u"Végétaux", u"Épi", u"épis"},
    {u"Végétaux", u"Gerbe", u"gerbes"},
    {u"Meubles divers", u"Coquille", u"coquilles"},
    {u"Édifices", u"Tour", u"tours"},
    {u"Édifices", u"Château", u"châteaux"},
    {u"Armes et instruments", u"Épée", u"épées"},
    {u"Armes et instruments", u"Clef", u"clefs"},
    {u"Armes et instruments", u"Ancre", u"ancres"},
    {u"Armes et instruments", u"Cor de chasse", u"cors de chasse"},
    {u"Têtes et membres", u"Cœur", u"cœurs"},
    {u"Têtes et membres", u"Main", u"mains"},
    {u"Fourrures", u"Moucheture d'hermine", u"mouchetures d'hermine"},
}};

// The singular is capitalised because it serves as the sub-class name; the plural is lower case
// for count labels. "croix" is the same in both. None, or any value not listed, gives an empty
// string.
QString ordinaryName(Ordinary ordinary, bool plural)
{
    switch (ordinary) {
    case Ordinary::Fasce:
        return plural ? QStringLiteral("fasces") : QStringLiteral("Fasce");
    case Ordinary::Pal:
        return plural ? QStringLiteral("pals") : QStringLiteral("Pal");
    case Ordinary::Bande:
        return plural ? QStringLiteral("bandes") : QStringLiteral("Bande");
    case Ordinary::Barre:
        return plural ? QStringLiteral("barres") : QStringLiteral("Barre");
    case Ordinary::Chevron:
        return plural ? QStringLiteral("chevrons") : QStringLiteral("Chevron");
    case Ordinary::Croix:
        return plural ? QStringLiteral("croix") : QStringLiteral("Croix");
    case Ordinary::Sautoir:
        return plural ? QStringLiteral("sautoirs") : QStringLiteral("Sautoir");
    case Ordinary::Bordure:
        return plural ? QStringLiteral("bordures") : QStringLiteral("Bordure");
    case Ordinary::Canton:
        return plural ? QStringLiteral("cantons") : QStringLiteral("Canton");
    case Ordinary::Orle:
        return plural ? QStringLiteral("orles") : QStringLiteral("Orle");
    case Ordinary::None:
        break;
    }
    return QString();
}

// Plein gives an empty string because a plain field is labelled by its tincture (see fieldLabel).
// classify's partition branch is only reached for non-Plein values.
QString partitionName(Partition partition)
{
    switch (partition) {
    case Partition::Plein:
        return QString();
    case Partition::Parti:
        return QStringLiteral("Parti");
    case Partition::Coupe:
        return QStringLiteral("Coupé");
    case Partition::Tranche:
        return QStringLiteral("Tranché");
    case Partition::Taille:
        return QStringLiteral("Taillé");
    case Partition::Ecartele:
        return QStringLiteral("Écartelé");
    case Partition::EcarteleEnSautoir:
        return QStringLiteral("Écartelé en sautoir");
    case Partition::Fasce:
        return QStringLiteral("Fascé");
    case Partition::Pale:
        return QStringLiteral("Palé");
    case Partition::Bande:
        return QStringLiteral("Bandé");
    case Partition::Echiquete:
        return QStringLiteral("Échiqueté");
    case Partition::Losange:
        return QStringLiteral("Losangé");
    case Partition::Gironne:
        return QStringLiteral("Gironné");
    case Partition::Barre:
        return QStringLiteral("Barré");
    case Partition::Fusele:
        return QStringLiteral("Fuselé");
    case Partition::TiercePal:
        return QStringLiteral("Tiercé en pal");
    case Partition::TierceFasce:
        return QStringLiteral("Tiercé en fasce");
    }
    return QString();
}

// A plain azure field gives "Azur"; a parted shield gives "Parti", and its tinctures do not appear
// at this level.
QString fieldLabel(const Arms &arms)
{
    return arms.partition == Partition::Plein ? tinctureLabel(arms.field[0])
                                              : partitionName(arms.partition);
}

// Only the first character is lowered: countLabel(1, "Tête de Maure", …) gives "1 tête de Maure",
// and countLabel(3, "Lion", "lions") gives "3 lions". Zero or a negative number takes the singular
// form.
QString countLabel(int number, const QString &singular, const QString &plural)
{
    const QString one = singular.left(1).toLower() % singular.mid(1); // "tête de Maure"
    return QString::number(number) % u' ' % (number > 1 ? plural : one);
}

// What the main figure shares the shield with, most telling first.
QString companions(const Arms &arms)
{
    if (arms.accompaniment)
        return QStringLiteral("Accompagné");
    if (arms.onOrdinary)
        return QStringLiteral("Chargé");
    if (arms.chief)
        return QStringLiteral("Sous un chef");
    if (arms.brisure != Brisure::None)
        return QStringLiteral("Brisé");
    return QStringLiteral("Seul");
}

} // namespace

// A value not listed gives an empty string.
QString tinctureLabel(Tincture tincture)
{
    switch (tincture) {
    case Tincture::Or:
        return QStringLiteral("Or");
    case Tincture::Argent:
        return QStringLiteral("Argent");
    case Tincture::Azur:
        return QStringLiteral("Azur");
    case Tincture::Gueules:
        return QStringLiteral("Gueules");
    case Tincture::Sable:
        return QStringLiteral("Sable");
    case Tincture::Sinople:
        return QStringLiteral("Sinople");
    case Tincture::Pourpre:
        return QStringLiteral("Pourpre");
    case Tincture::Hermine:
        return QStringLiteral("Hermine");
    case Tincture::ContreHermine:
        return QStringLiteral("Contre-hermine");
    case Tincture::Vair:
        return QStringLiteral("Vair");
    case Tincture::ContreVair:
        return QStringLiteral("Contre-vair");
    case Tincture::Naturel:
        return QStringLiteral("Au naturel");
    }
    return QString();
}

QStringList classify(const Arms &arms)
{
    // An ordinary wins over a charge: arms with both are classed under the ordinary, and the
    // charge's kind, number and tincture go unused.
    if (arms.ordinary != Ordinary::None) {
        const QString name = ordinaryName(arms.ordinary, false);
        return {QStringLiteral("Pièces honorables"),
                name,
                fieldLabel(arms),
                countLabel(arms.ordinaryCount, name, ordinaryName(arms.ordinary, true)),
                tinctureLabel(arms.ordinaryTincture),
                companions(arms)};
    }
    // charge->kind must be below ChargeKind::Count_, because std::array's operator[] does not
    // check the index.
    if (arms.charge) {
        const Figure &figure = figures[std::size_t(arms.charge->kind)];
        return {
            figure.family.toString(),
            figure.singular.toString(),
            fieldLabel(arms),
            countLabel(arms.charge->number, figure.singular.toString(), figure.plural.toString()),
            tinctureLabel(arms.charge->tincture),
            companions(arms)};
    }
    // For a lone chief, the last level reflects the chief's own charge. companions() is not used
    // here, since it would always answer "Sous un chef".
    if (arms.chief) {
        return {QStringLiteral("Pièces honorables"),
                QStringLiteral("Chef"),
                fieldLabel(arms),
                QStringLiteral("1 chef"),
                tinctureLabel(arms.chief->tincture),
                arms.chief->charge ? QStringLiteral("Chargé") : QStringLiteral("Seul")};
    }
    // For partitions, the two field tinctures fill the count and tincture slots, and the sixth
    // level is left empty.
    if (arms.partition != Partition::Plein) {
        const bool broken = arms.brisure != Brisure::None;
        return {QStringLiteral("Partitions"),
                partitionName(arms.partition),
                tinctureLabel(arms.field[0]),
                tinctureLabel(arms.field[1]),
                broken ? QStringLiteral("Brisé") : QStringLiteral("Seul"),
                QString()};
    }
    // Only the class and the field tincture are filled; the other four levels are empty.
    return {QStringLiteral("Armes pleines"),
            tinctureLabel(arms.field[0]),
            QString(),
            QString(),
            QString(),
            QString()};
}

} // namespace armorist::content
