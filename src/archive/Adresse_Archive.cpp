#include "archive/Adresse_Archive.h"

#include <QByteArray>
#include <cctype>

#include "core/Cp1252.h"
#include "core/Dossier_Programme.h"
#include "files/Texte_Fichier.h"

QString Adresse_Archive::Description() const {
    if (Type == Moteur::SQLite) return Fichier;
    return QStringLiteral("%1 sur %2:%3").arg(Base, Hote, QString::number(Port));
}

namespace {

// A field of the address with its %XY sequences decoded; empty when a sequence is malformed or
// the field holds a character that must be encoded.
std::optional<QString> Decoder(QStringView partie) {
    QByteArray octets = partie.toUtf8();
    for (qsizetype i = 0; i < octets.size(); ++i) {
        if (octets[i] == '%') {
            if (i + 2 >= octets.size() ||
                !std::isxdigit(static_cast<unsigned char>(octets[i + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(octets[i + 2]))) {
                return std::nullopt;
            }
        } else if (octets[i] == '@' || octets[i] == '/' || octets[i] == '?' || octets[i] == '#') {
            return std::nullopt;
        }
    }
    return QString::fromUtf8(QByteArray::fromPercentEncoding(octets));
}

}  // namespace

Ou_Erreur<Adresse_Archive> Lecture_Adresse_Serveur(QStringView texte) {
    const QStringView t = texte.trimmed();
    const auto refus = [](const QString& raison) {
        return Ou_Erreur<Adresse_Archive>::Echec(
            QStringLiteral("Adresse des archives incorrecte : %1 (attendu : "
                           "postgresql://UTILISATEUR[:MOT_DE_PASSE]@HOTE[:PORT]/BASE)")
                .arg(raison));
    };
    QStringView reste;
    for (const QLatin1String schema :
         {QLatin1String("postgresql://"), QLatin1String("postgres://")}) {
        if (t.startsWith(schema)) reste = t.mid(schema.size());
    }
    if (reste.isEmpty()) return refus(QStringLiteral("elle ne commence pas par postgresql://"));
    const qsizetype barre = reste.indexOf(QLatin1Char('/'));
    if (barre < 0) return refus(QStringLiteral("la base manque"));
    const QStringView autorite = reste.left(barre);
    const qsizetype arobase = autorite.lastIndexOf(QLatin1Char('@'));
    if (arobase < 0) return refus(QStringLiteral("l'utilisateur manque"));
    const QStringView identifiants = autorite.left(arobase);
    QStringView serveur = autorite.mid(arobase + 1);

    Adresse_Archive adresse;
    adresse.Type = Adresse_Archive::Moteur::PostgreSQL;
    const qsizetype deux_points = identifiants.indexOf(QLatin1Char(':'));
    const auto utilisateur = Decoder(identifiants.left(deux_points));
    const auto mot_de_passe =
        Decoder(deux_points < 0 ? QStringView() : identifiants.mid(deux_points + 1));
    if (!utilisateur || utilisateur->isEmpty() || !mot_de_passe) {
        return refus(QStringLiteral("utilisateur ou mot de passe illisible"));
    }
    adresse.Utilisateur = *utilisateur;
    adresse.Mot_De_Passe = *mot_de_passe;

    // A port follows the last colon, unless it lies inside an [IPv6] address.
    const qsizetype fin_crochet = serveur.lastIndexOf(QLatin1Char(']'));
    const qsizetype separateur_port = serveur.lastIndexOf(QLatin1Char(':'));
    if (separateur_port > fin_crochet) {
        bool ok = false;
        adresse.Port = serveur.mid(separateur_port + 1).toInt(&ok);
        if (!ok || adresse.Port < 1 || adresse.Port > 65535) {
            return refus(QStringLiteral("le port doit être un nombre de 1 à 65535"));
        }
        serveur = serveur.left(separateur_port);
    }
    if (serveur.startsWith(QLatin1Char('[')) && serveur.endsWith(QLatin1Char(']'))) {
        serveur = serveur.mid(1, serveur.size() - 2);
    }
    const auto hote = Decoder(serveur);
    if (!hote || hote->isEmpty()) return refus(QStringLiteral("le serveur manque"));
    adresse.Hote = *hote;

    const auto base = Decoder(reste.mid(barre + 1));
    if (!base || base->isEmpty()) return refus(QStringLiteral("la base manque ou est illisible"));
    adresse.Base = *base;
    return adresse;
}

Ou_Erreur<Adresse_Archive> Adresse_Configuree() {
    // The source is named before what is wrong with it.
    const auto venue_de = [](const QString& source, Ou_Erreur<Adresse_Archive> adresse) {
        if (adresse) return adresse;
        return Ou_Erreur<Adresse_Archive>::Echec(source + QStringLiteral(" : ") + adresse.Erreur());
    };
    const QString variable = qEnvironmentVariable("CALDRIX_ARCHIVE").trimmed();
    if (!variable.isEmpty()) {
        return venue_de(QStringLiteral("CALDRIX_ARCHIVE"), Lecture_Adresse_Serveur(variable));
    }
    const QString reglages = Dossier_Programme::Fichier(QStringLiteral("Archive.ini"));
    QByteArray octets;
    switch (Import_Export::Lecture_Octets(reglages, octets)) {
        case Import_Export::Resultat_Lecture::Introuvable:
            break;
        case Import_Export::Resultat_Lecture::Incorrect:
            return Ou_Erreur<Adresse_Archive>::Echec(
                QStringLiteral("Fichier incorrect! (%1)").arg(reglages));
        case Import_Export::Resultat_Lecture::Lu: {
            // Section titles and remarks may surround the address, as in the other settings
            // files: the first line that is none of them is the address.
            const QString texte = Cp1252::Decode(octets);
            Import_Export::Lecteur_Fichier lignes(texte);
            while (const auto ligne = lignes.Suivante()) {
                const QStringView valeur = ligne->trimmed();
                if (valeur.isEmpty() || valeur.startsWith(QLatin1Char('[')) ||
                    valeur.startsWith(QLatin1Char(';')) || valeur.startsWith(QLatin1Char('#'))) {
                    continue;
                }
                return venue_de(QStringLiteral("Archive.ini"), Lecture_Adresse_Serveur(valeur));
            }
            break;
        }
    }
    Adresse_Archive locale;
    locale.Fichier = Dossier_Programme::Fichier(QStringLiteral("Archives/caldrix.sqlite"));
    return locale;
}
