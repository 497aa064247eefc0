#pragma once

#include "geometry/QEXGeoFactory.h"
#include "runtime/QEXObject.h"
#include "runtime/QEXRef.h"

class QEXGeometryBody;
class QEXGeometryContainer;

// Where a geometry belongs: the body of the cell it was read from, on which it holds a reference, or
// the container that made it and holds it. The container of a body goes when the body is removed; a
// geometry that its container made is removed with it, and then no longer asks for it.
class QEXGeometryOwner {
 public:
  // Nothing: a geometry of no container.
  QEXGeometryOwner() = default;
  explicit QEXGeometryOwner(QEXGeometryBody& iBody);
  explicit QEXGeometryOwner(QEXGeometryContainer& iContainer);

  // The container, with one reference for the caller; E_FAIL once it or the body is gone. iRemoved
  // tells whether the geometry itself is removed.
  HRESULT GetContainer(bool iRemoved, QEXGeoFactory** oContainer) const;

 private:
  QEXRef<QEXObject> _body;
  QEXGeometryContainer* _container = nullptr;  // the maker, for a geometry that is not removed
};
