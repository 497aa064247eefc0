#pragma once

#include <string>
#include <vector>

#include "QEXFaceName.h"
#include "geometry/QEXBody.h"
#include "geometry/QEXGeoFactory.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXExport.h"

class QEXPartDocument;

// An instance of a part in a product: the part document it shows and its placement, the rigid motion
// from the part's axes to the product's.
struct QEXProductInstance {
  std::string Name;
  QEXPartDocument* Reference;
  QEXMathTransformation Placement;
};

// A product document, in memory: instances of part documents, which must outlive it, with their
// placements, and a geometry container of the placed images of their geometry. Closing it (the
// destructor does) removes the images and leaves the part documents as they are.
class QEX_HOST_API QEXProductDocument {
 public:
  // Raises QEXError when its geometry container cannot be made.
  QEXProductDocument();
  ~QEXProductDocument();
  QEXProductDocument(const QEXProductDocument&) = delete;
  QEXProductDocument& operator=(const QEXProductDocument&) = delete;

  // Adds an instance of the part; its position from 1.
  int AddInstance(std::string iName, QEXPartDocument& iPart, const QEXMathTransformation& iPlacement);
  int InstanceCount() const { return static_cast<int>(_instances.size()); }
  // The instance at a position from 1; null outside the product.
  const QEXProductInstance* Instance(int iPosition) const;
  HRESULT SetPlacement(int iPosition, const QEXMathTransformation& iPlacement);

  // The instance's part solid, placed: a new body of the product's geometry container, for the caller.
  // E_INVALIDARG for no instance, E_FAIL when the part has no solid.
  HRESULT PlacedSolid(int iPosition, QEXBody_var& oSolid);
  // The named face of the instance's part, placed: S_FALSE and no body when the face is gone.
  HRESULT PlacedFace(int iPosition, const QEXFaceName& iFace, QEXBody_var& oFace);

  void Close();

 private:
  HRESULT Place(int iPosition, QEXBody* iBody, QEXBody_var& oImage);

  QEXGeoFactory_var _geometry;
  std::vector<QEXProductInstance> _instances;
};
