#include "lists/coherence.h"

namespace arbrix {

std::size_t BilanCoherence::constats() const {
  std::size_t total = 0;
  for (std::size_t n : nombres) total += n;
  return total;
}

// Provisional: replaced by the rules within this change.
Resultat<BilanCoherence> verifier_coherence(LectureArbre& arbre, Id id_db, const OptionsAffichage&,
                                            const ChoixCoherence&, std::stop_token, const ProgressionListe&) {
  const Statut lu = arbre.personnes(id_db, [](const FichePersonne&) {});
  if (!lu.ok()) return lu;
  return BilanCoherence{};
}

}  // namespace arbrix
