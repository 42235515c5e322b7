#pragma once

#include "net/FetchSettings.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

namespace armorist::armorial {

// The drawings of the General Armorial, fetched and decoded on worker threads and kept for the
// session (up to a memory budget, the least recently used going first): the window stays
// responsive while a grid fills, and a plate shown again costs nothing. Requests start in the order
// they are made, so the first cells of a grid come first.
class PictureCache final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureCache)

  public:
    // A fetched drawing, or a null image and why it could not be had.
    struct Picture
    {
        QImage image;
        QString raison;
    };

    explicit PictureCache(net::FetchSettings fetch, QObject *parent = nullptr);
    ~PictureCache() override;

    // The picture of url when it is known, else null (and it is fetched: pret follows).
    const Picture *demander(const QString &url);
    // The picture of url when it is known, else null; fetches nothing.
    const Picture *connue(const QString &url) const;
    // Forgets the requests that no worker has started: the display that made them is gone.
    void abandonner();

  signals:
    // The picture of url is known (on the thread that owns the cache).
    void pret(const QString &url);

  private:
    void ranger(const QString &url, const Picture &picture);

    net::FetchSettings m_fetch;
    QThreadPool m_workers;
    QCache<QString, Picture> m_pictures;
    QSet<QString> m_enCours;
};

} // namespace armorist::armorial
