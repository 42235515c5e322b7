/*
 * Defines the benchmark queries, each pairing the assistant's criteria with an FTS5 equivalent.
 * appliquer turns a query into Criteres and also changes the Database's selection tables: armorial
 * marks, countries and regions, and ticked subclass lines. Selections copies those tables so that
 * restore can reset them before each query, because appliquer only resets the criteria. ftsMatch
 * reads the state that appliquer and the validation left behind to expand the {places} and {class}
 * placeholders. description renders a query as command-line options.
 */
#include "Queries.h"

#include "base/Database.h"
#include "search/Criteres.h"

#include <array>
#include <stdexcept>

namespace armorist::bench {

namespace {

using search::Critere;

// Blazon words of the generated content (400 000 families, seed 1): or, argent, gueules,
// azur, sable, trois, lion, chevron, étoiles, fasce are frequent (25 000 families and more:
// the search passes over every coded blazon); aigle (about 16 000), croix, hermine, roses,
// lions, léopard, couronné, ondée are rare (the search is seeded by their postings).
constexpr std::array queryTable{
    Query{.label = "rare word", .blazon = "aigle", .fts = "blason : aigle"},
    Query{.label = "frequent words only",
          .blazon = "d'or au lion de gueules",
          .fts = "blason : (or AND lion AND gueules)"},
    Query{.label = "two frequent words and a rare one",
          .blazon = "d'azur à l'aigle d'or",
          .fts = "blason : (azur AND aigle AND or)"},
    Query{.label = "long blazon of frequent words",
          .blazon = "d'azur au chevron d'or accompagné de trois étoiles d'argent",
          .fts = "blason : (azur AND chevron AND or AND \"trois étoiles\" AND argent)"},
    Query{.label = "OR group of rare words",
          .blazon = "(aigle aigles alérion alérions)",
          .fts = "blason : (aigle OR aigles OR alérion OR alérions)"},
    Query{.label = "OR groups of frequent words",
          .blazon = "(lion lions léopard) (or argent)",
          .fts = "blason : ((lion OR lions OR léopard) AND (or OR argent))"},
    Query{.label = "rare word and an OR group",
          .blazon = "croix (gueules sable)",
          .fts = "blason : (croix AND (gueules OR sable))"},
    Query{
        .label = "associated group", .blazon = "[fasce ondée]", .fts = "blason : \"fasce ondée\""},
    Query{.label = "number qualifier", .blazon = "trois lions", .fts = "blason : \"trois lions\""},
    Query{.label = "strict",
          .blazon = "d'azur au lion d'or",
          .strict = true,
          .fts = "blason : (azur AND lion AND or)",
          .ftsWhere = "length(blason) < 24"},
    Query{.label = "ignore tinctures",
          .blazon = "d'azur à trois roses d'or",
          .ignoreTinctures = true,
          .fts = "blason : \"trois roses\""},
    Query{.label = "exclusion",
          .blazon = "lion",
          .exclude = "couronné",
          .fts = "blason : (lion NOT couronné)"},
    Query{.label = "crest", .crest = "lion issant", .fts = "cimier : (lion AND issant)"},
    Query{.label = "supporters", .supporters = "lions", .fts = "supports : lions"},
    Query{.label = "motto wildcard", .motto = "HONN*", .fts = "devise : honn*"},
    Query{.label = "name-prefix wildcard", .name = "KER*", .fts = "nom : ker*"},
    Query{.label = "comment word", .comment = "Vannes", .fts = "commentaire : vannes"},
    Query{.label = "class", .addClass = "Oiseaux", .fts = "blason : {class}"},
    Query{.label = "excluded class",
          .blazon = "chevron",
          .excludeClass = "Astres",
          .fts = "blason : (chevron NOT {class})"},
    Query{.label = "armorial filter",
          .blazon = "lion",
          .armorials = "JO,RI",
          .fts = "blason : lion AND armorial : (JO OR RI)"},
    Query{.label = "country filter",
          .blazon = "croix",
          .places = "ES",
          .fts = "blason : croix AND {places}"},
    Query{.label = "region, name and blazon",
          .blazon = "hermine",
          .name = "KER*",
          .places = "01",
          .fts = "blason : hermine AND nom : ker* AND {places}"},
};

QStringList codes(const char *list)
{
    // Empty pieces are skipped, so "JO,RI" and "JO,,RI," both give JO and RI.
    return QString::fromUtf8(list).split(u',', Qt::SkipEmptyParts);
}

// Rank of the class named name in a picker's class lines ("0Oiseaux"); -1 when none.
qsizetype rangClasse(const QStringList &classes, const QString &name)
{
    for (qsizetype k = 0; k < classes.size(); ++k) {
        // The first character of each line is skipped before the case-insensitive comparison, so
        // "0Oiseaux" matches "oiseaux".
        if (QStringView(classes[k]).mid(1).compare(name, Qt::CaseInsensitive) == 0)
            return k;
    }
    return -1;
}

QString numeroClasse(qsizetype rang)
{
    // Rank 0 gives "01" and rank 11 gives "12".
    return QString::number(rang + 1).rightJustified(2, u'0');
}

// Ticks every word of the class and returns the criterion text that the picker writes.
QString cocherClasse(const char *name, const QStringList &classes, QStringList &sousClasses)
{
    const qsizetype rang = rangClasse(classes, QString::fromUtf8(name));
    if (rang < 0)
        throw std::runtime_error(std::string("no class named ") + name);
    const QString numero = numeroClasse(rang);
    for (QString &ligne : sousClasses) {
        // Subclass lines of the class begin with its two-digit number, and character 7 is set to
        // '1'; lines shorter than 8 characters are left untouched.
        if (ligne.size() >= 8 && ligne.startsWith(numero))
            ligne[7] = u'1';
    }
    // For "Oiseaux" this returns " <* Oiseaux >".
    return QStringLiteral(" <* ") + classes[rang].mid(1) + QStringLiteral(" >");
}

} // namespace

std::span<const Query> queries()
{
    // The span views the constexpr table, which lives for the whole program.
    return queryTable;
}

QString description(const Query &q)
{
    QStringList parts;
    // Null fields are skipped, and values are quoted without any escaping.
    const auto add = [&parts](const char *option, const char *value) {
        if (value)
            parts << QStringLiteral("--%1 \"%2\"")
                         .arg(QLatin1String(option), QString::fromUtf8(value));
    };
    add("blazon", q.blazon);
    add("exclude", q.exclude);
    add("crest", q.crest);
    add("supporters", q.supporters);
    add("motto", q.motto);
    add("name", q.name);
    add("comment", q.comment);
    add("add-class", q.addClass);
    add("exclude-class", q.excludeClass);
    add("armorials", q.armorials);
    add("places", q.places);
    if (q.strict)
        parts << QStringLiteral("--strict");
    if (q.ignoreTinctures)
        parts << QStringLiteral("--ignore-tinctures");
    return parts.join(u' ');
}

Selections::Selections(const base::Database &db)
    : m_tabArmR(db.catalogue.tabArmR), m_paysRegions(db.paysRegions),
      m_sousClassesA(db.classes.tsSousClassesA), m_sousClassesE(db.classes.tsSousClassesE)
{
}

void Selections::restore(base::Database &db) const
{
    // Copies back the tables saved at construction, undoing what appliquer changed for the
    // previous query.
    db.catalogue.tabArmR = m_tabArmR;
    db.paysRegions = m_paysRegions;
    db.classes.tsSousClassesA = m_sousClassesA;
    db.classes.tsSousClassesE = m_sousClassesE;
}

void appliquer(const Query &q, base::Database &db, search::Criteres &criteres)
{
    // Only the criteria are reset here; the selection tables keep any earlier changes until
    // Selections::restore is called.
    criteres = search::Criteres();
    criteres.stricte = q.strict;
    criteres.sansEmaux = q.ignoreTinctures;
    // Each text field is paired with its criterion, and a field left null keeps its criterion
    // inactive.
    const std::pair<const char *, Critere> textes[] = {
        {q.blazon, search::MotsBlason},    {q.exclude, search::MotsExclus},
        {q.crest, search::Cimier},         {q.supporters, search::Supports},
        {q.motto, search::Devises},        {q.name, search::Noms},
        {q.comment, search::Commentaires},
    };
    for (const auto &[texte, critere] : textes) {
        if (texte) {
            criteres.setActif(critere, true);
            criteres.setTexte(critere, QString::fromUtf8(texte));
        }
    }
    if (q.addClass) {
        criteres.setActif(search::ClassesAjout, true);
        // cocherClasse also ticks lines in db's subclass list, which is why Selections saves that
        // list.
        criteres.setTexte(search::ClassesAjout, cocherClasse(q.addClass, db.classes.tsClassesA,
                                                             db.classes.tsSousClassesA));
    }
    if (q.excludeClass) {
        criteres.setActif(search::ClassesExclues, true);
        criteres.setTexte(
            search::ClassesExclues,
            cocherClasse(q.excludeClass, db.classes.tsClassesE, db.classes.tsSousClassesE));
    }
    if (q.armorials) {
        // Column 5 of every armorial row is set to "P", and then only the listed codes get "A".
        for (auto &ligne : db.catalogue.tabArmR)
            ligne[5] = QStringLiteral("P");
        for (const QString &code : codes(q.armorials)) {
            const qsizetype rang = db.catalogue.tsArmCodes.IndexOf(code);
            // A code that is not found, or whose rank falls outside the table, throws; rows marked
            // for earlier codes stay changed.
            if (rang < 0 || std::size_t(rang) >= db.catalogue.tabArmR.size())
                throw std::runtime_error("no armorial " + code.toStdString());
            db.catalogue.tabArmR[std::size_t(rang)][5] = QStringLiteral("A");
        }
        criteres.setActif(search::Armoriaux, true);
    }
    if (q.places) {
        base::PaysRegions &lieux = db.paysRegions;
        // Every country is cleared first, so only the listed codes stay selected.
        for (int p = 0; p < lieux.nbPays(); ++p)
            lieux.PAction(p, false);
        for (const QString &code : codes(q.places)) {
            bool connu = false;
            // A code can match both a country and a region, and every match is selected; a code
            // that matches nothing throws.
            for (int p = 0; p < lieux.nbPays(); ++p) {
                if (lieux.codePays(p) == code) {
                    lieux.PAction(p, true);
                    connu = true;
                }
            }
            for (int r = 0; r < lieux.nbRegions(); ++r) {
                if (lieux.codeRegion(r) == code) {
                    lieux.RAction(r, true);
                    connu = true;
                }
            }
            if (!connu)
                throw std::runtime_error("no country or region " + code.toStdString());
        }
        criteres.setActif(search::PaysRegions, true);
    }
}

QString ftsMatch(const Query &q, const base::Database &db)
{
    QString match = QString::fromUtf8(q.fts);
    // The codes that the validation selected: a country brings the regions it holds.
    const QStringList &lieux = db.paysRegions.tsGeoSel().items();
    match.replace(QLatin1String("{places}"),
                  QStringLiteral("pays : (") + lieux.join(QLatin1String(" OR ")) + u')');
    // When both class fields are set, addClass takes precedence.
    const char *classe = q.addClass ? q.addClass : q.excludeClass;
    if (!classe)
        return match;
    const QStringList &classes = q.addClass ? db.classes.tsClassesA : db.classes.tsClassesE;
    const QStringList &sousClasses =
        q.addClass ? db.classes.tsSousClassesA : db.classes.tsSousClassesE;
    const QString numero = numeroClasse(rangClasse(classes, QString::fromUtf8(classe)));
    QStringList mots;
    for (const QString &ligne : sousClasses) {
        // Only lines longer than 8 characters give a word; the text after character 8 is
        // lowercased and quoted, so a word of several tokens becomes an FTS5 phrase.
        if (ligne.size() > 8 && ligne.startsWith(numero))
            mots << u'"' + ligne.mid(8).toLower() + u'"';
    }
    // Joined with OR inside parentheses, the class words can be combined with NOT as in "chevron
    // NOT {class}".
    return match.replace(QLatin1String("{class}"), u'(' + mots.join(QLatin1String(" OR ")) + u')');
}

} // namespace armorist::bench
