#include "app/outils_window.h"

namespace arbrix {

Outils outils_arbrix() {
  return {
      {"menu_anonyme", true, {}},
      {"menu_info_pers", false, {}},
      {"menu_asc", true, {}},
      {"menu_enf_nat", true, {}},
      {"menu_ctrld", true, {}},
  };
}

}  // namespace arbrix
