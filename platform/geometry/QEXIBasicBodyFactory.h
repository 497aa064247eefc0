#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXBody;

// The wire bodies of a geometry container, which answers this interface beside QEXGeoFactory. Its
// vertices are vertex bodies of any container; the wire made is the caller's, with one reference, and
// the container's. Failures as QEXGeoFactory's.
class QEXIBasicBodyFactory : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIBasicBodyFactory, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1031");

  // The segment from the first vertex to the second, which share their vertex with it; E_INVALIDARG
  // when they are closer than the container's tolerance.
  virtual HRESULT CreateWire(QEXBody* iStart, QEXBody* iEnd, QEXBody** oSegment) = 0;
  // The arc of the circle through the three vertices, from parameter iStart to iEnd (radians, iStart
  // below iEnd, at most a full turn apart). The parameter is the angle from the first vertex, turning
  // towards the second: parameter 0 is at the first vertex. A full turn is a closed edge, its seam vertex
  // at iStart. E_INVALIDARG for vertices within the tolerance of one line.
  virtual HRESULT CreateWire(QEXBody* iFirst, QEXBody* iSecond, QEXBody* iThird, double iStart, double iEnd,
                             QEXBody** oArc) = 0;
};
QEX_IID(QEXIBasicBodyFactory);
