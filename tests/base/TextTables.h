#pragma once

#include "text/TextTable.h"

#include <QStringList>

namespace armorist::testing {

// A table holding these lines, in order.
text::TextTable table(const QStringList &lines);

// The lines of a table, for comparing with a list.
QStringList lines(const text::TextTable &t);

} // namespace armorist::testing
