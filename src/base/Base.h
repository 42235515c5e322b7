#pragma once

#include "base/CodeIndex.h"
#include "base/IndexedTable.h"
#include "base/LoadReport.h"
#include "base/Records.h"
#include "base/SortedList.h"
#include "base/TrigramIndex.h"
#include "text/TextTable.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace armorist::base {

// The tables of the armorial database, built once at start-up and read-only afterwards.
// A family is its 0-based line in the per-family tables. Code and word lists are parallel
// line for line within their group and keep file order; their IndexOf finds the first line
// equal to a text, letter case ignored. Posting lists stay in their compact form, three
// Windows-1252 bytes per family (text::decodePostings reads them).
struct Base
{
    // One line per family.
    text::TextTable tsFamRef;      // ARX102: armorial code (1-2), volume letter (3)
    text::TextTable tsFamNom;      // ARX103: the name as displayed
    text::TextTable ToRHnc_codes;  // ARX106: coded blazon (two-character codes)
    text::TextTable tsFamCimier;   // ARX108: coded crest
    text::TextTable tsFamSupports; // ARX109: coded supporters
    text::TextTable tsFamPays;     // ARX110: two-character country and region codes
    // ARX117, ARX118, ARX119: kept as fetched, undecoded, since nobody reads them (a third of
    // the bytes of the base: decoded, they would cost twice as much memory).
    QByteArray tsFamDevises;
    QByteArray tsFamNomMots;
    QByteArray tsFamCom;
    int nbFamilles = 0; // lines of tsFamRef

    // Built once at load for the armorial and country filters, one entry a family.
    std::vector<int> rangsArmoriaux; // catalogue rank of its armorial; -1: not in the catalogue
    // Bit f set when family f's armorial is in the catalogue (rangsArmoriaux[f] >= 0): what
    // publication keeps, in 50 KB for 400 000 families rather than 1.6 MB read at random.
    std::vector<std::uint64_t> publiables;
    // Its tsFamPays line as a number among the distinct texts (few, and they repeat), and the
    // text of each number, together in a small table: the country filter costs two array reads.
    std::vector<int> lignesPays;
    text::TextTable textesPays;
    // Built once at load by one pass over ToRHnc_codes: the bitmaps of the frequent blazon
    // codes (PX or RH count of seuilMotFrequent or more) and the positions of every code.
    CodeIndex codesBlason;

    // Trigram indexes over tsFamNom, tsNomMots, tsComMots (the last two may be empty).
    TrigramIndex tsIdxFam;
    TrigramIndex tsIdxNom;
    TrigramIndex tsIdxCom;

    SortedList TSlstfics; // LF, stored only
    text::TextTable tsQQ; // QQ, stored only

    std::vector<Remplacement> tabRemplace; // RM, applied in order to restored blazon records
    std::vector<Nombre> tabNombres;        // NB
    int nbNombres = 0;

    // Blazon words: RH and PX codes with their counts and posting lists (same rank).
    IndexedTable tsRhCodes;
    text::TextTable tsRhListe;    // the count after the first "$"
    text::ByteTable tsRhPostings; // ARX105
    IndexedTable tsPxCodes;
    text::TextTable tsPxListe;
    text::ByteTable tsPxPostings; // PA
    IndexedTable tsTmCodes;       // term dictionary
    IndexedTable tsTmMots;
    IndexedTable tsPmCodes; // main-word dictionary
    IndexedTable tsPmMots;
    IndexedTable tsLsCodes; // words offered by the blazon word pickers
    IndexedTable tsLsMots;
    text::TextTable majRS; // DesaccentuerMaj of tsLsMots, same order

    // Crest, supporter and motto words.
    IndexedTable tsCimCodes;
    IndexedTable tsCimMots;
    text::TextTable tsCimListe;
    text::TextTable majCM;
    IndexedTable tsSupCodes;
    IndexedTable tsSupMots;
    text::TextTable tsSupListe;
    text::TextTable majSM;
    IndexedTable tsDevCodes;
    IndexedTable tsDevMots;
    text::TextTable majDV;
    IndexedTable tsDevPostCodes;
    text::ByteTable tsDevPostings;
    IndexedTable tsCimPostCodes;
    text::ByteTable tsCimPostings;
    IndexedTable tsSupPostCodes;
    text::ByteTable tsSupPostings;

    // Name and comment words (three-character codes).
    IndexedTable tsNomCodes;
    IndexedTable tsNomMots;
    IndexedTable tsNomPostCodes;
    text::ByteTable tsNomPostings;
    IndexedTable tsComCodes;
    IndexedTable tsComMots;
    text::TextTable tsComMotsMaj; // tsComMots with a-z upper-cased, nothing else
    IndexedTable tsComPostCodes;
    text::ByteTable tsComPostings;

    // Codes of the 15 tinctures of Emaux in the term dictionary, then of "au naturel" in the
    // main-word dictionary; a word missing from its dictionary leaves its slot empty.
    std::array<QString, 16> CodesEmaux;

    // Word counts of the word pickers.
    int nbMotsLs = 0;
    int nbMotsCim = 0;
    int nbMotsDev = 0;
    int nbMotsSup = 0;
    int nbMotsNom = 0;
    int nbMotsCom = 0;

    QList<TableCount> tableCounts() const;
    qsizetype memoryUsage() const;
};

// Builds CodesEmaux from the term and main-word dictionaries.
std::array<QString, 16> construireCodesEmaux(const IndexedTable &tsTmCodes,
                                             const IndexedTable &tsTmMots,
                                             const IndexedTable &tsPmCodes,
                                             const IndexedTable &tsPmMots);

// The pass of codesBlason over the coded blazons, for the frequent codes of the PX and RH lists.
CodeIndex indexerCodesBlason(const Base &base);

// DesaccentuerMaj of every line, same order (majRS, majCM, majSM, majDV).
text::TextTable majuscules(const text::TextTable &words);
// a-z upper-cased, nothing else (tsComMotsMaj).
text::TextTable majusculesAscii(const text::TextTable &words);

} // namespace armorist::base
