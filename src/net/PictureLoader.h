#pragma once

#include "net/FetchSettings.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace armorist::net {

// Fetches and decodes the content server's JPEG pictures on worker threads, so that the window
// keeps answering while a grid fills, and keeps them for the session up to a memory budget (the
// least recently used going first): a picture is fetched once, and never twice at the same time.
// The requests made last come first (the page shown last), each batch in its own order. Results
// come back on the thread that owns the loader; destroying it interrupts the fetches under way.
class PictureLoader final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureLoader)

  public:
    // A fetched picture, or a null image and why it could not be had.
    struct Picture
    {
        QImage image;
        QString raison;
    };

    explicit PictureLoader(FetchSettings settings, int ouvriers = 2, QObject *parent = nullptr);
    ~PictureLoader() override;

    // The picture of url when it is known, else null; fetches nothing.
    const Picture *connue(const QString &url) const { return m_pictures.object(url); }
    // Fetches these pictures, in this order, before any asked for earlier and still waiting: a
    // new batch. Pictures known or being fetched are skipped.
    void demander(const QStringList &urls);
    // Adds url at the end of the newest batch (in order after the ones asked just before it).
    void demander(const QString &url);
    // Forgets the requests that no worker has started: the display that made them is gone.
    void abandonner();

  signals:
    // The picture of url is known: the image, or a null image and why.
    void prete(const QString &url, const QImage &image, const QString &raison);

  private:
    // Takes url out of the waiting ones; false when it is known or being fetched.
    bool retirer(const QString &url);
    void travailler(FetchSettings settings);
    void livrer(const QString &url, const Picture &picture);

    QCache<QString, Picture> m_pictures; // owner's thread only
    std::mutex m_mutex;
    std::condition_variable m_reveil;
    std::deque<QString> m_file; // waiting, the next first
    std::size_t m_lot = 0;      // how many of the first waiting ones are the newest batch
    QSet<QString> m_enCours;    // taken by a worker and not yet delivered
    std::atomic<bool> m_arret = false;
    std::vector<std::thread> m_ouvriers;
};

} // namespace armorist::net
