#pragma once

#include <QString>

// Word codes: fixed-length keys over characters that no case folding can confuse.
namespace armorist::content {

// How many codes of `width` characters exist.
int codeCapacity(int width);

// The code number `index` (0 .. codeCapacity(width) - 1), most significant character first.
// wordCode(0, 2) == "00", wordCode(47, 2) == "11".
QString wordCode(int index, int width);

} // namespace armorist::content
