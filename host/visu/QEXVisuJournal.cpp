#include "QEXVisuJournal.h"

#include "features/QEXISpecObject.h"
#include "runtime/QEX_var.h"

namespace {
std::deque<QEXVisuEvent>& Journal() {
  static std::deque<QEXVisuEvent> journal;
  return journal;
}
}  // namespace

const std::deque<QEXVisuEvent>& QEXVisuJournal() {
  return Journal();
}

void QEXClearVisuJournal() {
  Journal().clear();
}

const void* QEXVisuIdentity(QEXBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  QEXBaseUnknown_var identity;
  if (iObject->QueryInterface(QEXBaseUnknown::kIID, identity.OutVoid()) != S_OK) return nullptr;
  return identity.Get();  // compared only, never dereferenced: it need not be held
}

void QEXRecordVisuEvent(QEXBaseUnknown* iSender, QEXVisuEventKind iKind, int iArgument) {
  std::string name;
  if (const QEXISpecObject_var feature(iSender); !feature.IsNull()) name = feature->GetName().ConvertToChar();
  std::deque<QEXVisuEvent>& journal = Journal();
  journal.push_back({QEXVisuIdentity(iSender), std::move(name), iKind, iArgument});
  if (journal.size() > kKeptVisuEvents) journal.pop_front();
}
