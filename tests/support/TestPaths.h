#pragma once

#include <QString>

namespace armorist::testing {

// Folder of the fixtures of a test module: <source>/tests/<module>/fixtures/.
QString fixturePath(const QString &module, const QString &name);

} // namespace armorist::testing
