#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXITPSGeometry.h"
#include "tolerancing/QEXKEBComponent40.h"

// The geometry interfaces of a geometry feature that carries its data itself: a constructed geometry,
// or an explicit element of the older generation. Every value is read from the feature at each call;
// the only state is the annotation framework's geometry services, held for the GeomType conversion
// and as the switch of the graphic properties.
class QEXETPSGeometryExplicit final : public QEXFeatureExtension<QEXIKEBGeometry, QEXITPSGeometry> {
 public:
  QEXETPSGeometryExplicit();

  // Both interfaces.
  HRESULT GetTTRS(QEXITTRSList** oList) override;
  HRESULT GetRepresentedTTRS(QEXITTRSList** oList) override;
  HRESULT SetRepresentedTTRS(QEXITTRSList* iList) override;
  HRESULT GetStatus(int* oStatus) override;
  HRESULT GetSet(QEXITPSSet** oSet) override;

  // QEXIKEBGeometry
  HRESULT SetTTRS(QEXITTRSList* iList) override;
  HRESULT ApplyGraphicProperties() override;
  HRESULT GetGeomType(int* oGeomType) override;
  HRESULT SetPartThread(QEXBaseUnknown* iThread) override;
  HRESULT GetPartThread(QEXBaseUnknown** oThread) override;

  // QEXITPSGeometry
  HRESULT GetType(int* oType) override;

  // The older type code of the geometry's GeomType, read through its QEXIKEBGeometry; E_FAIL without
  // the geometry services or a GeomType, *oType untouched. Shared with the oldest elements.
  static HRESULT ConvertedType(QEXKEBComponent40* iServices, QEXBaseUnknown& iGeometry, int* oType);

 private:
  // The part's thread of the assembly-level twin of this geometry's thread (this geometry, or the
  // thread that holds it as a component).
  HRESULT TwinPartThread(QEXBaseUnknown** oThread);

  QEXKEBComponent40_var _geometryServices;
};
