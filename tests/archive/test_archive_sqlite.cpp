// The local archive file when it cannot be written or read, and addresses that name no server.
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "Banc_Archive.h"

namespace {

class Archive_Locale : public Banc_Archive {
  protected:
    QString Base() const { return Chemin(QStringLiteral("Archives/caldrix.sqlite")); }
    QByteArray Lire(const QString& chemin) const {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

TEST_P(Archive_Locale, AReadOnlyFileRefusesTheAddAndKeepsWhatItHolds) {
    if (geteuid() == 0) GTEST_SKIP() << "root écrit malgré les droits : lecture seule intestable";
    const QString a =
        Ecrire(QStringLiteral("a.txt"), Fichier_Essai(QStringLiteral("A"), 46000, {}));
    ASSERT_EQ(Ouvrir()->Ajouter(a).Issue, Issue_Ajout::Archive);
    QFile::setPermissions(Base(), QFile::ReadOwner | QFile::ReadGroup);
    const QByteArray avant = Lire(Base());

    const auto archive = Ouvrir();
    ASSERT_TRUE(archive);
    const Resultat_Ajout r = archive->Ajouter(
        Ecrire(QStringLiteral("b.txt"), Fichier_Essai(QStringLiteral("B"), 46001, {})));
    EXPECT_EQ(r.Issue, Issue_Ajout::Echec);
    EXPECT_TRUE(r.Message.contains(QStringLiteral("lecture seule"))) << r.Message.toStdString();
    EXPECT_EQ(archive->Lister({}).Fiches.size(), 1);
    EXPECT_EQ(Lire(Base()), avant);
}

TEST_P(Archive_Locale, ACorruptFileIsToldAndLeftAsItWas) {
    ASSERT_TRUE(QDir(Chemin({})).mkpath(QStringLiteral("Archives")));
    const QByteArray dechets(4096, '\x5a');
    Ecrire(QStringLiteral("Archives/caldrix.sqlite"), dechets);
    QString erreur;
    EXPECT_FALSE(Archive::Ouvrir(erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("endommagé"))) << erreur.toStdString();
    EXPECT_TRUE(erreur.contains(Base()));
    EXPECT_EQ(Lire(Base()), dechets);
}

TEST_P(Archive_Locale, AFolderThatCannotBeMadeIsTold) {
    Ecrire(QStringLiteral("Archives"), "un fichier à la place du dossier");
    QString erreur;
    EXPECT_FALSE(Archive::Ouvrir(erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("Impossible de créer le dossier des archives")));
}

INSTANTIATE_TEST_SUITE_P(Fichier, Archive_Locale, ::testing::Values(Moteur::SQLite), Nom_Moteur);

TEST(Adresse_Serveur, PartsArePercentDecodedAndThePortDefaults) {
    QString erreur;
    const auto a =
        Lecture_Adresse_Serveur(u"postgresql://labo%40site:p%3Ass@db.site:6543/haccp", erreur);
    ASSERT_TRUE(a) << erreur.toStdString();
    EXPECT_EQ(a->Utilisateur, QStringLiteral("labo@site"));
    EXPECT_EQ(a->Mot_De_Passe, QStringLiteral("p:ss"));
    EXPECT_EQ(a->Hote, QStringLiteral("db.site"));
    EXPECT_EQ(a->Port, 6543);
    EXPECT_EQ(a->Base, QStringLiteral("haccp"));
    EXPECT_EQ(Lecture_Adresse_Serveur(u"postgresql://u@h/b", erreur)->Port, 5432);
}

TEST(Adresse_Serveur, AMalformedAddressIsAnErrorNeverTheLocalFile) {
    for (const char16_t* faux :
         {u"mysql://u@h/b", u"postgresql://h/b", u"postgresql://u@h", u"postgresql://u@:5432/b",
          u"postgresql://u@h:0/b", u"postgresql://u@h:x/b", u"postgresql://u@h/",
          u"postgresql://u%zz@h/b"}) {
        QString erreur;
        EXPECT_FALSE(Lecture_Adresse_Serveur(faux, erreur))
            << QString::fromUtf16(faux).toStdString();
        EXPECT_TRUE(erreur.startsWith(QStringLiteral("Adresse des archives incorrecte")));
    }
    QTemporaryDir dossier;
    qputenv("CALDRIX_HOME", QFile::encodeName(dossier.path()));
    QFile ini(dossier.filePath(QStringLiteral("Archive.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Serveur des archives]\r\npostgresql://labo@db.site/haccp\r\n");
    ini.close();
    QString erreur;
    EXPECT_EQ(Adresse_Configuree(erreur)->Hote, QStringLiteral("db.site"));
    qputenv("CALDRIX_ARCHIVE", "postgresql://labo@db.site:99999/haccp");
    EXPECT_FALSE(Archive::Ouvrir(erreur));
    EXPECT_TRUE(
        erreur.startsWith(QStringLiteral("CALDRIX_ARCHIVE : Adresse des archives incorrecte")));
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("Archives"))));
    qunsetenv("CALDRIX_ARCHIVE");
    qunsetenv("CALDRIX_HOME");
}
