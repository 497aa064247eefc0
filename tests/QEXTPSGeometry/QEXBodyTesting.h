#pragma once

#include "features/QEXISpecObject.h"
#include "geometry/QEXBody.h"
#include "ttrs/QEXITTRSGeometry.h"

// The part of a turn that an open circle covers: 359.99 degrees.
inline constexpr double kOpenCircleTurn = 359.99 / 360.0;

// The body the geometry's TTRS geometry holds now; null for none.
inline QEXBody_var BodyOf(IUnknown* iGeometry) {
  const QEXITTRSGeometry_var geometry(QEXISpecObject_var(iGeometry).Get());
  QEXBody_var body;
  if (geometry) geometry->GetBody(body.Out());
  return body;
}

inline QEXListPtrQEXCell CellsOf(QEXBody& iBody, int iDimension) {
  QEXListPtrQEXCell cells;
  iBody.GetCells(iDimension, cells);
  return cells;
}
