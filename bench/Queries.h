#pragma once

#include "base/Catalogue.h"
#include "base/PaysRegions.h"

#include <QString>
#include <QStringList>

#include <span>

namespace armorist::base {
class Database;
}

namespace armorist::search {
class Criteres;
}

namespace armorist::bench {

// One search typical of a researcher, as the assistant's criteria, with its nearest equivalent
// on an FTS5 table of the same families. The words come from the vocabulary of the generated
// content (armorist-make-content), so that every query finds families.
struct Query
{
    const char *label;
    const char *blazon = nullptr;
    const char *exclude = nullptr;
    const char *crest = nullptr;
    const char *supporters = nullptr;
    const char *motto = nullptr;
    const char *name = nullptr;
    const char *comment = nullptr;
    const char *addClass = nullptr;     // a class of the picker, every word ticked
    const char *excludeClass = nullptr; // idem, for the classes to exclude
    const char *armorials = nullptr;    // catalogue codes, comma-separated
    const char *places = nullptr;       // country or region codes, comma-separated
    bool strict = false;
    bool ignoreTinctures = false;
    // FTS5 MATCH expression; "{class}" stands for the OR of the class's words, "{places}" for
    // the country and region codes that the validation selected.
    const char *fts = nullptr;
    // Extra SQL condition on the FTS5 row, for what MATCH cannot say.
    const char *ftsWhere = nullptr;
};

std::span<const Query> queries();

// The query as armorist-cli search options, to reproduce it by hand.
QString description(const Query &query);

// The selection tables that queries change (armorials, countries and regions, class flags),
// saved once after loading and put back before each query.
class Selections
{
  public:
    explicit Selections(const base::Database &db);
    void restore(base::Database &db) const;

  private:
    base::SelectionTable m_tabArmR;
    base::PaysRegions m_paysRegions;
    QStringList m_sousClassesA;
    QStringList m_sousClassesE;
};

// Sets the criteria and the selection tables of the query. Throws std::runtime_error when a
// class, an armorial or a place does not exist in the loaded content.
void appliquer(const Query &query, base::Database &db, search::Criteres &criteres);

// The FTS5 MATCH expression of the query, with its class and places expanded; read after the
// query has been validated once (the selected places are known then).
QString ftsMatch(const Query &query, const base::Database &db);

} // namespace armorist::bench
