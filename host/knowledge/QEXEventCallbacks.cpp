#include "knowledge/QEXEventCallbacks.h"
#include "knowledge/QEXICkeParm.h"
#include "runtime/QEX_var.h"

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/QEXError.h"

namespace {
struct Callback {
  QEXCallbackId Id;
  const QEXBaseUnknown* Publisher;  // its identity, never dereferenced
  std::string Event;
  std::function<void()> Operation;
};

struct Registry {
  std::vector<Callback> Callbacks;  // in the order they were added
  QEXCallbackId Last = 0;
};
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

const QEXBaseUnknown* Identity(QEXBaseUnknown* iObject) {
  void* identity = nullptr;
  if (FAILED(iObject->QueryInterface(QEXBaseUnknown::kIID, &identity))) return iObject;
  static_cast<QEXBaseUnknown*>(identity)->Release();  // the caller holds the object
  return static_cast<QEXBaseUnknown*>(identity);
}

std::vector<Callback>::iterator Find(QEXCallbackId iCallback) {
  auto& callbacks = TheRegistry().Callbacks;
  return std::find_if(callbacks.begin(), callbacks.end(),
                      [&](const Callback& iEntry) { return iEntry.Id == iCallback; });
}
}  // namespace

QEXCallbackId QEXEventCallbacks::AddCallback(QEXBaseUnknown* iPublisher, std::string_view iEvent,
                                             std::function<void()> iOperation) {
  // Only parameters publish, and a parameter forgets its callbacks when it goes: a callback on anything
  // else could outlive its publisher and wake for a stranger at the same address.
  if (!iPublisher || !iOperation || QEX_var<QEXICkeParm>(iPublisher).IsNull()) return 0;
  Registry& registry = TheRegistry();
  registry.Callbacks.push_back(
      {++registry.Last, Identity(iPublisher), std::string(iEvent), std::move(iOperation)});
  return registry.Last;
}

HRESULT QEXEventCallbacks::RemoveCallback(QEXCallbackId iCallback) {
  const auto found = Find(iCallback);
  if (iCallback == 0 || found == TheRegistry().Callbacks.end()) return E_FAIL;
  TheRegistry().Callbacks.erase(found);
  return S_OK;
}

void QEXEventCallbacks::Publish(QEXBaseUnknown* iPublisher, std::string_view iEvent) {
  if (!iPublisher) return;
  const QEXBaseUnknown* publisher = Identity(iPublisher);
  std::vector<QEXCallbackId> due;
  for (const Callback& callback : TheRegistry().Callbacks)
    if (callback.Publisher == publisher && callback.Event == iEvent) due.push_back(callback.Id);
  for (const QEXCallbackId id : due) {
    const auto found = Find(id);
    if (found == TheRegistry().Callbacks.end()) continue;
    // A copy: the callback may remove itself while it runs.
    const std::function<void()> operation = found->Operation;
    QEXGuarded("event callback", operation);
  }
}

void QEXEventCallbacks::ForgetPublisher(const QEXBaseUnknown* iPublisher) {
  std::erase_if(TheRegistry().Callbacks,
                [&](const Callback& iEntry) { return iEntry.Publisher == iPublisher; });
}
