/*
 * Turns each event of a set's views into a call on the registered observers. A Fire method wraps
 * its event code and the view in a notification, the base runs that notification on the listeners,
 * and Invoke picks the matching callback. Registration asks for the views observer interface,
 * while a rename is delivered through the view name listener interface instead.
 */
#include "sets/QEXEQEXTPSSetKEBViewsObservable.h"

#include "drafting/QEXIDftViewNameListener.h"
#include "tolerancing/QEXTPSObservers.h"

namespace {
// Each value is paired with one Fire method and one branch of Invoke, so a new event needs all
// three.
enum class ViewEvent : int {
  Removed = 0,
  Created = 1,
  Reordered = 2,
  Changed = 3,
  Renamed = 4,
  ActiveViewChanged = 5,
};

class QEXKEBViewsNotifyOperation final : public QEXKEBNotifyOperation<ViewEvent> {
 public:
  using QEXKEBNotifyOperation::QEXKEBNotifyOperation;

  HRESULT Invoke(QEXBaseUnknown* iListener) override {
    // A rename is settled before the views observer is asked for, because it goes to another
    // interface. A listener without that interface is reported and answers E_UNEXPECTED.
    if (Code() == ViewEvent::Renamed) {
      QEX_var<QEXIDftViewNameListener> listener(iListener);
      if (!check::Handle(listener, QEX_HERE)) return E_UNEXPECTED;
      listener->ViewNameChanged(Concerned());
      return S_OK;
    }
    QEX_var<QEXIKEBViewsObserver> observer(iListener);
    if (!check::Handle(observer, QEX_HERE)) return E_UNEXPECTED;
    switch (Code()) {
      case ViewEvent::Removed:
        observer->OnViewRemoved(Sender(), Concerned(), nullptr);
        return S_OK;
      case ViewEvent::Created:
        observer->OnViewCreated(Sender(), Concerned());
        return S_OK;
      case ViewEvent::Reordered:
        observer->OnViewsReordered(Sender());
        return S_OK;
      case ViewEvent::Changed:
        observer->OnViewChanged(Sender(), Concerned());
        return S_OK;
      case ViewEvent::ActiveViewChanged:
        observer->OnActiveViewChanged(Sender(), Concerned());
        return S_OK;
      // Handled above, so this case is not reached; it keeps the switch complete over the
      // enumeration.
      case ViewEvent::Renamed:
        break;
    }
    check::Failure("Invalid value!", QEX_HERE);
    return E_FAIL;
  }
};
}  // namespace

QEXEQEXTPSSetKEBViewsObservable::QEXEQEXTPSSetKEBViewsObservable() : QEXKEBObservable("KEB_VIEWS") {}

HRESULT QEXEQEXTPSSetKEBViewsObservable::AddObserver(QEXBaseUnknown* iObserver) {
  return Add<QEXIKEBViewsObserver>(iObserver, QEX_HERE);
}

void QEXEQEXTPSSetKEBViewsObservable::FireViewRemoved(const QEXBaseUnknown_var& iView) {
  Fire<QEXKEBViewsNotifyOperation>(ViewEvent::Removed, iView, QEX_HERE);
}

void QEXEQEXTPSSetKEBViewsObservable::FireViewCreated(const QEXBaseUnknown_var& iView) {
  Fire<QEXKEBViewsNotifyOperation>(ViewEvent::Created, iView, QEX_HERE);
}

void QEXEQEXTPSSetKEBViewsObservable::FireViewsReordered() {
  // A reorder concerns no single view, so the notification carries an empty object and
  // OnViewsReordered gets the sender alone.
  Fire<QEXKEBViewsNotifyOperation>(ViewEvent::Reordered, QEXBaseUnknown_var(), QEX_HERE);
}

void QEXEQEXTPSSetKEBViewsObservable::FireViewChanged(const QEXBaseUnknown_var& iView) {
  Fire<QEXKEBViewsNotifyOperation>(ViewEvent::Changed, iView, QEX_HERE);
}

void QEXEQEXTPSSetKEBViewsObservable::FireViewRenamed(const QEXBaseUnknown_var& iView) {
  Fire<QEXKEBViewsNotifyOperation>(ViewEvent::Renamed, iView, QEX_HERE);
}

void QEXEQEXTPSSetKEBViewsObservable::FireActiveViewChanged(const QEXBaseUnknown_var& iView) {
  Fire<QEXKEBViewsNotifyOperation>(ViewEvent::ActiveViewChanged, iView, QEX_HERE);
}
