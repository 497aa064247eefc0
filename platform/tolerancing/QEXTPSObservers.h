#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What the observers of the annotation model hear (QEXTPSObservables.h). The sender is the object that
// holds the observable, a set or a part, valid for the call only; the answers are not used. Removals
// pass a third argument, always null.
class QEXIKEBCapturesObserver : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBCapturesObserver, "3D50E238-C990-4B41-B67D-49475D06AB7A");

  virtual HRESULT OnCaptureRemoved(QEXBaseUnknown* iSender, QEXBaseUnknown* iCapture,
                                   QEXBaseUnknown* iReserved) = 0;
  virtual HRESULT OnCaptureCreated(QEXBaseUnknown* iSender, QEXBaseUnknown* iCapture) = 0;
  virtual HRESULT OnCapturesReordered(QEXBaseUnknown* iSender) = 0;
  virtual HRESULT OnCaptureRenamed(QEXBaseUnknown* iSender, QEXBaseUnknown* iCapture) = 0;
  virtual HRESULT OnActiveViewChanged(QEXBaseUnknown* iSender, QEXBaseUnknown* iCapture) = 0;
  virtual HRESULT OnCurrentCaptureChanged(QEXBaseUnknown* iSender, QEXBaseUnknown* iCapture) = 0;
  virtual HRESULT OnCameraChanged(QEXBaseUnknown* iSender, QEXBaseUnknown* iCapture) = 0;
};
QEX_IID(QEXIKEBCapturesObserver);

// Renames of views are heard as QEXIDftViewNameListener, without the set.
class QEXIKEBViewsObserver : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBViewsObserver, "32ED1BB0-01F9-4ED2-A9B5-801515B3DE26");

  virtual HRESULT OnViewRemoved(QEXBaseUnknown* iSender, QEXBaseUnknown* iView,
                                QEXBaseUnknown* iReserved) = 0;
  virtual HRESULT OnViewCreated(QEXBaseUnknown* iSender, QEXBaseUnknown* iView) = 0;
  virtual HRESULT OnViewsReordered(QEXBaseUnknown* iSender) = 0;
  virtual HRESULT OnViewChanged(QEXBaseUnknown* iSender, QEXBaseUnknown* iView) = 0;
  virtual HRESULT OnActiveViewChanged(QEXBaseUnknown* iSender, QEXBaseUnknown* iView) = 0;
};
QEX_IID(QEXIKEBViewsObserver);

class QEXIKEBSetsObserver : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBSetsObserver, "4C98CAED-7DB1-4EF3-B167-826D0FBF6BF1");

  virtual HRESULT OnSetRemoved(QEXBaseUnknown* iSender, QEXBaseUnknown* iSet, QEXBaseUnknown* iReserved) = 0;
  virtual HRESULT OnSetCreated(QEXBaseUnknown* iSender, QEXBaseUnknown* iSet) = 0;
};
QEX_IID(QEXIKEBSetsObserver);
