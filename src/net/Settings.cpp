#include "net/Settings.h"

#include "net/Fetcher.h"
#include "net/FileCache.h"
#include "net/ProgramFile.h"
#include "net/ServerLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

namespace armorist::net {

namespace {

// One source of configuration; what it leaves unset falls through to the one below it.
struct Layer
{
    std::optional<QString> base = std::nullopt;
    std::optional<QString> versions = std::nullopt;
    std::optional<QString> user = std::nullopt;
    std::optional<QString> password = std::nullopt;
    std::optional<int> connectTimeout = std::nullopt;
    std::optional<int> lowSpeedTime = std::nullopt;
    std::optional<int> lowSpeedLimit = std::nullopt;
    std::optional<int> fileTimeout = std::nullopt;
    std::optional<int> maxFileMiB = std::nullopt;
};

std::optional<QString> nonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

std::optional<int> positiveNumber(const std::optional<QString> &text)
{
    bool ok = false;
    const int value = text ? text->trimmed().toInt(&ok) : 0;
    return ok && value > 0 ? std::optional<int>(value) : std::nullopt;
}

Layer fileLayer()
{
    const QString path = settingsFilePath();
    if (!QFileInfo::exists(path))
        return {};
    const QSettings ini(path, QSettings::IniFormat);
    const auto text = [&ini](const char *key) {
        // An unquoted value with commas comes back as a list; the comma belongs to the value.
        const QVariant value = ini.value(QStringLiteral("content/") + QLatin1String(key));
        return nonEmpty(value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',')
                                                                 : value.toString());
    };
    return {text("base"),
            text("versions"),
            text("user"),
            text("password"),
            positiveNumber(text("connect_timeout")),
            positiveNumber(text("low_speed_time")),
            positiveNumber(text("low_speed_limit")),
            positiveNumber(text("file_timeout")),
            positiveNumber(text("max_file_mib"))};
}

Layer environmentLayer()
{
    const auto text = [](const char *name) { return nonEmpty(qEnvironmentVariable(name)); };
    return {text("ARMORIST_BASE_URL"),
            text("ARMORIST_VERSIONS_URL"),
            text("ARMORIST_USER"),
            text("ARMORIST_PASSWORD"),
            positiveNumber(text("ARMORIST_CONNECT_TIMEOUT")),
            positiveNumber(text("ARMORIST_LOW_SPEED_TIME")),
            positiveNumber(text("ARMORIST_LOW_SPEED_LIMIT")),
            positiveNumber(text("ARMORIST_FILE_TIMEOUT")),
            positiveNumber(text("ARMORIST_MAX_FILE_MIB"))};
}

// Why an address cannot serve as the content root; nothing when it can.
std::optional<QString> addressError(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https" && scheme != u"file")
        return QStringLiteral("the content address must be an http, https or file URL");
    if (!url.isValid() || (scheme != u"file" && url.host().isEmpty()))
        return QStringLiteral("the content address is not a valid URL");
    return std::nullopt;
}

// A base without "://" is a folder: relative ones are taken from the current folder. A base
// that cannot be used is refused whole, credentials included, so that nothing is ever sent to a
// guess at what was meant. Credentials written into the base move into the fetch settings, so
// that baseServeur itself can be shown, and given to the web view, without them. Returns
// whether it found some.
bool setBase(Settings &settings, const QString &value)
{
    QString base = value.trimmed();
    bool hadCredentials = false;
    settings.error.clear();
    if (!base.contains(QLatin1String("://"))) {
        // "user:secret@host/x/" is an address without its scheme, not a folder.
        if (base.section(u'/', 0, 0).contains(u'@')) {
            settings.error = QStringLiteral("the content address has no scheme (http://, "
                                            "https:// or file://)");
        } else {
            base = QUrl::fromLocalFile(QDir::current().absoluteFilePath(base)).toString();
        }
    } else if (const auto error = addressError(base)) {
        settings.error = *error;
    } else if (QUrl url(base); !url.userInfo().isEmpty()) {
        settings.fetch.user = url.userName(QUrl::FullyDecoded);
        settings.fetch.password = url.password(QUrl::FullyDecoded);
        url.setUserInfo({});
        base = url.toString();
        hadCredentials = true;
    }
    if (!settings.error.isEmpty()) {
        settings.error += QStringLiteral(": ") + urlForDisplay(base);
        base = urlForDisplay(base);
    }
    if (!base.endsWith(u'/'))
        base += u'/';
    settings.baseServeur = base;
    return hadCredentials;
}

// Applies the layers from the lowest to the highest. Credentials belong to the base named in
// the layer that sets them (or, when that layer names none, to the base finally in use): a
// higher layer that names another base does not get them. Credentials that came inside a base
// are dropped when a higher layer names another base.
class Loader
{
  public:
    void apply(const Layer &layer)
    {
        if (layer.base && m_credentialsFromBase) {
            m_settings.fetch.user.clear();
            m_settings.fetch.password.clear();
            m_credentialsFromBase = false;
            m_credentialsBase.reset();
        }
        if (layer.user || layer.password)
            m_credentialsFromBase = false;
        if (layer.user)
            m_settings.fetch.user = *layer.user;
        if (layer.password)
            m_settings.fetch.password = *layer.password;
        if (layer.base && setBase(m_settings, *layer.base))
            m_credentialsFromBase = true;
        if (layer.base && (layer.user || layer.password || m_credentialsFromBase))
            m_credentialsBase = m_settings.baseServeur;
        if (layer.versions)
            m_settings.versionsUrl = *layer.versions;
        if (layer.connectTimeout)
            m_settings.fetch.connectTimeoutSeconds = *layer.connectTimeout;
        if (layer.lowSpeedTime)
            m_settings.fetch.lowSpeedSeconds = *layer.lowSpeedTime;
        if (layer.lowSpeedLimit)
            m_settings.fetch.lowSpeedBytes = *layer.lowSpeedLimit;
        if (layer.fileTimeout)
            m_settings.fetch.fileTimeoutSeconds = *layer.fileTimeout;
        if (layer.maxFileMiB)
            m_settings.fetch.maxFileBytes = qint64(*layer.maxFileMiB) << 20;
    }

