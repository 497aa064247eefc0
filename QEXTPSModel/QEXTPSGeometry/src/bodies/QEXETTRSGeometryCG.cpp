/*
 * Frames the making of a geometry's body in its container and supplies the steps of a
 * construction. Construct needs the container to be set already, which InitContainer does, and
 * hands its callback the new top data, the container and a list of made bodies. The vertex and
 * wire helpers add to that list through Own, Store sets the current body, and the listed bodies
 * are removed at the end.
 */
#include "bodies/QEXETTRSGeometryCG.h"

#include <memory>

#include "QEXTPSGeometryAttributes.h"
#include "geometry/QEXSoftwareConfiguration.h"
#include "geometry/QEXTopOperator.h"
#include "geometry/QEXXHContext.h"
#include "math/QEXMathDirection.h"
#include "math/QEXMathPlane.h"
#include "runtime/QEXError.h"
#include "services/QEXTPSCGGeometryServices.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXKEBComponent40.h"
#include "tolerancing/QEXTolerancingComponents.h"

namespace {
// The values the wire factory takes in this modeler: no supports, the sense 1, the mode 0.
constexpr short kWireSense = 1;
constexpr int kWireMode = 0;
enum WireForm : int { Segment = 0, Arc = 1 };
constexpr int kSegmentCount = 2;
constexpr int kArcCount = 4;
constexpr double kArcStart = 0.0;
}  // namespace

QEXBody_var QEXETTRSGeometryCG::Construction::Own(QEXBody_var iBody) const {
  // Nulls stay out of the list, so the removal in Construct can pass its entries to the container
  // without a test.
  if (iBody) Made.push_back(iBody);
  return iBody;
}

QEXBody_var QEXETTRSGeometryCG::Construction::Vertex(const QEXMathPoint& iPoint) const {
  QEXBody_var vertex;
  QEXTPSCGGeometryServices::CreateVertex(&Container, &iPoint.X, &TopData, vertex.Out());
  return Own(vertex);
}

QEX_var<QEXIBasicBodyFactory> QEXETTRSGeometryCG::Construction::Wires() const {
  return QEX_var<QEXIBasicBodyFactory>(&Container);
}

QEXBody_var QEXETTRSGeometryCG::Construction::Segment(QEXIBasicBodyFactory& iWires, QEXBody* iFirst,
                                                      QEXBody* iSecond) const {
  return Own(QEXBody_var::Adopt(iWires.CreateWire(&TopData, WireForm::Segment, kSegmentCount, iFirst, iSecond,
                                                  nullptr, nullptr, nullptr, nullptr, nullptr, kWireSense,
                                                  kWireMode, nullptr)));
}

QEXBody_var QEXETTRSGeometryCG::Construction::Arc(QEXIBasicBodyFactory& iWires, QEXBody* iFirst,
                                                  QEXBody* iSecond, QEXBody* iThird, double iEnd) const {
  return Own(QEXBody_var::Adopt(iWires.CreateWire(&TopData, WireForm::Arc, kArcCount, iFirst, iSecond, iThird,
                                                  nullptr, nullptr, &kArcStart, &iEnd, kWireSense, kWireMode,
                                                  nullptr)));
}

HRESULT QEXETTRSGeometryCG::Construction::StorePrism(QEXBody* iProfile, const QEXMathVector& iDirection,
                                                     double iStart, double iEnd) const {
  const std::unique_ptr<QEXTopOperator> prism =
      QEXCGMCreateTopPrism(&Container, &TopData, iProfile, QEXMathDirection(iDirection), iStart, iEnd);
  // Without an operator the current body stays. An operator that gives no result goes on to Store,
  // which drops the current body and answers E_FAIL.
  if (!prism) return E_FAIL;
  prism->Run();
  QEXBody_var swept;
  prism->GetResult(swept.Out());
  return Store(swept);
}

HRESULT QEXETTRSGeometryCG::Construction::Store(QEXBody_var iBody) const {
  if (QEXBody* previous = Owner.GetCurrentBody()) Owner.RemoveBody(previous);
  Owner.SetCurrentBody(iBody.Get());
  return iBody.IsNull() ? E_FAIL : S_OK;
}

HRESULT QEXETTRSGeometryCG::InitContainer() {
  if (GetContainer()) return S_OK;
  const QEXIKEBGeometry_var geometry(&Target());
  QEXKEBComponent40_var services;
  if (!geometry || FAILED(QEXInstantiate(QEXKEBComponentNumber::GeometryServices, services.Out())) ||
      !services)
    return E_FAIL;
  QEXGeoFactory_var container;
  QEXBaseUnknown_var companion;
  const HRESULT given = services->GetContainer(geometry.Get(), container.Out(), companion.Out());
  if (SUCCEEDED(given) && container) SetContainer(container.Get());
  // The services' own result is returned, even a success that came without a container; Construct
  // then answers E_FAIL.
  return given;
}

HRESULT QEXETTRSGeometryCG::Construct(const std::function<HRESULT(const Construction&)>& iConstruction) {
  QEXGeoFactory* container = GetContainer();
  if (!container) return E_FAIL;
  // Declared before topData so that it is destroyed after it, since topData is built on its
  // pointer.
  const auto configuration = QEXSoftwareConfiguration_var::Adopt(QEXCreateSoftwareConfiguration());
  QEXTopData topData(configuration.Get());
  std::vector<QEXBody_var> made;
  // The construction's own bodies leave the container once it ends, whichever way.
  const std::unique_ptr<std::vector<QEXBody_var>, std::function<void(std::vector<QEXBody_var>*)>> removal(
      &made, [this, container](std::vector<QEXBody_var>* iMade) {
        // Runs at scope exit, so the comparison is with the body stored last. With two vertices
        // and a wire in the list, storing a prism removes all three, while storing the wire itself
        // removes only the vertices.
        for (const QEXBody_var& body : *iMade)
          if (!QEXComCmp(body.Get(), GetCurrentBody())) container->Remove(body.Get());
      });
  QEXXHContext frame("constructed geometry body");
  try {
    return iConstruction(Construction{topData, *container, *this, made});
  } catch (const QEXError& error) {
    // Only QEXError is caught here; another exception goes on to the caller, with the removal run
    // as the stack unwinds.
    frame.Flush(error);
    return E_FAIL;
  }
}

HRESULT QEXETTRSGeometryCG::ReadGeomType(int& oGeomType) {
  return QEXTPSCGGeometryServices::GetIntegerAttribute(&Target(), attr::GeomType.Name(), &oGeomType);
}

QEXCirclePoints QEXCirclePointsAbout(const QEXMathPoint& iCentre, const QEXMathVector& iNormal,
                                     double iRadius) {
  // With centre (0, 0, 0), radius 5 and plane directions (1, 0, 0) and (0, 1, 0), the points are
  // (5, 0, 0), (0, 5, 0) and (0, -5, 0), at 0, 90 and 270 degrees. A radius of 0 puts all three on
  // the centre.
  const QEXMathPlane plane(iCentre, iNormal);
  const QEXMathVector first = plane.GetFirstDirection() * iRadius;
  const QEXMathVector second = plane.GetSecondDirection() * iRadius;
  return {iCentre + first, iCentre + second, iCentre - second};
}
