/*
 * Keeps a bounded record in one journal for the whole process, whose mutex is held while entries
 * are added or taken.
 */
#include "QEXMessageJournal.h"

#include <deque>
#include <mutex>

namespace {
constexpr std::size_t kKeptMessages = 1000;

struct Journal {
  std::mutex Lock;
  std::deque<std::string> Asked;
};

Journal& TheJournal() {
  static Journal journal;
  return journal;
}
}  // namespace

void QEXRecordAskedMessage(std::string_view iCatalog, std::string_view iKey) {
  Journal& journal = TheJournal();
  const std::lock_guard guard(journal.Lock);
  journal.Asked.push_back(std::string(iCatalog).append("/").append(iKey));
  // Each call adds one entry, so dropping one is enough to keep the limit.
  if (journal.Asked.size() > kKeptMessages) journal.Asked.pop_front();
}

std::vector<std::string> QEXTakeAskedMessages() {
  Journal& journal = TheJournal();
  const std::lock_guard guard(journal.Lock);
  std::vector<std::string> taken(journal.Asked.begin(), journal.Asked.end());
  // Emptied under the same lock as the copy, so no message recorded in between is lost.
  journal.Asked.clear();
  return taken;
}
