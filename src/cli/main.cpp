
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int exitUsage = 2;

QString usage()
{
    return QStringLiteral(
        "Usage: armorist-cli [--base URL] COMMAND [options]\n"
        "\n"
        "Searches the armorial database of the content server from the command line.\n"
        "\n"
        "Options:\n"
        "  --base URL   content root (http, https or file URL ending with \"/\");\n"
        "               the program's files are read below URL/integral/armorist/\n"
        "  -h, --help   show this help\n"
        "\n"
        "Commands:\n"
        "  info         load the database and print the size of its tables\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("armorist-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ARMORIST_VERSION));

    QTextStream out(stdout);
    QTextStream err(stderr);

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
        return 0;
    }
    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty()) {
        err << usage();
        return exitUsage;
    }
    err << "armorist-cli: unknown command \"" << arguments.first() << "\"\n\n" << usage();
    return exitUsage;
}
