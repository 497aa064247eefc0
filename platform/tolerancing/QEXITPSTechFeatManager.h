#pragma once

#include "features/QEXISpecObject.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The technological features of a part: those that a disabled boolean parameter of the part container
// marks, and those that publish their attributes to the TTRS on their own, in the part container, the
// electrical harness data and the technological results of the part's document.
class QEXITPSTechFeatManager : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSTechFeatManager, "E177C2DC-B42E-4AD1-BCE9-2269550D5BB7");

  // Appends the part's technological features to the list, then removes every duplicate from the whole
  // list. E_UNEXPECTED when the part has no document or compound container, or when a parameter of its
  // part container is no feature or parameter (what was appended before stays).
  virtual HRESULT GetTechFeatures(QEXListValQEXISpecObject_var& ioFeatures) = 0;
};
QEX_IID(QEXITPSTechFeatManager);
