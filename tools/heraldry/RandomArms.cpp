/*
 * Draws random French arms in a fixed sequence. It picks a partition, then either a divided field
 * (two tinctures, perhaps a lion or eagle over the division or a chief) or a plain field. A plain
 * field receives an ordinary with optional charges, a main charge, a lone bordure, or a chief
 * alone, followed by an optional chief and brisure. Every choice goes through pick or chance on
 * one mt19937, and contrasting keeps most tinctures within the rule of tinctures. Kind weights and
 * natures come from the charge table. Reordering any draw changes the arms a given seed produces.
 */
#include "heraldry/RandomArms.h"

#include "heraldry/ChargeTable.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace armorist::content {

namespace {

using detail::chargeInfo;
using detail::Nature;

// A weighted choice over a small table. The weights need not sum to anything.
template <typename T> T pick(std::mt19937 &rng, std::initializer_list<std::pair<T, int>> choices)
{
    // The total must be positive. Example {{1,82},{2,8},{3,10}}: total 100, r is in 0..99. With r
    // = 85, the first entry fails (85 ≥ 82) and leaves r = 3, which is below 8, so the result is
    // 2.
    int total = 0;
    for (const auto &c : choices)
        total += c.second;
    int r = std::uniform_int_distribution<int>(0, total - 1)(rng);
    for (const auto &c : choices) {
        if (r < c.second)
            return c.first;
        r -= c.second;
    }
    // Reached only if a weight is negative; with non-negative weights and a positive total, the
    // loop always returns.
    return choices.begin()->first;
}

bool chance(std::mt19937 &rng, double p)
{
    // True with probability p, since the draw lies in [0, 1): p = 0 never succeeds, and p = 1
    // always does.
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < p;
}

using T = Tincture;

Tincture fieldTincture(std::mt19937 &rng)
{
    // The weights sum to 1000, so azure comes up 30%, gules 27% and purpure 0.4%. Naturel is never
    // a field.
    return pick<T>(rng, {{T::Azur, 300},
                         {T::Gueules, 270},
                         {T::Or, 140},
                         {T::Argent, 150},
                         {T::Sable, 60},
                         {T::Sinople, 30},
                         {T::Pourpre, 4},
                         {T::Hermine, 30},
                         {T::Vair, 12},
                         {T::ContreHermine, 2},
                         {T::ContreVair, 2}});
}

Tincture metal(std::mt19937 &rng)
{
    // Or 55%, argent 45%.
    return pick<T>(rng, {{T::Or, 55}, {T::Argent, 45}});
}

Tincture colour(std::mt19937 &rng)
{
    // The weights sum to 100: gules 36%, azure 30%, sable 26%, vert 7%, purpure 1%.
    return pick<T>(
        rng, {{T::Gueules, 36}, {T::Azur, 30}, {T::Sable, 26}, {T::Sinople, 7}, {T::Pourpre, 1}});
}

// A tincture that may lie on `ground` under the rule of tinctures, broken now and then as
// real armorials do.
Tincture contrasting(std::mt19937 &rng, Tincture ground)
{
    // 2.5% of the time, the rule is ignored and any field tincture is drawn, possibly metal on
    // metal or a fur.
    if (chance(rng, 0.025))
        return fieldTincture(rng);
    switch (tinctureClass(ground)) {
    case TinctureClass::Metal:
        return colour(rng);
    case TinctureClass::Colour:
        // On a colour, the result is ermine 3% of the time and a metal otherwise. Furs otherwise
        // appear only through the 2.5% branch.
        return chance(rng, 0.03) ? T::Hermine : metal(rng);
    case TinctureClass::Fur:
    case TinctureClass::Natural:
        return chance(rng, 0.5) ? colour(rng) : metal(rng);
    }
    // Reached only for a class value outside the enum.
    return T::Or;
}

// Claws, tongues, beaks and crowns are metal or colour, never fur.
Tincture attributeTincture(std::mt19937 &rng, Tincture of)
{
    // Redraws until the result is not a fur. Furs come only from the rare branches of contrasting,
    // so the loop seldom repeats.
    Tincture t = contrasting(rng, of);
    while (tinctureClass(t) == TinctureClass::Fur)
        t = contrasting(rng, of);
    return t;
}

Tincture differentFrom(std::mt19937 &rng, Tincture first)
{
    // Redraws until the second tincture differs from the first. A match is possible only through
    // the 2.5% free draw, so a repeat is rare.
    Tincture second = contrasting(rng, first);
    while (second == first)
        second = contrasting(rng, first);
    return second;
}

ChargeKind mainChargeKind(std::mt19937 &rng)
{
    // Built once in ChargeKind order, so index k of the distribution maps back to ChargeKind(k). A
    // kind with weight 0 is never drawn.
    static const std::vector<int> weights = [] {
        std::vector<int> w;
        for (int k = 0; k < int(ChargeKind::Count_); ++k)
            w.push_back(chargeInfo(ChargeKind(k)).mainWeight);
        return w;
    }();
    std::discrete_distribution<int> d(weights.begin(), weights.end());
    return ChargeKind(d(rng));
}

ChargeKind secondaryChargeKind(std::mt19937 &rng)
{
    // Same layout as mainChargeKind, using each kind's secondary weight.
    static const std::vector<int> weights = [] {
        std::vector<int> w;
        for (int k = 0; k < int(ChargeKind::Count_); ++k)
            w.push_back(chargeInfo(ChargeKind(k)).secondaryWeight);
        return w;
    }();
    std::discrete_distribution<int> d(weights.begin(), weights.end());
    return ChargeKind(d(rng));
}

// Beasts usually stand alone; small charges come by three.
int mainChargeNumber(std::mt19937 &rng, ChargeKind kind)
{
    // For beasts the weights sum to 100, so a single beast comes 82% of the time.
    switch (chargeInfo(kind).nature) {
    case Nature::Beast:
        return pick<int>(rng, {{1, 82}, {2, 8}, {3, 10}});
    case Nature::Tree:
        return pick<int>(rng, {{1, 90}, {3, 10}});
    case Nature::Bird:
        if (kind == ChargeKind::Aigle)
            return pick<int>(rng, {{1, 80}, {2, 5}, {3, 15}});
        // Merlettes and alérions come in numbers, even in orle; other birds rarely.
        if (kind == ChargeKind::Merlette || kind == ChargeKind::Alerion)
            return pick<int>(rng, {{1, 10}, {3, 60}, {6, 20}, {8, 5}, {2, 5}});
        return pick<int>(rng, {{1, 60}, {2, 10}, {3, 30}});
    case Nature::Thing:
        break;
    }
    // Things sum to 99, so three of them come 50 times in 99. No other count is drawn, which keeps
    // arrangementFor's cases covered.
    return pick<int>(rng,
                     {{1, 22}, {2, 8}, {3, 50}, {4, 3}, {5, 3}, {6, 7}, {8, 3}, {9, 1}, {10, 2}});
}

Arrangement arrangementFor(std::mt19937 &rng, int number)
{
    // For three charges: 2 et 1 55%, Default 30%, and the rest split among rows and 1 et 2. For
    // six: 3, 2 et 1 70%. Eight or ten always stand in orle. Every other number keeps Default.
    switch (number) {
    case 3:
        return pick<Arrangement>(rng, {{Arrangement::DeuxEtUn, 55},
                                       {Arrangement::Default, 30},
                                       {Arrangement::EnFasce, 5},
                                       {Arrangement::EnPal, 3},
                                       {Arrangement::EnBande, 4},
                                       {Arrangement::UnEtDeux, 3}});
    case 6:
        return pick<Arrangement>(rng, {{Arrangement::TroisDeuxUn, 70},
                                       {Arrangement::Default, 20},
                                       {Arrangement::EnOrle, 10}});
    case 8:
    case 10:
        return Arrangement::EnOrle;
    default:
        return Arrangement::Default;
    }
}

void decorateCharge(std::mt19937 &rng, Charge &c)
{
    const detail::ChargeInfo &info = chargeInfo(c.kind);
    // Armed and crowned tinctures contrast with the charge's own tincture, not with the field.
    switch (info.nature) {
    case Nature::Beast:
        // A pair of beasts is always either facing (60%) or back to back.
        if (c.number == 2) {
            c.attitude = chance(rng, 0.6) ? Attitude::Affrontes : Attitude::Adosses;
        } else if (c.kind == ChargeKind::Lion || c.kind == ChargeKind::Griffon) {
            c.attitude = pick<Attitude>(rng, {{Attitude::None, 80},
                                              {Attitude::Passant, 6},
                                              {Attitude::Contourne, 6},
                                              {Attitude::Issant, 3},
                                              {Attitude::Rampant, 5}});
        } else if (c.kind == ChargeKind::Cerf || c.kind == ChargeKind::Sanglier ||
                   c.kind == ChargeKind::Levrier) {
            c.attitude = pick<Attitude>(
                rng, {{Attitude::Passant, 50}, {Attitude::None, 35}, {Attitude::Couche, 15}});
        }
        if (c.kind == ChargeKind::Lion || c.kind == ChargeKind::Leopard ||
            c.kind == ChargeKind::Griffon) {
            if (chance(rng, 0.3))
                c.armed = attributeTincture(rng, c.tincture);
            if (chance(rng, 0.14))
                c.crowned = attributeTincture(rng, c.tincture);
        }
        // Applied after the armed and crowned draws. Those draws only happen for lions, leopards
        // and griffons, so stags and boars turned natural carry no attributes.
        if ((c.kind == ChargeKind::Cerf || c.kind == ChargeKind::Sanglier) && chance(rng, 0.2))
            c.tincture = T::Naturel;
        break;
    case Nature::Bird:
        if (c.kind == ChargeKind::Aigle) {
            // Only a single eagle may be displayed.
            if (c.number == 1 && chance(rng, 0.25))
                c.attitude = Attitude::Eploye;
            if (chance(rng, 0.2))
                c.armed = attributeTincture(rng, c.tincture);
            if (chance(rng, 0.08))
                c.crowned = attributeTincture(rng, c.tincture);
        } else if (c.kind != ChargeKind::Merlette && c.kind != ChargeKind::Alerion &&
                   chance(rng, 0.2)) {
            c.armed = attributeTincture(rng, c.tincture);
        }
        break;
    case Nature::Tree:
        // Trees are 40% uprooted. Their tincture becomes natural 30% of the time; otherwise a
        // colour tincture turns to vert 60% of the time, so 0.7 × 0.6 = 42% of coloured trees end
        // up vert. Vert replaces one colour with another, so the contrast with the field holds.
        if (chance(rng, 0.4))
            c.attitude = Attitude::Arrache;
        // Trees are green or natural far more often than any other tincture.
        if (chance(rng, 0.3))
            c.tincture = T::Naturel;
        else if (tinctureClass(c.tincture) == TinctureClass::Colour && chance(rng, 0.6))
            c.tincture = T::Sinople;
        break;
    case Nature::Thing:
        if (c.kind == ChargeKind::Croissant && chance(rng, 0.1))
            c.attitude = Attitude::Renverse;
        break;
    }
}

// A roundel of metal is a besant, one of colour a tourteau.
void nameRoundel(Charge &c)
{
    // Makes the name follow the tincture class. Fur or natural tinctures leave the kind unchanged.
    // The function must run after the tincture is final.
    if (c.kind == ChargeKind::Besant && tinctureClass(c.tincture) == TinctureClass::Colour)
        c.kind = ChargeKind::Tourteau;
    else if (c.kind == ChargeKind::Tourteau && tinctureClass(c.tincture) == TinctureClass::Metal)
        c.kind = ChargeKind::Besant;
}

Charge mainCharge(std::mt19937 &rng, Tincture ground)
{
    // The order matters: number before arrangement, and decorateCharge, which may set natural,
    // before nameRoundel reads the tincture.
    Charge c;
    c.kind = mainChargeKind(rng);
    c.number = mainChargeNumber(rng, c.kind);
    c.tincture = contrasting(rng, ground);
    // Ermine spots ignore the contrasting draw: argent on a colour field, sable on any other.
    if (c.kind == ChargeKind::Moucheture)
        c.tincture = tinctureClass(ground) == TinctureClass::Colour ? T::Argent : T::Sable;
    c.arrangement = arrangementFor(rng, c.number);
    decorateCharge(rng, c);
    nameRoundel(c);
    return c;
}

Charge smallCharge(std::mt19937 &rng, Tincture ground, int number)
{
    Charge c;
    // Small charges keep the Default arrangement and get no attitude. Only a lion may gain armed
    // tinctures here.
    c.kind = secondaryChargeKind(rng);
    c.number = number;
    c.tincture = contrasting(rng, ground);
    if (c.kind == ChargeKind::Moucheture)
        c.tincture = tinctureClass(ground) == TinctureClass::Colour ? T::Argent : T::Sable;
    if (c.kind == ChargeKind::Lion && chance(rng, 0.2))
        c.armed = attributeTincture(rng, c.tincture);
    nameRoundel(c);
    return c;
}

Line ordinaryLine(std::mt19937 &rng)
{
    // The weights sum to 1000, so a straight line comes 84% of the time.
    return pick<Line>(rng, {{Line::Droit, 840},
                            {Line::Onde, 50},
                            {Line::Engrele, 40},
                            {Line::Denche, 35},
                            {Line::Bretesse, 10},
                            {Line::Crenele, 15},
                            {Line::Vivre, 10}});
}

// The charges that go with an ordinary: where they stand depends on it.
std::optional<Accompaniment> accompanimentFor(std::mt19937 &rng, const Arms &arms)
{
    // The charges lie on the field, so they contrast with field[0]. Bordures, cantons, orles and
    // None get no accompaniment.
    Accompaniment a;
    switch (arms.ordinary) {
    case Ordinary::Chevron:
        a.charge = smallCharge(rng, arms.field[0], pick<int>(rng, {{3, 85}, {2, 10}, {6, 5}}));
        if (a.charge.number == 3)
            a.charge.arrangement = chance(rng, 0.7) ? Arrangement::DeuxEtUn : Arrangement::Default;
        return a;
    case Ordinary::Fasce:
        a.charge = smallCharge(rng, arms.field[0], pick<int>(rng, {{3, 60}, {6, 20}, {2, 20}}));
        // Two charges with a fess stand one above and one below it.
        a.enChefEtEnPointe = a.charge.number == 2;
        return a;
    case Ordinary::Bande:
    case Ordinary::Barre:
        a.charge = smallCharge(rng, arms.field[0], pick<int>(rng, {{2, 80}, {6, 20}}));
        a.enChefEtEnPointe = a.charge.number == 2;
        if (a.charge.number == 6)
            a.charge.arrangement = Arrangement::EnOrle;
        return a;
    case Ordinary::Croix:
    case Ordinary::Sautoir:
        // Always four charges, one in each quarter of a cross or saltire.
        a.charge = smallCharge(rng, arms.field[0], 4);
        return a;
    case Ordinary::Pal:
        a.charge = smallCharge(rng, arms.field[0], 2);
        return a;
    default:
        return std::nullopt;
    }
}

void principalOrdinary(std::mt19937 &rng, Arms &arms)
{
    // The weights sum to 100: chevron 34%, fess 26%, bend 14%, cross 12%.
    arms.ordinary = pick<Ordinary>(rng, {{Ordinary::Chevron, 34},
                                         {Ordinary::Fasce, 26},
                                         {Ordinary::Bande, 14},
                                         {Ordinary::Croix, 12},
                                         {Ordinary::Sautoir, 6},
                                         {Ordinary::Pal, 6},
                                         {Ordinary::Barre, 2}});
    switch (arms.ordinary) {
    case Ordinary::Fasce:
        arms.ordinaryCount = pick<int>(rng, {{1, 72}, {2, 16}, {3, 12}});
        break;
    case Ordinary::Chevron:
        arms.ordinaryCount = pick<int>(rng, {{1, 86}, {2, 6}, {3, 8}});
        break;
    case Ordinary::Pal:
        arms.ordinaryCount = pick<int>(rng, {{1, 70}, {2, 10}, {3, 20}});
        break;
    case Ordinary::Bande:
        arms.ordinaryCount = pick<int>(rng, {{1, 90}, {2, 4}, {3, 6}});
        break;
    default:
        arms.ordinaryCount = 1;
        break;
    }
    // A cross gets a form and keeps the default straight line; every other ordinary gets a drawn
    // line instead.
    if (arms.ordinary == Ordinary::Croix)
        arms.crossForm = pick<CrossForm>(rng, {{CrossForm::Pleine, 60},
                                               {CrossForm::Pattee, 10},
                                               {CrossForm::Ancree, 10},
                                               {CrossForm::Fleuronnee, 6},
                                               {CrossForm::Potencee, 4},
                                               {CrossForm::Alesee, 10}});
    else
        arms.ordinaryLine = ordinaryLine(rng);
    arms.ordinaryTincture = contrasting(rng, arms.field[0]);

    // Only a single piece may be charged (16%): five charges on a cross or saltire, three on
    // anything else. They contrast with the ordinary's tincture.
    if (arms.ordinaryCount == 1 && chance(rng, 0.16)) {
        Charge on = smallCharge(
            rng, arms.ordinaryTincture,
            arms.ordinary == Ordinary::Croix || arms.ordinary == Ordinary::Sautoir ? 5 : 3);
        // A lion drawn here becomes a coquille, so no lion is placed on an ordinary.
        if (on.kind == ChargeKind::Lion)
            on.kind = ChargeKind::Coquille;
        arms.onOrdinary = on;
    }
    // Two or three pieces leave room for charges only around a pair of chevrons.
    const bool room =
        arms.ordinaryCount == 1 || (arms.ordinary == Ordinary::Chevron && arms.ordinaryCount == 2);
    if (room && chance(rng, 0.45))
        arms.accompaniment = accompanimentFor(rng, arms);
}

} // namespace

