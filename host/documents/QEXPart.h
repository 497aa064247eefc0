#pragma once

#include <cstdint>
#include <vector>

#include "QEXFaceName.h"
#include "documents/QEXIMfGeometryAccess.h"
#include "documents/QEXIPrtPart.h"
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
// The part also owns its axis systems ("AxisSystems") and sketches ("Sketches"), which build no solid.
// Sizes are millimetres.
class QEX_HOST_API QEXPart final : public QEXExtension<QEXIBuild, QEXIPrtPart, QEXIMfGeometryAccess> {
 public:
  // The part behind a part feature; null for anything else.
  static QEXPart* Of(QEXBaseUnknown* iPartFeature);
  // The part that owns a feature of its container (a shape feature, a thread, an axis system, a
  // sketch or one of its elements), or the part feature itself; null for anything else.
  static QEXPart* Owning(QEXBaseUnknown* iFeature);

  // The geometry container that holds the part's solids; the document sets it once.
  void SetGeometry(QEXGeoFactory* iContainer) { _geometry = iContainer; }
  QEXGeoFactory* Geometry() const { return _geometry.Get(); }
  QEXISpecObject_var Feature() const;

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
  // The names of a face of the current solid, in the order of its origins, each with its piece number
  // when the face is one of several pieces of that name; none for another cell.
  std::vector<QEXFaceName> NamesOf(QEXBaseUnknown* iFace) const;
  // The faces of the current solid that bear the name (all its pieces for piece 0), in the solid's
  // order: S_OK with at least one, S_FALSE and none when the face is gone, E_FAIL when there is no solid.
  HRESULT Faces(const QEXFaceName& iName, std::vector<QEXFace_var>& oFaces) const;
  // The first of them.
  HRESULT Face(const QEXFaceName& iName, QEXFace_var& oFace) const;
  // The cells of a cell name, in the solid's order, as Faces answers.
  HRESULT Cells(const QEXCellName& iName, QEXListPtrQEXCell& oCells) const;
  // The name of a face (its first name), of an edge (the first names of the two faces it bounds) or of
  // a vertex (the first names of the three faces or more that meet at it, when they give it back) of
  // the current solid; empty for another cell.
  QEXCellName CellNameOf(QEXBaseUnknown* iCell) const;
  // The cells of that dimension of the current solid that pass within the distance of the point, in
  // the solid's order. E_FAIL when there is no solid or the kernel fails.
  HRESULT CellsThrough(int iDimension, const QEXMathPoint& iPoint, double iDistance,
                       QEXListPtrQEXCell& oCells) const;
  // The shape feature of the list of that name, and its position from 1 in the list; null and 0 when
  // the list has none.
  QEXISpecObject_var Shape(const std::string& iName, int* oRank = nullptr) const;

  // QEXIBuild
  HRESULT Build() override;
  void ReleaseCaches() override;
  // QEXIMfGeometryAccess: the solid's faces.
  HRESULT GetCells(QEXListPtrQEXCell& oCells) override;
  HRESULT GetBRepAccesses(int iKinds, QEXListValQEXIBRepAccess_var& ioAccesses) override;

  // The selections of the faces among the cells and, with the edge bit, of their boundary edges.
  HRESULT SelectionsOf(const QEXListPtrQEXCell& iFaces, int iKinds, QEXListValQEXIBRepAccess_var& ioAccesses);

 private:
  void Keep(QEXBody_var iSolid, std::vector<std::vector<QEXFaceName>> iNames);
  // The change stamps of the shape features and sizes that the solid is built from, in order.
  std::vector<std::int64_t> InputStamps() const;
  // The position from 1 of the face among the solid's faces; 0 for another cell.
  int PositionOf(QEXBaseUnknown* iFace, const QEXListPtrQEXCell& iFaces) const;

  QEXGeoFactory_var _geometry;
  QEXBody_var _solid;
  std::vector<std::vector<QEXFaceName>> _names;  // of each face of the solid, in the solid's order
  std::vector<std::int64_t> _builtFrom;          // the input stamps of the current solid
};

// A reference to a face of a part, as annotations hold it: the part feature and the face's name. It
// resolves to the face of the part's current solid: S_OK with the face (the first piece of a face whole
// that an edit split), S_FALSE and no face when the face is gone, E_FAIL when the part is removed,
// closed or has no solid.
struct QEX_HOST_API QEXFaceReference {
  QEXISpecObject_var Part;
  QEXFaceName Name;

  HRESULT Resolve(QEXFace_var& oFace) const;
  // Every piece it designates.
  HRESULT ResolveAll(std::vector<QEXFace_var>& oFaces) const;
};
