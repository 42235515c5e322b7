// armorist-make-content OUTDIR [--families N] [--seed S]
// Writes a complete sample content-server tree: the armorial database, the General Armorial,
// the help pages and dictionary, and the version list. The same seed gives the same bytes.

#include "database/ArmorialDatabase.h"
#include "help/HelpWriter.h"
#include "orvandel/GeneralArmorialWriter.h"

#include "text/Encoding.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QTextStream>

#include <exception>

using namespace armorist::content;
using namespace Qt::StringLiterals;

namespace {

// Writes logiciels/versions.txt as three CRLF lines in Windows-1252: this program's version from
// ARMORIST_VERSION and two fixed ones. QSaveFile writes to a temporary file and replaces the
// target only on commit, so a failed run leaves any earlier file in place. Every failure throws,
// and main turns that into exit code 1.
void writeVersions(const QString &outRoot)
{
    const QString folder = outRoot + u"/logiciels"_s;
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create " + folder.toStdString());
    const QString text = u"armorist/"_s + QStringLiteral(ARMORIST_VERSION) +
                         u"\r\norvandel/2.4.1\r\ndico-heraldique/1.7\r\n"_s;
    QSaveFile file(folder + u"/versions.txt"_s);
    const QByteArray bytes = armorist::text::toWindows1252(text);
    // A short write counts as a failure, as does an open or commit error.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

// rareWordLimit appears only as the number in the heading; the words and the sample come
// precomputed from writeArmorialDatabase.
void printSummary(QTextStream &out, const DatabaseSummary &summary)
{
    out << "Mots du blason dans " << rareWordLimit << " familles ou plus :\n";
    for (const auto &[word, count] : summary.frequentWords)
        out << "  " << word << " " << count << "\n";
    out << "Exemples :\n";
    for (const FamilySample &f : summary.sample) {
        out << "  " << f.name << " [" << f.reference << "]\n    " << f.comment << "\n    "
            << f.blazon << "\n";
    }
}

} // namespace

// Exit codes: 2 for a bad command line, 1 when writing fails, 0 on success.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"armorist-make-content"_s);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Writes a sample ARMORIST content-server tree."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"OUTDIR"_s, u"Root of the content tree to write."_s);
    const QCommandLineOption familiesOption(u"families"_s, u"Number of families (3000)."_s, u"N"_s,
                                            u"3000"_s);
    const QCommandLineOption seedOption(u"seed"_s, u"Seed of the random content (1)."_s, u"S"_s,
                                        u"1"_s);
    const QCommandLineOption summaryOption(
        u"summary"_s, u"Print the most frequent blazon words and a sample of families."_s);
    parser.addOptions({familiesOption, seedOption, summaryOption});
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        err << "armorist-make-content: one output folder is needed\n";
        return 2;
    }
    bool ok = false;
    // ok rejects non-numeric text, and the range check then keeps N between 1 and maxFamilies.
    const int families = parser.value(familiesOption).toInt(&ok);
    if (!ok || families < 1 || families > maxFamilies) {
        err << "armorist-make-content: --families must be a number from 1 to " << maxFamilies
            << " (42 blazon chunks of 10000 families)\n";
        return 2;
    }
    // toUInt fails on text that is not a number or is beyond the unsigned range, so any value from
    // 0 to 4294967295 is accepted.
    const quint32 seed = parser.value(seedOption).toUInt(&ok);
    if (!ok) {
        err << "armorist-make-content: --seed must be a number from 0 to 4294967295\n";
        return 2;
    }

    // Made absolute so a relative folder is resolved once and the report shows the full path.
    const QString outRoot = QDir(positional.first()).absolutePath();
    QElapsedTimer timer;
    timer.start();
    try {
        // mkpath also succeeds when the folder already exists.
        if (!QDir().mkpath(outRoot))
            throw std::runtime_error("cannot create " + outRoot.toStdString());
        // The stages run in this order, and the timer is read after each. The differences between
        // readings give each stage's own time.
        const DatabaseSummary summary =
            writeArmorialDatabase(outRoot + u"/integral/armorist"_s, {families, seed});
        const qint64 database = timer.elapsed();
        // Uses the same seed as the database, so the whole tree follows from one number.
        writeGeneralArmorial(outRoot, seed);
        const qint64 generalArmorial = timer.elapsed();
        writeHelpAndDictionary(outRoot);
        writeVersions(outRoot);
        // Converts milliseconds to seconds with one decimal: 12345 gives "12.3".
        auto seconds = [](qint64 ms) { return QString::number(ms / 1000.0, 'f', 1); };
        out << families << " familles écrites dans " << outRoot << " en "
            << seconds(timer.elapsed()) << " s (base " << seconds(database)
            << " s, armorial général " << seconds(generalArmorial - database) << " s, aide "
            << seconds(timer.elapsed() - generalArmorial) << " s)\n";
        // The summary is printed after the timing line, and only with --summary.
        if (parser.isSet(summaryOption))
            printSummary(out, summary);
    } catch (const std::exception &e) {
        err << "armorist-make-content: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
