#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

namespace armorist::base {
class Database;
}
namespace armorist::net {
class Fetcher;
}

namespace armorist::testing {

// A small content tree made for the search: fifteen families whose coded blazons, crests,
// supporters, mottos, names, comments and countries are chosen so that each criterion has
// families that match it and families that just miss. The families (coded blazon, text):
//   0 AUBERT   AZ LI OR         d'azur au lion d'or
//   1 BARON    OR N3 MS SA      d'or à trois merlettes de sable
//   2 BERTIN   AZ FA ON AR      d'azur à la fasce ondée d'argent
//   3 CARON    GU AI AR         de gueules à l'aigle d'argent
//   4 DUPONT   AZ LI OR CR GU   d'azur au lion d'or, à la croix de gueules
//   5 DURAND   SA N3 LS OR      de sable à trois lions d'or
//   6 FABRE    OR FA AZ ON      d'or à la fasce d'azur, ondée
//   7 GARNIER  GU VA OR         de gueules au vautour d'or
//   8 LEBRUN   AR BU NA         d'argent à la buse au naturel
//   9 LEGRAND  (none)
//  10 MARTIN   AZ TO AR         d'azur à la tour d'argent
//  11 MOREAU   AZ LS N3 OR      d'azur aux lions trois d'or (the number after the word)
//  12 PETIT    LI               au lion
//  13 ROBERT   AZ LI            d'azur au lion
//  14 ZORRO    AZ LI OR         armorial XX, which the catalogue lacks
// Armorials: AB (families 0-3, one volume), CD (4-13, volumes A and B).
// Countries FR, BE; regions BR (France), NO (France), FL (Belgium and France).
struct SearchContent
{
    static SearchContent make();

    // Replaces the count of a blazon code (PX or RH), so that a word can be made frequent.
    void setCount(const QString &code, int count);

    void writeTo(const QString &folder) const;

    QMap<QString, QStringList> files; // path below the content root -> lines
};

// A database loaded from a content tree written into a temporary folder.
struct LoadedContent
{
    explicit LoadedContent(const SearchContent &content = SearchContent::make());
    ~LoadedContent();

    QString rootUrl() const;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<net::Fetcher> fetcher;
    std::unique_ptr<base::Database> db;
};

} // namespace armorist::testing
