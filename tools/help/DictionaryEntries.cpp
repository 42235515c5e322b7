/*
 * Defines the heraldic dictionary as one constant table of DictionaryEntry records and returns it
 * read-only from dictionaryEntries(). Every field is a QStringView over a UTF-16 string literal,
 * so the table owns no memory, needs no setup before the first call, and its views stay valid for
 * the whole run. The theme field of each entry holds one of the named theme views declared first,
 * so each theme's label text exists once and all of that theme's entries share it. Entries are
 * grouped by theme under marker comments, but neither the groups nor the entries within a group
 * are alphabetical, so callers that need sorted order must sort the entries themselves.
 */
#include "help/Dictionary.h"

namespace armorist::content {

namespace {

// Label for the basic vocabulary: parts of the shield (Abîme, Nombril, Flanc), the rules (Règle
// des émaux, Enquerre) and the class names Métal, Couleur, Fourrure and Émail, whose individual
// tinctures carry emaux instead. The theme labels are constexpr views on char16_t literals, which
// lets the constant table below refer to them and keeps them alive for the whole program. Changing
// the text here renames the theme for every entry that uses the constant.
constexpr QStringView general = u"Termes généraux";
// Label for the tinctures themselves and the furs built from them, Or through Vairé. Within this
// block the order runs metals, then colours, then furs, not alphabetical order, so Or comes before
// Argent.
constexpr QStringView emaux = u"Émaux";
// Label for divisions of the field: the simple partitions (Parti, Coupé, Écartelé), the repeated
// ones (Fascé, Palé, Échiqueté, Fuselé) and the field patterns Fretté and Papelonné. The pieces
// these are named after, such as Fasce and Pal, carry honorables; only the divided-field forms use
// this label.
constexpr QStringView partitions = u"Partitions et rebattements";
// Label for the honourable ordinaries and the larger geometric pieces, Chef through Trescheur. It
// also covers Canton, Franc-quartier, Pile, Giron and Écusson. The plain Croix entry carries this
// label rather than croix, which holds only the cross variants.
constexpr QStringView honorables = u"Pièces honorables";
// Label for reduced versions of the ordinaries (Burelle, Cotice, Chevronnel) and for the small
// geometric charges. These include roundels such as Besant and Tourteau, lozenge forms such as
// Losange, Fusée, Macle and Rustre, and also Billette, Annelet, Frette and Anille.
constexpr QStringView diminuees = u"Pièces diminuées et figures géométriques";
// Label for edge lines of pieces (Ondé, Engrêlé, Denché, Crénelé) and for modifiers of a piece's
// extent or placement. Those modifiers are Alésé, Abaissé, Haussé and Retrait, plus Cousu, which
// relaxes the tincture rule described under Règle des émaux.
constexpr QStringView lignes = u"Lignes et formes des pièces";
// Label for beasts, birds, fish and fabulous creatures, and also for human figures and body parts.
// Tête de Maure, Main, Dextrochère and Cœur carry this label, as do Coquille and Abeille.
constexpr QStringView animaux = u"Animaux et figures humaines";
// Label for plants and heavenly bodies alike. Besides Fleur de lis, Rose, Arbre and Gerbe, the
// entries Étoile, Molette, Croissant, Soleil and Comète also carry this label.
constexpr QStringView vegetaux = u"Végétaux et astres";
// Label for man-made charges and buildings, Tour through Roc d'échiquier. Tour sits here, while
// its attributes Maçonné and Ajouré carry attitudes and Crénelé carries lignes, so the entries
// that describe one figure span three themes.
constexpr QStringView objets = u"Objets et édifices";
// Label for the named cross variants, Croix pattée through Croisette. The plain Croix entry and
// Sautoir carry honorables, so this theme holds the variants without the base cross.
constexpr QStringView croix = u"Croix";
// Label for postures of creatures (Rampant, Passant, Contourné) and for tincture or shape
// attributes attached to a figure. Armé, Lampassé, Becqué, Membré, Onglé, Maçonné, Ajouré, Sommé
// and Renversé all carry it. Couronné sits here, while Couronne sits under ornements.
constexpr QStringView attitudes = u"Attitudes et attributs";
// Label for placement and arrangement words (En chef, En pal, Deux et un, Accompagné, Cantonné,
// Mouvant). Terrasse also carries it, whereas Champagne, a piece across the same lower part of the
// shield, carries honorables.
constexpr QStringView positions = u"Positions et dispositions";
// Label used only by Lambel, Bâton and Péri. The general term Brisure carries general and Bordure
// carries honorables, even though their definitions describe them as cadency marks, so this theme
// does not gather every brisure in the dictionary.
constexpr QStringView brisures = u"Brisures";
// Label for what surrounds the shield: crest, helm, supporters, motto, mantle, collars, the
// coronets with their three named forms, and the ecclesiastical hats and insignia. Timbre, the
// word for what tops the shield, carries general rather than this label.
constexpr QStringView ornements = u"Ornements extérieurs";

// Each brace initializer fills term, theme, definition and seeAlso by position, so two swapped
// literals still compile. Long definitions are adjacent literals joined by the compiler; every
// piece before the last ends in a space, and dropping it fuses two words. seeAlso names entries
// only by exact term text: Abîme's "Écusson|Point d'honneur|Nombril" reads as three names, each
// spelled as its target's term, accents and apostrophes included. Renaming a term means editing
// every seeAlso that names it. No term may contain '|', or a reference to it would split in two.
const DictionaryEntry entries[] = {
    // Termes généraux
    {u"Abîme", general,
     u"Le centre de l'écu. Une figure posée « en abîme » occupe le cœur de l'écu sans toucher "
     u"les autres pièces ; elle est en général d'un module plus petit que d'ordinaire.",
     u"Écusson|Point d'honneur|Nombril"},
    {u"Alias", general,
     u"Mot latin (« autrement ») par lequel les armoriaux introduisent une seconde version des "
     u"armes d'une même famille, relevée dans une autre source ou portée par une autre branche.",
     u"Armorial|Brisure"},
    {u"Armes parlantes", general,
     u"Armoiries dont les figures rappellent le nom de leur possesseur, par le sens ou par le "
     u"son : un chêne pour Duchêne, des merlettes pour Merle, une tour pour Latour.",
     u"Armoiries|Meuble"},
    {u"Armoiries", general,
     u"Emblèmes en couleurs propres à une personne, à une famille ou à une collectivité, et "
     u"composés selon les règles du blason. Nées au XIIe siècle sur les boucliers des "
     u"combattants, elles sont vite devenues héréditaires et se sont répandues dans toute la "
     u"société : bourgeois, artisans, villes, corps de métiers et communautés religieuses en "
     u"portaient.",
     u"Blason|Écu|Ornements extérieurs"},
    {u"Armorial", general,
     u"Recueil d'armoiries, peint ou imprimé, ordonné par noms, par provinces, par fonctions ou "
     u"par figures. Un armorial donne le nom du titulaire, souvent sa qualité, et le "
     u"blasonnement de ses armes, parfois accompagné d'un dessin.",
     u"Armorial général|Blasonnement"},
    {u"Armorial général", general,
     u"Le grand recueil officiel ordonné par l'édit de novembre 1696, qui fit enregistrer, "
     u"moyennant un droit, les armoiries des particuliers, des communautés et des corps du "
     u"royaume. Ses registres, classés par généralités et par bureaux, donnent pour chaque "
     u"inscrit son nom, sa qualité et le blasonnement de ses armes ; des volumes de dessins "
     u"coloriés les accompagnent. Lorsque l'intéressé n'avait pas déclaré d'armes, les commis "
     u"lui en attribuaient d'office.",
     u"Armorial|Blasonnement"},
    {u"Blason", general,
     u"L'ensemble des règles qui gouvernent la composition et la description des armoiries ; "
     u"par extension, les armoiries elles-mêmes, ou leur description.",
     u"Armoiries|Blasonner|Règle des émaux"},
    {u"Blasonnement", general,
     u"La description d'armoiries écrite dans la langue du blason. Elle suffit à redessiner "
     u"l'écu sans le voir : « d'azur au chevron d'or, accompagné de trois étoiles d'argent ».",
     u"Blasonner|Blason"},
    {u"Blasonner", general,
     u"Décrire des armoiries dans la langue du blason, dans un ordre fixe : l'émail du champ, "
     u"puis la pièce principale avec son émail, puis les pièces secondaires, enfin ce qui "
     u"broche et les brisures. Le nombre précède la figure et l'émail la suit.",
     u"Blasonnement|Champ|Brochant"},
    {u"Brisure", general,
     u"Modification apportée aux armes pleines d'une famille pour distinguer une branche "
     u"cadette, un puîné ou un bâtard : ajout d'un lambel, d'une bordure, d'un bâton ou d'un "
     u"petit meuble, changement d'un émail.",
     u"Lambel|Bâton|Bordure|Plein"},
    {u"Brochant", general,
     u"Se dit d'une pièce ou d'un meuble qui passe par-dessus d'autres figures ou par-dessus "
     u"une partition, en les couvrant en partie : « un bâton de gueules brochant sur le tout ».",
     u"Sur le tout|Bâton"},
    {u"Champ", general,
     u"Le fond de l'écu, sur lequel sont posées les pièces et les meubles. Le blasonnement "
     u"commence par son émail : « d'azur à… », « de gueules à… ».",
     u"Écu|Émail|Blasonner"},
    {u"Chargé", general,
     u"Se dit d'une pièce ou d'un meuble sur lequel une autre figure est posée : « une fasce "
     u"d'or chargée de trois merlettes de sable ».",
     u"Accompagné|Brochant"},
    {u"Couleur", general,
     u"Nom des émaux sombres du blason : l'azur, les gueules, le sable, le sinople et le "
     u"pourpre. Une couleur ne doit pas être posée sur une autre couleur.",
     u"Émail|Métal|Règle des émaux"},
    {u"Dextre", general,
     u"Le côté droit de l'écu pour celui qui le porte, c'est-à-dire le côté gauche pour "
     u"celui qui le regarde. C'est le côté d'honneur, et les figures y regardent normalement.",
     u"Senestre|Contourné"},
    {u"Diapré", general,
     u"Se dit d'un champ ou d'une pièce orné d'arabesques ou de rinceaux d'un ton voisin, "
     u"simple décor qui ne compte pas dans le blasonnement des figures.",
     u"Champ"},
    {u"Écu", general,
     u"Le support des armoiries, figuré par un bouclier. L'écu dit français, presque carré et "
     u"terminé en accolade à la pointe, est la forme usuelle des armoriaux modernes ; les "
     u"femmes portent souvent leurs armes dans un écu en losange.",
     u"Champ|Losange|Armoiries"},
    {u"Émail", general,
     u"Nom générique des teintes du blason, qui se répartissent en métaux, couleurs et "
     u"fourrures. Pluriel : émaux.",
     u"Métal|Couleur|Fourrure|Hachures"},
    {u"Enquerre", general,
     u"Des armes « à enquerre » contreviennent volontairement à la règle des émaux, comme "
     u"celles du royaume de Jérusalem, une croix d'or sur champ d'argent, et invitent ainsi à "
     u"s'enquérir de la raison de cette singularité.",
     u"Règle des émaux|Cousu"},
    {u"Flanc", general,
     u"Chacune des deux parties latérales de l'écu, à dextre et à senestre, de part et "
     u"d'autre du pal.",
     u"Dextre|Senestre"},
    {u"Fourrure", general,
     u"Émail qui imite une pelleterie et associe un métal à une couleur : l'hermine, le vair "
     u"et leurs variantes. Une fourrure peut être posée sur un métal comme sur une couleur.",
     u"Hermine|Vair|Émail"},
    {u"Hachures", general,
     u"Convention graphique qui représente les émaux en noir et blanc : un pointillé pour "
     u"l'or, le blanc uni pour l'argent, des traits horizontaux pour l'azur, verticaux pour "
     u"les gueules, obliques en bande pour le sinople, obliques en barre pour le pourpre, et "
     u"un quadrillage pour le sable.",
     u"Émail|Or|Azur|Gueules"},
    {u"Héraut d'armes", general,
     u"Officier chargé au Moyen Âge de proclamer les tournois, de reconnaître les combattants "
     u"à leurs armes et d'en tenir registre. Les hérauts furent les premiers maîtres du blason "
     u"et les auteurs des plus anciens armoriaux.",
     u"Armorial|Blason"},
    {u"Métal", general,
     u"Nom des deux émaux clairs du blason, l'or et l'argent. Un métal ne doit pas être posé "
     u"sur un autre métal.",
     u"Or|Argent|Règle des émaux"},
    {u"Meuble", general,
     u"Toute figure posée sur le champ qui n'est ni une pièce honorable ni une partition : "
     u"animaux, végétaux, astres, objets, êtres humains ou fabuleux.",
     u"Pièces honorables|Semé"},
    {u"Nombril", general, u"Point de l'écu situé entre l'abîme et la pointe.",
     u"Abîme|Point d'honneur"},
    {u"Ombre", general,
     u"Figure dont on ne dessine que le contour, d'un trait léger, laissant voir le champ au "
     u"travers : « une ombre de lion ».",
     u"Meuble"},
    {u"Pièces honorables", general,
     u"Les figures géométriques principales du blason, tracées de lignes droites ou de lignes "
     u"de partition, qui touchent les bords de l'écu et en occupent en principe le tiers : le "
     u"chef, la fasce, le pal, la bande, la barre, la croix, le sautoir, le chevron, la "
     u"bordure, et selon les auteurs l'orle, le pairle ou le franc-quartier.",
     u"Chef|Fasce|Pal|Bande|Croix|Sautoir|Chevron"},
    {u"Plein", general,
     u"Des armes pleines sont portées sans brisure, par l'aîné, chef de nom et d'armes. On dit "
     u"aussi d'un écu d'un seul émail, sans aucune figure, qu'il porte « de gueules plein ».",
     u"Brisure"},
    {u"Point d'honneur", general, u"Point de l'écu situé au milieu, entre le centre et le chef.",
     u"Abîme|Nombril"},
    {u"Pointe", general,
     u"La partie inférieure de l'écu. C'est aussi une pièce triangulaire mouvant du bas de "
     u"l'écu, la pointe en haut.",
     u"En pointe|Pile|Champagne"},
    {u"Quartier", general,
     u"Chacune des divisions d'un écu écartelé ou d'un écu divisé en plusieurs parties. On les "
     u"compte de dextre à senestre et du chef vers la pointe.",
     u"Écartelé|Franc-quartier"},
    {u"Règle des émaux", general,
     u"Règle fondamentale du blason : on ne pose pas métal sur métal, ni couleur sur couleur. "
     u"Les fourrures, les figures au naturel et les pièces brochantes y échappent ; les armes "
     u"qui l'enfreignent volontairement sont dites à enquerre.",
     u"Métal|Couleur|Enquerre|Cousu"},
    {u"Semé", general,
     u"Champ ou pièce couvert de petits meubles en nombre indéterminé, dont certains sont "
     u"coupés par les bords : « d'azur semé de fleurs de lis d'or ». On dit aussi « sans "
     u"nombre ». Des dérivés désignent les semés les plus fréquents : billeté, besanté, "
     u"fleurdelisé, croiseté.",
     u"Meuble|Billette|Besant"},
    {u"Senestre", general,
     u"Le côté gauche de l'écu pour celui qui le porte, c'est-à-dire le côté droit pour celui "
     u"qui le regarde.",
     u"Dextre|Contourné"},
    {u"Sur le tout", general,
     u"Se dit d'un écusson posé au centre d'un écu écartelé, par-dessus les quartiers ; il "
     u"porte souvent les armes propres de la famille. « Sur le tout du tout » désigne un "
     u"second écusson posé sur le premier.",
     u"Écusson|Écartelé|Brochant"},
    {u"Timbre", general,
     u"Ce qui surmonte l'écu, le heaume ou la couronne ; un écu ainsi surmonté est dit timbré.",
     u"Heaume|Couronne|Cimier"},
    {u"Au naturel", general,
     u"Se dit d'une figure représentée avec ses couleurs réelles et non avec un émail "
     u"héraldique : un arbre, un cerf, une tour au naturel. Elle échappe à la règle des "
     u"émaux.",
     u"Carnation|Règle des émaux"},

    // Émaux
    {u"Or", emaux,
     u"Métal jaune, figuré en gravure par un pointillé. C'est le plus noble des émaux.",
     u"Métal|Argent|Hachures"},
    {u"Argent", emaux,
     u"Métal blanc, laissé uni en gravure et peint en blanc ou en gris très clair.", u"Métal|Or"},
    {u"Azur", emaux,
     u"Couleur bleue, figurée en gravure par des traits horizontaux. Le champ d'azur est le "
     u"plus fréquent des armoiries françaises.",
     u"Couleur|Hachures"},
    {u"Gueules", emaux,
     u"Couleur rouge, figurée par des traits verticaux. Le mot garde toujours la forme du "
     u"pluriel : « de gueules ».",
     u"Couleur|Hachures"},
    {u"Sable", emaux, u"Couleur noire, figurée par des traits horizontaux et verticaux croisés.",
     u"Couleur|Hachures"},
    {u"Sinople", emaux,
     u"Couleur verte, figurée par des traits obliques dans le sens de la bande, de l'angle "
     u"dextre du chef vers l'angle senestre de la pointe.",
     u"Couleur|Hachures"},
    {u"Pourpre", emaux,
     u"Couleur violette tirant sur le lie-de-vin, figurée par des traits obliques dans le "
     u"sens de la barre. Rare, elle est parfois regardée comme un émail neutre, à la fois "
     u"métal et couleur.",
     u"Couleur"},
    {u"Orangé", emaux,
     u"Couleur rare, d'un orange tirant sur le brun, qu'on appelle aussi tanné ; la langue "
     u"française du blason l'emploie très peu.",
     u"Couleur"},
    {u"Carnation", emaux,
     u"Couleur de la chair, employée pour les parties nues du corps humain : visage, mains, "
     u"bras.",
     u"Au naturel|Main"},
    {u"Acier", emaux,
     u"Gris bleuté que quelques armoriaux emploient pour les armes et armures de métal poli "
     u"plutôt que de les dire d'argent.",
     u"Épée|Argent"},
    {u"Hermine", emaux,
     u"Fourrure d'argent semée de mouchetures de sable. Au pluriel, « trois hermines » désigne "
     u"des mouchetures isolées employées comme meubles. L'hermine plein est l'écu du duché de "
     u"Bretagne.",
     u"Moucheture|Contre-hermine|Fourrure"},
    {u"Contre-hermine", emaux,
     u"Fourrure inverse de l'hermine : un champ de sable semé de mouchetures d'argent.",
     u"Hermine|Fourrure"},
    {u"Moucheture", emaux,
     u"Petite figure de sable en forme de queue d'hermine, faite de trois points et d'une "
     u"pointe élargie, qui sème l'hermine. Employée seule, elle devient un meuble.",
     u"Hermine"},
    {u"Vair", emaux,
     u"Fourrure faite de petites pièces en forme de cloches, alternativement d'argent et "
     u"d'azur, rangées en lignes horizontales, les pièces d'un émail ayant la pointe vers le "
     u"chef et celles de l'autre la pointe vers la pointe.",
     u"Contre-vair|Vairé|Fourrure"},
    {u"Contre-vair", emaux,
     u"Vair dont les pièces de même émail se touchent par leur base d'une rangée à l'autre, "
     u"au lieu d'être décalées.",
     u"Vair"},
    {u"Vairé", emaux,
     u"Se dit d'un vair fait d'autres émaux que l'argent et l'azur, qu'on nomme alors : "
     u"« vairé d'or et de gueules ».",
     u"Vair"},

    // Partitions et rebattements
    {u"Parti", partitions,
     u"Écu divisé verticalement, par le milieu, en deux parties égales d'émaux différents.",
     u"Coupé|Écartelé|Mi-parti"},
    {u"Coupé", partitions,
     u"Écu divisé horizontalement, par le milieu, en deux parties égales. Se dit aussi d'une "
     u"tête ou d'un membre d'animal tranché net, sans lambeaux.",
     u"Parti|Arraché"},
    {u"Tranché", partitions,
     u"Écu divisé en deux par une ligne oblique allant de l'angle dextre du chef à l'angle "
     u"senestre de la pointe, dans le sens de la bande.",
     u"Taillé|Bande"},
    {u"Taillé", partitions,
     u"Écu divisé en deux par une ligne oblique allant de l'angle senestre du chef à l'angle "
     u"dextre de la pointe, dans le sens de la barre.",
     u"Tranché|Barre"},
    {u"Écartelé", partitions,
     u"Écu divisé en quatre quartiers par un parti et un coupé. Le premier et le quatrième "
     u"quartier portent souvent les mêmes armes, le deuxième et le troisième d'autres armes, "
     u"pour marquer une alliance ou une succession.",
     u"Quartier|Écartelé en sautoir|Contre-écartelé|Sur le tout"},
    {u"Écartelé en sautoir", partitions,
     u"Écu divisé en quatre par un tranché et un taillé ; les quartiers sont alors en chef, "
     u"aux flancs et en pointe.",
     u"Écartelé|Sautoir"},
    {u"Contre-écartelé", partitions,
     u"Se dit d'un quartier lui-même écartelé, à l'intérieur d'un écu écartelé.", u"Écartelé"},
    {u"Mi-parti", partitions,
     u"Ancienne manière d'unir deux armoiries en un seul écu parti, chacune n'y montrant que "
     u"sa moitié.",
     u"Parti"},
    {u"Tiercé", partitions,
     u"Écu divisé en trois parties égales d'émaux différents, en pal, en fasce, en bande, en "
     u"barre ou en pairle ; le sens de la division doit être exprimé.",
     u"Pairle|Parti|Coupé"},
    {u"Gironné", partitions,
     u"Écu divisé en huit triangles, ou girons, d'émaux alternés, par un écartelé et un "
     u"écartelé en sautoir ; on précise le nombre de girons quand il diffère de huit.",
     u"Giron|Écartelé en sautoir"},
    {u"Fascé", partitions,
     u"Champ divisé horizontalement en un nombre pair de bandes égales d'émaux alternés, six "
     u"le plus souvent ; on précise « fascé de huit pièces » quand le nombre diffère.",
     u"Fasce|Burelé"},
    {u"Burelé", partitions,
     u"Fascé de dix pièces ou davantage, dont les divisions sont alors des burelles.",
     u"Fascé|Burelle"},
    {u"Palé", partitions,
     u"Champ divisé verticalement en pals égaux d'émaux alternés, six ordinairement.",
     u"Pal|Vergeté"},
    {u"Vergeté", partitions, u"Palé de dix pièces ou davantage.", u"Palé|Vergette"},
    {u"Bandé", partitions,
     u"Champ divisé dans le sens de la bande en parties égales d'émaux alternés, six "
     u"ordinairement.",
     u"Bande|Coticé"},
    {u"Coticé", partitions,
     u"Bandé de dix pièces ou davantage, dont les divisions sont des cotices.", u"Bandé|Cotice"},
    {u"Barré", partitions,
     u"Champ divisé dans le sens de la barre en parties égales d'émaux alternés.", u"Barre|Bandé"},
    {u"Chevronné", partitions, u"Champ divisé en chevrons emboîtés d'émaux alternés.", u"Chevron"},
    {u"Échiqueté", partitions,
     u"Champ divisé en carrés d'émaux alternés, comme un échiquier. On compte les rangées, ou "
     u"tires ; six tires de six carrés sont l'usage et n'ont pas à être dites.",
     u"Équipollé|Losangé"},
    {u"Équipollé", partitions,
     u"Échiqueté de neuf carrés seulement, cinq d'un émail et quatre de l'autre, qu'on "
     u"blasonne « cinq points d'or équipollés à quatre d'azur ».",
     u"Échiqueté"},
    {u"Losangé", partitions,
     u"Champ divisé en losanges d'émaux alternés par des lignes obliques qui se croisent.",
     u"Losange|Fuselé"},
    {u"Fuselé", partitions,
     u"Champ divisé en fusées, losanges étroits et allongés, d'émaux alternés.", u"Fusée|Losangé"},
    {u"Fretté", partitions,
     u"Champ couvert de bâtons étroits entrecroisés dans le sens de la bande et de la barre, "
     u"entrelacés, qui laissent voir le champ entre eux.",
     u"Frette"},
    {u"Papelonné", partitions,
     u"Champ couvert d'écailles disposées en rangées comme celles d'un poisson, la partie "
     u"arrondie vers la pointe.",
     u"Champ"},
    {u"Chapé", partitions,
     u"Champ divisé par deux lignes partant du milieu du chef vers les deux angles de la "
     u"pointe, comme une chape ouverte ; les deux parties latérales sont d'un autre émail que "
     u"le centre.",
     u"Chaussé"},
    {u"Chaussé", partitions,
     u"L'inverse du chapé : deux lignes partent du milieu de la pointe vers les deux angles du "
     u"chef.",
     u"Chapé"},
    {u"Émanché", partitions,
     u"Partition dont les deux émaux s'enclavent l'un dans l'autre par de longues pointes "
     u"triangulaires, en pal ou en fasce.",
     u"Denché"},

    // Pièces honorables
    {u"Chef", honorables,
     u"Pièce honorable qui occupe le tiers supérieur de l'écu. Il est souvent chargé de meubles "
     u"et, d'un émail contraire au champ, peut être dit cousu.",
     u"Champagne|Cousu|Pièces honorables"},
    {u"Fasce", honorables,
     u"Pièce honorable horizontale qui occupe le tiers central de la hauteur de l'écu. "
     u"Plusieurs fasces réduites sont des burelles, des jumelles ou des divises.",
     u"Fascé|Burelle|Divise|Jumelles"},
    {u"Pal", honorables,
     u"Pièce honorable verticale, posée au milieu de l'écu, de la largeur d'un tiers de "
     u"celui-ci.",
     u"Palé|Vergette|En pal"},
    {u"Bande", honorables,
     u"Pièce honorable posée en diagonale de l'angle dextre du chef à l'angle senestre de la "
     u"pointe.",
     u"Barre|Cotice|En bande"},
    {u"Barre", honorables,
     u"Pièce honorable posée en diagonale de l'angle senestre du chef à l'angle dextre de la "
     u"pointe, l'inverse de la bande.",
     u"Bande|Traverse|En barre"},
    {u"Croix", honorables,
     u"Pièce honorable formée d'un pal et d'une fasce qui se croisent au centre de l'écu. Ses "
     u"formes sont nombreuses : pattée, ancrée, potencée, fleurdelisée, pommetée, vidée…",
     u"Croix pattée|Croix ancrée|Croisette|Sautoir|Cantonné"},
    {u"Sautoir", honorables,
     u"Croix en forme d'X, faite d'une bande et d'une barre qui se croisent ; c'est la croix de "
     u"saint André.",
     u"Croix|En sautoir|Écartelé en sautoir"},
    {u"Chevron", honorables,
     u"Pièce honorable en forme de compas ouvert, la pointe vers le chef, les branches "
     u"touchant les bords de l'écu. Très fréquent dans les armoiries françaises, il est souvent "
     u"accompagné de trois meubles, deux en chef et un en pointe.",
     u"Chevronnel|Chevronné|Accompagné"},
    {u"Bordure", honorables,
     u"Pièce qui longe tout le pourtour de l'écu, d'une largeur d'un sixième environ. C'est "
     u"aussi l'une des brisures les plus usitées.",
     u"Orle|Brisure"},
    {u"Orle", honorables,
     u"Bordure étroite détachée des bords de l'écu, dont elle suit le contour à distance. Des "
     u"meubles posés « en orle » sont rangés le long de ce contour.",
     u"Bordure|En orle|Trescheur"},
    {u"Canton", honorables,
     u"Carré posé à l'un des angles du chef, le plus souvent à dextre, plus petit que le "
     u"franc-quartier. Les quatre espaces laissés vides par une croix sont aussi des cantons.",
     u"Franc-quartier|Cantonné"},
    {u"Franc-quartier", honorables,
     u"Le quart de l'écu, à l'angle dextre du chef, d'un émail différent du champ.",
     u"Canton|Quartier"},
    {u"Pairle", honorables,
     u"Pièce en forme d'Y, faite de la moitié supérieure d'un sautoir et de la moitié "
     u"inférieure d'un pal.",
     u"Tiercé|Sautoir"},
    {u"Champagne", honorables, u"Pièce qui occupe le tiers inférieur de l'écu, l'inverse du chef.",
     u"Chef|Terrasse"},
    {u"Pile", honorables,
     u"Pièce triangulaire mouvant du chef, dont la pointe descend vers la pointe de l'écu.",
     u"Pointe|Giron"},
    {u"Giron", honorables,
     u"Triangle dont un côté s'appuie sur un bord de l'écu et dont la pointe touche le centre. "
     u"Huit girons d'émaux alternés forment le gironné.",
     u"Gironné"},
    {u"Écusson", honorables,
     u"Petit écu posé comme une pièce, souvent en abîme. Il peut porter des armes propres et "
     u"se place alors sur le tout.",
     u"Abîme|Sur le tout"},
    {u"Trescheur", honorables,
     u"Orle très étroit, souvent double et fleuronné de fleurs de lis alternées à l'intérieur "
     u"et à l'extérieur, comme dans les armes d'Écosse.",
     u"Orle|Fleur de lis"},

    // Pièces diminuées et figures géométriques
    {u"Burelle", diminuees,
     u"Fasce réduite, d'une largeur moindre que la moitié de la fasce ; on les trouve par "
     u"nombre pair.",
     u"Fasce|Burelé"},
    {u"Divise", diminuees,
     u"Fasce diminuée de moitié au moins, souvent placée juste sous un chef, qu'elle semble "
     u"soutenir.",
     u"Fasce|Chef"},
    {u"Jumelles", diminuees,
     u"Deux burelles parallèles et rapprochées, qu'on compte par paires ; trois rapprochées "
     u"sont des tierces.",
     u"Burelle|Fasce"},
    {u"Vergette", diminuees, u"Pal très diminué ; un champ couvert de vergettes est vergeté.",
     u"Pal|Vergeté"},
    {u"Cotice", diminuees,
     u"Bande diminuée de largeur. Raccourcie de façon à ne pas toucher les bords, elle devient "
     u"un bâton.",
     u"Bande|Bâton|Coticé"},
    {u"Traverse", diminuees, u"Barre diminuée de largeur, pendant de la cotice pour la bande.",
     u"Barre|Cotice"},
    {u"Chevronnel", diminuees,
     u"Chevron diminué de largeur, employé quand plusieurs chevrons sont posés ensemble.",
     u"Chevron"},
    {u"Filet", diminuees,
     u"Pièce très étroite, réduite à un trait, qui peut prendre la place d'une bordure, d'une "
     u"croix ou d'une bande.",
     u"Bordure|Cotice"},
    {u"Besant", diminuees,
     u"Disque plein de métal, or ou argent, qui rappelle les pièces de monnaie byzantines. Un "
     u"champ semé de besants est besanté.",
     u"Tourteau|Besant-tourteau"},
    {u"Tourteau", diminuees,
     u"Disque plein de couleur ; il se distingue du besant, toujours de métal.",
     u"Besant|Besant-tourteau"},
    {u"Besant-tourteau", diminuees,
     u"Disque partagé, moitié de métal et moitié de couleur, parti ou coupé.", u"Besant|Tourteau"},
    {u"Annelet", diminuees, u"Petit anneau, vide en son centre, laissant voir le champ.",
     u"Besant|Macle"},
    {u"Billette", diminuees,
     u"Petit rectangle posé debout, plus haut que large. Un champ semé de billettes est "
     u"billeté.",
     u"Semé"},
    {u"Losange", diminuees,
     u"Figure en forme de carreau, posée sur une pointe. Un écu en losange est la forme où "
     u"l'on présente souvent les armes des femmes.",
     u"Fusée|Macle|Rustre|Losangé"},
    {u"Fusée", diminuees,
     u"Losange étroit et allongé, en forme de fuseau. Plusieurs fusées accolées en fasce sont "
     u"fréquentes.",
     u"Losange|Fuselé"},
    {u"Macle", diminuees, u"Losange évidé en losange, qui laisse voir le champ au travers.",
     u"Losange|Rustre"},
    {u"Rustre", diminuees, u"Losange percé en rond en son centre.", u"Losange|Macle"},
    {u"Frette", diminuees,
     u"Figure faite de deux bâtons passés en sautoir et entrelacés avec un losange (ou "
     u"mascle) vide ; répétée, elle donne le fretté.",
     u"Fretté"},
    {u"Anille", diminuees,
     u"Fer de moulin, pièce de fer fixée au centre d'une meule, dessinée comme deux crochets "
     u"adossés et réunis.",
     u"Meuble"},

    // Lignes et formes des pièces
    {u"Ondé", lignes,
     u"Se dit d'une pièce ou d'une partition dont les bords forment des ondulations "
     u"régulières, comme des vagues : « une fasce ondée ».",
     u"Nébulé|Engrêlé"},
    {u"Engrêlé", lignes,
     u"Se dit d'une pièce bordée de petites dents arrondies en demi-cercle, les pointes "
     u"tournées vers l'extérieur.",
     u"Ondé|Denché"},
    {u"Denché", lignes, u"Se dit d'une pièce bordée de dents triangulaires assez grandes.",
     u"Dentelé|Engrêlé|Vivré"},
    {u"Dentelé", lignes,
     u"Se dit d'une pièce bordée de petites dents fines et nombreuses, plus menues que celles "
     u"du denché.",
     u"Denché"},
    {u"Crénelé", lignes,
     u"Se dit d'une pièce dont le bord supérieur porte des créneaux, comme le sommet d'une "
     u"muraille ; une tour est crénelée de nature.",
     u"Bretessé|Tour"},
    {u"Bretessé", lignes,
     u"Se dit d'une pièce crénelée sur ses deux bords, les créneaux se répondant.", u"Crénelé"},
    {u"Vivré", lignes,
     u"Se dit d'une pièce dont le bord forme des dents en zigzag à angles droits, comme des "
     u"marches.",
     u"Denché"},
    {u"Nébulé", lignes,
     u"Se dit d'un bord formé de courbes sinueuses imbriquées qui imitent les nuages.", u"Ondé"},
    {u"Componé", lignes,
     u"Se dit d'une pièce étroite (bordure, bande, bâton) divisée en segments égaux, ou "
     u"compons, d'émaux alternés.",
     u"Bordure|Bâton"},
    {u"Alésé", lignes,
     u"Se dit d'une pièce honorable raccourcie qui ne touche pas les bords de l'écu : une "
     u"croix alésée, une fasce alésée.",
     u"Péri|Croix"},
    {u"Abaissé", lignes,
     u"Se dit d'une pièce placée plus bas que sa position ordinaire, par exemple une fasce ou "
     u"un chevron sous un chef.",
     u"Haussé"},
    {u"Haussé", lignes, u"Se dit d'une pièce placée plus haut que sa position ordinaire.",
     u"Abaissé"},
    {u"Cousu", lignes,
     u"Se dit d'un chef, ou d'une autre pièce, de métal sur métal ou de couleur sur couleur, "
     u"regardé comme cousu au champ et non posé dessus, ce qui excuse l'entorse à la règle des "
     u"émaux.",
     u"Chef|Règle des émaux"},
    {u"Retrait", lignes,
     u"Se dit d'une pièce qui ne touche que l'un des bords de l'écu : un pal retrait mouvant "
     u"du chef s'arrête avant la pointe.",
     u"Alésé|Mouvant"},

    // Animaux et figures humaines
    {u"Lion", animaux,
     u"Fauve représenté de profil, dressé sur ses pattes de derrière, la patte antérieure "
     u"dextre levée et la queue relevée, la tête de profil. Cette attitude, dite rampante, est "
     u"la sienne et ne s'exprime pas. C'est l'animal le plus fréquent des armoiries.",
     u"Rampant|Léopard|Lion léopardé|Armé|Lampassé"},
    {u"Léopard", animaux,
     u"Fauve représenté passant, la tête de face, montrant les deux yeux. En blason français "
     u"c'est l'attitude, non l'espèce, qui distingue le léopard du lion.",
     u"Lion|Léopard lionné|Passant"},
    {u"Lion léopardé", animaux,
     u"Lion représenté passant, comme le léopard, mais la tête de profil.", u"Lion|Léopard"},
    {u"Léopard lionné", animaux, u"Léopard dressé comme le lion rampant, la tête toujours de face.",
     u"Léopard|Lion"},
    {u"Aigle", animaux,
     u"Oiseau représenté de face, les ailes étendues, la tête tournée à dextre et les pattes "
     u"écartées. En blason le mot est féminin : « une aigle ».",
     u"Éployé|Alérion|Aiglette|Becqué|Membré"},
    {u"Aiglette", animaux,
     u"Petite aigle, nom qu'on donne aux aigles quand plusieurs sont posées dans l'écu.", u"Aigle"},
    {u"Alérion", animaux,
     u"Petite aigle représentée sans bec ni pattes, les ailes étendues ; trois alérions sur une "
     u"bande forment les armes de Lorraine.",
     u"Aigle|Merlette"},
    {u"Merlette", animaux,
     u"Petit oiseau de profil, sans bec ni pattes, souvent par trois, par six ou posé en orle.",
     u"Alérion|Armes parlantes"},
    {u"Cygne", animaux,
     u"Oiseau de profil, au long cou courbé, le plus souvent d'argent, nageant ou posé sur une "
     u"terrasse.",
     u"Becqué|Membré"},
    {u"Coq", animaux,
     u"Oiseau de profil, la queue relevée. On le dit crêté et barbé de l'émail de sa crête et "
     u"de ses barbillons, hardi quand il lève une patte.",
     u"Becqué|Membré"},
    {u"Corbeau", animaux,
     u"Oiseau de profil, ordinairement de sable, au bec fort ; on le nomme aussi corneille.",
     u"Merlette"},
    {u"Colombe", animaux,
     u"Oiseau de profil, le plus souvent d'argent, qui tient parfois un rameau d'olivier dans "
     u"son bec ; figure du Saint-Esprit quand elle descend, les ailes ouvertes.",
     u"Essorant"},
    {u"Pélican", animaux,
     u"Oiseau de profil sur son nid, qui se perce la poitrine pour nourrir ses petits de son "
     u"sang : on le dit « dans sa piété », la piété désignant les gouttes de sang.",
     u"Meuble"},
    {u"Paon", animaux,
     u"Oiseau qu'on représente de face faisant la roue, ou de profil ; on le dit « rouant » "
     u"quand il étale sa queue.",
     u"Meuble"},
    {u"Cerf", animaux,
     u"Animal représenté de profil, passant ou courant. On le dit ramé de l'émail de ses bois "
     u"et onglé de celui de ses sabots.",
     u"Massacre|Ramé|Onglé"},
    {u"Massacre", animaux,
     u"Ramure de cerf attachée à un fragment du crâne, vue de face, sans le reste de la tête.",
     u"Cerf|Rencontre"},
    {u"Rencontre", animaux,
     u"Tête d'animal vue de face, sans le cou : rencontre de bœuf, de bélier, de cerf.",
     u"Massacre|Hure"},
    {u"Sanglier", animaux,
     u"Animal de profil, passant ; on le dit défendu de l'émail de ses défenses.", u"Hure|Défendu"},
    {u"Hure", animaux,
     u"Tête coupée de sanglier, représentée de profil ; se dit aussi de la tête de quelques "
     u"poissons.",
     u"Sanglier|Rencontre"},
    {u"Lévrier", animaux,
     u"Chien de chasse au corps élancé, souvent colleté, c'est-à-dire portant un collier, "
     u"passant ou courant.",
     u"Colleté"},
    {u"Loup", animaux,
     u"Représenté de profil, passant ; on le dit ravissant quand il est dressé et emporte une "
     u"proie.",
     u"Passant"},
    {u"Griffon", animaux,
     u"Animal fabuleux qui a la tête, les ailes et les pattes antérieures de l'aigle et le "
     u"corps, les pattes de derrière et la queue du lion. Il est rampant comme ce dernier.",
     u"Lion|Aigle|Supports"},
    {u"Licorne", animaux,
     u"Animal fabuleux semblable à un cheval, qui porte au milieu du front une longue corne "
     u"torse, une barbe de bouc et des pieds fourchus.",
     u"Supports"},
    {u"Dragon", animaux,
     u"Animal fabuleux à corps de serpent écailleux, muni de pattes griffues, d'ailes de "
     u"chauve-souris et d'une queue terminée en dard.",
     u"Guivre|Griffon"},
    {u"Guivre", animaux,
     u"Grand serpent ondoyant posé en pal, qui dévore un enfant, comme dans les armes de Milan. "
     u"On dit aussi bisse.",
     u"Dragon"},
    {u"Salamandre", animaux,
     u"Sorte de lézard représenté au milieu des flammes, réputé y vivre sans se consumer ; "
     u"emblème du roi François Ier.",
     u"Meuble"},
    {u"Dauphin", animaux,
     u"Poisson courbé en arc, de profil, la tête à dextre. On le dit pâmé quand il a la "
     u"bouche ouverte et l'œil fermé, comme mourant.",
     u"Bar"},
    {u"Bar", animaux, u"Poisson représenté courbé, le plus souvent par deux et adossés.",
     u"Dauphin|Adossés"},
    {u"Coquille", animaux,
     u"Coquille Saint-Jacques vue par le dos, insigne des pèlerins de Compostelle. Vue par "
     u"l'intérieur, elle est dite « vannet ».",
     u"Meuble"},
    {u"Abeille", animaux,
     u"Insecte représenté vu de dessus, les ailes ouvertes, montant vers le chef.", u"Meuble"},
    {u"Tête de Maure", animaux,
     u"Tête d'homme noir représentée de profil, souvent tortillée, c'est-à-dire ceinte d'un "
     u"bandeau d'argent.",
     u"Tortillé"},
    {u"Main", animaux,
     u"Main ouverte et dressée, montrant la paume ; on précise dextre ou senestre. Elle est "
     u"souvent de carnation.",
     u"Dextrochère|Carnation"},
    {u"Dextrochère", animaux,
     u"Bras droit mouvant du flanc senestre de l'écu, nu, vêtu ou armé, tenant souvent une "
     u"épée ou un autre objet.",
     u"Main|Mouvant"},
    {u"Cœur", animaux,
     u"Cœur humain stylisé, le plus souvent de gueules, parfois enflammé ou percé d'une flèche.",
     u"Meuble"},

    // Végétaux et astres
    {u"Fleur de lis", vegetaux,
     u"Fleur stylisée faite de trois pétales réunis par une bande, dont le central est dressé. "
     u"Les rois de France portaient d'azur à trois fleurs de lis d'or. On écrit aussi lys.",
     u"Semé|Croix fleurdelisée"},
    {u"Rose", vegetaux,
     u"Fleur vue de face, épanouie, à cinq pétales, sans tige. On la dit boutonnée de "
     u"l'émail de son cœur et pointée de celui des pointes qui paraissent entre ses pétales.",
     u"Quintefeuille"},
    {u"Quintefeuille", vegetaux,
     u"Fleur à cinq pétales arrondis, percée en son centre ; elle diffère de la rose par "
     u"l'absence de pointes et de bouton.",
     u"Rose|Trèfle"},
    {u"Trèfle", vegetaux, u"Feuille à trois lobes arrondis, avec une courte queue.",
     u"Croix tréflée|Quintefeuille"},
    {u"Arbre", vegetaux,
     u"Arbre dessiné avec son tronc et son feuillage ; on le dit arraché quand ses racines "
     u"paraissent et terrassé quand il pousse sur une terrasse.",
     u"Chêne|Pin|Arraché|Terrasse"},
    {u"Chêne", vegetaux,
     u"Arbre reconnaissable à ses feuilles lobées et à ses glands ; on le dit englanté de "
     u"l'émail de ceux-ci.",
     u"Arbre|Feuillé"},
    {u"Pin", vegetaux, u"Arbre au feuillage en aiguilles, souvent fruité de ses pommes.",
     u"Arbre|Feuillé"},
    {u"Épi", vegetaux, u"Épi de blé avec sa tige et sa barbe, souvent par trois.", u"Gerbe"},
    {u"Gerbe", vegetaux,
     u"Faisceau d'épis de blé lié par le milieu ; on la dit liée de l'émail de son lien.", u"Épi"},
    {u"Étoile", vegetaux,
     u"Astre à cinq rais droits en blason français, sauf si l'on précise six ou huit rais. "
     u"Elle est pleine, à la différence de la molette.",
     u"Molette|Comète"},
    {u"Molette", vegetaux,
     u"Étoile à cinq ou six rais percée en son centre, qui figure la molette d'un éperon.",
     u"Étoile"},
    {u"Croissant", vegetaux,
     u"Lune en croissant, les pointes vers le chef ; on le dit versé les pointes en bas, "
     u"tourné vers dextre, contourné vers senestre.",
     u"Renversé|Contourné"},
    {u"Soleil", vegetaux,
     u"Disque au visage humain entouré de rayons, alternativement droits et ondoyants. Sans "
     u"visage, on le dit ombre de soleil.",
     u"Ombre|Étoile"},
    {u"Comète", vegetaux, u"Étoile pourvue d'une longue queue ondoyante, qu'on nomme sa chevelure.",
     u"Étoile"},

    // Objets et édifices
    {u"Tour", objets,
     u"Édifice rond et crénelé. On la dit maçonnée de l'émail de ses joints, ajourée de celui "
     u"de ses fenêtres, ouverte de celui de sa porte, donjonnée lorsqu'elle est surmontée de "
     u"tourelles.",
     u"Château|Maçonné|Ajouré|Crénelé"},
    {u"Château", objets,
     u"Édifice fait de tours, ordinairement deux ou trois, reliées par une courtine crénelée.",
     u"Tour|Maçonné"},
    {u"Épée", objets,
     u"Épée droite, la pointe vers le chef sauf mention contraire ; on la dit garnie de "
     u"l'émail de sa garde et de sa poignée.",
     u"Dextrochère|Acier"},
    {u"Clef", objets,
     u"Clef posée en pal, le panneton en haut et tourné à dextre. Deux clefs passées en "
     u"sautoir sont l'attribut de saint Pierre et du Saint-Siège. On écrit aussi clé.",
     u"En sautoir|Renversé"},
    {u"Ancre", objets,
     u"Ancre marine posée en pal, la traverse vers le chef ; on la dit gumenée de l'émail du "
     u"câble qui y est attaché.",
     u"Meuble"},
    {u"Cor de chasse", objets,
     u"Cor enroulé, l'embouchure à dextre ; on le dit enguiché de l'émail de son cordon "
     u"(la guiche) et virolé de celui de ses viroles.",
     u"Meuble"},
    {u"Cloche", objets,
     u"Cloche représentée de face ; on la dit bataillée de l'émail de son battant.", u"Meuble"},
    {u"Navire", objets,
     u"Vaisseau à voiles, qu'on dit équipé quand il porte ses agrès ; emblème des villes "
     u"marchandes et portuaires.",
     u"Ancre"},
    {u"Roc d'échiquier", objets,
     u"La tour du jeu d'échecs sous sa forme ancienne, un fût terminé par deux crochets "
     u"recourbés en dehors.",
     u"Tour"},

    // Croix
    {u"Croix pattée", croix,
     u"Croix dont les branches, étroites au centre, s'élargissent vers leurs extrémités.",
     u"Croix|Croix de Malte"},
    {u"Croix ancrée", croix,
     u"Croix dont chaque branche se termine par deux crochets recourbés, comme une ancre.",
     u"Croix|Ancre"},
    {u"Croix fleurdelisée", croix, u"Croix dont chaque branche se termine par une fleur de lis.",
     u"Croix|Fleur de lis|Croix fleuronnée"},
    {u"Croix fleuronnée", croix,
     u"Croix dont chaque branche se termine par un fleuron à trois feuilles.",
     u"Croix fleurdelisée|Croix tréflée"},
    {u"Croix potencée", croix,
     u"Croix dont chaque branche se termine par une traverse, en forme de T ou de potence ; "
     u"on la trouve dans les armes de Jérusalem.",
     u"Croix|Enquerre"},
    {u"Croix recroisetée", croix,
     u"Croix dont chaque branche est elle-même traversée près de son extrémité par une courte "
     u"barre.",
     u"Croix|Croisette"},
    {u"Croix tréflée", croix, u"Croix dont chaque branche se termine par un trèfle.",
     u"Trèfle|Croix fleuronnée"},
    {u"Croix pommetée", croix,
     u"Croix dont chaque branche se termine par une petite boule, ou pomme.", u"Croix de Toulouse"},
    {u"Croix vidée", croix,
     u"Croix dont on ne voit que le contour, le champ paraissant au travers.",
     u"Croix de Toulouse|Ombre"},
    {u"Croix de Malte", croix,
     u"Croix de l'ordre de Saint-Jean de Jérusalem, faite de quatre branches en V qui se "
     u"joignent par la pointe et finissent en huit pointes.",
     u"Croix pattée"},
    {u"Croix de Lorraine", croix,
     u"Croix à deux traverses, la supérieure plus courte que l'autre ; on la nomme aussi croix "
     u"patriarcale.",
     u"Croix"},
    {u"Croix de Toulouse", croix,
     u"Croix vidée, cléchée (chaque branche terminée en anneau de clef) et pommetée, qui est "
     u"celle des comtes de Toulouse et du Languedoc : de gueules à la croix de Toulouse d'or.",
     u"Croix vidée|Croix pommetée"},
    {u"Croisette", croix,
     u"Petite croix, le plus souvent en nombre ; un champ qui en est semé est croiseté.",
     u"Croix|Semé"},

    // Attitudes et attributs
    {u"Rampant", attitudes,
     u"Attitude du lion et des quadrupèdes dressés de profil sur leurs pattes de derrière, la "
     u"patte antérieure dextre levée. Pour le lion, elle ne s'exprime pas.",
     u"Lion|Passant|Saillant"},
    {u"Passant", attitudes,
     u"Se dit d'un quadrupède qui marche, une patte antérieure levée ; c'est l'attitude "
     u"naturelle du léopard.",
     u"Léopard|Rampant|Couché"},
    {u"Couché", attitudes, u"Se dit d'un quadrupède couché sur le ventre, la tête levée.",
     u"Passant"},
    {u"Saillant", attitudes,
     u"Se dit de la chèvre, du bélier et des animaux de leur espèce dressés comme pour bondir ; "
     u"c'est pour eux l'équivalent du rampant.",
     u"Rampant"},
    {u"Issant", attitudes,
     u"Se dit d'un animal dont seule la moitié supérieure paraît, sortant du bas d'une pièce "
     u"(un chef, une fasce) ou du bord de l'écu.",
     u"Naissant|Mouvant"},
    {u"Naissant", attitudes,
     u"Se dit d'un animal qui semble sortir du milieu d'une pièce ou du champ, dont on ne voit "
     u"que l'avant du corps.",
     u"Issant"},
    {u"Contourné", attitudes,
     u"Se dit d'un animal ou d'un meuble tourné vers senestre, contrairement à l'usage qui "
     u"veut que les figures regardent à dextre.",
     u"Dextre|Senestre|Affrontés"},
    {u"Affrontés", attitudes, u"Se dit de deux animaux ou de deux meubles qui se font face.",
     u"Adossés|Contourné"},
    {u"Adossés", attitudes, u"Se dit de deux animaux ou de deux meubles placés dos à dos.",
     u"Affrontés|Bar"},
    {u"Accolés", attitudes,
     u"Se dit de figures posées côte à côte et qui se touchent, et de deux écus placés l'un à "
     u"côté de l'autre, comme ceux de deux époux.",
     u"Rangé"},
    {u"Éployé", attitudes,
     u"Se dit d'un oiseau, surtout de l'aigle, aux ailes grandes ouvertes ; une aigle éployée "
     u"est souvent une aigle à deux têtes.",
     u"Aigle|Essorant"},
    {u"Essorant", attitudes, u"Se dit d'un oiseau qui prend son envol, les ailes à demi ouvertes.",
     u"Éployé"},
    {u"Armé", attitudes,
     u"Se dit des griffes et des ongles d'un animal, ou des serres d'un oiseau de proie, "
     u"lorsqu'ils sont d'un émail particulier : « armé et lampassé de gueules ».",
     u"Lampassé|Onglé"},
    {u"Lampassé", attitudes,
     u"Se dit de la langue d'un quadrupède lorsqu'elle est d'un émail particulier.", u"Armé|Lion"},
    {u"Becqué", attitudes, u"Se dit du bec d'un oiseau lorsqu'il est d'un émail particulier.",
     u"Membré|Aigle"},
    {u"Membré", attitudes,
     u"Se dit des pattes d'un oiseau lorsqu'elles sont d'un émail particulier.", u"Becqué"},
    {u"Couronné", attitudes,
     u"Se dit d'un animal ou d'une figure coiffé d'une couronne, dont on précise l'émail.",
     u"Couronne"},
    {u"Diffamé", attitudes, u"Se dit d'un lion privé de sa queue, marque ancienne d'infamie.",
     u"Morné|Lion"},
    {u"Morné", attitudes, u"Se dit d'un lion représenté sans dents, sans langue et sans griffes.",
     u"Diffamé|Armé"},
    {u"Allumé", attitudes,
     u"Se dit des yeux d'un animal d'un émail particulier, et d'un flambeau ou d'un bûcher dont "
     u"la flamme est d'un autre émail.",
     u"Meuble"},
    {u"Onglé", attitudes,
     u"Se dit des sabots ou des ongles d'un animal lorsqu'ils sont d'un émail particulier.",
     u"Armé|Cerf"},
    {u"Accorné", attitudes, u"Se dit d'un animal dont les cornes sont d'un émail particulier.",
     u"Ramé"},
    {u"Ramé", attitudes,
     u"Se dit des bois du cerf lorsqu'ils sont d'un émail particulier ; on précise parfois le "
     u"nombre de cors.",
     u"Cerf|Accorné"},
    {u"Colleté", attitudes, u"Se dit d'un animal, surtout d'un chien, qui porte un collier.",
     u"Lévrier"},
    {u"Défendu", attitudes,
     u"Se dit d'un sanglier ou d'un éléphant dont les défenses sont d'un émail particulier.",
     u"Sanglier"},
    {u"Vilené", attitudes, u"Se dit d'un animal dont le sexe est marqué d'un émail particulier.",
     u"Lion"},
    {u"Arraché", attitudes,
     u"Se dit d'un arbre ou d'une plante dont on voit les racines, et d'une tête d'animal "
     u"séparée du corps avec des lambeaux au cou.",
     u"Arbre|Coupé"},
    {u"Feuillé", attitudes,
     u"Se dit d'une plante dont les feuilles sont d'un émail particulier ; on dit de même "
     u"tigé pour la tige et fruité pour les fruits.",
     u"Arbre|Chêne"},
    {u"Maçonné", attitudes,
     u"Se dit des joints des pierres d'une tour, d'un château ou d'un mur lorsqu'ils sont "
     u"d'un émail particulier.",
     u"Tour|Château"},
    {u"Ajouré", attitudes,
     u"Se dit des fenêtres d'un édifice, ou d'une pièce percée laissant voir le champ.", u"Tour"},
    {u"Sommé", attitudes,
     u"Se dit d'une figure surmontée d'une autre qui lui est attachée : une tour sommée d'une "
     u"tourelle, un écu sommé d'une couronne.",
     u"Surmonté"},
    {u"Renversé", attitudes,
     u"Se dit d'une figure posée à l'envers de sa position ordinaire : chevron renversé, "
     u"pointe en bas ; clef renversée, panneton en bas. Pour le croissant, on dit versé.",
     u"Croissant|Chevron"},
    {u"Tortillé", attitudes, u"Se dit d'une tête de Maure ceinte d'un bandeau, le tortil.",
     u"Tête de Maure"},

    // Positions et dispositions
    {u"En chef", positions, u"Se dit d'une figure posée dans la partie haute de l'écu.",
     u"Chef|En pointe"},
    {u"En pointe", positions, u"Se dit d'une figure posée dans la partie basse de l'écu.",
     u"Pointe|En chef"},
    {u"En pal", positions,
     u"Se dit d'une figure posée verticalement, ou de plusieurs figures rangées l'une au-dessus "
     u"de l'autre suivant l'axe vertical de l'écu.",
     u"Pal"},
    {u"En fasce", positions,
     u"Se dit d'une figure posée horizontalement, ou de plusieurs figures rangées côte à côte "
     u"au milieu de l'écu.",
     u"Fasce|Rangé"},
    {u"En bande", positions,
     u"Se dit d'une figure posée obliquement dans le sens de la bande, ou de figures rangées "
     u"dans ce sens.",
     u"Bande"},
    {u"En barre", positions,
     u"Se dit d'une figure posée obliquement dans le sens de la barre, ou de figures rangées "
     u"dans ce sens.",
     u"Barre"},
    {u"En sautoir", positions,
     u"Se dit de deux figures allongées passées l'une sur l'autre en forme d'X, comme deux "
     u"clefs ou deux épées.",
     u"Sautoir|Clef"},
    {u"En orle", positions,
     u"Se dit de meubles rangés le long du bord de l'écu, suivant le tracé d'un orle.", u"Orle"},
    {u"Deux et un", positions,
     u"Disposition ordinaire de trois meubles : deux en chef, un en pointe. Elle va de soi et "
     u"les armoriaux ne l'écrivent souvent pas.",
     u"Mal ordonné"},
    {u"Mal ordonné", positions,
     u"Se dit de trois meubles posés un en chef et deux en pointe, à l'inverse de la "
     u"disposition ordinaire.",
     u"Deux et un"},
    {u"Rangé", positions,
     u"Se dit de figures posées en ligne, côte à côte ou l'une au-dessus de l'autre : « rangées "
     u"en fasce », « rangées en pal ».",
     u"En fasce|En pal"},
    {u"Accompagné", positions,
     u"Se dit d'une pièce honorable ou d'un meuble principal entouré d'autres figures qui ne le "
     u"touchent pas : « un chevron accompagné de trois étoiles ».",
     u"Cantonné|Chargé|Chevron"},
    {u"Cantonné", positions,
     u"Se dit d'une croix ou d'un sautoir dont les quatre espaces vides sont occupés par des "
     u"figures : « une croix cantonnée de quatre alérions ».",
     u"Croix|Canton"},
    {u"Adextré", positions, u"Se dit d'une figure accompagnée à sa dextre d'une autre figure.",
     u"Senestré"},
    {u"Senestré", positions, u"Se dit d'une figure accompagnée à sa senestre d'une autre figure.",
     u"Adextré"},
    {u"Surmonté", positions,
     u"Se dit d'une figure qui en a une autre au-dessus d'elle, sans la toucher.",
     u"Soutenu|Sommé"},
    {u"Soutenu", positions,
     u"Se dit d'une figure qui en a une autre au-dessous d'elle, qui semble la porter ; un chef "
     u"soutenu d'une divise en est l'exemple courant.",
     u"Surmonté|Divise"},
    {u"Mouvant", positions,
     u"Se dit d'une figure qui semble sortir du bord de l'écu, d'une pièce ou d'une partition : "
     u"un dextrochère mouvant du flanc senestre.",
     u"Issant|Dextrochère"},
    {u"Terrasse", positions,
     u"Terrain représenté en pointe de l'écu, sur lequel reposent arbres, animaux ou édifices. "
     u"Une figure qui y est posée est terrassée.",
     u"Champagne|Arbre"},

    // Brisures
    {u"Lambel", brisures,
     u"Filet horizontal garni de pendants, trois le plus souvent, placé en chef sans toucher "
     u"les bords. C'est la brisure ordinaire du fils aîné du vivant de son père ; la maison "
     u"d'Orléans la porte d'argent sur les armes de France.",
     u"Brisure"},
    {u"Bâton", brisures,
     u"Cotice raccourcie qui ne touche pas les bords de l'écu, posée en bande comme brisure de "
     u"cadet. Péri en barre, il a souvent marqué la bâtardise.",
     u"Cotice|Péri|Brisure"},
    {u"Péri", brisures,
     u"Se dit d'une pièce raccourcie posée au milieu de l'écu sans en toucher les bords, "
     u"surtout du bâton.",
     u"Bâton|Alésé"},

    // Ornements extérieurs
    {u"Ornements extérieurs", ornements,
     u"Tout ce qui accompagne l'écu sans en faire partie : timbre, cimier, lambrequins, "
     u"tenants et supports, devise et cri, manteau, colliers d'ordres, insignes de dignités. "
     u"Ils ne sont pas héréditaires au même titre que l'écu.",
     u"Cimier|Tenants|Supports|Devise"},
    {u"Cimier", ornements,
     u"Figure posée au sommet du heaume, sur le bourrelet ou dans une couronne : un animal "
     u"issant, un vol, un panache, souvent repris d'un meuble de l'écu.",
     u"Heaume|Bourrelet|Timbre"},
    {u"Heaume", ornements,
     u"Casque posé sur l'écu. Sa matière, le nombre de ses grilles et sa position, de face ou "
     u"de profil, ont servi à marquer le rang de celui qui le portait.",
     u"Timbre|Cimier|Lambrequins"},
    {u"Lambrequins", ornements,
     u"Découpures d'étoffe en forme de feuillages qui descendent du heaume de part et d'autre "
     u"de l'écu, aux émaux principaux des armes ; ils rappellent le couvre-nuque des anciens "
     u"chevaliers.",
     u"Heaume|Bourrelet"},
    {u"Bourrelet", ornements,
     u"Torsade d'étoffe aux émaux de l'écu, posée entre le heaume et le cimier ; on dit aussi "
     u"tortil.",
     u"Cimier|Lambrequins"},
    {u"Tenants", ornements,
     u"Figures humaines, anges, sauvages ou chevaliers, qui tiennent l'écu de part et d'autre.",
     u"Supports|Soutiens"},
    {u"Supports", ornements,
     u"Animaux réels ou fabuleux, lions, griffons, lévriers, licornes, qui soutiennent l'écu "
     u"de part et d'autre.",
     u"Tenants|Soutiens|Griffon|Licorne"},
    {u"Soutiens", ornements,
     u"Objets inanimés, arbres ou colonnes, qui accompagnent l'écu et semblent le porter, à la "
     u"place de tenants ou de supports.",
     u"Tenants|Supports"},
    {u"Devise", ornements,
     u"Courte sentence, souvent écrite sur un listel sous l'écu, qui exprime un idéal, une "
     u"fidélité ou joue sur le nom. Certains auteurs nomment aussi devise une fasce très "
     u"diminuée.",
     u"Listel|Cri|Divise"},
    {u"Cri", ornements,
     u"Cri de guerre ou de ralliement d'une maison, mot ou courte phrase écrite sur un listel "
     u"au-dessus du cimier.",
     u"Devise|Listel"},
    {u"Listel", ornements,
     u"Ruban déroulé, sous l'écu ou au-dessus du cimier, qui porte la devise ou le cri.",
     u"Devise|Cri"},
    {u"Couronne", ornements,
     u"Ornement posé sur l'écu qui indique le rang ou le titre : couronnes royale, ducale, de "
     u"marquis, de comte, de vicomte, tortil de baron. Employée comme meuble, elle se blasonne "
     u"avec son émail.",
     u"Couronne ducale|Couronne de comte|Tortil de baron|Couronné"},
    {u"Couronne ducale", ornements,
     u"Cercle d'or enrichi de pierreries, sommé de huit fleurons à feuilles d'ache, dont cinq "
     u"sont visibles.",
     u"Couronne"},
    {u"Couronne de comte", ornements,
     u"Cercle d'or sommé de dix-huit grosses perles, dont neuf sont visibles.", u"Couronne"},
    {u"Tortil de baron", ornements,
     u"Cercle d'or autour duquel s'enroule en bande un rang de perles.", u"Couronne"},
    {u"Manteau", ornements,
     u"Draperie doublée d'hermine, relevée de part et d'autre, dont on entoure l'écu des ducs, "
     u"des pairs et des grands officiers.",
     u"Pavillon|Hermine"},
    {u"Pavillon", ornements, u"Manteau surmonté d'un dôme, réservé aux souverains.", u"Manteau"},
    {u"Collier", ornements,
     u"Collier ou ruban d'un ordre de chevalerie entourant l'écu de son titulaire : ordres de "
     u"Saint-Michel, du Saint-Esprit, de la Toison d'or.",
     u"Ornements extérieurs"},
    {u"Cordelière", ornements,
     u"Cordon à nœuds qui entoure l'écu des veuves, usage que la reine Anne de Bretagne "
     u"répandit.",
     u"Losange"},
    {u"Chapeau ecclésiastique", ornements,
     u"Chapeau à larges bords dont les cordons se terminent de chaque côté par des houppes ; "
     u"leur nombre et la couleur marquent la dignité : rouge à quinze houppes pour un "
     u"cardinal, vert à dix houppes pour un archevêque et à six pour un évêque.",
     u"Mitre|Crosse"},
    {u"Mitre", ornements,
     u"Haute coiffure des évêques et des abbés, posée sur l'écu ou employée comme meuble.",
     u"Crosse|Chapeau ecclésiastique"},
    {u"Crosse", ornements,
     u"Bâton pastoral à volute des évêques et des abbés, placé en pal derrière l'écu ou "
     u"employé comme meuble dans les armes des abbayes.",
     u"Mitre"},
    {u"Bâtons de maréchal", ornements,
     u"Deux bâtons d'azur semés d'étoiles d'or, anciennement de fleurs de lis, passés en "
     u"sautoir derrière l'écu des maréchaux de France.",
     u"En sautoir"},
};

} // namespace

// Returns a view, not a copy: the span points at the static array, so it and every QStringView
// inside it stay valid after the call and for the rest of the program, and callers may store them.
// Each call yields the same data in the same order as written above.
std::span<const DictionaryEntry> dictionaryEntries()
{
    // The array converts to the span with its length taken from the array's extent, which the
    // initializer list fixes at compile time. Adding or removing an entry therefore needs no
    // separate count to be kept in step.
    return entries;
}

} // namespace armorist::content
