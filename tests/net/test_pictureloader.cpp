#include "net/PictureLoader.h"

#include "LoopbackServer.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using armorist::net::PictureLoader;
using armorist::testing::LoopbackServer;

namespace {

QByteArray jpeg()
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

} // namespace

class TestPictureLoader : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void newestBatchFirstEachInOrderAndNothingFetchedTwice();
    void failuresGiveTheirReason();
    void abandonedRequestsAreNotFetched();
    void destructionInterruptsAStalledFetch();

  private:
    QString url(const QString &path) const { return m_server->baseUrl() + path; }
    // The paths the server was asked for, in order.
    QStringList demandes() const;

    std::unique_ptr<LoopbackServer> m_server;
};

void TestPictureLoader::init()
{
    m_server = std::make_unique<LoopbackServer>();
    for (const char *nom : {"a1", "a2", "a3", "b1", "b2", "c"})
        m_server->setFile(QLatin1String(nom) + QLatin1String(".jpg"), jpeg());
}

QStringList TestPictureLoader::demandes() const
{
    QStringList chemins;
    for (const LoopbackServer::Request &request : m_server->requests())
        chemins << request.path;
    return chemins;
}

void TestPictureLoader::newestBatchFirstEachInOrderAndNothingFetchedTwice()
{
    PictureLoader loader({}, 1);
    QSignalSpy pretes(&loader, &PictureLoader::prete);
    // The one worker is held by a stalled fetch while the batches queue up.
    m_server->setStall(QStringLiteral("stall.jpg"), 1);
    loader.demander(QStringList{url("stall.jpg")});
    QTRY_COMPARE(m_server->requestCount(QStringLiteral("stall.jpg")), 1);
    loader.demander({url("a1.jpg"), url("a2.jpg"), url("a3.jpg")});
    // a3 moves to the newer batch; the stalled one, in flight, is not queued again.
    loader.demander({url("b1.jpg"), url("a3.jpg"), url("stall.jpg"), url("b2.jpg")});
    // A single request joins the end of the newest batch.
    loader.demander(url("c.jpg"));

    QTRY_COMPARE_WITH_TIMEOUT(pretes.size(), 7, 15000);
    QCOMPARE(demandes(),
             QStringList({"stall.jpg", "b1.jpg", "a3.jpg", "b2.jpg", "c.jpg", "a1.jpg", "a2.jpg"}));
    const PictureLoader::Picture *a1 = loader.connue(url("a1.jpg"));
    QVERIFY(a1);
    QCOMPARE(a1->image.size(), QSize(24, 16));
    QVERIFY(a1->raison.isEmpty());

    // Known pictures, and the failure of the stalled one, are neither fetched nor announced again.
    loader.demander({url("a1.jpg"), url("stall.jpg"), url("c.jpg")});
    loader.demander(url("b2.jpg"));
    QTest::qWait(300);
    QCOMPARE(pretes.size(), 7);
    QCOMPARE(m_server->requests().size(), 7);
}

void TestPictureLoader::failuresGiveTheirReason()
{
    PictureLoader loader({});
    QSignalSpy pretes(&loader, &PictureLoader::prete);
    m_server->setFile(QStringLiteral("page.jpg"), QByteArrayLiteral("<html>not here</html>"));
    loader.demander({url("absent.jpg"), url("page.jpg"), url("a1.jpg")});
    QTRY_COMPARE_WITH_TIMEOUT(pretes.size(), 3, 15000);
    QHash<QString, QString> raisons;
    for (const QList<QVariant> &pret : pretes) {
        QCOMPARE(pret.at(1).value<QImage>().isNull(), pret.at(0).toString() != url("a1.jpg"));
        raisons.insert(pret.at(0).toString(), pret.at(2).toString());
    }
    QVERIFY2(raisons.value(url("absent.jpg")).contains(QLatin1String("404")),
             qPrintable(raisons.value(url("absent.jpg"))));
    QCOMPARE(raisons.value(url("page.jpg")), QStringLiteral("not a JPEG picture"));
    QVERIFY(raisons.value(url("a1.jpg")).isEmpty());
    QCOMPARE(loader.connue(url("page.jpg"))->raison, QStringLiteral("not a JPEG picture"));
}

void TestPictureLoader::abandonedRequestsAreNotFetched()
{
    PictureLoader loader({}, 1);
    QSignalSpy pretes(&loader, &PictureLoader::prete);
    m_server->setStall(QStringLiteral("stall.jpg"), 1);
    loader.demander(QStringList{url("stall.jpg")});
    QTRY_COMPARE(m_server->requestCount(QStringLiteral("stall.jpg")), 1);
    loader.demander({url("a1.jpg"), url("a2.jpg")});
    loader.abandonner();
    loader.demander(url("b1.jpg"));
    QTRY_COMPARE_WITH_TIMEOUT(pretes.size(), 2, 15000);
    QTest::qWait(300);
    QCOMPARE(demandes(), QStringList({"stall.jpg", "b1.jpg"}));
    // Abandoned is not known: asked again, it comes.
    loader.demander(url("a2.jpg"));
    QTRY_COMPARE_WITH_TIMEOUT(pretes.size(), 3, 15000);
    QVERIFY(!loader.connue(url("a2.jpg"))->image.isNull());
}

void TestPictureLoader::destructionInterruptsAStalledFetch()
{
    m_server->setStall(QStringLiteral("stall.jpg"), 60);
    auto loader = std::make_unique<PictureLoader>(armorist::net::FetchSettings{});
    loader->demander({url("stall.jpg"), url("a1.jpg"), url("a2.jpg")});
    QTRY_COMPARE(m_server->requestCount(QStringLiteral("stall.jpg")), 1);
    QElapsedTimer chrono;
    chrono.start();
    loader.reset();
    QVERIFY2(chrono.elapsed() < 2000, qPrintable(QString::number(chrono.elapsed())));
}

QTEST_GUILESS_MAIN(TestPictureLoader)
#include "test_pictureloader.moc"
