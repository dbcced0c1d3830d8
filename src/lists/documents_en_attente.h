#ifndef ARBRIX_LISTS_DOCUMENTS_EN_ATTENTE_H_
#define ARBRIX_LISTS_DOCUMENTS_EN_ATTENTE_H_

#include <string>
#include <vector>

#include "util/statut.h"

namespace arbrix {

// The documents of one creation, written aside in a hidden folder of their
// own inside the PDF folder, which take their names in the PDF folder all
// together once every one of them is written. Until then the PDF folder is
// left as it was: a creation that fails or is stopped halfway changes
// nothing there. Destroyed before publier(), it removes what it wrote.
class DocumentsEnAttente {
 public:
  DocumentsEnAttente() = default;
  DocumentsEnAttente(const DocumentsEnAttente&) = delete;
  DocumentsEnAttente& operator=(const DocumentsEnAttente&) = delete;
  ~DocumentsEnAttente();

  // Makes the hidden folder in `dossier` (the PDF folder). Code::Fichier
  // with the system's reason when it cannot be made.
  Statut ouvrir(const std::string& dossier);

  // Where to write the document that shall be `chemin_final` (a file of the
  // PDF folder) once published; the documents are published in the order
  // of these calls.
  std::string a_ecrire(const std::string& chemin_final);

  // Gives each document written aside its final name, in order, replacing a
  // file of that name, and removes the hidden folder. Ok, or Code::Fichier
  // naming the document that could not take its name (those before it have
  // theirs, those after are removed).
  Statut publier();

  // The final names of the documents published so far, in order.
  const std::vector<std::string>& publies() const { return publies_; }

 private:
  struct Document {
    std::string provisoire, final;
  };

  void abandonner();

  std::string cachette_;
  std::vector<Document> documents_;
  std::vector<std::string> publies_;
};

}  // namespace arbrix

#endif  // ARBRIX_LISTS_DOCUMENTS_EN_ATTENTE_H_
