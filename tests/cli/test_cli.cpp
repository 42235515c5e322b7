#include "LoopbackServer.h"
#include "SearchContent.h"

#include "app/LanguageTable.h"
#include "net/ServerLayout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>

namespace {

struct Resultat
{
    int status = -1;
    QString out;
    QString err;
};

// The search fixture with the start-up files that it leaves out, empty: every fetch succeeds.
void writeContent(const QString &folder)
{
    using namespace armorist::net;
    armorist::testing::SearchContent::make().writeTo(folder);
    QStringList paths;
    for (const int number : layout::baseFileNumbers)
        paths << layout::baseFile(number);
    for (const char *name :
         {"zaN1.txt", "zaN2.txt", "zaN3.txt", "zaO1.txt", "zaO2.txt", "zaL1.txt", "zaL2.txt"})
        paths << layout::generalArmorialFile(QString::fromLatin1(name));
    for (const QString &path : std::as_const(paths)) {
        QFile file(QDir(folder).filePath(path));
        if (!file.exists()) {
            QDir().mkpath(QFileInfo(file).path());
            file.open(QIODevice::WriteOnly);
        }
    }
}

class CliTest : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        writeContent(s_dir->path());
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    static Resultat cli(const QStringList &arguments, bool withBase = true)
    {
        QProcess process;
        process.start(QStringLiteral(ARMORIST_CLI),
                      (withBase ? QStringList{u"--base"_qs, root()} : QStringList()) + arguments);
        process.waitForFinished(60000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    static QString root() { return QUrl::fromLocalFile(s_dir->path()).toString() + u'/'; }

    static QString row(int n) { return armorist::app::LanguageTable().text(n); }

    static QTemporaryDir *s_dir;
};

QTemporaryDir *CliTest::s_dir = nullptr;

} // namespace

TEST_F(CliTest, SearchesPrintNumbersAndNames)
{
    const struct
    {
        QStringList arguments;
        QString out;
    } cases[] = {
        {{u"search"_qs, u"--blazon"_qs, u"d'azur au lion d'or"_qs},
         u"000000\tAUBERT\n000004\tDUPONT\n"_qs},
        {{u"search"_qs, u"--blazon"_qs, u"d'azur au lion d'or"_qs, u"--strict"_qs},
         u"000000\tAUBERT\n"_qs},
        {{u"search"_qs, u"--blazon"_qs, u"lion d'or"_qs, u"--strict"_qs, u"--ignore-tinctures"_qs},
         u"000000\tAUBERT\n000012\tPETIT\n000013\tROBERT\n"_qs},
        {{u"search"_qs, u"--blazon"_qs, u"lion"_qs, u"--exclude"_qs, u"croix"_qs},
         u"000000\tAUBERT\n000012\tPETIT\n000013\tROBERT\n"_qs},
        {{u"search"_qs, u"--crest"_qs, u"griffon (licorne)"_qs}, u"000003\tCARON\n"_qs},
        {{u"search"_qs, u"--supporters"_qs, u"licorne"_qs}, u"000000\tAUBERT\n000005\tDURAND\n"_qs},
        {{u"search"_qs, u"--motto"_qs, u"VIRTUT*"_qs}, u"000000\tAUBERT\n000005\tDURAND\n"_qs},
        {{u"search"_qs, u"--name"_qs, u"du*"_qs}, u"000004\tDUPONT\n000005\tDURAND\n"_qs},
        {{u"search"_qs, u"--comment"_qs, u"bretagne"_qs, u"--blazon"_qs, u""_qs},
         u"000000\tAUBERT\n000004\tDUPONT\n"_qs},
        {{u"search"_qs, u"--add-class"_qs, u"oiseaux"_qs},
         u"000003\tCARON\n000007\tGARNIER\n000008\tLEBRUN\n"_qs},
        {{u"search"_qs, u"--add-class"_qs, u"Oiseaux=Aigle,buse"_qs},
         u"000003\tCARON\n000008\tLEBRUN\n"_qs},
        {{u"search"_qs, u"--blazon"_qs, u"gueules"_qs, u"--exclude-class"_qs,
          u"Oiseaux=vautour"_qs},
         u"000003\tCARON\n000004\tDUPONT\n"_qs},
        {{u"search"_qs, u"--blazon"_qs, u"lion"_qs, u"--armorials"_qs, u"CD"_qs},
         u"000004\tDUPONT\n000012\tPETIT\n000013\tROBERT\n"_qs},
        {{u"search"_qs, u"--blazon"_qs, u"lion"_qs, u"--places"_qs, u"br"_qs},
         u"000000\tAUBERT\n000004\tDUPONT\n"_qs},
        {{u"search"_qs, u"--blazon"_qs, u"lion"_qs, u"--places"_qs, u"FR,NO"_qs},
         u"000000\tAUBERT\n000004\tDUPONT\n000012\tPETIT\n"_qs},
        {{u"simple"_qs, u"trois merlettes"_qs}, u"000001\tBARON\n"_qs},
        {{u"family"_qs, u"4"_qs},
         u"DUPONT\nCENT - Tome I\n\nd'azur au lion d'or, à la croix de gueules\n"_qs},
        {{u"names"_qs, u"dur"_qs}, u"5\n"_qs},
        {{u"names"_qs, u"dux"_qs}, u"-1\n"_qs},
        {{u"drawings"_qs, u"lion, or"_qs}, u"0\n10\n2\n9\n"_qs},
    };
    for (const auto &c : cases) {
        const Resultat r = cli(c.arguments);
        EXPECT_EQ(r.status, 0) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(r.out, c.out) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(r.err, QString()) << r.err.toStdString();
    }
}

TEST_F(CliTest, MessagesGoToStandardError)
{
    const struct
    {
        QStringList arguments;
        QList<int> rows;
    } cases[] = {
        {{u"search"_qs, u"--armorials"_qs, u"AB"_qs, u"--places"_qs, u"FR"_qs}, {166}},
        {{u"search"_qs, u"--blazon"_qs, u"d'or au lion"_qs, u"--exclude"_qs, u"lion"_qs},
         {144, 142}},
        {{u"search"_qs, u"--blazon"_qs, u""_qs, u"--armorials"_qs, u"AB"_qs}, {142}},
        {{u"search"_qs, u"--blazon"_qs, u"(aigle) (vautour)"_qs}, {142}},
        {{u"simple"_qs, u"inconnu"_qs}, {142}},
    };
    for (const auto &c : cases) {
        const Resultat r = cli(c.arguments);
        EXPECT_EQ(r.status, 0) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(r.out, QString()) << c.arguments.join(u' ').toStdString();
        QString expected;
        for (int n : c.rows) {
            ASSERT_FALSE(row(n).isEmpty());
            expected += row(n) + u'\n';
        }
        EXPECT_EQ(r.err, expected) << c.arguments.join(u' ').toStdString();
    }
    // Nothing ticked among the places: the row 138 warning, then every place.
    const Resultat all =
        cli({u"search"_qs, u"--blazon"_qs, u"trois merlettes"_qs, u"--places"_qs, u""_qs});
    EXPECT_EQ(all.err, row(138) + u'\n');
    EXPECT_EQ(all.out, u"000001\tBARON\n"_qs);
}

TEST_F(CliTest, JsonDocument)
{
    const Resultat r = cli({u"search"_qs, u"--blazon"_qs, u"d'azur au lion d'or"_qs, u"--places"_qs,
                            u"FR"_qs, u"--format"_qs, u"json"_qs});
    ASSERT_EQ(r.status, 0);
    const QJsonObject doc = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(doc[u"summary"].toString(), u"d'azur au lion d'or [pays-région] "_qs);
    EXPECT_EQ(doc[u"count"].toInt(), 2);
    const QJsonArray families = doc[u"families"].toArray();
    ASSERT_EQ(families.size(), 2);
    const QJsonObject first = families[0].toObject();
    EXPECT_EQ(first[u"number"].toInt(), 0);
    EXPECT_EQ(first[u"name"].toString(), u"AUBERT"_qs);
    EXPECT_EQ(first[u"reference"].toString(), u"BRET"_qs);
    EXPECT_EQ(first[u"comment"].toString(), u"Bretagne, seigneurs"_qs);
    EXPECT_EQ(first[u"blazon"].toString(), u"d'azur au lion d'or"_qs);
    EXPECT_EQ(families[1].toObject()[u"number"].toInt(), 4);

    const QJsonObject none =
        QJsonDocument::fromJson(
            cli({u"simple"_qs, u"inconnu"_qs, u"--format"_qs, u"json"_qs}).out.toUtf8())
            .object();
    EXPECT_EQ(none[u"count"].toInt(), 0);
    EXPECT_TRUE(none[u"families"].toArray().isEmpty());
}

TEST_F(CliTest, UsageErrorsAndUnloadableBase)
{
    const QList<QStringList> usageErrors{
        {u"search"_qs, u"--format"_qs, u"xml"_qs},
        {u"search"_qs, u"--strict"_qs, u"--exclude"_qs, u"croix"_qs},
        {u"search"_qs, u"--add-class"_qs, u"Inconnue"_qs},
        {u"search"_qs, u"--add-class"_qs, u"Oiseaux=lion"_qs},
        {u"search"_qs, u"--armorials"_qs, u"ZZ"_qs},
        {u"search"_qs, u"--places"_qs, u"XX"_qs},
        {u"search"_qs, u"lion"_qs},
        {u"search"_qs, u"--unknown"_qs},
        {u"simple"_qs},
        {u"family"_qs, u"15"_qs},
        {u"family"_qs, u"x"_qs},
        {u"frobnicate"_qs},
        {},
    };
    for (const QStringList &arguments : usageErrors) {
        const Resultat r = cli(arguments);
        EXPECT_EQ(r.status, 2) << arguments.join(u' ').toStdString();
        EXPECT_EQ(r.out, QString()) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << arguments.join(u' ').toStdString();
    }
    QTemporaryDir empty;
    const Resultat missing =
        cli({u"--base"_qs, QUrl::fromLocalFile(empty.path()).toString() + u'/', u"info"_qs}, false);
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.contains(u"cannot be loaded"_qs));

