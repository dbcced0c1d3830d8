#ifndef ARBRIX_TESTS_PDF_DOCUMENT_TEST_H_
#define ARBRIX_TESTS_PDF_DOCUMENT_TEST_H_

#include <gtest/gtest.h>

#include <string>

#include "dossier_temporaire.h"
#include "lecture_pdf.h"
#include "pdf/document_pdf.h"

namespace arbrix::test {

// A test that writes its documents in a folder of its own.
class DocumentTest : public ::testing::Test {
 protected:
  // Saves `document` as `nom` in the folder and reads it back.
  LecturePdf enregistrer_et_lire(DocumentPdf& document, const std::string& nom = "essai.pdf") {
    chemin_ = dossier_ / nom;
    Statut enregistre = document.enregistrer(chemin_);
    EXPECT_TRUE(enregistre.ok()) << enregistre.message();
    LecturePdf lecture = lire_pdf(chemin_);
    EXPECT_TRUE(lecture.ok) << chemin_;
    return lecture;
  }

  DossierTest dossier_;
  std::string chemin_;  // the last document saved
};

}  // namespace arbrix::test

#endif  // ARBRIX_TESTS_PDF_DOCUMENT_TEST_H_
