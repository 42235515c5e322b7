/*
 * Generates made-up surnames, place names and printed family names in one of the regional
 * NameStyle flavours, from fixed upper-case syllable and name lists. Every random choice is drawn
 * from the caller's std::mt19937, so the same generator state and call order give the same names
 * again; how many draws a call uses depends on the branches it takes. Composite names pass through
 * compose(), which smooths the joins, and place names through titleCase(). printedName() then adds
 * a land name or a bracketed particle to a surname.
 */
#include "database/Names.h"

#include <QStringList>

namespace armorist::content {

using namespace Qt::StringLiterals;

namespace {

QString pickOf(std::mt19937 &rng, const QStringList &items)
{
    // The list must not be empty, or the range would be 0 … -1; every list in this file has items.
    return items.at(std::uniform_int_distribution<qsizetype>(0, items.size() - 1)(rng));
}

bool chance(std::mt19937 &rng, double p)
{
    // True with probability p, since the draw is uniform in [0, 1).
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < p;
}

bool beginsWithVowel(const QString &word)
{
    // H counts as a vowel here, so a name starting with H takes D' or (d'); isVowel() leaves H
    // out.
    static const QString vowels = u"AEIOUYÉÈÊÂÎÔH"_s;
    return !word.isEmpty() && vowels.contains(word[0]);
}

bool isVowel(QChar c)
{
    static const QString vowels = u"AEIOUYÉÈÊÂÎÔ"_s;
    return vowels.contains(c);
}

// Root, optional middle syllable and ending joined into one name: the middle is left out
// where it would put two vowels together, an "R" links two vowels that still meet, and no
// letter comes three times in a row ("BELL" + "LA" + "ADE" -> "BELLADE", "BEAU" + "EAU" ->
// "BEAUREAU").
QString compose(const QString &root, const QString &middle, const QString &ending)
{
    // root and ending must be non-empty, since back() and front() are read on them unguarded; an
    // empty middle adds nothing.
    QString name = root;
    // "ROSS" + "SE" + "BOIS" keeps the middle because no two vowels meet, which gives "ROSSSEBOIS"
    // before the clean-up below.
    if (!middle.isEmpty() && !(isVowel(root.back()) && isVowel(middle.front())) &&
        !(isVowel(middle.back()) && isVowel(ending.front())))
        name += middle;
    if (isVowel(name.back()) && isVowel(ending.front()))
        name += u'R';
    name += ending;
    // Removes the third of three equal letters and stays on the same index, so a run of four
    // shrinks to two: "ROSSSEBOIS" -> "ROSSEBOIS".
    for (qsizetype i = 2; i < name.size();) {
        if (name[i] == name[i - 1] && name[i] == name[i - 2])
            name.remove(i, 1);
        else
            ++i;
    }
    return name;
}

// Listed names, drawn whole for 22 % of French surnames.
const QStringList frenchFamilies{
    u"AUBIGNÉ"_s,     u"BEAUMONT"_s, u"BÉTHUNE"_s,      u"CHABOT"_s,    u"CLERMONT"_s,
    u"DURFORT"_s,     u"HARCOURT"_s, u"LAVAL"_s,        u"LÉVIS"_s,     u"NOAILLES"_s,
    u"ROHAN"_s,       u"SÉGUR"_s,    u"VILLARS"_s,      u"MARTIN"_s,    u"BERNARD"_s,
    u"DUBOIS"_s,      u"THOMAS"_s,   u"ROBERT"_s,       u"RICHARD"_s,   u"PETIT"_s,
    u"DURAND"_s,      u"LEROY"_s,    u"MOREAU"_s,       u"SIMON"_s,     u"LAURENT"_s,
    u"LEFEBVRE"_s,    u"MICHEL"_s,   u"GARNIER"_s,      u"FAURE"_s,     u"ROUSSEAU"_s,
    u"BLANC"_s,       u"GUÉRIN"_s,   u"BOYER"_s,        u"CHEVALIER"_s, u"FRANÇOIS"_s,
    u"MERCIER"_s,     u"DUPONT"_s,   u"BERTRAND"_s,     u"MOREL"_s,     u"FOURNIER"_s,
    u"GIRARD"_s,      u"BONNET"_s,   u"DUMAS"_s,        u"LAMBERT"_s,   u"FONTAINE"_s,
    u"ROUX"_s,        u"VINCENT"_s,  u"MÉNARD"_s,       u"BARBIER"_s,   u"ARNAUD"_s,
    u"GAUTHIER"_s,    u"PERRIN"_s,   u"COLIN"_s,        u"HUBERT"_s,    u"BRUNET"_s,
    u"CARON"_s,       u"AUBERT"_s,   u"PICARD"_s,       u"LEMAIRE"_s,   u"RENAUD"_s,
    u"GUILLAUME"_s,   u"CLÉMENT"_s,  u"ROGER"_s,        u"LUCAS"_s,     u"JOLY"_s,
    u"DESCHAMPS"_s,   u"BAILLY"_s,   u"COLLET"_s,       u"BOUCHER"_s,   u"ROYER"_s,
    u"CHARPENTIER"_s, u"MAILLARD"_s, u"HÉBERT"_s,       u"LECLERC"_s,   u"BOULANGER"_s,
    u"GODEFROY"_s,    u"ARNOUL"_s,   u"ESTOUTEVILLE"_s, u"ORGLANDES"_s, u"ANGENNES"_s,
    u"ESPINAY"_s,     u"ARGOUGES"_s, u"AUMONT"_s,       u"ESCOUBLEAU"_s};

// Roots for composed French surnames and places, and the word after "LE PLESSIS-" in place names.
const QStringList frenchPrefixes{
    u"BEAU"_s,  u"BEL"_s,     u"BELLE"_s,   u"BON"_s,   u"BOIS"_s, u"BOUR"_s, u"BRI"_s,
    u"CHAMP"_s, u"CHASTEL"_s, u"CHÂTEAU"_s, u"CLAIR"_s, u"COUR"_s, u"FONT"_s, u"GRAND"_s,
    u"HAUT"_s,  u"LONG"_s,    u"MAR"_s,     u"MONT"_s,  u"MOR"_s,  u"NEUF"_s, u"PLAN"_s,
    u"PONT"_s,  u"RICH"_s,    u"ROCHE"_s,   u"ROUGE"_s, u"VAL"_s,  u"VER"_s,  u"VIL"_s,
    u"VILLE"_s, u"BRO"_s,     u"CHAU"_s,    u"GAR"_s,   u"MER"_s,  u"CRÉ"_s,  u"BLAN"_s,
    u"FRES"_s,  u"LAN"_s,     u"ROSS"_s,    u"SAUL"_s,  u"TOUR"_s, u"ESPI"_s, u"AUBER"_s};
// Syllables between a root and an ending, for variety: "MONT" + "RE" + "VILLE".
const QStringList middles{u""_s,   u""_s,   u""_s,    u""_s,   u"LA"_s, u"RE"_s, u"MA"_s,
                          u"RI"_s, u"VE"_s, u"LO"_s,  u"NE"_s, u"CO"_s, u"SE"_s, u"TI"_s,
                          u"BO"_s, u"DA"_s, u"GUE"_s, u"LE"_s, u"NA"_s, u"RO"_s};

// Several endings begin with a vowel, which makes compose() drop a vowel-final middle or add a
// linking R.
const QStringList frenchEndings{
    u"BOIS"_s,  u"CHAMP"_s,   u"COURT"_s, u"FORT"_s,   u"FONTAINE"_s, u"LIEU"_s,   u"MONT"_s,
    u"PRÉ"_s,   u"RIVIÈRE"_s, u"VAL"_s,   u"VILLE"_s,  u"VILLIERS"_s, u"MESNIL"_s, u"CHÊNE"_s,
    u"ROCHE"_s, u"FOSSE"_s,   u"TERRE"_s, u"MAISON"_s, u"BERT"_s,     u"AUD"_s,    u"IER"_s,
    u"ET"_s,    u"ON"_s,      u"ARD"_s,   u"EAU"_s,    u"OT"_s,       u"IN"_s,     u"ERIE"_s,
    u"ELLE"_s,  u"AUX"_s,     u"AY"_s,    u"ENNE"_s,   u"OIS"_s,      u"AGNE"_s,   u"ERY"_s};
// Used after "SAINT-" in both surnames and places.
const QStringList saints{u"MARTIN"_s, u"GEORGES"_s, u"GERMAIN"_s, u"SIMON"_s,   u"AIGNAN"_s,
                         u"PRIEST"_s, u"JULIEN"_s,  u"LÉGER"_s,   u"AMAND"_s,   u"OMER"_s,
                         u"POL"_s,    u"JUST"_s,    u"CYR"_s,     u"HILAIRE"_s, u"DENIS"_s,
                         u"GILLES"_s, u"PHALLE"_s,  u"VALLIER"_s, u"OUEN"_s,    u"LOUP"_s};
// Used after "LA "; printedName() may move that article into a "(de la)" suffix.
const QStringList laNames{
    u"ROCHE"_s,    u"TOUR"_s,     u"MOTTE"_s,         u"FERTÉ"_s,     u"HAYE"_s,   u"BARRE"_s,
    u"CROIX"_s,    u"FONTAINE"_s, u"RIVIÈRE"_s,       u"MARCHE"_s,    u"PORTE"_s,  u"SALLE"_s,
    u"VALLÉE"_s,   u"GRANGE"_s,   u"FOREST"_s,        u"BAUME"_s,     u"GARDE"_s,  u"VERGNE"_s,
    u"CHAPELLE"_s, u"LANDE"_s,    u"ROCHEFOUCAULD"_s, u"TRÉMOILLE"_s, u"CHÂTRE"_s, u"MOUSSAYE"_s};
// Used after "LE "; printedName() leaves such unjoined names without a particle.
const QStringList leNames{u"BRUN"_s,    u"FÈVRE"_s,  u"BLANC"_s,   u"GRAND"_s,   u"ROUX"_s,
                          u"VASSEUR"_s, u"NOIR"_s,   u"CLERC"_s,   u"MAIRE"_s,   u"PRÉVOST"_s,
                          u"COMTE"_s,   u"GENDRE"_s, u"CAMUS"_s,   u"MOYNE"_s,   u"BAS"_s,
                          u"COQ"_s,     u"SAGE"_s,   u"TELLIER"_s, u"MERCIER"_s, u"VAYER"_s};

// Appended straight to "KER" without compose(), so no vowel rule applies: "KER" + "AER" stays
// "KERAER".
const QStringList bretonKer{
    u"ANGUEN"_s, u"GUELEN"_s, u"MADEC"_s,   u"VERN"_s,  u"SAUSON"_s, u"LOUET"_s,  u"MEL"_s,
    u"GARIOU"_s, u"SALAUN"_s, u"GOURIOU"_s, u"HOENT"_s, u"AMPUIL"_s, u"NECH"_s,   u"ROS"_s,
    u"MOAL"_s,   u"IVON"_s,   u"OUARTZ"_s,  u"LEC"_s,   u"AER"_s,    u"BOUT"_s,   u"DREZ"_s,
    u"GOAT"_s,   u"LAN"_s,    u"MARTIN"_s,  u"OUAL"_s,  u"VEGAN"_s,  u"GUIZEC"_s, u"SCAO"_s,
    u"HALLET"_s, u"LOUAN"_s,  u"AMBARS"_s,  u"GROAS"_s, u"JEGU"_s,   u"MENGUY"_s, u"NEVEN"_s};
const QStringList bretonLe{u"BORGNE"_s, u"GUEN"_s,    u"BIHAN"_s, u"GOFF"_s,   u"DALL"_s,
                           u"MOAL"_s,   u"GALL"_s,    u"BRIS"_s,  u"FLOCH"_s,  u"BRAS"_s,
                           u"CORRE"_s,  u"DUC"_s,     u"LAY"_s,   u"MEUR"_s,   u"NY"_s,
                           u"SAOUT"_s,  u"TOULLEC"_s, u"BERRE"_s, u"GUALÈS"_s, u"ROUGE"_s};
// Joined to bretonTails, through compose() for surnames and directly for places.
const QStringList bretonHeads{u"TRÉ"_s, u"TRO"_s,  u"PLOU"_s, u"LAN"_s, u"LOC"_s,
                              u"PEN"_s, u"COAT"_s, u"GUER"_s, u"ROS"_s, u"LES"_s};
const QStringList bretonTails{u"MAREC"_s, u"GARO"_s,   u"VEDERN"_s, u"GUEN"_s,   u"MILIAU"_s,
                              u"DERN"_s,  u"LOUET"_s,  u"GOFF"_s,   u"MEL"_s,    u"HUON"_s,
                              u"GUILY"_s, u"VALEC"_s,  u"BIHAN"_s,  u"HOAT"_s,   u"ANCOAT"_s,
                              u"NEVEN"_s, u"MOGUER"_s, u"ALLAN"_s,  u"QUELEN"_s, u"GOUET"_s};

// Composed with middles and southernEndings for 60 % of southern surnames.
const QStringList southernRoots{u"ARMAGN"_s, u"AUR"_s,  u"BAR"_s,  u"BELL"_s, u"BER"_s, u"CAS"_s,
                                u"CAUM"_s,   u"CAST"_s, u"DUR"_s,  u"ESP"_s,  u"FAB"_s, u"FEN"_s,
                                u"GAL"_s,    u"GRAM"_s, u"LAB"_s,  u"LAUZ"_s, u"LOM"_s, u"MAL"_s,
                                u"MAR"_s,    u"MONT"_s, u"MUR"_s,  u"PAL"_s,  u"PEY"_s, u"POM"_s,
                                u"PUJ"_s,    u"RAB"_s,  u"RAST"_s, u"SAL"_s,  u"SAV"_s, u"TAL"_s,
                                u"TOUL"_s,   u"VAL"_s,  u"VERD"_s, u"VIL"_s,  u"LEST"_s};
const QStringList southernEndings{u"AC"_s,       u"ANS"_s,     u"AT"_s,   u"ÈS"_s,  u"OUX"_s,
                                  u"ERGUES"_s,   u"IGNAC"_s,   u"ARD"_s,  u"AN"_s,  u"IN"_s,
                                  u"ENS"_s,      u"ASSE"_s,    u"OUL"_s,  u"EIL"_s, u"ADE"_s,
                                  u"AIROLLES"_s, u"ESQUIEU"_s, u"AGUET"_s};
// Concatenated with southernTails as they stand, with no middle.
const QStringList southernHeads{u"CASTEL"_s, u"PUY"_s, u"VILLE"_s, u"ROQUE"_s, u"MONT"_s};
const QStringList southernTails{u"NAU"_s,   u"JALOUX"_s,  u"SARRASIN"_s, u"BAJAC"_s, u"MORON"_s,
                                u"SÉGUR"_s, u"LAURENS"_s, u"MORIN"_s,    u"FORT"_s,  u"LAUR"_s,
                                u"FEUIL"_s, u"PEYROUX"_s, u"VERDUN"_s,   u"BRUN"_s,  u"MAURE"_s};

// Used alone or after a head, as in "OOST" + "HOVE".
const QStringList flemishRoots{
    u"HOVE"_s,  u"BEKE"_s,  u"BERGHE"_s, u"DAELE"_s, u"MEERSCH"_s, u"VELDE"_s,    u"EECKE"_s,
    u"ACKER"_s, u"STEEN"_s, u"HULLE"_s,  u"DORPE"_s, u"LOO"_s,     u"WOESTYNE"_s, u"ZYPE"_s,
    u"HEULE"_s, u"MOERE"_s, u"CAPPEL"_s, u"HAVRE"_s, u"DOORNE"_s,  u"BOGAERDE"_s, u"GHELUWE"_s,
    u"NOOT"_s,  u"ELST"_s,  u"HECKE"_s,  u"LAERE"_s, u"PUTTE"_s};
const QStringList flemishHeads{u"OOST"_s,  u"WEST"_s, u"NOORD"_s, u"ZUID"_s,  u"HOOG"_s,
                               u"NIEUW"_s, u"OUDE"_s, u"GROOT"_s, u"KLEIN"_s, u"MEER"_s,
                               u"BERG"_s,  u"DAEL"_s, u"WAL"_s,   u"ROO"_s,   u"VLIE"_s};
// Joined to flemishEndings for surnames and to flemishPlaceEndings for places.
const QStringList flemishStems{u"CLA"_s,  u"GOSS"_s, u"JANS"_s, u"MAES"_s, u"PEET"_s,
                               u"WOUT"_s, u"LAUW"_s, u"VERH"_s, u"BOSS"_s, u"HERM"_s,
                               u"WILL"_s, u"BAUD"_s, u"DIER"_s, u"GHEL"_s, u"ROB"_s};
const QStringList flemishEndings{u"AERT"_s, u"ENS"_s,   u"EELS"_s, u"MANS"_s,
                                 u"INCK"_s, u"OOGHE"_s, u"EMAN"_s, u"AEGHE"_s};
const QStringList flemishPlaceEndings{u"KERKE"_s, u"HOVE"_s,  u"BEKE"_s, u"GHEM"_s,
                                      u"LOO"_s,   u"DONCK"_s, u"HEM"_s};

const QStringList germanicRoots{
    u"AR"_s,    u"BERN"_s,  u"EBER"_s,  u"ECK"_s,   u"FALK"_s,  u"FREI"_s,  u"GOLD"_s, u"HART"_s,
    u"HOHEN"_s, u"KIRCH"_s, u"LANG"_s,  u"LICHT"_s, u"MAR"_s,   u"NEU"_s,   u"RAB"_s,  u"REICH"_s,
    u"ROS"_s,   u"SCHÖN"_s, u"STAUF"_s, u"STEIN"_s, u"WALD"_s,  u"WEISS"_s, u"WOLF"_s, u"ZORN"_s,
    u"LAND"_s,  u"ALT"_s,   u"EGG"_s,   u"HAG"_s,   u"LÖWEN"_s, u"RAPP"_s,  u"TÜRCK"_s};
const QStringList germanicEndings{u"BERG"_s, u"BACH"_s,   u"STEIN"_s, u"HEIM"_s,  u"FELD"_s,
                                  u"HOFF"_s, u"HAUSEN"_s, u"EGG"_s,   u"DORF"_s,  u"ECK"_s,
                                  u"BURG"_s, u"AU"_s,     u"WALD"_s,  u"STÄTT"_s, u"ING"_s};

// Two of the seven entries are empty, so that share of Germanic surnames has no middle syllable.
const QStringList germanicMiddles{u""_s, u""_s, u"EN"_s, u"ER"_s, u"S"_s, u"EL"_s, u"IN"_s};

const QStringList italianRoots{
    u"ALB"_s,  u"BAR"_s,  u"BORG"_s, u"CAP"_s,   u"CAST"_s,   u"COL"_s,  u"CONT"_s, u"FALC"_s,
    u"FERR"_s, u"GAMB"_s, u"GRIM"_s, u"LAMB"_s,  u"MALAT"_s,  u"MED"_s,  u"MONT"_s, u"ORS"_s,
    u"PALL"_s, u"ROSS"_s, u"SAL"_s,  u"SFORZ"_s, u"STROZZ"_s, u"TORN"_s, u"VALL"_s, u"VISC"_s,
    u"CORS"_s, u"BENT"_s, u"GHIB"_s, u"FOSC"_s,  u"MOROS"_s,  u"RUSP"_s};
const QStringList italianEndings{u"INI"_s,  u"ELLI"_s, u"ONI"_s,  u"ARI"_s,  u"ESCHI"_s,
                                 u"ALDI"_s, u"ETTI"_s, u"UCCI"_s, u"ONTI"_s, u"ANI"_s,
                                 u"IERI"_s, u"OLI"_s,  u"ERA"_s,  u"ONE"_s};
const QStringList italianDella{u"ROVERE"_s, u"TORRE"_s, u"SCALA"_s,  u"GHERARDESCA"_s,
                               u"ROCCA"_s,  u"VALLE"_s, u"CHIESA"_s, u"PORTA"_s};

// Three of eleven entries are empty; shared by Italian and Spanish surnames.
const QStringList latinMiddles{u""_s,   u""_s,   u""_s,   u"AL"_s,  u"AR"_s, u"ER"_s,
                               u"IC"_s, u"OL"_s, u"AC"_s, u"AND"_s, u"IGN"_s};

const QStringList spanishRoots{u"ALV"_s,  u"BAR"_s,  u"CAST"_s, u"ENR"_s,  u"FERN"_s, u"GONZ"_s,
                               u"GUZM"_s, u"HERN"_s, u"LOP"_s,  u"MEND"_s, u"MONT"_s, u"NAV"_s,
                               u"ORT"_s,  u"PAC"_s,  u"QUIR"_s, u"RAM"_s,  u"SAND"_s, u"TOL"_s,
                               u"URR"_s,  u"VILL"_s, u"ARAG"_s, u"CORD"_s, u"ESTR"_s, u"OSS"_s};
const QStringList spanishEndings{u"EZ"_s,   u"ADA"_s,  u"ERO"_s, u"ANO"_s,  u"IGA"_s,
                                 u"OZA"_s,  u"ILLO"_s, u"ENA"_s, u"ARRA"_s, u"UETA"_s,
                                 u"ANDO"_s, u"ÁN"_s,   u"ÍN"_s};

QString frenchSurname(std::mt19937 &rng)
{
    // One draw of r splits the cases: 22 % listed family, 8 % SAINT-, 10 % LA, 7 % LE, and the
    // remaining 53 % composed.
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
    if (r < 0.22)
        return pickOf(rng, frenchFamilies);
    if (r < 0.30)
        return u"SAINT-"_s + pickOf(rng, saints);
    if (r < 0.40)
        return u"LA "_s + pickOf(rng, laNames);
    if (r < 0.47)
        return u"LE "_s + pickOf(rng, leNames);
    return compose(pickOf(rng, frenchPrefixes), pickOf(rng, middles), pickOf(rng, frenchEndings));
}

QString bretonSurname(std::mt19937 &rng)
{
    // 25 % KER plus a listed word, 15 % KER composed with a tail, 20 % LE, 30 % head and tail
    // composed, 10 % a French surname.
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
    if (r < 0.25)
        return u"KER"_s + pickOf(rng, bretonKer);
    if (r < 0.4)
        return compose(u"KER"_s, pickOf(rng, middles), pickOf(rng, bretonTails));
    if (r < 0.6)
        return u"LE "_s + pickOf(rng, bretonLe);
    if (r < 0.9)
        return compose(pickOf(rng, bretonHeads), pickOf(rng, middles), pickOf(rng, bretonTails));
    return frenchSurname(rng);
}

QString southernSurname(std::mt19937 &rng)
{
    // 60 % composed, 20 % head plus tail, 20 % a French surname.
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
    if (r < 0.6)
        return compose(pickOf(rng, southernRoots), pickOf(rng, middles),
                       pickOf(rng, southernEndings));
    if (r < 0.8)
        return pickOf(rng, southernHeads) + pickOf(rng, southernTails);
    return frenchSurname(rng);
}

QString flemishSurname(std::mt19937 &rng)
{
    // r is drawn before the root, and the root is drawn on every call, even when the stem branch
    // or the French fallback ignores it. Cases: 25 % VAN, 20 % VAN DER, 10 % VAN DEN, 25 % stem
    // plus ending, 20 % French.
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
    const QString root = chance(rng, 0.5) ? pickOf(rng, flemishRoots)
                                          : pickOf(rng, flemishHeads) + pickOf(rng, flemishRoots);
    if (r < 0.25)
        return u"VAN "_s + root;
    if (r < 0.45)
        return u"VAN DER "_s + root;
    if (r < 0.55)
        return u"VAN DEN "_s + root;
    if (r < 0.8)
        return pickOf(rng, flemishStems) + pickOf(rng, flemishEndings);
    return frenchSurname(rng);
}

QString germanicSurname(std::mt19937 &rng)
{
    // 85 % composed, the rest French.
    if (chance(rng, 0.85))
        return compose(pickOf(rng, germanicRoots), pickOf(rng, germanicMiddles),
                       pickOf(rng, germanicEndings));
    return frenchSurname(rng);
}

QString italianSurname(std::mt19937 &rng)
{
    // 12 % DELLA names, the rest composed with a Latin middle.
    if (chance(rng, 0.12))
        return u"DELLA "_s + pickOf(rng, italianDella);
    return compose(pickOf(rng, italianRoots), pickOf(rng, latinMiddles),
                   pickOf(rng, italianEndings));
}

QString spanishSurname(std::mt19937 &rng)
{
    // Always composed; any particle comes later from printedName().
    return compose(pickOf(rng, spanishRoots), pickOf(rng, latinMiddles),
                   pickOf(rng, spanishEndings));
}

// "LA ROCHE-GUYON" -> "La Roche-Guyon".
QString titleCase(const QString &upper)
{
    // Works on the lowered copy and upper-cases the first letter and each letter after a space,
    // hyphen or apostrophe, so "SAINT-JULIEN" becomes "Saint-Julien".
    QString out = upper.toLower();
    bool start = true;
    for (QChar &c : out) {
        if (start)
            c = c.toUpper();
        start = c == u' ' || c == u'-' || c == u'\'';
    }
    return out;
}

} // namespace

// Expects a title-cased name such as randomPlace() gives. "Le " and "Les " become "du " and "des
// ", an initial upper-case vowel takes "d'", and anything else takes "de ". H is no vowel here,
// unlike beginsWithVowel(), so "Haut…" gives "de Haut…".
QString withDe(const QString &name)
{
    static const QString vowels = u"AEIOUYÉÈÊÂÎÔ"_s;
    if (name.startsWith(u"Le "_s))
        return u"du "_s + name.mid(3);
    if (name.startsWith(u"Les "_s))
        return u"des "_s + name.mid(4);
    return !name.isEmpty() && vowels.contains(name[0]) ? u"d'"_s + name : u"de "_s + name;
}

QString randomSurname(std::mt19937 &rng, NameStyle style)
{
    switch (style) {
    case NameStyle::French:
        return frenchSurname(rng);
    case NameStyle::Breton:
        return bretonSurname(rng);
    case NameStyle::Southern:
        return southernSurname(rng);
    case NameStyle::Flemish:
        return flemishSurname(rng);
    case NameStyle::Germanic:
        return germanicSurname(rng);
    case NameStyle::Italian:
        return italianSurname(rng);
    case NameStyle::Spanish:
        return spanishSurname(rng);
    }
    // Reached only for a value outside the listed enumerators.
    return frenchSurname(rng);
}

QString randomPlace(std::mt19937 &rng, NameStyle style)
{
    switch (style) {
    case NameStyle::French: {
        // 72 % composed, 14 % La, 10 % Saint-, and 4 % "Le Plessis-" plus a prefix and an ending
        // joined without compose(), so that last case has no middle and no vowel rule.
        const double r = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
        if (r < 0.72)
            return titleCase(compose(pickOf(rng, frenchPrefixes), pickOf(rng, middles),
                                     pickOf(rng, frenchEndings)));
        if (r < 0.86)
            return titleCase(u"LA "_s + pickOf(rng, laNames));
        if (r < 0.96)
            return titleCase(u"SAINT-"_s + pickOf(rng, saints));
        return titleCase(u"LE PLESSIS-"_s + pickOf(rng, frenchPrefixes) +
                         pickOf(rng, frenchEndings));
    }
    case NameStyle::Breton:
        // Half KER plus a listed word, half head plus tail, both joined without compose().
        if (chance(rng, 0.5))
            return titleCase(u"KER"_s + pickOf(rng, bretonKer));
        return titleCase(pickOf(rng, bretonHeads) + pickOf(rng, bretonTails));
    case NameStyle::Southern:
        // Reuses the surname generator, so about one southern place in five is a title-cased
        // French surname.
        return titleCase(southernSurname(rng));
    case NameStyle::Flemish:
        return titleCase(pickOf(rng, flemishStems) + pickOf(rng, flemishPlaceEndings));
    case NameStyle::Germanic:
        // With an empty middle, compose() only adds a linking R or trims tripled letters.
        return titleCase(
            compose(pickOf(rng, germanicRoots), QString(), pickOf(rng, germanicEndings)));
    case NameStyle::Italian:
        // Italian and Spanish places are bare concatenations that skip compose().
        return titleCase(pickOf(rng, italianRoots) + pickOf(rng, italianEndings));
    case NameStyle::Spanish:
        return titleCase(pickOf(rng, spanishRoots) + pickOf(rng, spanishEndings));
    }
    return titleCase(frenchSurname(rng));
}

// Gives the surname as it is printed: sometimes followed by a land name from place, and with any
// particle moved into brackets after it.
QString printedName(std::mt19937 &rng, NameStyle style, const QString &surname,
                    const QString &place)
{
    // A land name joined to the surname: "DUPONT DE LIGONNÈS", "LA TOUR D'AUVERGNE (de)".
    QString name = surname;
    // This draw is made on every call before any other, and the join never applies to a VAN
    // surname.
    const bool joined = chance(rng, 0.09) && !surname.startsWith(u"VAN "_s);
    if (joined) {
        // place is upper-cased to match the surname, and H counts as a vowel for the D' choice.
        const QString land = place.toUpper();
        name += beginsWithVowel(land) ? u" D'"_s + land : u" DE "_s + land;
        // A joined name not starting with LA or LE is returned as it is 60 % of the time;
        // otherwise it goes on to the particle rules like any other name.
        if (!surname.startsWith(u"LA "_s) && !surname.startsWith(u"LE "_s) && chance(rng, 0.6))
            return name;
    }

    switch (style) {
    case NameStyle::Flemish:
        // Longer particles are tried first, so "VAN DER " is matched before "VAN "; each match
        // costs a 60 % draw and, when that succeeds, gives "HOVE (van der)" from "VAN DER HOVE".
        for (const QString &particle : {u"VAN DER "_s, u"VAN DEN "_s, u"VAN "_s}) {
            if (name.startsWith(particle) && chance(rng, 0.6))
                return name.mid(particle.size()) + u" ("_s + particle.trimmed().toLower() + u')';
        }
        // A Flemish name kept whole gets " (de)" one time in five.
        return chance(rng, 0.2) ? name + u" (de)"_s : name;
    case NameStyle::Germanic:
        return chance(rng, 0.45) ? name + u" (von)"_s : name;
    case NameStyle::Italian:
        // mid(6) drops the six characters of "DELLA ": "DELLA ROVERE" -> "ROVERE (della)".
        if (name.startsWith(u"DELLA "_s))
            return name.mid(6) + u" (della)"_s;
        return chance(rng, 0.15) ? name + u" (di)"_s : name;
    case NameStyle::Spanish:
        return chance(rng, 0.4) ? name + u" (de)"_s : name;
    // The French, Breton and Southern styles go on to the rules below.
    default:
        break;
    }
    // An unjoined LE name keeps its article in front and gets no particle.
    if (name.startsWith(u"LE "_s) && !joined)
        return name;
    // 40 % of the remaining names get no particle.
    if (!chance(rng, 0.6))
        return name;
    // Half of the unjoined LA names that reach this point move the article: "LA TOUR" -> "TOUR (de
    // la)", with mid(3) dropping "LA ".
    if (name.startsWith(u"LA "_s) && !joined && chance(rng, 0.5))
        return name.mid(3) + u" (de la)"_s;
    // Every other name takes (d') before an initial vowel or H, as in "AUBERT (d')", and (de)
    // otherwise; a joined LA or LE name keeps its article in front and adds the particle.
    return beginsWithVowel(name) ? name + u" (d')"_s : name + u" (de)"_s;
}

} // namespace armorist::content
