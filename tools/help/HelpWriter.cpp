/*
 * Builds the static HTML help site in the aide folder under outRoot, then calls writeDictionary.
 * The home page gets a numbered table of contents with one link per page from helpPages(). Each
 * page then gets its own file with a breadcrumb, a title heading, its body, and a footer linking
 * to its neighbours. The page vector is built once and shared, so the contents order and the
 * previous/next order always agree. Every file goes through writeHtmlPage with bookCss().
 */
#include "help/HelpWriter.h"

#include "help/ContentFiles.h"
#include "help/Dictionary.h"
#include "help/HelpPages.h"
#include "help/PageStyle.h"

namespace armorist::content {

namespace {

QString pageLink(const HelpPage &page)
{
    // The file name goes into href unchanged because help links are relative to the help folder;
    // only the title passes through html().
    return QStringLiteral("<a href=\"") % page.file % QStringLiteral("\">") % html(page.title) %
           QStringLiteral("</a>");
}

void writeHome(const QString &folder, const std::vector<HelpPage> &pages)
{
    QString contents;
    for (const HelpPage &page : pages)
        contents += QStringLiteral("<li>") % pageLink(page) % QStringLiteral("</li>\n");
    const QString body =
        QStringLiteral("<h1>Aide d'ARMORIST</h1>\n"
                       "<p>ARMORIST recherche les familles d'une collection d'armoriaux par les "
                       "mots de leurs blasons, de leurs cimiers, supports et devises, par leurs "
                       "noms, leurs commentaires, leurs pays et régions et par classes de "
                       "figures ; il présente aussi l'Armorial général de France avec ses "
                       "dessins, une recherche sur des dessins exemples et un dictionnaire "
                       "héraldique.</p>\n<h2>Sommaire</h2>\n<ol>\n") %
        contents %
        QStringLiteral("</ol>\n<div class=\"note\">Pour commencer : ouvrez la zone « Recherche "
                       "simple » de la barre d'outils, tapez <code>chevron étoiles</code> et "
                       "appuyez sur Entrée. Les <a href=\"exemples.html\">exemples de "
                       "recherche</a> montrent ensuite tout ce que le langage des critères "
                       "permet.</div>\n<p>Les boutons « Précédent », « Accueil » et « Suivant » "
                       "de la barre de l'aide parcourent les pages vues ; « Exemples de "
                       "recherche » ouvre directement la page des exemples.</p>");
    writeHtmlPage(folder % QStringLiteral("/index.html"), QStringLiteral("Aide d'ARMORIST"),
                  bookCss(), body);
}

// Neighbours come from the vector order: with five pages, index 0 gets only "Sommaire" and a next
// link, and index 4 gets only a previous link and "Sommaire".
void writePage(const QString &folder, const std::vector<HelpPage> &pages, std::size_t i)
{
    const HelpPage &page = pages[i];
    QString footer = QStringLiteral("<p class=\"nav\">");
    if (i > 0)
        footer += QStringLiteral("← ") % pageLink(pages[i - 1]) % QStringLiteral(" · ");
    footer += QStringLiteral("<a href=\"index.html\">Sommaire</a>");
    if (i + 1 < pages.size())
        footer += QStringLiteral(" · ") % pageLink(pages[i + 1]) % QStringLiteral(" →");
    footer += QStringLiteral("</p>");
    // page.body is inserted as is because it is already HTML, while the title passes through
    // html() for both the breadcrumb and the heading.
    const QString body = QStringLiteral("<p class=\"nav\"><a href=\"index.html\">Aide "
                                        "d'ARMORIST</a> › ") %
                         html(page.title) % QStringLiteral("</p>\n<h1>") % html(page.title) %
                         QStringLiteral("</h1>\n") % page.body % footer;
    writeHtmlPage(folder % u'/' % page.file, page.title % QStringLiteral(" — Aide d'ARMORIST"),
                  bookCss(), body);
}

} // namespace

void writeHelpAndDictionary(const QString &outRoot)
{
    // writeDictionary receives outRoot itself, not this help folder.
    const QString folder = outRoot % QStringLiteral("/integral/armorist/aide");
    const std::vector<HelpPage> pages = helpPages();
    writeHome(folder, pages);
    for (std::size_t i = 0; i < pages.size(); ++i)
        writePage(folder, pages, i);
    writeDictionary(outRoot);
}

} // namespace armorist::content
