/*
 * Keeps what the 3D viewer draws for a model object and works out its bounding sphere on demand.
 * QEXHostRep gathers the box of its geometry, points and polylines in its own frame, places it by
 * its matrix and wraps the result in a sphere; QEXHostBagRep widens that same box with its
 * children through the OwnBox override. Nothing is cached, so a change to a child or a matrix
 * shows in the next sphere asked for. Empty cuts the links to model objects, through all the
 * levels of a bag.
 */
#include "visu/QEX3DRep.h"

#include <algorithm>
#include <vector>

#include "geometry/QEXBody.h"
#include "geometry/QEXCell.h"
#include "math/QEXMathBox.h"
#include "runtime/QEXObject.h"

namespace {
// The box of what a representation draws in its own frame, then placed by its matrix: the box of the
// eight placed corners.
QEXMathBox Placed(const QEXMathBox& iBox, const QEX4x4Matrix& iMatrix) {
  // An empty box has no corners to place; its bounds would otherwise be added as real points.
  if (iBox.IsEmpty()) return iBox;
  QEXMathBox placed;
  for (int corner = 0; corner < 8; ++corner) {
    // The three low bits of the corner number choose the high or low bound on X, Y and Z: corner 5
    // is binary 101, so high X, low Y and high Z.
    const double in[3] = {(corner & 1) ? iBox.GetHigh().X : iBox.GetLow().X,
                          (corner & 2) ? iBox.GetHigh().Y : iBox.GetLow().Y,
                          (corner & 4) ? iBox.GetHigh().Z : iBox.GetLow().Z};
    double out[3];
    for (int row = 0; row < 3; ++row) {
      const auto& cells = iMatrix.Cells[static_cast<std::size_t>(row)];
      // The fourth cell of a row is the translation, so it is added without a coordinate factor.
      out[row] = cells[0] * in[0] + cells[1] * in[1] + cells[2] * in[2] + cells[3];
    }
    placed.Add({out[0], out[1], out[2]});
  }
  return placed;
}

// The box of a body or of a cell; empty for anything unbounded.
QEXMathBox BoxOf(QEXBaseUnknown* iGeometry) {
  QEXMathBox box;
  if (const QEXBody_var body(iGeometry); !body.IsNull()) {
    // Whatever the call wrote before it failed is dropped, so a failure gives an empty box and not
    // a partial one.
    if (body->GetBox(box) != S_OK) return {};
  } else if (const QEXCell_var cell(iGeometry); !cell.IsNull()) {
    if (cell->GetBox(box) != S_OK) return {};
  }
  return box;
}

// What every representation draws, whose box a bag gathers from its children without going through
// their spheres.
class QEXHostRepBase {
 public:
  virtual QEXMathBox PlacedBox() = 0;

 protected:
  // Protected and not virtual, so that outside code cannot delete a representation through this
  // base, which takes no part in reference counting.
  ~QEXHostRepBase() = default;
};

// The data every representation holds; a bag adds its children.
template <class Interface>
class QEXHostRep : public QEXObjectWith<Interface>, public QEXHostRepBase {
 public:
  QEXHostRep(std::string_view iLateType, QEXBaseUnknown* iModelObject)
      : QEXObjectWith<Interface>(QEXLateType::Declare(iLateType)), _modelObject(iModelObject) {}

  QEXBaseUnknown* GetModelObject() override { return QEXBaseUnknown_var(_modelObject).Detach(); }
  bool IsShown() override { return _shown; }
  void SetShown(bool iShown) override { _shown = iShown; }
  bool IsPickable() override { return _pickable; }
  void SetPickable(bool iPickable) override { _pickable = iPickable; }
  QEXColour GetColour() override { return _colour; }
  void SetColour(const QEXColour& iColour) override { _colour = iColour; }
  int GetMode() override { return _mode; }
  void SetMode(int iMode) override { _mode = iMode; }
  QEX4x4Matrix GetMatrix() override { return _matrix; }
  void SetMatrix(const QEX4x4Matrix& iMatrix) override { _matrix = iMatrix; }
  HRESULT SetGeometry(QEXBaseUnknown* iGeometry) override {
    // Null passes and clears the geometry. Anything else must answer as a body or a cell, the two
    // kinds BoxOf can measure; a refused object leaves the former geometry in place.
    if (iGeometry && QEXBody_var(iGeometry).IsNull() && QEXCell_var(iGeometry).IsNull()) return E_INVALIDARG;
    _geometry = iGeometry;
    return S_OK;
  }
  QEXBaseUnknown* GetGeometry() override { return QEXBaseUnknown_var(_geometry).Detach(); }
  void SetPoints(std::vector<QEXMathPoint> iPoints) override { _points = std::move(iPoints); }
  const std::vector<QEXMathPoint>& GetPoints() override { return _points; }
  void AddPolyline(QEX3DPolyline iPolyline) override { _polylines.push_back(std::move(iPolyline)); }
  const std::vector<QEX3DPolyline>& GetPolylines() override { return _polylines; }
  // The sphere goes round the placed box, so it is in the parent's frame: its centre is the middle
  // of the box and its radius half the diagonal. A box from (0, 0, 0) to (2, 4, 4) gives the
  // centre (1, 2, 2) and the radius 3.
  QEX3DBoundingSphere GetBoundingElement() override {
    const QEXMathBox box = PlacedBox();
    if (box.IsEmpty()) return {};
    const QEXMathPoint& low = box.GetLow();
    const QEXMathPoint& high = box.GetHigh();
    const QEXMathPoint centre{(low.X + high.X) * 0.5, (low.Y + high.Y) * 0.5, (low.Z + high.Z) * 0.5};
    return {centre, centre.DistanceTo(high), 0};
  }
  // Lets go of the two links to model objects only; points, polylines, matrix and display state
  // hold no such reference and stay.
  void Empty() override {
    _modelObject = QEXBaseUnknown_var();
    _geometry = QEXBaseUnknown_var();
  }
  QEXMathBox PlacedBox() override { return Placed(OwnBox(), _matrix); }

