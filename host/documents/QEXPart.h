#pragma once

#include <vector>

#include "QEXFaceName.h"
#include "features/QEXIBuild.h"
#include "features/QEXISpecObject.h"
#include "geometry/QEXBody.h"
#include "geometry/QEXFace.h"
#include "geometry/QEXGeoFactory.h"
#include "runtime/QEXExtension.h"

// The solid of a part feature, rebuilt by the modeler's update from the shape features in the part's
// "_FtrList", in order: the first makes the base solid, the others cut or round it. Each face of the
// solid carries the names of the faces it continues (QEXFaceName), through the kernel's record of every
// operation, so that a name designates the same face after an edit, or none when the edit removed it.
// Sizes are millimetres.
class QEX_HOST_API QEXPart final : public QEXExtension<QEXIBuild> {
 public:
  // The part behind a part feature; null for anything else.
  static QEXPart* Of(QEXBaseUnknown* iPartFeature);

  // The geometry container that holds the part's solids; the document sets it once.
  void SetGeometry(QEXGeoFactory* iContainer) { _geometry = iContainer; }

  // Appends a shape feature of the part's container to the feature list and links its sizes, so that
  // writing one puts the part out of date. E_INVALIDARG for no shape feature.
  HRESULT Add(QEXISpecObject* iShape);
  // Removes a shape feature of the list, with its sizes. E_INVALIDARG for one the part does not own.
  HRESULT Remove(QEXISpecObject* iShape);
  // The part's update: rebuilds the solid when a feature or a size changed. A failure (a size the
  // kernel refuses, a list that starts with no base solid) is answered and keeps the previous solid.
  HRESULT Update();

  // The current solid; null before the first build or when the feature list is empty.
  QEXBody* Solid() const { return _solid.Get(); }
  // The names of a face of the current solid, in the order of its origins; none for another cell.
  std::vector<QEXFaceName> NamesOf(QEXBaseUnknown* iFace) const;
  // The faces of the current solid that bear the name, in the solid's order: S_OK with at least one,
  // S_FALSE and none when the face is gone, E_FAIL when there is no solid.
  HRESULT Faces(const QEXFaceName& iName, std::vector<QEXFace_var>& oFaces) const;
  // The first of them.
  HRESULT Face(const QEXFaceName& iName, QEXFace_var& oFace) const;

  // QEXIBuild
  HRESULT Build() override;
  void ReleaseCaches() override;

 private:
  QEXISpecObject_var Feature() const;
  void Keep(QEXBody_var iSolid, std::vector<std::vector<QEXFaceName>> iNames);

  QEXGeoFactory_var _geometry;
  QEXBody_var _solid;
  std::vector<std::vector<QEXFaceName>> _names;  // of each face of the solid, in the solid's order
};

// A reference to a face of a part, as annotations hold it: the part feature and the face's name. It
// resolves to the face of the part's current solid: S_OK with the face, S_FALSE and no face when the
// face is gone, E_FAIL when the part is removed, closed or has no solid.
struct QEX_HOST_API QEXFaceReference {
  QEXISpecObject_var Part;
  QEXFaceName Name;

  HRESULT Resolve(QEXFace_var& oFace) const;
};