    const Resultat help = cli({u"--help"_qs}, false);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(u"Usage: armorist-cli"_qs));
    const Resultat info = cli({u"info"_qs});
    EXPECT_EQ(info.status, 0);
    EXPECT_TRUE(info.out.contains(u"load time"_qs));
}

// The arms of a family of the base (2: "d'azur à la fasce ondée d'argent") or of a blazon,
// drawn into a PNG or an SVG; the words not understood go to stderr.
TEST_F(CliTest, DrawsTheArmsOfAFamilyOrOfABlazon)
{
    QTemporaryDir out;
    const QString png = out.filePath(u"famille.png"_qs);
    Resultat r = cli({u"draw"_qs, u"2"_qs, u"--out"_qs, png, u"--width"_qs, u"100"_qs});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(100, 120));
    const QColor chief = image.pixelColor(50, 6);
    EXPECT_GT(chief.blue(), chief.red() + 80); // azur
    const QColor fasce = image.pixelColor(50, 70);
    EXPECT_GT(fasce.red(), 230); // argent
    EXPECT_GT(fasce.blue(), 230);
    EXPECT_EQ(image.pixelColor(1, 119).alpha(), 0); // beside the point of the shield

    const QString svg = out.filePath(u"blason.svg"_qs);
    r = cli({u"draw"_qs, u"--blazon"_qs, u"D'or au griffon volant de sable"_qs, u"--out"_qs, svg},
            false);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"words not understood: volant"_qs)) << r.err.toStdString();
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<svg") && text.contains("viewBox=\"0 0 200 240\""))
        << text.left(300).toStdString();

    for (const QStringList &wrong :
         {QStringList{u"draw"_qs, u"2"_qs, u"--out"_qs, out.filePath(u"x.jpg"_qs)},
          QStringList{u"draw"_qs, u"2"_qs, u"--out"_qs, png, u"--width"_qs, u"0"_qs},
          QStringList{u"draw"_qs, u"--blazon"_qs, u"D'or"_qs, u"2"_qs, u"--out"_qs, png},
          QStringList{u"draw"_qs, u"15"_qs, u"--out"_qs, png}}) {
        r = cli(wrong);
        EXPECT_EQ(r.status, 2) << wrong.join(u' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
}

// A base that cannot be used is refused before anything is fetched, and no message shows the
// credentials written into it.
TEST_F(CliTest, UnusableBaseIsRefusedWithoutShowingItsPassword)
{
    for (const QString &base :
         {u"ftp://lecteur:secret@host.example/x/"_qs, u"lecteur:secret@host.example:8080/x/"_qs,
          u"http://lecteur:secret@127.0.0.1:99999/x/"_qs, u"http://lecteur:pw@[::1/x/"_qs}) {
        const Resultat r = cli({u"--base"_qs, base, u"info"_qs}, false);
        EXPECT_EQ(r.status, 2) << base.toStdString();
        EXPECT_EQ(r.out, QString()) << base.toStdString();
        EXPECT_TRUE(r.err.contains(u"content address"_qs)) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(u"secret"_qs)) << r.err.toStdString();
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"ARMORIST_BASE_URL"_qs, u"lecteur:secret@host.example:8080/x/"_qs);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ARMORIST_CLI), {u"info"_qs});
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 2);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_FALSE(err.contains(u"secret"_qs)) << err.toStdString();
}

