#include "LoopbackServer.h"
#include "net/Fetcher.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <turbojpeg.h>

#include <memory>

using armorist::net::Fetcher;
using armorist::net::FetchSettings;
using armorist::testing::LoopbackServer;
using armorist::testing::RefusingPort;

namespace {

const QString user = u"lecteur"_qs;
// Characters that must be escaped in a URL: the credentials go through decoding intact.
const QString password = u"p@ss:w/rd é"_qs;

QString escaped(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// The base address with the credentials written into it.
QString withUserInfo(const QString &base, const QString &name, const QString &secret)
{
    QString url = base;
    return url.insert(url.indexOf(u"://") + 3, escaped(name) + u':' + escaped(secret) + u'@');
}

FetchSettings quickSettings()
{
    FetchSettings settings;
    settings.connectTimeoutSeconds = 2;
    settings.lowSpeedSeconds = 1;
    return settings;
}

// Credentials configured for the server at base.
FetchSettings withCredentials(const QString &name, const QString &secret, const QString &base)
{
    FetchSettings settings = quickSettings();
    settings.user = name;
    settings.password = secret;
    settings.credentialsOrigin = armorist::net::originOf(base);
    return settings;
}

QStringList lines(const armorist::text::TextTable &table)
{
    QStringList out;
    for (qsizetype i = 0; i < table.size(); ++i)
        out << table.at(i).toString();
    return out;
}

// Vertical bands of 8 pixels (the JPEG block size, so that the colours stay clean), on a width
// whose rows are not 4-byte aligned in a QImage.
constexpr int jpegWidth = 33;
constexpr int jpegHeight = 16;
const QColor bands[] = {Qt::red, Qt::green, Qt::blue, Qt::white, Qt::black};

QByteArray makeJpeg()
{
    std::vector<unsigned char> rgb(jpegWidth * jpegHeight * 3);
    for (int y = 0; y < jpegHeight; ++y) {
        for (int x = 0; x < jpegWidth; ++x) {
            const QColor &c = bands[x / 8];
            unsigned char *p = &rgb[(y * jpegWidth + x) * 3];
            p[0] = uchar(c.red());
            p[1] = uchar(c.green());
            p[2] = uchar(c.blue());
        }
    }
    const std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitCompress(), tjDestroy);
    unsigned char *jpeg = nullptr;
    unsigned long size = 0;
    const int rc = tjCompress2(handle.get(), rgb.data(), jpegWidth, 0, jpegHeight, TJPF_RGB, &jpeg,
                               &size, TJSAMP_444, 95, 0);
    EXPECT_EQ(rc, 0) << tjGetErrorStr2(handle.get());
    QByteArray bytes(reinterpret_cast<const char *>(jpeg), qsizetype(size));
    tjFree(jpeg);
    return bytes;
}

class FetchTest : public ::testing::Test
{
  protected:
    LoopbackServer server;
};

} // namespace

TEST_F(FetchTest, ProtectedFileIsFetchedWithCredentialsFromSettingsOrFromTheAddress)
{
    const QByteArray content = "AR1\r\nAR2\r\n";
    server.setFile(u"integral/armorist/bases/ARX102"_qs, content);
    server.setCredentials(user, password);
    const QString path = u"integral/armorist/bases/ARX102"_qs;
    const QString plain = server.baseUrl() + path;
    const QString withInfo = withUserInfo(server.baseUrl(), user, password) + path;

    const struct
    {
        const char *name;
        FetchSettings settings;
        QString url;
    } cases[] = {
        {"credentials from the settings", withCredentials(user, password, server.baseUrl()), plain},
        {"credentials in the address", quickSettings(), withInfo},
        {"the address wins over the settings", withCredentials(user, u"wrong"_qs, server.baseUrl()),
         withInfo},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Fetcher fetcher(c.settings);
        EXPECT_EQ(fetcher.chargerTexte(c.url), content);
        EXPECT_TRUE(fetcher.failures().isEmpty());
        const auto requests = server.requests();
        ASSERT_FALSE(requests.isEmpty());
        EXPECT_TRUE(requests.last().authorised);
        EXPECT_EQ(requests.last().path, path);
    }
    // The agent is the program's file name.
    EXPECT_EQ(QString::fromUtf8(server.requests().last().userAgent),
              QFileInfo(u"/proc/self/exe"_qs).canonicalFilePath().section(u'/', -1));
}

