/*
 * Builds the armorial catalogue from the AR records. parseArmorial cuts one record after its first
 * ¤Z: a two-character code, then the fields between ¤N, ¤T, ¤A, ¤C, ¤R and ¤D in that order, then
 * the volume titles after the '$' that ends D. TraiterArmoriauxClef orders the records by A then
 * T, parses them in that order and fills, rank for rank, the codes, the selection rows and the
 * short references. It also adds one volume key, title and reference per volume. The lookups on a
 * family go through the first characters of its tsFamRef line.
 */
#include "base/Catalogue.h"

#include "base/LoadReport.h"
#include "base/Records.h"
#include "base/SortedList.h"
#include "text/Normalize.h"

#include <algorithm>

namespace armorist::base {

namespace {

const QString tableName = QStringLiteral("AR");
// Keys carry two digits: more volumes could not be told apart.
constexpr int maxVolumes = 99;

// The text between the first open marker and the first close marker after it; empty when one
// is missing. The sort reads A and T this way, wherever they stand in the record.
QStringView markedField(QStringView record, QStringView open, QStringView close)
{
    const qsizetype begin = record.indexOf(open);
    if (begin < 0)
        return {};
    // The close marker is searched only after the open one: for A, this is the text from ¤A to the
    // next ¤C.
    const qsizetype end = record.indexOf(close, begin + open.size());
    return end < 0 ? QStringView() : record.mid(begin + open.size(), end - begin - open.size());
}

} // namespace

std::optional<ArmorialRecord> parseArmorial(QStringView record, QString *why)
{
    auto refuse = [why](const char *reason) {
        if (why)
            *why = QString::fromUtf8(reason);
        return std::nullopt;
    };
    const qsizetype z = record.indexOf(u"¤Z");
    if (z < 0)
        return refuse("no ¤Z marker");
    const QStringView rest = record.mid(z + 2);
    if (rest.size() < 2)
        return refuse("code shorter than 2");
    static constexpr char16_t markers[6][3] = {u"¤N", u"¤T", u"¤A", u"¤C", u"¤R", u"¤D"};
    qsizetype at[7];
    // Each marker is searched from the end of the one before, starting past the two-character
    // code, so the six must come in this order. at[m] is where marker m starts in rest.
    qsizetype from = 2;
    for (int m = 0; m < 6; ++m) {
        at[m] = rest.indexOf(QStringView(markers[m]), from);
        if (at[m] < 0)
            return refuse("a marker ¤N ¤T ¤A ¤C ¤R ¤D is missing or out of order");
        from = at[m] + 2;
    }
    at[6] = rest.indexOf(u'$', from);
    if (at[6] < 0)
        return refuse("no '$' after the volume count");
    // Field m runs from after its marker to the start of the next one, at[6] being the '$' that
    // ends D. In "AB¤N120¤T…", at[0] is 2 and at[1] is 7, so field(0) is mid(4, 3), which is
    // "120".
    auto field = [&](int m) { return rest.mid(at[m] + 2, at[m + 1] - at[m] - 2).toString(); };

    ArmorialRecord ar;
    ar.code = rest.left(2).toString();
    ar.N = field(0);
    ar.T = field(1);
    ar.A = field(2);
    ar.C = field(3);
    ar.R = field(4);
    ar.D = field(5);
    ar.volumes = rest.mid(at[6] + 1).toString();
    bool ok = false;
    ar.familles = ar.N.toInt(&ok);
    if (!ok)
        return refuse("family count N is not a number");
    if (!isNumber(ar.D))
        return refuse("volume count D is not a number");
    return ar;
}

void Catalogue::TraiterArmoriauxClef(const text::TextTable &zTsAR, const QString &familiesLabel,
                                     LoadReport &report)
{
    struct Sorted
    {
        QStringView A;
        QStringView T;
        qsizetype line;
    };
    std::vector<Sorted> order;
    order.reserve(std::size_t(zTsAR.size()));
    for (qsizetype i = 0; i < zTsAR.size(); ++i) {
        const QStringView record = zTsAR.at(i);
        order.push_back({markedField(record, u"¤A", u"¤C"), markedField(record, u"¤T", u"¤A"), i});
    }
    // The comparison is ordinal. The sort is stable, so records with equal A and T keep their file
    // order. A record lacking ¤A or ¤C gets an empty A and sorts first.
    std::stable_sort(order.begin(), order.end(), [](const Sorted &a, const Sorted &b) {
        if (const int c = a.A.compare(b.A); c != 0)
            return c < 0;
        return a.T.compare(b.T) < 0;
    });

    text::TextTable codes;
    text::TextTable volumeKeys;
    nbFamillesTotal = 0;
    tabArmG.clear();
    tsArmRefs.clear();
    tsArmVolRefs.clear();
    tsArmVolTitres.clear();
    for (const Sorted &entry : order) {
        QString why;
        const auto ar = parseArmorial(zTsAR.at(entry.line), &why);
        if (!ar) {
            // A skipped record gets no code, volume or row and adds no families, so catalogue
            // ranks count only the records that parse.
            report.skip(tableName, why, entry.line);
            continue;
        }
        nbFamillesTotal += ar->familles;
        tsArmRefs.append(ar->R);
        const QString titre = ar->T + QStringLiteral(" - ") + ar->A;
        if (ar->D == u"0") {
            volumeKeys.append(QString(ar->code + QStringLiteral("00")));
            tsArmVolTitres.append(titre);
            tsArmVolRefs.append(ar->R);
        } else {
            int count = ar->D.toInt();
            if (count > maxVolumes) {
                report.flag(tableName, QStringLiteral("more than 99 volumes: the rest ignored"),
                            entry.line);
                count = maxVolumes;
            }
            QStringView titles = ar->volumes;
            // Titles are taken from volumes in order, one per '$'. Once they run out, a volume
            // gets the armorial's own title and reference. For example, D "2" with volumes "Tome
            // I$" gives AB01 titled "T - A - Tome I" and AB02 titled "T - A".
            for (int v = 1; v <= count; ++v) {
                QStringView title;
                if (const qsizetype dollar = titles.indexOf(u'$'); dollar >= 0) {
                    title = titles.left(dollar);
                    titles = titles.mid(dollar + 1);
                }
                volumeKeys.append(QString(ar->code + QString::number(v).rightJustified(2, u'0')));
                tsArmVolTitres.append(title.isEmpty() ? titre : QString(titre + u" - " + title));
                tsArmVolRefs.append(title.isEmpty() ? ar->R : QString(ar->R + u" - " + title));
            }
        }
        codes.append(ar->code);
        QString label = ar->T;
        if (!ar->C.isEmpty())
            label += QStringLiteral(" - ") + ar->C;
        // C is left out when empty: T "Armorial de Bretagne", N "120" and the ending " familles)"
        // give "Armorial de Bretagne - (120 familles)".
        label += QStringLiteral(" - (") + ar->N + familiesLabel;
        tabArmG.push_back({ar->A, ar->N, label, ar->T, ar->R, QStringLiteral("A")});
    }
    tsArmCodes = IndexedTable(std::move(codes));
    tsArmVolCles = IndexedTable(std::move(volumeKeys));
    nbArmoriaux = int(tabArmG.size());
    // The left, right and search tables start as equal copies with every row selected ("A").
    tabArmD = tabArmG;
    tabArmR = tabArmG;
}

void Catalogue::trierReferences()
{
    sortLocale(tsArmRefs);
}

QString Catalogue::cleVolume(QStringView famRef)
{
    return famRef.left(2).toString() + text::CodeVolume(famRef.mid(2, 1));
}

qsizetype Catalogue::volume(QStringView famRef) const
{
    return tsArmVolCles.IndexOf(cleVolume(famRef));
}

qsizetype Catalogue::rang(QStringView famRef) const
{
    return tsArmCodes.IndexOf(famRef.left(2));
}

bool Catalogue::estSelectionne(const SelectionTable &table, QStringView famRef) const
{
    const qsizetype r = rang(famRef);
    // The bounds check covers a table with fewer rows than the catalogue.
    return r >= 0 && std::size_t(r) < table.size() && table[std::size_t(r)][5] == u"A";
}

qint64 Catalogue::nbFamillesSelectionnees(const SelectionTable &table)
{
    qint64 sum = 0;
    for (const auto &row : table) {
        if (row[5] == u"A")
            sum += row[1].toLongLong();
    }
    return sum;
}

} // namespace armorist::base
