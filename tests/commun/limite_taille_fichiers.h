#ifndef ARBRIX_TESTS_COMMUN_LIMITE_TAILLE_FICHIERS_H_
#define ARBRIX_TESTS_COMMUN_LIMITE_TAILLE_FICHIERS_H_

#include <sys/resource.h>

#include <csignal>

namespace arbrix::test {

// Files larger than `octets` cannot be written for the life of the object:
// write() then fails with EFBIG, as it fails with ENOSPC on a full disk.
class LimiteTailleFichiers {
 public:
  explicit LimiteTailleFichiers(rlim_t octets) {
    ancien_signal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &ancienne_);
    rlimit limite = ancienne_;
    limite.rlim_cur = octets;
    ::setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~LimiteTailleFichiers() {
    ::setrlimit(RLIMIT_FSIZE, &ancienne_);
    std::signal(SIGXFSZ, ancien_signal_);
  }

 private:
  rlimit ancienne_{};
  void (*ancien_signal_)(int);
};

}  // namespace arbrix::test

#endif  // ARBRIX_TESTS_COMMUN_LIMITE_TAILLE_FICHIERS_H_
