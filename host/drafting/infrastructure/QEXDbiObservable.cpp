/*
 * Keeps a list of listeners and runs an operation on them in the order they were added. The list
 * stores plain pointers and takes no reference, so a listener must be removed before it is
 * destroyed.
 */
#include "drafting/QEXDbiObservable.h"

#include <algorithm>

QEXDbiInvokeOperation::~QEXDbiInvokeOperation() = default;

QEXDbiObservable::QEXDbiObservable(std::string_view iName) : _name(iName) {}

QEXDbiObservable::~QEXDbiObservable() = default;

namespace {
auto Find(std::vector<QEXBaseUnknown*>& iListeners, QEXBaseUnknown* iListener) {
  return std::ranges::find_if(iListeners,
                              [iListener](QEXBaseUnknown* iKnown) { return QEXComCmp(iKnown, iListener); });
}
}  // namespace

HRESULT QEXDbiObservable::AddListener(QEXBaseUnknown* iListener) {
  if (!iListener) return E_INVALIDARG;
  if (Find(_listeners, iListener) != _listeners.end()) return S_FALSE;
  _listeners.push_back(iListener);
  return S_OK;
}

HRESULT QEXDbiObservable::RemoveListener(QEXBaseUnknown* iListener) {
  if (!iListener) return E_INVALIDARG;
  const auto found = Find(_listeners, iListener);
  if (found == _listeners.end()) return E_FAIL;
  _listeners.erase(found);
  return S_OK;
}

HRESULT QEXDbiObservable::InvokeClients(QEXDbiInvokeOperation& iOperation, int) {
  // The loop walks a copy because a notification may change _listeners and invalidate its
  // iterators; a listener added meanwhile waits for the next call.
  const std::vector<QEXBaseUnknown*> registered = _listeners;
  HRESULT result = S_OK;
  for (QEXBaseUnknown* listener : registered) {
    // A notification may remove listeners, itself or others.
    if (std::ranges::find(_listeners, listener) == _listeners.end()) continue;
    // One failure does not stop the rest; it only turns the final result into E_FAIL.
    if (FAILED(iOperation.Invoke(listener))) result = E_FAIL;
  }
  return result;
}
