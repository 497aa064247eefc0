/*
 * Tells how a restricted area lies relative to its support: apart, touching or on it. The caller
 * sets both TTRSs, in either order, then calls Compute, which builds their bodies in a scratch
 * container, classifies them and stores the relation for GetRelation to read. The value None
 * stands for no result and is reported as E_FAIL.
 */
#include "QEXComponentRegistration.h"
#include "QEXTTRSElements.h"
#include "geometry/QEXBody.h"
#include "geometry/QEXGeoFactory.h"
#include "geometry/QEXTolerance.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXTPSComponent37.h"

namespace {
// Whether the point lies on the body, within the distance tolerance.
bool LiesOn(QEXGeoFactory& iContainer, QEXBody& iBody, const QEXMathPoint& iPoint, double iTolerance) {
  const std::optional<QEXNearestPoint> nearest = QEXNearestOnBody(iContainer, iBody, iPoint);
  // A search without result counts as not lying on the body; a distance equal to the tolerance
  // still counts as on it.
  return nearest && nearest->Distance <= iTolerance;
}

// The relation of the area's body to the support's: apart when the least distance between them
// exceeds the tolerance; on the support when every vertex, edge middle and face interior point of the
// area lies on it; touching otherwise.
QEXTPSAreaRelation RelationOf(QEXGeoFactory& iContainer, QEXBody& iArea, QEXBody& iSupport) {
  const double tolerance = QEXGetDefaultTolerance().Distance;
  double distance = 0.0;
  QEXMathPoint onArea;
  QEXMathPoint onSupport;
  if (iArea.GetDistance(&iSupport, distance, onArea, onSupport) != S_OK) return QEXTPSAreaRelation::None;
  // This cheaper test spares the point checks for distant bodies. With a tolerance of 0.001, a gap
  // of 0.5 ends here, while 0.0005 goes on to the cells.
  if (distance > tolerance) return QEXTPSAreaRelation::Apart;
  QEXListPtrQEXCell cells;
  if (FAILED(iArea.GetCells(-1, cells))) return QEXTPSAreaRelation::None;
  for (int position = 1; position <= cells.Size(); ++position) {
    QEXMathPoint point;
    // Cells of dimension 3 are left out, since the test concerns vertices, edges and faces.
    if (cells[position]->GetDimension() > 2 || FAILED(cells[position]->GetPoint(point))) continue;
    // One point off the support settles it, as the bodies are already known to meet within the
    // tolerance.
    if (!LiesOn(iContainer, iSupport, point, tolerance)) return QEXTPSAreaRelation::Touching;
  }
  return QEXTPSAreaRelation::OnSupport;
}

class QEXTPSRestrictedAreaRelation final : public QEXObjectWith<QEXTPSComponent37> {
 public:
  QEXTPSRestrictedAreaRelation() : QEXObjectWith(QEXLateType::Declare("QEXTPSRestrictedAreaRelation")) {}

  HRESULT SetArea(QEXITTRS* iArea) override { return Hold(iArea, _area); }
  HRESULT SetSupport(QEXITTRS* iSupport) override { return Hold(iSupport, _support); }

  HRESULT Compute() override {
    // Cleared first, so that a failed computation does not leave an earlier relation to be read.
    _relation = QEXTPSAreaRelation::None;
    if (_area.IsNull() || _support.IsNull()) return E_FAIL;
    const QEXScratchContainer container = QEXMakeScratchContainer();
    if (!container) return E_FAIL;
    const QEXBody_var area = QEXBodyOfTTRS(*container, *_area);
    const QEXBody_var support = QEXBodyOfTTRS(*container, *_support);
    if (area.IsNull() || support.IsNull()) return E_FAIL;
    _relation = RelationOf(*container, *area, *support);
    return _relation == QEXTPSAreaRelation::None ? E_FAIL : S_OK;
  }

  HRESULT GetRelation(int* oRelation) override {
    if (!oRelation) return E_INVALIDARG;
    *oRelation = static_cast<int>(_relation);
    // The number is written even with E_FAIL, and is then that of None.
    return _relation == QEXTPSAreaRelation::None ? E_FAIL : S_OK;
  }

 private:
  ~QEXTPSRestrictedAreaRelation() override = default;

  static HRESULT Hold(QEXITTRS* iTTRS, QEX_var<QEXITTRS>& oHeld) {
    // A null is refused and the TTRS held before stays in place.
    if (!iTTRS) return E_INVALIDARG;
    oHeld = iTTRS;
    return S_OK;
  }

  QEX_var<QEXITTRS> _area;
  QEX_var<QEXITTRS> _support;
  // Changed by Compute alone: after a new area or support is set, it describes the former pair
  // until Compute runs again.
  QEXTPSAreaRelation _relation = QEXTPSAreaRelation::None;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::RestrictedArea, QEXTPSRestrictedAreaRelation);
}  // namespace
