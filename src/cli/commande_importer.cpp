#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/preparation_import.h"
#include "cli/aide.h"
#include "cli/arguments.h"
#include "cli/barre_progression.h"
#include "cli/commandes.h"
#include "cli/session.h"
#include "import/gedcom_lines.h"
#include "import/importer.h"

namespace arbrix::cli {

namespace {

struct Demande {
  std::string fichier;
  std::string description;
  bool active = false;
};

// The arguments and the rules of the import screen; 0 when they pass.
int lire_demande(std::vector<std::string> brut, Demande& demande) {
  Arguments args(std::move(brut));
  auto description = args.prendre("--description", 1);
  demande.active = args.drapeau("--active");
  const std::vector<std::string> restants = args.positionnels();
  if (!args.erreur().empty()) return refuser(args.erreur());
  if (restants.size() > 1) return refuser("Un seul fichier GEDCOM à la fois (arbrix-cli importer --help).");
  if (!restants.empty()) demande.fichier = restants[0];
  if (description) demande.description = (*description)[0];

  if (!demande.fichier.empty() && !extension_ged(demande.fichier)) return refuser(kMsgExtension);
  const std::string message = verifier_demande_import(demande.fichier, demande.description);
  if (!message.empty()) return refuser(message);
  if (std::string raison = fichier_inutilisable(demande.fichier); !raison.empty()) {
    raison[0] = 'I';  // the reason starts a sentence here
    return refuser(raison + ".");
  }
  std::error_code ec;
  if (!std::ifstream(demande.fichier, std::ios::binary)) {
    return refuser("Impossible de lire le fichier " + demande.fichier);
  }
  if (std::filesystem::file_size(demande.fichier, ec) == 0) {
    return refuser("Le fichier " + demande.fichier + " est vide.");
  }
  demande.fichier = std::filesystem::absolute(demande.fichier).lexically_normal().string();
  return 0;
}

}  // namespace

int commande_importer(std::vector<std::string> args) {
  for (const std::string& arg : args) {
    if (arg == "--help") {
      std::cout << kAideImporter;
      return kSucces;
    }
  }
  Demande demande;
  if (int statut = lire_demande(std::move(args), demande)) return statut;

  Session session;
  if (int statut = ouvrir_session(session)) return statut;
  Sql& connexion = *session.connexion;
  retenir_dossier(connexion, demande.fichier);
  const Id id_db = creer_jeu_import(connexion, demande.description, demande.active);
  if (id_db <= 0) {
    std::cerr << "Impossible de créer le jeu de données.\n";
    return kBaseInaccessible;
  }
  connexion.db_close();

  BarreProgression barre(stderr);
  const bool terminal = isatty(STDERR_FILENO) != 0;
  const ResultatImport resultat =
      importer(session.demarrage.prm, id_db, demande.fichier, terminal ? &barre : nullptr);
  if (!resultat.complet()) {
    std::cerr << "Importation interrompue à la ligne " << resultat.ligne_arret << " : "
              << resultat.raison << "\n";
    return kImportInterrompu;
  }
  std::cout << "Jeu de données " << id_db << " : " << resultat.nbr_bloc_I << " individus, "
            << resultat.nbr_bloc_F << " familles, durée " << resultat.duree << "\n";
  if (resultat.nbr_ind_refuses > 0) {
    std::cerr << "Jeu de données incomplet : " << resultat.nbr_ind_refuses
              << " individu(s) refusé(s) par la base de données.\n";
    return kBaseInaccessible;
  }
  return kSucces;
}

}  // namespace arbrix::cli
