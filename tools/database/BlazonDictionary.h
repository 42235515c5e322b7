#pragma once

#include "heraldry/Blazon.h"
#include "heraldry/RandomArms.h"
#include "heraldry/Lexicon.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <vector>

// The blazon words with their two-character codes: main words (PM), terms (TM) and number
// words (NB) in one code space, since a coded blazon mixes them. Also codes texts the way the
// search analyses them, so that the stored codes and a typed query meet.
namespace armorist::content {

class BlazonDictionary
{
  public:
    enum class Kind : quint8
    {
        Main,
        Term,
        MainAndTerm,
        Number
    };
    struct Entry
    {
        QString word;
        QString code;
        Kind kind;
        int value = 0; // numbers only
    };

    BlazonDictionary();

    const std::vector<Entry> &entries() const { return m_entries; }
    bool inMain(const Entry &e) const
    {
        return e.kind == Kind::Main || e.kind == Kind::MainAndTerm;
    }
    bool inTerms(const Entry &e) const
    {
        return e.kind == Kind::Term || e.kind == Kind::MainAndTerm;
    }

    // Entry indexes of the words of a blazon, in order, as the blazon-word analysis sees them:
    // stop words dropped, "<...>" expressions whole, main words then terms, and a number word
    // (or numeral) that no dictionary knows, directly before a known word, coded just before it.
    // "D'azur à trois merlettes d'or" -> azur, trois, merlettes, or.
    std::vector<int> codeBlazon(const std::vector<BlazonToken> &tokens) const;

    // The same for a crest or supporters text, which the search looks up in the terms only.
    // "deux lions d'or" -> deux, lions, or.
    std::vector<int> codeOrnament(QStringView text) const;

    // The entry of a word of the main or term dictionary, case ignored; -1 when unknown.
    int indexOf(QStringView word, bool termsOnly = false) const;

    // The concatenated codes.
    QString codedText(const std::vector<int> &entries) const;

  private:
    int findNumber(QStringView word) const;
    std::vector<int> code(const std::vector<QString> &words, bool termsOnly) const;

    std::vector<Entry> m_entries;
    QHash<QString, int> m_byWord;   // lower-case word -> entry
    QHash<QString, int> m_byNumber; // numeral or number word -> entry
};

} // namespace armorist::content
