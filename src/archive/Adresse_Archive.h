// Where the archive is: the SQLite file of the program folder, or the PostgreSQL server that
// the workstations of a site share, named by CALDRIX_ARCHIVE or else by Archive.ini.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "core/Ou_Erreur.h"

struct Adresse_Archive {
    enum class Moteur { SQLite, PostgreSQL };
    Moteur Type = Moteur::SQLite;
    QString Fichier;      // SQLite
    QString Utilisateur;  // PostgreSQL, all four percent-decoded
    QString Mot_De_Passe;
    QString Hote;
    int Port = 5432;
    QString Base;

    // For messages: the file, or the server and base (never the password).
    QString Description() const;
};

// Reads "postgresql://USER[:PASSWORD]@HOST[:PORT]/BASE" (percent-encoding allowed in each
// field); a French message when the text is not such an address.
Ou_Erreur<Adresse_Archive> Lecture_Adresse_Serveur(QStringView texte);

// The archive of this workstation: the server CALDRIX_ARCHIVE names, or else the one the first
// value line of Archive.ini names, or else Archives/caldrix.sqlite in the program folder. A
// malformed address is an error, never a silent fall back to the local file.
Ou_Erreur<Adresse_Archive> Adresse_Configuree();
