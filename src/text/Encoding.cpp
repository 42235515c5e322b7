/*
 * Converts between bytes and text for content that is either marked Unicode or Windows-1252. The
 * table windows1252Chars, built at compile time, decodes one byte per unit. Its inverse, built on
 * the first call to toWindows1252, encodes one unit per byte. decodeContent and isWindows1252 both
 * choose between the two through QStringConverter::encodingForData.
 */
#include "text/Encoding.h"

#include <QStringDecoder>

#include <array>
#include <cstdint>
#include <vector>

namespace armorist::text {

namespace {

// Windows-1252 bytes 0x80-0x9F; the five undefined bytes map to the C1 controls, as Windows does.
constexpr std::array<char16_t, 32> cp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char16_t, 256> buildWindows1252Chars()
{
    std::array<char16_t, 256> chars{};
    for (std::size_t byte = 0; byte < chars.size(); ++byte)
        chars[byte] = byte >= 0x80 && byte <= 0x9F ? cp1252High[byte - 0x80] : char16_t(byte);
    return chars;
}

} // namespace

constinit const std::array<char16_t, 256> windows1252Chars = buildWindows1252Chars();

QString fromWindows1252(QByteArrayView bytes)
{
    // One byte gives exactly one UTF-16 unit, so the string is sized up front and filled in place.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (char byte : bytes)
        *out++ = windows1252Chars[static_cast<unsigned char>(byte)];
    return text;
}

QByteArray toWindows1252(QStringView text, char replacement)
{
    // The byte of every UTF-16 unit, -1 where Windows-1252 has none: one lookup a character.
    static const std::vector<std::int16_t> bytesOfUnits = [] {
        std::vector<std::int16_t> table(0x10000, -1);
        for (std::size_t byte = 0; byte < windows1252Chars.size(); ++byte)
            table[windows1252Chars[byte]] = std::int16_t(byte);
        return table;
    }();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (QChar c : text) {
        const std::int16_t byte = bytesOfUnits[c.unicode()];
        *out++ = byte < 0 ? replacement : char(byte);
    }
    return bytes;
}

bool isWindows1252(QByteArrayView bytes)
{
    // True whenever encodingForData recognises no Unicode encoding.
    return !QStringConverter::encodingForData(bytes);
}

QString decodeContent(QByteArrayView bytes)
{
    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*encoding);
        // A fresh decoder is made on each call, so no decoding state carries over between calls.
        return decoder.decode(bytes);
    }
    return fromWindows1252(bytes);
}

} // namespace armorist::text
