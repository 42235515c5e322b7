// Feeds one input, decoded as a content file, to every record parser of the database: as each
// tagged file, as the tables of each tag, and as every untagged file whose lines have fixed
// positions or separators. Nothing may crash, hang or read out of range.
#include "base/BlazonChunks.h"
#include "base/Catalogue.h"
#include "base/ClassLists.h"
#include "base/DrawingExamples.h"
#include "base/GeneralArmorial.h"
#include "base/LoadReport.h"
#include "base/PaysRegions.h"
#include "base/Records.h"
#include "text/Normalize.h"
#include "text/TextTable.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

using namespace armorist::base;
using armorist::text::TextTable;

namespace {

// The tables of one split feed every tag parser. The lines of the whole input also serve as the
// arbitrary strings that restaurer, the catalogue lookups and FamilleDansPays are tried on.
void records(const TaggedRecords &tags, const TextTable &file, LoadReport &report)
{
    // Each parser gets the table that the split filed under its tag name, so one input reaches
    // every parser through whichever tags it carries.
    const auto tag = [&tags](const char *name) { return tags.value(QString::fromLatin1(name)); };
    // The replacement pairs are built first because restaurer applies them to every line of the
    // file.
    const std::vector<Remplacement> pairs = buildTabRemplace(tag("RM"), report);
    for (qsizetype i = 0; i < file.size(); ++i)
        (void)BlazonChunks::restaurer(file.at(i), pairs);
    (void)buildTabNombres(tag("NB"), report);
    // The tags are grouped by the boolean each call passes, so that both settings of that argument
    // in splitCount and splitCode are exercised.
    for (const char *name : {"RH", "PX"})
        (void)splitCount(tag(name), false, QString::fromLatin1(name), report);
    for (const char *name : {"CX", "SX"})
        (void)splitCount(tag(name), true, QString::fromLatin1(name), report);
    for (const char *name : {"TM", "PM", "LS", "DM"})
        (void)splitCode(tag(name), 2, ShortRecord::Skip, false, QString::fromLatin1(name), report);
    // For these tags, the rest of each split record is also decoded as postings.
    for (const char *name : {"DC", "CA", "SA"}) {
        const CodeSplit split =
            splitCode(tag(name), 2, ShortRecord::Skip, true, QString::fromLatin1(name), report);
        for (qsizetype i = 0; i < split.rest.size(); ++i)
            (void)armorist::text::decodePostings(split.rest.at(i));
    }
    // The references are sorted after the catalogue is built and before any volume or
    // estSelectionne lookup, so the lookups meet a sorted catalogue.
    Catalogue catalogue;
    catalogue.TraiterArmoriauxClef(tag("AR"), QStringLiteral(" familles)"), report);
    catalogue.trierReferences();
    for (qsizetype i = 0; i < file.size(); ++i) {
        (void)catalogue.volume(file.at(i));
        (void)catalogue.estSelectionne(catalogue.tabArmR, file.at(i));
    }
    PaysRegions pr;
    pr.construire(tag("PY"), tag("RG"), report);
    // Even countries get true and odd countries get false, so both paths of PAction run before the
    // regions are read and Valider_PaysRegions runs.
    for (int i = 0; i < pr.nbPays(); ++i)
        pr.PAction(i, i % 2 == 0);
    for (int j = 0; j < pr.nbRegions(); ++j)
        (void)pr.RegiTypeSel(j);
    (void)pr.Valider_PaysRegions();
    for (qsizetype i = 0; i < file.size(); ++i)
        (void)pr.FamilleDansPays(file.at(i));
    ClassLists classes;
    classes.construire(tag("PC"), report);
}

} // namespace

// The input is read once as a content file. The same table is then split under both tag sets, and
// each split is parsed, before every line is tried again as an untagged record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TextTable file = TextTable::fromContent(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    // One report gathers the complaints of every parser in this run and is rendered at the end, so
    // its text output sees all that they recorded.
    LoadReport report;
    // ARX104 and ARX107 are split from the same bytes, with 1 and 0 as the second argument to
    // splitTagged.
    records(splitTagged(file, 1, tagsArx104(), QStringLiteral("ARX104"), report), file, report);
    records(splitTagged(file, 0, tagsArx107(), QStringLiteral("ARX107"), report), file, report);

    // Every line as a record of each kind.
    Catalogue catalogue;
    catalogue.TraiterArmoriauxClef(file, QStringLiteral(" familles)"), report);
    (void)splitCode(file, 3, ShortRecord::Keep, false, QStringLiteral("ARX111"), report);
    (void)splitCode(file, 3, ShortRecord::Skip, true, QStringLiteral("ARX112"), report);
    // Each line is also parsed on its own as a replacement, as a number and as a record of six
    // fields.
    for (qsizetype i = 0; i < file.size(); ++i) {
        (void)parseRemplacement(file.at(i));
        (void)parseNombre(file.at(i));
        (void)splitFields(file.at(i), 6);
    }
    ClassLists classes;
    classes.construire(file, report);
    DrawingExamples drawings;
    // The same file is given to RepriseBases in all three of its table arguments.
    drawings.RepriseBases(file, file, file, report);
    // Every loader of the general armorial reads the whole input as its own table, one after the
    // other, on the same object.
    GeneralArmorial ga;
    ga.chargerRegions(file);
    ga.chargerRegistres(file, report);
    ga.chargerNoms(file, report);
    ga.chargerCommunautes(file);
    ga.chargerMembresCommunautes(file, report);
    ga.chargerClasses(file);
    ga.chargerMembresClasses(file, report);
    (void)report.toText();
    return 0;
}
