#ifndef ARBRIX_CLI_BARRE_PROGRESSION_H_
#define ARBRIX_CLI_BARRE_PROGRESSION_H_

#include <cstdio>

#include "import/ticket.h"

namespace arbrix::cli {

// The progress of an import as a bar redrawn on one line of a terminal.
// Only the progress tickets that carry a line count draw the bar; other
// progress texts are printed on a line of their own; the final ticket
// fills the bar after a complete run and ends the line.
class BarreProgression : public ProgressSink {
 public:
  explicit BarreProgression(std::FILE* terminal) : terminal_(terminal) {}
  void envoyer(const Ticket& ticket) override;

 private:
  void dessiner(long ligne, long total);

  std::FILE* terminal_;
  bool ligne_ouverte_ = false;
  long total_ = 0;
};

}  // namespace arbrix::cli

#endif  // ARBRIX_CLI_BARRE_PROGRESSION_H_
