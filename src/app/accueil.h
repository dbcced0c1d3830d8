#ifndef ARBRIX_APP_ACCUEIL_H_
#define ARBRIX_APP_ACCUEIL_H_

#include <string>

namespace arbrix {

// The home screen's message for a number of datasets: the invitation to
// import for none, "Une seule Base de Données a été importée." for one, and
// "Il y a N autre(s) Jeu(x) de Données disponible(s)." for more, N being the
// number of the other datasets.
std::string message_accueil(int nbr_bd);

// Shown instead when the main window's connection could not be opened.
inline constexpr const char* kMsgConnexionImpossible =
    "IMPOSSIBLE de poursuivre !\nLa connexion à la base de données pose problème !";

}  // namespace arbrix

#endif  // ARBRIX_APP_ACCUEIL_H_
