/*
 * Parses the program's own options, then hands the command and everything after it to executer,
 * with a Source built from --base and --no-cache. The application object must exist before
 * parsing. So argv is scanned first for an argument equal to draw, and that choice decides between
 * QGuiApplication and QCoreApplication.
 */
#include "cli/Commands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

int main(int argc, char *argv[])
{
    using namespace armorist::cli;

    // Drawing writes text into pictures (named charges), which needs the fonts of a
    // QGuiApplication; it draws off-screen.
    const bool dessin = std::find(argv + 1, argv + argc, std::string_view("draw")) != argv + argc;
    // Set before the application is built, and only when no platform was chosen, so drawing runs
    // without a display.
    if (dessin && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        dessin ? std::make_unique<QGuiApplication>(argc, argv)
               : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("armorist-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ARMORIST_VERSION));

    QTextStream out(stdout);
    QTextStream err(stderr);

    // Options before the command are the program's; the rest belongs to the command.
    QCommandLineParser parser;
    // The first positional argument ends the program's options. In armorist-cli --no-cache draw
    // --base x, the positional arguments are draw, --base and x.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption baseOption(QStringLiteral("base"), QString(), QStringLiteral("URL"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption noCacheOption(QStringLiteral("no-cache"));
    parser.addOption(baseOption);
    parser.addOption(noCacheOption);
    parser.addOption(helpOption);
    // An unknown option prints the error and then the usage, and the program exits with 2.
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
    // Without --base the value is an empty string; cache stays true unless --no-cache was given.
    return executer(arguments, {parser.value(baseOption), !parser.isSet(noCacheOption)}, out, err);
}