 protected:
  ~QEXHostRep() override = default;
  // A bag answers for a plain representation too.
  void* QueryNative(const QEXIID& iIID) override {
    if (iIID == QEX3DRep::kIID) return static_cast<QEX3DRep*>(this);
    return QEXObjectWith<Interface>::QueryNative(iIID);
  }
  // What it draws itself, in its own frame.
  virtual QEXMathBox OwnBox() {
    QEXMathBox box = BoxOf(_geometry.Get());
    for (const QEXMathPoint& point : _points) box.Add(point);
    for (const QEX3DPolyline& polyline : _polylines)
      for (const QEXMathPoint& point : polyline) box.Add(point);
    return box;
  }

 private:
  QEXBaseUnknown_var _modelObject;
  QEXBaseUnknown_var _geometry;
  std::vector<QEXMathPoint> _points;
  std::vector<QEX3DPolyline> _polylines;
  bool _shown = true;
  bool _pickable = true;
  QEXColour _colour;
  int _mode = 0;
  QEX4x4Matrix _matrix;
};

class QEXHostBagRep final : public QEXHostRep<QEX3DBagRep> {
 public:
  QEXHostBagRep() : QEXHostRep("QEX3DBagRep", nullptr) {}

  HRESULT AddChildRep(QEX3DRep* iChild) override {
    // A child is compared by QEXComCmp, not by pointer value, here and in Find. The duplicate test
    // is what lets RemoveChildRep erase a single entry and be done.
    if (!iChild || QEXComCmp(iChild, static_cast<QEX3DBagRep*>(this)) || Find(iChild) != _children.end())
      return E_INVALIDARG;
    _children.emplace_back(iChild);
    return S_OK;
  }
  HRESULT RemoveChildRep(QEX3DRep* iChild) override {
    const auto found = Find(iChild);
    if (found == _children.end()) return E_FAIL;
    _children.erase(found);
    return S_OK;
  }
  int GetChildCount() override { return static_cast<int>(_children.size()); }
  QEX3DRep* GetChildRep(int iPosition) override {
    // Positions start at 1, so position 1 is _children[0], while 0 and GetChildCount() + 1 give
    // null. The pointer returned is not counted for the caller: the bag keeps the reference.
    if (iPosition < 1 || iPosition > GetChildCount()) return nullptr;
    return _children[static_cast<std::size_t>(iPosition - 1)].Get();
  }
  // Emptying already reaches every depth: a child bag empties its own children.
  void DestroyRep() override { Empty(); }
  void SetFlag(int iFlag) override { _flag = iFlag; }
  int GetFlag() override { return _flag; }
  void Empty() override {
    QEXHostRep::Empty();
    // Emptied first, so that a child that shows an object of a closing document lets it go too.
    for (QEX3DRep_var& child : _children) child->Empty();
    _children.clear();
  }

 private:
  ~QEXHostBagRep() override = default;
  QEXMathBox OwnBox() override {
    QEXMathBox box = QEXHostRep::OwnBox();
    // Each child's box comes already placed by the child's matrix, and PlacedBox then applies the
    // bag's matrix to the sum, so nested frames are applied from the innermost outwards.
    for (const QEX3DRep_var& child : _children) box.Add(ChildBox(*child));
    return box;
  }
  // A representation that another library made is known by its sphere alone.
  static QEXMathBox ChildBox(QEX3DRep& iChild) {
    // Going through the sphere would inflate the box at each level: the box from (0, 0, 0) to (2,
    // 4, 4) would come back as (-2, -1, -1) to (4, 5, 5).
    if (auto* host = dynamic_cast<QEXHostRepBase*>(&iChild)) return host->PlacedBox();
    const QEX3DBoundingSphere sphere = iChild.GetBoundingElement();
    if (sphere.Empty) return {};
    const QEXMathVector extent{sphere.Radius, sphere.Radius, sphere.Radius};
    return {sphere.Centre - extent, sphere.Centre + extent};
  }
  std::vector<QEX3DRep_var>::iterator Find(QEX3DRep* iChild) {
    return std::find_if(_children.begin(), _children.end(),
                        [iChild](const QEX3DRep_var& child) { return QEXComCmp(child.Get(), iChild); });
  }

  std::vector<QEX3DRep_var> _children;
  int _flag = 0;
};
}  // namespace

// The caller takes over the new object's reference, as QEXSetVisu does with Adopt.
QEX3DRep* QEX3DRep::CreateRep(QEXBaseUnknown* iModelObject) {
  return new QEXHostRep<QEX3DRep>("QEX3DRep", iModelObject);
}

QEX3DBagRep* QEX3DBagRep::CreateRep() {
  return new QEXHostBagRep();
}
