/*
 * Draws random registrants for the armorial: three in four are persons (squires, knights, widows
 * and burghers with a town-based quality), one in four is a corporate body with a community path
 * of category, section and town. Fixed word tables feed any and pick, which reduce a raw mt19937
 * value modulo the table size. ofTown supplies the French "of" form of a town for both names and
 * qualities. provinces holds the static province list whose towns callers pass in. Each function
 * consumes the generator in a fixed sequence, so the same generator state gives the same name.
 */
#include "orvandel/ArmorialNames.h"

#include <QStringView>

#include <array>
#include <span>

namespace armorist::content {

namespace {

using Words = std::span<const QStringView>;

// Also used for a widow's late husband, whose first name is the one drawn for every person.
constexpr std::array<QStringView, 28> menFirstNames{
    u"Jean",    u"Pierre",  u"Jacques",   u"François", u"Nicolas", u"Louis",         u"Claude",
    u"Charles", u"Antoine", u"Guillaume", u"Michel",   u"Étienne", u"Philippe",      u"Henri",
    u"René",    u"Gilles",  u"Denis",     u"Mathieu",  u"Simon",   u"Joseph",        u"André",
    u"Julien",  u"Thomas",  u"Gabriel",   u"Noël",     u"Laurent", u"Jean-Baptiste", u"Honoré"};

constexpr std::array<QStringView, 12> womenFirstNames{
    u"Marie",     u"Anne",      u"Catherine", u"Marguerite", u"Jeanne",    u"Madeleine",
    u"Françoise", u"Élisabeth", u"Louise",    u"Geneviève",  u"Charlotte", u"Barbe"};

// Drawn both for burghers and for a widow's maiden name.
constexpr std::array<QStringView, 60> surnames{
    u"DUBOIS",      u"MARTIN",    u"LEFEBVRE", u"BERNARD",   u"MOREAU",     u"LAURENT",
    u"GIRARD",      u"ROUSSEAU",  u"BONNET",   u"DUPONT",    u"LAMBERT",    u"FONTAINE",
    u"MERCIER",     u"CHEVALIER", u"GAUTIER",  u"PERRIN",    u"MOREL",      u"GUÉRIN",
    u"BOYER",       u"ROUX",      u"FOURNIER", u"LEROY",     u"DUVAL",      u"DENIS",
    u"BRUN",        u"BLANCHARD", u"FAURE",    u"MARCHAND",  u"COLIN",      u"VIDAL",
    u"LEMAIRE",     u"BARBIER",   u"CARON",    u"RENAUD",    u"AUBERT",     u"HUET",
    u"LEBRUN",      u"PICARD",    u"MASSON",   u"DESCHAMPS", u"LE BLANC",   u"BOUCHER",
    u"CHARPENTIER", u"ROLLAND",   u"TESSIER",  u"GODARD",    u"HÉBERT",     u"LE MOINE",
    u"LAMOTTE",     u"DU MOULIN", u"DES PRÉS", u"BOULANGER", u"DELAUNAY",   u"PASQUIER",
    u"LECLERC",     u"MAILLARD",  u"THIBAULT", u"COURTOIS",  u"DE LA HAYE", u"DUFOUR"};

// Always shown after a "de" particle, for squires and knights.
constexpr std::array<QStringView, 14> nobleSurnames{
    u"LA ROCHE", u"SAINT-JULIEN", u"MONTAIGU", u"BEAUMONT",   u"LA TOUR",
    u"VILLIERS", u"CHAMPAGNE",    u"LA FOSSE", u"BELLEVILLE", u"ROCHEFORT",
    u"VAUDREY",  u"MONTFORT",     u"LA MOTTE", u"BOISRENARD"};

// Lordships of nobles, and the place name of Malta commanderies.
constexpr std::array<QStringView, 16> fiefs{
    u"Beaulieu",  u"Montigny",    u"la Motte",   u"Villeneuve", u"Bellefontaine", u"Rochefort",
    u"Vaux",      u"le Plessis",  u"Boisrenard", u"la Brosse",  u"Champfleury",   u"Mont-Louis",
    u"la Grange", u"Saint-Aubin", u"Fontenelle", u"Launay"};

// Fill %2 in the curé quality and name abbeys and collegiate chapters.
constexpr std::array<QStringView, 12> saints{u"Saint-Martin",  u"Saint-Pierre",  u"Saint-Étienne",
                                             u"Saint-Nicolas", u"Saint-Michel",  u"Saint-Germain",
                                             u"Saint-Denis",   u"Saint-Laurent", u"Saint-Jacques",
                                             u"Saint-Vincent", u"Sainte-Croix",  u"Notre-Dame"};

// "%1" is a town of the register's province.
constexpr std::array<QStringView, 26> burgherQualities{
    u"avocat au Parlement",
    u"conseiller du roi, élu en l'élection de %1",
    u"marchand bourgeois de %1",
    u"notaire royal à %1",
    u"procureur au présidial de %1",
    u"maître chirurgien à %1",
    u"docteur en médecine",
    u"receveur des tailles de l'élection de %1",
    u"lieutenant général au bailliage de %1",
    u"greffier en chef du bailliage de %1",
    u"échevin de la ville de %1",
    u"maître apothicaire à %1",
    u"trésorier de France au bureau des finances de %1",
    u"conseiller au présidial de %1",
    u"bourgeois de %1",
    u"contrôleur des actes des notaires de %1",
    u"maître particulier des eaux et forêts de %1",
    u"avocat du roi au bailliage de %1",
    u"marchand drapier à %1",
    u"maître orfèvre à %1",
    u"capitaine au régiment de Piémont",
    u"lieutenant au régiment de Navarre",
    u"commissaire des guerres",
    u"prêtre, curé de la paroisse de %2 de %1",
    u"prêtre, chanoine de l'église cathédrale de %1",
    u"receveur du grenier à sel de %1"};

struct Trade
{
    QStringView section; // the communities view section
    QStringView members; // as in "La communauté des maîtres ..."
};

// Craft guilds, which make up kinds 0 to 3 of body.
constexpr std::array<Trade, 14> trades{{
    {u"Apothicaires", u"maîtres apothicaires"},
    {u"Boulangers", u"maîtres boulangers"},
    {u"Bouchers", u"maîtres bouchers"},
    {u"Chirurgiens", u"maîtres chirurgiens"},
    {u"Cordonniers", u"maîtres cordonniers"},
    {u"Drapiers", u"marchands drapiers"},
    {u"Menuisiers", u"maîtres menuisiers"},
    {u"Merciers", u"marchands merciers"},
    {u"Orfèvres", u"maîtres orfèvres"},
    {u"Perruquiers", u"maîtres barbiers perruquiers"},
    {u"Serruriers", u"maîtres serruriers"},
    {u"Tailleurs d'habits", u"maîtres tailleurs d'habits"},
    {u"Tanneurs", u"maîtres tanneurs"},
    {u"Libraires et imprimeurs", u"libraires et imprimeurs"},
}};

// Orders named in "Le couvent des ..." bodies.
constexpr std::array<QStringView, 6> convents{u"Cordeliers", u"Jacobins",  u"Capucins",
                                              u"Carmes",     u"Ursulines", u"Minimes"};

// First level of community paths; each body falls under exactly one of these five.
constexpr QStringView crafts = u"Communautés de métiers";
constexpr QStringView religious = u"Communautés religieuses";
constexpr QStringView townBodies = u"Corps de ville";
constexpr QStringView officers = u"Compagnies d'officiers";
constexpr QStringView orders = u"Ordres militaires et hospitaliers";

// Index drawn by pick over the whole array, so it is always in range.
template <std::size_t N> QString any(std::mt19937 &rng, const std::array<QStringView, N> &words)
{
    return words[std::size_t(pick(rng, int(N)))].toString();
}

// towns must not be empty, since pick takes a modulo by its size.
QString townOf(std::mt19937 &rng, const QStringList &towns)
{
    return towns[pick(rng, int(towns.size()))];
}

// Order matters. "de %1" is replaced by ofTown first, so "bourgeois de %1" with Aix becomes
// "bourgeois d'Aix". Then, for a town beginning "Le ", "à %1" becomes "au Mans". Next %2 takes the
// saint, and any remaining %1 becomes the bare town. The saint is drawn even when unused, so the
// draw count is fixed.
QString burgherQuality(std::mt19937 &rng, const QString &town)
{
    QString quality = any(rng, burgherQualities);
    const QString saint = any(rng, saints);
    quality.replace(QStringLiteral("de %1"), ofTown(town));
    if (town.startsWith(QStringLiteral("Le ")))
        quality.replace(QStringLiteral("à %1"), QStringLiteral("au ") % town.mid(3));
    quality.replace(QStringLiteral("%2"), saint);
    return quality.replace(QStringLiteral("%1"), town);
}

// Every draw is its own statement: the order of the draws, hence the names, must not depend
// on how the compiler orders the operands of an expression.
QString person(std::mt19937 &rng, const QStringList &towns)
{
    const QString town = townOf(rng, towns);
    // kind 0 is a squire and 1 a knight (two in ten nobles), 2 a widow, and 3 to 9 a plain
    // burgher. The town and first name are drawn before kind is tested, whatever it is.
    const int kind = pick(rng, 10);
    const QString first = any(rng, menFirstNames);
    if (kind == 0 || kind == 1) {
        const QString family = any(rng, nobleSurnames);
        const QString fief = any(rng, fiefs);
        if (kind == 0)
            return first % QStringLiteral(" de ") % family %
                   QStringLiteral(", écuyer, seigneur de ") % fief;
        return QStringLiteral("Messire ") % first % QStringLiteral(" de ") % family %
               QStringLiteral(", chevalier, seigneur de ") % fief;
    }
    const QString family = any(rng, surnames);
    const QString quality = burgherQuality(rng, town);
    if (kind == 2) {
        // The widow is named by her own first name and maiden surname, while first and family name
        // the late husband, e.g. "Marie DUBOIS, veuve de Jean MARTIN, bourgeois de Dijon".
        const QString widow = any(rng, womenFirstNames);
        const QString maiden = any(rng, surnames);
        return widow % u' ' % maiden % QStringLiteral(", veuve de ") % first % u' ' % family %
               QStringLiteral(", ") % quality;
    }
    return first % u' ' % family % QStringLiteral(", ") % quality;
}

RegisteredName body(std::mt19937 &rng, const QStringList &towns)
{
    const QString town = townOf(rng, towns);
    const QString of = ofTown(town);
    // Kinds 0 to 3 are craft guilds (a third of bodies), 4 to 10 one kind each, and 11 a Malta
    // commandery.
    const int kind = pick(rng, 12);
    if (kind < 4) {
        const Trade &trade = trades[std::size_t(pick(rng, int(trades.size())))];
        return {QStringLiteral("La communauté des ") % trade.members % u' ' % of,
                CommunityPath{crafts.toString(), trade.section.toString(), town}};
    }
    // Saint, convent and fief are drawn for every non-guild kind, used or not.
    const QString saint = any(rng, saints);
    const QString convent = any(rng, convents);
    const QString fief = any(rng, fiefs);
    switch (kind) {
    case 4:
        return {QStringLiteral("L'abbaye de ") % saint % u' ' % of,
                CommunityPath{religious.toString(), QStringLiteral("Abbayes"), town}};
    case 5:
        return {QStringLiteral("Le couvent des ") % convent % u' ' % of,
                CommunityPath{religious.toString(), QStringLiteral("Couvents"), town}};
    case 6:
        return {QStringLiteral("Le chapitre de l'église collégiale de ") % saint % u' ' % of,
                CommunityPath{religious.toString(), QStringLiteral("Chapitres"), town}};
    case 7:
        return {QStringLiteral("La ville ") % of,
                CommunityPath{townBodies.toString(), QStringLiteral("Villes"), town}};
    case 8:
        return {QStringLiteral("La communauté des notaires royaux ") % of,
                CommunityPath{officers.toString(), QStringLiteral("Notaires royaux"), town}};
    case 9:
        return {QStringLiteral("Le corps des officiers du bailliage ") % of,
                CommunityPath{officers.toString(), QStringLiteral("Officiers de justice"), town}};
    case 10:
        return {QStringLiteral("L'hôpital général ") % of,
                CommunityPath{orders.toString(), QStringLiteral("Hôpitaux"), town}};
    default:
        // The commanderies answer to the order, not to a town.
        return {
            QStringLiteral("La commanderie de ") % fief %
                QStringLiteral(" de l'ordre de Saint-Jean de Jérusalem"),
            CommunityPath{orders.toString(), QStringLiteral("Commanderies de Malte"), QString()}};
    }
}

} // namespace

// "Le Mans" gives "du Mans". Otherwise the first letter after canonical decomposition decides:
// "Évreux" decomposes to E and gives "d'Évreux", "Haguenau" gives "d'Haguenau", and "Dijon" gives
// "de Dijon". town must not be empty.
QString ofTown(const QString &town)
{
    if (town.startsWith(QStringLiteral("Le ")))
        return QStringLiteral("du ") % town.mid(3);
    const QChar first = town.normalized(QString::NormalizationForm_D).at(0);
    if (QStringLiteral("AEIOUH").contains(first))
        return QStringLiteral("d'") % town;
    return QStringLiteral("de ") % town;
}

// n must be at least 1. The modulo maps the 32-bit draw to 0 to n-1, so pick(rng, 4) returns 0 to
// 3.
int pick(std::mt19937 &rng, int n)
{
    return int(rng() % std::uint32_t(n));
}

// Built once and shared. The first letter of each code starts the register gis, and the towns feed
// names, qualities and register labels.
const std::vector<Province> &provinces()
{
    static const std::vector<Province> list{
        {QStringLiteral("ALS"),
         QStringLiteral("Alsace"),
         {QStringLiteral("Strasbourg"), QStringLiteral("Colmar"), QStringLiteral("Haguenau")}},
        {QStringLiteral("AUV"),
         QStringLiteral("Auvergne"),
         {QStringLiteral("Clermont"), QStringLiteral("Riom"), QStringLiteral("Aurillac"),
          QStringLiteral("Saint-Flour")}},
        {QStringLiteral("BOU"),
         QStringLiteral("Bourgogne"),
         {QStringLiteral("Dijon"), QStringLiteral("Beaune"), QStringLiteral("Autun"),
          QStringLiteral("Chalon-sur-Saône"), QStringLiteral("Auxerre")}},
        {QStringLiteral("BRE"),
         QStringLiteral("Bretagne"),
         {QStringLiteral("Rennes"), QStringLiteral("Nantes"), QStringLiteral("Vannes"),
          QStringLiteral("Quimper"), QStringLiteral("Saint-Malo")}},
        {QStringLiteral("CHA"),
         QStringLiteral("Champagne"),
         {QStringLiteral("Troyes"), QStringLiteral("Reims"), QStringLiteral("Châlons"),
          QStringLiteral("Langres")}},
        {QStringLiteral("DAU"),
         QStringLiteral("Dauphiné"),
         {QStringLiteral("Grenoble"), QStringLiteral("Vienne"), QStringLiteral("Valence")}},
        {QStringLiteral("FLA"),
         QStringLiteral("Flandre"),
         {QStringLiteral("Lille"), QStringLiteral("Douai"), QStringLiteral("Dunkerque"),
          QStringLiteral("Valenciennes")}},
        {QStringLiteral("GUY"),
         QStringLiteral("Guyenne"),
         {QStringLiteral("Bordeaux"), QStringLiteral("Agen"), QStringLiteral("Périgueux"),
          QStringLiteral("Bergerac")}},
        {QStringLiteral("LAN"),
         QStringLiteral("Languedoc"),
         {QStringLiteral("Toulouse"), QStringLiteral("Montpellier"), QStringLiteral("Nîmes"),
          QStringLiteral("Carcassonne"), QStringLiteral("Béziers")}},
        {QStringLiteral("LYO"),
         QStringLiteral("Lyonnais"),
         {QStringLiteral("Lyon"), QStringLiteral("Montbrison"), QStringLiteral("Villefranche")}},
        {QStringLiteral("NOR"),
         QStringLiteral("Normandie"),
         {QStringLiteral("Rouen"), QStringLiteral("Caen"), QStringLiteral("Alençon"),
          QStringLiteral("Évreux"), QStringLiteral("Dieppe"), QStringLiteral("Bayeux")}},
        {QStringLiteral("ORL"),
         QStringLiteral("Orléanais"),
         {QStringLiteral("Orléans"), QStringLiteral("Blois"), QStringLiteral("Chartres")}},
        {QStringLiteral("PAR"),
         QStringLiteral("Paris"),
         {QStringLiteral("Paris"), QStringLiteral("Versailles"), QStringLiteral("Meaux"),
          QStringLiteral("Senlis"), QStringLiteral("Étampes")}},
        {QStringLiteral("PIC"),
         QStringLiteral("Picardie"),
         {QStringLiteral("Amiens"), QStringLiteral("Abbeville"), QStringLiteral("Beauvais"),
          QStringLiteral("Saint-Quentin")}},
        {QStringLiteral("PRO"),
         QStringLiteral("Provence"),
         {QStringLiteral("Aix"), QStringLiteral("Marseille"), QStringLiteral("Toulon"),
          QStringLiteral("Arles")}},
        {QStringLiteral("TOU"),
         QStringLiteral("Touraine"),
         {QStringLiteral("Tours"), QStringLiteral("Angers"), QStringLiteral("Le Mans"),
          QStringLiteral("Saumur")}},
    };
    return list;
}

RegisteredName randomRegisteredName(std::mt19937 &rng, const QStringList &towns)
{
    // One draw in four yields a corporate body with a community path; persons carry no path.
    if (pick(rng, 4) == 0)
        return body(rng, towns);
    return {person(rng, towns), std::nullopt};
}

} // namespace armorist::content
