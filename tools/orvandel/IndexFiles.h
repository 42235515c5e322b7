#pragma once

#include "orvandel/ArmorialModel.h"

#include <QString>

namespace armorist::content {

// Writes zaN1.txt, zaN2.txt, zaN3.txt, zaO1.txt, zaO2.txt, zaL1.txt and zaL2.txt into folder.
void writeIndexFiles(const QString &folder, const GeneralArmorial &armorial);

} // namespace armorist::content