Arms randomArms(std::mt19937 &rng)
{
    Arms arms;
    // The weights sum to 1055, so a plain field comes about 83% of the time.
    arms.partition = pick<Partition>(rng, {{Partition::Plein, 880},
                                           {Partition::Parti, 30},
                                           {Partition::Coupe, 30},
                                           {Partition::Ecartele, 30},
                                           {Partition::Tranche, 15},
                                           {Partition::Taille, 5},
                                           {Partition::Fasce, 20},
                                           {Partition::Pale, 10},
                                           {Partition::Bande, 10},
                                           {Partition::Echiquete, 10},
                                           {Partition::Losange, 7},
                                           {Partition::Gironne, 5},
                                           {Partition::EcarteleEnSautoir, 3}});
    arms.field[0] = fieldTincture(rng);
    if (arms.partition != Partition::Plein) {
        // A fur first tincture is replaced by a metal. fieldTincture never yields Naturel, so only
        // furs are caught here.
        if (tinctureClass(arms.field[0]) != TinctureClass::Metal &&
            tinctureClass(arms.field[0]) != TinctureClass::Colour)
            arms.field[0] = metal(rng);
        arms.field[1] = differentFrom(rng, arms.field[0]);
        // Patterned fields (fascé, échiqueté...) often bear a chief; divided ones rather a
        // charge over the division.
        const bool patterned =
            arms.partition == Partition::Fasce || arms.partition == Partition::Pale ||
            arms.partition == Partition::Bande || arms.partition == Partition::Echiquete ||
            arms.partition == Partition::Losange;
        // One draw decides both outcomes. Below 0.45 (0.3 on a patterned field), a charge goes
        // over the division. A patterned field with r in [0.3, 0.55), a 25% band, gets a chief
        // instead. Other divided fields never get a chief.
        const double r = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
        if (r < (patterned ? 0.3 : 0.45)) {
            Charge c;
            c.kind = pick<ChargeKind>(rng, {{ChargeKind::Lion, 75}, {ChargeKind::Aigle, 25}});
            // Taken from a fixed table rather than from contrasting, because the charge lies over
            // both tinctures.
            c.tincture =
                pick<T>(rng, {{T::Sable, 40}, {T::Or, 25}, {T::Argent, 15}, {T::Gueules, 20}});
            decorateCharge(rng, c);
            // decorateCharge may give a lion an attitude. Only the eagle keeps its own
            // (displayed), and the lion's attitude goes back to None.
            c.attitude = c.kind == ChargeKind::Aigle ? c.attitude : Attitude::None;
            arms.charge = c;
            arms.brochant = true;
        } else if (patterned && r < 0.55) {
            arms.chief = Chief{contrasting(rng, arms.field[0]), Line::Droit, std::nullopt};
        }
        // This return skips the brisure tincture draw below, so a lambel on a divided field keeps
        // the default argent.
        if (chance(rng, 0.03))
            arms.brisure = Brisure::Lambel;
        return arms;
    }

    // Plain field: below 0.42 an ordinary, up to 0.93 a main charge (51%), up to 0.97 a lone
    // bordure (4%), and the last 3% leaves the field empty for a chief.
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
    if (r < 0.42) {
        principalOrdinary(rng, arms);
    } else if (r < 0.93) {
        arms.charge = mainCharge(rng, arms.field[0]);
        // Only a single charge that is neither lion nor eagle may get three companions (12%),
        // always placed 2 et 1.
        if (arms.charge->number == 1 && arms.charge->kind != ChargeKind::Lion &&
            arms.charge->kind != ChargeKind::Aigle && chance(rng, 0.12)) {
            Accompaniment a;
            a.charge = smallCharge(rng, arms.field[0], 3);
            // The kind is redrawn until it differs from the main charge, while the tincture is
            // kept. nameRoundel runs again because the kind may have become a besant or tourteau
            // after smallCharge named it.
            while (a.charge.kind == arms.charge->kind)
                a.charge.kind = secondaryChargeKind(rng);
            nameRoundel(a.charge);
            a.charge.arrangement = Arrangement::DeuxEtUn;
            arms.accompaniment = a;
        }
        // 10% of charged fields also get a bordure (75%), orle or canton. A canton is ermine 60%
        // of the time, whatever the field.
        if (chance(rng, 0.1)) {
            arms.ordinary = pick<Ordinary>(
                rng, {{Ordinary::Bordure, 75}, {Ordinary::Orle, 10}, {Ordinary::Canton, 15}});
            arms.ordinaryLine = arms.ordinary == Ordinary::Bordure && chance(rng, 0.4)
                                    ? Line::Engrele
                                    : Line::Droit;
            arms.ordinaryTincture = arms.ordinary == Ordinary::Canton && chance(rng, 0.6)
                                        ? T::Hermine
                                        : contrasting(rng, arms.field[0]);
        }
    } else if (r < 0.97) {
        arms.ordinary = Ordinary::Bordure;
        arms.ordinaryLine = chance(rng, 0.3) ? Line::Engrele : Line::Droit;
        arms.ordinaryTincture = contrasting(rng, arms.field[0]);
    }
    // Otherwise the field holds a chief only ("D'argent au chef de gueules"), set below.

    const bool chiefOnly = !arms.charge && arms.ordinary == Ordinary::None;
    // A field left with neither charge nor ordinary always gets a chief. Otherwise a chief is
    // added 17% of the time, and only then may it be charged (45%).
    if (chiefOnly || chance(rng, 0.17)) {
        Chief chief;
        chief.tincture = contrasting(rng, arms.field[0]);
        chief.line = chance(rng, 0.06) ? Line::Denche : Line::Droit;
        if (!chiefOnly && chance(rng, 0.45)) {
            Charge c = smallCharge(rng, chief.tincture, pick<int>(rng, {{3, 85}, {2, 10}, {1, 5}}));
            // Reset to Default whatever count was drawn.
            c.arrangement = Arrangement::Default;
            chief.charge = c;
        }
        arms.chief = chief;
    }
    if (chance(rng, 0.035))
        arms.brisure =
            pick<Brisure>(rng, {{Brisure::Lambel, 80}, {Brisure::Baton, 15}, {Brisure::Etoile, 5}});
    // The brisure contrasts with the first field tincture.
    if (arms.brisure != Brisure::None)
        arms.brisureTincture = contrasting(rng, arms.field[0]);
    return arms;
}

} // namespace armorist::content
