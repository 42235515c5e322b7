/*
 * Builds and queries an SQLite FTS5 table that serves as the reference index for the benchmark.
 * construire deletes any file at the path and creates the table. It then inserts one row per
 * family inside a single transaction and optimizes the index once the transaction is committed.
 * The constructor opens a built file read-only. A Query prepares and binds its MATCH statement
 * once, and each run resets and steps it to collect the rowids. The verifier, executer and
 * preparer helpers turn every SQLite failure into std::runtime_error. A Query copies the index's
 * raw handle, so the index must outlive every Query made from it.
 */
#include "FtsIndex.h"

#include "base/Database.h"
#include "search/FamilyInfo.h"

#include <sqlite3.h>

#include <QFile>

#include <array>
#include <memory>
#include <stdexcept>

namespace armorist::bench {

namespace {

struct StatementFinalizer
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

void verifier(sqlite3 *db, int status, const char *what)
{
    // SQLITE_DONE and SQLITE_ROW count as success so that the same check also serves the results
    // of sqlite3_step.
    if (status != SQLITE_OK && status != SQLITE_DONE && status != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

void executer(sqlite3 *db, const char *sql)
{
    verifier(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql);
}

Statement preparer(sqlite3 *db, const QByteArray &sql)
{
    sqlite3_stmt *statement = nullptr;
    // The length is passed explicitly, and since the tail pointer is null only the first statement
    // in sql is compiled.
    verifier(db, sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr),
             sql.constData());
    return Statement(statement);
}

// The ornaments that the comment of a blazon record ends with, in their order of writing.
struct Exterieur
{
    QString commentaire;
    QString cimier;
    QString supports;
    QString devise;
};

// Cuts the ornaments off the end of the comment, searching for the markers from the last one to
// the first. For example, "Ancienne. Cimier : un lion. Devise : HONNEUR" gives devise "HONNEUR",
// then cimier "un lion", and leaves commentaire "Ancienne". Both "Supports" and "Tenants" fill the
// supports field.
Exterieur decouper(const QString &comment)
{
    static const std::array<QString, 4> marques{
        QStringLiteral(". Cimier : "), QStringLiteral(". Supports : "),
        QStringLiteral(". Tenants : "), QStringLiteral(". Devise : ")};
    Exterieur e;
    qsizetype fin = comment.size();
    // From the last piece to the first, each cut shortens the rest.
    for (qsizetype m = qsizetype(marques.size()) - 1; m >= 0; --m) {
        // The search starts just before fin, so an earlier marker is only looked for in the text
        // that the later ones left.
        const qsizetype at = comment.lastIndexOf(marques[std::size_t(m)], fin - 1);
        if (at < 0)
            continue;
        const QString piece = comment.mid(at + marques[std::size_t(m)].size(),
                                          fin - at - marques[std::size_t(m)].size());
        (m == 0 ? e.cimier : m == 3 ? e.devise : e.supports) = piece;
        fin = at;
    }
    e.commentaire = comment.left(fin);
    return e;
}

void lier(sqlite3_stmt *statement, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
    // the function returns.
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

} // namespace

void FtsIndex::construire(base::Database &db, const QString &path)
{
    // Removing the old file lets CREATE VIRTUAL TABLE start from an empty database.
    QFile::remove(path);
    sqlite3 *handle = nullptr;
    const int status = sqlite3_open(QFile::encodeName(path).constData(), &handle);
    // The owner closes the handle on every exit, including a failed open, since sqlite3_open can
    // hand back a handle even when it fails.
    const std::unique_ptr<sqlite3, int (*)(sqlite3 *)> owner(handle, sqlite3_close);
    verifier(handle, status, "open");
    // Journaling and syncing are turned off to speed up this bulk build.
    executer(handle, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;");
    // prefix = '2 3' adds prefix indexes for 2- and 3-character prefixes, which serve wildcard
    // terms such as ker*.
    executer(handle, "CREATE VIRTUAL TABLE familles USING fts5(nom, blason, commentaire, cimier, "
                     "supports, devise, armorial, pays, "
                     "tokenize = 'unicode61 remove_diacritics 0 tokenchars ''-''', "
                     "prefix = '2 3')");
    // A single transaction wraps all the inserts, so the rows are committed together.
    executer(handle, "BEGIN");
    const Statement insert = preparer(handle, "INSERT INTO familles(rowid, nom, blason, "
                                              "commentaire, cimier, supports, devise, armorial, "
                                              "pays) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const base::Base &b = db.base;
    for (int f = 0; f < b.nbFamilles; ++f) {
        const search::Txtresu fiche = search::FicheFamille(f, b, db.catalogue, db.chunks);
        const Exterieur e = decouper(fiche.com);
        // "FR10" -> "FR 10": each two-character code is a token.
        QString pays;
        const QStringView codes = b.tsFamPays.value(f);
        // Characters are taken two at a time, and an odd last character is dropped: "FR10" becomes
        // "FR 10 " and is then trimmed.
        for (qsizetype i = 0; i + 1 < codes.size(); i += 2)
            pays += codes.mid(i, 2) + u' ';
        sqlite3_bind_int(insert.get(), 1, f);
        lier(insert.get(), 2, fiche.nom);
        lier(insert.get(), 3, fiche.bla);
        lier(insert.get(), 4, e.commentaire);
        lier(insert.get(), 5, e.cimier);
        lier(insert.get(), 6, e.supports);
        lier(insert.get(), 7, e.devise);
        // The armorial column gets the first two characters of the family's reference.
        lier(insert.get(), 8, b.tsFamRef.value(f).left(2).toString());
        lier(insert.get(), 9, pays.trimmed());
        verifier(handle, sqlite3_step(insert.get()), "insert");
        // Resetting lets the same statement run again, and all nine parameters are bound again on
        // the next pass.
        sqlite3_reset(insert.get());
    }
    executer(handle, "COMMIT");
    // 'optimize' merges the index segments into one, once all rows are committed.
    executer(handle, "INSERT INTO familles(familles) VALUES ('optimize')");
}

FtsIndex::FtsIndex(const QString &path)
{
    const int status =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    if (status != SQLITE_OK) {
        // m_db is null only when SQLite could not allocate a handle, and closing a null handle
        // does nothing.
        const std::string why = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw std::runtime_error("cannot open " + path.toStdString() + ": " + why);
    }
}

FtsIndex::~FtsIndex()
{
    sqlite3_close(m_db);
}

const char *FtsIndex::version()
{
    return sqlite3_libversion();
}

FtsIndex::Query::Query(const FtsIndex &index, const QString &match, const QString &where)
    : m_db(index.m_db)
{
    QByteArray sql = "SELECT rowid FROM familles WHERE familles MATCH ?";
    if (!where.isEmpty())
        sql += " AND (" + where.toUtf8() + ')';
    sql += " ORDER BY rowid";
    Statement statement = preparer(m_db, sql);
    lier(statement.get(), 1, match);
    // Ownership passes to the Query, whose destructor finalizes the statement.
    m_statement = statement.release();
}

FtsIndex::Query::~Query()
{
    sqlite3_finalize(m_statement);
}

std::vector<int> FtsIndex::Query::run() const
{
    // Resetting lets run be called repeatedly, and the bound match text stays in place across the
    // reset.
    sqlite3_reset(m_statement);
    std::vector<int> familles;
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(m_statement)) == SQLITE_ROW)
        familles.push_back(sqlite3_column_int(m_statement, 0));
    // The loop stops on SQLITE_DONE or on an error, and an error throws here.
    verifier(m_db, status, "search");
    return familles;
}

} // namespace armorist::bench
