/*
 * Sorts each tincture into metal, colour, fur or natural, the classes the tincture rule works
 * with.
 */
#include "heraldry/Arms.h"

namespace armorist::heraldry {

TinctureClass tinctureClass(Tincture t)
{
    switch (t) {
    case Tincture::Or:
    case Tincture::Argent:
        return TinctureClass::Metal;
    case Tincture::Azur:
    case Tincture::Gueules:
    case Tincture::Sable:
    case Tincture::Sinople:
    case Tincture::Pourpre:
        return TinctureClass::Colour;
    case Tincture::Hermine:
    case Tincture::ContreHermine:
    case Tincture::Vair:
    case Tincture::ContreVair:
        return TinctureClass::Fur;
    case Tincture::Naturel:
        return TinctureClass::Natural;
    }
    // This is reached only for a value outside the enum, and it then falls back to colour.
    return TinctureClass::Colour;
}

} // namespace armorist::heraldry