// Every command warns, once per file, about the start-up files that could not be fetched.
TEST_F(CliTest, FailedStartUpFilesAreWarnedAbout)
{
    QTemporaryDir dir;
    writeContent(dir.path());
    const QString missing = u"integral/armorist/dessins/motslst.txt"_qs;
    ASSERT_TRUE(QFile::remove(dir.filePath(missing)));
    const QString base = QUrl::fromLocalFile(dir.path()).toString() + u'/';
    for (const QStringList &arguments :
         {QStringList{u"search"_qs, u"--name"_qs, u"du*"_qs}, QStringList{u"simple"_qs, u"lion"_qs},
          QStringList{u"family"_qs, u"4"_qs}, QStringList{u"names"_qs, u"dur"_qs},
          QStringList{u"info"_qs}}) {
        const Resultat r = cli(QStringList{u"--base"_qs, base} + arguments, false);
        EXPECT_EQ(r.status, 0) << arguments.join(u' ').toStdString();
        EXPECT_EQ(r.err.count(u"warning"_qs), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(base + missing)) << r.err.toStdString();
    }
}

// The copies of the fetched files change nothing of what the commands print: without them, the
// first time, when the server confirms them, and when it cannot be reached (with a warning).
TEST_F(CliTest, CachedStartsPrintWhatAColdStartPrints)
{
    auto server = std::make_unique<armorist::testing::LoopbackServer>(s_dir->path());
    const QString base = server->baseUrl();
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    const QString folder = cache.filePath(u"armorist"_qs);
    auto run = [&](QStringList arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CACHE_HOME"_qs, cache.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ARMORIST_CLI), QStringList{u"--base"_qs, base} + arguments);
        process.waitForFinished(60000);
        return Resultat{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                        QString::fromUtf8(process.readAllStandardOutput()),
                        QString::fromUtf8(process.readAllStandardError())};
    };
    const QList<QStringList> commands = {
        {u"search"_qs, u"--blazon"_qs, u"d'azur au lion d'or"_qs},
        {u"family"_qs, u"4"_qs},
        {u"drawings"_qs, u"lion, or"_qs},
    };
    QStringList expected;
    for (const QStringList &command : commands)
        expected << cli(command).out;
    const auto served = [&server](int status) {
        int count = 0;
        for (const auto &request : server->requests())
            count += request.status == status;
        return count;
    };

    for (int k = 0; k < commands.size(); ++k) {
        const Resultat r = run(QStringList{u"--no-cache"_qs} + commands[k]);
        EXPECT_EQ(r.out, expected[k]);
        EXPECT_EQ(r.err, QString());
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(served(304), 0);

    for (const char *start : {"cold", "warm"}) {
        SCOPED_TRACE(start);
        const int fetchedBefore = served(200);
        for (int k = 0; k < commands.size(); ++k) {
            const Resultat r = run(commands[k]);
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.out, expected[k]);
            EXPECT_EQ(r.err, QString());
        }
        // Cold: every file whole; warm: every file confirmed, none sent again.
        EXPECT_EQ(served(200) > fetchedBefore, start == std::string_view("cold"));
    }
    const qsizetype entries = QDir(folder).entryList(QDir::Files).size();
    EXPECT_GT(entries, 20);
    EXPECT_GT(served(304), 0);

    server.reset();
    for (int k = 0; k < commands.size(); ++k) {
        const Resultat r = run(commands[k]);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, expected[k]);
        EXPECT_EQ(r.err.count(u"warning: server unreachable"_qs), entries) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(base + u"integral/armorist/bases/ARX102 cached on "))
            << r.err.toStdString();
    }
    // Without the copies, the server's absence is what it always was.
    const Resultat cold = run({u"--no-cache"_qs, u"info"_qs});
    EXPECT_EQ(cold.status, 2);
    EXPECT_FALSE(cold.err.contains(u"unreachable"_qs));
}
