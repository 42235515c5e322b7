#include "text/Normalize.h"

#include "text/CharTables.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace armorist::text {

namespace {

constexpr int base = 129;

// Value of every digit of ChiffresBase129 by its UTF-16 code, -1 for other characters.
// All digits lie in the BMP, most below U+0100; the few above (the Windows-1252 letters of
// 0x80-0x9F) are found by a binary search of their sorted list: posting lists are full of them.
struct DigitValues
{
    std::array<int, 256> latin{};
    std::vector<std::pair<char16_t, int>> autres;
    DigitValues()
    {
        latin.fill(-1);
        for (qsizetype i = 0; i < ChiffresBase129.size(); ++i) {
            const char16_t c = ChiffresBase129[i].unicode();
            if (c < 256)
                latin[c] = int(i);
            else if (std::none_of(autres.begin(), autres.end(),
                                  [c](const auto &a) { return a.first == c; }))
                autres.emplace_back(c, int(i));
        }
        std::sort(autres.begin(), autres.end());
    }
    int operator()(QChar c) const
    {
        if (c.unicode() < 256)
            return latin[c.unicode()];
        const auto it = std::lower_bound(autres.begin(), autres.end(),
                                         std::pair<char16_t, int>(c.unicode(), -1));
        return it != autres.end() && it->first == c.unicode() ? it->second : -1;
    }
};

const DigitValues &digitValues()
{
    static const DigitValues values;
    return values;
}

QString substitute(QStringView line, QStringView from, QStringView to)
{
    QString out = line.toString();
    for (qsizetype p = 0; p < out.size(); ++p) {
        if (p % 4 != 0 && p % 4 != 3)
            continue;
        const qsizetype j = from.indexOf(out[p]);
        if (j >= 0)
            out[p] = to[j];
    }
    return out;
}

} // namespace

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
    for (qsizetype i = 0; i + 3 <= postings.size(); i += 3)
        families.push_back(DecodeNumFam(postings.mid(i, 3)));
    return families;
}

QString encodePostings(const std::vector<int> &families)
{
    QString postings;
    postings.reserve(qsizetype(families.size()) * 3);
    for (int family : families)
        postings += CodeNumFam(family);
    return postings;
}

QString NumFam6(int family)
{
    return QString(QStringLiteral("00000") + QString::number(family)).right(6);
}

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

QString BrouillerLigneBlason(QStringView plain)
{
    return substitute(plain, AlphabetTexte, AlphabetStockage);
}

} // namespace armorist::text
