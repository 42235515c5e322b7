#pragma once

#include <QString>

namespace armorist::content {

// Writes the General Armorial under outRoot/integral/orvandel/ (the seven index files, the
// pages of the names, classes and communities views, the drawings of jpgmod/ and jpgorig/)
// and the drawing-example catalogue under outRoot/integral/armorist/dessins/. The same seed
// gives the same tree.
void writeGeneralArmorial(const QString &outRoot, quint32 seed);

} // namespace armorist::content
