/*
 * Fetches drawings on a pool of two worker threads and keeps them in a QCache whose costs are in
 * KiB. demander returns a known picture, or starts one fetch per url: m_enCours marks the url so
 * repeated requests start nothing more while it runs. The worker posts its result back to the
 * cache's own thread, where ranger stores it, clears the mark and emits pret.
 */
#include "armorial/PictureCache.h"

#include "net/Fetcher.h"

#include <algorithm>

namespace armorist::armorial {

namespace {

// The decoded drawings kept, in KiB: some 800 plates with their book scans.
constexpr qsizetype budgetKio = 128 * 1024;

} // namespace

PictureCache::PictureCache(net::FetchSettings fetch, QObject *parent)
    : QObject(parent), m_fetch(std::move(fetch)), m_pictures(budgetKio)
{
    m_workers.setMaxThreadCount(2);
}

PictureCache::~PictureCache()
{
    // Queued fetches are dropped and running ones awaited, since each worker task captures this.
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
    // The settings are copied into the task, so the worker thread never reads m_fetch.
    m_workers.start([this, url, fetch = m_fetch] {
        net::Fetcher fetcher(fetch);
        Picture picture{fetcher.chargerImage(url), {}};
        // A failed fetch keeps only the reason of its last failure.
        if (!fetcher.failures().isEmpty())
            picture.raison = fetcher.failures().constLast().reason;
        // m_pictures and m_enCours are touched only on the cache's thread, through this queued
        // call.
        QMetaObject::invokeMethod(
            this, [this, url, picture] { ranger(url, picture); }, Qt::QueuedConnection);
    });
    return nullptr;
}

const PictureCache::Picture *PictureCache::connue(const QString &url) const
{
    return m_pictures.object(url);
}

void PictureCache::abandonner()
{
    m_workers.clear();
    // Clearing the marks lets a later demander of the same url start a new fetch.
    m_enCours.clear();
}

void PictureCache::ranger(const QString &url, const Picture &picture)
{
    m_enCours.remove(url);
    // The cost is the image size in KiB, at least 1, so a failure costs 1: a 300×200 32-bit image
    // of 240000 bytes costs 234.
    m_pictures.insert(url, new Picture(picture),
                      std::max<qsizetype>(1, picture.image.sizeInBytes() / 1024));
    emit pret(url);
}

} // namespace armorist::armorial
