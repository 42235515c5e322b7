/*
 * A single worker thread takes addresses from the front of m_file under m_mutex and fetches each
 * with its own Fetcher. It posts the result back with a queued call. livrer then caches non-null
 * images and emits prete. The destructor raises m_arret, empties the queue, wakes the worker and
 * joins it.
 */
#include "drawings/ThumbnailLoader.h"

#include "net/Fetcher.h"

#include <algorithm>

namespace armorist::drawings {

ThumbnailLoader::ThumbnailLoader(net::FetchSettings settings, QObject *parent)
    : QObject(parent), m_thread(&ThumbnailLoader::travailler, this, std::move(settings))
{
}

ThumbnailLoader::~ThumbnailLoader()
{
    {
        const std::lock_guard verrou(m_mutex);
        m_arret = true;
        m_file.clear();
    }
    m_reveil.notify_one();
    // Joining waits for the fetch under way to finish.
    m_thread.join();
}

void ThumbnailLoader::demander(const QStringList &urls)
{
    {
        const std::lock_guard verrou(m_mutex);
        // Walking backwards with push_front keeps the given order at the front: a, b, c are pushed
        // as c, b, a. An address already queued is removed first, so it is never queued twice.
        for (auto url = urls.crbegin(); url != urls.crend(); ++url) {
            // Failed pictures are not cached, so asking again fetches them again.
            if (m_cache.contains(*url) || *url == m_enCours)
                continue;
            m_file.erase(std::remove(m_file.begin(), m_file.end(), *url), m_file.end());
            m_file.push_front(*url);
        }
    }
    m_reveil.notify_one();
}

void ThumbnailLoader::travailler(net::FetchSettings settings)
{
    net::Fetcher fetcher(std::move(settings));
    for (;;) {
        QString url;
        {
            std::unique_lock verrou(m_mutex);
            m_reveil.wait(verrou, [this] { return m_arret || !m_file.empty(); });
            // Stop is checked before the queue, so the thread ends even with addresses left.
            if (m_arret)
                return;
            url = m_file.front();
            m_file.pop_front();
            m_enCours = url;
        }
        // Failures are cleared for each address, so raison belongs to this fetch only.
        fetcher.clearFailures();
        const QImage image = fetcher.chargerImage(url);
        const QString raison =
            fetcher.failures().isEmpty() ? QString() : fetcher.failures().first().reason;
        // Runs on the loader's own thread once its event loop gets there; dropped if the
        // loader is gone by then.
        QMetaObject::invokeMethod(
            this, [this, url, image, raison] { livrer(url, image, raison); }, Qt::QueuedConnection);
        const std::lock_guard verrou(m_mutex);
        m_enCours.clear();
    }
}

void ThumbnailLoader::livrer(const QString &url, const QImage &image, const QString &raison)
{
    if (!image.isNull())
        m_cache.insert(url, image);
    emit prete(url, image, raison);
}

} // namespace armorist::drawings
