#include "pdf/police_pdf.h"

#include <hpdf_font.h>
#include <hpdf_fontdef.h>
#include <hpdf_objects.h>
#include <unistd.h>

#include <cstdio>

#include "util/forme_imprimable.h"
#include "util/translit_ascii.h"
#include "util/utf8.h"

namespace arbrix {

namespace {

constexpr const char* kEncodeur = "UTF-8";

// libharu's UTF-8 encoder writes each character as its two-byte UTF-16
// code, and its CMap makes that code the CID. The ToUnicode map says the
// same to viewers, by ranges of 256 codes (a range may not cross its first
// byte), surrogates aside.
void ecrire_vers_unicode(HPDF_Stream flux) {
  HPDF_Stream_WriteStr(flux,
                       "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
  // At most 100 ranges a block.
  const auto est_substitut = [](int octet) { return octet >= 0xD8 && octet <= 0xDF; };
  int octet = 0;
  while (octet < 256) {
    int fin = octet, n = 0;
    for (; fin < 256 && n < 100; ++fin) n += est_substitut(fin) ? 0 : 1;
    char ligne[48];
    std::snprintf(ligne, sizeof ligne, "%d beginbfrange\n", n);
    HPDF_Stream_WriteStr(flux, ligne);
    for (; octet < fin; ++octet) {
      if (est_substitut(octet)) continue;
      std::snprintf(ligne, sizeof ligne, "<%02X00> <%02XFF> <%02X00>\n", octet, octet, octet);
      HPDF_Stream_WriteStr(flux, ligne);
    }
    HPDF_Stream_WriteStr(flux, "endbfrange\n");
  }
  HPDF_Stream_WriteStr(flux, "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
}

// libharu 2.3 gives a Type0 font over a TrueType font no ToUnicode map:
// viewers then guess the text from the CMap it gives as the encoding.
HPDF_STATUS ajouter_vers_unicode(HPDF_Font police) {
  auto attributs = static_cast<HPDF_FontAttr>(police->attr);
  HPDF_Dict carte = HPDF_DictStream_New(police->mmgr, attributs->xref);
  if (carte == nullptr) return HPDF_FAILD_TO_ALLOC_MEM;
  ecrire_vers_unicode(carte->stream);
  carte->filter = HPDF_STREAM_FILTER_FLATE_DECODE;
  return HPDF_Dict_Add(police, "ToUnicode", carte);
}

Statut police_introuvable(const std::string& chemin) {
  return Statut::fichier("La police des documents PDF est introuvable : " + chemin +
                         "\n(paquet fonts-dejavu-core).");
}

}  // namespace

Resultat<PolicePdf> PolicePdf::charger(HPDF_Doc pdf, const std::string& chemin) {
  if (::access(chemin.c_str(), R_OK) != 0) return police_introuvable(chemin);
  PolicePdf p;
  HPDF_UseUTFEncodings(pdf);
  HPDF_SetCurrentEncoder(pdf, kEncodeur);
  const char* nom = HPDF_LoadTTFontFromFile(pdf, chemin.c_str(), HPDF_TRUE);
  if (nom != nullptr) p.police_ = HPDF_GetFont(pdf, nom, kEncodeur);
  if (p.police_ != nullptr) p.definition_ = HPDF_GetFontDef(pdf, nom);
  if (p.definition_ == nullptr || ajouter_vers_unicode(p.police_) != HPDF_OK) {
    return Statut::fichier("La police des documents PDF n'a pas pu être lue : " + chemin + ".");
  }
  return p;
}

bool PolicePdf::a_un_glyphe(char32_t cp) const {
  if (cp > 0xFFFF || definition_ == nullptr) return false;
  return HPDF_TTFontDef_GetGlyphid(definition_, static_cast<HPDF_UINT16>(cp)) != 0;
}

void PolicePdf::ajouter_remplacant(char32_t cp, std::string& sortie) const {
  icu::UnicodeString ascii(static_cast<UChar32>(cp));
  translitterer_ascii(ascii);
  std::string remplacant;
  bool dessinable = !ascii.isEmpty();
  for (int32_t i = 0; dessinable && i < ascii.length(); i = ascii.moveIndex32(i, 1)) {
    const auto c = static_cast<char32_t>(ascii.char32At(i));
    dessinable = c >= 0x20 && a_un_glyphe(c);
    ecrire_utf8(c, remplacant);
    if (dessinable) employes_[c] = true;
  }
  sortie.append(dessinable ? remplacant : std::string(1, '?'));
}

std::string PolicePdf::dessinable(std::string_view texte) const {
  const std::string imprimable = forme_imprimable(texte);
  std::string sortie;
  sortie.reserve(imprimable.size());
  for (size_t pos = 0; pos < imprimable.size();) {
    const size_t debut = pos;
    const char32_t cp = lire_utf8(imprimable, pos);
    if (cp == '\n') {
      sortie += '\n';
    } else if (cp == '\r') {
      continue;
    } else if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) {
      sortie += ' ';
    } else if (a_un_glyphe(cp)) {
      employes_[cp] = true;
      sortie.append(imprimable, debut, pos - debut);
    } else {
      ajouter_remplacant(cp, sortie);
    }
  }
  return sortie;
}

HPDF_STATUS PolicePdf::ecrire_largeurs() const {
  if (police_ == nullptr) return HPDF_OK;
  employes_[' '] = employes_['?'] = true;
  const HPDF_Font descendante = static_cast<HPDF_FontAttr>(police_->attr)->descendant_font;
  HPDF_Array largeurs = HPDF_Array_New(police_->mmgr);
  if (largeurs == nullptr) return HPDF_FAILD_TO_ALLOC_MEM;
  bool ok = true;
  HPDF_Array suite = nullptr;  // the widths of a run of consecutive characters
  for (char32_t cp = 0; cp < employes_.size(); ++cp) {
    if (!employes_[cp]) {
      suite = nullptr;
      continue;
    }
    if (suite == nullptr) {
      suite = HPDF_Array_New(police_->mmgr);
      if (suite == nullptr) return HPDF_FAILD_TO_ALLOC_MEM;
      ok = ok && HPDF_Array_AddNumber(largeurs, static_cast<HPDF_INT32>(cp)) == HPDF_OK;
      ok = ok && HPDF_Array_Add(largeurs, suite) == HPDF_OK;
    }
    const HPDF_INT16 largeur = HPDF_TTFontDef_GetCharWidth(definition_, static_cast<HPDF_UINT16>(cp));
    ok = ok && HPDF_Array_AddNumber(suite, largeur) == HPDF_OK;
  }
  if (!ok) return HPDF_FAILD_TO_ALLOC_MEM;
  return HPDF_Dict_Add(descendante, "W", largeurs);
}

double PolicePdf::chasse(char32_t cp) const {
  if (cp == '\n' || police_ == nullptr) return 0;
  auto [it, nouvelle] = chasses_.try_emplace(cp, 0.0);
  if (nouvelle) {
    std::string octets;
    ecrire_utf8(cp, octets);
    const HPDF_TextWidth l =
        HPDF_Font_TextWidth(police_, reinterpret_cast<const HPDF_BYTE*>(octets.data()),
                            static_cast<HPDF_UINT>(octets.size()));
    it->second = l.width;
  }
  return it->second;
}

}  // namespace arbrix
