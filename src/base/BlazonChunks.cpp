/*
 * Serves a family's blazon record for display, fetching the chunk that holds it from the server
 * the first time one of its families is read. TexteFamille maps the family to a chunk and a line
 * through net::layout, fills an empty slot of m_chunks from the fetcher, and passes the line to
 * restaurer with the Base's replacement pairs. setChunk fills a slot before any read.
 */
#include "base/BlazonChunks.h"

#include "base/Base.h"
#include "net/Fetcher.h"
#include "text/Normalize.h"

namespace armorist::base {

namespace {

// A record is a few hundred characters. Replacement pairs that keep growing it (a key found
// again in its replacement, pair after pair) stop applying past this length.
constexpr qsizetype maxRecordLength = 1 << 20;

} // namespace

BlazonChunks::BlazonChunks(net::Fetcher &fetcher, QString baseServeur, const Base &base)
    : m_fetcher(fetcher), m_baseServeur(std::move(baseServeur)), m_base(base)
{
}

void BlazonChunks::setChunk(int k, text::TextTable lines)
{
    if (k >= 1 && k <= net::layout::blazonChunkCount)
        m_chunks[std::size_t(k - 1)] = std::move(lines);
}

bool BlazonChunks::estCharge(int k) const
{
    return k >= 1 && k <= net::layout::blazonChunkCount && !m_chunks[std::size_t(k - 1)].isEmpty();
}

QString BlazonChunks::TexteFamille(int family)
{
    if (family < 0)
        return {};
    const int k = net::layout::chunkOfFamily(family);
    if (k > net::layout::blazonChunkCount)
        return {};
    text::TextTable &chunk = m_chunks[std::size_t(k - 1)];
    // An empty slot was either never fetched or fetched with nothing. Either way it is fetched
    // here, so a chunk that keeps failing is requested again on each read.
    if (chunk.isEmpty()) {
        chunk = text::TextTable::fromContent(
            m_fetcher.chargerTexte(m_baseServeur + net::layout::blazonChunk(k)));
    }
    const qsizetype line = net::layout::lineInChunk(family);
    if (line >= chunk.size())
        return {};
    return restaurer(chunk.at(line), m_base.tabRemplace);
}

QString BlazonChunks::restaurer(QStringView stored, const std::vector<Remplacement> &tabRemplace)
{
    QString record = text::RetablirLigneBlason(stored);
    for (const Remplacement &pair : tabRemplace) {
        // The length is checked before each pair, so one pair may still take the record past the
        // limit; only the pairs after it are dropped.
        if (record.size() > maxRecordLength)
            break;
        if (!pair.cle.isEmpty())
            record.replace(pair.cle, pair.remplacement);
    }
    record.remove(u'<');
    record.remove(u'>');
    record.remove(u'[');
    record.remove(u']');
    return record;
}

} // namespace armorist::base
