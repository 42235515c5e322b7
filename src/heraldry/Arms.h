#pragma once

#include <QString>

#include <optional>
#include <vector>

// A model of a coat of arms: enough grammar to blazon it in French the way printed armorials
// do, to read it back from such a blazon, and to draw it.
namespace armorist::heraldry {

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
    Fasce,       // fascé de six pièces
    Pale,        // palé de six pièces
    Bande,       // bandé de six pièces
    Echiquete,   // échiqueté
    Losange,     // losangé
    Gironne,     // gironné de huit pièces
    Barre,       // barré de six pièces
    Fusele,      // fuselé
    TiercePal,   // tiercé en pal: three tinctures side by side
    TierceFasce, // tiercé en fasce: three tinctures one above the other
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
    Default,     // the usual place for the number (2 et 1 for three, etc.)
    DeuxEtUn,    // 2 et 1
    UnEtDeux,    // 1 et 2
    EnFasce,     // rangés en fasce
    EnPal,       // rangés en pal
    EnBande,     // posés en bande
    EnOrle,      // en orle
    TroisDeuxUn, // 3, 2 et 1
    Seme,        // semé: strewn all over the field or the piece, number 0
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
    // "de l'un en l'autre": each part of a divided field takes the tincture of the other part.
    bool counterchanged = false;
    // A charge the model has no figure for ("un gonfanon"): its name, drawn as a labelled roundel.
    QString other;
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
    Tincture field[3] = {Tincture::Azur, Tincture::Or, Tincture::Argent};
    int pieces = 0; // pieces of a patterned field ("fascé de huit pièces"); 0: the usual number
    // The arms of each part of a parted or quartered field, in the order of the blazon ("au 1",
    // "au 2", ...); empty when the parts are plain tinctures (field).
    std::vector<Arms> parts;
    std::optional<Charge> seme; // "d'azur semé de fleurs de lys d'or"

    Ordinary ordinary = Ordinary::None;
    int ordinaryCount = 1; // two or three fasces, pals, bends, chevrons
    Line ordinaryLine = Line::Droit;
    CrossForm crossForm = CrossForm::Pleine;
    Tincture ordinaryTincture = Tincture::Or;
    bool ordinaryCounterchanged = false; // "de l'un en l'autre"
    std::optional<Charge> onOrdinary;    // chargé(e) de ...

    // The main charges when there is no ordinary; otherwise the charges that accompany it.
    std::optional<Charge> charge;
    std::optional<Accompaniment> accompaniment;
    // A charge over a divided field: "... brochant sur le tout".
    bool brochant = false;

    // A bordure besides another ordinary: "à la fasce d'or, à la bordure engrêlée de gueules".
    struct Border
    {
        Tincture tincture = Tincture::Gueules;
        Line line = Line::Droit;
    };
    std::optional<Border> bordure;

    std::optional<Chief> chief;
    Brisure brisure = Brisure::None;
    Tincture brisureTincture = Tincture::Argent;

    // An escutcheon over all: "sur le tout d'azur à ..." (at most one).
    std::vector<Arms> surLeTout;
};

} // namespace armorist::heraldry
