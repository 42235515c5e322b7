/*
 * Generates static HTML pages from a GeneralArmorial for three browsing views: paged name lists
 * (all entries, per region, per register), classification pages grouped by the first five class
 * levels, and one page per community path. Every page is built from the same header, stylesheet
 * and footer, with register-table rows from entryRow, and is saved through writeHtmlPage. File
 * names are made of zero-padded numbers: page numbers for name lists, and for classes and
 * communities the 1-based positions that boxPositions gives each path level among its siblings.
 * writeArmorialPages calls the three writers and adds up the page counts they return.
 */
#include "orvandel/ArmorialPages.h"

#include "help/ContentFiles.h"

#include <QHash>

#include <map>

namespace armorist::content {

namespace {

// Pages of the names views hold 30 names.
constexpr int namesPerPage = 30;

// Pads value with zeros to at least width decimal digits: digits(7, 5) gives "00007". A wider
// value is not cut.
QString digits(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// The class names styled here (registre, num, fig, nom, blason, ref, code, vide, chemin, pages)
// are the ones the page builders below emit, so renaming either side means renaming both.
QString editionCss()
{
    return QStringLiteral(
        "body { font-family: 'Linux Libertine', Georgia, 'DejaVu Serif', serif;"
        " background: #f6f0e1; color: #2a2118; margin: 0 auto; max-width: 60em;"
        " padding: .5em 2em 3em; }\n"
        "header { text-align: center; border-bottom: 3px double #7a5c3a; margin-bottom: 1em; }\n"
        "header p.titre { font-variant: small-caps; letter-spacing: .12em; font-size: 150%;"
        " margin: .4em 0 0; color: #5a1c14; }\n"
        "header p.sous-titre { font-style: italic; margin: .2em 0 .6em; color: #6b5a45; }\n"
        "h1 { font-size: 130%; font-variant: small-caps; color: #5a1c14; margin-bottom: .2em; }\n"
        "h2 { font-size: 110%; color: #5a1c14; border-bottom: 1px solid #c9b58f; }\n"
        "p.chemin { font-size: 95%; }\n"
        "p.chemin span { color: #6b5a45; font-style: italic; }\n"
        "p.pages { text-align: center; font-size: 90%; }\n"
        "table.registre { border-collapse: collapse; width: 100%; margin: .5em 0 1em; }\n"
        "table.registre th { font-variant: small-caps; text-align: left; color: #5a1c14;"
        " border-bottom: 2px solid #7a5c3a; padding: .2em .4em; }\n"
        "table.registre td { border-bottom: 1px solid #d8c9a8; padding: .35em .4em;"
        " vertical-align: top; }\n"
        "td.num { text-align: right; color: #7a6a55; width: 2.5em; }\n"
        "td.fig { width: 80px; }\n"
        "td.fig img { border: 1px solid #b09a74; background: #fff; }\n"
        "span.nom { font-weight: bold; }\n"
        "span.blason { font-style: italic; }\n"
        "td.ref { font-size: 85%; color: #5c4c38; width: 15em; }\n"
        "span.code { font-family: 'DejaVu Sans Mono', monospace; font-size: 90%; }\n"
        "p.vide { font-style: italic; text-align: center; margin: 2em; }\n"
        "footer { border-top: 1px solid #c9b58f; font-size: 85%; color: #6b5a45;"
        " margin-top: 2em; padding-top: .4em; }\n");
}

QString pageHeader()
{
    return QStringLiteral(
        "<header><p class=\"titre\">Armorial général de France</p>\n"
        "<p class=\"sous-titre\">Registres A. G. France — dessins d'Orvandel, d'après les "
        "registres dressés en exécution de l'édit de novembre 1696</p></header>\n");
}

QString pageFooter()
{
    return QStringLiteral("<footer>Les dessins reproduits sont ceux des volumes originaux ; "
                          "un clic sur un dessin ouvre sa version moderne en "
                          "couleurs.</footer>");
}

// entry.reg must be a valid index into armorial.registers and is not checked. Only the label is
// escaped, giving for example "label<br>folio 12, n° 3".
QString registerReference(const GeneralArmorial &armorial, const ArmorialEntry &entry)
{
    return html(armorial.registers[std::size_t(entry.reg)].label) % QStringLiteral("<br>folio ") %
           QString::number(entry.folio) % QStringLiteral(", n° ") % QString::number(entry.number);
}

// One row of a register table. up leads from the page's folder back to the General Armorial
// folder, where jpgmod/ and jpgorig/ are.
QString entryRow(const GeneralArmorial &armorial, int entryIndex, int shownNumber,
                 const QString &up)
{
    // entryIndex indexes armorial.entries without a bounds check.
    const ArmorialEntry &entry = armorial.entries[std::size_t(entryIndex)];
    // The first three characters of the image code name the subfolder: code "ABC123" gives
    // "ABC/ABC123.jpg". The same relative path is used under jpgorig/ for the thumbnail and under
    // jpgmod/ for the link.
    const QString picture =
        entry.imageCode.left(3) % u'/' % entry.imageCode % QStringLiteral(".jpg");
    return QStringLiteral("<tr><td class=\"num\">") % QString::number(shownNumber) %
           QStringLiteral("</td><td class=\"fig\"><a href=\"") % up % QStringLiteral("jpgmod/") %
           picture % QStringLiteral("\"><img src=\"") % up % QStringLiteral("jpgorig/") % picture %
           QStringLiteral("\" width=\"75\" height=\"90\" alt=\"\"></a></td><td><span "
                          "class=\"nom\">") %
           html(entry.name) % QStringLiteral("</span><br><span class=\"blason\">") %
           html(entry.blazon) % QStringLiteral("</span></td><td class=\"ref\">") %
           registerReference(armorial, entry) % QStringLiteral("<br><span class=\"code\">") %
           entry.imageCode % QStringLiteral("</span></td></tr>\n");
}

QString tableHead()
{
    return QStringLiteral("<table class=\"registre\">\n<tr><th>N°</th><th>Dessin</th>"
                          "<th>Nom et blasonnement</th><th>Registre</th></tr>\n");
}

// A names list cut into pages of 30, in the folder the names view addresses. The view may
// ask for page 2 of a shorter list (its "next" button keeps its state when the region or
// register changes), so a list always has at least two pages.
int writeNamesFolder(const QString &folder, const QString &heading, const QString &scope,
                     const GeneralArmorial &armorial, const std::vector<int> &entries)
{
    const int count = int(entries.size());
    // Ceiling division with a floor of two: 0 names give 2 pages, 30 give 2, 61 give (61 + 29) /
    // 30 = 3.
    const int pages = std::max(2, (count + namesPerPage - 1) / namesPerPage);
    for (int page = 1; page <= pages; ++page) {
        // For page 3 of 61 names, first is 60 and last is 61, so the page shows a single row.
        const int first = (page - 1) * namesPerPage;
        const int last = std::min(count, first + namesPerPage);
        QString body = pageHeader() % QStringLiteral("<h1>") % html(heading) %
                       QStringLiteral("</h1>\n<p class=\"chemin\"><span>") % html(scope) %
                       QStringLiteral("</span></p>\n");
        // The navigation paragraph is built once and used above the table and again below it (see
        // the end of the else branch). An empty page shows it only once.
        QString links = QStringLiteral("<p class=\"pages\">");
        // Pages link to one another by bare five-digit file names, because all pages of a list sit
        // in the same folder.
        if (page > 1)
            links += QStringLiteral("<a href=\"") % digits(page - 1, 5) %
                     QStringLiteral(".html\">← page précédente</a> · ");
        links += QStringLiteral("page ") % QString::number(page) % QStringLiteral(" sur ") %
                 QString::number(pages);
        if (page < pages)
            links += QStringLiteral(" · <a href=\"") % digits(page + 1, 5) %
                     QStringLiteral(".html\">page suivante →</a>");
        links += QStringLiteral("</p>\n");
        body += links;
        // This only happens because of the two-page minimum: page 2 of a list of 30 names or
        // fewer, or both pages of an empty list.
        if (first >= count) {
            body +=
                QStringLiteral("<p class=\"vide\">Aucun nom sur cette page : la liste compte ") %
                QString::number(count) %
                QStringLiteral(" nom(s). <a href=\"00001.html\">"
                               "Retour à la première page</a>.</p>\n");
        } else {
            // Row numbers are 1-based positions in this list, not the register's folio or entry
            // number.
            body += QStringLiteral("<p>Noms ") % QString::number(first + 1) %
                    QStringLiteral(" à ") % QString::number(last) % QStringLiteral(" sur ") %
                    QString::number(count) % QStringLiteral(".</p>\n") % tableHead();
            for (int i = first; i < last; ++i)
                body +=
                    entryRow(armorial, entries[std::size_t(i)], i + 1, QStringLiteral("../../"));
            body += QStringLiteral("</table>\n") % links;
        }
        writeHtmlPage(folder % digits(page, 5) % QStringLiteral(".html"),
                      heading % QStringLiteral(" — page ") % QString::number(page), editionCss(),
                      body % pageFooter());
    }
    // The number of files written into this folder, at least two.
    return pages;
}

// Writes the list of all names, then one list per region, then one per register, and returns the
// total page count. Within each list, entries keep their order in armorial.entries.
int writeNamesPages(const QString &root, const GeneralArmorial &armorial)
{
    // Identity index list 0..n-1, so the all-regions list keeps the armorial's order.
    std::vector<int> all(armorial.entries.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = int(i);
    int pages = writeNamesFolder(
        root % QStringLiteral("/noms3/00/"), QStringLiteral("Toutes les régions"),
        QString::number(armorial.registers.size()) % QStringLiteral(" registres, tous les noms"),
        armorial, all);

    // The region folder number is the region's place in the region box (zaN1 order).
    for (std::size_t r = 0; r < armorial.regions.size(); ++r) {
        std::vector<int> entries;
        for (std::size_t i = 0; i < armorial.entries.size(); ++i) {
            // An entry has no region of its own; it is taken from its register. Each region scans
            // every entry.
            if (armorial.registers[std::size_t(armorial.entries[i].reg)].region == int(r))
                entries.push_back(int(i));
        }
        pages +=
            writeNamesFolder(root % QStringLiteral("/regions3/") % digits(int(r) + 1, 2) % u'/',
                             armorial.regions[r].label,
                             QStringLiteral("Tous les registres de la région"), armorial, entries);
    }
    for (std::size_t k = 0; k < armorial.registers.size(); ++k) {
        const ArmorialRegister &reg = armorial.registers[k];
        std::vector<int> entries;
        for (std::size_t i = 0; i < armorial.entries.size(); ++i) {
            if (armorial.entries[i].reg == int(k))
                entries.push_back(int(i));
        }
        // The register folder is named from the two characters of reg.gis after its first one.
        // reg.region must be a valid index into armorial.regions.
        pages += writeNamesFolder(root % QStringLiteral("/registres3/") % reg.gis.mid(1, 2) % u'/',
                                  reg.label,
                                  armorial.regions[std::size_t(reg.region)].label %
                                      QStringLiteral(", registre ") % reg.gis,
                                  armorial, entries);
    }
    return pages;
}

// The place (from 1) of every path's value at every level among the values found under the
// same upper levels, in the order of the selection boxes: the numbers the page names are
// made of.
std::vector<std::vector<int>> boxPositions(const std::vector<QStringList> &paths)
{
    // The level count comes from the first path. Every path must have at least that many levels,
    // since path[level] is read for each one.
    const qsizetype levels = paths.empty() ? 0 : paths.front().size();
    std::vector<std::vector<int>> positions(paths.size(), std::vector<int>(std::size_t(levels)));
    for (qsizetype level = 0; level < levels; ++level) {
        std::map<QString, QStringList> siblings;
        for (const QStringList &path : paths)
            siblings[path.mid(0, level).join(u'¤')] << path[level];
        std::map<QString, QStringList> boxes;
        for (const auto &[above, values] : siblings)
            boxes[above] = sortedDistinct(values);
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const QStringList &box = boxes[paths[i].mid(0, level).join(u'¤')];
            for (qsizetype k = 0; k < box.size(); ++k) {
                // Values are matched with the French collator rather than with ==. If several box
                // values compare equal, the last one wins; if none matches, the position stays 0.
                // Example: paths [A,x], [A,y], [B,x] give level-0 positions 1, 1, 2 and level-1
                // positions 1, 2, 1.
                if (frenchCollator().compare(box[k], paths[i][level]) == 0)
                    positions[i][std::size_t(level)] = int(k) + 1;
            }
        }
    }
    return positions;
}

// path is 1-based: callers pass the 0-based path index plus one, matching member.path. Rows are
// renumbered from 1 for each table, and "../" suffices because cl3/ and co3/ sit one level below
// the root.
QString membersTable(const GeneralArmorial &armorial, const std::vector<PathMember> &members,
                     int path)
{
    QString rows;
    int shown = 0;
    for (const PathMember &member : members) {
        if (member.path == path)
            rows += entryRow(armorial, member.entry, ++shown, QStringLiteral("../"));
    }
    if (shown == 0)
        return QStringLiteral("<p class=\"vide\">Aucune armoirie n'est rangée ici.</p>\n");
    return tableHead() % rows % QStringLiteral("</table>\n");
}

// Page names: class (2 digits), sub-class (5), field, sort keys 1 and 2 (2 each), then 01.
// The pages view never offers the third sort key, so a page shows every path under the
// first five levels, one section per third key.
int writeClassPages(const QString &root, const GeneralArmorial &armorial)
{
    // All six level names are listed, but the trail uses only the first five. The sixth level
    // appears as section headings instead.
    static const QStringList levelNames{QStringLiteral("Classe"), QStringLiteral("Sous-classe"),
                                        QStringLiteral("Champ"),  QStringLiteral("Tri 1"),
                                        QStringLiteral("Tri 2"),  QStringLiteral("Tri 3")};
    // Positions are computed for all six levels, but only five go into the page name.
    const auto positions = boxPositions(armorial.classPaths);
    std::map<QString, std::vector<int>> pages;
    for (std::size_t i = 0; i < armorial.classPaths.size(); ++i) {
        const std::vector<int> &p = positions[i];
        // Positions 3, 12, 1, 2, 4 give "03" "00012" "01" "02" "04" "01" = "030001201020401".
        // Paths that differ only in the sixth level share a key, so they land on the same page, in
        // classPaths order.
        pages[digits(p[0], 2) % digits(p[1], 5) % digits(p[2], 2) % digits(p[3], 2) %
              digits(p[4], 2) % QStringLiteral("01")]
            .push_back(int(i));
    }
    for (const auto &[name, lines] : pages) {
        // Equal positions at each of the first five levels imply equal values, because each
        // position counts within the box under the same parents. So the first path's levels hold
        // for every line of the page.
        const QStringList &path = armorial.classPaths[std::size_t(lines.front())];
        QStringList trail;
        // Empty levels (kinds of arms that use fewer levels) are left out of the trail.
        for (int level = 0; level < 5; ++level) {
            if (!path[level].isEmpty())
                trail << levelNames[level] % QStringLiteral(" : <strong>") % html(path[level]) %
                             QStringLiteral("</strong>");
        }
        QString body = pageHeader() % QStringLiteral("<h1>Classes — ") % html(path[0]) %
                       QStringLiteral(" : ") % html(path[1]) %
                       QStringLiteral("</h1>\n<p class=\"chemin\">") %
                       trail.join(QStringLiteral(" › ")) % QStringLiteral("</p>\n");
        for (int line : lines) {
            const QString &third = armorial.classPaths[std::size_t(line)][5];
            // A line with an empty sixth level gets no heading, and its table follows the previous
            // one directly.
            if (!third.isEmpty())
                body += QStringLiteral("<h2>Tri 3 : ") % html(third) % QStringLiteral("</h2>\n");
            // line + 1 is the 1-based path number that classMembers entries refer to.
            body += membersTable(armorial, armorial.classMembers, line + 1);
        }
        writeHtmlPage(root % QStringLiteral("/cl3/") % name % QStringLiteral(".html"),
                      QStringLiteral("Classes — ") % path[0] % QStringLiteral(" : ") % path[1],
                      editionCss(), body % pageFooter());
    }
    // One file per distinct page name.
    return int(pages.size());
}

// Page names: community (2 digits), section (5), town (2, or 01 without towns), then 010101.
int writeCommunityPages(const QString &root, const GeneralArmorial &armorial)
{
    // Each community path must have at least three levels: community, section, town.
    const auto positions = boxPositions(armorial.communityPaths);
    for (std::size_t i = 0; i < armorial.communityPaths.size(); ++i) {
        const QStringList &path = armorial.communityPaths[i];
        const std::vector<int> &p = positions[i];
        // Positions 2, 15, 1 give "02" "00015" "01" "010101". An empty town is an ordinary value
        // in its box, so a section with no towns gets position 1 and "01".
        const QString name =
            digits(p[0], 2) % digits(p[1], 5) % digits(p[2], 2) % QStringLiteral("010101");
        QString trail = QStringLiteral("Communauté : <strong>") % html(path[0]) %
                        QStringLiteral("</strong> › Rubrique : <strong>") % html(path[1]) %
                        QStringLiteral("</strong>");
        if (!path[2].isEmpty())
            trail +=
                QStringLiteral(" › Ville : <strong>") % html(path[2]) % QStringLiteral("</strong>");
        const QString title =
            path[1] % (path[2].isEmpty() ? QString() : QStringLiteral(" — ") % path[2]);
        const QString body = pageHeader() % QStringLiteral("<h1>Communautés — ") % html(title) %
                             QStringLiteral("</h1>\n<p class=\"chemin\">") % trail %
                             QStringLiteral("</p>\n") %
                             membersTable(armorial, armorial.communityMembers, int(i) + 1);
        writeHtmlPage(root % QStringLiteral("/co3/") % name % QStringLiteral(".html"),
                      QStringLiteral("Communautés — ") % title, editionCss(), body % pageFooter());
    }
    // The count assumes that distinct paths produce distinct file names.
    return int(armorial.communityPaths.size());
}

} // namespace

// The evaluation order of the three + operands is unspecified in C++. The writers may therefore
// run in any order, which works because each writes into its own folders.
int writeArmorialPages(const QString &folder, const GeneralArmorial &armorial)
{
    return writeNamesPages(folder, armorial) + writeClassPages(folder, armorial) +
           writeCommunityPages(folder, armorial);
}

} // namespace armorist::content
