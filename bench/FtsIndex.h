#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct sqlite3;

namespace armorist::base {
class Database;
}

namespace armorist::bench {

// The reference engine: an SQLite FTS5 table of the same families, one row per family (rowid =
// family number) with the decoded texts that the searches read: name, blazon, comment, and the
// crest, supporters and motto taken from the comment, plus the armorial and country codes as
// tokens. Tokens keep their accents, as the program's dictionaries do.
class FtsIndex
{
  public:
    // Writes a new database at path from the loaded content; fetches every blazon chunk.
    // Throws std::runtime_error on an SQLite error.
    static void construire(base::Database &db, const QString &path);

    // Opens an existing database read-only. Throws std::runtime_error when it cannot.
    explicit FtsIndex(const QString &path);
    ~FtsIndex();
    FtsIndex(const FtsIndex &) = delete;
    FtsIndex &operator=(const FtsIndex &) = delete;

    struct Result
    {
        std::vector<int> familles; // ascending
        QStringList noms;          // same order
    };

    // The SQLite library version, for the report.
    static const char *version();

    // SELECT rowid, nom ... WHERE familles MATCH match [AND where] ORDER BY rowid.
    Result chercher(const QString &match, const QString &where = {}) const;

  private:
    sqlite3 *m_db = nullptr;
};

} // namespace armorist::bench
