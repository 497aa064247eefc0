#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXKEBComponent40.h"

// The semantic validity of the oldest geometry elements, whose data lies in the element held in
// "TypeObject": each operation is that element's, and answers E_FAIL when there is none or it has no
// validity, or when the annotation framework's geometry services are missing. It keeps no cache of its
// own. The semantic interfaces are not listed.
class QEXETPSSemanticValidityGeometry final : public QEXFeatureExtension<QEXITPSSemanticValidity> {
 public:
  QEXETPSSemanticValidityGeometry();

  HRESULT GetTypeIID(const QEXIID** oIID) override;
  HRESULT GetBaseTypeIID(const QEXIID** oIID) override;
  HRESULT ListSemanticInterfaces(int* oCount, const QEXIID*** oInterfaces) override;
  // E_FAIL, without asking the element.
  HRESULT GetSemanticInterfaces(int* oCount, const QEXIID*** oInterfaces) override;
  HRESULT ComputeSemanticStatus(wchar_t** ioKeys, int* oStatus, QEXBaseUnknown* iTTRS) override;
  HRESULT GetSemanticStatus(int* oStatus) override;

 private:
  // The validity of the element in "TypeObject"; null when any step to it is missing.
  QEX_var<QEXITPSSemanticValidity> Twin() const;

  QEXKEBComponent40_var _geometryServices;
};
