#include "QEXComponentJournal.h"

#include <deque>
#include <mutex>
#include <utility>

#include "runtime/QEX_var.h"

namespace {
constexpr std::size_t kKeptNotifications = 1000;

struct Journal {
  std::mutex Lock;
  std::deque<QEXComponentNotification> Notifications;
};

Journal& TheJournal() {
  static Journal journal;
  return journal;
}
}  // namespace

const void* QEXIdentityOf(IUnknown* iObject) {
  if (!iObject) return nullptr;
  QEXBaseUnknown_var base;
  if (FAILED(iObject->QueryInterface(QEXBaseUnknown::kIID, base.OutVoid()))) return nullptr;
  return base.Get();
}

void QEXRecordComponentNotification(QEXComponentNotification iNotification) {
  Journal& journal = TheJournal();
  const std::lock_guard guard(journal.Lock);
  journal.Notifications.push_back(std::move(iNotification));
  if (journal.Notifications.size() > kKeptNotifications) journal.Notifications.pop_front();
}

std::vector<QEXComponentNotification> QEXTakeComponentNotifications() {
  Journal& journal = TheJournal();
  const std::lock_guard guard(journal.Lock);
  std::vector<QEXComponentNotification> taken(journal.Notifications.begin(), journal.Notifications.end());
  journal.Notifications.clear();
  return taken;
}
