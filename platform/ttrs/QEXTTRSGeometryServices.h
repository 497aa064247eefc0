#pragma once

#include "math/QEXMathAxis.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXITTRS.h"

// The canonical geometry of a TTRS, from its last update: the sizes and positions of the surfaces its
// faces lie on, in millimetres and radians. Made empty for a call, then bound to a TTRS. Each reading
// answers S_OK; E_FAIL, with its out-arguments as they were, when nothing is bound, the TTRS is of
// another host, removed or never classified, or its surface is not of that kind.
class QEX_HOST_API QEXTTRSGeometryServices {
 public:
  // E_INVALIDARG for null; a TTRS of another host binds, and its readings fail.
  HRESULT SetTTRS(QEXITTRS* iTTRS);

  // A sphere's radius, or of a TTRS of faces of one sphere.
  HRESULT GetSphereRadius(double& oRadius) const;
  // A cylinder's radius, a thread cylinder's too.
  HRESULT GetCylinderRadius(double& oRadius) const;
  // A cone's angle from its axis to the plane normal to it (pi/2 less its half-angle), its apex and its
  // half-angle.
  HRESULT GetConeAngleAndApex(double& oFirstAngle, QEXMathPoint& oApex, double& oHalfAngle) const;
  // A torus's minor and major radii, its axis system (its centre, its axis third) and the angle its
  // surface sweeps about its axis: 2 pi, the whole canonical surface.
  HRESULT GetTorusRadiiAndAxis(double& oMinorRadius, double& oMajorRadius, QEXMathAxis& oAxis,
                               double& oSweep) const;
  HRESULT GetCircleRadiusAndOrigin(double& oRadius, QEXMathPoint& oOrigin) const;
  // The thickness of a wall between the two members of a composite: the distance between two parallel
  // planes, the difference of the radii of concentric spheres or coaxial cylinders, of the minor radii
  // of tori on one core circle, the distance between two coaxial cones of one half-angle. E_FAIL for
  // members that are no two such surfaces.
  HRESULT GetConstantTicknessFromTTRS(double& oThickness) const;
  // The distance between the walls of a tab or a slot: a pair of parallel planes.
  HRESULT GetTabSlotDistance(double& oDistance) const;

 private:
  QEX_var<QEXITTRS> _ttrs;
};
