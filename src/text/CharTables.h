#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <array>

namespace armorist::text {

// Word separators of blazon, crest, supporter, class and drawing criteria.
bool estSepBlason(QChar c);
// Word separators of name, motto and comment criteria: as above, but '?' is a wildcard there.
bool estSepNoms(QChar c);

// Whether a typed character passes the key filter of the name and word boxes (EdKP):
// backspace, tab, space, "'", "*", "-", ".", "A"-"Z", "[", "]", "a"-"z" and the small accented
// letters of French words. Digits, other punctuation and control characters do not.
bool ToucheAdmise(QChar c);

// The 25 stop words, in their fixed order.
extern const std::array<QStringView, 25> MotsVides;
// True when the full lower-case form of the word equals a stop word.
bool estMotVide(QStringView word);

// The 16 tincture words, in their fixed order ("au naturel" last).
extern const std::array<QStringView, 16> Emaux;

// Accented letters and their plain capitals, paired by position (53 each).
extern const QStringView TableAccentsSource;
extern const QStringView TableAccentsCible;

// Digits of compact family numbers: a digit's value is its position (129 digits).
extern const QStringView ChiffresBase129;

// The two alphabets of stored blazon lines: a character of AlphabetStockage at index j
// stands for the character of AlphabetTexte at the same index (155 each, same set).
extern const QStringView AlphabetStockage;
extern const QStringView AlphabetTexte;

} // namespace armorist::text
