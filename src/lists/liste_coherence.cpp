#include "lists/liste_coherence.h"

#include "lists/lecture_echouee.h"
#include "lists/liste_enfants_naturels.h"
#include "lists/pdf.h"

namespace arbrix {

Statut ecrire_coherence(const std::string& chemin, const std::string& logo, const ChoixCoherence&,
                        const BilanCoherence& bilan) {
  PDF document(logo);
  document.commencer(kTitreCoherence, {});
  for (const PersonneSignalee& p : bilan.personnes) document.personne(p.resume);
  return document.enregistrer(chemin);
}

Resultat<CoherenceCreee> creer_coherence(LectureArbre& arbre, Id id_db, const OptionsAffichage& options,
                                         const DossierPdf& sortie, const ChoixCoherence& choix,
                                         std::stop_token arret, const ProgressionListe& progression) {
  if (Statut choisi = valider(choix); !choisi.ok()) return choisi;
  const std::string chemin = chemin_dans(sortie.dossier, kNomCoherence);
  if (!fichier_dispo(chemin)) return fichier_indisponible(chemin);
  Resultat<BilanCoherence> bilan = verifier_coherence(arbre, id_db, options, choix, arret, progression);
  if (arret.stop_requested()) return Statut::interrompu();
  if (!bilan.ok()) return lecture_echouee(bilan.statut());
  const Statut ecrit = ecrire_coherence(chemin, sortie.logo, choix, *bilan);
  if (!ecrit.ok()) {
    return Statut::fichier(ecrit.message(), kTitreFichierIndisponible).avec_numero(ecrit.numero());
  }
  return CoherenceCreee{chemin, std::move(bilan).valeur()};
}

}  // namespace arbrix
