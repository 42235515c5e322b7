/*
 * Turns search texts into dictionary codes. Each analyser scans its text character by character
 * and cuts words at separator characters. Words outside parentheses go to a flat list, and words
 * at one level of parentheses go to OR groups. Each word is then looked up in a Lexique, a pair of
 * parallel word and code lists, and only words with a code are kept. RH_ANAL_MOTS also handles
 * "<...>" expressions, "[...]" associated groups, number qualifiers and removing colour codes.
 * RH_ANAL_DevNomCom expands "*" and "?" against a word table, and RH_ANAL_ClasAjEx picks out only
 * "<* name >" class names.
 */
#include "search/Analysers.h"

#include "base/Base.h"
#include "base/IndexedTable.h"
#include "base/SortedList.h"
#include "text/CharTables.h"
#include "text/TextTable.h"

#include <algorithm>
#include <functional>

namespace armorist::search {

namespace {

// Wildcard expansions stop at this many words (the size of an OR group of the original tables).
constexpr int maxMotsGroupe = 1000;

// Only A to Z change: accented and other letters keep their case, unlike QString::toLower.
QString asciiLower(QStringView text)
{
    QString out = text.toString();
    for (QChar &c : out) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return out;
}

QString asciiUpper(QStringView text)
{
    QString out = text.toString();
    for (QChar &c : out) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return out;
}

// Case-insensitive in Qt's Unicode sense, unlike the ASCII-only folding above.
bool egaux(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The code of the number whose numeral (when withNumerals) or number word equals the word:
// every numeral is tried before any number word.
const base::Nombre *nombre(QStringView mot, const std::vector<base::Nombre> &tabNombres,
                           bool withNumerals)
{
    // A cleared word is never a number, which keeps already coded words from qualifying the next
    // one.
    if (mot.isEmpty())
        return nullptr;
    if (withNumerals) {
        for (const base::Nombre &n : tabNombres) {
            if (egaux(n.valeur, mot))
                return &n;
        }
    }
    for (const base::Nombre &n : tabNombres) {
        if (egaux(n.mot, mot))
            return &n;
    }
    return nullptr;
}

// The position of the first ">" at or after a position, -1 when none. The scans ask it at
// every "<" with positions that only grow: remembering the last answer keeps them linear.
class ChevronSuivant
{
  public:
    explicit ChevronSuivant(const QString &texte) : m_texte(texte) {}

    qsizetype apres(qsizetype p)
    {
        // Searches again only on the first call, or when the remembered ">" lies before p. A miss
        // (-1) is never searched again, since no ">" lies further on. In "a<b>c<d>", apres(2)
        // finds 3; apres(6) sees 3 < 6 and finds 7.
        if (!m_cherche || (m_fin >= 0 && m_fin < p))
            m_fin = m_texte.indexOf(u'>', p);
        m_cherche = true;
        return m_fin;
    }

  private:
    const QString &m_texte;
    qsizetype m_fin = -1;
    bool m_cherche = false;
};

// The tsPm lexicon wins. tsTm is asked only when tsPm has no code for the word.
QStringView codeBlason(QStringView mot, const base::Base &base)
{
    const QStringView code = Lexique{base.tsPmMots, base.tsPmCodes}.code(mot);
    return code.isEmpty() ? Lexique{base.tsTmMots, base.tsTmCodes}.code(mot) : code;
}

// The raw OR groups of a scan, transferred while a group's first word is filled.
std::vector<GroupeOU> groupesReconnus(const std::vector<QStringList> &bruts,
                                      const std::function<QStringView(QStringView)> &code)
{
    std::vector<GroupeOU> groupes;
    for (const QStringList &brut : bruts) {
        // Within a group, words without a code are dropped, so a transferred group may still be
        // empty.
        if (brut.isEmpty() || brut.first().isEmpty())
            break;
        GroupeOU groupe;
        for (const QString &mot : brut) {
            const QStringView c = code(mot);
            if (!c.isEmpty())
                groupe.push_back({mot, c.toString()});
        }
        groupes.push_back(std::move(groupe));
    }
    return groupes;
}

} // namespace

QStringView Lexique::code(QStringView mot) const
{
    // A word absent from mots yields an empty view, which every caller takes as "no code".
    const qsizetype i = mots.IndexOf(mot);
    return i < 0 ? QStringView() : codes.value(i);
}

AnalyseBlason RH_ANAL_MOTS(QStringView txts, const base::Base &base, bool sansEmaux)
{
    AnalyseBlason result;
    const QString texte = asciiLower(txts.trimmed());

    QStringList plats;
    std::vector<QStringList> groupesOU;
    std::vector<QStringList> groupesAssocies;
    int profondeurOU = 0;
    int profondeurCrochets = 0;
    int saut = 0;
    QString mot;
    // With no ">" anywhere in the text, "<" is an ordinary character of a word.
    const bool avecChevron = texte.contains(u'>');
    ChevronSuivant chevron(texte);

    // At exactly one level of parentheses, a word goes only to the current OR group. At any other
    // depth, deeper nesting included, it joins the flat list. It also joins the current "[...]"
    // group when at bracket depth 1 and it is a plain word rather than a "<...>" expression.
    const auto ranger = [&](const QString &m, bool dansAssocie) {
        if (profondeurOU == 1) {
            groupesOU.back().append(m);
            return;
        }
        plats.append(m);
        if (dansAssocie && profondeurCrochets == 1)
            groupesAssocies.back().append(m);
    };

    for (qsizetype p = 0; p < texte.size(); ++p) {
        if (saut > 0) {
            --saut;
            continue;
        }
        const QChar c = texte[p];
        if (text::estSepBlason(c)) {
            // Stop words are dropped before they reach any list.
            if (!mot.isEmpty() && !text::estMotVide(mot))
                ranger(mot, true);
            if (c == u'[') {
                ++profondeurCrochets;
                groupesAssocies.emplace_back();
            } else if (c == u']') {
                --profondeurCrochets;
            } else if (c == u'(') {
                ++profondeurOU;
                groupesOU.emplace_back();
            } else if (c == u')') {
                --profondeurOU;
            }
            mot.clear();
        } else if (c == u'<' && avecChevron) {
            // "<au naturel>": one expression, looked up whole. The skip also passes over the
            // character after ">", and a word typed just before "<" is lost.
            const qsizetype fin = chevron.apres(p + 1);
            // For "x <au naturel> y", p is 2 and fin is 13, so longueur is 12 and the expression
            // is mid(3, 10), "au naturel". Skipping 12 positions resumes at 15, the "y". With no
            // ">" after p, longueur is 0 and the "<" alone is dropped.
            const qsizetype longueur = fin < 0 ? 0 : fin - p + 1;
            const QString expression =
                longueur >= 2 ? texte.mid(p + 1, longueur - 2).trimmed() : QString();
            if (expression.size() > 1)
                ranger(expression, false);
            mot.clear();
            saut = int(longueur);
        } else {
            mot.append(c);
        }
    }
    // The last word needs two characters and bypasses ranger, so it never joins an OR or
    // associated group even inside an unclosed bracket. The filter below still drops it if it is a
    // stop word.
    if (mot.size() >= 2)
        plats.append(mot);

    // The kept words: trimmed, up to the first empty one, without stop words.
    Tanaly &analyse = result.analyse;
    for (const QString &plat : std::as_const(plats)) {
        const QString m = plat.trimmed();
        if (m.isEmpty())
            break;
        if (!text::estMotVide(m))
            analyse.vsM.append(m);
    }

    // Each coded word moves to vsMC and is cleared in vsM, so vsM keeps only unknown words. With
    // vsM [n, w], where only w has a blazon code and n is a number, vsMC gets {w, code of w, n,
    // code of n}, both entries of vsM are cleared and NbMotsCodes rises by 2.
    for (qsizetype k = 0; k < analyse.vsM.size(); ++k) {
        const QStringView code = codeBlason(analyse.vsM[k], base);
        if (code.isEmpty())
            continue;
        MotCode ligne{analyse.vsM[k], code.toString(), {}, {}};
        ++result.NbMotsCodes;
        analyse.vsM[k].clear();
        if (k > 0) {
            // Only a word that no dictionary knows is still there to qualify the next one.
            if (const base::Nombre *n = nombre(analyse.vsM[k - 1], base.tabNombres, true)) {
                ligne.qualificatif = analyse.vsM[k - 1];
                ligne.codeQualificatif = n->code;
                ++result.NbMotsCodes;
                analyse.vsM[k - 1].clear();
            }
        }
        analyse.vsMC.push_back(std::move(ligne));
    }

    if (sansEmaux) {
        const auto estEmail = [&base](const MotCode &ligne) {
            // Only the first 15 entries of CodesEmaux are compared, and empty entries never match.
            // Each removed line takes one off NbMotsCodes.
            return std::any_of(
                base.CodesEmaux.begin(), base.CodesEmaux.begin() + 15,
                [&ligne](const QString &e) { return !e.isEmpty() && e == ligne.code; });
        };
        const auto fin = std::remove_if(analyse.vsMC.begin(), analyse.vsMC.end(), estEmail);
        result.NbMotsCodes -= int(analyse.vsMC.end() - fin);
        analyse.vsMC.erase(fin, analyse.vsMC.end());
    }

    // Each word of a bracket group adds its blazon code, or failing that the code of its number
    // word; numerals are not tried. The codes are appended in the group's order, and words with
    // neither code add nothing.
    for (const QStringList &mots : groupesAssocies) {
        GroupeAssocie groupe;
        groupe.mots = mots;
        for (const QString &m : mots) {
            const QStringView code = codeBlason(m, base);
            if (!code.isEmpty()) {
                groupe.codes += code;
            } else if (const base::Nombre *n = nombre(m, base.tabNombres, false)) {
                groupe.codes += n->code;
            }
        }
        result.GroupesAssocies.push_back(std::move(groupe));
    }

    analyse.OUm =
        groupesReconnus(groupesOU, [&base](QStringView m) { return codeBlason(m, base); });
    // co counts every parenthesised group opened, including those groupesReconnus did not transfer
    // to OUm.
    analyse.co = int(groupesOU.size());
    return result;
}

AnalyseIndex RH_ANAL_DevNomCom(QStringView ztx, const text::TextTable &listeMots,
                               const Lexique &lexique, const ProgressCallback &progress)
{
    AnalyseIndex result;
    // Words are cut at estSepNoms separators here, on an ASCII-uppercased copy.
    const QString texte = asciiUpper(ztx);
    base::SortedList plats;
    std::vector<QStringList> groupes;
    int profondeur = 0;

    // A wildcard word: the dictionary words it matches join the current group at depth 1,
    // or form a new group of their own.
    const auto developper = [&](const QString &m, QChar joker) {
        // Only the first joker counts, and any later joker stays a literal character of the
        // suffix. For "?" with "AB?D", "ABCD" matches because its part after position 3 is "D",
        // but "ABD" does not.
        const qsizetype p = m.indexOf(joker);
        const QStringView prefixe = QStringView(m).left(p);
        const QStringView suffixe = QStringView(m).mid(p + 1);
        const int profondeurAvant = profondeur;
        // Progress is reported once per dictionary word scanned.
        ProgressReporter avance(progress, int(listeMots.size()));
        for (qsizetype i = 0; i < listeMots.size(); ++i) {
            avance.step(int(i));
            const QStringView w = listeMots.at(i);
            if (!w.startsWith(prefixe))
                continue;
            // "?" stands for the one character after the prefix, and a word that ends with
            // the prefix matches too ("ABC?" finds ABC); "*" for any run, prefix and suffix
            // may overlap.
            const bool candidat = joker == u'?' ? w.mid(p + 1) == suffixe : w.endsWith(suffixe);
            if (!candidat)
                continue;
            if (profondeur == 1) {
                // A group holds 1000 words at most: once full, it keeps the ones it has.
                if (groupes.back().size() >= maxMotsGroupe) {
                    result.tropJokers = true;
                    break;
                }
                groupes.back().append(w.toString());
                // The group is also closed once an append brings it to 1000, setting tropJokers
                // even if no further word would have matched.
                if (groupes.back().size() >= maxMotsGroupe) {
                    result.tropJokers = true;
                    break;
                }
            } else {
                // Outside a group, the first match opens a new group and sets the depth to 1 so
                // later matches join it. The depth is restored afterwards, so the words that
                // follow are unaffected.
                profondeur = 1;
                groupes.emplace_back();
                groupes.back().append(w.toString());
            }
        }
        profondeur = profondeurAvant;
    };

    // Words under two characters are ignored. A plain word at depth 1 joins the current group
    // while the group has fewer than 1000 words, and is dropped beyond that. At any other depth it
    // goes to the SortedList.
    const auto traiter = [&](const QString &m) {
        if (m.size() < 2)
            return;
        if (m.contains(u'*'))
            developper(m, u'*');
        else if (m.contains(u'?'))
            developper(m, u'?');
        else if (profondeur != 1)
            plats.add(m);
        else if (groupes.back().size() < maxMotsGroupe)
            groupes.back().append(m);
    };

    QString mot;
    for (const QChar c : texte) {
        if (!text::estSepNoms(c)) {
            mot.append(c);
            continue;
        }
        traiter(mot);
        if (c == u'(') {
            ++profondeur;
            // Each "(" opens a group, even one that stays empty; an empty group ends the transfer
            // in groupesReconnus.
            groupes.emplace_back();
        } else if (c == u')') {
            --profondeur;
        }
        mot.clear();
    }
    traiter(mot);

    // Flat words are looked up in the order of the SortedList's items, and words without a code
    // are dropped.
    for (const QString &m : plats.items()) {
        const QStringView code = lexique.code(m);
        if (!code.isEmpty())
            result.codesMots.append(code.toString());
    }
    result.groupes =
        groupesReconnus(groupes, [&lexique](QStringView m) { return lexique.code(m); });
    return result;
}

Tanaly RH_ANAL_CimSup(QStringView ztx, const Lexique &groupes, const base::Base &base)
{
    Tanaly result;
    const QString texte = asciiLower(ztx);
    QStringList plats;
    std::vector<QStringList> bruts;
    int profondeur = 0;
    QString mot;

    // Stop words and words under two characters are dropped. The final word of the text always
    // joins the flat list, even inside an open parenthesis.
    const auto ranger = [&](bool finDeTexte) {
        if (mot.size() < 2 || text::estMotVide(mot))
            return;
        if (profondeur == 1 && !finDeTexte)
            bruts.back().append(mot);
        else
            plats.append(mot);
    };

    for (const QChar c : texte) {
        if (!text::estSepBlason(c)) {
            mot.append(c);
            continue;
        }
        ranger(false);
        if (c == u'(') {
            ++profondeur;
            bruts.emplace_back();
        } else if (c == u')') {
            --profondeur;
        }
        mot.clear();
    }
    ranger(true);

    // OR-group words are coded by the groupes lexicon, while flat words use only the tsTm terms
    // below.
    result.OUm = groupesReconnus(bruts, [&groupes](QStringView m) { return groupes.code(m); });
    result.co = int(bruts.size());

    const Lexique termes{base.tsTmMots, base.tsTmCodes};
    for (const QString &plat : std::as_const(plats)) {
        const QString m = plat.trimmed();
        // A blank entry ends the list, and later words are dropped.
        if (m.isEmpty())
            break;
        result.vsM.append(m);
    }
    // Unlike RH_ANAL_MOTS, no word is cleared and nothing is counted. A coded number word can
    // therefore also qualify the next word, and coded words stay in vsM.
    for (qsizetype k = 0; k < result.vsM.size(); ++k) {
        const QStringView code = termes.code(result.vsM[k]);
        if (code.isEmpty())
            continue;
        MotCode ligne{result.vsM[k], code.toString(), {}, {}};
        if (k > 0) {
            if (const base::Nombre *n = nombre(result.vsM[k - 1], base.tabNombres, true)) {
                ligne.qualificatif = result.vsM[k - 1];
                ligne.codeQualificatif = n->code;
            }
        }
        result.vsMC.push_back(std::move(ligne));
    }
    return result;
}

std::vector<ClasseCritere> RH_ANAL_ClasAjEx(QStringView txts, const QStringList &classes)
{
    std::vector<ClasseCritere> result;
    const QString texte = asciiLower(txts.trimmed());
    const bool avecChevron = texte.contains(u'>');
    ChevronSuivant chevron(texte);
    int saut = 0;
    QString mot;
    for (qsizetype p = 0; p < texte.size(); ++p) {
        if (saut > 0) {
            --saut;
            continue;
        }
        const QChar c = texte[p];
        if (c == u'<' && avecChevron) {
            const qsizetype fin = chevron.apres(p + 1);
            // Only "<" directly followed by "*" with a ">" later counts. Any other "<" just clears
            // the word, with no skip.
            if (p + 1 < texte.size() && texte[p + 1] == u'*' && fin >= 0) {
                // " <* name >": the span "<* name >" is L characters long.
                const qsizetype longueur = fin - p + 1;
                // For "<* lion >", p is 0 and fin is 8, so longueur is 9. nom is mid(3, 4),
                // "lion", and libelle is mid(1, 6), "* lion". The name is expected to sit between
                // one space after "*" and one before ">".
                const QString nom = texte.mid(p + 3, std::max<qsizetype>(0, longueur - 5));
                const QString libelle = texte.mid(p + 1, std::max<qsizetype>(0, longueur - 3));
                for (qsizetype k = 0; k < classes.size(); ++k) {
                    // The first character of each class entry is skipped before the
                    // case-insensitive comparison, and the first matching class wins.
                    if (egaux(QStringView(classes[k]).mid(1, 100), nom)) {
                        // The code is the class's 1-based position in two digits: k 0 gives "01",
                        // k 11 gives "12", and k 99 gives "100" cut to "00".
                        result.push_back(
                            {QString::number(k + 1).rightJustified(2, u'0').right(2), libelle});
                        break;
                    }
                }
                // As in RH_ANAL_MOTS, the skip also passes over the character after ">".
                saut = int(longueur);
            }
            mot.clear();
        } else if (text::estSepBlason(c) && mot.size() >= 2) {
            // Plain words take no part.
            mot.clear();
        } else {
            mot.append(c);
        }
    }
    return result;
}

QStringList RH_ANAL_Dess(QStringView text, const Lexique &vocabulaire)
{
    base::SortedList mots;
    QString mot;
    const auto ranger = [&] {
        if (mot.size() >= 2)
            mots.add(mot);
        mot.clear();
    };
    // Uppercased with Unicode QString::toUpper here, unlike the ASCII-only folding of the other
    // analysers.
    for (const QChar c : text.toString().toUpper()) {
        if (text::estSepBlason(c))
            ranger();
        else
            mot.append(c);
    }
    ranger();
    QStringList codes;
    // Words are looked up in the order of the SortedList's items, and words the vocabulary does
    // not know give no code.
    for (const QString &m : mots.items()) {
        const QStringView code = vocabulaire.code(m);
        if (!code.isEmpty())
            codes.append(code.toString());
    }
    return codes;
}

} // namespace armorist::search
