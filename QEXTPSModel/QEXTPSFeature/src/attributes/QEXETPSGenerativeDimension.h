#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSGenerativeDimension.h"

class QEXITPSDimensionLimits;

// A dimension generated from a feature of the part: the feature ("MFeature") and the knowledge
// parameters that drive its value ("MfParameters"), whose tolerance and the dimension's limits it keeps
// in step both ways. It keeps the ratio of the dimension's nominal value to the value parameter once
// it has read it, and a flag that stops the two updates from re-entering each other through the
// notifications of their own writes.
class QEXETPSGenerativeDimension final : public QEXFeatureExtension<QEXITPSGenerativeDimension> {
 public:
  HRESULT SetGeneratingFeature(const QEXRawCollPV& iParameters, QEXISpecObject* iFeature) override;
  HRESULT GetGeneratingFeature(QEXListPtrQEXISpecObject** oParameters, QEXISpecObject** oFeature) override;
  HRESULT RemoveGeneratingFeature() override;
  HRESULT UpdateLimitsFromParameter() override;
  HRESULT UpdateParameterFromLimits() override;
  HRESULT GetParameterTolerance(double* oFirst, double* oSecond, bool* oIsAngle,
                                QEXISpecObject** oParameter) override;
  HRESULT ResetCachedValue() override;

  // Whether the object lives in the dimension's document.
  bool IsInSameDocument(QEXBaseUnknown* iObject) const;

 private:
  // The parameters of the generating feature itself: the feature when it is a parameter, else those
  // of the thread it follows.
  static QEXListPtrQEXISpecObject ParametersOfFeature(QEXISpecObject& iFeature);
  // Shows "(no tolerance)" as the tolerance of a non-semantic dimension's drafting dimension; false
  // when the dimension is no such one.
  bool ShowNoTolerance();
  // Finds the ratio of the dimension's nominal value (millimetres) to the value parameter's (metres)
  // once; it stays unknown while the nominal value cannot be read.
  void CacheRatio(QEXITPSDimensionLimits& iLimits, double iParameterValue);
  HRESULT UpdateLimits();
  HRESULT UpdateParameter();
  // Runs an update unless one is running already (S_OK then).
  HRESULT Exclusively(HRESULT (QEXETPSGenerativeDimension::*iUpdate)());

  // Set while an update runs.
  bool _busy = false;
  // The ratio of the nominal value to the value parameter's (0.5, 1 or 2); negative until computed.
  float _ratio = kNoRatio;
  static constexpr float kNoRatio = -1.0F;
};
