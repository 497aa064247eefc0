#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"

// One notification that an observable runs on each of its listeners: the observable hands it every
// listener in turn, and the notification asks the listener for the interface it speaks to.
class QEX_HOST_API QEXDbiInvokeOperation {
 public:
  QEXDbiInvokeOperation() = default;
  QEXDbiInvokeOperation(const QEXDbiInvokeOperation&) = delete;
  QEXDbiInvokeOperation& operator=(const QEXDbiInvokeOperation&) = delete;
  virtual ~QEXDbiInvokeOperation();

  // Runs the notification on one listener; its answer is the notification's own.
  virtual HRESULT Invoke(QEXBaseUnknown* iListener) = 0;
};

// The listeners of one kind of notification, in the order they registered. The observable holds no
// reference on them: a listener removes itself before it goes.
class QEX_HOST_API QEXDbiObservable {
 public:
  explicit QEXDbiObservable(std::string_view iName);
  QEXDbiObservable(const QEXDbiObservable&) = delete;
  QEXDbiObservable& operator=(const QEXDbiObservable&) = delete;
  ~QEXDbiObservable();

  // The name it was made with, for whoever traces notifications.
  const std::string& Name() const { return _name; }

  // E_INVALIDARG for null; S_FALSE, nothing added, for a listener already registered (any pointer to
  // the same object counts as the same listener).
  HRESULT AddListener(QEXBaseUnknown* iListener);
  // E_INVALIDARG for null; E_FAIL for a listener that is not registered.
  HRESULT RemoveListener(QEXBaseUnknown* iListener);
  // Runs the operation on every listener registered when the call begins, in order, also after one
  // of them failed: S_OK when each answered S_OK or another success, E_FAIL when one failed. A listener
  // that a notification removes is not run afterwards. The second argument is reserved.
  HRESULT InvokeClients(QEXDbiInvokeOperation& iOperation, int iReserved);
  // How many listeners are registered.
  int GetListenersCount() const { return static_cast<int>(_listeners.size()); }

 private:
  std::string _name;
  std::vector<QEXBaseUnknown*> _listeners;
};
