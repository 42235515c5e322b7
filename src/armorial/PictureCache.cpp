#include "armorial/PictureCache.h"

#include "net/Fetcher.h"

namespace armorist::armorial {

PictureCache::PictureCache(net::FetchSettings fetch, QObject *parent)
    : QObject(parent), m_fetch(std::move(fetch))
{
    m_workers.setMaxThreadCount(2);
}

PictureCache::~PictureCache()
{
    m_workers.clear();
    m_workers.waitForDone();
}

const PictureCache::Picture *PictureCache::demander(const QString &url)
{
    if (const Picture *picture = connue(url))
        return picture;
    if (m_enCours.contains(url))
        return nullptr;
    m_enCours.insert(url);
    m_workers.start([this, url, fetch = m_fetch] {
        net::Fetcher fetcher(fetch);
        Picture picture{fetcher.chargerImage(url), {}};
        if (!fetcher.failures().isEmpty())
            picture.raison = fetcher.failures().constLast().reason;
        QMetaObject::invokeMethod(
            this, [this, url, picture] { ranger(url, picture); }, Qt::QueuedConnection);
    });
    return nullptr;
}

const PictureCache::Picture *PictureCache::connue(const QString &url) const
{
    const auto found = m_pictures.constFind(url);
    return found != m_pictures.constEnd() ? &found.value() : nullptr;
}

void PictureCache::abandonner()
{
    m_workers.clear();
    m_enCours.clear();
}

void PictureCache::ranger(const QString &url, const Picture &picture)
{
    m_enCours.remove(url);
    m_pictures.insert(url, picture);
    emit pret(url);
}

} // namespace armorist::armorial
