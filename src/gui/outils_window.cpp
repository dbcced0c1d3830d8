#include "gui/outils_window.h"

#include "gui/arbrix_opt_aff_pers_window.h"
#include "gui/arbrix_recherche_window.h"
#include "gui/arbrix_anonyme_window.h"
#include "gui/arbrix_ascendance_window.h"
#include "gui/arbrix_enf_nat_window.h"
#include "gui/arbrix_ctrld_window.h"
#include "gui/arbrix_coherence_window.h"

namespace arbrix {

Outils outils_arbrix() {
  return {
      {"menu_anonyme", true, [](const ContexteOutil& c) { ArbrixAnonyme::ouvrir(c); }},
      {"menu_recherche", true, [](const ContexteOutil& c) { ArbrixRecherche::ouvrir(c); }},
      {"menu_info_pers", true, [](const ContexteOutil& c) { ArbrixOptAffPers::ouvrir(c); }},
      {"menu_asc", true, [](const ContexteOutil& c) { ArbrixAscendance::ouvrir(c); }},
      {"menu_enf_nat", true, [](const ContexteOutil& c) { ArbrixEnfantNat::ouvrir(c); }},
      {"menu_ctrld", true, [](const ContexteOutil& c) { ArbrixCtrld::ouvrir(c); }},
      {"menu_coherence", true, [](const ContexteOutil& c) { ArbrixCoherence::ouvrir(c); }},
  };
}

}  // namespace arbrix
