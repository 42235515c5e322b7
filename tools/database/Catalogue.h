#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The fixed part of the database: countries, regions and the armorials the families come from.
namespace armorist::content {

// The flavour of a region's family and place names.
enum class NameStyle : quint8
{
    French,
    Breton,
    Southern,
    Flemish,
    Germanic,
    Italian,
    Spanish
};

struct Country
{
    QString code; // two letters, "FR"
    QString name;
};

struct Region
{
    QString code; // two digits, distinct from every country code
    QString name;
    QStringList countries; // country names
    NameStyle style;
    QStringList cities; // its towns, the bishops' sees first
    QString see;        // "évêché" in Brittany, "diocèse" elsewhere
    int sees;           // how many of the first cities are sees
};

struct Armorial
{
    QString code; // two letters
    QString title;
    QString group; // heading of the selection panel
    QString complement;
    QString reference;
    QStringList volumes; // empty for a work in one part
    int weight;          // share of the families
    QStringList regions; // region codes it covers; empty: every region of France
};

const std::vector<Country> &countries();
const std::vector<Region> &regions();
const std::vector<Armorial> &armorials();

// Index in countries() of a country name, -1 when unknown.
int countryIndex(const QString &name);

} // namespace armorist::content
