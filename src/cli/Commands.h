#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace armorist::cli {

// Exit status of a command: 0 when it ran (a refused search included), 2 for bad usage or a
// base that cannot be loaded.
inline constexpr int exitOk = 0;
inline constexpr int exitUsage = 2;

// The usage text shown by --help and after a usage error.
QString usage();

// Where the content comes from: the value of --base (empty: the configured content root), and
// whether the copies of the fetched files are kept and read again (not with --no-cache).
struct Source
{
    QString base;
    bool cache = true;
};

// Runs one command: arguments are the command name followed by its own arguments.
int executer(const QStringList &arguments, const Source &base, QTextStream &out, QTextStream &err);

} // namespace armorist::cli
