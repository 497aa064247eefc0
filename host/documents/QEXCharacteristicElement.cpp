/*
 * Derives an axis line, an edge's end point or a plane from the first current cell of a selection.
 * One class carries the three interfaces, and its QueryNative lets through only the one that fits
 * the kind, so the geometric methods do not test for a wrong kind. Line and plane go through the
 * Geometry helper, whereas the end point is read from the edge's vertices.
 */
#include "QEXCharacteristicElement.h"

#include "geometry/QEXCircle.h"
#include "geometry/QEXCone.h"
#include "geometry/QEXCylinder.h"
#include "geometry/QEXEdge.h"
#include "geometry/QEXGeometry.h"
#include "geometry/QEXPlane.h"
#include "geometry/QEXTorus.h"
#include "geometry/QEXVertex.h"
#include "runtime/QEXLateType.h"
#include "runtime/QEXObject.h"

namespace {
// Revolution is the geometry type to ask for; a geometry that does not answer it leaves the
// pointer null and gives E_FAIL.
template <class Revolution>
HRESULT AxisFrom(QEXGeometry* iGeometry, QEXMathAxis& oAxis) {
  const QEX_var<Revolution> revolution(iGeometry);
  return revolution.IsNull() ? E_FAIL : revolution->GetAxis(oAxis);
}

// The axis system of a surface or a curve of revolution; E_FAIL for any other.
HRESULT AxisOf(QEXGeometry* iGeometry, QEXMathAxis& oAxis) {
  switch (iGeometry->GetKind()) {
    case QEXGeometryKind::Cylinder:
      return AxisFrom<QEXCylinder>(iGeometry, oAxis);
    case QEXGeometryKind::Cone:
      return AxisFrom<QEXCone>(iGeometry, oAxis);
    case QEXGeometryKind::Torus:
      return AxisFrom<QEXTorus>(iGeometry, oAxis);
    case QEXGeometryKind::Circle:
      return AxisFrom<QEXCircle>(iGeometry, oAxis);
    default:
      return E_FAIL;
  }
}

// Holds a reference to its support but no geometry, so nothing here has to be refreshed when the
// solid changes.
class QEXCharacteristicElement final
    : public QEXObjectWith<QEXICharacteristicAxis, QEXICharacteristicExtremity,
                           QEXICharacteristicPlanarSubElement> {
 public:
  QEXCharacteristicElement(QEXCharacteristicKind iKind, QEXIBRepAccess* iSupport)
      : QEXObjectWith(QEXLateType::Declare("QEXCharacteristicElement")), _kind(iKind), _support(iSupport) {}

  HRESULT GetSupport(QEXBaseUnknown_var& oSupport) override {
    oSupport = _support;
    return oSupport.IsNull() ? E_FAIL : S_OK;
  }

  HRESULT GetLine(QEXMathLine& oAxis) override {
    QEX_var<QEXGeometry> geometry;
    QEX_TRY(Geometry(geometry));
    QEXMathAxis axis;
    QEX_TRY(AxisOf(geometry.Get(), axis));
    // The third direction is the axis of revolution; the other two directions are of no use to a
    // line.
    oAxis = QEXMathLine(axis.GetOrigin(), axis.GetThirdDirection());
    return S_OK;
  }

  HRESULT GetPoint(QEXMathPoint& oPoint) override {
    QEXCell_var cell;
    if (_support.IsNull() || _support->GetCell(cell) != S_OK) return E_FAIL;
    const QEX_var<QEXEdge> edge(cell);
    QEX_var<QEXVertex> start, end;
    if (edge.IsNull() || FAILED(edge->GetVertices(start.Out(), end.Out()))) return E_FAIL;
    // Any kind but Start means the end here, which holds because QueryNative refuses this
    // interface for Axis and Plane.
    const QEX_var<QEXVertex>& extremity = _kind == QEXCharacteristicKind::Start ? start : end;
    return extremity.IsNull() ? E_FAIL : extremity->GetPoint(oPoint);
  }

  HRESULT GetPlane(QEXMathPlane& oPlane) override {
    QEX_var<QEXGeometry> geometry;
    QEX_TRY(Geometry(geometry));
    const QEX_var<QEXPlane> plane(geometry);
    return plane.IsNull() ? E_FAIL : plane->GetPlane(oPlane);
  }

 protected:
  void* QueryNative(const QEXIID& iIID) override {
    const bool isAxis = _kind == QEXCharacteristicKind::Axis;
    const bool isPlane = _kind == QEXCharacteristicKind::Plane;
    // Each test refuses one interface to the kinds it does not fit. For End, the first two refuse
    // axis and plane, the third lets the extremity pass, and other interfaces go to the base as
    // usual.
    if (iIID == QEXICharacteristicAxis::kIID && !isAxis) return nullptr;
    if (iIID == QEXICharacteristicPlanarSubElement::kIID && !isPlane) return nullptr;
    if (iIID == QEXICharacteristicExtremity::kIID && (isAxis || isPlane)) return nullptr;
    return QEXObjectWith::QueryNative(iIID);
  }

 private:
  ~QEXCharacteristicElement() override = default;

  HRESULT Geometry(QEX_var<QEXGeometry>& oGeometry) {
    QEXCell_var cell;
    // GetCell answers S_FALSE with a null cell when none is found, so anything but S_OK must stop
    // here before the cell is used.
    if (_support.IsNull() || _support->GetCell(cell) != S_OK) return E_FAIL;
    QEX_TRY(cell->GetGeometry(oGeometry.Out()));
    return oGeometry.IsNull() ? E_FAIL : S_OK;
  }

  QEXCharacteristicKind _kind;
  QEXIBRepAccess_var _support;
};
}  // namespace

QEXBaseUnknown_var QEXCreateCharacteristicElement(QEXCharacteristicKind iKind, QEXIBRepAccess* iSupport) {
  if (!iSupport) return {};
  auto* element = new QEXCharacteristicElement(iKind, iSupport);
  // The cast only picks one base as the way to QEXBaseUnknown and is the same for every kind; it
  // does not mean that the element answers the axis interface.
  return QEXBaseUnknown_var::Adopt(static_cast<QEXICharacteristicAxis*>(element));
}
