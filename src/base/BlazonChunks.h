#pragma once

#include "base/Records.h"
#include "net/ServerLayout.h"
#include "text/TextTable.h"

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

namespace armorist::net {
class Fetcher;
}

namespace armorist::base {

struct Base;

// The blazon records, fetched by chunks of 10000 families when first read. Family a lies on
// line a mod 10000 of chunk floor((a + 1) / 10000) + 1: family 9999 on line 9999 of chunk 2,
// 10000 on line 0 of chunk 2, 19999 on line 9999 of chunk 3. A chunk that could not be fetched
// stays empty and is fetched again the next time; a loaded one is kept for the whole run.
// Kept apart from the Base so that the Base stays read-only while the chunks fill.
class BlazonChunks
{
  public:
    BlazonChunks(net::Fetcher &fetcher, QString baseServeur, const Base &base);

    // Chunk 1 comes with the start-up files.
    void setChunk(int k, text::TextTable lines);
    bool estCharge(int k) const;

    // The family's blazon record ready for display: the comment, "$", the blazon. Empty when
    // its chunk cannot be fetched or has no such line.
    QString TexteFamille(int family);

    // A stored line made plain: RetablirLigneBlason, then every pair of tabRemplace in order
    // (each replaces every occurrence of its key), then "<", ">", "[" and "]" removed.
    static QString restaurer(QStringView stored, const std::vector<Remplacement> &tabRemplace);

  private:
    net::Fetcher &m_fetcher;
    QString m_baseServeur;
    const Base &m_base;
    std::array<text::TextTable, net::layout::blazonChunkCount> m_chunks;
};

} // namespace armorist::base
