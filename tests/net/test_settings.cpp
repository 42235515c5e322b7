#include "net/ServerLayout.h"
#include "net/Settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <utility>
#include <vector>

using armorist::net::defaultBaseUrl;
using armorist::net::Settings;

namespace {

const char *const variables[] = {"XDG_CONFIG_HOME",         "ARMORIST_BASE_URL",
                                 "ARMORIST_VERSIONS_URL",   "ARMORIST_USER",
                                 "ARMORIST_PASSWORD",       "ARMORIST_CONNECT_TIMEOUT",
                                 "ARMORIST_LOW_SPEED_TIME", "ARMORIST_LOW_SPEED_LIMIT",
                                 "ARMORIST_FILE_TIMEOUT",   "ARMORIST_MAX_FILE_MIB"};

// Runs each case with its own config folder and environment, and puts the real ones back.
class SettingsLoad : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        for (const char *name : variables) {
            if (qEnvironmentVariableIsSet(name))
                m_saved.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
    }

    void TearDown() override
    {
        for (const char *name : variables)
            qunsetenv(name);
        for (const auto &[name, value] : m_saved)
            qputenv(name, value);
    }

    // A fresh config folder holding armorist.ini with this text (none when empty).
    void configure(const QByteArray &ini,
                   const std::vector<std::pair<const char *, QByteArray>> &env)
    {
        m_config = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_config->isValid());
        for (const char *name : variables)
            qunsetenv(name);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
        if (!ini.isEmpty()) {
            ASSERT_TRUE(QDir(m_config->path()).mkpath(u"armorist"_qs));
            QFile file(m_config->filePath(u"armorist/armorist.ini"_qs));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(ini);
        }
        for (const auto &[name, value] : env)
            qputenv(name, value);
    }

  private:
    std::vector<std::pair<const char *, QByteArray>> m_saved;
    std::unique_ptr<QTemporaryDir> m_config;
};

const QByteArray fullIni = "[content]\n"
                           "base=http://contenu.example/armo\n"
                           "versions=http://www.example/logiciels/versions.txt\n"
                           "user=lecteur\n"
                           "password=a,b\n"
                           "connect_timeout=3\n"
                           "low_speed_time=4\n";

const QByteArray iniWithCredentialsInBase = "[content]\n"
                                            "base=\"http://lecteur:p%40ss@contenu.example/\"\n";

const std::vector<std::pair<const char *, QByteArray>> fullEnvironment{
    {"ARMORIST_BASE_URL", "https://env.example/"},
    {"ARMORIST_VERSIONS_URL", "https://env.example/v.txt"},
    {"ARMORIST_USER", "envuser"},
    {"ARMORIST_PASSWORD", "envpass"},
    {"ARMORIST_CONNECT_TIMEOUT", "5"},
    {"ARMORIST_LOW_SPEED_TIME", "6"},
};

} // namespace

