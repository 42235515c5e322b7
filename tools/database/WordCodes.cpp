/*
 * Gives words fixed-width codes by writing their index in base N, where N is the length of the
 * codeCharacters alphabet. codeCapacity bounds the indexes that wordCode accepts.
 */
#include "database/WordCodes.h"

#include <QStringView>

#include <stdexcept>

namespace armorist::content {

namespace {

// No lower case (lookups ignore case) and none of the record separators "$", "¤", "§".
constexpr QStringView codeCharacters = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ#%&+=@^_~";

} // namespace

int codeCapacity(int width)
{
    // N raised to the power width; a width of 0 gives 1.
    int capacity = 1;
    for (int i = 0; i < width; ++i)
        capacity *= int(codeCharacters.size());
    return capacity;
}

QString wordCode(int index, int width)
{
    if (index < 0 || index >= codeCapacity(width))
        throw std::out_of_range("more words than codes of this width");
    const int base = int(codeCharacters.size());
    QString code(width, Qt::Uninitialized);
    // Fills from the last character toward the first. With N characters, index N + 2 at width 2
    // gives "12".
    for (int i = width - 1; i >= 0; --i) {
        code[i] = codeCharacters[index % base];
        index /= base;
    }
    return code;
}

} // namespace armorist::content
