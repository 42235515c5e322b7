#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace armorist::testing {

// A real HTTP server on 127.0.0.1, on a port the system chooses, answering on its own threads
// from construction to destruction. It serves a folder tree and in-memory files; the in-memory
// ones win. Paths are relative to baseUrl(), with or without a leading '/'. All setters may be
// called while it runs.
class LoopbackServer
{
  public:
    struct Request
    {
        QString path; // decoded, without the leading '/'
        QByteArray userAgent;
        bool authorised = false;      // it carried the credentials of setCredentials
        bool withCredentials = false; // it carried an Authorization header, right or wrong
        int clientPort = 0;           // one per connection: equal ports, one kept-alive connection
        bool conditional = false;     // it carried If-None-Match or If-Modified-Since
        int status = 0;               // the status of the answer
    };

    // root may be empty: then only setFile paths exist.
    explicit LoopbackServer(const QString &root = {});
    ~LoopbackServer();
    Q_DISABLE_COPY_MOVE(LoopbackServer)

    QString baseUrl() const; // "http://127.0.0.1:PORT/"
    int port() const;

    // Files answer with an ETag (a hash of their bytes) and a Last-Modified date (when setFile
    // was called, or the file's own), and with "304 Not Modified" to a request whose
    // If-None-Match holds that ETag or, without it, whose If-Modified-Since is that date.
    void setFile(const QString &path, const QByteArray &bytes);
    // False: files come without ETag and Last-Modified, and conditions are ignored.
    void setValidators(bool on);
    // From now on every request needs HTTP Basic authentication with these (else 401).
    void setCredentials(const QString &user, const QString &password);
    // The path answers with its headers and a few bytes of a much longer body, then sends
    // nothing more for the given time (or until the server stops) and drops the connection.
    void setStall(const QString &path, int seconds);
    // The path answers with a body of 1 MiB announced, sent at 2 bytes per second for the
    // given time (or until the server stops), then drops the connection.
    void setTrickle(const QString &path, int seconds);
    // The path serves these bytes deflate-compressed ("Content-Encoding: deflate").
    void setCompressedFile(const QString &path, const QByteArray &bytes);
    // The path answers with this HTTP status and a short HTML page.
    void setStatus(const QString &path, int status);
    // The path announces more than these bytes, sends them and drops the connection.
    void setTruncated(const QString &path, const QByteArray &bytes);
    // The path redirects (302) to this address.
    void setRedirect(const QString &path, const QString &url);

    // Every request received so far, in order of arrival.
    QList<Request> requests() const;
    int requestCount(const QString &path) const;

  private:
    struct State;
    std::unique_ptr<State> m_state;
};

// A loopback port that refuses connections for as long as this object lives: it is bound,
// so nobody else can take it, but nothing listens on it.
class RefusingPort
{
  public:
    RefusingPort();
    ~RefusingPort();
    Q_DISABLE_COPY_MOVE(RefusingPort)

    int port() const { return m_port; }
    QString baseUrl() const; // "http://127.0.0.1:PORT/"

  private:
    int m_socket = -1;
    int m_port = 0;
};

} // namespace armorist::testing
