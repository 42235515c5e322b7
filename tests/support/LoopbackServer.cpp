/*
 * Runs an in-process HTTP server on a loopback port for network tests, and also provides a port
 * that refuses connections. Tests set per-path behaviour through setters: in-memory files, stalls,
 * trickles, fixed statuses, redirects, truncated or deflate bodies, Basic credentials and cache
 * validators. All of these live in a private State guarded by one mutex. The httplib handler runs
 * on the server thread; it records each request, applies the first matching behaviour in a fixed
 * order, and otherwise serves in-memory files or the optional directory tree. The destructor sets
 * stopping and wakes pending bodies so the thread can be joined.
 */
#include "LoopbackServer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace armorist::testing {

namespace {

// Strips every leading slash so "/a" and "a" key the same entry; a path made only of slashes
// becomes empty.
QString relativePath(const QString &path)
{
    QString relative = path;
    while (relative.startsWith(u'/'))
        relative.remove(0, 1);
    return relative;
}

// Compares suffixes case-insensitively; any other suffix is served as octet-stream.
std::string contentType(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return "text/html";
    if (suffix == QLatin1String("txt"))
        return "text/plain";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("css"))
        return "text/css";
    return "application/octet-stream";
}

// An HTTP date: "Sun, 13 Dec 2026 06:40:00 GMT".
std::string httpDate(const QDateTime &time)
{
    // The C locale keeps day and month names in English whatever the system locale; the result is
    // later compared byte for byte with If-Modified-Since.
    return QLocale::c()
        .toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
        .toStdString();
}

std::string loopbackUrl(int port)
{
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

} // namespace

// Holds everything the handler thread and the test thread share. Every map is keyed by the
// relative path, and every field from mutex on is read or written with it held.
struct LoopbackServer::State
{
    httplib::Server server;
    std::thread thread;
    int port = 0;
    QString root;

    mutable std::mutex mutex;
    std::condition_variable wake; // ends the stalls when the server stops
    bool stopping = false;
    QHash<QString, QByteArray> files;
    QHash<QString, QDateTime> fileTimes;
    bool validators = true;
    QHash<QString, int> stalls;
    QHash<QString, int> trickles;
    QHash<QString, QByteArray> compressed; // deflate streams
    QHash<QString, int> statuses;
    // The bytes sent before the connection is cut; the announced length is larger.
    QHash<QString, QByteArray> truncated;
    QHash<QString, QString> redirects;
    QByteArray expectedAuthorisation; // empty: no authentication asked
    // One entry per request in arrival order; each entry's status is filled in after answer
    // returns.
    QList<Request> requests;

    // index: where the request was recorded in requests.
    void answer(const httplib::Request &request, httplib::Response &response, qsizetype &index);
    void stall(httplib::Response &response, int seconds);
    void trickle(httplib::Response &response, int seconds);
    // False when the path is neither in memory nor in the tree.
    bool serve(const QString &path, const httplib::Request &request,
               httplib::Response &response) const;
    // The body with its validators, or "304 Not Modified" when the request's conditions hold.
    void answerFile(const QByteArray &bytes, const QDateTime &modified, const QString &path,
                    const httplib::Request &request, httplib::Response &response) const;
};

void LoopbackServer::State::answer(const httplib::Request &request, httplib::Response &response,
                                   qsizetype &index)
{
    const QString path = relativePath(QString::fromStdString(request.path));
    const QByteArray authorisation =
        QByteArray::fromStdString(request.get_header_value("Authorization"));

    // The lock covers the request record and the lookups. It is released before a stall or a
    // trickle, so their long waits block neither other requests nor the setters.
    std::unique_lock lock(mutex);
    const bool authorised =
        !expectedAuthorisation.isEmpty() && authorisation == expectedAuthorisation;
    // The index is taken before appending so the handler can set this request's status later, even
    // if other requests are appended in between.
    index = requests.size();
    requests.append(
        {path, QByteArray::fromStdString(request.get_header_value("User-Agent")), authorised,
         request.has_header("Authorization"), request.remote_port,
         request.has_header("If-None-Match") || request.has_header("If-Modified-Since")});
    // With credentials set, a request without the exact header is answered 401 before any other
    // rule applies.
    if (!expectedAuthorisation.isEmpty() && !authorised) {
        response.status = 401;
        response.set_header("WWW-Authenticate", R"(Basic realm="armorist")");
        response.set_content("<html><body>401 Unauthorized</body></html>", "text/html");
        return;
    }
    // A path given several behaviours gets only the first in this order: stall, trickle, status,
    // redirect, truncated, deflate, then files.
    if (const auto stalled = stalls.constFind(path); stalled != stalls.cend()) {
        const int seconds = *stalled;
        lock.unlock();
        stall(response, seconds);
        return;
    }
    if (const auto trickled = trickles.constFind(path); trickled != trickles.cend()) {
        const int seconds = *trickled;
        lock.unlock();
        trickle(response, seconds);
        return;
    }
    if (const auto status = statuses.constFind(path); status != statuses.cend()) {
        response.status = *status;
        response.set_content("<html><body>" + std::to_string(*status) + "</body></html>",
                             "text/html");
        return;
    }
    if (const auto redirect = redirects.constFind(path); redirect != redirects.cend()) {
        response.set_redirect(redirect->toStdString());
        return;
    }
    if (const auto cut = truncated.constFind(path); cut != truncated.cend()) {
        const std::string bytes = cut->toStdString();
        // Announces twice the size plus 16 but sends the bytes once, so the body falls short of
        // its Content-Length; 10 bytes announce 36.
        response.set_content_provider(bytes.size() * 2 + 16, "application/octet-stream",
                                      [bytes](size_t, size_t, httplib::DataSink &sink) {
                                          sink.write(bytes.data(), bytes.size());
                                          return false; // drops the connection
                                      });
        return;
    }
    if (const auto deflated = compressed.constFind(path); deflated != compressed.cend()) {
        // The stored stream is sent unchanged under Content-Encoding deflate, so the client has to
        // inflate it.
        response.set_header("Content-Encoding", "deflate");
        response.set_content(deflated->constData(), size_t(deflated->size()),
                             "application/octet-stream");
        return;
    }
    if (!serve(path, request, response)) {
        response.status = 404;
        response.set_content("<html><body>404 Not Found</body></html>", "text/html");
    }
}

