#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXITTRS;

// The extension of a toleranced or datum feature beyond the part (a projected tolerance zone, an
// extended datum feature), drawn by constructed extended cylinders linked to the annotation.
class QEXIKEBProjectedExtension : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBProjectedExtension, "3B7E1C52-9D40-4A86-B2F5-6C0A8E1D4F74");

  virtual HRESULT SetExtendedFeature(const bool& iOn) = 0;
  virtual HRESULT GetExtendedFeature(bool* oOn) = 0;
  // Whether a datum's extension is shown in the reference frames that cite it.
  virtual HRESULT SetExtendedFeatureShowInDRF(const bool& iShow) = 0;
  virtual HRESULT GetExtendedFeatureShowInDRF(bool* oShow) = 0;
  // Whether the cylinders have no offset, all the same offset, all the same length.
  virtual HRESULT GetExtendedFeatureConsistency(bool* oNoOffset, bool* oSameOffset, bool* oSameLength) = 0;
  // Whether a cylinder is missing, whether they agree, and their offset and length as stored; for the
  // cylinders of that TTRS, or of the annotation's own TTRS when it is null.
  virtual HRESULT GetExtendedFeatureData(bool* oMissing, bool* oUniform, double* oOffset, double* oLength,
                                         QEXITTRS* iTTRS) = 0;
  // Appends the constructed geometries of the extension.
  virtual HRESULT GetExtendedFeatureCG(QEXListValQEXBaseUnknown_var& ioGeometries) = 0;
  virtual HRESULT SetExtendedFeatureCG(const QEXListValQEXBaseUnknown_var& iGeometries) = 0;
};
QEX_IID(QEXIKEBProjectedExtension);
using QEXIKEBProjectedExtension_var = QEX_var<QEXIKEBProjectedExtension>;
