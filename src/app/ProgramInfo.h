#pragma once

#include "text/TextTable.h"

#include <QString>
#include <QStringView>

namespace armorist::app {

// The program's version as four decimal numbers, padded with zeros: "0.1.0" → "0.1.0.0".
QString programVersion();
QString fourPartVersion(QStringView version);

// The version that the server's version list gives for key. Each line is a key, "/", and a
// version; the first line whose key equals `key` wins, and no such line gives an empty text.
// {"atlas/2.0", "armorist/1.4.2.0"} → "1.4.2.0"; a line "armorist" (no slash) never matches.
QString serverVersion(const text::TextTable &lines, QStringView key);

} // namespace armorist::app
