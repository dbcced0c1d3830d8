#include "storage/etat_jeu.h"

#include <array>
#include <utility>

namespace arbrix {

namespace {

constexpr std::array<std::pair<EtatJeu::Issue, const char*>, 5> kCodes = {{
    {EtatJeu::Issue::EnCours, "en_cours"},
    {EtatJeu::Issue::Complet, "complet"},
    {EtatJeu::Issue::Arrete, "arrete"},
    {EtatJeu::Issue::Interrompu, "interrompu"},
    {EtatJeu::Issue::Incomplet, "incomplet"},
}};

}  // namespace

const char* code_issue(EtatJeu::Issue issue) {
  for (const auto& [i, code] : kCodes) {
    if (i == issue) return code;
  }
  return "";
}

std::optional<EtatJeu::Issue> issue_de_code(std::string_view code) {
  for (const auto& [issue, c] : kCodes) {
    if (code == c) return issue;
  }
  return std::nullopt;
}

namespace {

// The issues whose stored text holds two parts: the raison, then the refus.
bool deux_parties(EtatJeu::Issue issue) {
  return issue == EtatJeu::Issue::Arrete || issue == EtatJeu::Issue::Interrompu;
}

std::string sur_une_ligne(std::string texte) {
  for (char& c : texte) {
    if (c == '\n') c = ' ';
  }
  return texte;
}

}  // namespace

std::string raison_stockee(const EtatJeu& etat) {
  if (!deux_parties(etat.issue)) return etat.raison;
  const std::string raison = sur_une_ligne(etat.raison);
  if (etat.refus.empty()) return raison;
  return raison + "\n" + etat.refus;
}

EtatJeu etat_stocke(EtatJeu::Issue issue, long ligne, const std::string& raison) {
  EtatJeu etat{issue, ligne, raison, ""};
  if (!deux_parties(issue)) return etat;
  if (const auto saut = raison.find('\n'); saut != std::string::npos) {
    etat.raison = raison.substr(0, saut);
    etat.refus = raison.substr(saut + 1);
  }
  return etat;
}

std::string decrire_etat(const std::optional<EtatJeu>& etat) {
  if (!etat) return "";
  const std::string ligne = std::to_string(etat->ligne);
  const std::string refus = etat->refus.empty() ? "" : " ; de plus, " + etat->refus;
  switch (etat->issue) {
    case EtatJeu::Issue::Complet:
      return "";
    case EtatJeu::Issue::EnCours:
      return "Importation inachevée : elle est en cours, ou le programme s'est arrêté pendant "
             "celle-ci.";
    case EtatJeu::Issue::Arrete:
      return "Jeu de données incomplet : importation arrêtée à la ligne " + ligne + " (" +
             etat->raison + ")" + refus + ".";
    case EtatJeu::Issue::Interrompu:
      return "Jeu de données incomplet : importation interrompue à la ligne " + ligne +
             " à la demande de l'utilisateur" + refus + ".";
    case EtatJeu::Issue::Incomplet:
      return "Jeu de données incomplet : " + etat->raison + ".";
  }
  return "";
}

std::string mot_etat(const std::optional<EtatJeu>& etat) {
  if (!etat || etat->complet()) return "";
  return etat->issue == EtatJeu::Issue::EnCours ? "inachevé" : "incomplet";
}

std::string marque_etat(const std::optional<EtatJeu>& etat) {
  const std::string mot = mot_etat(etat);
  return mot.empty() ? mot : " [" + mot + "]";
}

}  // namespace arbrix
