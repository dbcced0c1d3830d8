#include "util/calendriers_icu.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <limits>
#include <memory>

namespace arbrix {

namespace {

// Years ICU's calendars hold far beyond any genealogy; outside them a date
// is not one.
constexpr long long kAnneeMax = 1'000'000;

// A Gregorian calendar that never switches to the Julian one; the day of a
// moment in it.
std::optional<Jour> jour_gregorien(UDate moment) {
  UErrorCode statut = U_ZERO_ERROR;
  icu::GregorianCalendar gregorien(icu::TimeZone::getGMT()->clone(), statut);
  gregorien.setGregorianChange(-std::numeric_limits<double>::max(), statut);
  gregorien.setTime(moment, statut);
  const int32_t ere = gregorien.get(UCAL_ERA, statut);
  const int32_t annee = gregorien.get(UCAL_YEAR, statut);
  const int32_t mois = gregorien.get(UCAL_MONTH, statut);
  const int32_t jour = gregorien.get(UCAL_DATE, statut);
  if (U_FAILURE(statut) || ere != icu::GregorianCalendar::AD) return std::nullopt;
  return Jour{annee, mois + 1, jour};
}

// The moment the calendar's fields name; nullopt when they name no day (ICU
// told not to be lenient refuses a day beyond its month).
std::optional<UDate> moment(icu::Calendar& calendrier) {
  UErrorCode statut = U_ZERO_ERROR;
  const UDate t = calendrier.getTime(statut);
  if (U_FAILURE(statut)) return std::nullopt;
  return t;
}

// ICU's month index of a GEDCOM Hebrew month (ICU keeps Adar I at 5 and
// skips it in common years); -1 when the year has no such month.
int mois_icu_hebreu(long long annee, int mois) {
  const bool embolismique = annee_hebraique_embolismique(annee);
  if (mois < kAdar) return mois - 1;
  if (mois == kAdar) return embolismique ? 5 : 6;
  if (mois == kAdarSheni) return embolismique ? 6 : -1;
  return mois - 1;
}

std::unique_ptr<icu::Calendar> calendrier_hebreu() {
  UErrorCode statut = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> calendrier(icu::Calendar::createInstance(
      icu::TimeZone::getGMT()->clone(), icu::Locale("@calendar=hebrew"), statut));
  if (U_FAILURE(statut)) return nullptr;
  calendrier->setLenient(false);
  return calendrier;
}

// The Gregorian day of a Hebrew day; nullopt when it has none.
std::optional<Jour> jour_hebreu(icu::Calendar& calendrier, long long annee, int mois_icu, int jour) {
  calendrier.clear();
  calendrier.set(UCAL_ERA, 0);
  calendrier.set(UCAL_YEAR, static_cast<int32_t>(annee));
  calendrier.set(UCAL_MONTH, mois_icu);
  calendrier.set(UCAL_DATE, jour);
  const std::optional<UDate> t = moment(calendrier);
  if (!t) return std::nullopt;
  return jour_gregorien(*t);
}

// The days of the Hebrew month (29 or 30); 0 when ICU cannot tell.
int longueur_mois_hebreu(icu::Calendar& calendrier, long long annee, int mois_icu) {
  calendrier.clear();
  calendrier.set(UCAL_ERA, 0);
  calendrier.set(UCAL_YEAR, static_cast<int32_t>(annee));
  calendrier.set(UCAL_MONTH, mois_icu);
  calendrier.set(UCAL_DATE, 1);
  UErrorCode statut = U_ZERO_ERROR;
  const int32_t longueur = calendrier.getActualMaximum(UCAL_DATE, statut);
  return U_FAILURE(statut) ? 0 : longueur;
}

}  // namespace

std::optional<Jour> jour_julien(long long annee, int mois, int jour) {
  if (annee < 1 || annee > kAnneeMax || mois < 1 || mois > 12 || jour < 1) return std::nullopt;
  UErrorCode statut = U_ZERO_ERROR;
  icu::GregorianCalendar julien(icu::TimeZone::getGMT()->clone(), statut);
  julien.setGregorianChange(std::numeric_limits<double>::max(), statut);
  if (U_FAILURE(statut)) return std::nullopt;
  julien.setLenient(false);
  julien.clear();
  julien.set(static_cast<int32_t>(annee), mois - 1, jour);
  const std::optional<UDate> t = moment(julien);
  if (!t) return std::nullopt;
  return jour_gregorien(*t);
}

std::optional<Periode> periode_hebraique(long long annee, int mois, int jour) {
  if (annee < 1 || annee > kAnneeMax || mois < 0 || mois > 13 || jour < 0 || jour > 30) {
    return std::nullopt;
  }
  if (mois == 0 && jour != 0) return std::nullopt;
  std::unique_ptr<icu::Calendar> calendrier = calendrier_hebreu();
  if (!calendrier) return std::nullopt;
  if (mois == 0) {
    const std::optional<Jour> premier = jour_hebreu(*calendrier, annee, 0, 1);
    const std::optional<Jour> dernier = jour_hebreu(*calendrier, annee, 12, 29);
    if (!premier || !dernier) return std::nullopt;
    return Periode{*premier, *dernier};
  }
  const int mois_icu = mois_icu_hebreu(annee, mois);
  if (mois_icu < 0) return std::nullopt;
  const int longueur = longueur_mois_hebreu(*calendrier, annee, mois_icu);
  if (longueur == 0 || jour > longueur) return std::nullopt;
  const std::optional<Jour> premier = jour_hebreu(*calendrier, annee, mois_icu, jour > 0 ? jour : 1);
  const std::optional<Jour> dernier = jour_hebreu(*calendrier, annee, mois_icu, jour > 0 ? jour : longueur);
  if (!premier || !dernier) return std::nullopt;
  return Periode{*premier, *dernier};
}

}  // namespace arbrix
