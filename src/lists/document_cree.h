#ifndef ARBRIX_LISTS_DOCUMENT_CREE_H_
#define ARBRIX_LISTS_DOCUMENT_CREE_H_

#include <cstddef>
#include <string>

#include "util/statut.h"

namespace arbrix {

// A list written as one document.
struct DocumentCree {
  std::string document;       // the file written
  std::size_t personnes = 0;  // the persons listed
};

// How the creation of a list written as one document ended: the document,
// or why none was written (the choices, the file not writable, the store or
// the save failed: kind, message and the title of its box), or
// Code::Interrompu when stopped on request. A failure leaves no new
// document.
using CreationDocument = Resultat<DocumentCree>;

}  // namespace arbrix

#endif  // ARBRIX_LISTS_DOCUMENT_CREE_H_
