/*
 * Holds one fixed row per charge kind, with its French singular and plural, gender, elision, main
 * and secondary weights, drawn figure, nature and picker class, and hands rows out by kind. The
 * table is built once at static initialisation and never changes, so the references that
 * chargeInfo returns stay valid for the whole run. agree builds the gendered and plural forms of
 * an adjective by suffixing, for use alongside a row's feminine flag.
 */
#include "heraldry/ChargeTable.h"

#include <array>

namespace armorist::heraldry::detail {

namespace {

using K = ChargeKind;
using S = Shape;
using N = Nature;

// Weights follow the counts of a large French armorial: lions, stars, fleurs-de-lis,
// merlettes, eagles and shells lead; fabulous beasts and tools are rare.
const std::array<ChargeInfo, std::size_t(ChargeKind::Count_)> table{{
    {K::Lion, u"lion", u"lions", false, false, 130, 6, S::Beast, N::Beast, u"Animaux"},
    {K::Leopard, u"léopard", u"léopards", false, false, 28, 3, S::Beast, N::Beast, u"Animaux"},
    {K::Aigle, u"aigle", u"aigles", true, true, 50, 5, S::Eagle, N::Bird, u"Oiseaux"},
    {K::Alerion, u"alérion", u"alérions", false, true, 6, 6, S::Eagle, N::Bird, u"Oiseaux"},
    {K::Merlette, u"merlette", u"merlettes", true, false, 30, 40, S::Bird, N::Bird, u"Oiseaux"},
    {K::Cygne, u"cygne", u"cygnes", false, false, 6, 1, S::Bird, N::Bird, u"Oiseaux"},
    {K::Coq, u"coq", u"coqs", false, false, 6, 1, S::Bird, N::Bird, u"Oiseaux"},
    {K::Corbeau, u"corbeau", u"corbeaux", false, false, 4, 1, S::Bird, N::Bird, u"Oiseaux"},
    {K::Colombe, u"colombe", u"colombes", true, false, 5, 1, S::Bird, N::Bird, u"Oiseaux"},
    {K::Cerf, u"cerf", u"cerfs", false, false, 10, 0, S::Stag, N::Beast, u"Animaux"},
    {K::Sanglier, u"sanglier", u"sangliers", false, false, 8, 0, S::Boar, N::Beast, u"Animaux"},
    {K::Levrier, u"lévrier", u"lévriers", false, false, 7, 0, S::Dog, N::Beast, u"Animaux"},
    {K::Griffon, u"griffon", u"griffons", false, false, 7, 0, S::Beast, N::Beast,
     u"Animaux fabuleux"},
    {K::Licorne, u"licorne", u"licornes", true, false, 4, 0, S::Dog, N::Beast, u"Animaux fabuleux"},
    {K::Dauphin, u"dauphin", u"dauphins", false, false, 5, 1, S::Fish, N::Thing, u"Poissons"},
    {K::Bar, u"bar", u"bars", false, false, 3, 1, S::Fish, N::Thing, u"Poissons"},
    {K::TeteDeMaure, u"tête de maure", u"têtes de maure", true, false, 5, 2, S::Head, N::Thing,
     u"Corps humain"},
    {K::HureDeSanglier, u"hure de sanglier", u"hures de sanglier", true, false, 5, 2, S::Head,
     N::Thing, u"Animaux"},
    {K::MassacreDeCerf, u"massacre de cerf", u"massacres de cerf", false, false, 3, 1, S::Head,
     N::Thing, u"Animaux"},
    {K::Etoile, u"étoile", u"étoiles", true, true, 55, 110, S::Star, N::Thing, u"Astres"},
    {K::Molette, u"molette", u"molettes", true, false, 14, 30, S::Mullet, N::Thing, u"Astres"},
    {K::Croissant, u"croissant", u"croissants", false, false, 30, 30, S::Crescent, N::Thing,
     u"Astres"},
    {K::Soleil, u"soleil", u"soleils", false, false, 6, 2, S::Sun, N::Thing, u"Astres"},
    {K::Besant, u"besant", u"besants", false, false, 18, 25, S::Roundel, N::Thing,
     u"Figures géométriques"},
    {K::Tourteau, u"tourteau", u"tourteaux", false, false, 10, 10, S::Roundel, N::Thing,
     u"Figures géométriques"},
    {K::Annelet, u"annelet", u"annelets", false, true, 6, 8, S::Annulet, N::Thing,
     u"Figures géométriques"},
    {K::Losange, u"losange", u"losanges", false, false, 10, 10, S::Lozenge, N::Thing,
     u"Figures géométriques"},
    {K::Macle, u"macle", u"macles", true, false, 6, 5, S::Mascle, N::Thing,
     u"Figures géométriques"},
    {K::Fusee, u"fusée", u"fusées", true, false, 4, 3, S::Fusil, N::Thing, u"Figures géométriques"},
    {K::Billette, u"billette", u"billettes", true, false, 4, 8, S::Billet, N::Thing,
     u"Figures géométriques"},
    {K::Croisette, u"croisette", u"croisettes", true, false, 6, 14, S::Crosslet, N::Thing,
     u"Croix"},
    {K::FleurDeLys, u"fleur de lys", u"fleurs de lys", true, false, 40, 30, S::FleurDeLys, N::Thing,
     u"Fleurs de lys"},
    {K::Rose, u"rose", u"roses", true, false, 18, 22, S::Rose, N::Thing, u"Végétaux"},
    {K::Quintefeuille, u"quintefeuille", u"quintefeuilles", true, false, 5, 5, S::Rose, N::Thing,
     u"Végétaux"},
    {K::Trefle, u"trèfle", u"trèfles", false, false, 7, 8, S::Trefoil, N::Thing, u"Végétaux"},
    {K::Arbre, u"arbre", u"arbres", false, true, 12, 0, S::Tree, N::Tree, u"Végétaux"},
    {K::Chene, u"chêne", u"chênes", false, false, 9, 0, S::Tree, N::Tree, u"Végétaux"},
    {K::Pin, u"pin", u"pins", false, false, 5, 0, S::Tree, N::Tree, u"Végétaux"},
    {K::Epi, u"épi", u"épis", false, true, 5, 4, S::Ear, N::Thing, u"Végétaux"},
    {K::Gerbe, u"gerbe", u"gerbes", true, false, 6, 1, S::Ear, N::Thing, u"Végétaux"},
    {K::Coquille, u"coquille", u"coquilles", true, false, 30, 35, S::Shell, N::Thing,
     u"Coquillages"},
    {K::Tour, u"tour", u"tours", true, false, 16, 2, S::Tower, N::Thing, u"Édifices"},
    {K::Chateau, u"château", u"châteaux", false, false, 10, 1, S::Castle, N::Thing, u"Édifices"},
    {K::Epee, u"épée", u"épées", true, true, 8, 2, S::Sword, N::Thing, u"Armes et outils"},
    {K::Cle, u"clé", u"clés", true, false, 6, 2, S::Key, N::Thing, u"Armes et outils"},
    {K::Ancre, u"ancre", u"ancres", true, true, 5, 1, S::Anchor, N::Thing, u"Armes et outils"},
    {K::CorDeChasse, u"cor de chasse", u"cors de chasse", false, false, 5, 2, S::Horn, N::Thing,
     u"Armes et outils"},
    {K::Coeur, u"cœur", u"cœurs", false, false, 8, 5, S::Heart, N::Thing, u"Corps humain"},
    {K::Main, u"main", u"mains", true, false, 3, 1, S::Hand, N::Thing, u"Corps humain"},
    {K::Moucheture, u"hermine", u"hermines", true, true, 6, 12, S::Ermine, N::Thing, u"Fourrures"},
}};

} // namespace

// Looks up a row by position, not by searching the kind field: entry i answers for the kind whose
// value is i. The rows must therefore be listed in the same order as ChargeKind, and the array has
// exactly Count_ slots.
const ChargeInfo &chargeInfo(ChargeKind kind)
{
    // kind must be below ChargeKind::Count_; std::array's operator[] does no range check, so
    // Count_ itself or a cast-in value past it reads outside the table.
    return table[std::size_t(kind)];
}

// Purely by spelling, with no dictionary. The feminine suffix is added before the plural one, so
// both can stack: "couronné", feminine and plural, becomes "couronnée" and then "couronnées".
QString agree(QStringView masculine, bool feminine, bool plural)
{
    QString word = masculine.toString();
    // A masculine form already ending in "e" serves both genders: "rouge" stays "rouge". The test
    // is case-sensitive, so a final "E" still takes another "e".
    if (feminine && !word.endsWith(u'e'))
        word += u'e';
    // Words already ending in "s" or "x" keep one form for both numbers: "heureux" and "gris" are
    // unchanged. "vert" plural gives "verts", and "vert" feminine plural gives "vertes".
    if (plural && !word.endsWith(u's') && !word.endsWith(u'x'))
        word += u's';
    return word;
}

} // namespace armorist::heraldry::detail
