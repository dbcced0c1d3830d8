#ifndef ARBRIX_TESTS_GUI_DESKTOP_ENREGISTREUR_H_
#define ARBRIX_TESTS_GUI_DESKTOP_ENREGISTREUR_H_

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop.h"

namespace arbrix {

// A Desktop that records what the windows ask for and answers from a script,
// so that no test blocks on a modal box, a dialog or a viewer.
class DesktopEnregistreur : public Desktop {
 public:
  struct Message {
    Genre genre;
    std::string titre, texte;
  };
  struct Execution {
    std::string programme;
    std::vector<std::string> arguments;
  };

  std::vector<Message> messages;
  struct Question {
    std::string titre, texte;
  };
  // Questions asked, and their answers in order; no when none is left.
  std::vector<Question> questions;
  std::deque<bool> reponses_question;
  std::vector<ChoixFichier> choix;
  // Answers of the file chooser, in order; cancelled when none is left.
  std::deque<std::optional<std::string>> reponses_fichier;
  struct ChoixDossier {
    std::string dossier_initial, titre;
  };
  // Folders asked for, and the answers of the folder chooser in order;
  // cancelled when none is left.
  std::vector<ChoixDossier> choix_dossiers;
  std::deque<std::optional<std::string>> reponses_dossier;
  std::vector<std::string> fichiers_ouverts;
  std::vector<std::string> dossiers_ouverts;
  // Whether a viewer takes the files, a file manager the folders.
  bool visionneuse = true;
  bool gestionnaire_fichiers = true;
  std::vector<Execution> executions;
  // What a program run does (the test plays its part); exit status 0 if
  // unset. The recorder runs it at once, then calls the program's end.
  std::function<int(const Execution&)> effet_execution;

  void message(Genre genre, const std::string& titre, const std::string& texte) override {
    messages.push_back({genre, titre, texte});
  }
  bool question(const std::string& titre, const std::string& texte) override {
    questions.push_back({titre, texte});
    if (reponses_question.empty()) return false;
    const bool reponse = reponses_question.front();
    reponses_question.pop_front();
    return reponse;
  }
  // Both choosers take their answers from reponses_fichier.
  std::optional<std::string> choisir_fichier(const ChoixFichier& demande) override {
    choix.push_back(demande);
    if (reponses_fichier.empty()) return std::nullopt;
    auto reponse = reponses_fichier.front();
    reponses_fichier.pop_front();
    return reponse;
  }
  std::optional<std::string> choisir_fichier_a_ecrire(const ChoixFichier& demande) override {
    return choisir_fichier(demande);
  }
  std::optional<std::string> choisir_dossier(const std::string& dossier_initial,
                                             const std::string& titre) override {
    choix_dossiers.push_back({dossier_initial, titre});
    if (reponses_dossier.empty()) return std::nullopt;
    auto reponse = reponses_dossier.front();
    reponses_dossier.pop_front();
    return reponse;
  }
  // Files and folders handed over, whether an application took them or not.
  bool ouvrir_fichier(const std::string& chemin) override {
    fichiers_ouverts.push_back(chemin);
    return visionneuse;
  }
  bool ouvrir_dossier(const std::string& chemin) override {
    dossiers_ouverts.push_back(chemin);
    return gestionnaire_fichiers;
  }
  void lancer(const std::string& programme, const std::vector<std::string>& arguments,
              FinProgramme fin) override {
    executions.push_back({programme, arguments});
    const int statut = effet_execution ? effet_execution(executions.back()) : 0;
    if (fin) fin(statut);
  }
};

}  // namespace arbrix

#endif  // ARBRIX_TESTS_GUI_DESKTOP_ENREGISTREUR_H_
