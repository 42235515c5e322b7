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

// Runs one command: arguments are the command name followed by its own arguments; base is the
// value of --base (empty: the configured content root).
int executer(const QStringList &arguments, const QString &base, QTextStream &out, QTextStream &err);

} // namespace armorist::cli
