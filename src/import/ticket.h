#ifndef ARBRIX_IMPORT_TICKET_H_
#define ARBRIX_IMPORT_TICKET_H_

#include <string>

namespace arbrix {

enum class TicketPurpose { UPDATE_PROGRESS_TEXT, IMPORT_FINISHED };

// One message from a background task (an import) to the window or the
// terminal that follows it. A progress ticket of the line count carries the
// line reached and the total as numbers too (0 in the other tickets), so no
// one reads them back from the text.
struct Ticket {
  TicketPurpose ticket_type = TicketPurpose::UPDATE_PROGRESS_TEXT;
  std::string ticket_value;
  long ligne = 0;
  long total = 0;
};

// Where a task sends its tickets. Called from the task's thread: an
// implementation must be thread-safe and must not touch widgets (the window
// queues the ticket and has its own thread pick it up).
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void envoyer(const Ticket& ticket) = 0;
};

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_TICKET_H_
