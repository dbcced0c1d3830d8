#ifndef ARBRIX_IMPORT_TICKET_H_
#define ARBRIX_IMPORT_TICKET_H_

#include <string>

namespace arbrix {

enum class TicketPurpose { UPDATE_PROGRESS_TEXT, IMPORT_FINISHED };

// One message from the import worker to the window that follows it.
struct Ticket {
  TicketPurpose ticket_type = TicketPurpose::UPDATE_PROGRESS_TEXT;
  std::string ticket_value;
};

// Where the import sends its tickets. Called from the worker thread: an
// implementation must be thread-safe and must not touch widgets (the window
// queues the ticket and has its own thread pick it up).
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void envoyer(const Ticket& ticket) = 0;
};

}  // namespace arbrix

#endif  // ARBRIX_IMPORT_TICKET_H_
