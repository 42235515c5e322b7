/*
 * Builds the drawing-search files from every fifth armorial entry: one catalogue line per drawing,
 * a table of two-character word codes, and a lower-case word list for the picker. Blazons are cut
 * into words by drawingWords and stop words are dropped. The remaining sorted vocabulary is
 * numbered in order, so a word's code is its rank. Each catalogue line carries the concatenated
 * codes of its blazon's words, and all three files are written in Windows-1252.
 */
#include "orvandel/DrawingExamples.h"

#include "help/ContentFiles.h"

#include <QHash>

#include <stdexcept>

namespace armorist::content {

namespace {

// One drawing in five of the armorial makes a catalogue of a few hundred.
constexpr int catalogueStep = 5;

// Words that every blazon has; the search needs no code for them.
const QStringList &stopWords()
{
    static const QStringList words{
        QStringLiteral("AU"),   QStringLiteral("AUX"),    QStringLiteral("ACC"),
        QStringLiteral("AVEC"), QStringLiteral("UN"),     QStringLiteral("UNE"),
        QStringLiteral("DE"),   QStringLiteral("DU"),     QStringLiteral("DES"),
        QStringLiteral("EN"),   QStringLiteral("LA"),     QStringLiteral("LE"),
        QStringLiteral("LES"),  QStringLiteral("ET"),     QStringLiteral("ENTRE"),
        QStringLiteral("TOUT"), QStringLiteral("SUR"),    QStringLiteral("POUR"),
        QStringLiteral("MAIS"), QStringLiteral("CHACUN"), QStringLiteral("CHACUNE")};
    return words;
}

// Base-36 in two characters, which allows 36 × 36 = 1296 words: rank 10 gives "0A", rank 37 gives
// "11". Any larger vocabulary throws instead of producing longer codes.
QString wordCode(qsizetype rank)
{
    static const QString digitsAndLetters = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const qsizetype base = digitsAndLetters.size();
    if (rank >= base * base)
        throw std::logic_error("too many drawing words for two-character codes");
    return QString(digitsAndLetters[rank / base]) + digitsAndLetters[rank % base];
}

QString comment(const GeneralArmorial &armorial, const ArmorialEntry &entry)
{
    return armorial.registers[std::size_t(entry.reg)].label % QStringLiteral(", folio ") %
           QString::number(entry.folio) % QStringLiteral(", n° ") % QString::number(entry.number);
}

} // namespace

QStringList drawingWords(const QString &text)
{
    static const QString separators = QStringLiteral(" !\"'(),./:;?[]{}");
    QStringList words;
    QString word;
    // The appended space ensures the last word is flushed by the separator branch.
    const QString upper = text.toUpper() + u' ';
    for (QChar c : upper) {
        if (!separators.contains(c)) {
            word += c;
            continue;
        }
        // Single-character pieces are dropped: "D'OR" yields only "OR".
        if (word.size() >= 2)
            words << word;
        word.clear();
    }
    return sortedDistinct(words);
}

int writeDrawingExamples(const QString &outRoot, const GeneralArmorial &armorial)
{
    std::vector<const ArmorialEntry *> drawings;
    // Entries 0, 5, 10, … are used, so 1000 entries give 200 drawings.
    for (std::size_t i = 0; i < armorial.entries.size(); i += catalogueStep)
        drawings.push_back(&armorial.entries[i]);

    QStringList allWords;
    for (const ArmorialEntry *entry : drawings)
        allWords << drawingWords(entry->blazon);
    QStringList vocabulary;
    // Codes are ranks in this sorted order, so adding a word shifts the codes of every word that
    // sorts after it.
    for (const QString &word : sortedDistinct(allWords)) {
        if (!stopWords().contains(word))
            vocabulary << word;
    }
    QHash<QString, QString> codeOf;
    QStringList codeLines;
    QStringList pickerWords;
    for (qsizetype k = 0; k < vocabulary.size(); ++k) {
        const QString code = wordCode(k);
        codeOf.insert(vocabulary[k], code);
        codeLines << code % vocabulary[k];
        pickerWords << vocabulary[k].toLower();
    }

    QStringList lines;
    for (const ArmorialEntry *entry : drawings) {
        QString codes;
        // Stop words have no code. QHash::value returns an empty QString for them, so they add
        // nothing.
        for (const QString &word : drawingWords(entry->blazon))
            codes += codeOf.value(word);
        // The image code is followed directly by the name, with no separator, then '¤'-separated
        // fields. The codes field splits into two-character codes.
        lines << entry->imageCode % entry->name % u'¤' % comment(armorial, *entry) % u'¤' %
                     entry->blazon % u'¤' % codes;
    }

    const QString folder = outRoot % QStringLiteral("/integral/armorist/dessins/");
    writeWindows1252Lines(folder % QStringLiteral("blasons.txt"), lines);
    writeWindows1252Lines(folder % QStringLiteral("codesmots.txt"), codeLines);
    writeWindows1252Lines(folder % QStringLiteral("motslst.txt"), sortedDistinct(pickerWords));
    return int(drawings.size());
}

} // namespace armorist::content
