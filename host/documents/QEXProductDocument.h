#pragma once

#include <string>

#include "QEXDocument.h"
#include "QEXFaceName.h"
#include "QEXProduct.h"
#include "documents/QEXPathElement.h"
#include "geometry/QEXBody.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXRef.h"

class QEXPartDocument;
class QEXProduct;
class QEXProductInstance;

// A product document, in memory, owned by whoever made it: a root product holding instances of part
// documents, with their placements (the rigid motion from the part's axes to the product's), and a
// geometry container of the placed images of their geometry. Each instance holds its part's document:
// a part closed first leaves instances that fail cleanly. Closing the product (the destructor does)
// closes its products and removes the images, and leaves the part documents as they are.
class QEX_HOST_API QEXProductDocument {
 public:
  // Raises QEXError when its geometry container cannot be made.
  QEXProductDocument();
  ~QEXProductDocument();
  QEXProductDocument(const QEXProductDocument&) = delete;
  QEXProductDocument& operator=(const QEXProductDocument&) = delete;

  // The document as a runtime object (of kind "QEXProduct"), and its root product.
  QEXDocument& Object() const { return *_object; }
  QEXProduct& Product() const { return *_product; }

  // Adds an instance of the part; its position from 1. Raises QEXError for a closed document or part,
  // or a placement that is no rigid motion.
  int AddInstance(std::string iName, QEXPartDocument& iPart, const QEXMathTransformation& iPlacement);
  int InstanceCount() const;
  // The instance at a position from 1; null outside the product or once it is closed.
  QEXProductInstance* Instance(int iPosition) const;
  // E_INVALIDARG for no instance or a placement that is no rigid motion.
  HRESULT SetPlacement(int iPosition, const QEXMathTransformation& iPlacement);

  // The instance's part solid, placed: a new body of the product's geometry container, for the caller.
  // E_INVALIDARG for no instance or a closed part, E_FAIL when the part has no solid.
  HRESULT PlacedSolid(int iPosition, QEXBody_var& oSolid);
  // The named face of the instance's part, placed: S_FALSE and no body when the face is gone.
  HRESULT PlacedFace(int iPosition, const QEXFaceName& iFace, QEXBody_var& oFace);
  // The selection path of the named face of an instance's part: the root product, the instance, the
  // part feature and the face. Raises QEXError for no instance, a closed part or a face that is gone.
  QEXPathElement_var Path(int iPosition, const QEXFaceName& iFace) const;

  void Close();

 private:
  QEXRef<QEXDocument> _object;
  QEXRef<QEXProduct> _product;  // the document's root product, closed with it
};
