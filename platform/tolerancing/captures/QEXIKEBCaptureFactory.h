#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXIKEBCapture.h"
#include "tolerancing/QEXITPSView.h"

class QEXPathElement;

// The making of captures in an annotation set (answered by the set). Every operation answers an
// HRESULT.
class QEXIKEBCaptureFactory : public IUnknown {
  QEX_INTERFACE(QEXIKEBCaptureFactory, "C6CA0DC8-D041-4B47-913B-80FD4A44133C");

  // A new capture, last of the set's captures, named by the set's factory services, added to its
  // current captures and announced to its capture observers; *oCapture holds a reference for the
  // caller. E_FAIL for null or a set without container; a capture that could not be named stays in
  // the set, unannounced, and E_FAIL is answered without it.
  virtual HRESULT CreateCapture(QEXIKEBCapture** oCapture) = 0;
  // Gives the capture its 3D-view data and its drafting text, styled as the standard's texts. S_OK
  // without a text when the drafting side cannot make one; E_FAIL for null.
  virtual HRESULT Init3DView(QEXIKEBCapture* iCapture) = 0;
  // A new capture of what the view shows, below the father path: the view active and saved (the
  // first source view of an extraction view), no camera, the view's text, the view (after an
  // extraction view's sources), the capture itself and the view's sketch captured; named after the
  // view and clipped (section views and extraction views) when asked. E_UNEXPECTED, after a report,
  // at the first step that fails; what was made stays.
  virtual HRESULT CreateCaptureFromSelection(QEXPathElement* iFatherPath, const QEXITPSView_var& iView,
                                             bool iNameFromView, bool iClippingFromView,
                                             QEXIKEBCapture_var& oCapture) = 0;
};
QEX_IID(QEXIKEBCaptureFactory);
using QEXIKEBCaptureFactory_var = QEX_var<QEXIKEBCaptureFactory>;
