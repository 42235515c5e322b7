#include "LoopbackServer.h"
#include "net/Fetcher.h"
#include "net/FileCache.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <filesystem>
#include <memory>

using armorist::net::CachedCopy;
using armorist::net::Fetcher;
using armorist::net::FetchSettings;
using armorist::net::FileCache;
using armorist::testing::LoopbackServer;

namespace {

const QString path = u"integral/armorist/bases/ARX102"_qs;

// Large enough to span many receive buffers, with every byte value in it.
QByteArray content(char seed)
{
    QByteArray bytes(3 * 1024 * 1024 + 17, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 31 + seed) ^ (i >> 9));
    return bytes;
}

class FileCacheTest : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    FetchSettings settings(bool cache = true) const
    {
        FetchSettings s;
        s.connectTimeoutSeconds = 2;
        s.lowSpeedSeconds = 1;
        if (cache)
            s.cacheFolder = folder();
        return s;
    }
    QString folder() const { return m_dir.filePath(u"armorist"_qs); }
    QString url() const { return server->baseUrl() + path; }

    // Each start of the program has its own fetcher.
    QByteArray fetch(bool cache = true)
    {
        Fetcher fetcher(settings(cache));
        QByteArray bytes = fetcher.chargerTexte(url());
        failures = fetcher.failures().size();
        copies = fetcher.cachedCopies();
        return bytes;
    }

    // The cache's only entry.
    QString entryFile() const
    {
        const QStringList names = QDir(folder()).entryList(QDir::Files);
        return names.size() == 1 ? QDir(folder()).filePath(names.first()) : QString();
    }

    int lastStatus() const { return server->requests().last().status; }
    bool lastConditional() const { return server->requests().last().conditional; }

    QTemporaryDir m_dir;
    std::unique_ptr<LoopbackServer> server = std::make_unique<LoopbackServer>();
    qsizetype failures = 0;
    QList<CachedCopy> copies;
};

} // namespace

TEST_F(FileCacheTest, UnchangedFileIsConfirmedByTheServerAndReadFromTheCopy)
{
    const QByteArray bytes = content(1);
    server->setFile(path, bytes);

    EXPECT_EQ(fetch(), bytes);
    EXPECT_FALSE(lastConditional());
    EXPECT_EQ(lastStatus(), 200);
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(fetch(), bytes);
        EXPECT_TRUE(lastConditional());
        EXPECT_EQ(lastStatus(), 304);
        EXPECT_EQ(failures, 0);
        EXPECT_TRUE(copies.isEmpty());
    }
    // The user's alone.
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status(folder().toStdString()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(entryFile().toStdString()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileCacheTest, ChangedFileReplacesTheCopy)
{
    server->setFile(path, content(1));
    fetch();
    const QByteArray changed = content(2);
    server->setFile(path, changed);

    EXPECT_EQ(fetch(), changed);
    EXPECT_TRUE(lastConditional());
    EXPECT_EQ(lastStatus(), 200);
    EXPECT_EQ(fetch(), changed);
    EXPECT_EQ(lastStatus(), 304);
    EXPECT_FALSE(entryFile().isEmpty());
}

TEST_F(FileCacheTest, DamagedCopyIsFetchedAgainAndReplaced)
{
    const QByteArray bytes = content(3);
    server->setFile(path, bytes);
    const struct
    {
        const char *name;
        void (*damage)(QByteArray &entry);
        bool revalidated; // the header still reads: the server is asked, then the file again
    } cases[] = {
        {"a byte of the body flipped", [](QByteArray &e) { e[e.size() / 2] ^= 0x10; }, true},
        {"the last byte of the body flipped", [](QByteArray &e) { e[e.size() - 1] ^= 1; }, true},
        {"truncated", [](QByteArray &e) { e.chop(1000); }, true},
        {"a byte too many", [](QByteArray &e) { e.append('x'); }, true},
        {"truncated inside the header", [](QByteArray &e) { e.truncate(40); }, false},
        {"empty", [](QByteArray &e) { e.clear(); }, false},
        {"another address's header",
         [](QByteArray &e) { e.replace("bases/ARX102", "bases/ARX103"); }, false},
        {"length field garbled", [](QByteArray &e) { e.replace("\nlength ", "\nlength x"); },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fetch();
        const QString file = entryFile();
        ASSERT_FALSE(file.isEmpty());
        QFile entry(file);
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        QByteArray stored = entry.readAll();
        entry.close();
        c.damage(stored);
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly | QIODevice::Truncate));
        entry.write(stored);
        entry.close();

        const int before = server->requestCount(path);
        EXPECT_EQ(fetch(), bytes);
        EXPECT_EQ(failures, 0);
        const auto requests = server->requests();
        ASSERT_EQ(requests.size(), before + (c.revalidated ? 2 : 1));
        EXPECT_EQ(requests.last().status, 200);
        EXPECT_FALSE(requests.last().conditional);
        // The entry was written anew: the next start is confirmed and reads it.
        EXPECT_EQ(fetch(), bytes);
        EXPECT_EQ(lastStatus(), 304);
    }
}

