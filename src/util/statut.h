#ifndef ARBRIX_UTIL_STATUT_H_
#define ARBRIX_UTIL_STATUT_H_

#include <optional>
#include <string>
#include <utility>

namespace arbrix {

// What kind of failure an outcome is. Callers decide by the kind, never by
// the message: a window chooses its message box by it, arbrix-cli its exit
// status (one table each: genre_boite in app/desktop.h, statut_de_sortie in
// cli/sortie.h).
enum class Code {
  Ok,
  // Input that cannot be taken as it is: an argument, a choice in a window, a
  // file that is not what it must be, a configuration.
  Saisie,
  // A file or a folder that cannot be read or written.
  Fichier,
  // The store: unreachable, or a statement that failed.
  Base,
  // Stopped at the user's request; nothing was kept.
  Interrompu,
  // Refused by a limit (too many lines, files or branches to write).
  Limite,
  // Nothing to do, or done only in part: a notice the user should read.
  Avertissement,
};

// The outcome of a fallible call: success, or a failure with its kind, its
// French message (the text a caller shows or prints as it stands), the title
// of the box a window shows it in when it has one of its own, and the error
// number of the system or the server that failed, when one did. Every
// fallible call answers with a Statut or a Resultat<T>: no success strings,
// no sentinel values, no out-parameters.
class [[nodiscard]] Statut {
 public:
  // Success.
  Statut() = default;
  static Statut echec(Code code, std::string message, std::string titre = {}) {
    return Statut(code, std::move(message), std::move(titre));
  }
  static Statut saisie(std::string message, std::string titre = {}) {
    return echec(Code::Saisie, std::move(message), std::move(titre));
  }
  static Statut fichier(std::string message, std::string titre = {}) {
    return echec(Code::Fichier, std::move(message), std::move(titre));
  }
  static Statut base(std::string message, std::string titre = {}) {
    return echec(Code::Base, std::move(message), std::move(titre));
  }
  static Statut interrompu(std::string message = {}, std::string titre = {}) {
    return echec(Code::Interrompu, std::move(message), std::move(titre));
  }
  static Statut limite(std::string message, std::string titre = {}) {
    return echec(Code::Limite, std::move(message), std::move(titre));
  }
  static Statut avertissement(std::string message, std::string titre = {}) {
    return echec(Code::Avertissement, std::move(message), std::move(titre));
  }

  bool ok() const { return code_ == Code::Ok; }
  Code code() const { return code_; }
  bool est(Code code) const { return code_ == code; }
  // The failure's message; empty on success.
  const std::string& message() const { return champs_ ? champs_->message : kAucun(); }
  // The title of the failure's box; empty when it has none of its own.
  const std::string& titre() const { return champs_ ? champs_->titre : kAucun(); }
  // The error number the system or the server gave (errno, MySQL's error
  // number, SQLite's result code); 0 when none.
  int numero() const { return champs_ ? champs_->numero : 0; }
  // What the system or the server said of the failure, in its own words (a
  // store's error text, which the message may hold after the store's own
  // sentence); empty when none was kept.
  const std::string& cause() const { return champs_ ? champs_->cause : kAucun(); }

  // The same failure with `numero` kept as its error number.
  Statut avec_numero(int numero) && {
    if (champs_) champs_->numero = numero;
    return std::move(*this);
  }
  // The same failure with `cause` kept as the system's own words.
  Statut avec_cause(std::string cause) && {
    if (champs_) champs_->cause = std::move(cause);
    return std::move(*this);
  }
  // The same failure with the error number of `origine`, the failure it
  // passes on in other words, and its cause when it has one.
  Statut avec_origine(const Statut& origine) && {
    if (champs_) {
      champs_->numero = origine.numero();
      if (!origine.cause().empty()) champs_->cause = origine.cause();
    }
    return std::move(*this);
  }
  // The same failure, its message preceded by `contexte`.
  Statut precede(const std::string& contexte) && {
    if (champs_) champs_->message = contexte + champs_->message;
    return std::move(*this);
  }

 private:
  struct Champs {
    std::string message, titre;
    int numero = 0;
    std::string cause;
  };
  static const std::string& kAucun() {
    static const std::string aucun;
    return aucun;
  }
  Statut(Code code, std::string message, std::string titre)
      : code_(code == Code::Ok ? Code::Saisie : code),
        champs_(Champs{std::move(message), std::move(titre), 0, {}}) {}

  Code code_ = Code::Ok;
  std::optional<Champs> champs_;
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
  Code code() const { return statut_.code(); }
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
