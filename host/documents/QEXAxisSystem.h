#pragma once

#include <array>

#include "documents/QEXIMf3DAxisSystem.h"
#include "features/QEXISpecObject.h"
#include "geometry/QEXBody.h"
#include "geometry/QEXGeoFactory.h"
#include "runtime/QEXExtension.h"

// An axis system feature of a part (kQEXAxisSystemLateType): its axis in "Axis", as a shape feature's.
// Its planes and origin point are made in the part's geometric container on first demand and kept
// while its axis stays as it was; a move or the end of the document lets them go.
class QEX_HOST_API QEXAxisSystem final : public QEXExtension<QEXIMf3DAxisSystem> {
 public:
  ~QEXAxisSystem() override;

  HRESULT GetOrigin(QEXMathPoint& oOrigin) override;
  HRESULT GetAxis(QEXMathAxis& oAxis) override;
  HRESULT SetAxis(const QEXMathPoint& iOrigin, const QEXMathVector& iFirst,
                  const QEXMathVector& iSecond) override;
  HRESULT GetPlane(QEXAxisPlane iPlane, QEX_var<QEXPlane>& oPlane) override;
  HRESULT GetOriginPoint(QEX_var<QEXPoint>& oPoint) override;

  void ReleaseCaches() override;

 private:
  QEXISpecObject_var Feature() const;
  QEXGeoFactory* Geometry() const;
  // Lets the geometry go when the axis moved since it was made.
  void Refresh(const QEXMathAxis& iAxis);
  void Drop();

  QEXGeoFactory_var _geometry;  // that holds what it made
  QEXMathAxis _madeFor;
  std::array<QEX_var<QEXPlane>, 3> _planes;
  QEXBody_var _originVertex;
};
