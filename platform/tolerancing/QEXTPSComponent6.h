#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The Z checker of an annotation's placement (the annotation model's component
// QEXTPSComponentNumber::ZChecker). An annotation anchored on geometry (an associative position of one
// of its leaders, or else of its drafting annotation, on a TTRS) belongs at the anchor's height above
// the plane of its drafting view: the checker says whether a Z is that height, within the modeler's
// distance tolerance, and proposes it. A section view keeps what it shows behind its cut: there the
// proposal is at most 0, and in a section cut exactly 0. An annotation anchored on no TTRS has no
// height to keep but its view's: any Z that the view allows is accepted, and proposed unchanged. So
// is an annotation whose leaders are all 3D leaders, which reach their anchors in space.
// Millimetres along the normal of the view's plane. Callers reach its operations by position. A new checker
// holds no annotation and no Z.
class QEXTPSComponent6 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent6, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D0D");

  // 1: the annotation, as its QEXITPS; held until replaced. E_INVALIDARG for null or an object that is
  // no annotation.
  virtual HRESULT SetAnnotation(QEXBaseUnknown* iAnnotation) = 0;
  // 2: the Z to check.
  virtual HRESULT SetZ(double iZ) = 0;
  // 3: checks the Z against the anchor where the annotation's links hold it now (they follow their
  // geometry when they are recomputed) and against its view's type. E_FAIL, with no answer,
  // without an annotation or a Z, or when the annotation has no drafting annotation in a drafting view.
  virtual HRESULT Compute() = 0;
  // 4, 5: the answers of the last check. E_INVALIDARG for a null output; E_FAIL, the output untouched,
  // while there are none (before a check, and after the annotation or the Z changed).
  virtual HRESULT IsZAccepted(bool* oAccepted) = 0;
  virtual HRESULT GetProposedZ(double* oZ) = 0;
};
QEX_IID(QEXTPSComponent6);
using QEXTPSComponent6_var = QEX_var<QEXTPSComponent6>;
