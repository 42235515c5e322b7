#pragma once

#include "orvandel/ArmorialModel.h"

#include <QString>

namespace armorist::content {

// Writes the HTML pages that the names, classes and communities views of the pages tab can
// open, under folder (the General Armorial folder): noms3/00/, regions3/<rr>/,
// registres3/<gg>/, cl3/ and co3/. Returns the number of pages written.
int writeArmorialPages(const QString &folder, const GeneralArmorial &armorial);

} // namespace armorist::content
