#include "cli/Commands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    using namespace armorist::cli;

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("armorist-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ARMORIST_VERSION));

    QTextStream out(stdout);
    QTextStream err(stderr);

    // Options before the command are the program's; the rest belongs to the command.
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption baseOption(QStringLiteral("base"), QString(), QStringLiteral("URL"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(baseOption);
    parser.addOption(helpOption);
    if (!parser.parse(QCoreApplication::arguments())) {
        err << parser.errorText() << "\n\n" << usage();
        return exitUsage;
    }
    if (parser.isSet(helpOption)) {
        out << usage();
        return exitOk;
    }
    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty()) {
        err << usage();
        return exitUsage;
    }
    return executer(arguments, parser.value(baseOption), out, err);
}
