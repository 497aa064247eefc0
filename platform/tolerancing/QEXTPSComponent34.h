#pragma once

#include "math/QEXMathPlane.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXIKEBCapture;
class QEXITPSSet;
class QEXIUnknownList;
class QEXPathElement;

// The drafting side of captures (the annotation model's component QEXTPSComponentNumber::Captures):
// the part instances and bodies a set's captures can show or hide, and the drafting view and text of
// a capture shown as a 3D view. Stateless.
class QEXTPSComponent34 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent34, "90660AE6-71ED-4004-8CE0-F7BD6F93EF4E");

  // Appends to *ioList (made when null, the caller's) the part instances and bodies of the set's
  // part, in the part's order. E_INVALIDARG for a null set or output; E_FAIL for a set without part.
  virtual HRESULT ListPartInstancesAndBodies(QEXITPSSet* iSet, QEXIUnknownList** ioList) = 0;
  // The drafting view the capture's 3D-view text stands in, with a reference for the caller, and
  // *oPlane a new plane, freed by the caller (its origin and directions, millimetres). E_FAIL, both
  // null, when the capture has no such view.
  virtual HRESULT GetCaptureDraftingView(QEXIKEBCapture* iCapture, QEXBaseUnknown** oView,
                                         QEXMathPlane** oPlane) = 0;
  // Makes the drafting text that shows the capture as a 3D view and binds it to the capture's
  // drawable; *oText the text, with a reference for the caller. E_FAIL, null, when none can be made.
  virtual HRESULT Create3DViewText(QEXIKEBCapture* iCapture, QEXBaseUnknown** oText) = 0;
  // Receives the path of a capture just made, below its set's path. E_INVALIDARG for null.
  virtual HRESULT SetCapturePath(QEXPathElement* iPath) = 0;
};
QEX_IID(QEXTPSComponent34);
using QEXTPSComponent34_var = QEX_var<QEXTPSComponent34>;
