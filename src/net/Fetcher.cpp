#include "net/Fetcher.h"

#include "net/ProgramFile.h"

#include <QFileInfo>
#include <QUrl>

#include <curl/curl.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>
#include <new>
#include <optional>

namespace armorist::net {

namespace {

// curl_global_init is not thread-safe; a function-local static runs it exactly once.
bool curlReady()
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

struct CurlCleanup
{
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};

struct SlistFree
{
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};

struct TjDestroy
{
    void operator()(void *handle) const { tjDestroy(handle); }
};

// Receive buffer of each transfer: the base files are megabytes long, and curl's default of
// 16 KiB costs a callback and a copy every 16 KiB.
constexpr long receiveBufferBytes = 512 * 1024;
// Largest announced length that is reserved up front; beyond it the body grows as it comes.
constexpr curl_off_t maxReservedBytes = curl_off_t(1) << 30;

struct Body
{
    CURL *curl;
    QByteArray *bytes;
    qint64 limit; // bytes after decompression
    bool reserved = false;
    bool tooLarge = false;
};

size_t appendBody(char *data, size_t size, size_t count, void *target)
{
    const size_t bytes = size * count;
    Body &body = *static_cast<Body *>(target);
    if (body.bytes->size() + qint64(bytes) > body.limit) {
        body.tooLarge = true;
        return 0; // a small compressed body may inflate without end
    }
    try {
        // The whole body in one allocation when the server announced its length, instead of
        // a chain of reallocations and copies while it grows.
        if (!body.reserved) {
            body.reserved = true;
            curl_off_t length = -1;
            if (curl_easy_getinfo(body.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) ==
                    CURLE_OK &&
                length > 0 && length <= std::min<curl_off_t>(maxReservedBytes, body.limit))
                body.bytes->reserve(qsizetype(length));
        }
        body.bytes->append(data, qsizetype(bytes));
    } catch (const std::bad_alloc &) {
        return 0; // curl then aborts with CURLE_WRITE_ERROR; no exception may cross C code
    }
    return bytes;
}

const QByteArray &userAgent()
{
    static const QByteArray agent = QFileInfo(programFilePath()).fileName().toUtf8();
    return agent;
}

int askInterruption(void *interruption, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return (*static_cast<const std::function<bool()> *>(interruption))() ? 1 : 0;
}

const QString interruptedReason = QStringLiteral("interrupted");

// What a transfer of a cached file asks besides the address, and what the server answers
// besides the body.
struct Revalidation
{
    // The validators of the copy held: sent as If-None-Match and If-Modified-Since.
    QByteArray etag;
    QByteArray lastModified;
    // The answer: its status (304: the copy is current, no body), the new validators, and
    // whether the server could not be reached at all.
    long status = 0;
    QByteArray newEtag;
    QByteArray newLastModified;
    bool unreachable = false;
};

// The value of a header of the last response (after redirects and challenges); empty when
// the response had none.
QByteArray responseHeader(CURL *curl, const char *name)
{
    curl_header *header = nullptr;
    if (curl_easy_header(curl, name, 0, CURLH_HEADER, -1, &header) != CURLHE_OK || !header)
        return {};
    return QByteArray(header->value).trimmed();
}

// Fills body with the whole response; on failure returns why and leaves body empty. With a
// revalidation, sends its validators and fills in the answer; a 304 gives an empty body and no
// failure.
std::optional<QString> transfer(const QString &url, const FetchSettings &settings, CURLSH *share,
                                const std::function<bool()> &interruption, QByteArray &body,
                                Revalidation *revalidation = nullptr)
{
    body.clear();
    if (interruption && interruption())
        return interruptedReason;
    const QUrl parsed(url);
    if (!parsed.isValid() || parsed.scheme().isEmpty())
        return QStringLiteral("invalid address");

    // Credentials go to curl as options, never inside the URL, so that no error text, redirect
    // or log line can carry them; and only to the origin they belong to: those of the address
    // itself, or those of the settings when the address is on their origin.
    QString user;
    QString password;
    if (!parsed.userInfo().isEmpty()) {
        user = parsed.userName(QUrl::FullyDecoded);
        password = parsed.password(QUrl::FullyDecoded);
    } else if (!settings.credentialsOrigin.isEmpty() &&
               originOf(url) == settings.credentialsOrigin) {
        user = settings.user;
        password = settings.password;
    }
    const QByteArray target = parsed.toEncoded(QUrl::RemoveUserInfo);
    const QByteArray userBytes = user.toUtf8();
    const QByteArray passwordBytes = password.toUtf8();

    if (!curlReady())
        return QStringLiteral("libcurl could not be initialised");
    const std::unique_ptr<CURL, CurlCleanup> handle(curl_easy_init());
    if (!handle)
        return QStringLiteral("libcurl could not be initialised");
    CURL *curl = handle.get();

    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_SHARE, share);
    curl_easy_setopt(curl, CURLOPT_URL, target.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Follow redirects as a browser would, but never from the server onto a local file.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent().constData());
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(settings.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, long(settings.lowSpeedBytes));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(settings.lowSpeedSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(settings.fileTimeoutSeconds));
    // An announced length above the limit fails before the body comes.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(settings.maxFileBytes));
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, receiveBufferBytes);
    Body sink{curl, &body, settings.maxFileBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    if (interruption) {
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, askInterruption);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &interruption);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }
    std::unique_ptr<curl_slist, SlistFree> conditions;
    if (revalidation) {
        // The validators were stored as single lines: they cannot add a header of their own.
        for (const QByteArray &line :
             {revalidation->etag.isEmpty() ? QByteArray() : "If-None-Match: " + revalidation->etag,
              revalidation->lastModified.isEmpty()
                  ? QByteArray()
                  : "If-Modified-Since: " + revalidation->lastModified}) {
            if (!line.isEmpty())
                conditions.reset(curl_slist_append(conditions.release(), line.constData()));
        }
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, conditions.get());
    }
    if (!user.isEmpty() || !password.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, userBytes.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, passwordBytes.constData());
        // More than one method: curl first asks without credentials, and answers only the
        // server's challenge; a redirect to another host, port or scheme gets none.
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_ANY);
        curl_easy_setopt(curl, CURLOPT_UNRESTRICTED_AUTH, 0L);
    }

    const CURLcode result = curl_easy_perform(curl);
    if (sink.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        body.clear();
        return QStringLiteral("larger than the limit of %1 MiB").arg(settings.maxFileBytes >> 20);
    }
    if (result == CURLE_ABORTED_BY_CALLBACK) {
        body.clear();
        return interruptedReason;
    }
    if (result != CURLE_OK) {
        body.clear();
        if (revalidation) {
            revalidation->unreachable =
                result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST ||
                result == CURLE_COULDNT_RESOLVE_PROXY || result == CURLE_OPERATION_TIMEDOUT;
        }
        return QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(result)).trimmed();
    }
    long status = 0; // stays 0 for file URLs
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (revalidation) {
        revalidation->status = status;
        revalidation->newEtag = responseHeader(curl, "ETag");
        revalidation->newLastModified = responseHeader(curl, "Last-Modified");
    }
    if (status >= 400) {
        body.clear();
        return QStringLiteral("HTTP %1").arg(status);
    }
    return std::nullopt;
}

