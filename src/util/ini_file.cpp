#include "util/ini_file.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "util/encodings.h"
#include "util/fichier_remplace.h"
#include "util/texte.h"

namespace arbrix {

namespace {

constexpr std::string_view kMarqueUtf8 = "\xEF\xBB\xBF";

// The mark alone tells UTF-8: a Windows-1252 text such as "DonnÃ©es" is valid
// UTF-8 too, and would read as "Données" if its bytes were taken as such.
std::string decoder(std::string_view octets) {
  if (octets.starts_with(kMarqueUtf8)) return utf8_valide(octets.substr(kMarqueUtf8.size()));
  return cp1252_vers_utf8(octets);
}

bool tient_en_cp1252(std::string_view texte) {
  return cp1252_vers_utf8(utf8_vers_cp1252(texte)) == texte;
}

// A line break inside a value would start a new line of the file, and so
// another key; it is written as a blank.
std::string sur_une_ligne(std::string_view valeur) {
  std::string s(valeur);
  for (char& c : s) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return s;
}

}  // namespace

IniFile IniFile::depuis_texte(std::string_view octets) {
  IniFile ini;
  std::string texte = decoder(octets);
  Section* courante = nullptr;
  std::istringstream flux(texte);
  std::string brute;
  while (std::getline(flux, brute)) {
    std::string_view ligne = rogner(brute);
    if (ligne.empty() || ligne.front() == '#' || ligne.front() == ';') continue;
    if (ligne.front() == '[') {
      size_t fin = ligne.find(']');
      if (fin == std::string_view::npos) continue;
      std::string nom(ligne.substr(1, fin - 1));
      courante = nullptr;
      for (Section& s : ini.sections_) {
        if (s.nom == nom) courante = &s;
      }
      if (!courante) {
        ini.sections_.push_back(Section{nom, {}});
        courante = &ini.sections_.back();
      }
      continue;
    }
    size_t sep = ligne.find_first_of("=:");
    if (sep == std::string_view::npos || !courante) continue;
    std::string cle = minuscules_ascii(rogner(ligne.substr(0, sep)));
    if (cle.empty()) continue;
    std::string valeur(rogner(ligne.substr(sep + 1)));
    bool trouvee = false;
    for (Entree& e : courante->entrees) {
      if (e.cle == cle) {
        e.valeur = valeur;
        trouvee = true;
      }
    }
    if (!trouvee) courante->entrees.push_back(Entree{cle, valeur});
  }
  return ini;
}

IniFile IniFile::lire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return IniFile();
  std::ostringstream contenu;
  contenu << f.rdbuf();
  return depuis_texte(contenu.str());
}

bool IniFile::a_section(std::string_view section) const {
  for (const Section& s : sections_) {
    if (s.nom == section) return true;
  }
  return false;
}

std::optional<std::string> IniFile::valeur(std::string_view section, std::string_view cle) const {
  for (const Section& s : sections_) {
    if (s.nom != section) continue;
    for (const Entree& e : s.entrees) {
      if (egal_sans_casse_ascii(e.cle, cle)) return e.valeur;
    }
  }
  return std::nullopt;
}

void IniFile::fixer(std::string_view section, std::string_view cle, std::string_view valeur) {
  Section* cible = nullptr;
  for (Section& s : sections_) {
    if (s.nom == section) cible = &s;
  }
  if (!cible) {
    sections_.push_back(Section{std::string(section), {}});
    cible = &sections_.back();
  }
  for (Entree& e : cible->entrees) {
    if (egal_sans_casse_ascii(e.cle, cle)) {
      e.valeur = std::string(valeur);
      return;
    }
  }
  cible->entrees.push_back(Entree{minuscules_ascii(cle), std::string(valeur)});
}

std::string IniFile::en_texte() const {
  std::string texte;
  for (const Section& s : sections_) {
    texte += "[" + s.nom + "]\r\n";
    for (const Entree& e : s.entrees) texte += e.cle + " = " + sur_une_ligne(e.valeur) + "\r\n";
    texte += "\r\n";
  }
  // A value that Windows-1252 cannot hold (a path with a letter of another
  // alphabet) would be changed by its transliteration: the file is then
  // written in UTF-8, behind the mark that tells the reader so.
  return tient_en_cp1252(texte) ? utf8_vers_cp1252(texte) : std::string(kMarqueUtf8) + texte;
}

Statut IniFile::ecrire(const std::string& chemin) const {
  return remplacer_fichier(chemin, en_texte(), S_IRUSR | S_IWUSR);
}

}  // namespace arbrix
