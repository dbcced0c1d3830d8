#include "app/file_tickets.h"

#include <utility>

namespace arbrix {

void FileTickets::brancher(Reveil reveil) {
  std::lock_guard<std::mutex> garde(verrou_);
  reveil_ = std::move(reveil);
}

void FileTickets::debrancher() {
  std::lock_guard<std::mutex> garde(verrou_);
  reveil_ = nullptr;
}

void FileTickets::envoyer(const Ticket& ticket) {
  std::lock_guard<std::mutex> garde(verrou_);
  tickets_.push_back(ticket);
  if (reveil_) reveil_();
}

std::optional<Ticket> FileTickets::prendre() {
  std::lock_guard<std::mutex> garde(verrou_);
  if (tickets_.empty()) return std::nullopt;
  Ticket ticket = std::move(tickets_.front());
  tickets_.pop_front();
  return ticket;
}

}  // namespace arbrix
