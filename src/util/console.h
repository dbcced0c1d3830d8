#ifndef ARBRIX_UTIL_CONSOLE_H_
#define ARBRIX_UTIL_CONSOLE_H_

#include <ostream>

namespace arbrix {

// The console messages of the store, the import and the configuration check
// go to a stream that their caller hands over (a test gives a string stream).
// This is the default one: the program's standard output.
std::ostream& console_standard();

}  // namespace arbrix

#endif  // ARBRIX_UTIL_CONSOLE_H_