void LoopbackServer::State::stall(httplib::Response &response, int seconds)
{
    // Announces 1 MiB and writes five bytes, then waits for the given seconds or until stopping is
    // set.
    constexpr size_t announced = 1 << 20;
    response.set_content_provider(announced, "application/octet-stream",
                                  [this, seconds](size_t, size_t, httplib::DataSink &sink) {
                                      sink.write("stall", 5);
                                      std::unique_lock lock(mutex);
                                      // The stopping predicate lets the destructor's notify end
                                      // the wait early, so shutdown does not sit through the full
                                      // stall.
                                      wake.wait_for(lock, std::chrono::seconds(seconds),
                                                    [this] { return stopping; });
                                      return false; // drops the connection with the body unfinished
                                  });
}

void LoopbackServer::State::trickle(httplib::Response &response, int seconds)
{
    constexpr size_t announced = 1 << 20;
    // The deadline counts from when the response is set up, not from the first byte sent.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    response.set_content_provider(announced, "application/octet-stream",
                                  [this, end](size_t, size_t, httplib::DataSink &sink) {
                                      // The mutex is held only around the wait and not across
                                      // sink.write, so a slow client cannot hold it. One byte goes
                                      // out about every 500 ms, and a failed write or stopping
                                      // ends the body early.
                                      std::unique_lock lock(mutex);
                                      while (std::chrono::steady_clock::now() < end) {
                                          lock.unlock();
                                          if (!sink.write("t", 1))
                                              return false;
                                          lock.lock();
                                          if (wake.wait_for(lock, std::chrono::milliseconds(500),
                                                            [this] { return stopping; }))
                                              return false;
                                      }
                                      return false;
                                  });
}

void LoopbackServer::State::answerFile(const QByteArray &bytes, const QDateTime &modified,
                                       const QString &path, const httplib::Request &request,
                                       httplib::Response &response) const
{
    if (validators) {
        // The ETag is the quoted hex SHA-1 of the body, so it changes whenever the content
        // changes.
        const std::string etag =
            '"' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString() +
            '"';
        const std::string date = httpDate(modified);
        response.set_header("ETag", etag);
        response.set_header("Last-Modified", date);
        // When If-None-Match is present, If-Modified-Since is ignored; both are compared as exact
        // strings and never parsed.
        const bool current = request.has_header("If-None-Match")
                                 ? request.get_header_value("If-None-Match") == etag
                                 : request.get_header_value("If-Modified-Since") == date;
        if (current) {
            response.status = 304;
            return;
        }
    }
    // With validators off, every request gets the full body and no ETag or Last-Modified.
    response.set_content(bytes.constData(), size_t(bytes.size()), contentType(path));
}