TEST_F(FetchTest, FailedFetchesGiveNothingAndAreRecordedWithoutCredentials)
{
    server.setFile(u"present.txt"_qs, "data");
    server.setCredentials(user, password);
    const RefusingPort refusing;
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missingFile = QUrl::fromLocalFile(folder.filePath(u"absent.txt"_qs)).toString();

    const struct
    {
        const char *name;
        FetchSettings settings;
        QString url;
        QString displayed; // the address as recorded
        QString reason;    // part of the recorded reason
    } cases[] = {
        {"missing file", withCredentials(user, password, server.baseUrl()),
         server.baseUrl() + u"absent.txt", server.baseUrl() + u"absent.txt", u"HTTP 404"_qs},
        {"missing file, credentials in the address", quickSettings(),
         withUserInfo(server.baseUrl(), user, password) + u"absent.txt",
         server.baseUrl() + u"absent.txt", u"HTTP 404"_qs},
        {"no credentials", quickSettings(), server.baseUrl() + u"present.txt",
         server.baseUrl() + u"present.txt", u"HTTP 401"_qs},
        {"wrong password in the address", withCredentials(user, password, server.baseUrl()),
         withUserInfo(server.baseUrl(), user, u"wrong"_qs) + u"present.txt",
         server.baseUrl() + u"present.txt", u"HTTP 401"_qs},
        {"connection refused", quickSettings(),
         withUserInfo(refusing.baseUrl(), user, password) + u"present.txt",
         refusing.baseUrl() + u"present.txt", u"connect"_qs},
        {"missing local file", quickSettings(), missingFile, missingFile, u"open"_qs},
        {"not an address", quickSettings(), u"bases/ARX102"_qs, u"bases/ARX102"_qs,
         u"invalid address"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Fetcher fetcher(c.settings);
        EXPECT_TRUE(fetcher.chargerTexte(c.url).isEmpty());
        ASSERT_EQ(fetcher.failures().size(), 1);
        const auto &failure = fetcher.failures().first();
        EXPECT_EQ(failure.url, c.displayed);
        EXPECT_TRUE(failure.reason.contains(c.reason, Qt::CaseInsensitive))
            << failure.reason.toStdString();
        for (const QString &text : {failure.url, failure.reason}) {
            EXPECT_FALSE(text.contains(password)) << text.toStdString();
            EXPECT_FALSE(text.contains(escaped(password))) << text.toStdString();
        }
        fetcher.clearFailures();
        EXPECT_TRUE(fetcher.failures().isEmpty());
    }
}

TEST_F(FetchTest, FilesOfOneFetcherComeThroughOneConnection)
{
    server.setFile(u"a.txt"_qs, "a\n");
    server.setFile(u"b.txt"_qs, "b\n");
    Fetcher fetcher(quickSettings());
    // A missing file between two others does not cost the connection either.
    for (const char16_t *path : {u"a.txt", u"missing.txt", u"b.txt", u"a.txt"})
        fetcher.chargerTexte(server.baseUrl() + QStringView(path));
    EXPECT_EQ(fetcher.chargerTexte(server.baseUrl() + u"b.txt"), "b\n");

    const QList<LoopbackServer::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 5);
    for (const LoopbackServer::Request &request : requests)
        EXPECT_EQ(request.clientPort, requests.front().clientPort) << request.path.toStdString();

    // Another fetcher has its own connection.
    Fetcher other(quickSettings());
    other.chargerTexte(server.baseUrl() + u"a.txt");
    EXPECT_NE(server.requests().last().clientPort, requests.front().clientPort);
}