TEST_F(SettingsLoad, FileThenEnvironmentThenBaseOption)
{
    const QString versions = armorist::net::layout::versionsPath();
    const QString here =
        QUrl::fromLocalFile(QDir::current().absoluteFilePath(u"local/content"_qs)).toString();
    const struct
    {
        const char *name;
        QByteArray ini;
        std::vector<std::pair<const char *, QByteArray>> env;
        QString baseOption;
        QString base; // empty: the bundled content
        QString versionsUrl;
        QString user;
        QString password;
        int connectTimeout;
        int lowSpeedTime;
    } cases[] = {
        {"nothing configured", {}, {}, {}, {}, {}, {}, {}, 10, 20},
        {"the file alone (a slash is added; a comma stays in the password)",
         fullIni,
         {},
         {},
         u"http://contenu.example/armo/"_qs,
         u"http://www.example/logiciels/versions.txt"_qs,
         u"lecteur"_qs,
         u"a,b"_qs,
         3,
         4},
        {"the environment wins over the file",
         fullIni,
         fullEnvironment,
         {},
         u"https://env.example/"_qs,
         u"https://env.example/v.txt"_qs,
         u"envuser"_qs,
         u"envpass"_qs,
         5,
         6},
        {"the base option wins over both; the version list follows the base",
         "[content]\nbase=http://contenu.example/\nuser=lecteur\npassword=pw\n",
         {{"ARMORIST_BASE_URL", "https://env.example/"}, {"ARMORIST_PASSWORD", "envpass"}},
         u"http://option.example/x"_qs,
         u"http://option.example/x/"_qs,
         u"http://option.example/x/"_qs + versions,
         u"lecteur"_qs,
         u"envpass"_qs,
         10,
         20},
        {"credentials in the base move into the settings",
         iniWithCredentialsInBase,
         {},
         {},
         u"http://contenu.example/"_qs,
         u"http://contenu.example/"_qs + versions,
         u"lecteur"_qs,
         u"p@ss"_qs,
         10,
         20},
        {"the environment can replace the password of the base",
         iniWithCredentialsInBase,
         {{"ARMORIST_PASSWORD", "envpass"}},
         {},
         u"http://contenu.example/"_qs,
         u"http://contenu.example/"_qs + versions,
         u"lecteur"_qs,
         u"envpass"_qs,
         10,
         20},
        {"another base does not get the credentials of the first",
         iniWithCredentialsInBase,
         {},
         u"http://autre.example/"_qs,
         u"http://autre.example/"_qs,
         u"http://autre.example/"_qs + versions,
         {},
         {},
         10,
         20},
        {"a folder as base",
         {},
         {},
         u"local/content"_qs,
         here + u'/',
         here + u'/' + versions,
         {},
         {},
         10,
         20},
        {"unusable numbers and empty variables are ignored",
         "[content]\nuser=lecteur\nconnect_timeout=abc\nlow_speed_time=0\n",
         {{"ARMORIST_CONNECT_TIMEOUT", "-3"}, {"ARMORIST_USER", ""}},
         {},
         {},
         {},
         u"lecteur"_qs,
         {},
         10,
         20},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.ini, c.env);
        const Settings settings = Settings::load(c.baseOption);
        const QString base = c.base.isEmpty() ? defaultBaseUrl() : c.base;
        EXPECT_EQ(settings.baseServeur, base);
        EXPECT_EQ(settings.versionsUrl, c.versionsUrl.isEmpty() ? base + versions : c.versionsUrl);
        EXPECT_EQ(settings.fetch.user, c.user);
        EXPECT_EQ(settings.fetch.password, c.password);
        EXPECT_EQ(settings.fetch.connectTimeoutSeconds, c.connectTimeout);
        EXPECT_EQ(settings.fetch.lowSpeedSeconds, c.lowSpeedTime);
    }
}

