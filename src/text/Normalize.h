#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

namespace armorist::text {

// Upper-cases a-z and folds the accented letters of TableAccents to plain capitals.
// "Château" -> "CHATEAU"; "cœur" -> "CœUR" (ligatures are not folded).
QString DesaccentuerMaj(QStringView text);

// Base-129 digits, most significant first; a character outside the alphabet adds nothing.
// "001" -> 1, "010" -> 129, "a0z" -> 10 * 16641 + 35.
int DecodeNumFam(QStringView text);
// The three-digit compact form of a family number (0 .. 129^3 - 1). 130 -> "011".
QString CodeNumFam(int family);
// Decodes a posting list, three characters per family; a trailing partial group is ignored.
std::vector<int> decodePostings(QStringView postings);
// The same, from its Windows-1252 bytes.
std::vector<int> decodePostings(QByteArrayView postings);
// Encodes ascending family numbers as a posting list.
QString encodePostings(const std::vector<int> &families);

// The family number as six decimal digits, zero-padded, keeping the last six. 123 -> "000123".
QString NumFam6(int family);

// Volume letter -> two-digit volume number: "0" -> "00", "A" -> "01" ... "Z" -> "26";
// any other text is returned unchanged.
QString CodeVolume(QStringView letter);

// Restores a stored blazon line: characters at 0-based positions p with p % 4 == 0 or 3
// are mapped from AlphabetStockage to AlphabetTexte; the others are copied.
QString RetablirLigneBlason(QStringView stored);
// The inverse, used to write the stored form.
QString BrouillerLigneBlason(QStringView plain);

} // namespace armorist::text
