/*
 * Converts between string lists and text tables for tests, appending lines in order and reading
 * each one back with toString().
 */
#include "TextTables.h"

namespace armorist::testing {

text::TextTable table(const QStringList &lines)
{
    text::TextTable t;
    for (const QString &line : lines)
        t.append(line);
    return t;
}

QStringList lines(const text::TextTable &t)
{
    QStringList out;
    for (qsizetype i = 0; i < t.size(); ++i)
        out << t.at(i).toString();
    return out;
}

} // namespace armorist::testing
