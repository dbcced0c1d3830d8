// Long work with progress and one result: the protocol the import, the lists
// and the export share.
#include "app/tache_typee.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/preparation_import.h"
#include "app/tache_import.h"

namespace arbrix {
namespace {

using TacheNombres = TacheTypee<std::string, int>;

// Takes what waits until the result is there.
TacheNombres::Livraison tout_prendre(TacheNombres& tache) {
  TacheNombres::Livraison tout;
  while (!tout.resultat) {
    TacheNombres::Livraison prise = tache.prendre();
    tout.avancements.insert(tout.avancements.end(), prise.avancements.begin(), prise.avancements.end());
    tout.resultat = std::move(prise.resultat);
    if (!tout.resultat) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return tout;
}

TEST(TacheTypee, ABurstOfReportsWakesTheOwnerOnceAndComesWholeAndInOrder) {
  std::atomic<int> reveils{0};
  TacheNombres tache([&] { ++reveils; });
  tache.lancer([](std::stop_token, const TacheNombres::Rapport& rapport) {
    for (int i = 1; i <= 1000; ++i) rapport(i);
    return std::string("fini");
  });
  tache.attendre();
  EXPECT_EQ(reveils, 1) << "nobody took anything: one wake-up for the reports and the result";
  TacheNombres::Livraison prise = tache.prendre();
  std::vector<int> attendus(1000);
  std::iota(attendus.begin(), attendus.end(), 1);
  EXPECT_EQ(prise.avancements, attendus);
  ASSERT_TRUE(prise.resultat);
  ASSERT_TRUE(prise.resultat->ok());
  EXPECT_EQ(**prise.resultat, "fini");
  EXPECT_FALSE(tache.en_cours());
  // Taken once: nothing more waits.
  prise = tache.prendre();
  EXPECT_TRUE(prise.avancements.empty());
  EXPECT_FALSE(prise.resultat);
}

TEST(TacheTypee, TakingReArmsTheWakeUp) {
  std::atomic<int> reveils{0};
  std::atomic<bool> suite{false};
  TacheNombres tache([&] { ++reveils; });
  tache.lancer([&](std::stop_token, const TacheNombres::Rapport& rapport) {
    rapport(1);
    while (!suite) std::this_thread::yield();
    rapport(2);
    return std::string();
  });
  while (reveils == 0) std::this_thread::yield();
  EXPECT_EQ(tache.prendre().avancements, std::vector<int>{1});
  suite = true;
  const TacheNombres::Livraison reste = tout_prendre(tache);
  EXPECT_EQ(reste.avancements, std::vector<int>{2});
  EXPECT_GE(reveils, 2);
}

TEST(TacheTypee, AnExceptionIsTheResultsFailure) {
  TacheNombres tache([] {});
  tache.lancer([](std::stop_token, const TacheNombres::Rapport&) -> std::string {
    throw std::runtime_error("disque plein");
  });
  const TacheNombres::Livraison prise = tout_prendre(tache);
  EXPECT_TRUE(prise.resultat->statut().est(Code::Base));
  EXPECT_EQ(prise.resultat->message(), "disque plein");
}

// The owner asks for the stop when woken by the first report; the work sees
// it at its next check and says so in its result.
TEST(TacheTypee, AStopAskedByTheOwnerEndsTheWorkAtItsNextCheck) {
  TacheNombres* tache_ = nullptr;
  TacheNombres tache([&] { tache_->arreter(); });
  tache_ = &tache;
  tache.lancer([](std::stop_token arret, const TacheNombres::Rapport& rapport) {
    for (int i = 1;; ++i) {
      if (arret.stop_requested()) return "arrêtée après " + std::to_string(i - 1);
      rapport(i);
    }
  });
  const TacheNombres::Livraison prise = tout_prendre(tache);
  EXPECT_EQ(**prise.resultat, "arrêtée après 1");
  EXPECT_EQ(prise.avancements, std::vector<int>{1});
}

TEST(TacheTypee, TheDestructorStopsTheWorkAndWaitsForIt) {
  std::atomic<bool> fini{false};
  {
    TacheNombres tache([] {});
    tache.lancer([&](std::stop_token arret, const TacheNombres::Rapport&) {
      while (!arret.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      fini = true;
      return std::string();
    });
  }
  EXPECT_TRUE(fini);
}

// An import whose stop is asked when its first progress line (53) comes:
// it stops at its next tick (106), the dataset marked as interrupted there.
TEST(TacheImport, AnImportStoppedThroughItsTaskSaysItWasInterrupted) {
  char modele[] = "/tmp/arbrix_tache_XXXXXX";
  ASSERT_NE(mkdtemp(modele), nullptr);
  const std::string dossier = modele;
  const std::string fichier = dossier + "/grand.ged";
  {
    std::ofstream f(fichier, std::ios::binary);
    f << "0 HEAD\n1 CHAR UTF-8\n";
    for (int i = 1; i <= 20000; ++i) f << "0 @I" << i << "@ INDI\n1 NAME Jean /Martin/\n1 SEX M\n";
    f << "0 TRLR\n";
  }
  ParamsConnexion prm;
  prm.dialecte = Dialecte::Sqlite;
  prm.dbfile = dossier + "/genealogie.db";
  Id id_db = 0;
  {
    Resultat<std::unique_ptr<Sql>> magasin = ouvrir_magasin(prm);
    ASSERT_TRUE(magasin.ok()) << magasin.message();
    const Resultat<Id> cree = creer_jeu_import(**magasin, "Grand", true);
    ASSERT_TRUE(cree.ok());
    id_db = *cree;
    (*magasin)->db_close();
  }

  TacheImport* tache_ = nullptr;
  TacheImport tache([&] { tache_->arreter(); });
  tache_ = &tache;
  tache.lancer(travail_import(prm, id_db, fichier));
  tache.attendre();
  TacheImport::Livraison prise = tache.prendre();
  ASSERT_TRUE(prise.resultat);
  ASSERT_TRUE(prise.resultat->ok());
  const FinImport& fin = **prise.resultat;
  EXPECT_TRUE(fin.resultat.statut.est(Code::Interrompu));
  EXPECT_EQ(fin.resultat.etat, (EtatJeu{EtatJeu::Issue::Interrompu, 106, "", ""}));
  EXPECT_EQ(fin.texte_final.rfind("Importation interrompue à la ligne 106 : ", 0), 0u) << fin.texte_final;
  ASSERT_EQ(prise.avancements.size(), 1u);
  EXPECT_NE(prise.avancements[0].find("ligne 53/"), std::string::npos) << prise.avancements[0];

  Resultat<std::unique_ptr<Sql>> relu = ouvrir_magasin(prm);
  ASSERT_TRUE(relu.ok());
  EXPECT_EQ((*relu)->infos_bdd()->etat, fin.resultat.etat);
  (*relu)->db_close();
  std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace arbrix
