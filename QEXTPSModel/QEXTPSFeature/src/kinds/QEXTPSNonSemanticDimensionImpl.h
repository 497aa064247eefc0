#pragma once

#include "kinds/QEXTPSNonSemanticImpl.h"
#include "tolerancing/QEXITPSDimensionLimits.h"

class QEXIDrwDimTolerance;

// A dimension drawn without semantics: its limits are the tolerance of its drafting dimension's value,
// in the drafting dimension's unit. What only a semantic dimension has answers E_NOTIMPL.
class QEXTPSNonSemanticDimensionImpl final
    : public QEXTPSNonSemanticImpl<QEXITPSNonSemanticDimension, QEXITPSDimensionLimits> {
 public:
  HRESULT SetValueType(int) override { return E_NOTIMPL; }
  HRESULT GetValueType(int*) override { return E_NOTIMPL; }
  // Makes the drafting tolerance numerical ("TOL_NUM2") first when it is not.
  HRESULT SetLimits(double iLower, double iUpper) override;
  // An alphanumerical tolerance gives the limits of its class at the measured size.
  HRESULT GetLimits(double* oLower, double* oUpper) override;
  HRESULT SetSingleLimitType(int) override { return E_NOTIMPL; }
  HRESULT GetSingleLimitType(int* oType) override;
  HRESULT SetTabulatedValue(const wchar_t*) override { return E_NOTIMPL; }
  // The class of an alphanumerical tolerance; E_FAIL for any other.
  HRESULT GetTabulatedValue(wchar_t** oText) override;
  HRESULT GetNominalValue(double* oValue) override;
  HRESULT SetSymetricLowerLimit(bool) override { return E_NOTIMPL; }
  HRESULT GetSymetricLowerLimit(bool*) override { return E_NOTIMPL; }
  HRESULT SetSingleLimitValue(double) override { return E_NOTIMPL; }
  HRESULT GetSingleLimitValue(double*) override { return E_NOTIMPL; }
  HRESULT GetGeneralToleranceString(QEXUnicodeString&) override { return E_NOTIMPL; }

 private:
  // The tolerance of the drafting dimension's value, as it stands.
  struct DraftingTolerance {
    int Type = 0;
    double Upper = 0.0;
    double Lower = 0.0;
    QEXUnicodeString Text;  // the class of an alphanumerical tolerance
  };
  HRESULT ReadTolerance(DraftingTolerance& oTolerance) const;
};
