#include "app/tache_import.h"

#include <utility>

#include "import/ticket.h"

namespace arbrix {

namespace {

// The importer's tickets turned into the task's reports; the last one's text
// is kept for the result.
class TicketsEnRapports : public ProgressSink {
 public:
  explicit TicketsEnRapports(const TacheImport::Rapport& rapport) : rapport_(rapport) {}
  void envoyer(const Ticket& ticket) override {
    if (ticket.ticket_type == TicketPurpose::IMPORT_FINISHED) {
      texte_final_ = ticket.ticket_value;
    } else {
      rapport_(ticket.ticket_value);
    }
  }
  std::string texte_final() const { return texte_final_; }

 private:
  const TacheImport::Rapport& rapport_;
  std::string texte_final_;
};

}  // namespace

TacheImport::Travail travail_import(ParamsConnexion prm, Id id_db, std::string chemin) {
  return [prm = std::move(prm), id_db, chemin = std::move(chemin)](
             std::stop_token arret, const TacheImport::Rapport& rapport) {
    TicketsEnRapports tickets(rapport);
    SuiviImport suivi;
    suivi.sink = &tickets;
    suivi.arret = arret;
    suivi.question_version = [] { return false; };
    FinImport fin;
    fin.resultat = importer(prm, id_db, chemin, suivi);
    fin.texte_final = tickets.texte_final();
    return fin;
  };
}

}  // namespace arbrix
