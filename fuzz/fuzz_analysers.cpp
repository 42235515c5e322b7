// Feeds one input, decoded as UTF-8, to every analyser of a criterion text: blazon words (with
// and without tinctures), mottos, names, comments, crests, supporters, classes to add and to
// exclude, and drawing words, against the dictionaries of the bundled sample content (generate
// it first: scripts/run, or armorist-make-content content). Nothing may crash, hang or read out
// of range, and no analysis may take more than linear time.
#include "base/Database.h"
#include "net/Fetcher.h"
#include "net/Settings.h"
#include "search/Analysers.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace armorist;

namespace {

struct Content
{
    net::Fetcher fetcher;
    std::unique_ptr<base::Database> db;
};

Content *content = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    content = new Content;
    const net::Settings settings = net::Settings::load();
    content->db = std::make_unique<base::Database>(content->fetcher, settings.baseServeur);
    if (!content->db->charger()) {
        std::fprintf(stderr, "fuzz_analysers: no content at %s (generate it first)\n",
                     qPrintable(net::urlForDisplay(settings.baseServeur)));
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const base::Database &db = *content->db;
    const base::Base &b = db.base;

    for (const bool sansEmaux : {false, true})
        (void)search::RH_ANAL_MOTS(text, b, sansEmaux);
    (void)search::RH_ANAL_DevNomCom(text, b.tsDevMots.lines(),
                                    search::Lexique{b.tsDevMots, b.tsDevCodes});
    (void)search::RH_ANAL_DevNomCom(text, b.tsNomMots.lines(),
                                    search::Lexique{b.tsNomMots, b.tsNomCodes});
    (void)search::RH_ANAL_DevNomCom(text, b.tsComMotsMaj,
                                    search::Lexique{b.tsComMots, b.tsComCodes});
    (void)search::RH_ANAL_CimSup(text, search::Lexique{b.tsCimMots, b.tsCimCodes}, b);
    (void)search::RH_ANAL_CimSup(text, search::Lexique{b.tsSupMots, b.tsSupCodes}, b);
    (void)search::RH_ANAL_ClasAjEx(text, db.classes.tsClassesA);
    (void)search::RH_ANAL_ClasAjEx(text, db.classes.tsClassesE);
    (void)search::RH_ANAL_Dess(text, search::Lexique{db.dessins.tsDsM, db.dessins.tsDsK});
    return 0;
}
