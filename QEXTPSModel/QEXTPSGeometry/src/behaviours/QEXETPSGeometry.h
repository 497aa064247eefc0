#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXITPSGeometry.h"
#include "tolerancing/QEXKEBComponent40.h"

// The geometry interfaces of the oldest geometry elements, which hold the element that carries their
// data in "TypeObject" and pass the TTRS, status and GeomType operations on to it (a null list is
// refused there, not taken as a removal). They answer no set and no part thread.
class QEXETPSGeometry final : public QEXFeatureExtension<QEXIKEBGeometry, QEXITPSGeometry> {
 public:
  QEXETPSGeometry();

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

 private:
  // The call on the geometry interface of the element in "TypeObject"; E_FAIL without one.
  template <class Call>
  HRESULT Forwarded(Call&& iCall) const;

  QEXKEBComponent40_var _geometryServices;
};
