#pragma once

#include "math/QEXMathAxis.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXIRGE.h"

// Searches the geometry of an RGE for canonical geometry of given kinds (bits of QEXRGESearchType), and
// reads what the last search found, in millimetres and radians. Made empty for a call.
class QEX_HOST_API QEXRGEGeometryServices {
 public:
  // Searches the RGE's face as its last update found it: the face's surface when its kind is searched,
  // else, when circles are searched, the first circular edge that bounds the face. S_OK with the
  // search type found; E_FAIL when nothing is found, or the RGE is removed or its face gone;
  // E_INVALIDARG for a null RGE. A failed search forgets what the last one found.
  HRESULT SearchGeometry(QEXIRGE* iRGE, int iSearched, int& oFound);

  // Each reading answers E_FAIL, with its out-arguments as they were, when the last search found
  // nothing, or found geometry of another kind.
  // The canonical axis system of a cylinder (on its axis), a cone (at its apex, its axis towards the
  // opening), a sphere or a torus (at its centre), a circle (at its centre, normal to it).
  HRESULT GetSurfaceAxis(QEXMathAxis& oAxis) const;
  HRESULT GetCylinderRadius(double& oRadius) const;
  // As QEXTTRSGeometryServices::GetConeAngleAndApex.
  HRESULT GetConeAngleAndApex(double& oFirstAngle, QEXMathPoint& oApex, double& oHalfAngle) const;
  HRESULT GetCircleRadiusAndOrigin(double& oRadius, QEXMathPoint& oOrigin) const;

 private:
  // The face or edge cell found.
  QEXBaseUnknown_var _found;
};
