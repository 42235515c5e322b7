/*
 * Measures how blazons are read and painted across all the families of the base. mesurerHeraldique
 * reads every non-empty blazon and counts those read with no word left over. It also counts those
 * whose displayed model equals the text once its angle brackets are removed. Every 40th family is
 * also timed, reading and painting at 32 and 200 pixels, and the medians are then written as JSON
 * through QSaveFile.
 */
#include "Heraldry.h"

#include "base/Database.h"
#include "heraldry/ArmsPainter.h"
#include "heraldry/Blazon.h"
#include "heraldry/BlazonReader.h"
#include "search/FamilyInfo.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace armorist::bench {

namespace {

// Every sampleStep-th family is also timed, read and painted.
constexpr int sampleStep = 40;

double medianMs(std::vector<qint64> &nanoseconds)
{
    if (nanoseconds.empty())
        return 0;
    // nth_element reorders the vector only partially; with an even count it takes the upper
    // middle, so for 4 values it takes index 2.
    const auto middle = nanoseconds.begin() + std::ptrdiff_t(nanoseconds.size() / 2);
    std::nth_element(nanoseconds.begin(), middle, nanoseconds.end());
    return double(*middle) / 1e6;
}

// Read and painted at width pixels, in nanoseconds.
qint64 readAndPaint(const QString &blazon, int width)
{
    QElapsedTimer timer;
    timer.start();
    const heraldry::BlazonReading reading = heraldry::readBlazon(blazon);
    const QImage image = heraldry::shieldImage(reading.arms, width);
    // The time is taken before the null check, so it covers only reading and painting.
    const qint64 elapsed = timer.nsecsElapsed();
    if (image.isNull())
        throw std::runtime_error("a shield could not be painted");
    return elapsed;
}

} // namespace

void mesurerHeraldique(base::Database &db, const QString &path)
{
    const int families = db.base.nbFamilles;
    int blazons = 0;
    int readFully = 0;
    int sameText = 0;
    std::vector<qint64> small;
    std::vector<qint64> large;
    for (int nf = 0; nf < families; ++nf) {
        QString blazon = search::FicheFamille(nf, db.base, db.catalogue, db.chunks).bla;
        if (blazon.isEmpty())
            continue;
        ++blazons;
        const heraldry::BlazonReading reading = heraldry::readBlazon(blazon);
        // The bool adds 0 or 1.
        readFully += reading.unread.isEmpty();
        // The brackets are removed before the comparison, and the timed runs below also use the
        // stripped text.
        blazon.remove(u'<');
        blazon.remove(u'>');
        sameText += heraldry::blazonDisplay(reading.arms) == blazon;
        // Families 0, 40, 80 and so on are sampled, but only those with a blazon; 400 families all
        // with blazons give 10 timed pairs.
        if (nf % sampleStep == 0) {
            small.push_back(readAndPaint(blazon, 32));
            large.push_back(readAndPaint(blazon, 200));
        }
    }
    const QJsonObject figures{{"families", families},
                              {"blazons", blazons},
                              {"read_fully", readFully},
                              {"same_text", sameText},
                              {"timed", qint64(small.size())},
                              {"median_ms_32", medianMs(small)},
                              {"median_ms_200", medianMs(large)}};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(QJsonDocument(figures).toJson());
    // The target file is replaced only when commit succeeds, so a failed write leaves any earlier
    // file as it was.
    if (!file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace armorist::bench
