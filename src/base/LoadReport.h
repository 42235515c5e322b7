#pragma once

#include "net/Fetcher.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace armorist::base {

// Lines of one table that were not taken as they stood, for one reason.
struct LoadIssue
{
    QString table; // "bases/ARX104", "AR", "zaO2.txt" ...
    QString reason;
    qsizetype count = 0;
    qsizetype firstLine = -1; // 0-based line (or record of a tag) of the first occurrence
    bool skipped = true;      // false: the line was kept with empty or shortened fields
};

struct TableCount
{
    QString table;
    qsizetype lines = 0;
};

// What loading met on its way: lines skipped or kept in a repaired form, fetches that failed,
// why loading stopped (if it did), and how long it took. Printed by the command-line info.
class LoadReport
{
  public:
    // A line that was left out.
    void skip(const QString &table, const QString &reason, qsizetype line);
    // A line that was kept although some of its fields were missing or malformed: dropping it
    // would shift the line numbers that other tables refer to.
    void flag(const QString &table, const QString &reason, qsizetype line);

    // Adds what another report met, as if it had been noted here after what is already here.
    void merge(const LoadReport &other);

    const QList<LoadIssue> &issues() const { return m_issues; }
    qsizetype skippedLines() const;
    qsizetype flaggedLines() const;

    bool complete() const { return error.isEmpty(); }
    // One line per issue and per failed fetch, then the error, if any.
    QString toText() const;

    QList<net::FetchFailure> fetchFailures;
    QString error; // why loading stopped before its end; empty when it went through
    qint64 elapsedMs = 0;

  private:
    void note(const QString &table, const QString &reason, qsizetype line, bool skipped);

    QList<LoadIssue> m_issues;
};

} // namespace armorist::base
