/*
 * Builds the General Armorial in memory from one seed. Each province gets two to four registers,
 * and each register 20 to 40 randomly named entries with random arms and their blazon. Corporate
 * bodies and the classification of each entry's arms are collected as paths keyed by entry index.
 * foldFirstSubclass first collapses the first sub-class; sortPaths then turns the keyed paths into
 * a sorted list of distinct paths plus members that point at 1-based path lines. All ordering goes
 * through the one French, case-insensitive collator, and all randomness comes from a single
 * mt19937 consumed in a fixed order.
 */
#include "orvandel/ArmorialModel.h"

#include "orvandel/Classification.h"

#include <QLocale>
#include <QSet>

#include <algorithm>
#include <map>

namespace armorist::content {

namespace {

// Roman numeral for volumes 1 to 6. Any other value falls back to its decimal digits: roman(7)
// gives "7", because QStringList::value returns the default past the end.
QString roman(int n)
{
    static const QStringList numerals{QStringLiteral("I"),   QStringLiteral("II"),
                                      QStringLiteral("III"), QStringLiteral("IV"),
                                      QStringLiteral("V"),   QStringLiteral("VI")};
    return numerals.value(n - 1, QString::number(n));
}

// Zero-padded to at least width digits: digits(7, 2) is "07", while digits(123, 2) stays "123".
QString digits(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Compares paths level by level with the French collator. It walks only a's levels, so both paths
// must have the same number of levels. Equal paths, including paths that differ only in case, are
// not less, which gives std::sort a strict ordering.
bool pathLess(const QStringList &a, const QStringList &b)
{
    for (qsizetype i = 0; i < a.size(); ++i) {
        const int order = frenchCollator().compare(a[i], b[i]);
        if (order != 0)
            return order < 0;
    }
    return false;
}

// Distinct paths in sorted order, and for every entry that has one, its 1-based line.
struct SortedPaths
{
    std::vector<QStringList> paths;
    std::vector<PathMember> members;
};

// Deduplicates paths by using their levels joined with '¤' as a map key, sorts the survivors with
// pathLess, numbers them from 1 and maps each keyed entry to its line. For keyed (0,[A,x]),
// (1,[B,y]), (2,[A,x]) the paths are [A,x] and [B,y], and the members are (1,0), (1,2), (2,1).
SortedPaths sortPaths(const std::vector<std::pair<int, QStringList>> &keyed)
{
    std::map<QString, QStringList> distinct;
    for (const auto &[entry, path] : keyed)
        distinct.emplace(path.join(u'¤'), path);
    SortedPaths sorted;
    // The map iterates in code-unit order of the joined key, so the paths are sorted again below
    // with the collator.
    for (const auto &[line, path] : distinct)
        sorted.paths.push_back(path);
    std::sort(sorted.paths.begin(), sorted.paths.end(), pathLess);

    std::map<QString, int> lineOf;
    for (std::size_t i = 0; i < sorted.paths.size(); ++i)
        lineOf[sorted.paths[i].join(u'¤')] = int(i) + 1;
    for (const auto &[entry, path] : keyed)
        sorted.members.push_back({lineOf[path.join(u'¤')], entry});
    // Orders members by path line, then by entry, so all entries of one line are contiguous.
    std::sort(sorted.members.begin(), sorted.members.end(),
              [](const PathMember &a, const PathMember &b) {
                  return a.path != b.path ? a.path < b.path : a.entry < b.entry;
              });
    return sorted;
}

// The pages view of the classes compares the lower levels of every path with those of the
// first line of zaL1 when it refills its boxes. The first sub-class therefore keeps a single
// path with no lower level: the boxes then always offer the values found under the current
// choice, and every page they can name exists.
void foldFirstSubclass(std::vector<std::pair<int, QStringList>> &keyed)
{
    // Finds the smallest first two levels under the collator. Each entry sharing them gets four
    // empty lower levels, so that sub-class collapses to a single six-level path once sortPaths
    // deduplicates.
    const auto first =
        std::min_element(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
            return pathLess(a.second.mid(0, 2), b.second.mid(0, 2));
        });
    // With no entries there is nothing to fold.
    if (first == keyed.end())
        return;
    const QStringList head = first->second.mid(0, 2);
    for (auto &[entry, path] : keyed) {
        if (path.mid(0, 2) == head)
            path = head + QStringList{QString(), QString(), QString(), QString()};
    }
}

} // namespace

// Built once, on the first call, as a static local and shared by every sort. Because it ignores
// case, "Dijon" and "dijon" compare equal.
const QCollator &frenchCollator()
{
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::French, QLocale::France)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

// Insertion by binary search: each value goes at its lower_bound position unless the element found
// there compares equal. For ["b", "A", "a"] the result is ["A", "b"]: "a" lands on "A" and is
// dropped, so the first spelling seen is kept.
QStringList sortedDistinct(const QStringList &values)
{
    QStringList sorted;
    for (const QString &value : values) {
        const auto at = std::lower_bound(
            sorted.begin(), sorted.end(), value,
            [](const QString &a, const QString &b) { return frenchCollator().compare(a, b) < 0; });
        if (at == sorted.end() || frenchCollator().compare(*at, value) != 0)
            sorted.insert(at, value);
    }
    return sorted;
}

GeneralArmorial buildGeneralArmorial(quint32 seed)
{
    std::mt19937 rng(seed);
    GeneralArmorial armorial;
    armorial.regions = provinces();

    std::vector<std::pair<int, QStringList>> communities;
    std::vector<std::pair<int, QStringList>> classes;
    QSet<QString> bodies;
    for (std::size_t r = 0; r < armorial.regions.size(); ++r) {
        const Province &province = armorial.regions[r];
        // pick(rng, 3) is 0 to 2, so a province gets 2 to 4 registers. line counts registers
        // across all provinces, so gis stays unique even when two province codes share an initial.
        const int registerCount = 2 + pick(rng, 3);
        for (int k = 0; k < registerCount; ++k) {
            const int line = int(armorial.registers.size()) + 1;
            const QString town = province.towns[k % province.towns.size()];
            // Towns are reused in turn. With three towns the fourth register goes back to the
            // first town as volume 2, labelled "registre II".
            const int volume = k / int(province.towns.size()) + 1;
            ArmorialRegister reg{int(r), province.code.left(1) % digits(line, 2),
                                 province.label % QStringLiteral(" — bureau ") % ofTown(town) %
                                     QStringLiteral(", registre ") % roman(volume)};
            armorial.registers.push_back(reg);

            // Between 20 and 40 names per register; the first folio is 1 to 3.
            const int names = 20 + pick(rng, 21);
            int folio = 1 + pick(rng, 3);
            for (int n = 1; n <= names; ++n) {
                // Before each name the folio advances with a one-in-six chance, so folios never
                // decrease within a register.
                if (pick(rng, 6) == 0)
                    ++folio;
                RegisteredName registered = randomRegisteredName(rng, province.towns);
                // A corporate body registered its arms once.
                while (registered.community && bodies.contains(registered.name))
                    registered = randomRegisteredName(rng, province.towns);
                // Persons are inserted too but are never checked, so only corporate bodies are
                // kept distinct.
                bodies.insert(registered.name);
                ArmorialEntry entry;
                // line - 1 is this register's index in registers, just pushed.
                entry.reg = line - 1;
                entry.folio = folio;
                entry.number = n;
                // With gis "A03", folio 2 and name 15 this gives "A03F0002N0015".
                entry.imageCode = reg.gis % u'F' % digits(folio, 4) % u'N' % digits(n, 4);
                entry.name = registered.name;
                entry.arms = randomArms(rng);
                entry.blazon = blazonDisplay(entry.arms);
                // index is the entry's future position in entries, recorded before the move so
                // PathMember.entry refers to it.
                const int index = int(armorial.entries.size());
                if (registered.community) {
                    const CommunityPath &path = *registered.community;
                    // Only corporate bodies enter the community view.
                    communities.push_back({index, {path.community, path.section, path.town}});
                }
                classes.push_back({index, classify(entry.arms)});
                armorial.entries.push_back(std::move(entry));
            }
        }
    }

    SortedPaths communityPaths = sortPaths(communities);
    armorial.communityPaths = std::move(communityPaths.paths);
    armorial.communityMembers = std::move(communityPaths.members);

    // Must run before sortPaths, which merges the collapsed paths into one line.
    foldFirstSubclass(classes);
    SortedPaths classPaths = sortPaths(classes);
    armorial.classPaths = std::move(classPaths.paths);
    armorial.classMembers = std::move(classPaths.members);
    return armorial;
}

} // namespace armorist::content
