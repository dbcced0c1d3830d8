// Long work on a thread owned by its window or command.
#include "app/tache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace arbrix {
namespace {

// Work that ticks until asked to stop, as an import does.
void jusqu_a_l_arret(std::stop_token arret, std::atomic<int>& tours) {
  while (!arret.stop_requested()) {
    ++tours;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(Tache, ArreterPuisAttendreFinitLeTravailAuTourSuivant) {
  std::atomic<int> tours{0};
  Tache tache;
  tache.lancer([&](std::stop_token arret) { jusqu_a_l_arret(arret, tours); });
  while (tours == 0) std::this_thread::yield();
  EXPECT_TRUE(tache.en_cours());
  tache.arreter();
  tache.attendre();
  EXPECT_FALSE(tache.en_cours());
  EXPECT_TRUE(tache.echec().ok());
  const int a_l_arret = tours;
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(tours, a_l_arret) << "nothing runs after attendre()";
}

TEST(Tache, LaDestructionArreteEtAttendLeTravail) {
  std::atomic<int> tours{0};
  std::atomic<bool> fini{false};
  {
    Tache tache;
    tache.lancer([&](std::stop_token arret) {
      jusqu_a_l_arret(arret, tours);
      fini = true;
    });
    while (tours == 0) std::this_thread::yield();
  }
  EXPECT_TRUE(fini);
}

TEST(Tache, UneExceptionFinitLeTravailEtSeLitDansEchec) {
  Tache tache;
  tache.lancer([](std::stop_token) { throw std::runtime_error("disque plein"); });
  tache.attendre();
  EXPECT_FALSE(tache.en_cours());
  EXPECT_EQ(tache.echec().message(), "disque plein");
  // The next work starts afresh.
  int resultat = 0;
  tache.lancer([&](std::stop_token) { resultat = 42; });
  tache.attendre();
  EXPECT_EQ(resultat, 42);
  EXPECT_TRUE(tache.echec().ok());
}

}  // namespace
}  // namespace arbrix
