#pragma once

#include <optional>
#include <vector>

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBExtendedCylinder.h"
#include "tolerancing/QEXIKEBProjectedExtension.h"
#include "tolerancing/semantic/QEXITPSProjectedExtension.h"

class QEXKEBComponent1;

// The extension of a tolerance's or a datum's feature beyond the part: whether it is on, whether a
// datum shows it in reference frames, and the extended cylinders that draw it, found from the
// annotation's TTRS. It keeps nothing: every call reads the feature anew.
class QEXETPSProjectedExtension final : public QEXFeatureExtension<QEXIKEBProjectedExtension> {
 public:
  HRESULT SetExtendedFeature(const bool& iOn) override;
  HRESULT GetExtendedFeature(bool* oOn) override;
  HRESULT SetExtendedFeatureShowInDRF(const bool& iShow) override;
  HRESULT GetExtendedFeatureShowInDRF(bool* oShow) override;
  HRESULT GetExtendedFeatureConsistency(bool* oNoOffset, bool* oSameOffset, bool* oSameLength) override;
  HRESULT GetExtendedFeatureData(bool* oMissing, bool* oUniform, double* oOffset, double* oLength,
                                 QEXITTRS* iTTRS) override;
  HRESULT GetExtendedFeatureCG(QEXListValQEXBaseUnknown_var& ioGeometries) override;
  HRESULT SetExtendedFeatureCG(const QEXListValQEXBaseUnknown_var& iGeometries) override;

  // The offset and length of an extended cylinder, as stored.
  struct Extent {
    double Offset = 0.0;
    double Length = 0.0;
  };

 private:
  // The flag when it holds a value, or else (when asked) the older projected-zone flag when that holds
  // one; none when neither does. The blocs declare the flag empty, so an older tolerance keeps its zone
  // once its extension bloc is added.
  std::optional<bool> ReadExtendedFeature(bool iWithOlderFlag) const;
  // Whether the extension is on: the flag holds true.
  bool IsOn() const;
  // The cylinders the annotation lists as its own; a TTRS shared by several annotations relates the
  // cylinders of all of them.
  using Cylinders = std::vector<QEXBaseUnknown_var>;
  Cylinders OwnCylinders() const;
  // The extended cylinder built on the TTRS, as the TTRS services relate it to the TTRS, and its
  // extent; when the annotation lists cylinders of its own, only one of those. E_INVALIDARG for a null
  // TTRS or component; S_FALSE, the outputs untouched, when there is none.
  static HRESULT FindExtendedCylinder(QEXITTRS* iTTRS, QEXKEBComponent1* iServices, const Cylinders& iOwn,
                                      QEXIKEBExtendedCylinder_var& oCylinder, Extent& oExtent);
  // The extents of the cylinders of a pattern's components, in order, up to the first component without
  // one, and whether there was such a component. Without TTRS services (null) no component has one.
  struct ComponentExtents {
    std::vector<Extent> Found;
    bool Missing = false;
  };
  static ComponentExtents ComponentCylinders(QEXITTRS& iPattern, QEXKEBComponent1* iServices,
                                             const Cylinders& iOwn);
  // The extent of the cylinder of one TTRS; none when it has none or there are no TTRS services.
  static std::optional<Extent> CylinderExtent(QEXITTRS& iTTRS, QEXKEBComponent1* iServices,
                                              const Cylinders& iOwn);
};

// The same for callers outside the annotation model, which first gives an older annotation the data
// of the extension.
class QEXETPSCylinderProjectedExtension final : public QEXFeatureExtension<QEXITPSProjectedExtension> {
 public:
  HRESULT SetExtendedFeature(bool iOn) override;
  HRESULT GetExtendedFeature(bool* oOn) override;
  HRESULT SetExtendedFeatureCG(const QEXListValQEXBaseUnknown_var& iGeometries) override;
  HRESULT GetExtendedFeatureCG(QEXListValQEXBaseUnknown_var& ioGeometries) override;
  HRESULT SetExtendedFeatureShowInDRF(bool iShow) override;
  HRESULT GetExtendedFeatureShowInDRF(bool* oShow) override;

 private:
  QEXIKEBProjectedExtension_var Extension() const;
  bool IsDatum() const;
};
