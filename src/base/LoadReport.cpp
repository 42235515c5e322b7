/*
 * Collects load issues grouped by table, by reason and by whether the line was skipped, with a
 * count and the first line for each group, and folds other reports in under the same key. toText
 * prints the groups, then the failed fetches, then the stop reason.
 */
#include "base/LoadReport.h"

#include <algorithm>

namespace armorist::base {

void LoadReport::skip(const QString &table, const QString &reason, qsizetype line)
{
    note(table, reason, line, true);
}

void LoadReport::flag(const QString &table, const QString &reason, qsizetype line)
{
    note(table, reason, line, false);
}

void LoadReport::note(const QString &table, const QString &reason, qsizetype line, bool skipped)
{
    // The reasons are a handful of fixed texts per table, so the list stays short.
    for (LoadIssue &issue : m_issues) {
        // The first line of a group is kept; each later occurrence only raises its count.
        if (issue.skipped == skipped && issue.table == table && issue.reason == reason) {
            ++issue.count;
            return;
        }
    }
    m_issues.append(LoadIssue{table, reason, 1, line, skipped});
}

void LoadReport::merge(const LoadReport &other)
{
    for (const LoadIssue &theirs : other.m_issues) {
        const auto same =
            std::find_if(m_issues.begin(), m_issues.end(), [&](const LoadIssue &mine) {
                return mine.skipped == theirs.skipped && mine.table == theirs.table &&
                       mine.reason == theirs.reason;
            });
        // A matching group adds the other count and keeps its own first line; a new group is
        // appended with the other report's first line.
        if (same != m_issues.end())
            same->count += theirs.count;
        else
            m_issues.append(theirs);
    }
    fetchFailures += other.fetchFailures;
}

qsizetype LoadReport::skippedLines() const
{
    qsizetype n = 0;
    // Counts lines, not groups: one group noted five times adds 5.
    for (const LoadIssue &issue : m_issues)
        n += issue.skipped ? issue.count : 0;
    return n;
}

qsizetype LoadReport::flaggedLines() const
{
    qsizetype n = 0;
    for (const LoadIssue &issue : m_issues)
        n += issue.skipped ? 0 : issue.count;
    return n;
}

QString LoadReport::toText() const
{
    QString text;
    for (const LoadIssue &issue : m_issues) {
        text += QStringLiteral("%1: %2 line(s) %3, first at line %4: %5\n")
                    .arg(issue.table)
                    .arg(issue.count)
                    .arg(issue.skipped ? QStringLiteral("skipped") : QStringLiteral("kept"))
                    .arg(issue.firstLine)
                    .arg(issue.reason);
    }
    for (const net::FetchFailure &failure : fetchFailures)
        text += QStringLiteral("fetch failed: %1 (%2)\n").arg(failure.url, failure.reason);
    if (!error.isEmpty())
        text += QStringLiteral("loading stopped: %1\n").arg(error);
    return text;
}

} // namespace armorist::base
