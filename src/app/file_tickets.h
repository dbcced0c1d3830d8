#ifndef ARBRIX_APP_FILE_TICKETS_H_
#define ARBRIX_APP_FILE_TICKETS_H_

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "import/ticket.h"

namespace arbrix {

// The first-in first-out queue of tickets between the import worker, which
// puts, and the window, which takes. Each put wakes the window once through
// its réveil, so the window takes exactly one ticket per wake-up and never
// finds the queue empty. Thread-safe.
class FileTickets : public ProgressSink {
 public:
  using Reveil = std::function<void()>;

  // The wake-up to call after each put (from the worker thread, with the
  // queue locked, so it cannot run once debrancher() has returned).
  void brancher(Reveil reveil);
  // No more wake-ups: the window is going away. Tickets still put are kept.
  void debrancher();

  void envoyer(const Ticket& ticket) override;
  // The oldest ticket, or nullopt when the queue is empty.
  std::optional<Ticket> prendre();

 private:
  std::mutex verrou_;
  std::deque<Ticket> tickets_;
  Reveil reveil_;
};

}  // namespace arbrix

#endif  // ARBRIX_APP_FILE_TICKETS_H_
