#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What observers outside the model hear of it: on each set, its captures and its views; on each part,
// its annotation sets. An observer answers the observer interface of the same family; each Fire runs
// one notification on every observer registered at that moment.
class QEXIKEBCapturesObservable : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBCapturesObservable, "8E2F4A16-3D59-4B07-A6C1-5F9B0D2E7C41");

  virtual HRESULT AddObserver(QEXBaseUnknown* iObserver) = 0;
  virtual HRESULT RemoveObserver(QEXBaseUnknown* iObserver) = 0;
  virtual void FireCaptureRemoved(const QEXBaseUnknown_var& iCapture) = 0;
  virtual void FireCaptureCreated(const QEXBaseUnknown_var& iCapture) = 0;
  virtual void FireCapturesReordered() = 0;
  virtual void FireCaptureRenamed(const QEXBaseUnknown_var& iCapture) = 0;
  virtual void FireActiveViewChanged(const QEXBaseUnknown_var& iCapture) = 0;
  virtual void FireCurrentCaptureChanged(const QEXBaseUnknown_var& iCapture) = 0;
  virtual void FireCameraChanged(const QEXBaseUnknown_var& iCapture) = 0;
};
class QEXIKEBViewsObservable : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBViewsObservable, "8E2F4A16-3D59-4B07-A6C1-5F9B0D2E7C42");

  virtual HRESULT AddObserver(QEXBaseUnknown* iObserver) = 0;
  virtual HRESULT RemoveObserver(QEXBaseUnknown* iObserver) = 0;
  virtual void FireViewRemoved(const QEXBaseUnknown_var& iView) = 0;
  virtual void FireViewCreated(const QEXBaseUnknown_var& iView) = 0;
  virtual void FireViewsReordered() = 0;
  virtual void FireViewChanged(const QEXBaseUnknown_var& iView) = 0;
  virtual void FireViewRenamed(const QEXBaseUnknown_var& iView) = 0;
  virtual void FireActiveViewChanged(const QEXBaseUnknown_var& iView) = 0;
};
class QEXIKEBSetsObservable : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBSetsObservable, "8E2F4A16-3D59-4B07-A6C1-5F9B0D2E7C43");

  virtual HRESULT AddObserver(QEXBaseUnknown* iObserver) = 0;
  virtual HRESULT RemoveObserver(QEXBaseUnknown* iObserver) = 0;
  virtual void FireSetRemoved(const QEXBaseUnknown_var& iSet) = 0;
  virtual void FireSetCreated(const QEXBaseUnknown_var& iSet) = 0;
};
QEX_IID(QEXIKEBCapturesObservable);
QEX_IID(QEXIKEBViewsObservable);
QEX_IID(QEXIKEBSetsObservable);
