/*
 * Builds a fixture file path under the source directory fixed at build time.
 */
#include "TestPaths.h"

namespace armorist::testing {

QString fixturePath(const QString &module, const QString &name)
{
    return QStringLiteral(ARMORIST_SOURCE_DIR "/tests/") + module + QStringLiteral("/fixtures/") +
           name;
}

} // namespace armorist::testing
