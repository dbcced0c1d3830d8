#include "import/gedcom_lines.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>

#include "util/encodings.h"
#include "util/texte.h"

namespace arbrix {

namespace {

bool commence_par(std::string_view octets, std::string_view debut) {
  return octets.substr(0, debut.size()) == debut;
}

bool tout_ascii(std::string_view octets) {
  for (unsigned char c : octets) {
    if (c >= 0x80) return false;
  }
  return true;
}

}  // namespace

Statut fichier_inutilisable(const std::string& chemin) {
  std::error_code ec;
  if (!std::filesystem::exists(chemin, ec)) {
    return Statut::echec("impossible d'ouvrir le fichier " + chemin + " (fichier introuvable)");
  }
  if (!std::filesystem::is_regular_file(chemin, ec)) {
    return Statut::echec("impossible d'ouvrir le fichier " + chemin + " (ce n'est pas un fichier)");
  }
  return {};
}

Resultat<ContenuGedcom> lire_gedcom(const std::string& chemin) {
  if (Statut utilisable = fichier_inutilisable(chemin); !utilisable.ok()) return utilisable;
  std::error_code ec;
  const std::uintmax_t taille = std::filesystem::file_size(chemin, ec);
  std::ifstream fichier(chemin, std::ios::binary);
  if (ec || !fichier) {
    return Statut::echec("impossible d'ouvrir le fichier " + chemin + " (" + std::strerror(errno) +
                         ")");
  }
  try {
    std::string octets(static_cast<std::size_t>(taille), '\0');
    if (!fichier.read(octets.data(), static_cast<std::streamsize>(taille))) {
      return Statut::echec("impossible de lire le fichier " + chemin);
    }
    return preparer_contenu(std::move(octets));
  } catch (const std::bad_alloc&) {
    return Statut::echec("mémoire insuffisante pour lire le fichier " + chemin);
  }
}

ContenuGedcom preparer_contenu(std::string octets) {
  ContenuGedcom contenu;
  using namespace std::string_view_literals;
  const std::string_view debut(octets);
  if (commence_par(debut, "\xEF\xBB\xBF"sv)) {
    octets.erase(0, 3);
    contenu.utf8_impose = true;
  } else if (commence_par(debut, "\xFF\xFE"sv) || commence_par(debut, "0\0"sv)) {
    const std::size_t saut = debut[0] == '\xFF' ? 2 : 0;
    octets = utf16_vers_utf8(debut.substr(saut), false);
    contenu.utf8_impose = true;
  } else if (commence_par(debut, "\xFE\xFF"sv) || commence_par(debut, "\0" "0"sv)) {
    const std::size_t saut = debut[0] == '\xFE' ? 2 : 0;
    octets = utf16_vers_utf8(debut.substr(saut), true);
    contenu.utf8_impose = true;
  }
  contenu.octets = std::move(octets);
  return contenu;
}

long compter_lignes(std::string_view octets) {
  long n = 0;
  LecteurLignes lecteur(octets);
  std::string_view ligne;
  while (lecteur.suivante(ligne)) ++n;
  return n;
}

bool LecteurLignes::suivante(std::string_view& ligne) {
  const std::size_t taille = octets_.size();
  if (pos_ >= taille) return false;
  std::size_t fin = pos_;
  while (fin < taille && octets_[fin] != '\n' && octets_[fin] != '\r') ++fin;
  ligne = octets_.substr(pos_, fin - pos_);
  if (fin < taille && octets_[fin] == '\r' && fin + 1 < taille && octets_[fin + 1] == '\n') {
    pos_ = fin + 2;
  } else {
    pos_ = fin + 1;
  }
  return true;
}

void decoder_ligne(std::string_view octets, Codage codage, std::string& sortie) {
  if (tout_ascii(octets)) {
    sortie.assign(octets);
    return;
  }
  switch (codage) {
    case Codage::Utf8: sortie = utf8_valide(octets); return;
    case Codage::Ansel: sortie = ansel_vers_utf8(octets); return;
    case Codage::Cp1252: sortie = cp1252_vers_utf8(octets); return;
  }
}

}  // namespace arbrix
