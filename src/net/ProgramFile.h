#pragma once

#include <QString>

namespace armorist::net {

// The running program's executable, with or without a QCoreApplication (the CLI and the tests
// fetch before, or without, creating one).
QString programFilePath();

} // namespace armorist::net