// A null image when the bytes are not a JPEG picture. Warnings (a slightly damaged file)
// still give the picture, as a browser would show it.
QImage decodeJpeg(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    const std::unique_ptr<void, TjDestroy> handle(tjInitDecompress());
    if (!handle)
        return {};
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(handle.get(), data, size, &width, &height, &subsampling, &colorspace) !=
        0)
        return {};
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull())
        return {};
    // QImage rows are 4-byte aligned: the pitch is bytesPerLine, not 3 * width.
    if (tjDecompress2(handle.get(), data, size, image.bits(), width, int(image.bytesPerLine()),
                      height, TJPF_RGB, 0) != 0 &&
        tjGetErrorCode(handle.get()) != TJERR_WARNING)
        return {};
    return image;
}

} // namespace

Fetcher::Fetcher(FetchSettings settings) : m_settings(std::move(settings))
{
    if (!m_settings.cacheFolder.isEmpty())
        m_cache.emplace(m_settings.cacheFolder);
    // Without it, every file costs a new connection (and on a TLS server a new handshake).
    if (curlReady())
        m_connexions.reset(curl_share_init(), curl_share_cleanup);
    if (m_connexions)
        curl_share_setopt(m_connexions.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
}

QByteArray Fetcher::chargerTexte(const QString &url)
{
    if (m_cache && !originOf(url).isEmpty()) // http and https only
        return chargerParCache(url);
    QByteArray body;
    if (const auto reason = transfer(url, m_settings, m_connexions.get(), m_interruption, body))
        m_failures.append({urlForDisplay(url), *reason});
    return body;
}

QByteArray Fetcher::chargerParCache(const QString &url)
{
    const std::optional<CacheEntry> entry = m_cache->entry(url);
    Revalidation revalidation;
    if (entry) {
        revalidation.etag = entry->etag;
        revalidation.lastModified = entry->lastModified;
    }
    QByteArray body;
    std::optional<QString> reason =
        transfer(url, m_settings, m_connexions.get(), m_interruption, body, &revalidation);
    if (!reason && revalidation.status == 304) {
        if (entry) {
            if (std::optional<QByteArray> copy = m_cache->body(*entry))
                return std::move(*copy);
        }
        // The copy is damaged or gone: the whole file again, without conditions.
        revalidation = {};
        reason = transfer(url, m_settings, m_connexions.get(), m_interruption, body, &revalidation);
        if (!reason && revalidation.status == 304)
            reason = QStringLiteral("HTTP 304 to a request without conditions");
    }
    if (!reason) {
        // Without a validator the copy could never be confirmed: none is kept.
        if (!revalidation.newEtag.isEmpty() || !revalidation.newLastModified.isEmpty())
            m_cache->store(url, body, revalidation.newEtag, revalidation.newLastModified);
        else if (entry)
            m_cache->remove(url);
        return body;
    }
    if (revalidation.unreachable && entry) {
        if (std::optional<QByteArray> copy = m_cache->body(*entry)) {
            m_cachedCopies.append({urlForDisplay(url), *reason, entry->stored});
            if (m_cachedCopyNotice)
                m_cachedCopyNotice(m_cachedCopies.constLast());
            return std::move(*copy);
        }
    }
    // The server says the file is gone or refused: an old copy must not stand in for it later.
    if (entry && revalidation.status >= 400 && revalidation.status < 500)
        m_cache->remove(url);
    m_failures.append({urlForDisplay(url), *reason});
    return {};
}

QImage Fetcher::chargerImage(const QString &url)
{
    QByteArray bytes;
    if (const auto reason = transfer(url, m_settings, m_connexions.get(), m_interruption, bytes)) {
        m_failures.append({urlForDisplay(url), *reason});
        return {};
    }
    QImage image = decodeJpeg(bytes);
    if (image.isNull())
        m_failures.append({urlForDisplay(url), QStringLiteral("not a JPEG picture")});
    return image;
}

void Fetcher::setCachedCopyNotice(std::function<void(const CachedCopy &)> notice)
{
    m_cachedCopyNotice = std::move(notice);
}

QString CachedCopy::text() const
{
    return QStringLiteral("server unreachable (%1): using the copy of %2 cached on %3")
        .arg(reason, url, cachedOnText());
}

QString CachedCopy::cachedOnText() const
{
    return cachedOn.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

void Fetcher::setInterruption(std::function<bool()> interruption)
{
    m_interruption = std::move(interruption);
}

QString urlForDisplay(const QString &url)
{
    // A file URL has no host; any other address without one is not what it seems (a scheme
    // missing before "user:secret@host").
    const QUrl parsed(url);
    if (parsed.isValid() && (!parsed.host().isEmpty() || parsed.isLocalFile()))
        return parsed.toString(QUrl::RemoveUserInfo);
    // An address that does not parse may still hold credentials: drop all up to its last '@'.
    const qsizetype at = url.lastIndexOf(u'@');
    if (at < 0)
        return url;
    const qsizetype schemeEnd = url.indexOf(QLatin1String("://"));
    const qsizetype keep = schemeEnd >= 0 && schemeEnd < at ? schemeEnd + 3 : 0;
    return url.left(keep) + url.mid(at + 1);
}

QString originOf(const QString &url)
{
    const QUrl parsed(url);
    const QString scheme = parsed.scheme().toLower();
    const int defaultPort = scheme == u"https" ? 443 : scheme == u"http" ? 80 : -1;
    if (!parsed.isValid() || defaultPort < 0 || parsed.host().isEmpty())
        return {};
    return scheme + QStringLiteral("://") + parsed.host().toLower() + u':' +
           QString::number(parsed.port(defaultPort));
}

} // namespace armorist::net
