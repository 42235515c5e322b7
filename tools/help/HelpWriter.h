#pragma once

#include <QString>

namespace armorist::content {

// Writes the help pages (integral/armorist/aide/) and the heraldic dictionary (integral/dico/)
// under outRoot.
void writeHelpAndDictionary(const QString &outRoot);

} // namespace armorist::content
