#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The armorial database of the content server: the base files ARX102 … ARX119 and the blazon
// chunks, all consistent with one another and with the way the program searches them.
namespace armorist::content {

// The blazon chunks hold 10 000 families each and there are at most 42 of them; family
// 419 999 would fall in a 43rd.
inline constexpr int maxFamilies = 419999;
// Words in more families than this are searched by scanning, not by postings.
inline constexpr int rareWordLimit = 25000;

struct DatabaseOptions
{
    int families = 3000;
    quint32 seed = 1;
};

struct FamilySample
{
    QString name;
    QString reference; // armorial volume
    QString comment;
    QString blazon;
};

struct DatabaseSummary
{
    int families = 0;
    // Blazon words (PX and RH entries) found in rareWordLimit families or more.
    std::vector<std::pair<QString, int>> frequentWords;
    // Ten families spread over the list, the first and the last among them, as the program
    // shows them.
    std::vector<FamilySample> sample;
};

// Writes "bases/…" under programRoot (the "integral/armorist" folder). Throws
// std::invalid_argument for a family count outside 1 … maxFamilies (before writing anything)
// and std::runtime_error when a file cannot be written.
DatabaseSummary writeArmorialDatabase(const QString &programRoot, const DatabaseOptions &options);

} // namespace armorist::content
