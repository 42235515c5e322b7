/*
 * Loads the General Armorial lists from seven files fetched one after another: regions, registers,
 * names, then communities and their members, then classes and their members. Each loader clears
 * its tables first and splits each line into parallel tables. The community and class loaders also
 * build sorted lists of the first branch. The member loaders check name numbers against tsN4, so
 * chargerNoms must run before them.
 */
#include "base/GeneralArmorial.h"

#include "base/LoadReport.h"
#include "base/Records.h"
#include "net/Fetcher.h"
#include "net/ServerLayout.h"

namespace armorist::base {

void GeneralArmorial::AjoutBases(net::Fetcher &fetcher, const QString &baseServeur,
                                 const std::function<void(int)> &advance, LoadReport &report)
{
    // advance may be empty, in which case no bar moves.
    auto step = [&advance](int n) {
        if (advance)
            advance(n);
    };
    auto load = [&](const char *name) {
        return text::TextTable::fromContent(fetcher.chargerTexte(
            baseServeur + net::layout::generalArmorialFile(QString::fromLatin1(name))));
    };
    // Each fetch but those of the member files moves the bar on by 2 before its lines are read.
    auto fetch = [&](const char *name) {
        text::TextTable lines = load(name);
        step(2);
        return lines;
    };
    // The steps add up to 20: 2 for each of the five fetch calls, then 1, 1, 1, 2, 2, 1 and 2
    // after the loaders.
    chargerRegions(fetch("zaN1.txt"));
    step(1);
    chargerRegistres(fetch("zaN2.txt"), report);
    step(1);
    chargerNoms(fetch("zaN3.txt"), report);
    step(1);
    chargerCommunautes(fetch("zaO1.txt"));
    step(2);
    // The member files go through load rather than fetch, so their bar moves only after they have
    // been read.
    chargerMembresCommunautes(load("zaO2.txt"), report);
    step(2);
    chargerClasses(fetch("zaL1.txt"));
    step(1);
    chargerMembresClasses(load("zaL2.txt"), report);
    step(2);
}

void GeneralArmorial::chargerRegions(const text::TextTable &zaN1)
{
    tsRN1.clear();
    // The first label is the all-regions entry, so label i + 1 belongs to region code i.
    regionLabels = QStringList{QStringLiteral("Toutes les régions")};
    for (qsizetype i = 0; i < zaN1.size(); ++i) {
        tsRN1.append(zaN1.at(i).left(3));
        regionLabels.append(zaN1.at(i).mid(3).toString());
    }
}

void GeneralArmorial::chargerRegistres(const text::TextTable &zaN2, LoadReport &report)
{
    ChargeN02.clear();
    ChargeN02.reserve(std::size_t(zaN2.size()));
    for (qsizetype i = 0; i < zaN2.size(); ++i) {
        const QStringView line = zaN2.at(i);
        // A short line is flagged but still kept, so ChargeN02 keeps one entry per line.
        if (line.size() < 6)
            report.flag(QStringLiteral("zaN2.txt"), QStringLiteral("shorter than its codes"), i);
        ChargeN02.push_back(
            {line.left(3).toString(), line.mid(3, 3).toString(), line.mid(6).toString()});
    }
}

void GeneralArmorial::chargerNoms(const text::TextTable &zaN3, LoadReport &report)
{
    for (text::TextTable *t : {&tsN1, &tsN2, &tsN3, &tsN4, &tsN5})
        t->clear();
    plaquesNoms.clear();
    plaquesNoms.reserve(std::size_t(zaN3.size()));
    for (qsizetype i = 0; i < zaN3.size(); ++i) {
        const QStringView line = zaN3.at(i);
        if (line.size() < 16)
            report.flag(QStringLiteral("zaN3.txt"), QStringLiteral("shorter than its codes"), i);
        tsN1.append(line.left(3));
        tsN2.append(line.mid(3, 3));
        tsN3.append(line.mid(3, 13));
        // The name runs from character 17 to the first "¤"; without one the name is empty and
        // the whole line is the hint.
        const qsizetype sep = line.indexOf(u'¤');
        // The name starts at index 16, and a separator at or before index 16 also leaves it empty.
        tsN4.append(sep > 16 ? line.mid(16, sep - 16) : QStringView());
        tsN5.append(line.mid(sep + 1));
        // plaquesNoms holds every line number from 0 to size - 1, in order.
        plaquesNoms.push_back(int(i));
    }
}

void GeneralArmorial::chargerCommunautes(text::TextTable zaO1)
{
    TabO01 = std::move(zaO1);
    for (text::TextTable *t : {&tsO1, &tsO2, &tsO3})
        t->clear();
    for (SortedList *l : {&tsRO1, &tsRO2, &tsRO3})
        l->clear();
    for (qsizetype i = 0; i < TabO01.size(); ++i) {
        const QList<QStringView> f = splitFields(TabO01.at(i), 3);
        tsO1.append(f[0]);
        tsO2.append(f[1]);
        tsO3.append(f[2]);
    }
    for (qsizetype i = 0; i < TabO01.size(); ++i) {
        tsRO1.add(tsO1.at(i).toString());
        if (tsO1.at(i) != tsO1.at(0))
            continue;
        tsRO2.add(tsO2.at(i).toString());
        if (tsO2.at(i) == tsO2.at(0) && !tsO3.at(i).isEmpty())
            tsRO3.add(tsO3.at(i).toString());
    }
}

void GeneralArmorial::chargerMembresCommunautes(text::TextTable zaO2, LoadReport &report)
{
    TabO02 = std::move(zaO2);
    chargerMembres(TabO02, QStringLiteral("zaO2.txt"), tsO4, tsO5, plaquesCommunautes, report);
}

void GeneralArmorial::chargerClasses(text::TextTable zaL1)
{
    TabL01 = std::move(zaL1);
    text::TextTable *levels[6] = {&tsL1, &tsL2, &tsL3, &tsL4, &tsL5, &tsL6};
    SortedList *branches[6] = {&tsRL1, &tsRL2, &tsRL3, &tsRL4, &tsRL5, &tsRL6};
    for (int l = 0; l < 6; ++l) {
        levels[l]->clear();
        branches[l]->clear();
    }
    for (qsizetype i = 0; i < TabL01.size(); ++i) {
        const QList<QStringView> f = splitFields(TabL01.at(i), 6);
        for (int l = 0; l < 6; ++l)
            levels[l]->append(f[l]);
    }
    // The first branch: a level takes a line's value when every level above took that line's
    // value and it equals the first entry, in sorted order, of that level's list so far.
    // Levels 3 to 6 skip empty values.
    for (qsizetype i = 0; i < TabL01.size(); ++i) {
        for (int l = 0; l < 6; ++l) {
            const QStringView value = levels[l]->at(i);
            if (l >= 2 && value.isEmpty())
                break;
            branches[l]->add(value.toString());
            if (value != branches[l]->at(0))
                break;
        }
    }
}

void GeneralArmorial::chargerMembresClasses(text::TextTable zaL2, LoadReport &report)
{
    TabL02 = std::move(zaL2);
    chargerMembres(TabL02, QStringLiteral("zaL2.txt"), tsL7, tsL8, plaquesClasses, report);
}

// Each member line holds a path number and a name number. Names count from 1 over the lines of
// zaN3, so a plate stores name - 1 as a zaN3 rank. A line whose name number is out of range stays
// in paths and names but gives no plate.
void GeneralArmorial::chargerMembres(const text::TextTable &lines, const QString &file,
                                     text::TextTable &paths, text::TextTable &names,
                                     PlateList &plates, LoadReport &report)
{
    paths.clear();
    names.clear();
    plates.clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QList<QStringView> f = splitFields(lines.at(i), 2);
        paths.append(f[0]);
        names.append(f[1]);
        if (!isNumber(f[0]))
            report.flag(file, QStringLiteral("path number is not a number"), i);
        bool nameOk = false;
        const int name = f[1].toInt(&nameOk);
        if (!nameOk || name < 1 || name > tsN4.size()) {
            report.flag(file, QStringLiteral("name number is not a line of zaN3"), i);
            continue;
        }
        // Only members on path 1 become plates.
        if (f[0] == u"1")
            plates.push_back(name - 1);
    }
}

} // namespace armorist::base