bool LoopbackServer::State::serve(const QString &path, const httplib::Request &request,
                                  httplib::Response &response) const
{
    // In-memory files take precedence over any file of the same path in the tree.
    if (const auto file = files.constFind(path); file != files.cend()) {
        answerFile(*file, fileTimes.value(path), path, request, response);
        return true;
    }
    if (root.isEmpty())
        return false;
    // Root is already absolute and clean, so cleanPath resolves any ".." in the path: with root
    // /srv, "../etc/x" becomes /etc/x and is refused. An empty path gives root itself, which also
    // fails the prefix test.
    const QString local = QDir::cleanPath(root + u'/' + path);
    if (!local.startsWith(root + u'/')) // no way out of the tree through ".."
        return false;
    QFile file(local);
    // Directories and unreadable files count as absent and end in a 404.
    if (!QFileInfo(local).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    answerFile(file.readAll(), QFileInfo(local).lastModified(), path, request, response);
    return true;
}

LoopbackServer::LoopbackServer(const QString &root) : m_state(std::make_unique<State>())
{
    State &state = *m_state;
    // An empty root leaves State::root empty, so only in-memory files can be served.
    if (!root.isEmpty())
        state.root = QDir::cleanPath(QDir(root).absolutePath());
    state.server.set_keep_alive_timeout(1);
    // The handler keeps a reference to State; this holds because the destructor joins the thread
    // before m_state is freed.
    state.server.Get(".*", [&state](const httplib::Request &request, httplib::Response &response) {
        qsizetype index = 0;
        state.answer(request, response, index);
        // The mutex is locked again because answer may have released it. For a content provider,
        // the status recorded is the one set when the handler returns, before the body is sent.
        const std::lock_guard lock(state.mutex);
        // httplib makes an unset status 200 once the handler returns.
        state.requests[index].status = response.status == -1 ? 200 : response.status;
    });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port <= 0)
        throw std::runtime_error("LoopbackServer: cannot bind a loopback port");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // stop() does nothing before the accept loop runs, so the destructor could wait forever.
    while (!state.server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer()
{
    {
        // Stopping is set under the mutex before the notify, so a waiter checking its predicate
        // cannot miss it; stop then ends the accept loop and join waits for the thread.
        const std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->wake.notify_all();
    m_state->server.stop();
    m_state->thread.join();
}

QString LoopbackServer::baseUrl() const
{
    return QString::fromStdString(loopbackUrl(m_state->port));
}

int LoopbackServer::port() const
{
    return m_state->port;
}

void LoopbackServer::setFile(const QString &path, const QByteArray &bytes)
{
    const std::lock_guard lock(m_state->mutex);
    // Replacing a file also renews its Last-Modified time, which changes the validators.
    m_state->files.insert(relativePath(path), bytes);
    m_state->fileTimes.insert(relativePath(path), QDateTime::currentDateTimeUtc());
}

void LoopbackServer::setValidators(bool on)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->validators = on;
}

void LoopbackServer::setCredentials(const QString &user, const QString &password)
{
    const std::lock_guard lock(m_state->mutex);
    // Builds the exact header value that answer compares against: user a with password b gives
    // "Basic YTpi". Once set, every request must carry that header.
    m_state->expectedAuthorisation = "Basic " + (user + u':' + password).toUtf8().toBase64();
}

void LoopbackServer::setStall(const QString &path, int seconds)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->stalls.insert(relativePath(path), seconds);
}

void LoopbackServer::setTrickle(const QString &path, int seconds)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->trickles.insert(relativePath(path), seconds);
}

void LoopbackServer::setCompressedFile(const QString &path, const QByteArray &bytes)
{
    // qCompress writes a zlib stream after a 4-byte length of its own.
    const QByteArray deflated = qCompress(bytes, 9).mid(4);
    const std::lock_guard lock(m_state->mutex);
    m_state->compressed.insert(relativePath(path), deflated);
}

void LoopbackServer::setStatus(const QString &path, int status)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->statuses.insert(relativePath(path), status);
}

void LoopbackServer::setTruncated(const QString &path, const QByteArray &bytes)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->truncated.insert(relativePath(path), bytes);
}

void LoopbackServer::setRedirect(const QString &path, const QString &url)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->redirects.insert(relativePath(path), url);
}

QList<LoopbackServer::Request> LoopbackServer::requests() const
{
    const std::lock_guard lock(m_state->mutex);
    // Returns a copy taken under the lock, so the caller can read it while requests keep arriving.
    return m_state->requests;
}

int LoopbackServer::requestCount(const QString &path) const
{
    // Normalised the same way as the stored paths, so "/x" and "x" are counted together.
    const QString relative = relativePath(path);
    const std::lock_guard lock(m_state->mutex);
    return int(std::count_if(m_state->requests.cbegin(), m_state->requests.cend(),
                             [&relative](const Request &r) { return r.path == relative; }));
}

RefusingPort::RefusingPort()
{
    // Binds a loopback socket to port 0, letting the system choose the port, and never listens:
    // connections are refused while the port stays reserved.
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        // On failure the socket is closed before throwing, since the destructor never runs for a
        // constructor that throws.
        if (m_socket >= 0)
            ::close(m_socket);
        throw std::runtime_error("RefusingPort: cannot bind a loopback port");
    }
    m_port = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort()
{
    ::close(m_socket);
}

QString RefusingPort::baseUrl() const
{
    return QString::fromStdString(loopbackUrl(m_port));
}

} // namespace armorist::testing