// A base that cannot be used is refused whole, with a message that shows no credentials, and
// nothing is rewritten into a base that would send them elsewhere.
TEST_F(SettingsLoad, UnusableBaseIsRefusedWithoutItsCredentials)
{
    const struct
    {
        const char *name;
        QByteArray env; // ARMORIST_BASE_URL, or the base option when baseOption is set
        bool baseOption;
        QString shown; // in the message
    } cases[] = {
        {"a port out of range", "http://lecteur:secret@127.0.0.1:99999/x/", true,
         u"http://127.0.0.1:99999/x/"_qs},
        {"an unclosed bracket", "http://lecteur:secret@[::1/x/", true, u"http://[::1/x/"_qs},
        {"another scheme", "ftp://lecteur:secret@example.org/x/", true, u"ftp://example.org/x/"_qs},
        {"no scheme", "lecteur:secret@example.org:8080/x/", true, u"example.org:8080/x/"_qs},
        {"no scheme, in the environment", "lecteur:secret@example.org:8080/x/", false,
         u"example.org:8080/x/"_qs},
        {"no host", "http:///x/", true, u"http:///x/"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        configure("[content]\nuser=lecteur\npassword=secret\n",
                  c.baseOption ? std::vector<std::pair<const char *, QByteArray>>{}
                               : std::vector<std::pair<const char *, QByteArray>>{
                                     {"ARMORIST_BASE_URL", c.env}});
        const Settings settings =
            Settings::load(c.baseOption ? QString::fromUtf8(c.env) : QString());
        EXPECT_TRUE(settings.error.contains(c.shown)) << settings.error.toStdString();
        for (const QString &text : {settings.error, settings.baseServeur, settings.versionsUrl})
            EXPECT_FALSE(text.contains(u"secret"_qs)) << text.toStdString();
        EXPECT_TRUE(settings.fetch.user.isEmpty());
        EXPECT_TRUE(settings.fetch.password.isEmpty());
    }
    configure({}, {});
    EXPECT_TRUE(Settings::load(u"http://example.org/x/"_qs).error.isEmpty());
    EXPECT_TRUE(Settings::load(u"local/content"_qs).error.isEmpty());
    EXPECT_TRUE(Settings::load().error.isEmpty());
}

// Credentials belong to the base named beside them, or to the base in use when none is.
TEST_F(SettingsLoad, CredentialsKeepTheOriginTheyWereConfiguredFor)
{
    const struct
    {
        const char *name;
        QByteArray ini;
        std::vector<std::pair<const char *, QByteArray>> env;
        QString origin;
    } cases[] = {
        {"beside their base",
         "[content]\nbase=http://contenu.example/\nuser=u\npassword=p\n",
         {},
         u"http://contenu.example:80"_qs},
        {"inside their base", iniWithCredentialsInBase, {}, u"http://contenu.example:80"_qs},
        {"another base from the environment does not get them",
         "[content]\nbase=http://contenu.example/\nuser=u\npassword=p\n",
         {{"ARMORIST_BASE_URL", "https://autre.example:8443/"}},
         u"http://contenu.example:80"_qs},
        {"without a base of their own, the base in use",
         "[content]\nuser=u\npassword=p\n",
         {{"ARMORIST_BASE_URL", "https://autre.example:8443/"}},
         u"https://autre.example:8443"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.ini, c.env);
        EXPECT_EQ(Settings::load().fetch.credentialsOrigin, c.origin);
    }
}

TEST_F(SettingsLoad, RateDeadlineAndSizeLimits)
{
    configure({}, {});
    const Settings defaults = Settings::load();
    EXPECT_GE(defaults.fetch.lowSpeedBytes, 1024);
    EXPECT_GT(defaults.fetch.fileTimeoutSeconds, 0);
    EXPECT_GE(defaults.fetch.maxFileBytes, qint64(100) << 20);

    configure("[content]\nlow_speed_limit=50\nfile_timeout=60\nmax_file_mib=32\n",
              {{"ARMORIST_FILE_TIMEOUT", "120"}});
    const Settings set = Settings::load();
    EXPECT_EQ(set.fetch.lowSpeedBytes, 50);
    EXPECT_EQ(set.fetch.fileTimeoutSeconds, 120);
    EXPECT_EQ(set.fetch.maxFileBytes, qint64(32) << 20);
}

TEST(DefaultBase, BundledContentIsFoundAboveTheProgram)
{
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath(u"content/integral/armorist"_qs));
    ASSERT_TRUE(QDir(root.path()).mkpath(u"build/tests/net"_qs));
    const QString bundled = QUrl::fromLocalFile(root.path() + u"/content/").toString();

    EXPECT_EQ(defaultBaseUrl(root.filePath(u"build/tests/net"_qs)), bundled);
    EXPECT_EQ(defaultBaseUrl(root.path()), bundled);

    // Without it anywhere above: content/ in the current folder. The temporary folder's own
    // parents (/tmp, /) may hold a generated tree on a developer's machine; then there is no
    // folder here without one above it, and that case cannot be shown.
    const QTemporaryDir elsewhere;
    bool contentAbove = false;
    for (QDir dir(elsewhere.path()); !contentAbove;) {
        contentAbove = dir.exists(u"content/integral/armorist/"_qs);
        if (!dir.cdUp())
            break;
    }
    if (!contentAbove) {
        EXPECT_EQ(
            defaultBaseUrl(elsewhere.path()),
            QUrl::fromLocalFile(QDir::current().absoluteFilePath(u"content"_qs) + u'/').toString());
    }
    // The program's own search ends on a file URL of a content/ folder, ready for paths.
    EXPECT_TRUE(defaultBaseUrl().startsWith(u"file:///"_qs));
    EXPECT_TRUE(defaultBaseUrl().endsWith(u"/content/"_qs));
}
