#include "QEXVisuJournal.h"

#include "features/QEXISpecObject.h"
#include "runtime/QEX_var.h"

namespace {
std::vector<QEXVisuEvent>& Journal() {
  static std::vector<QEXVisuEvent> journal;
  return journal;
}
bool gKept = false;
}  // namespace

const std::vector<QEXVisuEvent>& QEXVisuJournal() {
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

void QEXKeepVisuJournal(bool iKeep) {
  gKept = iKeep;
  if (!iKeep) QEXClearVisuJournal();
}

void QEXRecordVisuEvent(QEXBaseUnknown* iSender, QEXVisuEventKind iKind, int iArgument) {
  if (!gKept) return;
  std::string name;
  if (const QEXISpecObject_var feature(iSender); !feature.IsNull()) name = feature->GetName().ConvertToChar();
  Journal().push_back({QEXVisuIdentity(iSender), std::move(name), iKind, iArgument});
}
