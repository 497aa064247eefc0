#include "sets/QEXEQEXTPSSetKEBCapturesObservable.h"

#include "tolerancing/QEXTPSObservers.h"

namespace {
enum class CaptureEvent : int {
  Removed = 0,
  Created = 1,
  Reordered = 2,
  Renamed = 3,
  ActiveViewChanged = 4,
  CurrentCaptureChanged = 5,
  CameraChanged = 6,
};

class QEXKEBCapturesNotifyOperation final : public QEXKEBNotifyOperation<CaptureEvent> {
 public:
  using QEXKEBNotifyOperation::QEXKEBNotifyOperation;

  HRESULT Invoke(QEXBaseUnknown* iListener) override {
    QEX_var<QEXIKEBCapturesObserver> observer(iListener);
    if (!check::Handle(observer, QEX_HERE)) return E_UNEXPECTED;
    switch (Code()) {
      case CaptureEvent::Removed:
        observer->OnCaptureRemoved(Sender(), Concerned(), nullptr);
        return S_OK;
      case CaptureEvent::Created:
        observer->OnCaptureCreated(Sender(), Concerned());
        return S_OK;
      case CaptureEvent::Reordered:
        observer->OnCapturesReordered(Sender());
        return S_OK;
      case CaptureEvent::Renamed:
        observer->OnCaptureRenamed(Sender(), Concerned());
        return S_OK;
      case CaptureEvent::ActiveViewChanged:
        observer->OnActiveViewChanged(Sender(), Concerned());
        return S_OK;
      case CaptureEvent::CurrentCaptureChanged:
        observer->OnCurrentCaptureChanged(Sender(), Concerned());
        return S_OK;
      case CaptureEvent::CameraChanged:
        observer->OnCameraChanged(Sender(), Concerned());
        return S_OK;
    }
    check::Failure("Invalid value!", QEX_HERE);
    return E_FAIL;
  }
};
}  // namespace

QEXEQEXTPSSetKEBCapturesObservable::QEXEQEXTPSSetKEBCapturesObservable() : QEXKEBObservable("KEB_CAPTURES") {}

HRESULT QEXEQEXTPSSetKEBCapturesObservable::AddObserver(QEXBaseUnknown* iObserver) {
  return Add<QEXIKEBCapturesObserver>(iObserver, QEX_HERE);
}

void QEXEQEXTPSSetKEBCapturesObservable::FireCaptureRemoved(const QEXBaseUnknown_var& iCapture) {
  Fire<QEXKEBCapturesNotifyOperation>(CaptureEvent::Removed, iCapture, QEX_HERE);
}

void QEXEQEXTPSSetKEBCapturesObservable::FireCaptureCreated(const QEXBaseUnknown_var& iCapture) {
  Fire<QEXKEBCapturesNotifyOperation>(CaptureEvent::Created, iCapture, QEX_HERE);
}

void QEXEQEXTPSSetKEBCapturesObservable::FireCapturesReordered() {
  Fire<QEXKEBCapturesNotifyOperation>(CaptureEvent::Reordered, QEXBaseUnknown_var(), QEX_HERE);
}

void QEXEQEXTPSSetKEBCapturesObservable::FireCaptureRenamed(const QEXBaseUnknown_var& iCapture) {
  Fire<QEXKEBCapturesNotifyOperation>(CaptureEvent::Renamed, iCapture, QEX_HERE);
}

void QEXEQEXTPSSetKEBCapturesObservable::FireActiveViewChanged(const QEXBaseUnknown_var& iCapture) {
  Fire<QEXKEBCapturesNotifyOperation>(CaptureEvent::ActiveViewChanged, iCapture, QEX_HERE);
}

void QEXEQEXTPSSetKEBCapturesObservable::FireCurrentCaptureChanged(const QEXBaseUnknown_var& iCapture) {
  Fire<QEXKEBCapturesNotifyOperation>(CaptureEvent::CurrentCaptureChanged, iCapture, QEX_HERE);
}

void QEXEQEXTPSSetKEBCapturesObservable::FireCameraChanged(const QEXBaseUnknown_var& iCapture) {
  Fire<QEXKEBCapturesNotifyOperation>(CaptureEvent::CameraChanged, iCapture, QEX_HERE);
}
