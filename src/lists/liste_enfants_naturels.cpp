#include "lists/liste_enfants_naturels.h"

#include "lists/pdf.h"

namespace arbrix {
Avis avis_fichier_indisponible(const std::string& chemin) {
  return {kTitreFichierIndisponible,
          "Fermez le fichier\n" + chemin +
              "\n(à moins qu'il n'y ait un problème de droit d'accès\nà ce répertoire)\n\n"
              "Relancez ensuite la création."};
}

Statut ecrire_enfants_naturels(const std::string& chemin, const std::string& logo,
                               const CriteresPere& criteres, const std::vector<EnfantNaturel>& liste) {
  PDF document(logo);
  document.commencer(kTitreEnfantsNaturels, sous_titre(criteres, liste.empty()));
  for (const EnfantNaturel& personne : liste) document.personne(personne.resume);
  return document.enregistrer(chemin);
}

CreationEnfantsNaturels creer_enfants_naturels(Sql& connexion, Id id_db, const DossierPdf& sortie,
                                               const CriteresPere& criteres, LectureDuJeu lecture,
                                               std::stop_token arret,
                                               const ProgressionListe& progression) {
  CreationEnfantsNaturels creation;
  const std::string chemin = chemin_dans(sortie.dossier, kNomEnfantsNaturels);
  if (!fichier_dispo(chemin)) {
    creation.refus = avis_fichier_indisponible(chemin);
    return creation;
  }
  const Resultat<std::vector<EnfantNaturel>> liste =
      evaluation(connexion, id_db, criteres, lecture, arret, progression);
  if (arret.stop_requested()) {
    creation.interrompue = true;
    return creation;
  }
  if (!liste.ok()) {
    creation.refus = Avis{"Oooops !", "La lecture du jeu de données a échoué :\n" + liste.message()};
    return creation;
  }
  const Statut ecrit = ecrire_enfants_naturels(chemin, sortie.logo, criteres, *liste);
  if (!ecrit.ok()) {
    creation.refus = Avis{kTitreFichierIndisponible, ecrit.message()};
    return creation;
  }
  creation.document = chemin;
  creation.personnes = liste->size();
  return creation;
}

}  // namespace arbrix
