#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXITTRS;

// The extension of a toleranced or datum feature beyond the part (a projected tolerance zone, an
// extended datum feature), drawn by constructed extended cylinders linked to the annotation. Offsets and
// lengths are the cylinders' as stored, in millimetres. The getters need non-null outputs and leave
// them unwritten on E_FAIL.
class QEXIKEBProjectedExtension : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBProjectedExtension, "3B7E1C52-9D40-4A86-B2F5-6C0A8E1D4F74");

  // 1. The write's result; E_FAIL where the flag is missing or not valuated.
  virtual HRESULT SetExtendedFeature(const bool& iOn) = 0;
  // 2. On an older tolerance without the flag, its projected-zone flag.
  virtual HRESULT GetExtendedFeature(bool* oOn) = 0;
  // 3, 4. Whether a datum's extension is shown in the reference frames that cite it.
  virtual HRESULT SetExtendedFeatureShowInDRF(const bool& iShow) = 0;
  virtual HRESULT GetExtendedFeatureShowInDRF(bool* oShow) = 0;
  // 5. Whether the cylinders of the annotation's TTRS have no offset, all the same offset, all the same
  // length (all true first). E_FAIL while the extension is off.
  virtual HRESULT GetExtendedFeatureConsistency(bool* oNoOffset, bool* oSameOffset, bool* oSameLength) = 0;
  // 6. Whether a cylinder is missing, whether they agree, and the first one's offset and length; for the
  // cylinders of that TTRS, or of the annotation's first TTRS when it is null (false, true, 0, 0 first).
  // E_FAIL while the extension is off.
  virtual HRESULT GetExtendedFeatureData(bool* oMissing, bool* oUniform, double* oOffset, double* oLength,
                                         QEXITTRS* iTTRS) = 0;
  // 7. Appends the constructed geometries of the extension, in order. S_OK.
  virtual HRESULT GetExtendedFeatureCG(QEXListValQEXBaseUnknown_var& ioGeometries) = 0;
  // 8. Replaces them; the code of the writes, E_FAIL, nothing written, where the list is not valuated.
  virtual HRESULT SetExtendedFeatureCG(const QEXListValQEXBaseUnknown_var& iGeometries) = 0;
};
QEX_IID(QEXIKEBProjectedExtension);
using QEXIKEBProjectedExtension_var = QEX_var<QEXIKEBProjectedExtension>;
