#include "app/file_tickets.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace arbrix {
namespace {

TEST(FileTickets, OneWakeUpPerTicketInTheOrderPutAcrossThreads) {
  FileTickets file;
  std::atomic<int> reveils = 0;
  file.brancher([&] { ++reveils; });
  constexpr int kNombre = 2000;
  std::thread worker([&] {
    for (int i = 0; i < kNombre; ++i) {
      file.envoyer({TicketPurpose::UPDATE_PROGRESS_TEXT, std::to_string(i)});
    }
    file.envoyer({TicketPurpose::IMPORT_FINISHED, ""});
  });
  std::vector<Ticket> recus;
  while (recus.empty() || recus.back().ticket_type != TicketPurpose::IMPORT_FINISHED) {
    if (auto t = file.prendre()) recus.push_back(*t);
  }
  worker.join();
  ASSERT_EQ(recus.size(), kNombre + 1u);
  for (int i = 0; i < kNombre; ++i) EXPECT_EQ(recus[i].ticket_value, std::to_string(i));
  EXPECT_EQ(reveils, kNombre + 1);
  EXPECT_FALSE(file.prendre().has_value());
}

TEST(FileTickets, AfterUnpluggingTicketsAreKeptButNobodyIsWoken) {
  FileTickets file;
  int reveils = 0;
  file.brancher([&] { ++reveils; });
  file.debrancher();
  file.envoyer({TicketPurpose::IMPORT_FINISHED, "x"});
  EXPECT_EQ(reveils, 0);
  ASSERT_TRUE(file.prendre().has_value());
}

}  // namespace
}  // namespace arbrix
