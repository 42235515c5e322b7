/*
 * Runs the command-line front end: executer picks a handler from the first argument. Each handler
 * registers its options on a Commande parser and checks the arguments before anything is fetched.
 * It then loads the base through charger and writes results to out, and warnings and errors to
 * err. The search handler turns options into criteria by ticking class words, armorials and places
 * in the loaded tables. Usage errors found there are thrown as ErreurUsage and caught at one
 * place. Every handler ends with exitOk or exitUsage.
 */
#include "cli/Commands.h"

#include "app/LanguageTable.h"
#include "base/Database.h"
#include "heraldry/ArmsPainter.h"
#include "heraldry/BlazonReader.h"
#include "net/Fetcher.h"
#include "net/Settings.h"
#include "search/DrawingSearch.h"
#include "search/FamilyInfo.h"
#include "search/Messages.h"
#include "search/Search.h"
#include "text/Normalize.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

namespace armorist::cli {

namespace {

using search::Critere;

// The loaded database and the fetcher it reads its chunks through.
struct Contenu
{
    // Members are built in declaration order, and db is constructed from fetcher, so fetcher must
    // stay declared above db.
    explicit Contenu(const net::Settings &settings)
        : baseServeur(settings.baseServeur), fetcher(settings.fetch),
          db(fetcher, settings.baseServeur)
    {
    }

    QString baseServeur;
    net::Fetcher fetcher;
    base::Database db;
};

// A usage error found after the options were read (an unknown class, armorial or place).
struct ErreurUsage
{
    QString message;
};

// Writes the message, a blank line and the whole usage text, and returns exitUsage so a handler
// can return its result directly.
int erreurUsage(QTextStream &err, const QString &message)
{
    err << "armorist-cli: " << message << "\n\n" << usage();
    return exitUsage;
}

// Each start-up file that could not be fetched, once, whatever the command: the answers may
// then miss families.
void avertirEchecs(const QList<net::FetchFailure> &echecs, QTextStream &err)
{
    QStringList vues;
    for (const net::FetchFailure &echec : echecs) {
        if (vues.contains(echec.url))
            continue;
        vues << echec.url;
        err << "armorist-cli: warning: " << echec.url << " could not be fetched: " << echec.reason
            << "\n";
    }
}

// Returns null after writing the reason to err, either when the settings report an error or when
// the database fails to load. Callers turn null into exitUsage.
std::unique_ptr<Contenu> charger(const Source &base, QTextStream &err)
{
    net::Settings settings = net::Settings::load(base.base);
    if (!settings.error.isEmpty()) {
        err << "armorist-cli: " << settings.error << "\n";
        return nullptr;
    }
    // --no-cache reaches the fetcher only as an empty cache folder in its settings.
    if (!base.cache)
        settings.fetch.cacheFolder.clear();
    auto contenu = std::make_unique<Contenu>(settings);
    // A file read from an old copy is said at once, whatever the command prints after it.
    contenu->fetcher.setCachedCopyNotice([&err](const net::CachedCopy &copy) {
        err << "armorist-cli: warning: " << copy.text() << "\n";
    });
    if (!contenu->db.charger()) {
        err << "armorist-cli: the base at " << net::urlForDisplay(settings.baseServeur)
            << " cannot be loaded: " << contenu->db.report.error << "\n";
        const QList<net::FetchFailure> &echecs = contenu->db.report.fetchFailures;
        // Lists at most three failures: with five, three lines are written, then "... and 2 more
        // files that could not be fetched".
        for (qsizetype i = 0; i < std::min<qsizetype>(echecs.size(), 3); ++i)
            err << "  " << echecs[i].url << ": " << echecs[i].reason << "\n";
        if (echecs.size() > 3)
            err << "  ... and " << echecs.size() - 3 << " more files that could not be fetched\n";
        return nullptr;
    }
    // A successful load may still have skipped files; they are warned about here, before the
    // command's own output.
    avertirEchecs(contenu->db.report.fetchFailures, err);
    return contenu;
}

// One parser per command: its options, --help, and what it expects.
struct Commande
{
    QCommandLineParser parser;
    // Every command's parser gets -h/--help, so each one prints the full usage text.
    QCommandLineOption aide{QStringList{QStringLiteral("h"), QStringLiteral("help")}};

