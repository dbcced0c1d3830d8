#ifndef ARBRIX_STORAGE_SQL_MYSQL_H_
#define ARBRIX_STORAGE_SQL_MYSQL_H_

#include <mysql.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "storage/colonnes_mysql.h"
#include "storage/envoi_mysql.h"
#include "storage/session_mysql.h"
#include "storage/sql_commun.h"

namespace arbrix {

// The store as a database on a MySQL or MariaDB server (MyISAM tables: every
// row is stored once sent), through a SessionMysql (statements prepared once,
// a lost session replaced; every write is keyed or idempotent: a row the lost
// session had stored after all is refused as a duplicate and reported, never
// written twice).
//
// In import mode the rows of places, persons, unions, links and raw lines are
// held back and sent about a thousand at a time in multi-row inserts (a round
// trip per row would cost far more than the server's work), on two
// connections of their own, each from a thread of its own (EnvoiMysql): one
// for the raw lines, one for the other tables. The import thus goes on
// reading its file while the server stores the rows, two tables at a time.
// Without those connections, the batches go on the main one. The batches
// are waited for at valider_import, mode_import(false), db_close and before
// any other statement: the refusals are then counted and told on the
// console. A row whose key was sent before on this connection is sent
// alone, after the rows held back: the server then refuses that row, not
// the first one.
//
// Stores created before the wide columns keep their narrow ones: a text too
// long for its column is cut, with a console line naming the dataset, the
// table, the record and the column; and a person without parent union holds
// 0 there, as those stores always had it (a new store holds NULL, so that a
// family numbered 0 stays a family).
class SqlMysql final : public SqlCommun {
 public:
  explicit SqlMysql(std::ostream& console) : SqlCommun(console) {}
  SqlMysql(const SqlMysql&) = delete;
  SqlMysql& operator=(const SqlMysql&) = delete;
  ~SqlMysql() override;

  // Connects to the database; when that fails for any reason, creates it (and
  // its schema) and connects again. Adds the lookup index of lieu's normal
  // forms when missing. A failure carries the creation's message.
  Statut db_init(const ParamsConnexion& prm) override;
  void db_close() override;
  bool connecte() const override { return session_.ouverte(); }

  void mode_import(bool actif) override;
  // In import mode, the highest place number of a dataset is read once: the
  // import is the only writer of its dataset, and the next places follow
  // (and are held back like the other rows).
  Resultat<Id> creer_lieu(Id id_db, const std::string& lieu, const std::string& lieu_norm) override;
  Statut valider_import() override;

 protected:
  Reponse executer(std::string_view sql, const std::vector<Valeur>& params,
                   const ParLigne* par_ligne = nullptr) override;
  Statut inserer(const InsertionImport& insertion, std::vector<Valeur> valeurs) override;
  void ajuster(const Destination& destination, std::string& texte) override;
  std::optional<size_t> trop_long(const Destination& destination,
                                  const std::string& texte) const override;
  void avant_ecriture(bool) override {}
  Reponse debut_transaction() override { return {}; }
  Reponse valider_transaction() override { return {}; }
  void annuler_transaction() override {}
  std::vector<std::string_view> sql_tables_ajoutees() const override;
  const char* sql_liste_bdd() const override;
  const char* sql_maj_0914() const override;
  Valeur union_parents_absente() const override;
  bool sans_union_parents(const Valeur& lu) const override;

 private:
  // A row's key: id_db and the insert's key columns (two at most), as
  // numbers.
  using Cle = std::array<std::int64_t, 3>;
  // The rows of one table held back, and the keys sent on this connection.
  struct Lot {
    std::vector<Valeur> valeurs;  // row after row
    size_t rangees = 0;
    size_t octets = 0;
    std::set<Cle> cles;               // OrdreCles::Quelconque
    std::optional<Cle> derniere_cle;  // OrdreCles::Croissant
  };

  void creer_index();
  // Whether the key of a row was sent before on this connection (or may have
  // been); notes it as sent.
  bool cle_deja_envoyee(const InsertionImport& insertion, Lot& lot,
                        const std::vector<Valeur>& valeurs);
  // Sends every batch held back, and waits until the server has them.
  void envoyer_lots();
  void envoyer(const InsertionImport& insertion, Lot& lot);
  // Waits for the batches sent; counts and tells the rows refused.
  void attendre_envois();
  void signaler_refus(const std::vector<RefusEnvoi>& refus);
  const std::string& sql_multiple(const InsertionImport& insertion, size_t rangees);
  // Cuts the texts of a row that do not fit their columns.
  void ajuster_rangee(const InsertionImport& insertion, std::vector<Valeur>& valeurs);
  const std::vector<std::optional<ColonnesMysql::Largeur>>& largeurs(
      const InsertionImport& insertion);
  void dire_coupure(const Destination& destination, size_t avant, size_t apres);

  ParamsConnexion prm_;
  SessionMysql session_;
  ColonnesMysql colonnes_;
  bool parents_nuls_ = false;  // id_union_parents takes NULL (a new store)
  bool mode_import_ = false;
  std::map<const InsertionImport*, Lot> lots_;
  std::map<Id, Id> derniers_lieux_;  // dataset -> highest place number (import mode)
  bool lots_en_attente_ = false;  // rows held back
  bool envois_en_cours_ = false;  // batches sent and not waited for
  // The connections of the batches, opened at the first batch: one for the
  // raw lines (most of the rows), one for the other tables, so that the
  // server stores them side by side. None when the server refuses a further
  // connection (the main one sends the batches then).
  std::unique_ptr<EnvoiMysql>& envoi_de(const InsertionImport& insertion);
  void fermer_envois();
  std::unique_ptr<EnvoiMysql> envoi_lignes_;
  std::unique_ptr<EnvoiMysql> envoi_fiches_;
  bool envois_ouverts_ = false;
  std::map<std::pair<const InsertionImport*, size_t>, std::string> sql_multiples_;
  std::map<const InsertionImport*, std::vector<std::optional<ColonnesMysql::Largeur>>> largeurs_;
};

}  // namespace arbrix

#endif  // ARBRIX_STORAGE_SQL_MYSQL_H_
