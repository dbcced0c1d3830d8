#include "import/gedcom.h"

namespace arbrix {

std::string_view nom_bloc(Bloc bloc) {
  switch (bloc) {
    case Bloc::Aucun: return "";
    case Bloc::H: return "H";
    case Bloc::I: return "I";
    case Bloc::F: return "F";
    case Bloc::N: return "N";
    case Bloc::O: return "O";
    case Bloc::R: return "R";
    case Bloc::S: return "S";
    case Bloc::SUB1: return "SUB1";
    case Bloc::U1: return "U1";
    case Bloc::TODO: return "TODO";
    case Bloc::Ignore: return "ignoré";
  }
  return "";
}

}  // namespace arbrix
