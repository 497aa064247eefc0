#pragma once

#include <optional>

#include "kinds/QEXTPSCGKind.h"
#include "math/QEXMathLine.h"
#include "math/QEXMathPlane.h"
#include "tolerancing/QEXIKEBPlane.h"
#include "tolerancing/QEXITPSPlane.h"

// A constructed plane: a rectangle about its "Position", stored as its four corners. A passing,
// median or angle plane covers the extent of its represented TTRS, widened by the "Up", "Down", "Left"
// and "Right" margins and turned by "Rotation" (degrees) about its normal; a cone or torus plane is the
// square, as wide as the gauge diameter, across the cone's axis where the cone has that diameter; a
// thread's plane stands across the thread's axis at one end of it. "Down" lies along the plane's
// second direction.
class QEXTPSCGPlane final : public QEXTPSCGKind<QEXITPSPlane, QEXITPSPlane, QEXIKEBPlane> {
 public:
  HRESULT Build() override;

  // Both interfaces.
  HRESULT GetPosition(double oPoint[3]) override;
  HRESULT SetPosition(const double iPoint[3]) override;
  HRESULT GetLeftDownPoint(double oPoint[3]) override;
  HRESULT SetLeftDownPoint(const double iPoint[3]) override;
  HRESULT GetLeftUpPoint(double oPoint[3]) override;
  HRESULT SetLeftUpPoint(const double iPoint[3]) override;
  HRESULT GetRightDownPoint(double oPoint[3]) override;
  HRESULT SetRightDownPoint(const double iPoint[3]) override;
  HRESULT GetRightUpPoint(double oPoint[3]) override;
  HRESULT SetRightUpPoint(const double iPoint[3]) override;
  HRESULT GetAngle(double* oAngle) override;
  HRESULT SetAngle(const double* iAngle) override;

  // QEXITPSPlane
  HRESULT GetThread(QEXITPSThread** oThread) override;
  // QEXIKEBPlane
  HRESULT GetThread(QEXIKEBThread** oThread) override;

  // The plane of a kind other than a thread's on the TTRS: its plane, origin and half extents along
  // its two directions (millimetres). iAngle is the angle plane's angle (degrees). E_FAIL when the TTRS
  // has no properties, its computation fails, a cone plane cannot be positioned, or the kind is no
  // plane of these; *oComputable says whether the kind can be built.
  HRESULT ComputePlane(QEXITTRS& iTTRS, int iGeomType, const double* iAngle, bool* oComputable,
                       QEXMathPlane& oPlane, QEXMathPoint& oOrigin, double* oHalfU, double* oHalfV);

  // The two circles the cone's TTRS measures: each a point on the circle and its centre on the axis,
  // the first at parameter First of the axis, the second at Second.
  struct ConeCircles {
    QEXMathPoint FirstOnCircle;
    QEXMathPoint FirstCentre;
    QEXMathPoint SecondOnCircle;
    QEXMathPoint SecondCentre;
    double First = 0.0;
    double Second = 0.0;
  };
  // Where the plane stands on the cone of apex iApex and axis iAxis, by the plane's "Type": 2 where the
  // cone's diameter is "Diameter"; 0 at "Offset" (times "Direction") from where the "FirstReference"
  // plane cuts the axis, away from the apex; 1 midway between the cuts of both references; 3 at the
  // apex. Writes "DownDiameter" and "UpDiameter" (the measured diameters) and "InterDiameter" (the
  // gauge diameter, also in *oDiameter). E_FAIL, nothing written, without the circles or the
  // positioning attributes; E_FAIL when a diameter cannot be written.
  HRESULT PositionOnCone(const std::optional<ConeCircles>& iCircles, const QEXMathLine& iAxis,
                         const QEXMathPoint& iApex, QEXMathPoint& oOrigin, double* oDiameter);

 private:
  // The plane of a thread's end, through its axis point, its corners a unit from it.
  void BuildThreadPlane(QEXITTRS& iTTRS, int iGeomType);
  // The rectangle of every other kind.
  void BuildBoundedPlane(QEXITTRS& iTTRS, int iGeomType);
  // "Position" and the four corners, in this order, each written once the one before is.
  void WriteCorners(const QEXMathPoint& iOrigin, const QEXMathPoint (&iCorners)[4]);
  // Where a reference plane cuts the cone's axis, as a parameter of it.
  std::optional<double> ReferenceCut(const Attribute<QEXISpecObject_var>& iReference,
                                     const QEXMathLine& iAxis);
};
