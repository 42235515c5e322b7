#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace armorist::base {
class Database;
}

namespace armorist::testing {

class LoopbackServer;

// A small content tree, consistent across its files: five families in two armorials, their
// dictionaries, postings and trigram indexes, one blazon chunk, drawing examples and the
// General Armorial files. Paths are relative to the base address.
struct MiniContent
{
    static MiniContent make();

    // The lines of a file as the tests edit them; stored in Windows-1252 (ARX103 in UTF-8
    // with a byte-order mark, to load both decodings).
    QStringList lines(const QString &path) const;
    void setLines(const QString &path, const QStringList &lines);

    void writeTo(const QString &folder) const;
    void serve(LoopbackServer &server) const;

    QMap<QString, QByteArray> files;
};

// "integral/armorist/bases/ARX104" ...
QString basePath(int number);
QString orvandelPath(const QString &name);

// Trigram records over entries sorted by their folded first three letters: record i is the
// row of the last entry whose folded first three letters sort at or before trigram i.
QStringList trigramRecords(const QStringList &sortedEntries);

// Every table of a loaded database as text, in a fixed order: two loads of the same content
// give equal snapshots.
QStringList snapshot(const base::Database &db);

} // namespace armorist::testing
