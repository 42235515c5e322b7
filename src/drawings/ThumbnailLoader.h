#pragma once

#include "net/FetchSettings.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace armorist::drawings {

// Fetches and decodes the drawing pictures on a thread of its own, so that the window keeps
// answering while a page of thumbnails fills, and keeps every decoded picture for the session:
// a drawing is fetched and decoded once. Results come back on the thread that owns the loader.
class ThumbnailLoader final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ThumbnailLoader)

  public:
    explicit ThumbnailLoader(net::FetchSettings settings, QObject *parent = nullptr);
    ~ThumbnailLoader() override;

    // The picture at url when it was decoded before; a null image otherwise.
    QImage image(const QString &url) const { return m_cache.value(url); }
    // Fetches these pictures, in this order, before any asked for earlier and still waiting
    // (the page shown last comes first). Pictures already decoded are not fetched again.
    void demander(const QStringList &urls);

  signals:
    // The picture at url is ready, or could not be had: a null image and why.
    void prete(const QString &url, const QImage &image, const QString &raison);

  private:
    void travailler(net::FetchSettings settings);
    void livrer(const QString &url, const QImage &image, const QString &raison);

    QHash<QString, QImage> m_cache;
    std::mutex m_mutex;
    std::condition_variable m_reveil;
    std::deque<QString> m_file;
    QString m_enCours; // the picture being fetched: asked again, it is not queued twice
    bool m_arret = false;
    std::thread m_thread;
};

} // namespace armorist::drawings