TEST_F(FileCacheTest, UnreachableServerLeavesTheCopyInUseAndSaysSo)
{
    const QByteArray bytes = content(4);
    server->setFile(path, bytes);
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    fetch();
    const QString address = url();
    const QString other = server->baseUrl() + u"integral/armorist/bases/ARX103";
    server.reset();

    Fetcher fetcher(settings());
    QList<CachedCopy> told;
    fetcher.setCachedCopyNotice([&told](const CachedCopy &copy) { told.append(copy); });
    EXPECT_EQ(fetcher.chargerTexte(address), bytes);
    EXPECT_TRUE(fetcher.failures().isEmpty());
    ASSERT_EQ(fetcher.cachedCopies().size(), 1);
    const CachedCopy &copy = fetcher.cachedCopies().first();
    EXPECT_EQ(copy.url, address);
    EXPECT_GE(copy.cachedOn, before);
    EXPECT_LE(copy.cachedOn, QDateTime::currentDateTimeUtc());
    const QString text = copy.text();
    EXPECT_TRUE(text.startsWith(u"server unreachable")) << text.toStdString();
    EXPECT_TRUE(text.contains(address + u" cached on " +
                              copy.cachedOn.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_qs)))
        << text.toStdString();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first().url, address);

    // No copy: a failure, as without a cache.
    EXPECT_TRUE(fetcher.chargerTexte(other).isEmpty());
    EXPECT_EQ(fetcher.failures().size(), 1);
    EXPECT_EQ(fetcher.cachedCopies().size(), 1);

    // Quitting is not an unreachable server.
    fetcher.setInterruption([] { return true; });
    EXPECT_TRUE(fetcher.chargerTexte(address).isEmpty());
    EXPECT_EQ(fetcher.failures().last().reason, u"interrupted");
    EXPECT_EQ(fetcher.cachedCopies().size(), 1);
}

TEST_F(FileCacheTest, FileGoneFromTheServerIsAFailureNotTheOldCopy)
{
    server->setFile(path, content(5));
    fetch();
    server->setStatus(path, 404);
    EXPECT_TRUE(fetch().isEmpty());
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(copies.isEmpty());
    // Nor later, when the server is down.
    const QString address = url();
    server.reset();
    Fetcher fetcher(settings());
    EXPECT_TRUE(fetcher.chargerTexte(address).isEmpty());
    EXPECT_EQ(fetcher.failures().size(), 1);
    EXPECT_TRUE(fetcher.cachedCopies().isEmpty());
}

TEST_F(FileCacheTest, CredentialsNeverReachTheCache)
{
    const QString user = u"lecteur"_qs;
    const QString password = u"p@ss:w/rd é"_qs;
    const QByteArray bytes = content(6);
    server->setFile(path, bytes);
    server->setCredentials(user, password);
    const QString escapedUser = QString::fromLatin1(QUrl::toPercentEncoding(user));
    const QString escapedPassword = QString::fromLatin1(QUrl::toPercentEncoding(password));
    QString withInfo = url();
    withInfo.insert(withInfo.indexOf(u"://") + 3, escapedUser + u':' + escapedPassword + u'@');

    for (int start = 0; start < 2; ++start) {
        Fetcher fetcher(settings());
        EXPECT_EQ(fetcher.chargerTexte(withInfo), bytes);
        EXPECT_TRUE(server->requests().last().authorised);
        EXPECT_EQ(lastStatus(), start == 0 ? 200 : 304);
    }
    QDirIterator files(folder(), QDir::Files | QDir::Hidden);
    int count = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        ++count;
        EXPECT_TRUE(stored.contains(url().toUtf8()));
        for (const QString &secret : {password, escapedPassword, user})
            EXPECT_FALSE(stored.contains(secret.toUtf8())) << secret.toStdString();
        EXPECT_FALSE(files.fileName().contains(user));
    }
    EXPECT_EQ(count, 1);
    // The same address with the credentials in the settings instead is the same entry.
    FetchSettings configured = settings();
    configured.user = user;
    configured.password = password;
    configured.credentialsOrigin = armorist::net::originOf(url());
    EXPECT_EQ(Fetcher(configured).chargerTexte(url()), bytes);
    EXPECT_EQ(lastStatus(), 304);
}

TEST_F(FileCacheTest, NothingIsKeptWithoutCacheOrValidatorsOrForLocalFiles)
{
    const QByteArray bytes = content(7);
    server->setFile(path, bytes);

    // No cache: nothing written, nothing asked, nothing read.
    EXPECT_EQ(fetch(false), bytes);
    EXPECT_FALSE(QFileInfo::exists(folder()));
    fetch();
    ASSERT_FALSE(entryFile().isEmpty());
    EXPECT_EQ(fetch(false), bytes);
    EXPECT_FALSE(lastConditional());
    EXPECT_EQ(lastStatus(), 200);
    {
        const QString address = url();
        server.reset();
        Fetcher fetcher(settings(false));
        EXPECT_TRUE(fetcher.chargerTexte(address).isEmpty());
        EXPECT_TRUE(fetcher.cachedCopies().isEmpty());
        server = std::make_unique<LoopbackServer>();
    }

    // A server that stops sending ETag and Last-Modified: a copy could never be confirmed, and
    // the one held goes.
    server->setFile(path, bytes);
    fetch();
    ASSERT_TRUE(FileCache(folder()).entry(url()));
    const QByteArray changed = content(8);
    server->setFile(path, changed);
    server->setValidators(false);
    EXPECT_EQ(fetch(), changed);
    EXPECT_FALSE(FileCache(folder()).entry(url()));
    const qsizetype entries = QDir(folder()).entryList(QDir::Files).size();

    // Local files are read where they are.
    const QString local = m_dir.filePath(u"local.txt"_qs);
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    Fetcher fetcher(settings());
    EXPECT_EQ(fetcher.chargerTexte(QUrl::fromLocalFile(local).toString()), bytes);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), entries);
}

TEST(FileCacheFolder, FollowsXdgCacheHome)
{
    const QByteArray saved = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", "/tmp/armorist-xdg-test");
    EXPECT_EQ(FileCache::defaultFolder(), u"/tmp/armorist-xdg-test/armorist");
    if (saved.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", saved);
}
