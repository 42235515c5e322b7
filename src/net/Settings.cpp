#include "net/Settings.h"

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
            positiveNumber(text("low_speed_time"))};
}

Layer environmentLayer()
{
    const auto text = [](const char *name) { return nonEmpty(qEnvironmentVariable(name)); };
    return {text("ARMORIST_BASE_URL"),
            text("ARMORIST_VERSIONS_URL"),
            text("ARMORIST_USER"),
            text("ARMORIST_PASSWORD"),
            positiveNumber(text("ARMORIST_CONNECT_TIMEOUT")),
            positiveNumber(text("ARMORIST_LOW_SPEED_TIME"))};
}

// A base without "://" is a folder: relative ones are taken from the current folder.
// Credentials written into the base move into the fetch settings, so that baseServeur itself
// can be shown, and given to the web view, without them. Returns whether it found some.
bool setBase(Settings &settings, const QString &value)
{
    QString base = value.trimmed();
    bool hadCredentials = false;
    if (!base.contains(QLatin1String("://"))) {
        base = QUrl::fromLocalFile(QDir::current().absoluteFilePath(base)).toString();
    } else if (QUrl url(base); !url.userInfo().isEmpty()) {
        settings.fetch.user = url.userName(QUrl::FullyDecoded);
        settings.fetch.password = url.password(QUrl::FullyDecoded);
        url.setUserInfo({});
        base = url.toString();
        hadCredentials = true;
    }
    if (!base.endsWith(u'/'))
        base += u'/';
    settings.baseServeur = base;
    return hadCredentials;
}

// Applies the layers from the lowest to the highest. Credentials that came inside a base are
// that server's: a higher layer that names another base drops them rather than send them there.
class Loader
{
  public:
    void apply(const Layer &layer)
    {
        if (layer.base && m_credentialsFromBase) {
            m_settings.fetch.user.clear();
            m_settings.fetch.password.clear();
            m_credentialsFromBase = false;
        }
        if (layer.user || layer.password)
            m_credentialsFromBase = false;
        if (layer.user)
            m_settings.fetch.user = *layer.user;
        if (layer.password)
            m_settings.fetch.password = *layer.password;
        if (layer.base && setBase(m_settings, *layer.base))
            m_credentialsFromBase = true;
        if (layer.versions)
            m_settings.versionsUrl = *layer.versions;
        if (layer.connectTimeout)
            m_settings.fetch.connectTimeoutSeconds = *layer.connectTimeout;
        if (layer.lowSpeedTime)
            m_settings.fetch.lowSpeedSeconds = *layer.lowSpeedTime;
    }

    Settings result()
    {
        if (m_settings.versionsUrl.isEmpty())
            m_settings.versionsUrl = m_settings.baseServeur + layout::versionsPath();
        return m_settings;
    }

  private:
    Settings m_settings;
    bool m_credentialsFromBase = false;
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
    return loader.result();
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
