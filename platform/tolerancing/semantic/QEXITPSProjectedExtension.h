#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// The extension of a toleranced or datum feature beyond the part (a projected tolerance zone, an
// extended datum feature) for callers outside the annotation model: each operation answers as
// QEXIKEBProjectedExtension on the same annotation, E_FAIL where the annotation does not answer it.
class QEXITPSProjectedExtension : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSProjectedExtension, "987BA4E9-7D84-4F8C-9B4F-B7EF94B4D55F");

  // 1. Adds the extension's data to an older annotation first (E_FAIL, nothing written, when that
  // fails).
  virtual HRESULT SetExtendedFeature(bool iOn) = 0;
  // 2.
  virtual HRESULT GetExtendedFeature(bool* oOn) = 0;
  // 3, 4. The extended cylinders, in order; the setter fails where the annotation keeps no list, the
  // getter appends.
  virtual HRESULT SetExtendedFeatureCG(const QEXListValQEXBaseUnknown_var& iGeometries) = 0;
  virtual HRESULT GetExtendedFeatureCG(QEXListValQEXBaseUnknown_var& ioGeometries) = 0;
  // 5, 6. Whether a datum's extension is shown in the reference frames that cite it; S_FALSE, nothing
  // done, on a tolerance.
  virtual HRESULT SetExtendedFeatureShowInDRF(bool iShow) = 0;
  virtual HRESULT GetExtendedFeatureShowInDRF(bool* oShow) = 0;
};
QEX_IID(QEXITPSProjectedExtension);
using QEXITPSProjectedExtension_var = QEX_var<QEXITPSProjectedExtension>;
