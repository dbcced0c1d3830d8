#ifndef ARBRIX_UTIL_HEURE_LOCALE_H_
#define ARBRIX_UTIL_HEURE_LOCALE_H_

#include <ctime>
#include <string>

namespace arbrix {

// The machine's local date and time, now.
std::tm heure_locale();

// The local date and time now, written with strftime's `format`
// ("%d-%m-%Y %H:%M" gives 14-12-2026 09:05).
std::string heure_locale_formatee(const char* format);

}  // namespace arbrix

#endif  // ARBRIX_UTIL_HEURE_LOCALE_H_
