#include "Aide.h"

namespace {

struct Aide_Commande {
    const char* nom;
    const char* texte;
};

const Aide_Commande Aides[] = {
    {"info",
     "Usage : caldrix-cli info [--port N|PERIPHERIQUE]\n"
     "\n"
     "Interroge le logger : modèle, identité, nombre de valeurs, période, unité et date de\n"
     "début de l'enregistrement en cours.\n"},
    {"download",
     "Usage : caldrix-cli download [--port N|PERIPHERIQUE] --output FICHIER.txt\n"
     "                             [--comment TEXTE] [--force]\n"
     "\n"
     "Télécharge l'enregistrement du logger et l'écrit dans FICHIER.txt, au format des\n"
     "sauvegardes de Caldrix. Un fichier existant n'est remplacé qu'avec --force.\n"
     "Le fichier écrit est ensuite archivé ; des archives inaccessibles ne l'empêchent pas\n"
     "d'être sauvegardé (un avertissement le dit).\n"
     "  --comment TEXTE  commentaire de l'enregistrement\n"},
    {"program",
     "Usage : caldrix-cli program [--port N|PERIPHERIQUE] [--name ID] [--period S]\n"
     "          [--unit C|F|c|f] [--start now|\"jj/mm/aaaa hh:mm:ss\"]\n"
     "          [--records 1000|2000|4000|8000|12000|16000] [--sleep oui|non]\n"
     "          [--high T] [--low T] [--force]\n"
     "\n"
     "Programme la prochaine campagne du logger (alarmes, horloge, identité, départ).\n"
     "Ce qui n'est pas donné garde la valeur du logger ou de Conf.ini. Le départ efface\n"
     "les mesures du logger : s'il en contient, rien n'est envoyé sans --force.\n"
     "  --name ID       nom du module, 8 caractères au plus\n"
     "  --period S      période d'enregistrement, de 1 à 7200 secondes\n"
     "  --unit          C ou F ; c ou f : alarmes sur l'hygrométrie (7307)\n"
     "  --start         départ immédiat (now) ou planifié\n"
     "  --records       nombre de points avant arrêt\n"
     "  --sleep         mise en veille automatique\n"
     "  --high, --low   seuils d'alarme haut et bas, de -49 à 194 (0 à 100 %Hr avec c ou\n"
     "                  f), le bas au moins 0.1 sous le haut\n"},
    {"cook",
     "Usage : caldrix-cli cook FICHIER.txt (--pasteurisation | --sterilisation |\n"
     "                         --recipe K | --tref T --z Z --tdep T)\n"
     "\n"
     "Calcule la valeur de cuisson d'un enregistrement 7306 et l'affiche comme la barre\n"
     "d'état de Caldrix.\n"
     "  --pasteurisation  Tref 70, Z 10, Tdép 55\n"
     "  --sterilisation   Tref 121, Z 10, Tdép 100\n"
     "  --recipe K        recette K (1 à 99) de recettes.ini\n"
     "  --tref, --z, --tdep  coefficients personnalisés : Z de 1 à 100 °C, Tref et Tdép de\n"
     "                       -49 à 194 °C\n"},
    {"export",
     "Usage : caldrix-cli export FICHIER.txt --csv [--output FICHIER.csv] [--force]\n"
     "                           [--from DATE] [--to DATE]\n"
     "\n"
     "Convertit un enregistrement en CSV (UTF-8, virgules, dates ISO 8601), sur la sortie\n"
     "standard ou dans FICHIER.csv ; FICHIER.txt lui-même n'est jamais remplacé.\n"
     "  --from, --to     les mesures de cette plage seulement, bornes comprises\n"
     "  --force          remplacer FICHIER.csv s'il existe\n"},
    {"stats",
     "Usage : caldrix-cli stats FICHIER.txt [--from DATE --to DATE] [--high T --low T]\n"
     "                          [--delta-h KJ_PAR_MOL] [--unit C|F] [--json]\n"
     "\n"
     "Statistiques d'un enregistrement : nombre de mesures, début, fin, trous, minimum,\n"
     "maximum, moyenne, écart type, température cinétique moyenne (MKT), temps passé\n"
     "au-dessus du seuil haut et en dessous du seuil bas ; l'hygrométrie en plus pour un 7307.\n"
     "  --from, --to     plage de dates, bornes comprises ; l'une sans l'autre va jusqu'au\n"
     "                   bout de l'enregistrement\n"
     "  --high, --low    seuils haut et bas, de -49 à 194, le haut au-dessus du bas (par\n"
     "                   défaut ceux de Conf.ini)\n"
     "  --delta-h        énergie d'activation de la MKT, de 10 à 500 kJ/mol (83.144 par\n"
     "                   défaut ; les valeurs publiées vont de 40 à 130 environ)\n"
     "  --unit C|F       unité des températures du fichier, qui ne la dit pas (°C par\n"
     "                   défaut)\n"
     "  --json           un objet JSON (UTF-8) au lieu du texte\n"},
    {"report",
     "Usage : caldrix-cli report FICHIER.txt --output RAPPORT.pdf [--high T --low T]\n"
     "          [--pasteurisation | --sterilisation | --recipe K] [--unit C|F] [--force]\n"
     "          [--from DATE] [--to DATE] [--delta-h KJ_PAR_MOL]\n"
     "\n"
     "Rapport d'enregistrement sur une page A4 (PDF) : le logger, les courbes avec les\n"
     "seuils, les statistiques, la valeur de cuisson et un cadre de visa à signer.\n"
     "  --high, --low    seuils haut et bas, comme pour stats\n"
     "  --from, --to     la plage dessinée et comptée, comme la vue de la fenêtre\n"
     "  --delta-h        énergie d'activation de la MKT, comme pour stats\n"
     "  --pasteurisation, --sterilisation, --recipe K\n"
     "                   le calcul de cuisson du rapport (par défaut celui du fichier)\n"
     "  --unit C|F       unité des températures du fichier (°C par défaut)\n"
     "  --force          remplacer RAPPORT.pdf s'il existe\n"},
    {"study",
     "Usage : caldrix-cli study FICHIER.txt [FICHIER.txt ...] [--criteria NOM]\n"
     "          [--high T [--high-mode MODE] [--high-duration S]]\n"
     "          [--low T [--low-mode MODE] [--low-duration S]]\n"
     "          [--humidity-high H [--humidity-high-mode MODE] [--humidity-high-duration S]]\n"
     "          [--humidity-low H [--humidity-low-mode MODE] [--humidity-low-duration S]]\n"
     "          [--process T [--hold S]] [--pasteurisation | --sterilisation | --recipe K\n"
     "          [--min-value V]] [--mkt-max T] [--equilibration S] [--unit C|F] [--json]\n"
     "\n"
     "Étude d'un cycle : les enregistrements des loggers d'une même charge, chacun jugé\n"
     "sur les mêmes règles, puis l'équilibrage de la charge et le logger le plus froid.\n"
     "Une valeur juste sur sa limite est conforme. Code 0 si l'étude est conforme, 5 sinon\n"
     "(non conforme, ou non vérifiable : une règle que l'enregistrement ne permet pas de\n"
     "juger, comme l'hygrométrie d'un 7306 ou la cuisson d'un 7307).\n"
     "  --criteria NOM   le jeu de règles NOM de criteres.ini (dossier du programme) ; une\n"
     "                   option donnée remplace la règle du jeu en entier\n"
     "  --high T, --low T  température hors limite au-dessus de T (en dessous), de -49 à 194\n"
     "  --humidity-high H, --humidity-low H  la même chose sur l'hygrométrie (7307), 0 à 100\n"
     "  --...-mode MODE  instantane (par défaut) : aucune mesure hors limite ; cumule : la\n"
     "                   durée totale hors limite ; consecutif : la plus longue suite de\n"
     "                   mesures hors limite ; ces deux-là ne dépassent pas --...-duration S\n"
     "  --process T      température de process : l'heure où chaque logger l'atteint, et le\n"
     "                   temps qu'il la tient sans interruption\n"
     "  --hold S         ce temps est d'au moins S secondes\n"
     "  --pasteurisation, --sterilisation, --recipe K  calcul de la valeur de cuisson (7306)\n"
     "  --min-value V    la valeur de cuisson est d'au moins V minutes\n"
     "  --mkt-max T      la température cinétique moyenne ne dépasse pas T\n"
     "  --equilibration S  entre le premier et le dernier logger à atteindre la température\n"
     "                   de process, au plus S secondes (plusieurs fichiers, --process)\n"
     "  --unit C|F       unité des températures des fichiers (°C par défaut) ; les limites\n"
     "                   sont dans cette unité, la cuisson se calcule en °C seulement\n"
     "  --json           un objet JSON (UTF-8) au lieu du texte\n"
     "Le plus froid : la valeur de cuisson la plus basse avec un calcul, sinon le maintien\n"
     "le plus court avec --process ; le premier nommé en cas d'égalité.\n"},
    {"archive",
     "Usage : caldrix-cli archive add FICHIER.txt...\n"
     "        caldrix-cli archive list [--logger ID] [--from DATE] [--to DATE] [--text MOT]\n"
     "                                 [--json]\n"
     "        caldrix-cli archive export N --output FICHIER.txt [--force]\n"
     "        caldrix-cli archive verify [--logger ID]\n"
     "\n"
     "Les archives des enregistrements : Archives/caldrix.sqlite dans le dossier du\n"
     "programme, ou le serveur PostgreSQL du site que nomme la variable CALDRIX_ARCHIVE ou\n"
     "la ligne de Archive.ini : postgresql://UTILISATEUR[:MOT_DE_PASSE]@HOTE[:PORT]/BASE.\n"
     "  add     archive chaque fichier, octet pour octet ; un fichier déjà archivé\n"
     "          (mêmes octets, depuis n'importe quel poste) ne l'est pas deux fois ; des\n"
     "          archives qui refusent un fichier (lecture seule, disque plein, serveur\n"
     "          injoignable) arrêtent l'ajout : les fichiers suivants ne sont pas essayés\n"
     "  list    du plus récent au plus ancien : numéro, logger, modèle, début, fin,\n"
     "          mesures, min, max, commentaire, poste (séparés par des tabulations)\n"
     "    --logger ID     ce logger seulement, majuscules ou non\n"
     "    --from, --to    les enregistrements qui touchent cette période ; DATE au format\n"
     "                    aaaa-mm-jj[Thh:mm[:ss]] ou \"jj/mm/aaaa[ hh:mm[:ss]]\" (une date\n"
     "                    seule donnée à --to : toute la journée)\n"
     "    --text MOT      commentaire contenant MOT, majuscules et accents ou non\n"
     "    --json          un tableau JSON ; « annoncees » : les mesures qu'annonce l'en-tête\n"
     "                    du fichier (plus que « mesures » s'il est incomplet), « unite » :\n"
     "                    °C ou °F quand elle est connue (téléchargement), null sinon\n"
     "  export  réécrit l'enregistrement N tel qu'il a été archivé\n"
     "  verify  vérifie que le fichier de chaque enregistrement archivé est toujours là,\n"
     "          inchangé, et que la copie archivée donne toujours son empreinte SHA-256\n"
     "          (sur SQLite, la base passe aussi son contrôle d'intégrité) ; code 3 et la\n"
     "          liste des fichiers absents ou modifiés, des copies altérées et des défauts\n"
     "          de la base sinon\n"
     "    --logger ID     ce logger seulement\n"
     "Un serveur qui ne répond plus est abandonné après 30 s par échange (10 s pour se\n"
     "connecter) ; la variable CALDRIX_ARCHIVE_DELAI (secondes) change ce délai.\n"},
};

const char Aide_Generale[] =
    "Usage : caldrix-cli COMMANDE [OPTIONS]\n"
    "\n"
    "Les enregistreurs 7306 et 7307 en ligne de commande.\n"
    "\n"
    "Commandes :\n"
    "  info      lire l'identité et l'état du logger\n"
    "  download  télécharger l'enregistrement dans un fichier\n"
    "  program   programmer la prochaine campagne\n"
    "  cook      calculer la valeur de cuisson d'un fichier\n"
    "  export    convertir un fichier en CSV\n"
    "  stats     statistiques d'un fichier\n"
    "  report    rapport PDF d'un fichier, à signer\n"
    "  study     juger les enregistrements d'un cycle sur des critères d'acceptation\n"
    "  archive   archiver les enregistrements, les lister, les ressortir, les vérifier\n"
    "\n"
    "  --port N|PERIPHERIQUE  numéro de port COM, ou chemin du périphérique\n"
    "                         (par défaut : le port de Conf.ini)\n"
    "  --help                 aide ; caldrix-cli COMMANDE --help pour une commande\n"
    "  --version              version du programme\n"
    "\n"
    "Une DATE s'écrit aaaa-mm-jj[Thh:mm[:ss]] ou \"jj/mm/aaaa[ hh:mm[:ss]]\" ; une date seule\n"
    "donnée à --to va jusqu'à la fin de ce jour. Une option qu'une commande n'utilise pas\n"
    "est refusée.\n"
    "\n"
    "Codes de sortie : 0 fait, 1 le logger ne répond pas, 2 réponse inattendue,\n"
    "3 fichier illisible ou impossible à écrire, 4 mauvais usage, 5 étude non conforme.\n";

}  // namespace

QString Texte_Aide(const QString& commande) {
    for (const Aide_Commande& a : Aides) {
        if (commande == QLatin1String(a.nom)) return QString::fromUtf8(a.texte);
    }
    return QString::fromUtf8(Aide_Generale);
}
