/*
 * Writes the heraldic dictionary as static HTML under integral/dico: an alphabetical index, a page
 * of themes, and one page per term in mots/. writeDictionary sorts the entries in French collation
 * and gives each a unique slug and an index letter. It maps term names to Terms so that see-also
 * names can be resolved, and it throws before writing if a name appears twice. The index and theme
 * pages link into mots/; term pages link back through "../" and reach their neighbours by bare
 * slug. Each Term points to its entry in dictionaryEntries() rather than copying it.
 */
#include "help/Dictionary.h"

#include "help/ContentFiles.h"
#include "help/PageStyle.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace armorist::content {

namespace {

// slug is the page's file name without ".html"; letter is the index heading the term falls under.
struct Term
{
    const DictionaryEntry *entry;
    QString slug;
    QString letter;
};

// The upper-cased first character of the slug, so "Écu" falls under "E"; a term with an empty slug
// gets an empty letter.
QString letterOf(QStringView term)
{
    return asciiSlug(term.toString()).left(1).toUpper();
}

// prefix is the path from the linking page to mots/: empty from a term page, "mots/" from the
// index and theme pages.
QString link(const Term &term, const QString &prefix)
{
    return QStringLiteral("<a href=\"") % prefix % term.slug % QStringLiteral(".html\">") %
           html(term.entry->term.toString()) % QStringLiteral("</a>");
}

// Alphabetical order of the French reader: accents and case do not separate words. Terms
// that differ only by accents ("Fasce", "Fascé") share a slug; the later one is numbered.
std::vector<Term> sortedTerms()
{
    QCollator collator{QLocale(QLocale::French, QLocale::France)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<Term> terms;
    for (const DictionaryEntry &entry : dictionaryEntries())
        terms.push_back({&entry, QString(), letterOf(entry.term)});
    // std::sort is not stable, so terms the collator holds equal end up in no fixed order.
    std::sort(terms.begin(), terms.end(), [&collator](const Term &a, const Term &b) {
        return collator.compare(a.entry->term, b.entry->term) < 0;
    });
    // Slugs are numbered in sorted order: the first use keeps the plain slug and the second gets
    // "-2", for example "fasce" then "fasce-2".
    QHash<QString, int> taken;
    for (Term &term : terms) {
        const QString slug = asciiSlug(term.entry->term.toString());
        const int uses = ++taken[slug];
        term.slug = uses == 1 ? slug : slug % u'-' % QString::number(uses);
    }
    return terms;
}

void writeTermPage(const QString &folder, const std::vector<Term> &terms, std::size_t i,
                   const QHash<QString, const Term *> &byName)
{
    const Term &term = terms[i];
    // Term pages sit in mots/, hence "../" to reach the index and theme pages. The theme anchor is
    // the same asciiSlug that writeThemes gives its headings.
    QString body = QStringLiteral("<p class=\"nav\"><a href=\"../index.html\">Dictionnaire "
                                  "héraldique</a> › <a href=\"../index.html#") %
                   term.letter % QStringLiteral("\">") % term.letter %
                   QStringLiteral("</a> › <a href=\"../themes.html#") %
                   asciiSlug(term.entry->theme.toString()) % QStringLiteral("\">") %
                   html(term.entry->theme.toString()) % QStringLiteral("</a></p>\n<h1>") %
                   html(term.entry->term.toString()) %
                   QStringLiteral("</h1>\n<p class=\"theme\">") %
                   html(term.entry->theme.toString()) % QStringLiteral("</p>\n<p class=\"def\">") %
                   html(term.entry->definition.toString()) % QStringLiteral("</p>\n");
    QStringList seeAlso;
    // See-also names are separated by '|' and must match a term name exactly. A name with no term
    // throws logic_error, after the index, the theme page and earlier term pages are already
    // written.
    for (QStringView name : term.entry->seeAlso.split(u'|', Qt::SkipEmptyParts)) {
        const Term *other = byName.value(name.toString());
        if (!other)
            throw std::logic_error("dictionary reference to a missing term: " +
                                   name.toString().toStdString());
        seeAlso << link(*other, QString());
    }
    if (!seeAlso.isEmpty())
        body += QStringLiteral("<p>Voir aussi : ") % seeAlso.join(QStringLiteral(", ")) %
                QStringLiteral(".</p>\n");
    body += QStringLiteral("<p class=\"nav\">");
    // The first term gets no previous link, and the last gets no next link.
    if (i > 0)
        body += QStringLiteral("← ") % link(terms[i - 1], QString()) % QStringLiteral(" · ");
    body += QStringLiteral("<a href=\"../index.html\">Index</a>");
    if (i + 1 < terms.size())
        body += QStringLiteral(" · ") % link(terms[i + 1], QString()) % QStringLiteral(" →");
    body += QStringLiteral("</p>");
    writeHtmlPage(folder % QStringLiteral("/mots/") % term.slug % QStringLiteral(".html"),
                  term.entry->term.toString() % QStringLiteral(" — Dictionnaire héraldique"),
                  bookCss(), body);
}

void writeIndex(const QString &folder, const std::vector<Term> &terms)
{
    // std::map orders the letter headings by QString comparison. Within a letter, terms keep the
    // collated order in which they are pushed.
    std::map<QString, std::vector<const Term *>> byLetter;
    for (const Term &term : terms)
        byLetter[term.letter].push_back(&term);

    QString letters;
    for (const auto &[letter, list] : byLetter)
        letters += QStringLiteral("<a href=\"#") % letter % QStringLiteral("\">") % letter %
                   QStringLiteral("</a> ");
    QString body =
        QStringLiteral("<h1>Dictionnaire héraldique</h1>\n"
                       "<p>Ce dictionnaire définit les termes de la langue du blason que l'on "
                       "rencontre dans les blasonnements des armoriaux : émaux, partitions, "
                       "pièces honorables, meubles, attitudes, brisures et ornements "
                       "extérieurs. Il compte ") %
        QString::number(terms.size()) %
        QStringLiteral(" articles, rangés par ordre alphabétique ci-dessous et "
                       "<a href=\"themes.html\">par thèmes</a>. Les boutons « Précédent » et "
                       "« Suivant » de la barre du dictionnaire parcourent les pages déjà "
                       "vues ; « Accueil » ramène à cet index.</p>\n<p class=\"letters\">") %
        letters % QStringLiteral("</p>\n");
    for (const auto &[letter, list] : byLetter) {
        body += QStringLiteral("<h2 id=\"") % letter % QStringLiteral("\">") % letter %
                QStringLiteral("</h2>\n<ul class=\"index\">\n");
        for (const Term *term : list)
            body += QStringLiteral("<li>") % link(*term, QStringLiteral("mots/")) %
                    QStringLiteral(" <span class=\"theme\">(") %
                    html(term->entry->theme.toString()) % QStringLiteral(")</span></li>\n");
        body += QStringLiteral("</ul>\n");
    }
    writeHtmlPage(folder % QStringLiteral("/index.html"), QStringLiteral("Dictionnaire héraldique"),
                  bookCss(), body);
}

void writeThemes(const QString &folder, const std::vector<Term> &terms)
{
    // Themes in the order the dictionary introduces them: from the shield to its ornaments.
    QStringList themes;
    // Themes keep their first-appearance order in dictionaryEntries(), not collated order. Each
    // theme then lists its terms in collated order by scanning the whole list.
    for (const DictionaryEntry &entry : dictionaryEntries()) {
        if (!themes.contains(entry.theme.toString()))
            themes << entry.theme.toString();
    }
    QString body = QStringLiteral("<p class=\"nav\"><a href=\"index.html\">Dictionnaire "
                                  "héraldique</a> › Thèmes</p>\n<h1>Les termes par thèmes</h1>\n"
                                  "<ul>\n");
    for (const QString &theme : themes)
        body += QStringLiteral("<li><a href=\"#") % asciiSlug(theme) % QStringLiteral("\">") %
                html(theme) % QStringLiteral("</a></li>\n");
    body += QStringLiteral("</ul>\n");
    for (const QString &theme : themes) {
        body += QStringLiteral("<h2 id=\"") % asciiSlug(theme) % QStringLiteral("\">") %
                html(theme) % QStringLiteral("</h2>\n<ul class=\"index\">\n");
        for (const Term &term : terms) {
            if (term.entry->theme == theme)
                body += QStringLiteral("<li>") % link(term, QStringLiteral("mots/")) %
                        QStringLiteral("</li>\n");
        }
        body += QStringLiteral("</ul>\n");
    }
    writeHtmlPage(folder % QStringLiteral("/themes.html"),
                  QStringLiteral("Thèmes — Dictionnaire héraldique"), bookCss(), body);
}

} // namespace

int writeDictionary(const QString &outRoot)
{
    // Pages go under <outRoot>/integral/dico; writeContentFile creates the folders.
    const QString folder = outRoot % QStringLiteral("/integral/dico");
    const std::vector<Term> terms = sortedTerms();
    QHash<QString, const Term *> byName;
    // A duplicate term name throws here, before any page is written.
    for (const Term &term : terms) {
        if (byName.contains(term.entry->term.toString()))
            throw std::logic_error("dictionary term defined twice: " +
                                   term.entry->term.toString().toStdString());
        byName.insert(term.entry->term.toString(), &term);
    }

    // byName points into terms, which is never resized after this, so the pointers stay valid for
    // every page written.
    writeIndex(folder, terms);
    writeThemes(folder, terms);
    for (std::size_t i = 0; i < terms.size(); ++i)
        writeTermPage(folder, terms, i, byName);
    // The number of articles, which is also the count shown on the index page.
    return int(terms.size());
}

} // namespace armorist::content
