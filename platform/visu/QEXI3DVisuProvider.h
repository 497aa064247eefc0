#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// What a provider adds under an object of the 3D scene. A document's providers (QEXIProviders) are
// asked whenever the scene shows one of its objects.
class QEXI3DVisuProvider : public QEXBaseUnknown {
  QEX_INTERFACE(QEXI3DVisuProvider, "C3CEFCBB-5220-47B3-A28A-77A4155A409B");

  // Appends the children the provider shows under the root object, each as its QEXI3DGeoVisu, and
  // makes them the root's children in the viewer (QEXIModelEvents) when the root has model events. The
  // list is made when *ioChildren is null and there is a first child; the caller owns it. E_FAIL, and
  // the list as it was, when the provider shows nothing under that object or for a null argument.
  virtual HRESULT GetChildren(QEXBaseUnknown* iRoot, QEXListPtrQEXBaseUnknown** ioChildren) = 0;
};
QEX_IID(QEXI3DVisuProvider);
