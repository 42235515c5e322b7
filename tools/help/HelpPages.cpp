/*
 * Builds the French help content in memory as a list of pages, each with a file name, a title and
 * an HTML body. Each page has its own builder in an unnamed namespace. Every builder passes three
 * UTF-8 literals through one shared helper, which converts them to QString and packs them into a
 * HelpPage. The only exported function, helpPages, calls every builder once per call and returns
 * the pages in a fixed order, from the start page to the examples page. Pages link to one another
 * by the file names the other builders use, so those names are the addresses the bodies depend on.
 */
#include "help/HelpPages.h"

namespace armorist::content {

namespace {

// Every page builder uses this helper, so all three fields go through the same conversion. It
// takes C strings so builders can pass string literals directly, multi-line raw literals included.
// The pointers are only read during the call, because the returned HelpPage holds QString objects
// decoded from those bytes.
HelpPage page(const char *file, const char *title, const char *body)
{
    // QString::fromUtf8 decodes the bytes as UTF-8. The accented French text therefore comes out
    // right only if this source file is stored and compiled with UTF-8 narrow strings. The braces
    // fill HelpPage in the order file, title, body. All three values have the same type, so
    // passing arguments in the wrong order would still compile and give a page whose link name and
    // title are swapped.
    return {QString::fromUtf8(file), QString::fromUtf8(title), QString::fromUtf8(body)};
}

// Builds the introductory page: what the searches cover, how startup loads its data, the toolbar
// buttons, the keyboard shortcuts and the choice of command language. It is the first entry of the
// list returned by helpPages.
HelpPage startPage()
{
    // The body links on to listes.html, recherche-simple.html, assistant.html, resultats.html,
    // dessins.html, armorial-general.html, armoriaux-pays.html and dictionnaire.html. Each is the
    // file name passed by another builder in this file, so renaming one of those pages means
    // editing this body too. The raw literal with the HTML delimiter lets the text hold quotes,
    // parentheses and guillemets unescaped. The body starts with the newline right after the
    // opening parenthesis and ends only at the closing parenthesis followed by HTML.
    return page("demarrage.html", "Présentation et démarrage", R"HTML(
<p>ARMORIST recherche des familles dans une collection d'armoriaux, c'est-à-dire d'ouvrages
qui donnent pour chaque famille son nom et la description de ses armes, le
<em>blasonnement</em>. On peut chercher une famille par les mots de son blason, de son cimier,
de ses supports et tenants, de sa devise, par son nom, par les mots des commentaires, par pays
et régions et par classes de figures héraldiques (oiseaux, fauves…). Les familles trouvées
s'affichent dans deux listes que l'on peut comparer côte à côte, et leurs noms peuvent être
enregistrés dans des fichiers.</p>
<p>À côté de cette recherche, ARMORIST permet de parcourir l'Armorial général de France
(« REGISTRES A. G. FRANCE ») et ses dessins, de retrouver des dessins exemples par leurs mots,
et de consulter un dictionnaire héraldique.</p>

<h2>Le démarrage</h2>
<p>ARMORIST ne conserve aucune base sur le disque : à chaque lancement il télécharge ses
fichiers depuis le serveur de contenu, puis construit en mémoire ses dictionnaires et ses
index. Pendant ce temps une fenêtre « ARMORIST : CHARGEMENT EN COURS ... » montre une barre
de progression. Les textes des blasons ne sont pas tous chargés au départ : ils arrivent par
blocs de 10 000 familles, la première fois qu'une famille d'un bloc est affichée ; les pages et
les dessins de l'Armorial général sont demandés au serveur au moment où on les affiche.</p>
<p>Au terme du chargement, la fenêtre s'ouvre sur la page des listes. Au premier lancement,
seule la liste de gauche est affichée : elle montre la liste complète des familles depuis la
première, cent noms par page, et le panneau de texte présente les cinquante premières familles
(voir <a href="listes.html">Les deux listes</a>). Le nombre total de familles des armoriaux est
affiché au-dessus de la liste. Aux lancements suivants, ARMORIST reprend la taille et la
position de la fenêtre, la disposition des listes, le nombre de noms et de familles de chaque
liste et la langue de la session précédente.</p>
<p>Si des fichiers indispensables n'ont pas pu être chargés, la fenêtre le dit au-dessus des
pages, nomme les fichiers en cause et offre le bouton « Réessayer » ; les recherches restent
inactives jusqu'à un chargement réussi. L'aide et le dictionnaire restent consultables.</p>

<h2>La barre d'outils</h2>
<p>On passe d'une page à l'autre par la barre d'outils ; une bulle rappelle le rôle de chaque
bouton. De gauche à droite :</p>
<table>
<tr><th>Bouton</th><th>Effet</th></tr>
<tr><td>Afficher la liste gauche des familles et blasons</td><td>la liste de gauche
seule</td></tr>
<tr><td>Afficher les 2 listes gauche et droite : comparaison de blasons</td><td>les deux
listes côte à côte</td></tr>
<tr><td>Afficher la liste droite des familles et blasons</td><td>la liste de droite
seule</td></tr>
<tr><td>Assistant recherches</td><td>la recherche critère par critère
(<a href="assistant.html">l'assistant</a>)</td></tr>
<tr><td>Résultats</td><td>l'enregistrement des noms trouvés dans des fichiers
(<a href="resultats.html">fichiers résultats</a>)</td></tr>
<tr><td>Afficher l'image chargée des armes recherchées</td><td>montre ou cache l'image des
armes recherchées à côté des listes</td></tr>
<tr><td>Recherche simple</td><td>montre ou cache la zone de
<a href="recherche-simple.html">recherche simple</a> au-dessus des listes</td></tr>
<tr><td>Recherche sur les dessins exemples de l'AGF</td><td>montre ou cache, sous les listes,
le panneau de <a href="dessins.html">recherche sur les dessins</a></td></tr>
<tr><td>Recherche sur dessins</td><td>la page de recherche sur les dessins, avec sa liste de
mots</td></tr>
<tr><td>Dessins d'Orvandel originaux</td><td>les pages de
<a href="armorial-general.html">l'Armorial général</a></td></tr>
<tr><td>Dessins d'Orvandel planches</td><td>les planches de dessins de l'Armorial
général</td></tr>
<tr><td>Liste des ouvrages</td><td>les références des armoriaux de la base
(<a href="armoriaux-pays.html">armoriaux</a>)</td></tr>
<tr><td>Dictionnaire</td><td>le <a href="dictionnaire.html">dictionnaire héraldique</a></td></tr>
<tr><td>Rubriques de l'aide</td><td>cette aide</td></tr>
<tr><td>Langage</td><td>le choix de la langue des commandes</td></tr>
<tr><td>A propos</td><td>la version du programme, celle qui est disponible sur le serveur,
et l'état de la mémoire</td></tr>
<tr><td>Quitter</td><td>ferme ARMORIST après confirmation</td></tr>
</table>

<h2>Les raccourcis clavier</h2>
<table>
<tr><th>Touches</th><th>Effet</th></tr>
<tr><td>F1</td><td>cette aide</td></tr>
<tr><td>Ctrl+F</td><td>ouvre la zone de la <a href="recherche-simple.html">recherche
simple</a> et y place le curseur</td></tr>
<tr><td>F5</td><td>relance la dernière recherche, simple ou de l'assistant</td></tr>
<tr><td>Ctrl+Maj+F</td><td>l'<a href="assistant.html">assistant</a></td></tr>
<tr><td>Ctrl+1, Ctrl+2, Ctrl+3</td><td>la liste de gauche seule, les deux listes, la liste de
droite seule</td></tr>
<tr><td>Ctrl+S</td><td>enregistre le <a href="resultats.html">fichier résultat</a></td></tr>
<tr><td>Ctrl+P</td><td>sur la page des résultats, imprime les fichiers sélectionnés</td></tr>
<tr><td>Ctrl+Q</td><td>ferme ARMORIST après confirmation</td></tr>
</table>
<p>Les bulles des boutons rappellent ces raccourcis.</p>

<h2>La langue</h2>
<p>Les commandes existent en huit langues : français, anglais, italien, allemand, espagnol,
néerlandais, portugais et portugais du Brésil. Le bouton « Langage » ouvre la page « A
propos », où la liste « Langue utilisée pour les commandes » change aussitôt tous les libellés,
les bulles et les messages. Les données elles-mêmes (noms, blasons) restent en français.</p>
)HTML");
}

// Builds the page on the two side-by-side family lists. It covers the layout buttons, the full
// list versus the search results, the page sizes for names and for displayed families, jumping to
// a name by its first letters, and the buttons of each list.
HelpPage listsPage()
{
    // Links to armoriaux-pays.html for choosing armorials. The figures in the text are plain
    // literal text and are not read from any value in code: name pages of 100 to 5000 with 100 at
    // start, and 10 to 100 displayed families with 50 at start. They must be edited by hand here
    // whenever those choices change.
    return page("listes.html", "Les deux listes de familles", R"HTML(
<p>La page des listes présente deux listes indépendantes, à gauche et à droite, pour comparer
deux ensembles de blasons. Les trois premiers boutons de la barre d'outils choisissent la
disposition : liste de gauche seule, les deux listes, ou liste de droite seule. Le bouton
« Réduire la fenêtre » d'une liste la replie pour laisser toute la place à l'autre.</p>

<h2>Liste complète et liste des résultats</h2>
<p>Chaque liste montre, au choix :</p>
<ul>
<li>la <strong>liste complète</strong> des familles (bouton « Afficher la liste complète des
familles »), dans l'ordre de la base, limitée aux armoriaux choisis pour ce côté ;</li>
<li>les <strong>résultats de la dernière recherche</strong> (bouton « Afficher les noms
résultats de la recherche »). Après une recherche, la liste de gauche passe d'elle-même sur
les résultats ; la liste de droite peut les montrer aussi, chacune gardant sa propre page.</li>
</ul>
<p>Au-dessus de la liste, un compteur indique le nombre de familles.</p>

<h2>Noms et textes</h2>
<p>La colonne des noms présente une page de noms ; la liste « Nombre de noms dans la liste »
règle sa taille (100, 200, 500, 1000 ou 5000 noms ; 100 au départ). Les boutons « Noms
précédents » et « Noms suivants » tournent les pages.</p>
<p>Un clic sur un nom écrit dans le panneau de texte cette famille et les suivantes : le nom
en rouge, souligné, le commentaire en vert, puis le blason en noir. La liste « Nombre de
familles affichées » fixe combien de familles sont écrites à la fois (10, 20, 30, 50 ou 100 ;
50 au départ).</p>

<h2>Aller à un nom</h2>
<p>La zone « Saisir les premiers caractères du mot » sert à se placer dans la liste : tapez
le début d'un nom et appuyez sur Entrée.</p>
<ul>
<li>En liste complète, la liste repart de la première famille dont le nom commence par ce
texte ; les accents et les majuscules ne comptent pas (« chateau » trouve CHÂTEAU).</li>
<li>En liste des résultats, la page repart du premier nom trouvé qui commence par ce texte,
mis en majuscules.</li>
</ul>
<p>Cette zone n'accepte que les lettres (accentuées comprises), l'espace, l'apostrophe, le
trait d'union, le point, l'astérisque et les crochets.</p>

<h2>Les boutons de chaque liste</h2>
<ul>
<li><strong>Afficher les références de l'armorial</strong> : ouvre au-dessus du texte la
référence de l'ouvrage et du volume d'où vient la famille sélectionnée.</li>
<li><strong>Sélectionner les armoriaux</strong> : ouvre la liste des armoriaux de ce côté
(voir <a href="armoriaux-pays.html">Armoriaux, pays et régions</a>) ; « Revenir » recharge la
liste complète depuis la première famille.</li>
<li><strong>Copier les informations de la première famille de la liste</strong> : copie dans
le presse-papiers, sur une ligne, la famille dont le nom est sélectionné : son nom, le titre
de son armorial, son commentaire et son blason.</li>
</ul>
)HTML");
}

// Builds the page for the one-field quick search. The text describes it as a search for blason
// words over all armorials that shares two options with the assistant.
HelpPage simpleSearchPage()
{
    // Links to langage.html for the full criteria syntax and to assistant.html for combined
    // searches. The warning that unknown words are silently ignored sits in a div with class note.
    // armorialsPage uses the same class for its note, so any style rule keyed on that class covers
    // both.
    return page("recherche-simple.html", "La recherche simple", R"HTML(
<p>Le bouton « Recherche simple » de la barre d'outils montre, au-dessus des listes, une zone
« Saisissez ou collez les mots critères de recherche ». On y tape, ou on y colle, les mots du
blason recherché, puis on appuie sur Entrée ou sur le bouton « Lancer la recherche simple ».
Le bouton ne s'active que lorsque la zone contient du texte.</p>
<p>La recherche simple cherche ces mots dans les blasons de tous les armoriaux, sans aucun
autre critère. Elle comprend tout le <a href="langage.html">langage des critères de
blason</a> : mots liés par ET, groupes OU entre parenthèses, mots associés entre crochets,
expressions entre chevrons, nombres.</p>
<p>Les deux options de la page « Ajouter les mots décrivant les blasons » de l'assistant,
« effectuer une recherche stricte » et « ne pas tenir compte des émaux », gardent leur
dernier état et s'appliquent aussi à la recherche simple.</p>
<p>Les familles trouvées s'affichent dans la liste de gauche, et le texte de la recherche
reste dans la zone. Si aucune famille ne répond, le message « Aucun blason n'a été trouvé. »
s'affiche et la liste de gauche revient à la liste complète.</p>
<div class="note">Un mot que la base ne connaît pas est ignoré sans avertissement ; un mot
mal orthographié élargit donc la recherche au lieu de la restreindre.</div>
<p>Pour combiner les mots du blason avec d'autres critères (devise, nom, pays, armoriaux…),
utilisez <a href="assistant.html">l'assistant</a>.</p>
)HTML");
}

// Builds the longest page, on the criterion-by-criterion assistant. It covers the list of
// criteria, the word-list pages, the strict and ignore-tinctures options, and the notation each
// criterion takes in the search summary. It also gives the validation rules with their exact
// messages and describes the optional reference image.
HelpPage assistantPage()
{
    // The notation table uses the code element so brackets, braces and backslashes show as typed.
    // The backslash needs no escaping because the raw literal passes it through unchanged; in an
    // ordinary literal it would start an escape sequence. The angle brackets of the example phrase
    // are written as &lt; and &gt;, as in the other bodies, so the HTML renderer shows them
    // instead of reading a tag. The quoted messages are copies of message text, not references to
    // it.
    return page("assistant.html", "L'assistant de recherche", R"HTML(
<p>L'assistant (bouton « Assistant recherches ») compose une recherche critère par critère.
À gauche se trouve la liste des critères, chacun avec une case à cocher ; à droite, la page
du critère choisi.</p>

<h2>Les critères</h2>
<table>
<tr><th>Critère</th><th>Ce qu'il cherche</th></tr>
<tr><td>Sélectionner les ouvrages sur lesquels porte la recherche</td><td>limite la recherche
aux armoriaux cochés</td></tr>
<tr><td>Ajouter les mots décrivant les blasons</td><td>les mots que le blason doit
contenir</td></tr>
<tr><td>Ajouter des groupes de mots (oiseaux, fauves, etc...)</td><td>des
<a href="classes.html">classes</a> de mots, dont l'un au moins doit figurer au blason</td></tr>
<tr><td>Ajouter les mots décrivant les Cimiers</td><td>les mots du cimier</td></tr>
<tr><td>Ajouter les mots contenus dans les Devises, Légendes, Adages, etc.</td><td>les mots
de la devise</td></tr>
<tr><td>Ajouter les mots décrivant les Supports et Tenants</td><td>les mots des supports et
tenants</td></tr>
<tr><td>Ajouter des noms de Pays et Régions</td><td>limite la recherche aux pays et régions
cochés</td></tr>
<tr><td>Ajouter des Noms et parties de Noms de familles</td><td>les mots du nom de la
famille</td></tr>
<tr><td>Ajouter des mots contenus dans les commentaires</td><td>les mots du
commentaire</td></tr>
<tr><td>Exclure des mots de la description du blason</td><td>les mots que le blason ne doit
pas contenir</td></tr>
<tr><td>Exclure des groupes de mots (oiseaux, fauves, etc...)</td><td>des classes dont aucun
mot coché ne doit figurer au blason</td></tr>
</table>
<p>Un clic sur l'intitulé d'un critère ouvre sa page ; seule la case à cocher le rend actif
(son intitulé passe alors en bleu). Tous les critères actifs doivent être satisfaits
ensemble.</p>

<h2>Les pages de mots</h2>
<p>Les pages des blasons, des cimiers, des devises, des supports, des noms, des commentaires
et des mots à exclure présentent la liste de tous les mots de la base pour ce critère.</p>
<ul>
<li>Tapez les premières lettres d'un mot dans la petite zone de saisie : la liste se place
sur le premier mot qui commence ainsi, sans tenir compte des accents ni des majuscules.</li>
<li>Double-cliquez sur un mot de la liste pour l'ajouter à la zone des critères. Sur les
pages des blasons, les expressions de plusieurs mots sont ajoutées entre chevrons, par
exemple <code>&lt; au naturel &gt;</code>.</li>
<li>Vous pouvez aussi taper librement les mots dans la zone des critères.</li>
<li>Les boutons en forme de parenthèses ajoutent « ( » et « ) » pour former un groupe OU ;
sur la page des blasons, les boutons en forme de crochets ajoutent « [ » et « ] » pour
associer des mots. Voir <a href="langage.html">le langage des critères</a>.</li>
</ul>
<p>« Initialiser la saisie » vide la zone de la page affichée. « Initialiser l'Assistant »
remet tout à zéro : toutes les zones vidées, tous les armoriaux sélectionnés, seul le critère
des mots du blason coché, et oublie les résultats de la dernière recherche.</p>

<h2>Les options de la page des blasons</h2>
<ul>
<li><strong>effectuer une recherche stricte</strong> : les blasons trouvés ne contiendront
que les mots sélectionnés et aucun autre. Les nombres qualifiant un mot comptent comme des
mots, et chaque classe ajoutée compte pour un mot. Cette option désactive le critère
« Exclure des mots de la description du blason », qui n'aurait plus d'objet.</li>
<li><strong>ne pas tenir compte des émaux</strong> : les émaux tapés sont ignorés et ceux des
blasons ne sont pas comptés. Les mots concernés sont : or, argent, azur, sable, pourpre,
sinople, orange, gueules, acier, hermine, hermines, contre-hermine, contre-hermines,
contre-vair et vair (« au naturel » n'en fait pas partie).</li>
</ul>

<h2>Valider la recherche</h2>
<p>Le bouton « Valider la recherche » lance la recherche avec les critères cochés. Le
récapitulatif des critères s'inscrit sous la page ; il sert ensuite de nom proposé pour le
<a href="resultats.html">fichier résultat</a>. Chaque critère y a sa notation :</p>
<table>
<tr><th>Critère</th><th>Notation dans le récapitulatif</th></tr>
<tr><td>mots du blason, classes</td><td>le texte tel qu'il a été saisi</td></tr>
<tr><td>cimier</td><td><code>( … )</code></td></tr>
<tr><td>supports et tenants</td><td><code>{ … }</code></td></tr>
<tr><td>devises</td><td><code>[ … ]</code></td></tr>
<tr><td>pays et régions</td><td><code>[pays-région]</code></td></tr>
<tr><td>noms</td><td><code>(N) … /(N)</code></td></tr>
<tr><td>commentaires</td><td><code>(C) … /(C)</code></td></tr>
<tr><td>mots exclus</td><td><code>\ … /</code></td></tr>
<tr><td>classes exclues</td><td><code>\…/</code></td></tr>
</table>
<p>Quelques règles :</p>
<ul>
<li>Les critères « ouvrages » et « pays et régions » ne peuvent pas être employés seuls :
ARMORIST répond « Il est impossible d'utiliser les critères "PAYS" et "ARMORIAUX" seuls. »</li>
<li>Un critère coché dont la zone est vide ne fait rien, mais il compte comme critère.</li>
<li>Un même mot à la fois à trouver et à exclure arrête la recherche avec le message « Un même
mot a été tapé dans les deux zones. Corrigez et relancez la recherche. »</li>
<li>Quand rien n'est trouvé, le message « Aucun blason n'a été trouvé. » s'affiche et la liste
de gauche revient à la liste complète.</li>
</ul>

<h2>L'image des armes recherchées</h2>
<p>Si vous disposez d'une image des armes recherchées (photographie, gravure numérisée),
le bouton « Charger » placé au-dessus de la liste des critères montre à sa place la zone de
l'image, avec deux boutons : « Charger », qui ouvre un fichier d'image, et « Décharger », qui
l'enlève. Le bouton « Rechercher » ramène la liste des critères. L'image chargée apparaît
aussi sur la page des listes, à droite, pour la comparer aux blasons trouvés ; le bouton
« Afficher l'image chargée des armes recherchées » de la barre d'outils la montre ou la cache.
L'image ne sert qu'à la comparaison : elle ne participe pas à la recherche.</p>
)HTML");
}

// Builds the reference page for the query syntax. For blason words it covers separators, ignored
// short words, AND, OR groups in parentheses, ordered words in brackets, expressions in angle
// brackets and numbers. It then gives the wildcard rules for mottoes, names and comments, and the
// narrower syntax for crests and supporters.
HelpPage languagePage()
{
    // simpleSearchPage and assistantPage both link to the file name langage.html, so it cannot
    // change without them. The separator list and the ignored-word list are reproduced here as
    // text. The page gives a worked case: d'or au lion de sable reduces to or, lion and sable,
    // because the apostrophe separates words and d, au and de are ignored. Inside the raw literal,
    // the double quote in the separator list needs no escaping.
    return page("langage.html", "Le langage des critères", R"HTML(
<h2>Les mots des blasons</h2>
<p>Ces règles valent pour la recherche simple, pour les mots à trouver et pour les mots à
exclure de l'assistant.</p>
<ul>
<li><strong>Les mots</strong> sont séparés par des espaces ou par l'un des signes
<code>! " ' ( ) , . / : ; ? [ ] { }</code>. Le trait d'union fait partie du mot :
<code>contre-hermine</code> est un seul mot. Les majuscules ne comptent pas ; les accents
comptent : écrivez <code>écartelé</code> et non <code>ecartele</code>.</li>
<li><strong>Singulier et pluriel</strong> sont des mots différents : <code>lion</code> ne trouve
pas « trois lions ». Pour les deux, écrivez <code>(lion lions)</code>.</li>
<li><strong>Les petits mots</strong> sont ignorés : d, l, s, au, aux, acc, avec, un, une, de,
du, des, à, en, la, le, les, et, entre, tout, sur, pour, mais, chacun, chacune. Ainsi
<code>d'or au lion de sable</code> cherche les trois mots or, lion et sable.</li>
<li><strong>ET</strong> : tous les mots reconnus doivent se trouver dans le blason, dans
n'importe quel ordre.</li>
<li><strong>Un mot inconnu</strong> de la base est ignoré, sans message.</li>
</ul>

<h3>Groupe OU : les parenthèses</h3>
<p><code>(aigle vautour buse)</code> : au moins un des mots du groupe doit figurer dans le
blason. On peut écrire plusieurs groupes : chacun doit être satisfait, en plus des mots
écrits hors des parenthèses. Exemple : <code>(aigle aigles) (or argent) chef</code>. Dix
groupes au plus. N'imbriquez pas les parenthèses : les mots placés dans deux paires de
parenthèses sont traités comme des mots ordinaires, tous obligatoires.</p>

<h3>Mots associés : les crochets</h3>
<p><code>[fasce ondée]</code> : les mots doivent se trouver dans le blason, et de plus se
suivre dans l'ordre tapé. <code>[fasce ondée]</code> trouve « une fasce ondée d'argent »
mais pas « une fasce d'or accompagnée de trois burelles ondées ».</p>

<h3>Expressions : les chevrons</h3>
<p><code>&lt;au naturel&gt;</code> : le texte placé entre « &lt; » et « &gt; » est cherché comme
une seule expression du dictionnaire des blasons. La liste de mots de l'assistant ajoute
d'elle-même les expressions entre chevrons. Laissez toujours une espace après le « &gt; » :
le caractère qui le suit immédiatement est ignoré.</p>

<h3>Nombres</h3>
<p>Un nombre écrit juste avant un mot, en chiffres ou en lettres, exige que ce nombre
précède ce mot dans le blason : <code>3 lions</code> ou <code>trois lions</code> trouve « à
trois lions » mais pas « à deux lions ».</p>

<h3>Ce qui n'existe pas ici</h3>
<p>Les caractères <code>*</code> et <code>?</code> ne sont pas des jokers dans les mots du
blason : le point d'interrogation sépare les mots, et un mot contenant un astérisque n'est
pas reconnu.</p>

<h2>Les devises, les noms et les commentaires</h2>
<ul>
<li>Mêmes séparateurs, sauf le point d'interrogation, qui est ici un joker. Les mots d'une
seule lettre sont ignorés ; les petits mots, eux, sont gardés. Les majuscules ne comptent
pas.</li>
<li><strong>ET</strong> : tous les mots doivent figurer.</li>
<li><strong>OU</strong> : <code>(TOUR TOURS)</code>, <code>(Riviere Riviera)</code>.</li>
<li><strong>*</strong> remplace plusieurs caractères : <code>HONOR*</code> trouve HONOR,
HONORE, HONORIS… ; <code>*ERIE</code> trouve les mots terminés par ERIE.</li>
<li><strong>?</strong> remplace un caractère : <code>NU?QUAM</code> trouve NUNQUAM mais pas
NUQUAM.</li>
<li>Un mot à joker vaut le groupe OU de tous les mots de la base qu'il désigne. Hors des
parenthèses il forme son propre groupe ; entre parenthèses il s'ajoute au groupe. Seul le
premier joker d'un mot est pris comme tel.</li>
<li>Si un joker désigne plus de 1000 mots, seuls les 1000 premiers sont retenus, et un message
l'indique après la recherche.</li>
</ul>

<h2>Les cimiers et les supports</h2>
<p>Mêmes séparateurs et mêmes petits mots que pour les blasons. Les mots sont liés par ET,
les parenthèses forment des groupes OU et un nombre peut qualifier le mot qui le suit
(<code>deux lions</code>). Il n'y a ici ni crochets, ni chevrons, ni jokers.</p>
)HTML");
}

// Builds the page on word classes, groups such as birds or beasts picked on the two group pages of
// the assistant. It covers ticking words, how a class is written into the criteria field, and how
// added and excluded classes filter the results.
HelpPage classesPage()
{
    // The class marker shown in the text uses &lt; and &gt; entities, like the other bodies, so
    // the HTML renderer displays the angle brackets literally. The label with 2 selected out of 5
    // available is sample text, not a value computed anywhere in this file.
    return page("classes.html", "Les classes", R"HTML(
<p>Une classe réunit des mots de même nature : les oiseaux, les fauves, les astres… Elle
permet de chercher « un oiseau quelconque » sans écrire tous les noms d'oiseaux. Deux pages
de l'assistant les utilisent : « Ajouter des groupes de mots (oiseaux, fauves, etc...) » et
« Exclure des groupes de mots (oiseaux, fauves, etc...) ».</p>

<h2>Choisir une classe</h2>
<ol>
<li>Cliquez sur le bouton d'une classe dans la colonne de gauche : ses mots s'affichent
avec une case à cocher chacun.</li>
<li>Cochez les mots à retenir, ou utilisez « Tous les éléments » et « Aucun élément ». Le
bouton « 1 élément » passe en mode élément unique : cocher un mot décoche alors l'autre.
L'étiquette indique par exemple « Oiseaux - mots sélectionnés : 2 sur 5 disponibles ».</li>
<li>Appuyez sur « Ajouter » : la classe s'inscrit dans la zone des critères sous la forme
<code>&lt;* Oiseaux &gt;</code>, et le bouton de la classe est marqué en rouge si des mots y
sont cochés.</li>
</ol>
<p>Cette zone ne se modifie que par le bouton « Ajouter ». « Initialiser la saisie » la vide,
mais laisse les mots cochés.</p>

<h2>Ce que cherche une classe</h2>
<ul>
<li>Une classe à ajouter retient les familles dont le blason contient au moins un des mots
cochés de la classe. Plusieurs classes ajoutées doivent toutes être satisfaites.</li>
<li>Une classe à exclure écarte les familles dont le blason contient l'un des mots cochés ;
plusieurs classes exclues écartent chacune leurs familles.</li>
<li>Ce sont les mots cochés au moment de la recherche qui comptent.</li>
<li>Les pages d'ajout et d'exclusion ont chacune leurs propres cases : un mot coché dans l'une
ne l'est pas dans l'autre.</li>
<li>En recherche stricte, chaque classe ajoutée compte pour un mot du blason.</li>
</ul>
)HTML");
}

// Builds the page on choosing armorials and countries. It covers the alphabetical list of works
// and the three independent armorial selections: left list, right list and search. It also covers
// the country and region checkboxes and their rule for partly selected countries.
HelpPage armorialsPage()
{
    // Both startPage and listsPage link to the file name armoriaux-pays.html. The closing note
    // repeats a rule also stated on the assistant page: armorial and country criteria cannot be
    // used alone. assistantPage and examplesPage quote the matching refusal message, so a change
    // to that rule means editing all three bodies.
    return page("armoriaux-pays.html", "Armoriaux, pays et régions", R"HTML(
<h2>La liste des ouvrages</h2>
<p>Le bouton « Liste des ouvrages » affiche les références abrégées de tous les armoriaux de
la base, par ordre alphabétique. C'est la référence que montre le bouton « Afficher les
références de l'armorial » des listes.</p>

<h2>Choisir les armoriaux</h2>
<p>Il existe trois sélections indépendantes : celle de la liste de gauche, celle de la liste
de droite (bouton « Sélectionner les armoriaux » de chaque liste) et celle de la recherche
(page « Sélectionner les ouvrages sur lesquels porte la recherche » de l'assistant).</p>
<ul>
<li>Les armoriaux sont groupés sous des boutons de rubrique ; un clic sur une rubrique coche
ou décoche tout son groupe.</li>
<li>« Un seul armorial » ne laisse coché que le premier armorial ; ensuite, chaque armorial
que vous cochez remplace le précédent. « Tous » coche tout et quitte ce mode.</li>
<li>Sous la liste, le compteur donne le nombre de familles des armoriaux cochés.</li>
<li>Pour une liste, « Revenir » recharge la liste complète depuis la première famille. Si
aucun armorial n'est coché, ARMORIST prévient qu'il les sélectionne tous.</li>
<li>La sélection de la recherche ne joue que si son critère est coché dans l'assistant.</li>
</ul>

<h2>Pays et régions</h2>
<p>La page « Ajouter des noms de Pays et Régions » présente une case par pays et une case par
région. Cocher un pays coche toutes ses régions ; un pays dont une partie seulement des
régions est cochée apparaît grisé. Les boutons « 1 pays » et « 1 région » passent en choix
unique, « Tous » et « Toutes » recochent tout.</p>
<p>Une famille est retenue quand l'un de ses pays ou l'une de ses régions est retenu ; un
pays n'est retenu en entier que si toutes ses régions sont cochées. Si rien n'est coché au
moment de valider, ARMORIST prévient et sélectionne tous les pays.</p>
<div class="note">Les critères des armoriaux et des pays ne font que restreindre une
recherche : ils doivent être accompagnés d'au moins un autre critère.</div>
)HTML");
}

// Builds the page on saving the names found by the last search into text files. It covers the
// no-duplicate and one-line modes, how the file name is formed from the search summary, the
// detailed export, and viewing, deleting and printing saved files.
HelpPage resultsPage()
{
    // The text traces a name through its own rules. In the summary lion* (or argent), the asterisk
    // becomes {cl}; there is no backslash, slash or angle bracket to turn into a hyphen; it is
    // under the 150-character cut; adding .txt gives lion{cl} (or argent).txt. In this file, only
    // this body describes the hash-prefixed detailed export with Ctrl and Shift held, so it is the
    // one text to update if that gesture changes.
    return page("resultats.html", "Les fichiers résultats", R"HTML(
<p>Le bouton « Résultats » de la barre d'outils ouvre la page qui enregistre les noms des
familles trouvées par la dernière recherche dans un fichier texte.</p>
<h2>Créer un fichier</h2>
<ol>
<li>La zone du nom de fichier reçoit, après chaque recherche fructueuse, le récapitulatif des
critères. Vous pouvez la modifier.</li>
<li>Cochez au besoin « sans doublon » (noms triés par ordre alphabétique, sans répétition) et
« sur 1 ligne » (tous les noms sur une seule ligne, séparés par une virgule et terminés par
un point).</li>
<li>Appuyez sur « Enregistrer ».</li>
</ol>
<p>Le fichier est créé dans le dossier de travail, celui depuis lequel ARMORIST a été lancé,
sous le nom saisi suivi de <code>.txt</code> ; un fichier de même nom est remplacé. Dans le
nom, les caractères <code>\ / &lt; &gt;</code> deviennent des tirets et l'astérisque devient
<code>{cl}</code>, et le nom est coupé à 150 caractères : le récapitulatif
<code>lion* (or argent)</code> donne le fichier <code>lion{cl} (or argent).txt</code>. Le
fichier est écrit dans le jeu de caractères Windows (ANSI), avec des fins de ligne Windows.
Un message confirme la création.</p>
<p>Pour un fichier détaillé, qui donne pour chaque famille son nom, la référence de
l'armorial, le commentaire et le blason, suivis d'une ligne vide, cochez les deux cases,
commencez le nom par le caractère <code>#</code> et appuyez sur « Enregistrer » en tenant
les touches Ctrl et Maj enfoncées : le fichier prend le nom saisi sans le <code>#</code>.</p>
<h2>Consulter, supprimer, imprimer</h2>
<p>La liste « Fichiers résultats » montre les fichiers <code>.txt</code> du dossier de
travail. Un double clic affiche un fichier. On peut en sélectionner plusieurs :
« Suppression » les efface et « Impression » les imprime sur l'imprimante par défaut, après
confirmation dans les deux cas.</p>
)HTML");
}

// Builds the page on browsing the general armorial of France in its two views, original edition
// pages and drawing plates. It describes three ways in: by regions and registers, by the six-level
// classification, and by corporate bodies.
HelpPage generalArmorialPage()
{
    // The parentheses in the title are harmless because the title is an ordinary string and only
    // the body is a raw literal. The classification table gives one example per level, so a shield
    // can be followed down the levels: Quadrupèdes, Lion, Azur, 3 lions, Or, then Accompagné. The
    // counts in the text, thirty names per edition page and three rows per plate at opening, are
    // literal text only.
    return page("armorial-general.html", "L'Armorial général (Registres A. G. France)", R"HTML(
<p>L'Armorial général de France fut dressé en application de l'édit de novembre 1696 : les
personnes, les communautés et les corps du royaume y firent enregistrer leurs armoiries,
généralité par généralité, dans des registres accompagnés de dessins coloriés. ARMORIST le
présente de deux façons :</p>
<ul>
<li><strong>Dessins d'Orvandel originaux</strong> : les pages de l'édition, affichées comme
des pages web ;</li>
<li><strong>Dessins d'Orvandel planches</strong> : les dessins eux-mêmes, disposés en
planches par ARMORIST.</li>
</ul>
<p>Chacune offre trois entrées, par les boutons du bas : « Régions / Registres / Noms »,
« Classements » et « Personnes morales ».</p>

<h2>Régions, registres et noms</h2>
<p>Choisissez une région (ou « Toutes les régions »), puis un registre (ou « Tous les
registres »), puis un nom. Les compteurs indiquent le nombre de registres et de noms. Les
pages de l'édition présentent trente noms chacune, avec pour chacun le registre, le folio, le
blasonnement et le dessin ; le choix d'un nom affiche la page qui le contient, et les boutons
de page tournent les pages du registre ou de la région.</p>

<h2>Classements</h2>
<p>Les armoiries sont rangées selon une classification en six niveaux : Classe, Sous-classe,
Champ, Tri 1, Tri 2 et Tri 3. Dans cette édition :</p>
<table>
<tr><th>Niveau</th><th>Contenu</th><th>Exemple</th></tr>
<tr><td>Classe</td><td>la famille de la figure principale</td><td>Quadrupèdes, Oiseaux,
Pièces honorables, Partitions…</td></tr>
<tr><td>Sous-classe</td><td>la figure principale</td><td>Lion, Chevron, Écartelé</td></tr>
<tr><td>Champ</td><td>l'émail du champ, ou sa partition</td><td>Azur, Parti</td></tr>
<tr><td>Tri 1</td><td>le nombre des figures</td><td>3 lions</td></tr>
<tr><td>Tri 2</td><td>leur émail</td><td>Or</td></tr>
<tr><td>Tri 3</td><td>ce qui les accompagne</td><td>Accompagné, Chargé, Sous un chef, Brisé,
Seul</td></tr>
</table>
<p>Pour les partitions, le Champ et le Tri 1 donnent les deux émaux de l'écu. Les armes de la
première sous-classe sont réunies sous la sous-classe seule, sans niveau inférieur.</p>
<p>Changer une liste remplit de nouveau les listes des niveaux inférieurs avec les valeurs
présentes sous le choix fait, et affiche la page correspondante. Le compteur donne le nombre
de sous-classes de la classe. Les niveaux inférieurs sans valeur restent grisés.</p>

<h2>Personnes morales</h2>
<p>Les communautés, corps de métiers, chapitres, abbayes et villes sont rangés par
Communauté, Rubrique et Villes. Le compteur donne le nombre de rubriques de la communauté
choisie ; la liste des villes reste grisée quand la rubrique n'en a pas.</p>

<h2>Les planches</h2>
<p>Dans les planches, les mêmes listes choisissent les dessins à afficher. Les dessins sont
rangés dans une grille dont le nombre de colonnes suit la largeur de la fenêtre. Pour les
noms, la liste « Nombre souhaité de lignes » fixe le nombre de rangées par planche (3 à
l'ouverture) et les boutons de page tournent les planches ; pour les classements et les
personnes morales, tous les dessins de la sélection sont montrés d'un coup.</p>
<p>Le survol d'un dessin en donne la description ; un clic l'affiche au-dessus de la grille :
le nom et le blasonnement, précédés du registre dans la vue par noms, avec le dessin moderne
en couleurs et, à côté, le dessin original.</p>
)HTML");
}

// Builds the page on searching the example drawings by the words of their description, both in the
// panel under the lists and on the dedicated page. It covers the matching rules, thumbnail paging
// and what is shown when an image cannot be loaded.
HelpPage drawingsPage()
{
    // The stated rules differ from the blason rules on langage.html, and this body does not link
    // there. Every recognised word must appear, one-letter words are dropped, and there are no OR
    // groups or wildcards. The placeholder text Dessin indisponible and the default of 40
    // thumbnails per page are copied into the text and tied to no value in this file.
    return page("dessins.html", "La recherche sur les dessins exemples", R"HTML(
<p>Un catalogue de dessins exemples, tirés de l'Armorial général, peut être interrogé par les
mots de leur description. Deux emplacements le permettent, chacun avec ses propres
résultats :</p>
<ul>
<li>le panneau placé sous les listes, qu'ouvre et ferme le bouton « Recherche sur les dessins
exemples de l'AGF » ;</li>
<li>la page « Recherche sur dessins », qui ajoute une liste de mots (« Liste des mots : » : un
clic sur un mot l'ajoute à la fin de la zone de saisie) et montre aussi le commentaire du
dessin.</li>
</ul>
<h2>Chercher</h2>
<p>Tapez les mots dans la zone de saisie (« Saisie des critères de recherche : » sur la page),
puis appuyez sur Entrée ou sur le bouton « Lancer la recherche », actif dès que la zone
contient du texte. Un dessin est retenu quand sa description contient <strong>tous</strong>
les mots reconnus.</p>
<ul>
<li>Les mots sont séparés par les espaces et les signes <code>! " ' ( ) , . / : ; ? [ ] { }</code> ;
les mots d'une seule lettre sont ignorés.</li>
<li>Les majuscules ne comptent pas ; les accents comptent.</li>
<li>Un retour à la ligne ne sépare pas les mots : écrivez sur une seule ligne.</li>
<li>Les mots absents du vocabulaire des dessins sont ignorés ; il n'y a ni groupe OU, ni
joker.</li>
</ul>
<h2>Les résultats</h2>
<p>Les dessins trouvés s'affichent en vignettes, 40 par page au départ ; le nom et le
blasonnement du premier s'affichent à côté. La liste « Affichage : »
change le nombre de vignettes par page (« Tous » montre tous les dessins trouvés, à chaque
recherche) et les boutons « Dessins précédents » et « Dessins suivants » tournent les pages.
Un clic sur une vignette affiche le nom et le blasonnement du dessin (et, sur la page, son
commentaire). « Initialiser la zone de saisie » efface la saisie, les vignettes, le nom et le
blason. Quand la fenêtre change de taille, les vignettes se replacent et la première page
revient.</p>
<p>Les images arrivent l'une après l'autre sans bloquer la fenêtre ; une image déjà vue n'est
pas demandée de nouveau au serveur. Une image qui ne peut pas être chargée est remplacée par
le texte « Dessin indisponible », le code du dessin et la raison (fichier absent du serveur,
fichier qui n'est pas une image JPEG…).</p>
<p>Une recherche sans résultat vide le nom et le blason mais laisse à l'écran les vignettes
de la recherche précédente.</p>
)HTML");
}

// Builds the page describing the heraldic dictionary window and its back, forward and home
// navigation. It also notes that the help window works the same way, with an extra button for the
// examples.
HelpPage dictionaryPage()
{
    // The other links in these bodies name sibling pages by bare file name. The dictionary link is
    // instead the relative path ../../dico/index.html, so it resolves two directories above
    // wherever the help page is placed, outside the set of pages built here.
    return page("dictionnaire.html", "Le dictionnaire héraldique", R"HTML(
<p>Le bouton « Dictionnaire » de la barre d'outils ouvre le
<a href="../../dico/index.html">dictionnaire héraldique</a> : un index alphabétique des termes
du blason (émaux, partitions, pièces, meubles, attitudes, brisures, ornements extérieurs),
chacun avec sa définition et des renvois vers les termes voisins. Un index par thèmes
regroupe les termes de même nature.</p>
<p>La barre du dictionnaire offre « Précédent » et « Suivant », qui parcourent les pages déjà
vues, et « Accueil », qui revient à l'index. Le dictionnaire est préparé dès le démarrage ;
chaque clic sur le bouton de la barre d'outils ramène à son index, l'historique restant
disponible par « Précédent ».</p>
<p>L'aide fonctionne de la même façon, avec en plus le bouton « Exemples de recherche ».
Une page que le serveur ne peut pas fournir est remplacée par un court message qui nomme le
fichier et la raison.</p>
)HTML");
}

// Builds the worked-examples page, the last entry returned by helpPages. Its tables pair typed
// queries with what they match, for blason words, for the strict and ignore-tinctures options, for
// assistant combinations and for example drawings.
HelpPage examplesPage()
{
    // Each row applies a rule from langage.html. For example, (or argent) (lion lions) is two OR
    // groups that must both hold. Under strict search, azur chevron or rejects a blason that also
    // contains étoiles and argent. Summaries such as lion ( lion issant ) [ NUNQUAM ] follow the
    // notation table in assistantPage. The two refusal messages repeat wording quoted there, so
    // the two bodies must be edited together.
    return page("exemples.html", "Exemples de recherche", R"HTML(
<p>Ces exemples montrent comment ARMORIST comprend ce que vous tapez. Ils se tapent tels quels
dans la zone de la recherche simple ou dans la page « Ajouter les mots décrivant les blasons »
de l'assistant, sauf indication contraire.</p>

<h2>Mots du blason</h2>
<table>
<tr><th>Vous tapez</th><th>ARMORIST cherche</th></tr>
<tr><td><code>lion</code></td><td>les blasons qui contiennent le mot « lion » au singulier :
« d'or au lion de sable », mais pas « à trois lions ».</td></tr>
<tr><td><code>(lion lions)</code></td><td>les blasons qui contiennent « lion » ou
« lions ».</td></tr>
<tr><td><code>d'or au lion de sable</code></td><td>les blasons qui contiennent à la fois or,
lion et sable, dans n'importe quel ordre : « d'or au lion de sable », mais aussi « de sable
au lion d'or ». Les petits mots d, au, de sont ignorés.</td></tr>
<tr><td><code>chevron étoiles azur</code></td><td>les blasons qui contiennent ces trois mots,
par exemple « d'azur au chevron d'or, accompagné de trois étoiles d'argent ».</td></tr>
<tr><td><code>trois merlettes</code> ou <code>3 merlettes</code></td><td>les blasons où
« merlettes » est précédé de trois : « à trois merlettes de sable », pas « à six
merlettes ».</td></tr>
<tr><td><code>(aigle aigles alérions) chef</code></td><td>un chef, et au moins une aigle ou
des alérions.</td></tr>
<tr><td><code>(or argent) (lion lions)</code></td><td>deux groupes OU : au moins un métal
et au moins un lion.</td></tr>
<tr><td><code>[fasce ondée]</code></td><td>une fasce ondée : « fasce » suivi de « ondée » ;
« une fasce accompagnée de trois burelles ondées » ne répond pas.</td></tr>
<tr><td><code>&lt;au naturel&gt; arbre</code></td><td>l'expression « au naturel » et le mot
arbre. Laissez une espace après le chevron fermant.</td></tr>
</table>

<h2>Les options</h2>
<table>
<tr><th>Vous tapez, avec l'option</th><th>ARMORIST cherche</th></tr>
<tr><td><code>azur chevron or</code>, recherche stricte</td><td>seulement les blasons faits de
ces trois mots, comme « d'azur au chevron d'or » ; « d'azur au chevron d'or, accompagné de
trois étoiles d'argent » contient d'autres mots et ne répond pas.</td></tr>
<tr><td><code>d'azur à trois lions d'or</code>, sans tenir compte des émaux</td><td>« lions »
précédé de trois, quels que soient les émaux : « de gueules à trois lions d'argent »
répond.</td></tr>
<tr><td><code>chevron</code>, stricte et sans tenir compte des émaux</td><td>les blasons qui
ne contiennent que le chevron et des émaux : « de gueules au chevron d'argent ».</td></tr>
</table>

<h2>Combiner les critères dans l'assistant</h2>
<table>
<tr><th>Critères cochés</th><th>Résultat</th></tr>
<tr><td>blason <code>lion</code> ; mots à exclure <code>couronné</code></td><td>les lions qui
ne sont pas couronnés. Le récapitulatif est <code>lion \ couronné /</code>.</td></tr>
<tr><td>blason <code>lion</code> ; cimier <code>lion issant</code> ; devise
<code>NUNQUAM</code></td><td>les familles qui ont les trois ; le récapitulatif est
<code>lion ( lion issant ) [ NUNQUAM ]</code>, qui devient le nom proposé pour le fichier
résultat.</td></tr>
<tr><td>devise <code>HONOR*</code></td><td>les devises qui contiennent un mot commençant par
HONOR.</td></tr>
<tr><td>devise <code>NU?QUAM</code></td><td>NUNQUAM (une lettre quelconque à la troisième
place).</td></tr>
<tr><td>noms <code>(TOUR TOURS)</code></td><td>les familles dont le nom contient TOUR ou
TOURS.</td></tr>
<tr><td>commentaires <code>(Riviere Riviera)</code></td><td>l'un ou l'autre mot dans le
commentaire.</td></tr>
<tr><td>classe à ajouter <code>&lt;* Oiseaux &gt;</code> avec aigle et merlette cochés ;
blason <code>azur</code></td><td>les blasons d'azur qui contiennent « aigle » ou
« merlette ».</td></tr>
<tr><td>blason <code>chevron</code> ; pays et régions : une seule région cochée</td><td>les
chevrons des familles de cette région ; le récapitulatif est
<code>chevron [pays-région]</code>.</td></tr>
<tr><td>armoriaux seuls, ou pays seuls</td><td>refusé : « Il est impossible d'utiliser les
critères "PAYS" et "ARMORIAUX" seuls. »</td></tr>
<tr><td>blason <code>lion</code> ; mots à exclure <code>lion</code></td><td>refusé : « Un même
mot a été tapé dans les deux zones. »</td></tr>
</table>

<h2>Dessins exemples</h2>
<table>
<tr><th>Vous tapez</th><th>ARMORIST montre</th></tr>
<tr><td><code>chevron étoiles</code></td><td>les dessins dont le blasonnement contient
« chevron » et « étoiles ».</td></tr>
<tr><td><code>LION, COURONNÉ</code> ou <code>couronné lion</code></td><td>les mêmes dessins :
l'ordre, la virgule et les majuscules ne comptent pas.</td></tr>
</table>
)HTML");
}

} // namespace

// Returns all help pages as a new vector on each call. Nothing is cached, so every call rebuilds
// every QString from the literals. This is the only function here with external linkage, because
// the unnamed namespace keeps the builders inside this translation unit.
std::vector<HelpPage> helpPages()
{
    // Callers receive the pages in the order listed here, start page first and examples page last;
    // the order does not follow the links between pages. A new page needs both a builder above and
    // an entry here. Nothing in this list checks that file names are distinct, so two builders
    // sharing a name would both be returned.
    return {startPage(),           listsPage(),    simpleSearchPage(), assistantPage(),
            languagePage(),        classesPage(),  armorialsPage(),    resultsPage(),
            generalArmorialPage(), drawingsPage(), dictionaryPage(),   examplesPage()};
}

} // namespace armorist::content
