/*
 * Announces the events of a set's captures through one Fire method for each kind of event, handed
 * the capture concerned except for a reorder, while the list of observers, their removal and the
 * delivery itself lie in the shared base QEXKEBObservable.
 */
#pragma once

#include "sets/QEXKEBObservable.h"
#include "tolerancing/QEXTPSObservables.h"

// What a set's captures go through, told to the observers of the set.
class QEXEQEXTPSSetKEBCapturesObservable final : public QEXKEBObservable<QEXIKEBCapturesObservable> {
 public:
  QEXEQEXTPSSetKEBCapturesObservable();

  HRESULT AddObserver(QEXBaseUnknown* iObserver) override;
  void FireCaptureRemoved(const QEXBaseUnknown_var& iCapture) override;
  void FireCaptureCreated(const QEXBaseUnknown_var& iCapture) override;
  void FireCapturesReordered() override;
  void FireCaptureRenamed(const QEXBaseUnknown_var& iCapture) override;
  void FireActiveViewChanged(const QEXBaseUnknown_var& iCapture) override;
  void FireCurrentCaptureChanged(const QEXBaseUnknown_var& iCapture) override;
  void FireCameraChanged(const QEXBaseUnknown_var& iCapture) override;
};
