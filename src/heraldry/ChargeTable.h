#pragma once

#include "heraldry/Arms.h"

#include <QStringView>

// What the blazon, the drawing and the dictionaries need to know about each charge.
namespace armorist::heraldry::detail {

// The figure drawn for a charge.
enum class Shape : quint8
{
    Beast,
    Eagle,
    Bird,
    Stag,
    Boar,
    Dog,
    Fish,
    Head,
    Star,
    Mullet,
    Crescent,
    Sun,
    Roundel,
    Annulet,
    Lozenge,
    Mascle,
    Fusil,
    Billet,
    Crosslet,
    FleurDeLys,
    Rose,
    Trefoil,
    Tree,
    Ear,
    Shell,
    Tower,
    Castle,
    Sword,
    Key,
    Anchor,
    Horn,
    Heart,
    Hand,
    Ermine,
};

// Beasts are armed and langued, birds beaked and membered; trees may be eradicated.
enum class Nature : quint8
{
    Beast,
    Bird,
    Tree,
    Thing
};

struct ChargeInfo
{
    ChargeKind kind;
    QStringView singular; // may hold several words: "fleur de lys"
    QStringView plural;
    bool feminine;
    bool elided;         // begins with a vowel or a silent h: "l'aigle", "d'hermine"
    int mainWeight;      // how often it is the main charge of a shield
    int secondaryWeight; // how often it accompanies an ordinary or lies on one
    Shape shape;
    Nature nature;
    QStringView heraldicClass; // class of the class picker
};

const ChargeInfo &chargeInfo(ChargeKind kind);

// Adjective agreement: "couronné" -> "couronnées" for a feminine plural.
QString agree(QStringView masculine, bool feminine, bool plural);

} // namespace armorist::heraldry::detail
