#pragma once

#include "features/QEXISpecObject.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// Features, each entry holding one reference; whoever owns the list owns them.
using QEXListPtrQEXISpecObject = QEXList<QEXISpecObject_var>;

// A dimension generated from a feature of the part (a hole, a pad, a parameterised feature): linked
// to that feature ("MFeature") and to the knowledge parameters that drive its value ("MfParameters",
// the value parameter first), whose tolerance and the dimension's limits are kept in step both ways.
// The parameter's bounds and the dimension's limits are paired in order (first with lower, second
// with upper), scaled by the ratio of the dimension's nominal value to the parameter's (1, or 2 and
// 0.5 between a diameter and a radius). A plain interface: it derives from the interface-query base
// alone.
class QEXITPSGenerativeDimension : public IUnknown {
  QEX_INTERFACE(QEXITPSGenerativeDimension, "BD7D3F5A-0C92-41F4-9CE8-25C46A1AD925");

  // 1. Links the feature (kept only when it is in the dimension's document) and the parameters of its
  // document, in order. E_FAIL for either null.
  virtual HRESULT SetGeneratingFeature(const QEXRawCollPV& iParameters, QEXISpecObject* iFeature) = 0;
  // 2. The feature and a new list of the parameters (of the feature itself, or of its thread, when none
  // is linked), for the caller. E_FAIL, both null, when there is no feature or no parameter.
  virtual HRESULT GetGeneratingFeature(QEXListPtrQEXISpecObject** oParameters, QEXISpecObject** oFeature) = 0;
  // 3. Unlinks the feature and its parameters. S_OK.
  virtual HRESULT RemoveGeneratingFeature() = 0;
  // 4. The dimension's limits from the parameter's tolerance (0 and 0 without one), then a redraw;
  // nothing while no feature is linked. A nested call from the other update does nothing (S_OK).
  virtual HRESULT UpdateLimitsFromParameter() = 0;
  // 5. The parameter's tolerance from the dimension's limits (divided by the ratio); the tolerance is
  // removed when the limits cannot be read. E_FAIL without a value parameter.
  virtual HRESULT UpdateParameterFromLimits() = 0;
  // 6. The parameter's two bounds, scaled by the ratio, whether the parameter is an angle, and the
  // parameter (with a reference, when oParameter is given). E_FAIL when it has no tolerance.
  virtual HRESULT GetParameterTolerance(double* oFirst, double* oSecond, bool* oIsAngle,
                                        QEXISpecObject** oParameter) = 0;
  // 7. Forgets the ratio, to compute it anew. S_OK.
  virtual HRESULT ResetCachedValue() = 0;
};
QEX_IID(QEXITPSGenerativeDimension);
using QEXITPSGenerativeDimension_var = QEX_var<QEXITPSGenerativeDimension>;
