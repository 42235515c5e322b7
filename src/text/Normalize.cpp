/*
 * Converts between the text forms of the base: accent folding to capitals, base-129 family numbers
 * and their three-character posting lists, six-digit and two-digit volume codes, and the
 * positional swap between stored and plain blazon lines. Digit lookups use a 64 KB table built
 * once on first use. A 256-entry byte table is derived from it through windows1252Chars, so byte
 * posting lists decode without first becoming text. Both decoders count a non-digit as 0, so
 * Windows-1252 content gives the same numbers either way.
 */
#include "text/Normalize.h"

#include "text/CharTables.h"
#include "text/Encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace armorist::text {

namespace {

// Three digits cover 0 .. 129^3 - 1 = 2 146 688.
constexpr int base = 129;

// Value of every digit of ChiffresBase129 by its UTF-16 code, -1 for other characters. All
// digits lie in the BMP; a table of every UTF-16 unit (64 KB, of which posting lists touch a
// few lines) answers without a branch, the Windows-1252 letters of 0x80-0x9F included.
struct DigitValues
{
    // Marks a UTF-16 unit with no digit value; operator() turns it into -1.
    static constexpr std::uint8_t aucun = 0xFF;
    std::array<std::uint8_t, 0x10000> valeurs{};
    DigitValues()
    {
        // The fill comes first so that every unit not written by the loop reads as aucun; if a
        // code appears twice in ChiffresBase129, the later index wins.
        valeurs.fill(aucun);
        for (qsizetype i = 0; i < ChiffresBase129.size(); ++i)
            valeurs[ChiffresBase129[i].unicode()] = std::uint8_t(i);
    }
    int operator()(QChar c) const
    {
        const std::uint8_t v = valeurs[c.unicode()];
        return v == aucun ? -1 : int(v);
    }
};

// A function-local static: the table is built once, on the first call, and C++ makes that
// initialization thread-safe.
const DigitValues &digitValues()
{
    static const DigitValues values;
    return values;
}

// Value of every Windows-1252 byte as a digit, -1 for the others.
const std::array<int, 256> &byteDigitValues()
{
    // Built from digitValues(), so a byte gets the digit of the character it stands for in
    // Windows-1252, the same value the text decoder gives after decoding.
    static const std::array<int, 256> values = [] {
        std::array<int, 256> byDigit{};
        for (std::size_t byte = 0; byte < byDigit.size(); ++byte)
            byDigit[byte] = digitValues()(QChar(windows1252Chars[byte]));
        return byDigit;
    }();
    return values;
}

// Only positions 0, 3, 4, 7, 8, 11 … are looked up: in "ABCDEFGH" only A, D, E and H can change. A
// character absent from from is kept. With a repeated character, indexOf takes the first.
QString substitute(QStringView line, QStringView from, QStringView to)
{
    QString out = line.toString();
    for (qsizetype p = 0; p < out.size(); ++p) {
        if (p % 4 != 0 && p % 4 != 3)
            continue;
        // to is read at from's index, so it must be at least as long as from.
        const qsizetype j = from.indexOf(out[p]);
        if (j >= 0)
            out[p] = to[j];
    }
    return out;
}

} // namespace

// a-z are shifted straight to A-Z. Other characters are looked up in TableAccentsSource and
// replaced by the character at the same index in TableAccentsCible; anything else, digits
// included, is kept.
QString DesaccentuerMaj(QStringView text)
{
    QString out = text.toString();
    for (QChar &c : out) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - (u'a' - u'A'));
            continue;
        }
        const qsizetype j = TableAccentsSource.indexOf(c);
        if (j >= 0)
            c = TableAccentsCible[j];
    }
    return out;
}

// Horner's rule, one multiplication by 129 per character and no length limit: "010" gives (0 · 129
// + 1) · 129 + 0 = 129.
int DecodeNumFam(QStringView text)
{
    const DigitValues &values = digitValues();
    int number = 0;
    for (QChar c : text) {
        const int digit = values(c);
        number = number * base + (digit < 0 ? 0 : digit);
    }
    return number;
}

// Split by division: 130 / 16641 = 0, (130 / 129) % 129 = 1, 130 % 129 = 1, so the digits 0, 1, 1
// give "011". The range is required by Q_ASSERT.
QString CodeNumFam(int family)
{
    Q_ASSERT(family >= 0 && family < base * base * base);
    QString code(3, Qt::Uninitialized);
    code[0] = ChiffresBase129[family / (base * base)];
    code[1] = ChiffresBase129[(family / base) % base];
    code[2] = ChiffresBase129[family % base];
    return code;
}

std::vector<int> decodePostings(QStringView postings)
{
    std::vector<int> families;
    families.reserve(std::size_t(postings.size() / 3));
    // i + 3 <= size keeps only whole groups: 7 characters give two families, and the last
    // character is left out.
    for (qsizetype i = 0; i + 3 <= postings.size(); i += 3)
        families.push_back(DecodeNumFam(postings.mid(i, 3)));
    return families;
}

std::vector<int> decodePostings(QByteArrayView postings)
{
    const std::array<int, 256> &values = byteDigitValues();
    std::vector<int> families;
    families.reserve(std::size_t(postings.size() / 3));
    // Read as unsigned char so that bytes 0x80-0xFF index the table at 128..255.
    const auto *p = reinterpret_cast<const unsigned char *>(postings.data());
    for (qsizetype i = 0; i + 3 <= postings.size(); i += 3) {
        int number = 0;
        for (qsizetype k = i; k < i + 3; ++k)
            number = number * base + std::max(values[p[k]], 0);
        families.push_back(number);
    }
    return families;
}

// Nothing sorts or checks the numbers: the list keeps the order it is given.
QString encodePostings(const std::vector<int> &families)
{
    QString postings;
    postings.reserve(qsizetype(families.size()) * 3);
    for (int family : families)
        postings += CodeNumFam(family);
    return postings;
}

// Five zeros are prefixed and the last six characters kept: 123 gives "00000123", then "000123";
// 1234567 gives "234567".
QString NumFam6(int family)
{
    return QString(QStringLiteral("00000") + QString::number(family)).right(6);
}

// "0" is tested first because it lies outside A-Z. "C" gives 3, then "03"; "AB" or "c" come back
// as given.
QString CodeVolume(QStringView letter)
{
    if (letter == u"0")
        return QStringLiteral("00");
    if (letter.size() == 1 && letter[0] >= u'A' && letter[0] <= u'Z')
        return QString::number(letter[0].unicode() - u'A' + 1).rightJustified(2, u'0');
    return letter.toString();
}

QString RetablirLigneBlason(QStringView stored)
{
    return substitute(stored, AlphabetStockage, AlphabetTexte);
}

// The same position rule with the two alphabets swapped.
QString BrouillerLigneBlason(QStringView plain)
{
    return substitute(plain, AlphabetTexte, AlphabetStockage);
}

} // namespace armorist::text
