#include "util/console.h"

#include <iostream>

namespace arbrix {

std::ostream& console_standard() { return std::cout; }

}  // namespace arbrix
