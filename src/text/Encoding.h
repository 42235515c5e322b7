#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace armorist::text {

// Content files are French text: UTF-8 or UTF-16 when a byte-order mark says so,
// Windows-1252 otherwise. The BOM itself is not part of the text.
QString decodeContent(QByteArrayView bytes);

QString fromWindows1252(QByteArrayView bytes);

// Characters that Windows-1252 cannot hold become '?'.
QByteArray toWindows1252(QStringView text);

} // namespace armorist::text
