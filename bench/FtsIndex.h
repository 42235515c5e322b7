#pragma once

#include <QString>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace armorist::base {
class Database;
}

namespace armorist::bench {

// The reference engine: an SQLite FTS5 table of the same families, one row per family (rowid =
// family number) with the decoded texts that the searches read: name, blazon, comment, and the
// crest, supporters and motto taken from the comment, plus the armorial and country codes as
// tokens. Tokens keep their accents and their hyphens ("contre-hermine" is one word), as the
// program's dictionaries do.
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

    // The SQLite library version, for the report.
    static const char *version();

    // SELECT rowid FROM familles WHERE familles MATCH match [AND where] ORDER BY rowid, the
    // bare index: prepared once, run as often as needed.
    class Query
    {
      public:
        Query(const FtsIndex &index, const QString &match, const QString &where = {});
        ~Query();
        Query(const Query &) = delete;
        Query &operator=(const Query &) = delete;

        // The families found, ascending.
        std::vector<int> run() const;

      private:
        sqlite3 *m_db;
        sqlite3_stmt *m_statement = nullptr;
    };

  private:
    sqlite3 *m_db = nullptr;
};

} // namespace armorist::bench
