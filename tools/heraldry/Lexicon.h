#pragma once

#include "heraldry/Blazon.h"

#include <QString>

#include <vector>

// Every blazon word the generator can write, with the dictionary that codes it, and the
// heraldic classes that group them. The database gives each word its code.
namespace armorist::content {

using heraldry::numberWord;
using heraldry::numberWords;

enum class WordDictionary : quint8
{
    Main,        // main words: charges, ordinaries, partitions, "au naturel"
    Term,        // terms: tinctures, attitudes, lines, attributes
    MainAndTerm, // a main word also used in crests and supporters, which look up terms only
};

struct LexiconWord
{
    QString word;
    WordDictionary dictionary;
};

// Unique words, in a fixed order.
const std::vector<LexiconWord> &blazonLexicon();

struct HeraldicClass
{
    QString name;
    std::vector<QString> words; // each a word of blazonLexicon()
};

const std::vector<HeraldicClass> &heraldicClasses();

} // namespace armorist::content
