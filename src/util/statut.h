#ifndef ARBRIX_UTIL_STATUT_H_
#define ARBRIX_UTIL_STATUT_H_

#include <optional>
#include <string>
#include <utility>

namespace arbrix {

// The outcome of a fallible call: success, or a failure with its French
// message (the text a caller shows or prints as it stands). Every fallible
// core call answers with a Statut or a Resultat<T>: no success strings, no
// sentinel values, no out-parameters.
class [[nodiscard]] Statut {
 public:
  // Success.
  Statut() = default;
  static Statut echec(std::string message) { return Statut(std::move(message)); }

  bool ok() const { return !message_.has_value(); }
  // The failure's message; empty on success.
  const std::string& message() const {
    static const std::string kAucun;
    return message_ ? *message_ : kAucun;
  }

 private:
  explicit Statut(std::string message) : message_(std::move(message)) {}

  std::optional<std::string> message_;
};

// A value, or a failure. A failure still carries a value: what the call gives
// after that failure (its documented default: 0, an empty list, nothing
// found), so a caller that only shows what it gets can take it, while a
// caller that must not act on a wrong result tests ok() first.
template <class T>
class [[nodiscard]] Resultat {
 public:
  // Success with `valeur`.
  Resultat(T valeur) : valeur_(std::move(valeur)) {}  // NOLINT: implicit by design
  // Failure (`statut` must not be ok), with the value given after it.
  Resultat(Statut statut, T apres_echec) : statut_(std::move(statut)), valeur_(std::move(apres_echec)) {}
  Resultat(Statut statut) : Resultat(std::move(statut), T{}) {}  // NOLINT: implicit by design

  bool ok() const { return statut_.ok(); }
  const Statut& statut() const { return statut_; }
  const std::string& message() const { return statut_.message(); }

  const T& valeur() const& { return valeur_; }
  T& valeur() & { return valeur_; }
  // Moved out of a temporary by value, so that `for (x : *f())` and
  // `const T& v = *f();` hold the value itself, not a reference into the
  // destroyed Resultat.
  T valeur() && { return std::move(valeur_); }
  const T& operator*() const& { return valeur_; }
  T& operator*() & { return valeur_; }
  T operator*() && { return std::move(valeur_); }
  const T* operator->() const { return &valeur_; }
  T* operator->() { return &valeur_; }

 private:
  Statut statut_;
  T valeur_;
};

}  // namespace arbrix

#endif  // ARBRIX_UTIL_STATUT_H_
