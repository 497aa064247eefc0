#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXITPSBasicDim.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSGeometry.h"

// The stored auxiliary feature indicators of a geometrical tolerance: an orientation, an intersection
// and a collection plane, each a datum feature and a symbol choice (stored as given), and the angle of
// an orientation plane, as a constructed geometry and as a basic dimension. Plain storage: it checks
// nothing of the values. Every operation answers E_FAIL where the attribute is missing (an older
// tolerance) or not valuated; nothing here adds it.
//
// A link writer stores the feature behind the handle, or empties the link for a null handle or an
// object that is no feature, and answers the write's result. A link reader answers E_FAIL, the handle
// as it was, for an empty link; otherwise S_OK with the object as the handle's interface (null when it
// does not answer it).
class QEXITPSToleranceAuxFeatIndicator : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSToleranceAuxFeatIndicator, "19FF81EE-3395-43DF-BCE4-E60C079754C9");

  // 1-4. The orientation plane: its datum feature and its symbol choice.
  virtual HRESULT SetOrientationPlaneDF(const QEXBaseUnknown_var& iFeature) = 0;
  virtual HRESULT GetOrientationPlaneDF(QEXITPSDatumSimple_var& oDatum) = 0;
  virtual HRESULT SetOrientationPlaneEnum(const int& iChoice) = 0;
  virtual HRESULT GetOrientationPlaneEnum(int* oChoice) = 0;
  // 5-8. The angle of the orientation plane: the constructed geometry holding it, the basic dimension
  // showing it.
  virtual HRESULT SetOrientationPlaneAngleCG(const QEXBaseUnknown_var& iFeature) = 0;
  virtual HRESULT GetOrientationPlaneAngleCG(QEXITPSGeometry_var& oGeometry) = 0;
  virtual HRESULT SetOrientationPlaneAngleTED(const QEXBaseUnknown_var& iFeature) = 0;
  virtual HRESULT GetOrientationPlaneAngleTED(QEXITPSBasicDim_var& oDimension) = 0;
  // 9-12. The intersection plane.
  virtual HRESULT SetIntersectionPlaneDF(const QEXBaseUnknown_var& iFeature) = 0;
  virtual HRESULT GetIntersectionPlaneDF(QEXITPSDatumSimple_var& oDatum) = 0;
  virtual HRESULT SetIntersectionPlaneEnum(const int& iChoice) = 0;
  virtual HRESULT GetIntersectionPlaneEnum(int* oChoice) = 0;
  // 13-16. The collection plane.
  virtual HRESULT SetCollectionPlaneDF(const QEXBaseUnknown_var& iFeature) = 0;
  virtual HRESULT GetCollectionPlaneDF(QEXITPSDatumSimple_var& oDatum) = 0;
  virtual HRESULT SetCollectionPlaneEnum(const int& iChoice) = 0;
  virtual HRESULT GetCollectionPlaneEnum(int* oChoice) = 0;
};
QEX_IID(QEXITPSToleranceAuxFeatIndicator);
using QEXITPSToleranceAuxFeatIndicator_var = QEX_var<QEXITPSToleranceAuxFeatIndicator>;
