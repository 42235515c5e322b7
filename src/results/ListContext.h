#pragma once

#include <QString>

#include <functional>

namespace armorist::base {
class Database;
}
namespace armorist::search {
class Search;
}

namespace armorist::results {

// Row n of the language table in the current language. Read when a text is shown, so that it
// follows a change of language.
using Textes = std::function<QString(int row)>;

// What the family lists and the results page read: the loaded database (its blazon chunks fill
// on first use and its selection tables change), the last search and the interface texts.
struct ContexteResultats
{
    base::Database *db = nullptr;
    search::Search *search = nullptr;
    Textes texte;
};

} // namespace armorist::results