    Settings result()
    {
        if (m_settings.versionsUrl.isEmpty())
            m_settings.versionsUrl = m_settings.baseServeur + layout::versionsPath();
        if (m_settings.error.isEmpty()) {
            m_settings.fetch.credentialsOrigin =
                originOf(m_credentialsBase.value_or(m_settings.baseServeur));
        } else {
            // A refused base gets nothing, not even the credentials configured beside it.
            m_settings.fetch.user.clear();
            m_settings.fetch.password.clear();
        }
        return m_settings;
    }

  private:
    Settings m_settings;
    bool m_credentialsFromBase = false;
    std::optional<QString> m_credentialsBase;
};

} // namespace

QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/armorist/armorist.ini");
}

QString interfaceSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/armorist/interface.ini");
}

Settings Settings::load(const QString &baseOverride)
{
    Loader loader;
    loader.apply({.base = defaultBaseUrl()});
    loader.apply(fileLayer());
    loader.apply(environmentLayer());
    loader.apply({.base = nonEmpty(baseOverride)});
    Settings settings = loader.result();
    settings.fetch.cacheFolder = FileCache::defaultFolder();
    return settings;
}

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/armorist/armorist.ini");
}

QString defaultBaseUrl()
{
    // scripts/run generates content/ at the top of the repository; the program is in a build
    // folder below it, or deeper.
    return defaultBaseUrl(QFileInfo(programFilePath()).absolutePath());
}

QString defaultBaseUrl(const QString &programFolder)
{
    const QString marker = QStringLiteral("content/") + layout::programFolder();
    QDir dir(QFileInfo(programFolder).absoluteFilePath());
    do {
        if (dir.exists(marker))
            return QUrl::fromLocalFile(dir.absoluteFilePath(QStringLiteral("content")) + u'/')
                .toString();
    } while (dir.cdUp());
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("content")) + u'/')
        .toString();
}

} // namespace armorist::net
