#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBRestrictedArea.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXITPSRestrictedArea.h"

class QEXITTRSList;

// A restricted area: two TTRS (the surface, then the area on it), the pattern that draws it and the
// annotations that apply to the same surface. Its TTRS are given out only while it is valid.
class QEXTPSRestrictedAreaImpl final
    : public QEXFeatureExtension<QEXITPSRestrictedArea, QEXIKEBRestrictedArea, QEXITPSPrivateAccess,
                                 QEXITPSComponent> {
 public:
  HRESULT GetFirstTTRS(QEXITTRS** oTTRS) override;
  HRESULT GetSecondTTRS(QEXITTRS** oTTRS) override;
  HRESULT SetFirstTTRS(QEXBaseUnknown* iTTRS) override;
  HRESULT SetPattern(const QEXBaseUnknown_var& iPattern) override;
  HRESULT GetPattern(QEXBaseUnknown_var& oPattern) override;
  // What the constant stands for is its callers' business.
  double GetFixedValue() override { return 2.0; }
  HRESULT GetRestrictedAnnotations(QEXListValQEXBaseUnknown_var& ioAnnotations) override;

  void GetTypeIID(const QEXIID** oIID) override;
  void GetBaseTypeIID(const QEXIID** oIID) override;

 private:
  // The area's TTRS list when the area is valid and complete; null otherwise.
  QEX_var<QEXITTRSList> CompleteTTRS() const;
  HRESULT ReadTTRS(int iPosition, QEXITTRS** oTTRS) const;
};
