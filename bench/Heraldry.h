#pragma once

#include <QString>

namespace armorist::base {
class Database;
}

namespace armorist::bench {

// Reads the blazon of every family of the base and draws a sample of them: the share read with
// no word left over, the share whose model blazons back to the same text, and the median time
// of reading and painting one shield at two sizes. Writes the figures as JSON to path.
void mesurerHeraldique(base::Database &db, const QString &path);

} // namespace armorist::bench
