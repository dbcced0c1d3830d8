#include "cli/barre_progression.h"

#include <string>

namespace arbrix::cli {

namespace {

constexpr int kLargeur = 30;
constexpr char kPrefixe[] = "Importation en cours - ligne ";

}  // namespace

void BarreProgression::envoyer(const Ticket& ticket) {
  const std::string& texte = ticket.ticket_value;
  const bool progression =
      ticket.ticket_type == TicketPurpose::UPDATE_PROGRESS_TEXT && ticket.total > 0;
  if (!progression) {
    const bool complet = ticket.ticket_type == TicketPurpose::IMPORT_FINISHED && texte.empty();
    if (ligne_ouverte_ && complet) dessiner(total_, total_);
    if (ligne_ouverte_) std::fputc('\n', terminal_);
    ligne_ouverte_ = false;
    if (ticket.ticket_type == TicketPurpose::UPDATE_PROGRESS_TEXT) std::fprintf(terminal_, "%s\n", texte.c_str());
    std::fflush(terminal_);
    return;
  }
  total_ = ticket.total;
  dessiner(ticket.ligne, ticket.total);
  ligne_ouverte_ = true;
}

void BarreProgression::dessiner(long ligne, long total) {
  const int plein = static_cast<int>(kLargeur * ligne / total);
  std::string barre(static_cast<std::size_t>(plein), '#');
  barre.append(static_cast<std::size_t>(kLargeur - plein), '.');
  std::fprintf(terminal_, "\r[%s] %3ld %%  %s%ld/%ld", barre.c_str(), 100 * ligne / total, kPrefixe,
               ligne, total);
  std::fflush(terminal_);
}

}  // namespace arbrix::cli
