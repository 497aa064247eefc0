#pragma once

#include "features/QEXAttributes.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"

// The point attributes of constructed geometry: lists of three reals stored in metres, handed in and
// out in millimetres. These two are the only place where a point changes unit.

// The point the feature holds under that name, in millimetres. E_FAIL, oPoint untouched, when the
// feature is gone or does not declare the attribute, or the attribute holds fewer than three reals.
HRESULT QEXTPSCGReadPointAttribute(QEXBaseUnknown* iFeature, const Attribute<double>& iName,
                                   double oPoint[3]);
// Replaces the point the feature holds under that name, from millimetres. E_FAIL, nothing written, when
// the feature is gone, the attribute is not declared or holds no value yet.
HRESULT QEXTPSCGWritePointAttribute(QEXBaseUnknown* iFeature, const Attribute<double>& iName,
                                    const double iPoint[3]);

// A point of the interfaces, as three coordinates, and back.
inline QEXMathPoint QEXTPSCGPointOf(const double iCoordinates[3]) {
  return {iCoordinates[0], iCoordinates[1], iCoordinates[2]};
}
inline void QEXTPSCGCopyPoint(const QEXMathPoint& iPoint, double oCoordinates[3]) {
  oCoordinates[0] = iPoint.X;
  oCoordinates[1] = iPoint.Y;
  oCoordinates[2] = iPoint.Z;
}