TEST_F(FetchTest, EmptyBodyIsAnEmptyFileNotAFailure)
{
    server.setFile(u"empty.txt"_qs, {});
    const QTemporaryDir folder;
    QFile local(folder.filePath(u"empty.txt"_qs));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.close();

    Fetcher fetcher(quickSettings());
    for (const QString &url : {QString(server.baseUrl() + u"empty.txt"),
                               QUrl::fromLocalFile(local.fileName()).toString()}) {
        SCOPED_TRACE(url.toStdString());
        const QByteArray body = fetcher.chargerTexte(url);
        EXPECT_TRUE(body.isEmpty());
        EXPECT_TRUE(fetcher.failures().isEmpty());
    }
}

TEST_F(FetchTest, StalledTransferIsAbandonedAndKeepsNoPartialData)
{
    server.setStall(u"integral/armorist/bases/ARX104"_qs, 30);
    // curl measures the speed over its last seconds: a few bytes keep a 1 byte/s floor
    // satisfied for about five seconds, a higher floor fails at once.
    FetchSettings settings = quickSettings();
    settings.lowSpeedBytes = 100;
    Fetcher fetcher(settings);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(
        fetcher.chargerTexte(server.baseUrl() + u"integral/armorist/bases/ARX104").isEmpty());
    EXPECT_LT(clock.elapsed(), 10'000);
    ASSERT_EQ(fetcher.failures().size(), 1);
    EXPECT_TRUE(fetcher.failures().first().reason.contains(u"slow"_qs, Qt::CaseInsensitive))
        << fetcher.failures().first().reason.toStdString();
}

TEST_F(FetchTest, LocalFilesAreReadThroughFileAddresses)
{
    const QTemporaryDir folder;
    // A space and an accent in the path must survive the file URL.
    const QString path = folder.filePath(u"dessins à voir/blasons.txt"_qs);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray content = "1\tlion\r\n2\taigle\r\n";
    file.write(content);
    file.close();

    Fetcher fetcher(quickSettings());
    EXPECT_EQ(fetcher.chargerTexte(QUrl::fromLocalFile(path).toString()), content);
    EXPECT_TRUE(fetcher.failures().isEmpty());
}

// Other modules' tests serve generated content trees through the loopback server.
TEST(LoopbackServerTree, ServesTheFolderWithInMemoryFilesOnTop)
{
    const QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    const auto write = [&top](const QString &path, const QByteArray &bytes) {
        ASSERT_TRUE(QDir(top.path()).mkpath(QFileInfo(top.filePath(path)).path()));
        QFile file(top.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(u"content/integral/armorist/bases/ARX102"_qs, "from the tree");
    write(u"content/integral/dico/index.html"_qs, "<html></html>");

    LoopbackServer server(top.filePath(u"content"_qs));
    server.setFile(u"/integral/dico/index.html"_qs, "in memory");
    Fetcher fetcher(quickSettings());
    EXPECT_EQ(fetcher.chargerTexte(server.baseUrl() + u"integral/armorist/bases/ARX102"),
              "from the tree");
    EXPECT_EQ(fetcher.chargerTexte(server.baseUrl() + u"integral/dico/index.html"), "in memory");
    EXPECT_TRUE(fetcher.failures().isEmpty());
    EXPECT_TRUE(fetcher.chargerTexte(server.baseUrl() + u"integral").isEmpty()); // a folder
    EXPECT_TRUE(fetcher.chargerTexte(server.baseUrl() + u"integral/armorist/absent").isEmpty());
    EXPECT_EQ(fetcher.failures().size(), 2);
    EXPECT_EQ(server.requestCount(u"integral/armorist/bases/ARX102"_qs), 1);
    EXPECT_EQ(server.requests().size(), 4);
}

struct TextCase
{
    const char *name;
    QByteArray bytes;
    QStringList lines;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TextCase &c, std::ostream *out)
{
    *out << c.name;
}

class FetchedText : public ::testing::TestWithParam<TextCase>
{
};

// The body comes through untouched (also when the server compresses text) and the line table
// decodes it.
TEST_P(FetchedText, ComesOutAsTheLinesOfTheFile)
{
    LoopbackServer server;
    server.setFile(u"integral/armorist/bases/ARX119.txt"_qs, GetParam().bytes);
    Fetcher fetcher(quickSettings());
    const QByteArray body =
        fetcher.chargerTexte(server.baseUrl() + u"integral/armorist/bases/ARX119.txt");
    EXPECT_EQ(body, GetParam().bytes);
    EXPECT_EQ(lines(armorist::text::TextTable::fromContent(body)), GetParam().lines);
}

QByteArray utf16WithBom(const QString &text)
{
    return QByteArray("\xFF\xFE") +
           QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

const QStringList frenchLines{u"Écartelé d'azur à la fleur de lys"_qs, u"ŒUVRE — château"_qs,
                              u"naïf"_qs};

INSTANTIATE_TEST_SUITE_P(
    Encodings, FetchedText,
    ::testing::Values(
        TextCase{"Windows1252_CRLF",
                 "\xC9\x63\x61rtel\xE9 d'azur \xE0 la fleur de lys\r\n\x8CUVRE \x97 ch\xE2teau\r\n"
                 "na\xEF\x66\r\n",
                 frenchLines},
        TextCase{"Windows1252_LF_NoFinalBreak",
                 "\xC9\x63\x61rtel\xE9 d'azur \xE0 la fleur de lys\n\x8CUVRE \x97 ch\xE2teau\n"
                 "na\xEF\x66",
                 frenchLines},
        TextCase{"Windows1252_CR",
                 "\xC9\x63\x61rtel\xE9 d'azur \xE0 la fleur de lys\r\x8CUVRE \x97 ch\xE2teau\r"
                 "na\xEF\x66\r",
                 frenchLines},
        TextCase{"Utf8Bom_MixedBreaks",
                 QByteArray("\xEF\xBB\xBF") + frenchLines[0].toUtf8() + "\r\n" +
                     frenchLines[1].toUtf8() + "\n" + frenchLines[2].toUtf8() + "\r",
                 frenchLines},
        TextCase{"Utf16Bom", utf16WithBom(frenchLines.join(u"\r\n")), frenchLines},
        TextCase{"EmptyLinesKept", "a\r\n\r\nb\n\nc", {u"a"_qs, {}, u"b"_qs, {}, u"c"_qs}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FetchTest, JpegPictureIsDecodedRowByRow)
{
    server.setFile(u"integral/orvandel/jpgmod/AB1/AB1000000001X.jpg"_qs, makeJpeg());
    Fetcher fetcher(quickSettings());
    const QImage image =
        fetcher.chargerImage(server.baseUrl() + u"integral/orvandel/jpgmod/AB1/AB1000000001X.jpg");
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(fetcher.failures().isEmpty());
    ASSERT_EQ(image.size(), QSize(jpegWidth, jpegHeight));
    // A wrong row pitch shifts every row a little more: the last rows would have other colours.
    for (int y = 0; y < jpegHeight; ++y) {
        for (int band = 0; band < 4; ++band) {
            const QColor got = image.pixelColor(band * 8 + 4, y);
            const QColor &want = bands[band];
            EXPECT_NEAR(got.red(), want.red(), 24) << "row " << y << " band " << band;
            EXPECT_NEAR(got.green(), want.green(), 24) << "row " << y << " band " << band;
            EXPECT_NEAR(got.blue(), want.blue(), 24) << "row " << y << " band " << band;
        }
    }
}

TEST_F(FetchTest, BytesThatAreNotAJpegGiveNoPictureAndAFailure)
{
    const QByteArray jpeg = makeJpeg();
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"an HTML page", "<html><body>Not here</body></html>"},
        {"an empty body", {}},
        {"a JPEG cut in its header", jpeg.left(20)},
    };
    Fetcher fetcher(quickSettings());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.setFile(u"picture.jpg"_qs, c.bytes);
        EXPECT_TRUE(fetcher.chargerImage(server.baseUrl() + u"picture.jpg").isNull());
        ASSERT_EQ(fetcher.failures().size(), 1);
        EXPECT_EQ(fetcher.failures().first().reason, u"not a JPEG picture"_qs);
        fetcher.clearFailures();
    }
    // A picture that cannot be fetched is recorded once, for the fetch.
    EXPECT_TRUE(fetcher.chargerImage(server.baseUrl() + u"absent.jpg").isNull());
    ASSERT_EQ(fetcher.failures().size(), 1);
    EXPECT_EQ(fetcher.failures().first().reason, u"HTTP 404"_qs);
}

TEST(UrlForDisplay, CredentialsNeverShow)
{
    const struct
    {
        QString url;
        QString displayed;
    } cases[] = {
        {u"http://lecteur:secret@example.org/integral/"_qs, u"http://example.org/integral/"_qs},
        {u"https://lecteur@example.org:8443/a.txt"_qs, u"https://example.org:8443/a.txt"_qs},
        {u"http://example.org/a.txt"_qs, u"http://example.org/a.txt"_qs},
        // Not a valid address (the port is not a number): still nothing before the '@'.
        {u"http://lecteur:se:cret@example.org:port/a"_qs, u"http://example.org:port/a"_qs},
        {u"ftp://lecteur:secret@example.org/x/"_qs, u"ftp://example.org/x/"_qs},
        {u"http://lecteur:secret@127.0.0.1:99999/x/"_qs, u"http://127.0.0.1:99999/x/"_qs},
        {u"http://lecteur:secret@[::1/x/"_qs, u"http://[::1/x/"_qs},
        // No scheme: "lecteur" would pass for one, and "secret@example.org" for a path.
        {u"lecteur:secret@example.org:8080/x/"_qs, u"example.org:8080/x/"_qs},
        {u"file:///home/a@b/x/"_qs, u"file:///home/a@b/x/"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(armorist::net::urlForDisplay(c.url), c.displayed) << c.url.toStdString();
}

TEST(OriginOf, SchemeHostAndPort)
{
    using armorist::net::originOf;
    EXPECT_EQ(originOf(u"http://u:p@Example.org/x/"_qs), u"http://example.org:80"_qs);
    EXPECT_EQ(originOf(u"https://example.org/x/"_qs), u"https://example.org:443"_qs);
    EXPECT_EQ(originOf(u"http://example.org:8080/x/"_qs), u"http://example.org:8080"_qs);
    EXPECT_NE(originOf(u"http://example.org/x/"_qs), originOf(u"https://example.org/x/"_qs));
    EXPECT_EQ(originOf(u"file:///tmp/x/"_qs), QString());
    EXPECT_EQ(originOf(u"ftp://example.org/x/"_qs), QString());
}

// Credentials go only to their own origin, and only when the server asks for them: a server
// that does not ask never sees them, and neither does another server, even one that asks.
TEST_F(FetchTest, CredentialsAnswerAChallengeOfTheirOwnOriginOnly)
{
    server.setFile(u"bases/ARX102"_qs, "famille\r\n");
    LoopbackServer other;
    other.setFile(u"logiciels/versions.txt"_qs, "armorist/2.0\r\n");
    LoopbackServer otherAsking;
    otherAsking.setFile(u"logiciels/versions.txt"_qs, "armorist/2.0\r\n");
    otherAsking.setCredentials(user, password);

    Fetcher fetcher(withCredentials(user, password, server.baseUrl()));
    EXPECT_EQ(fetcher.chargerTexte(server.baseUrl() + u"bases/ARX102"), "famille\r\n");
    EXPECT_EQ(fetcher.chargerTexte(other.baseUrl() + u"logiciels/versions.txt"),
              "armorist/2.0\r\n");
    EXPECT_TRUE(fetcher.chargerTexte(otherAsking.baseUrl() + u"logiciels/versions.txt").isEmpty());
    for (const LoopbackServer *s : {&server, &other, &otherAsking}) {
        for (const auto &request : s->requests())
            EXPECT_FALSE(request.withCredentials) << request.path.toStdString();
    }

    // The own server asks: the first request goes without, the answer to the challenge with.
    server.setCredentials(user, password);
    EXPECT_EQ(fetcher.chargerTexte(server.baseUrl() + u"bases/ARX102"), "famille\r\n");
    const auto requests = server.requests();
    ASSERT_GE(requests.size(), 3);
    EXPECT_FALSE(requests[requests.size() - 2].withCredentials);
    EXPECT_TRUE(requests.last().authorised);
}

// A trickling server is abandoned by the default minimum rate, and no file may take longer than
// its deadline, however steadily it comes.
TEST_F(FetchTest, TricklingServerIsAbandonedByRateAndDeadline)
{
    server.setTrickle(u"bases/ARX104"_qs, 15);
    const struct
    {
        const char *name;
        int lowSpeedBytes; // 0: the default
        int fileTimeoutSeconds;
        const char16_t *reason;
    } cases[] = {
        {"the default minimum rate", 0, 900, u"slow"},
        {"the deadline of a file", 1, 2, u"timed out"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FetchSettings settings;
        settings.lowSpeedSeconds = 3;
        if (c.lowSpeedBytes > 0)
            settings.lowSpeedBytes = c.lowSpeedBytes;
        settings.fileTimeoutSeconds = c.fileTimeoutSeconds;
        Fetcher fetcher(settings);
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(fetcher.chargerTexte(server.baseUrl() + u"bases/ARX104").isEmpty());
        EXPECT_LT(clock.elapsed(), 8'000);
        ASSERT_EQ(fetcher.failures().size(), 1);
        const QString reason = fetcher.failures().first().reason;
        EXPECT_TRUE(reason.contains(QString::fromUtf16(c.reason), Qt::CaseInsensitive))
            << reason.toStdString();
    }
}

// The user quits during a transfer: it ends at once, and so does every later one.
TEST_F(FetchTest, InterruptionEndsTheTransferUnderWayAndEveryLaterOne)
{
    server.setTrickle(u"bases/ARX104"_qs, 30);
    server.setFile(u"bases/ARX105"_qs, "present");
    QElapsedTimer clock;
    clock.start();
    Fetcher fetcher(quickSettings());
    fetcher.setInterruption([&clock] { return clock.elapsed() > 500; });
    EXPECT_TRUE(fetcher.chargerTexte(server.baseUrl() + u"bases/ARX104").isEmpty());
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(fetcher.chargerTexte(server.baseUrl() + u"bases/ARX105").isEmpty());
    EXPECT_EQ(server.requestCount(u"bases/ARX105"_qs), 0);
    ASSERT_EQ(fetcher.failures().size(), 2);
    for (const auto &failure : fetcher.failures())
        EXPECT_EQ(failure.reason, u"interrupted"_qs);

    fetcher.setInterruption({});
    EXPECT_EQ(fetcher.chargerTexte(server.baseUrl() + u"bases/ARX105"), "present");
}

// Compression stays, but what a body inflates to is capped: a small compressed body cannot
// fill the memory.
TEST_F(FetchTest, DecompressedSizeIsCapped)
{
    const QByteArray small(3 << 20, 'a');
    const QByteArray bomb(64 << 20, 'b');
    server.setCompressedFile(u"small.txt"_qs, small);
    server.setCompressedFile(u"bomb.txt"_qs, bomb);
    FetchSettings settings = quickSettings();
    settings.maxFileBytes = 8 << 20;
    Fetcher fetcher(settings);
    EXPECT_EQ(fetcher.chargerTexte(server.baseUrl() + u"small.txt"), small);
    EXPECT_TRUE(fetcher.failures().isEmpty());
    EXPECT_TRUE(fetcher.chargerTexte(server.baseUrl() + u"bomb.txt").isEmpty());
    ASSERT_EQ(fetcher.failures().size(), 1);
    EXPECT_EQ(fetcher.failures().first().reason, u"larger than the limit of 8 MiB"_qs);
}
