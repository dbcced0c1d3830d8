#include "import/reconnaissance.h"

#include <fstream>

#include "import/gedcom_lines.h"
#include "import/gedzip.h"
#include "import/gedcom_split.h"
#include "util/caracteres_controle.h"
#include "util/texte.h"

namespace arbrix {

namespace {

// Enough for the blank lines a program may write before the header.
constexpr std::streamsize kOctetsLus = 64 * 1024;
// How much of a wrong first line the message shows.
constexpr std::size_t kCaracteresCites = 40;

bool est_entete(std::string_view ligne) {
  const LigneGedcom l = decouper_ligne(ligne);
  return l.forme == LigneGedcom::Forme::Lisible && l.niveau == '0' && l.tag == "HEAD";
}

// The first kOctetsLus bytes of the GEDCOM file: the file itself, or the
// gedcom.ged of a GEDZIP archive.
Resultat<std::string> lire_debut(const std::string& chemin) {
  if (extension_gdz(chemin)) return lire_gedzip(chemin, static_cast<std::size_t>(kOctetsLus));
  std::ifstream fichier(chemin, std::ios::binary);
  if (!fichier) return Statut::saisie("Impossible de lire le fichier " + chemin + ".");
  std::string debut(static_cast<std::size_t>(kOctetsLus), '\0');
  fichier.read(debut.data(), kOctetsLus);
  if (fichier.bad()) return Statut::saisie("Impossible de lire le fichier " + chemin + ".");
  debut.resize(static_cast<std::size_t>(fichier.gcount()));
  return debut;
}

}  // namespace

bool extension_ged(std::string_view chemin) {
  const auto point = chemin.rfind('.');
  if (point == std::string_view::npos) return false;
  return egal_sans_casse_ascii(chemin.substr(point + 1), "ged");
}

bool extension_import(std::string_view chemin) { return extension_ged(chemin) || extension_gdz(chemin); }

Statut reconnaitre_gedcom(const std::string& chemin) {
  Resultat<std::string> debut = lire_debut(chemin);
  if (!debut.ok()) return debut.statut();
  const ContenuGedcom contenu = preparer_contenu(std::move(debut).valeur());
  LecteurLignes lecteur(contenu.octets);
  std::string_view ligne;
  while (lecteur.suivante(ligne)) {
    ligne = rogner(ligne);
    if (ligne.empty()) continue;
    if (est_entete(ligne)) return {};
    return Statut::saisie("Le fichier " + chemin +
                         " n'est pas un fichier GEDCOM : sa première ligne devrait être "
                         "« 0 HEAD », or elle commence par « " +
                         texte_affichable(ligne, kCaracteresCites) + " ».");
  }
  return Statut::saisie("Le fichier " + chemin +
                       " n'est pas un fichier GEDCOM : il ne contient aucune ligne.");
}

}  // namespace arbrix
