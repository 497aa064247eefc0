/*
 * Holds what a 2D view draws for one model object: points, polylines, child representations and
 * display state, behind the pointer that CreateRep gives out. The bounding box does not follow the
 * data as it arrives: UpdateBoundingElement gathers it from the points, the polylines and the
 * children's boxes, and GetBoundingElement only returns the last result. After a change the update
 * has to run before the box is read.
 */
#include "visu/QEX2DRep.h"

#include <algorithm>
#include <vector>

#include "runtime/QEXObject.h"

namespace {
class QEXHost2DRep final : public QEXObjectWith<QEX2DRep> {
 public:
  explicit QEXHost2DRep(QEXBaseUnknown* iModelObject)
      : QEXObjectWith(QEXLateType::Declare("QEX2DRep")), _modelObject(iModelObject) {}

  // Detaching a copy of the handle gives the caller a counted reference of its own to release,
  // while the member keeps its reference.
  QEXBaseUnknown* GetModelObject() override { return QEXBaseUnknown_var(_modelObject).Detach(); }
  bool IsShown() override { return _shown; }
  void SetShown(bool iShown) override { _shown = iShown; }
  bool IsPickable() override { return _pickable; }
  void SetPickable(bool iPickable) override { _pickable = iPickable; }
  QEXColour GetColour() override { return _colour; }
  void SetColour(const QEXColour& iColour) override { _colour = iColour; }
  void SetPoints(std::vector<QEXMathPoint2D> iPoints) override { _points = std::move(iPoints); }
  const std::vector<QEXMathPoint2D>& GetPoints() override { return _points; }
  void AddPolyline(QEX2DPolyline iPolyline) override { _polylines.push_back(std::move(iPolyline)); }
  const std::vector<QEX2DPolyline>& GetPolylines() override { return _polylines; }
  HRESULT AddChildRep(QEX2DRep* iChild) override {
    const auto same = [iChild](const QEX2DRep_var& child) { return QEXComCmp(child.Get(), iChild); };
    if (!iChild || QEXComCmp(iChild, static_cast<QEX2DRep*>(this)) ||
        std::any_of(_children.begin(), _children.end(), same))
      return E_INVALIDARG;
    _children.emplace_back(iChild);
    return S_OK;
  }
  int GetChildCount() override { return static_cast<int>(_children.size()); }
  // With zero, the children's boxes are taken as their own last update left them; any other value
  // first updates the whole tree below.
  void UpdateBoundingElement(int iWithChildren) override {
    QEXMathBox2D box;
    for (const QEXMathPoint2D& point : _points) box.Add(point);
    for (const QEX2DPolyline& polyline : _polylines)
      for (const QEXMathPoint2D& point : polyline) box.Add(point);
    for (const QEX2DRep_var& child : _children) {
      if (iWithChildren != 0) child->UpdateBoundingElement(iWithChildren);
      const QEX2DBoundingBox inner = child->GetBoundingElement();
      // The corners of an empty child box would otherwise count as real points and stretch the
      // result.
      if (inner.Empty) continue;
      box.Add(QEXMathPoint2D{inner.XMin, inner.YMin});
      box.Add(QEXMathPoint2D{inner.XMax, inner.YMax});
    }
    // Reset first, so that a representation with nothing left to draw does not keep its former
    // box.
    _box = QEX2DBoundingBox{};
    if (box.IsEmpty()) return;
    _box = {static_cast<float>(box.GetLow().X), static_cast<float>(box.GetHigh().X),
            static_cast<float>(box.GetLow().Y), static_cast<float>(box.GetHigh().Y), false};
  }
  QEX2DBoundingBox GetBoundingElement() override { return _box; }

 private:
  ~QEXHost2DRep() override = default;

  QEXBaseUnknown_var _modelObject;
  std::vector<QEXMathPoint2D> _points;
  std::vector<QEX2DPolyline> _polylines;
  std::vector<QEX2DRep_var> _children;
  QEX2DBoundingBox _box;
  bool _shown = true;
  bool _pickable = true;
  QEXColour _colour;
};
}  // namespace

QEX2DRep* QEX2DRep::CreateRep(QEXBaseUnknown* iModelObject) {
  return new QEXHost2DRep(iModelObject);
}
