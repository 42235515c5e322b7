/*
 * Builds one table of blazon words and number words, each coded from its position in the table. It
 * then turns blazon and ornament texts into entry indexes and those into coded strings. Texts are
 * first split into candidate words; code() looks each one up and pulls in a number standing just
 * before a known word.
 */
#include "database/BlazonDictionary.h"

#include "database/WordCodes.h"

#include "text/CharTables.h"

namespace armorist::content {

BlazonDictionary::BlazonDictionary()
{
    for (const LexiconWord &w : blazonLexicon()) {
        Kind kind = Kind::Main;
        if (w.dictionary == WordDictionary::Term)
            kind = Kind::Term;
        else if (w.dictionary == WordDictionary::MainAndTerm)
            kind = Kind::MainAndTerm;
        // The index is taken before the push and used both as the hash value and for the code, so
        // lexicon words get codes in lexicon order and number words continue after them. A word
        // repeated in the lexicon keeps all its entries, but lookup finds only the last one
        // inserted.
        m_byWord.insert(w.word.toLower(), int(m_entries.size()));
        m_entries.push_back({w.word, wordCode(int(m_entries.size()), 2), kind});
    }
    for (const NumberWord &n : numberWords()) {
        // The spelled word and its numeral lead to the same entry, so both code alike.
        m_byNumber.insert(n.word, int(m_entries.size()));
        m_byNumber.insert(QString::number(n.value), int(m_entries.size()));
        m_entries.push_back({n.word, wordCode(int(m_entries.size()), 2), Kind::Number, n.value});
    }
}

int BlazonDictionary::indexOf(QStringView word, bool termsOnly) const
{
    const int i = m_byWord.value(word.toString().toLower(), -1);
    // With termsOnly, a word found only in the main dictionary counts as unknown.
    if (i < 0 || (termsOnly && !inTerms(m_entries[std::size_t(i)])))
        return -1;
    return i;
}

int BlazonDictionary::findNumber(QStringView word) const
{
    return m_byNumber.value(word.toString().toLower(), -1);
}

std::vector<int> BlazonDictionary::code(const std::vector<QString> &words, bool termsOnly) const
{
    std::vector<int> codes;
    std::vector<bool> used(words.size(), false);
    for (std::size_t k = 0; k < words.size(); ++k) {
        const int entry = indexOf(words[k], termsOnly);
        if (entry < 0)
            continue;
        used[k] = true;
        // Only a word that no dictionary took can qualify the next one.
        if (k > 0 && !used[k - 1]) {
            // For example, if "trois" is known only as a number, "trois merlettes" codes to the
            // number entry and then merlettes; a number not followed by a known word is dropped.
            const int number = findNumber(words[k - 1]);
            if (number >= 0) {
                codes.push_back(number);
                used[k - 1] = true;
            }
        }
        codes.push_back(entry);
    }
    return codes;
}

std::vector<int> BlazonDictionary::codeBlazon(const std::vector<BlazonToken> &tokens) const
{
    std::vector<QString> words;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const BlazonToken &t = tokens[i];
        if (!t.word)
            continue;
        // Brackets and surrounding spaces are stripped, and the expression is kept whole only when
        // more than one character remains.
        if (t.text.startsWith(u'<') && t.text.endsWith(u'>')) {
            const QString expression = t.text.mid(1, t.text.size() - 2).trimmed();
            if (expression.size() > 1)
                words.push_back(expression);
            continue;
        }
        // The last word of a text is kept only from two characters on.
        if (i + 1 == tokens.size() && t.text.size() < 2)
            continue;
        if (!text::estMotVide(t.text))
            words.push_back(t.text);
    }
    return code(words, false);
}

std::vector<int> BlazonDictionary::codeOrnament(QStringView text) const
{
    std::vector<QString> words;
    QString word;
    auto flush = [&] {
        if (word.size() >= 2 && !text::estMotVide(word))
            words.push_back(word);
        word.clear();
    };
    for (QChar c : text) {
        if (text::estSepBlason(c))
            flush();
        else
            word += c;
    }
    flush();
    // Unlike the blazon analysis, every word stays a candidate qualifier here; number words
    // are never terms, so the rule comes to the same.
    return code(words, true);
}

QString BlazonDictionary::codedText(const std::vector<int> &entries) const
{
    QString text;
    // Each code has two characters, so this is the final size.
    text.reserve(qsizetype(entries.size()) * 2);
    for (int e : entries)
        text += m_entries[std::size_t(e)].code;
    return text;
}

} // namespace armorist::content
