#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The Z checker of an annotation's placement (the annotation model's component
// QEXTPSComponentNumber::ZChecker): given an annotation and a Z, it says whether that Z is accepted
// and proposes one. Callers reach its operations by position. No creator is registered until
// annotations are placed in drafting views.
class QEXTPSComponent6 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent6, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D0D");

  // The annotation, as its QEXITPS.
  virtual HRESULT SetAnnotation(QEXBaseUnknown* iAnnotation) = 0;
  // The Z to check, in millimetres along the annotation plane's normal.
  virtual HRESULT SetZ(double iZ) = 0;
  virtual HRESULT Compute() = 0;
  virtual HRESULT IsZAccepted(bool* oAccepted) = 0;
  virtual HRESULT GetProposedZ(double* oZ) = 0;
};
QEX_IID(QEXTPSComponent6);
using QEXTPSComponent6_var = QEX_var<QEXTPSComponent6>;
