#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <random>
#include <vector>

namespace armorist::content {

// A province of the armorial with the towns where its registers were kept. code is the
// three-letter region code of the index files.
struct Province
{
    QString code;
    QString label;
    QStringList towns;
};

const std::vector<Province> &provinces();

// Where a corporate body stands in the communities view: community, section, town (the town
// may be empty). A section name belongs to one community only.
struct CommunityPath
{
    QString community;
    QString section;
    QString town;
};

// One registered name, as the clerks wrote it: "Jean DUBOIS, avocat au Parlement",
// "La communauté des maîtres chirurgiens de Rouen". Corporate bodies carry their path.
struct RegisteredName
{
    QString name;
    std::optional<CommunityPath> community;
};

// A person about three times in four, otherwise a corporate body of one of the towns.
RegisteredName randomRegisteredName(std::mt19937 &rng, const QStringList &towns);

// "de Rouen", "d'Amiens", "du Mans".
QString ofTown(const QString &town);

// An index below n drawn from rng; the same on every standard library.
int pick(std::mt19937 &rng, int n);

} // namespace armorist::content