    Commande() { parser.addOption(aide); }

    // The exit status when the command ends here: a usage error (message written to err) or
    // --help (usage written to out). Empty when the arguments parse and the command runs.
    std::optional<int> lire(const QStringList &arguments, int positionnels, QTextStream &out,
                            QTextStream &err)
    {
        const QString nom = arguments.first();
        // parse treats the first element as the program name, so the command name is folded into
        // it and only the command's own options are parsed. An unknown option or a missing value
        // ends here.
        if (!parser.parse(QStringList{QStringLiteral("armorist-cli ") + nom} + arguments.mid(1)))
            return erreurUsage(err, parser.errorText());
        if (parser.isSet(aide)) {
            out << usage();
            return exitOk;
        }
        // The count must match exactly; too many positional arguments is as much an error as too
        // few.
        if (parser.positionalArguments().size() != positionnels) {
            return erreurUsage(err, positionnels == 0
                                        ? QStringLiteral("%1 takes no argument").arg(nom)
                                        : QStringLiteral("%1 takes one argument").arg(nom));
        }
        return std::nullopt;
    }
};

// With valeur the option takes a value, and valeur is only the name shown for it; without valeur
// it is a plain flag. Both get an empty description.
QCommandLineOption option(const char *nom, const char *valeur = nullptr)
{
    return valeur ? QCommandLineOption(QString::fromLatin1(nom), QString(),
                                       QString::fromLatin1(valeur))
                  : QCommandLineOption(QString::fromLatin1(nom));
}

// Empty parts are dropped before trimming: "a, b,,c" -> {"a", "b", "c"}.
QStringList listeCodes(const QString &valeur)
{
    QStringList codes;
    for (const QString &code : valeur.split(u',', Qt::SkipEmptyParts))
        codes << code.trimmed();
    return codes;
}

// --add-class / --exclude-class NAME[=WORD,...]: ticks the words in the picker's table and
// returns the item that the picker's "Ajouter" writes into the criterion's text.
QString cocherClasse(const QString &valeur, const QStringList &classes, QStringList &sousClasses)
{
    const qsizetype egal = valeur.indexOf(u'=');
    const QString nom = (egal < 0 ? valeur : valeur.left(egal)).trimmed();
    const QStringList mots = egal < 0 ? QStringList() : listeCodes(valeur.mid(egal + 1));
    qsizetype rang = -1;
    // Class entries are compared from their second character, case ignored, and the first match
    // wins; the returned item also drops that first character.
    for (qsizetype k = 0; k < classes.size() && rang < 0; ++k) {
        if (QStringView(classes[k]).mid(1).compare(nom, Qt::CaseInsensitive) == 0)
            rang = k;
    }
    if (rang < 0)
        throw ErreurUsage{QStringLiteral("no class named \"%1\"").arg(nom)};
    // One-based rank in two digits: rank 0 -> "01", rank 11 -> "12". right(2) keeps two characters
    // for ranks past 98: rank 99 -> "100" -> "00".
    const QString numero = QString::number(rang + 1).rightJustified(2, u'0').right(2);
    QStringList restants = mots;
    for (QString &ligne : sousClasses) {
        // A sub-class line starts with its class number, holds its tick at index 7 and its word
        // from index 8; a line shorter than 8 has no word and is passed over.
        if (ligne.size() < 8 || !ligne.startsWith(numero))
            continue;
        const QStringView libelle = QStringView(ligne).mid(8);
        // With no listed words every word of the class is ticked; otherwise only those matching a
        // listed word, case ignored.
        const bool cochee =
            mots.isEmpty() || std::any_of(mots.begin(), mots.end(), [&](const QString &m) {
                return libelle.compare(m, Qt::CaseInsensitive) == 0;
            });
        if (!cochee)
            continue;
        // The tick is written into the database's own sub-class table, which the search then
        // reads.
        ligne[7] = u'1';
        restants.removeIf(
            [&](const QString &m) { return libelle.compare(m, Qt::CaseInsensitive) == 0; });
    }
    // Words left over matched no line of this class; the error names only the first of them.
    if (!restants.isEmpty())
        throw ErreurUsage{QStringLiteral("class \"%1\" has no word \"%2\"")
                              .arg(classes[rang].mid(1), restants.first())};
    return QStringLiteral(" <* ") + classes[rang].mid(1) + QStringLiteral(" >");
}

// Resets column 5 of every armorial row to "P", then sets it to "A" for each listed code. A code's
// rank in tsArmCodes is its row in tabArmR. A code that is absent, or whose rank has no row,
// throws.
void choisirArmoriaux(const QString &valeur, base::Catalogue &catalogue)
{
    for (auto &ligne : catalogue.tabArmR)
        ligne[5] = QStringLiteral("P");
    for (const QString &code : listeCodes(valeur)) {
        const qsizetype rang = catalogue.tsArmCodes.IndexOf(code);
        if (rang < 0 || std::size_t(rang) >= catalogue.tabArmR.size())
            throw ErreurUsage{QStringLiteral("no armorial with the code \"%1\"").arg(code)};
        catalogue.tabArmR[std::size_t(rang)][5] = QStringLiteral("A");
    }
}

// A code is checked against every country and every region, case ignored, and all matches are set.
// A code matching neither throws.
void choisirLieux(const QString &valeur, base::PaysRegions &lieux)
{
    // Every member cell at 0, then each country its row and each region its column.
    for (int p = 0; p < lieux.nbPays(); ++p)
        lieux.PAction(p, false);
    for (const QString &code : listeCodes(valeur)) {
        bool connu = false;
        for (int p = 0; p < lieux.nbPays(); ++p) {
            if (lieux.codePays(p).compare(code, Qt::CaseInsensitive) == 0) {
                lieux.PAction(p, true);
                connu = true;
            }
        }
        for (int r = 0; r < lieux.nbRegions(); ++r) {
            if (lieux.codeRegion(r).compare(code, Qt::CaseInsensitive) == 0) {
                lieux.RAction(r, true);
                connu = true;
            }
        }
        if (!connu)
            throw ErreurUsage{
                QStringLiteral("no country or region with the code \"%1\"").arg(code)};
    }
}

// Message rows are rows of the language table, except tropJokers: its text comes from its own
// function, and each "\n\r" in it becomes a single newline.
void ecrireMessages(const QList<int> &messages, QTextStream &err)
{
    const app::LanguageTable langue;
    for (int row : messages) {
        if (row == search::message::tropJokers)
            err << search::texteTropJokers().replace(QLatin1String("\n\r"), QLatin1String("\n"))
                << "\n";
        else
            err << langue.text(row) << "\n";
    }
}

// Candidats[i] is the family number of LignesResultat[i]. Text output writes that number through
// NumFam6, a tab and the result line. JSON output also reads each family's record through
// FicheFamille to add its reference, comment and blazon.
void ecrireResultats(search::Search &recherche, Contenu &contenu, bool json, QTextStream &out)
{
    if (!json) {
        for (qsizetype i = 0; i < recherche.LignesResultat.size(); ++i)
            out << text::NumFam6(recherche.Candidats[std::size_t(i)]) << '\t'
                << recherche.LignesResultat[i] << '\n';
        return;
    }
    QJsonArray familles;
    for (qsizetype i = 0; i < recherche.LignesResultat.size(); ++i) {
        const int f = recherche.Candidats[std::size_t(i)];
        const search::Txtresu fiche =
            search::FicheFamille(f, contenu.db.base, contenu.db.catalogue, contenu.db.chunks);
        familles.append(QJsonObject{{QStringLiteral("number"), f},
                                    {QStringLiteral("name"), recherche.LignesResultat[i]},
                                    {QStringLiteral("reference"), fiche.arm},
                                    {QStringLiteral("comment"), fiche.com},
                                    {QStringLiteral("blazon"), fiche.bla}});
    }
    const QJsonObject document{{QStringLiteral("summary"), recherche.resume},
                               {QStringLiteral("count"), recherche.NbFamillesTrouvees},
                               {QStringLiteral("families"), familles}};
    out << QJsonDocument(document).toJson(QJsonDocument::Indented);
}

// An absent or empty value and "text" mean false, "json" means true, and any other value is
// nullopt, which callers report as a usage error. Case matters: "JSON" is refused.
std::optional<bool> lireFormat(const QCommandLineParser &parser, const QCommandLineOption &format)
{
    const QString valeur = parser.value(format);
    if (valeur.isEmpty() || valeur == u"text")
        return false;
    if (valeur == u"json")
        return true;
    return std::nullopt;
}

// Serves both search and simple. simple registers only --format, --strict and --ignore-tinctures
// and needs one positional argument, so any search-only option fails in parsing. search takes no
// positional argument.
int rechercher(const QStringList &arguments, const Source &base, QTextStream &out, QTextStream &err)
{
    const bool simple = arguments.first() == u"simple";
    Commande commande;
    const QCommandLineOption format = option("format", "FORMAT");
    const QCommandLineOption stricte = option("strict");
    const QCommandLineOption sansEmaux = option("ignore-tinctures");
    // The order matters: textes[1] must stay --exclude, since the --strict test below reads it by
    // index.
    const std::pair<QCommandLineOption, Critere> textes[] = {
        {option("blazon", "TEXT"), search::MotsBlason},
        {option("exclude", "TEXT"), search::MotsExclus},
        {option("crest", "TEXT"), search::Cimier},
        {option("supporters", "TEXT"), search::Supports},
        {option("motto", "TEXT"), search::Devises},
        {option("name", "TEXT"), search::Noms},
        {option("comment", "TEXT"), search::Commentaires},
    };
    const QCommandLineOption ajoutClasse = option("add-class", "NAME");
    const QCommandLineOption exclusionClasse = option("exclude-class", "NAME");
    const QCommandLineOption armoriaux = option("armorials", "CODES");
    const QCommandLineOption lieux = option("places", "CODES");
    commande.parser.addOptions({format, stricte, sansEmaux});
    if (!simple) {
        for (const auto &[o, critere] : textes)
            commande.parser.addOption(o);
        commande.parser.addOptions({ajoutClasse, exclusionClasse, armoriaux, lieux});
    }
    // Arguments are checked before charger, so a usage error never fetches the base.
    if (const std::optional<int> fin = commande.lire(arguments, simple ? 1 : 0, out, err))
        return *fin;
    const QCommandLineParser &p = commande.parser;
    const std::optional<bool> json = lireFormat(p, format);
    if (!json)
        return erreurUsage(err, QStringLiteral("--format takes text or json"));
    if (!simple && p.isSet(stricte) && p.isSet(textes[1].first))
        return erreurUsage(err, QStringLiteral("--strict and --exclude cannot go together: the "
                                               "strict search leaves no room for excluded words"));

    // A base that cannot be loaded ends with exitUsage too; charger has already written the
    // reason.
    std::unique_ptr<Contenu> contenu = charger(base, err);
    if (!contenu)
        return exitUsage;
    base::Database &db = contenu->db;
    search::Search recherche(db.base, db.catalogue, db.paysRegions, db.classes);
    recherche.criteres.stricte = p.isSet(stricte);
    recherche.criteres.sansEmaux = p.isSet(sansEmaux);

    if (simple) {
        // The simple search hands the text to h_btDirect; the full search sets its criteria first
        // and then runs d_Recherche_Valider.
        recherche.h_btDirect(p.positionalArguments().first());
    } else {
        search::Criteres &criteres = recherche.criteres;
        try {
            for (const auto &[o, critere] : textes) {
                // A present option activates its criterion even with an empty TEXT, as the usage
                // text says.
                if (p.isSet(o)) {
                    criteres.setActif(critere, true);
                    criteres.setTexte(critere, p.value(o));
                }
            }
            // One loop serves adding and excluding; each tuple carries the option, the criterion
            // and that criterion's own class and sub-class tables.
            for (const auto &[o, critere, classes, sousClasses] :
                 {std::tuple{&ajoutClasse, search::ClassesAjout, &db.classes.tsClassesA,
                             &db.classes.tsSousClassesA},
                  std::tuple{&exclusionClasse, search::ClassesExclues, &db.classes.tsClassesE,
                             &db.classes.tsSousClassesE}}) {
                if (!p.isSet(*o))
                    continue;
                QString texte;
                // Each repeated value ticks its words and appends its item: two --add-class values
                // give " <* A > <* B >".
                for (const QString &valeur : p.values(*o))
                    texte += cocherClasse(valeur, *classes, *sousClasses);
                criteres.setActif(critere, true);
                criteres.setTexte(critere, texte);
            }
            // Armorials and places are chosen by marking rows in the loaded tables; their criteria
            // are only switched on, with no text.
            if (p.isSet(armoriaux)) {
                choisirArmoriaux(p.value(armoriaux), db.catalogue);
                criteres.setActif(search::Armoriaux, true);
            }
            if (p.isSet(lieux)) {
                choisirLieux(p.value(lieux), db.paysRegions);
                criteres.setActif(search::PaysRegions, true);
            }
        } catch (const ErreurUsage &e) {
            return erreurUsage(err, e.message);
        }
        recherche.d_Recherche_Valider(db.paysRegions);
    }
    ecrireMessages(recherche.messages, err);
    // In text form nothing goes to out when no family was found; JSON always writes a document,
    // with an empty list and count 0 when none was found.
    if (recherche.NbFamillesTrouvees > 0 || *json)
        ecrireResultats(recherche, *contenu, *json, out);
    return exitOk;
}

int famille(const QStringList &arguments, const Source &base, QTextStream &out, QTextStream &err)
{
    Commande commande;
    if (const std::optional<int> fin = commande.lire(arguments, 1, out, err))
        return *fin;
    bool ok = false;
    const int nf = commande.parser.positionalArguments().first().toInt(&ok);
    // A negative or non-numeric argument is refused before the base is loaded; the upper bound
    // needs the loaded base and is checked after.
    if (!ok || nf < 0)
        return erreurUsage(err, QStringLiteral("family takes a family number"));
    std::unique_ptr<Contenu> contenu = charger(base, err);
    if (!contenu)
        return exitUsage;
    base::Database &db = contenu->db;
    if (nf >= db.base.nbFamilles)
        return erreurUsage(
            err, QStringLiteral("no family %1: the base has %2").arg(nf).arg(db.base.nbFamilles));
    const search::Txtresu fiche = search::FicheFamille(nf, db.base, db.catalogue, db.chunks);
    // Four lines: name, armorial reference, comment and blazon.
    out << fiche.nom << '\n' << fiche.arm << '\n' << fiche.com << '\n' << fiche.bla << '\n';
    return exitOk;
}

// names and drawings share one argument and one load, and the command name picks the lookup.
int texteSimple(const QStringList &arguments, const Source &base, QTextStream &out,
                QTextStream &err)
{
    Commande commande;
    if (const std::optional<int> fin = commande.lire(arguments, 1, out, err))
        return *fin;
    const QString texte = commande.parser.positionalArguments().first();
    std::unique_ptr<Contenu> contenu = charger(base, err);
    if (!contenu)
        return exitUsage;
    if (arguments.first() == u"names") {
        // ChercheNom's result is printed as one line; the usage text gives -1 for no match.
        out << search::ChercheNom(texte, contenu->db.base) << '\n';
    } else {
        for (const QString &dessin : search::rechercheDessins(texte, contenu->db.dessins))
            out << dessin << '\n';
    }
    return exitOk;
}

int info(const QStringList &arguments, const Source &base, QTextStream &out, QTextStream &err)
{
    Commande commande;
    if (const std::optional<int> fin = commande.lire(arguments, 0, out, err))
        return *fin;
    std::unique_ptr<Contenu> contenu = charger(base, err);
    if (!contenu)
        return exitUsage;
    out << "content root: " << net::urlForDisplay(contenu->baseServeur) << '\n';
    out << contenu->db.summary();
    return exitOk;
}

// The shield into FILE.png or FILE.svg, width pixels wide.
bool ecrireBouclier(const heraldry::Arms &arms, int largeur, const QString &fichier)
{
    // Any suffix other than svg, case ignored, is written as PNG.
    if (QFileInfo(fichier).suffix().compare(u"svg", Qt::CaseInsensitive) != 0)
        return heraldry::shieldImage(arms, largeur).save(fichier, "PNG");
    QSvgGenerator svg;
    svg.setFileName(fichier);
    const int hauteur = heraldry::shieldHeight(largeur);
    // At 96 dots per inch one unit is one CSS pixel, and the view box matches the size, so
    // painting coordinates are pixels.
    svg.setResolution(96); // sizes in CSS pixels
    svg.setSize(QSize(largeur, hauteur));
    svg.setViewBox(QRect(0, 0, largeur, hauteur));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    heraldry::paintShield(painter, arms, QRectF(0, 0, largeur, hauteur));
    // end() reports whether the SVG output could be written; its result is the function's.
    return painter.end();
}

int dessiner(const QStringList &arguments, const Source &base, QTextStream &out, QTextStream &err)
{
    Commande commande;
    const QCommandLineOption blason = option("blazon", "TEXT");
    const QCommandLineOption sortie = option("out", "FILE");
    const QCommandLineOption largeur = option("width", "W");
    commande.parser.addOptions({blason, sortie, largeur});
    // --blazon is looked for in the raw arguments before parsing, because it decides how many
    // positional arguments lire must accept: none with it, one family number without it.
    const bool avecBlason =
        std::any_of(arguments.begin(), arguments.end(), [](const QString &argument) {
            return argument == u"--blazon" || argument.startsWith(u"--blazon=");
        });
    if (const std::optional<int> fin = commande.lire(arguments, avecBlason ? 0 : 1, out, err))
        return *fin;
    const QString fichier = commande.parser.value(sortie);
    // Lowercased so FILE.PNG and FILE.Svg are accepted too.
    const QString suffixe = QFileInfo(fichier).suffix().toLower();
    if (suffixe != u"png" && suffixe != u"svg")
        return erreurUsage(err, QStringLiteral("draw needs --out FILE.png or --out FILE.svg"));
    // ok starts true so an absent --width passes; the default width is then 200.
    bool ok = true;
    const int pixels =
        commande.parser.isSet(largeur) ? commande.parser.value(largeur).toInt(&ok) : 200;
    if (!ok || pixels < 8 || pixels > 4000)
        return erreurUsage(err, QStringLiteral("--width takes a number of pixels from 8 to 4000"));

    QString texte = commande.parser.value(blason);
    // Only a family number loads the base; a --blazon drawing never fetches anything.
    if (!avecBlason) {
        const int nf = commande.parser.positionalArguments().first().toInt(&ok);
        if (!ok || nf < 0)
            return erreurUsage(err, QStringLiteral("draw takes a family number or --blazon TEXT"));
        std::unique_ptr<Contenu> contenu = charger(base, err);
        if (!contenu)
            return exitUsage;
        base::Database &db = contenu->db;
        if (nf >= db.base.nbFamilles)
            return erreurUsage(
                err,
                QStringLiteral("no family %1: the base has %2").arg(nf).arg(db.base.nbFamilles));
        // The blazon is copied out here, before contenu is destroyed at the end of this block.
        texte = search::FicheFamille(nf, db.base, db.catalogue, db.chunks).bla;
    }
    const heraldry::BlazonReading lecture = heraldry::readBlazon(texte);
    // Words not understood are reported, but the shield is still drawn from what was read.
    if (!lecture.unread.isEmpty())
        err << "armorist-cli: words not understood: " << lecture.unread.join(u' ') << '\n';
    if (!ecrireBouclier(lecture.arms, pixels, fichier)) {
        err << "armorist-cli: cannot write " << fichier << '\n';
        return exitUsage;
    }
    return exitOk;
}

} // namespace

QString usage()
{
    return QStringLiteral(
        "Usage: armorist-cli [--base URL] [--no-cache] COMMAND [options]\n"
        "\n"
        "Searches the armorial database of the content server from the command line.\n"
        "\n"
        "Options:\n"
        "  --base URL   content root (http, https or file URL ending with \"/\");\n"
        "               the program's files are read below URL/integral/armorist/\n"
        "               (default: ~/.config/armorist/armorist.ini, ARMORIST_BASE_URL, or the\n"
        "               sample content beside the program)\n"
        "  --no-cache   fetch every file whole, and keep no copy: by default the files of\n"
        "               an http or https server are kept in ~/.cache/armorist/ (or\n"
        "               $XDG_CACHE_HOME/armorist/), and read from there when the server\n"
        "               answers that they have not changed, or, with a warning, when it\n"
        "               cannot be reached\n"
        "  -h, --help   show this help\n"
        "\n"
        "Commands:\n"
        "  search [options]    the search assistant's search; each option checks its\n"
        "                      criterion, also with an empty TEXT:\n"
        "      --blazon TEXT                 blazon words to find\n"
        "      --exclude TEXT                blazon words to exclude\n"
        "      --crest TEXT                  crest words\n"
        "      --supporters TEXT             supporter words\n"
        "      --motto TEXT                  motto words (* and ? are wildcards)\n"
        "      --name TEXT                   family-name words (* and ? are wildcards)\n"
        "      --comment TEXT                comment words (* and ? are wildcards)\n"
        "      --add-class NAME[=WORD,...]   a class of words to add: the listed words,\n"
        "                                    or all of them; repeatable\n"
        "      --exclude-class NAME[=WORD,...]  a class of words to exclude; repeatable\n"
        "      --armorials CODE[,CODE...]    only the families of these armorials\n"
        "      --places CODE[,CODE...]       only the families of these countries and regions\n"
        "      --strict                      blazons of the searched words and no other\n"
        "                                    (not with --exclude)\n"
        "      --ignore-tinctures            tinctures are not taken into account\n"
        "      --format text|json            output format (default text)\n"
        "  simple TEXT [--strict] [--ignore-tinctures] [--format text|json]\n"
        "                      the one-box simple search: TEXT as blazon words\n"
        "  family N            name, armorial reference, comment and blazon of family N\n"
        "  names TEXT          the first family whose name begins with TEXT (-1: none)\n"
        "  drawings TEXT       the example drawings whose words include those of TEXT\n"
        "  info                table sizes, load report and load time\n"
        "  draw (N | --blazon TEXT) --out FILE.png|FILE.svg [--width W]\n"
        "                      the arms of family N, or of a French blazon, drawn on a\n"
        "                      shield W pixels wide (8 to 4000, default 200) and 1.2 W\n"
        "                      high; the words not understood go to stderr\n"
        "\n"
        "search and simple print one line per family found: its number in six digits, a tab\n"
        "and its name; with --format json, one JSON document with the summary, the count and\n"
        "the families. Messages go to stderr. Exit status: 0 when the command ran (a refused\n"
        "search included), 2 for bad usage or a base that cannot be loaded.\n");
}

// arguments must not be empty: its first element is the command name. Each handler receives the
// whole list, name included.
int executer(const QStringList &arguments, const Source &base, QTextStream &out, QTextStream &err)
{
    const QString &commande = arguments.first();
    if (commande == u"search" || commande == u"simple")
        return rechercher(arguments, base, out, err);
    if (commande == u"family")
        return famille(arguments, base, out, err);
    if (commande == u"names" || commande == u"drawings")
        return texteSimple(arguments, base, out, err);
    if (commande == u"info")
        return info(arguments, base, out, err);
    if (commande == u"draw")
        return dessiner(arguments, base, out, err);
    // Any other first argument, options included, is an unknown command.
    return erreurUsage(err, QStringLiteral("unknown command \"%1\"").arg(commande));
}

} // namespace armorist::cli
