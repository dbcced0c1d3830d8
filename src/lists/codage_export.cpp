#include "lists/codage_export.h"

#include "import/bloc_head.h"
#include "import/entete_fichier.h"
#include "util/encodings.h"
#include "util/texte.h"

namespace arbrix {

CodageExport codage_declare(std::string_view declare, std::string_view version) {
  if (declare.empty() && est_version_7(version)) return CodageExport::Utf8;
  // As the import reads the file again: another spelling of UTF-8 is read as
  // Windows-1252, and writing it so gives back its bytes.
  switch (lire_char(declare)) {
    case CharDeclare::Utf8: return CodageExport::Utf8;
    case CharDeclare::Ansel: return CodageExport::Ansel;
    case CharDeclare::Autre: break;
  }
  return declare_utf16(declare) ? CodageExport::Utf16 : CodageExport::Windows1252;
}

bool declare_utf16(std::string_view declare) {
  return egal_sans_casse_ascii(declare, "UNICODE") || egal_sans_casse_ascii(declare, "UTF-16");
}

std::string_view debut_de_fichier(CodageExport codage) {
  switch (codage) {
    case CodageExport::Utf8: return "\xEF\xBB\xBF";
    case CodageExport::Utf16: return std::string_view("\xFF\xFE", 2);
    case CodageExport::Windows1252:
    case CodageExport::Ansel: break;
  }
  return {};
}

void ajouter_ligne(CodageExport codage, std::string_view ligne, std::string& sortie) {
  switch (codage) {
    case CodageExport::Utf8:
      sortie += ligne;
      sortie += "\r\n";
      return;
    case CodageExport::Utf16:
      sortie += utf8_vers_utf16le(ligne);
      sortie += std::string_view("\r\0\n\0", 4);
      return;
    case CodageExport::Windows1252:
      sortie += utf8_vers_cp1252(ligne);
      break;
    case CodageExport::Ansel:
      sortie += utf8_vers_ansel(ligne);
      break;
  }
  sortie += "\r\n";
}

}  // namespace arbrix
