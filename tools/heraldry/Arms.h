#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <random>
#include <vector>

// A small model of a coat of arms: enough grammar to blazon it in French the way printed
// armorials do, and to draw it.
namespace armorist::content {

enum class Tincture : quint8
{
    Or,
    Argent,
    Azur,
    Gueules,
    Sable,
    Sinople,
    Pourpre,
    Hermine,
    ContreHermine,
    Vair,
    ContreVair,
    Naturel, // "au naturel": only for charges
};

// Metals may not lie on metals nor colours on colours; furs and "au naturel" go anywhere.
enum class TinctureClass : quint8
{
    Metal,
    Colour,
    Fur,
    Natural
};
TinctureClass tinctureClass(Tincture t);

// How the field is divided. Plain fields use tinctures[0] only.
enum class Partition : quint8
{
    Plein,
    Parti,
    Coupe,
    Tranche,
    Taille,
    Ecartele,
    EcarteleEnSautoir,
    Fasce,     // fascé de six pièces
    Pale,      // palé de six pièces
    Bande,     // bandé de six pièces
    Echiquete, // échiqueté
    Losange,   // losangé
    Gironne,   // gironné de huit pièces
};

// The honourable ordinaries (pièces honorables).
enum class Ordinary : quint8
{
    None,
    Fasce,
    Pal,
    Bande,
    Barre,
    Chevron,
    Croix,
    Sautoir,
    Bordure,
    Canton,
    Orle,
};

// The outline of an ordinary or of a chief.
enum class Line : quint8
{
    Droit,
    Onde,
    Engrele,
    Denche,
    Bretesse,
    Crenele,
    Vivre
};

// Shapes of the cross, when the ordinary is a cross.
enum class CrossForm : quint8
{
    Pleine,
    Pattee,
    Ancree,
    Fleuronnee,
    Potencee,
    Alesee
};

// The common charges (meubles).
enum class ChargeKind : quint8
{
    Lion,
    Leopard,
    Aigle,
    Alerion,
    Merlette,
    Cygne,
    Coq,
    Corbeau,
    Colombe,
    Cerf,
    Sanglier,
    Levrier,
    Griffon,
    Licorne,
    Dauphin,
    Bar, // the fish
    TeteDeMaure,
    HureDeSanglier,
    MassacreDeCerf,
    Etoile,
    Molette,
    Croissant,
    Soleil,
    Besant,
    Tourteau,
    Annelet,
    Losange,
    Macle,
    Fusee,
    Billette,
    Croisette,
    FleurDeLys,
    Rose,
    Quintefeuille,
    Trefle,
    Arbre,
    Chene,
    Pin,
    Epi,
    Gerbe,
    Coquille,
    Tour,
    Chateau,
    Epee,
    Cle,
    Ancre,
    CorDeChasse,
    Coeur,
    Main,
    Moucheture, // moucheture d'hermine: "trois hermines de sable"
    Count_,
};

enum class Attitude : quint8
{
    None,
    Rampant,
    Passant,
    Issant,
    Contourne,
    Affrontes, // a pair facing each other
    Adosses,   // a pair back to back
    Eploye,    // eagles
    Arrache,   // trees
    Renverse,  // crescents, keys
    Couche,
};

// Where several charges stand.
enum class Arrangement : quint8
{
    Default,    // the usual place for the number (2 et 1 for three, etc.)
    DeuxEtUn,   // 2 et 1
    UnEtDeux,   // 1 et 2
    EnFasce,    // rangés en fasce
    EnPal,      // rangés en pal
    EnBande,    // posés en bande
    EnOrle,     // en orle
    TroisDeuxUn // 3, 2 et 1
};

struct Charge
{
    ChargeKind kind = ChargeKind::Etoile;
    int number = 1;
    Tincture tincture = Tincture::Or;
    Attitude attitude = Attitude::None;
    Arrangement arrangement = Arrangement::Default;
    std::optional<Tincture> armed;   // armé et lampassé (beasts), becqué et membré (birds)
    std::optional<Tincture> crowned; // couronné de ...
};

// The secondary charges around an ordinary or a main charge: "accompagné de trois étoiles"
// (or "cantonné de quatre ..." around a cross or a saltire).
struct Accompaniment
{
    Charge charge;
    bool enChefEtEnPointe = false; // "deux ..., l'une en chef, l'autre en pointe"
};

struct Chief
{
    Tincture tincture = Tincture::Or;
    Line line = Line::Droit;
    std::optional<Charge> charge; // chargé de ...
};

enum class Brisure : quint8
{
    None,
    Lambel,
    Baton,
    Etoile
};

struct Arms
{
    Partition partition = Partition::Plein;
    Tincture field[2] = {Tincture::Azur, Tincture::Or};

    Ordinary ordinary = Ordinary::None;
    int ordinaryCount = 1; // two or three fasces, pals, bends, chevrons
    Line ordinaryLine = Line::Droit;
    CrossForm crossForm = CrossForm::Pleine;
    Tincture ordinaryTincture = Tincture::Or;
    std::optional<Charge> onOrdinary; // chargé(e) de ...

    // The main charges when there is no ordinary; otherwise the charges that accompany it.
    std::optional<Charge> charge;
    std::optional<Accompaniment> accompaniment;
    // A charge over a divided field: "... brochant sur le tout".
    bool brochant = false;

    std::optional<Chief> chief;
    Brisure brisure = Brisure::None;
    Tincture brisureTincture = Tincture::Argent;
};

// Random arms drawn with the frequencies of real French armorials (azure and gules fields,
// chevrons, lions, stars and merlettes common; purple and exotic charges rare), keeping the
// rule of tinctures most of the time.
Arms randomArms(std::mt19937 &rng);

// One word or one piece of punctuation of a blazon, in reading order. Words may carry an
// expression made of several words, stored between "<" and ">" (e.g. "<au naturel>").
struct BlazonToken
{
    QString text;
    bool word = true;
};

// The blazon as tokens, and as text: the tokens joined. "D'azur au chevron d'or, accompagné
// de trois étoiles d'argent, 2 et 1". Expressions keep their "<...>" markers, as stored.
std::vector<BlazonToken> blazonTokens(const Arms &arms);
QString blazonText(const std::vector<BlazonToken> &tokens);
QString blazonFrench(const Arms &arms);

// The blazon for display: the "<", ">" markers removed.
QString blazonDisplay(const Arms &arms);

// The shield painted on a white background, width x height pixels (a 5:6 ratio suits it).
QImage paintArms(const Arms &arms, int width, int height);

} // namespace armorist::content
