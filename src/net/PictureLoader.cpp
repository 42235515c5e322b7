/*
 * Runs a pool of worker threads that fetch pictures for the owner's thread. The demander overloads
 * put addresses at the front of the shared waiting deque, and m_lot counts how many of those front
 * entries form the newest batch. Each worker waits on m_reveil, takes the front address under
 * m_mutex and marks it in m_enCours. It fetches without holding the lock, then queues livrer on
 * the owner's thread, which caches the result and emits prete.
 */
#include "net/PictureLoader.h"

#include "net/Fetcher.h"

#include <algorithm>

namespace armorist::net {

namespace {

// The decoded pictures kept, in KiB: some 800 plates with their book scans.
constexpr qsizetype budgetKio = 128 * 1024;

} // namespace

PictureLoader::PictureLoader(FetchSettings settings, int ouvriers, QObject *parent)
    : QObject(parent), m_pictures(budgetKio)
{
    // Each worker gets its own copy of the settings and builds its own Fetcher, since a Fetcher
    // serves one thread at a time.
    for (int i = 0; i < ouvriers; ++i)
        m_ouvriers.emplace_back(&PictureLoader::travailler, this, settings);
}

PictureLoader::~PictureLoader()
{
    {
        const std::lock_guard verrou(m_mutex);
        // Set under the lock so that a worker checking its wait condition cannot miss it. Workers'
        // Fetchers read it as their interruption, so transfers under way also end.
        m_arret = true;
        m_file.clear();
    }
    m_reveil.notify_all();
    for (std::thread &ouvrier : m_ouvriers)
        ouvrier.join();
}

void PictureLoader::demander(const QStringList &urls)
{
    {
        const std::lock_guard verrou(m_mutex);
        m_lot = 0;
        for (const QString &url : urls) {
            if (!retirer(url))
                continue;
            // With waiting [c, d] and m_lot 0, asking for {a, b} puts a at 0 and b at 1, giving
            // [a, b, c, d] with m_lot 2.
            m_file.insert(m_file.begin() + std::ptrdiff_t(m_lot), url);
            ++m_lot;
        }
    }
    m_reveil.notify_all();
}

void PictureLoader::demander(const QString &url)
{
    {
        const std::lock_guard verrou(m_mutex);
        if (!retirer(url))
            return;
        m_file.insert(m_file.begin() + std::ptrdiff_t(m_lot), url);
        ++m_lot;
    }
    m_reveil.notify_one();
}

bool PictureLoader::retirer(const QString &url)
{
    if (m_pictures.contains(url) || m_enCours.contains(url))
        return false;
    const auto attente = std::find(m_file.begin(), m_file.end(), url);
    if (attente != m_file.end()) {
        // The removed entry was inside the newest batch, so that batch is now one shorter.
        if (std::size_t(attente - m_file.begin()) < m_lot)
            --m_lot;
        m_file.erase(attente);
    }
    return true;
}

void PictureLoader::abandonner()
{
    const std::lock_guard verrou(m_mutex);
    m_file.clear();
    m_lot = 0;
}

void PictureLoader::travailler(FetchSettings settings)
{
    Fetcher fetcher(std::move(settings));
    fetcher.setInterruption([this] { return m_arret.load(); });
    for (;;) {
        QString url;
        {
            std::unique_lock verrou(m_mutex);
            m_reveil.wait(verrou, [this] { return m_arret || !m_file.empty(); });
            if (m_arret)
                return;
            url = m_file.front();
            m_file.pop_front();
            // m_lot may already be zero when the front entry belongs to an older batch.
            if (m_lot > 0)
                --m_lot;
            m_enCours.insert(url);
        }
        fetcher.clearFailures();
        Picture picture{fetcher.chargerImage(url), {}};
        if (!fetcher.failures().isEmpty())
            picture.raison = fetcher.failures().constFirst().reason;
        // Runs on the owner's thread once its event loop gets there; dropped with the loader.
        QMetaObject::invokeMethod(
            this, [this, url, picture] { livrer(url, picture); }, Qt::QueuedConnection);
    }
}

void PictureLoader::livrer(const QString &url, const Picture &picture)
{
    {
        const std::lock_guard verrou(m_mutex);
        m_enCours.remove(url);
        // The cost is in KiB, at least 1, so a null or tiny image still counts against the budget.
        m_pictures.insert(url, new Picture(picture),
                          std::max<qsizetype>(1, picture.image.sizeInBytes() / 1024));
    }
    emit prete(url, picture.image, picture.raison);
}

} // namespace armorist::net
