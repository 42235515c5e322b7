/*
 * Derives lookup tables from a loaded Base and measures it. Tincture codes are looked up word by
 * word in parallel word and code tables, the blazon code index joins the frequent patterns of the
 * PX and RH tables, and the two upper-case copies keep the row numbering of their source table.
 * tableCounts and memoryUsage only read the Base's tables.
 */
#include "base/Base.h"

#include "text/CharTables.h"
#include "text/Normalize.h"

namespace armorist::base {

std::array<QString, 16> construireCodesEmaux(const IndexedTable &tsTmCodes,
                                             const IndexedTable &tsTmMots,
                                             const IndexedTable &tsPmCodes,
                                             const IndexedTable &tsPmMots)
{
    std::array<QString, 16> codes;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Entries 0 to 14 use the term tables; only the last, entry 15, uses the main-word tables.
        const bool terme = i + 1 < codes.size();
        const qsizetype line = (terme ? tsTmMots : tsPmMots).IndexOf(text::Emaux[i]);
        // A missing word leaves its code an empty QString.
        if (line >= 0)
            codes[i] = (terme ? tsTmCodes : tsPmCodes).value(line).toString();
    }
    return codes;
}

CodeIndex indexerCodesBlason(const Base &base)
{
    std::vector<std::uint32_t> frequents = motifsFrequents(base.tsPxCodes, base.tsPxListe);
    const std::vector<std::uint32_t> rh = motifsFrequents(base.tsRhCodes, base.tsRhListe);
    // The PX patterns come first, then the RH patterns appended after them.
    frequents.insert(frequents.end(), rh.begin(), rh.end());
    return CodeIndex(base.ToRHnc_codes, frequents);
}

text::TextTable majuscules(const text::TextTable &words)
{
    text::TextTable folded;
    // Row i of the result folds row i of the input, so row numbers carry over unchanged.
    for (qsizetype i = 0; i < words.size(); ++i)
        folded.append(text::DesaccentuerMaj(words.at(i)));
    return folded;
}

text::TextTable majusculesAscii(const text::TextTable &words)
{
    text::TextTable upper;
    // One buffer is reused for every word of the loop.
    QString word;
    for (qsizetype i = 0; i < words.size(); ++i) {
        word = words.at(i).toString();
        for (QChar &c : word) {
            // Only a to z are shifted, e.g. 'q' (0x71) becomes 'Q' (0x51); accented and other
            // letters stay as they are, unlike in majuscules.
            if (c >= u'a' && c <= u'z')
                c = QChar(c.unicode() - (u'a' - u'A'));
        }
        upper.append(word);
    }
    return upper;
}

QList<TableCount> Base::tableCounts() const
{
    // One entry per table, a readable label with its row count.
    return {
        {QStringLiteral("families (tsFamRef)"), tsFamRef.size()},
        {QStringLiteral("family names (tsFamNom)"), tsFamNom.size()},
        {QStringLiteral("coded blazons (ToRHnc_codes)"), ToRHnc_codes.size()},
        {QStringLiteral("coded crests (tsFamCimier)"), tsFamCimier.size()},
        {QStringLiteral("coded supporters (tsFamSupports)"), tsFamSupports.size()},
        {QStringLiteral("family countries (tsFamPays)"), tsFamPays.size()},
        {QStringLiteral("replacements (tabRemplace)"), qsizetype(tabRemplace.size())},
        {QStringLiteral("number words (tabNombres)"), qsizetype(tabNombres.size())},
        {QStringLiteral("RH codes (tsRhCodes)"), tsRhCodes.size()},
        {QStringLiteral("RH posting lists (tsRhPostings)"), tsRhPostings.size()},
        {QStringLiteral("PX codes (tsPxCodes)"), tsPxCodes.size()},
        {QStringLiteral("PX posting lists (tsPxPostings)"), tsPxPostings.size()},
        {QStringLiteral("term words (tsTmMots)"), tsTmMots.size()},
        {QStringLiteral("main words (tsPmMots)"), tsPmMots.size()},
        {QStringLiteral("picker words (tsLsMots)"), tsLsMots.size()},
        {QStringLiteral("crest words (tsCimMots)"), tsCimMots.size()},
        {QStringLiteral("crest posting lists (tsCimPostings)"), tsCimPostings.size()},
        {QStringLiteral("supporter words (tsSupMots)"), tsSupMots.size()},
        {QStringLiteral("supporter posting lists (tsSupPostings)"), tsSupPostings.size()},
        {QStringLiteral("motto words (tsDevMots)"), tsDevMots.size()},
        {QStringLiteral("motto posting lists (tsDevPostings)"), tsDevPostings.size()},
        {QStringLiteral("name words (tsNomMots)"), tsNomMots.size()},
        {QStringLiteral("name posting lists (tsNomPostings)"), tsNomPostings.size()},
        {QStringLiteral("comment words (tsComMots)"), tsComMots.size()},
        {QStringLiteral("comment posting lists (tsComPostings)"), tsComPostings.size()},
        {QStringLiteral("family trigram index (tsIdxFam)"), tsIdxFam.size()},
        {QStringLiteral("name-word trigram index (tsIdxNom)"), tsIdxNom.size()},
        {QStringLiteral("comment-word trigram index (tsIdxCom)"), tsIdxCom.size()},
    };
}

qsizetype Base::memoryUsage() const
{
    // An estimate in bytes: tables report their own usage, while raw arrays and vectors count
    // their capacity, which includes reserved but unused space.
    qsizetype bytes = 0;
    for (const text::TextTable *t :
         {&tsFamRef, &tsFamNom, &ToRHnc_codes, &tsFamCimier, &tsFamSupports, &tsFamPays, &tsQQ,
          &tsRhListe, &tsPxListe, &majRS, &tsCimListe, &majCM, &tsSupListe, &majSM, &majDV,
          &tsComMotsMaj})
        bytes += t->memoryUsage();
    for (const text::ByteTable *t : {&tsRhPostings, &tsPxPostings, &tsDevPostings, &tsCimPostings,
                                     &tsSupPostings, &tsNomPostings, &tsComPostings})
        bytes += t->memoryUsage();
    for (const QByteArray *raw : {&tsFamDevises, &tsFamNomMots, &tsFamCom})
        bytes += raw->capacity();
    for (const IndexedTable *t :
         {&tsRhCodes,      &tsPxCodes,      &tsTmCodes,     &tsTmMots,   &tsPmCodes,
          &tsPmMots,       &tsLsCodes,      &tsLsMots,      &tsCimCodes, &tsCimMots,
          &tsSupCodes,     &tsSupMots,      &tsDevCodes,    &tsDevMots,  &tsDevPostCodes,
          &tsCimPostCodes, &tsSupPostCodes, &tsNomCodes,    &tsNomMots,  &tsNomPostCodes,
          &tsComCodes,     &tsComMots,      &tsComPostCodes})
        bytes += t->memoryUsage();
    // Capacity times the element size, so a vector with spare reserve counts that reserve too.
    for (const std::vector<int> *v : {&rangsArmoriaux, &lignesPays})
        bytes += qsizetype(v->capacity() * sizeof(int));
    bytes += textesPays.memoryUsage();
    bytes += qsizetype(publiables.capacity() * sizeof(std::uint64_t));
    // A fixed amount, 3 × TrigramIndex::nbTrigrammes ints, that does not depend on the loaded
    // data.
    bytes += 3 * TrigramIndex::nbTrigrammes * qsizetype(sizeof(int));
    bytes += codesBlason.memoryUsage();
    return bytes;
}

} // namespace armorist::base
