#pragma once

#include "heraldry/Arms.h"

#include <QList>
#include <QString>

#include <vector>

// The French blazon of a model of arms.
namespace armorist::heraldry {

struct NumberWord
{
    QString word; // "deux"
    int value;    // 2
};

// "deux" to "seize". "un" and "une" are stop words and have no entry.
const std::vector<NumberWord> &numberWords();
QString numberWord(int value);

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

} // namespace armorist::heraldry
