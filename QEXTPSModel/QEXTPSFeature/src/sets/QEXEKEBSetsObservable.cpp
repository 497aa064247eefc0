#include "sets/QEXEKEBSetsObservable.h"

#include "tolerancing/QEXTPSObservers.h"

namespace {
enum class SetEvent : int {
  Removed = 0,
  Created = 1,
};

class QEXKEBSetsNotifyOperation final : public QEXKEBNotifyOperation<SetEvent> {
 public:
  using QEXKEBNotifyOperation::QEXKEBNotifyOperation;

  HRESULT Invoke(QEXBaseUnknown* iListener) override {
    QEX_var<QEXIKEBSetsObserver> observer(iListener);
    if (!check::Handle(observer, QEX_HERE)) return E_UNEXPECTED;
    switch (Code()) {
      case SetEvent::Removed:
        observer->OnSetRemoved(Sender(), Concerned(), nullptr);
        return S_OK;
      case SetEvent::Created:
        observer->OnSetCreated(Sender(), Concerned());
        return S_OK;
    }
    check::Failure("Invalid value!", QEX_HERE);
    return E_FAIL;
  }
};
}  // namespace

QEXEKEBSetsObservable::QEXEKEBSetsObservable() : QEXKEBObservable("KEB_SETS") {}

HRESULT QEXEKEBSetsObservable::AddObserver(QEXBaseUnknown* iObserver) {
  return Add<QEXIKEBSetsObserver>(iObserver, QEX_HERE);
}

void QEXEKEBSetsObservable::FireSetRemoved(const QEXBaseUnknown_var& iSet) {
  Fire<QEXKEBSetsNotifyOperation>(SetEvent::Removed, iSet, QEX_HERE);
}

void QEXEKEBSetsObservable::FireSetCreated(const QEXBaseUnknown_var& iSet) {
  Fire<QEXKEBSetsNotifyOperation>(SetEvent::Created, iSet, QEX_HERE);
}
