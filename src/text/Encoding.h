#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>

namespace armorist::text {

// Content files are French text: UTF-8 or UTF-16 when a byte-order mark says so,
// Windows-1252 otherwise. The BOM itself is not part of the text.
QString decodeContent(QByteArrayView bytes);
// No byte-order mark names another encoding.
bool isWindows1252(QByteArrayView bytes);

QString fromWindows1252(QByteArrayView bytes);

// The character of each Windows-1252 byte, for loops that decode as they go.
extern const std::array<char16_t, 256> windows1252Chars;

// Characters that Windows-1252 cannot hold become the replacement.
QByteArray toWindows1252(QStringView text, char replacement = '?');

} // namespace armorist::text
