#ifndef ARBRIX_GUI_SUPPR_WINDOW_H_
#define ARBRIX_GUI_SUPPR_WINDOW_H_

#include <QDialog>
#include <memory>

#include "storage/sql.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace arbrix {

class Desktop;

// The window of arbrix_suppr: the datasets of the store (description, import
// date, persons), one of which the user deletes after a confirmation.
class FenetreSuppression : public QDialog {
  Q_OBJECT

 public:
  // `connexion` is open; the window keeps it until it is closed. Its
  // questions and messages go through `desktop`.
  FenetreSuppression(std::unique_ptr<Sql> connexion, Desktop& desktop);
  ~FenetreSuppression() override;

 private slots:
  void supprimer();
  void selection_changee();

 private:
  void remplir();

  Desktop& desktop_;
  std::unique_ptr<Sql> connect_;
  QTableWidget* table_ = nullptr;
  QLabel* message_ = nullptr;
  QPushButton* bouton_supprimer_ = nullptr;
};

}  // namespace arbrix

#endif  // ARBRIX_GUI_SUPPR_WINDOW_H_
