/*
 * Serves constructed geometry with vertices, axis data, spline bodies and attribute reading. The
 * axis and spline functions create the tolerancing component they need for each call, and no
 * function here keeps state between calls. The spline path is the longest: the curve's operator
 * name selects the data of the TTRS, the points become temporary vertices, an operator runs the
 * spline through them, and the vertices are removed again.
 */
#include "QEXTPSCGGeometryServices.h"

#include <memory>
#include <string>
#include <vector>

#include "QEXTPSGeometry/src/QEXTPSGeometryBase.h"
#include "features/QEXAttributes.h"
#include "geometry/QEXTopOperator.h"
#include "geometry/QEXXHContext.h"
#include "knowledge/QEXIParmAsStored.h"
#include "support/QEXTakenBlock.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXITPSCurve.h"
#include "tolerancing/QEXKEBComponent1.h"
#include "tolerancing/QEXKEBComponent17.h"
#include "tolerancing/QEXKEBComponent40.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSList.h"

HRESULT QEXTPSCGGeometryServices::CreateVertex(QEXGeoFactory* iFactory, const double iPoint[3],
                                               QEXTopData* iTopData, QEXBody** oBody) {
  // Only the factory is checked here; the other arguments go on as they are.
  if (!iFactory) return E_FAIL;
  return QEXTPSGeometryBase::CreateVertex(QEXGeoFactory_var(iFactory), iPoint, iTopData, oBody);
}

HRESULT QEXTPSCGGeometryServices::RefineAxisPoint(QEXIKEBGeometry* iGeometry, double ioPoint[3],
                                                  const double iDirection[3], const double* iValue) {
  if (!iGeometry || !ioPoint || !iDirection || !iValue) return E_FAIL;
  QEX_var<QEXITTRSList> list;
  QEX_TRY(iGeometry->GetTTRS(list.Out()));
  QEX_var<QEXITTRS> first;
  // Only the first TTRS of the geometry, at index 0, places the point. The list is tested as well
  // as the result, because a successful call may still leave it null.
  if (!list || FAILED(list->GetItem(0, first.Out())) || !first) return E_FAIL;
  QEXKEBComponent17_var placing;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::TTRSPlacing, placing.Out())) || !placing) return E_FAIL;
  return placing->PlaceAxisPoint(first.Get(), ioPoint, iDirection, *iValue);
}

HRESULT QEXTPSCGGeometryServices::ComputeAxisData(QEXIKEBGeometry* iGeometry, QEXITTRS* iTTRS, double* oValue,
                                                  double* oSecondValue, double oVector[3],
                                                  double ioDirection[3], double oPointA[3],
                                                  double oPointB[3]) {
  QEXKEBComponent40_var services;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::GeometryServices, services.Out())) || !services)
    return E_FAIL;
  // The service gives one more value than this function hands out; it is received here and
  // dropped.
  double further = 0.0;
  return services->GetAxisData(iGeometry, iTTRS, oValue, oSecondValue, &further, oVector, ioDirection,
                               oPointA, oPointB);
}

namespace {
// What the TTRS references give for a curve's spline, taken over from the service.
struct SplineData {
  int Count = 0;
  QEXTakenBlock<double> Points;
  QEXTakenBlock<double> FirstVectors;
  QEXTakenBlock<double> SecondVectors;
  QEXTakenBlock<int> Constraints;
  double FakeLength = 0.0;
  bool FakeLengthFlag = false;
};

HRESULT ReadSplineData(QEXKEBComponent1& iReferences, QEXITTRS& iTTRS, const char* iOperatorName,
                       SplineData& oData) {
  // Start as null so that the resets below are valid for any array the service does not fill.
  double* points = nullptr;
  double* firstVectors = nullptr;
  double* secondVectors = nullptr;
  int* constraints = nullptr;
  constexpr int kReserved = 0;
  const HRESULT read =
      iReferences.GetSplineData(&iTTRS, iOperatorName, &oData.Count, &points, &firstVectors, &secondVectors,
                                &constraints, &oData.FakeLength, &oData.FakeLengthFlag, kReserved);
  // Ownership is taken before the result is returned, so arrays handed out by a call that then
  // failed are freed too.
  oData.Points.reset(points);
  oData.FirstVectors.reset(firstVectors);
  oData.SecondVectors.reset(secondVectors);
  oData.Constraints.reset(constraints);
  return read;
}

// The spline wire through the vertices, in the factory; null when none can be made.
QEXBody_var SplineThrough(QEXGeoFactory& iFactory, QEXTopData& iTopData,
                          const std::vector<QEXBody_var>& iVertices, const SplineData& iData) {
  // The operator wants plain pointers; iVertices holds the references and must outlive the run. It
  // must also have iData.Count entries, since that count is what the operator is told.
  std::vector<QEXBody*> vertices;
  for (const QEXBody_var& vertex : iVertices) vertices.push_back(vertex.Get());
  const std::unique_ptr<QEXTopOperator> spline = QEXCGMCreateTopStableSplineOperator(
      &iFactory, &iTopData, iData.Count, vertices.data(), iData.FirstVectors.get(), iData.SecondVectors.get(),
      iData.Constraints.get());
  if (!spline) return {};
  QEXXHContext frame("spline of a curve");
  // The operator runs inside the frame, so a failed run comes back as a result and ends in a null
  // body.
  if (FAILED(frame.Run([&] { spline->Run(); }))) return {};
  QEXBody_var body;
  if (FAILED(spline->GetResult(body.Out()))) return {};
  return body;
}
}  // namespace

HRESULT QEXTPSCGGeometryServices::CreateSplineBody(QEXITPSCurve* iCurve, QEXITTRS* iTTRS,
                                                   QEXGeoFactory* iFactory, QEXTopData* iTopData,
                                                   QEXBody** oBody) {
  if (!iCurve || !iTTRS || !iFactory || !iTopData || !oBody) return E_FAIL;
  *oBody = nullptr;
  QEXKEBComponent1_var references;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::TTRSReferences, references.Out())) || !references)
    return E_FAIL;
  char* name = nullptr;
  if (FAILED(iCurve->GetOperatorName(&name))) return E_FAIL;
  // Takes over the name the curve handed out, so it is freed on every return below.
  const QEXTakenBlock<char> operatorName(name);
  SplineData data;
  if (FAILED(ReadSplineData(*references, *iTTRS, operatorName.get(), data))) return E_FAIL;
  // The points are required; the vectors and constraints may be null and are passed on that way.
  if (data.Count <= 0 || !data.Points) return E_FAIL;

  constexpr int kCoordinates = 3;
  std::vector<QEXBody_var> vertices;
  for (int point = 0; point < data.Count; ++point) {
    QEXBody_var vertex;
    // Points are packed three reals each, so point 2 starts at real 6. A failure only leaves the
    // loop, because the vertices already made must still be removed below.
    if (FAILED(CreateVertex(iFactory, data.Points.get() + point * kCoordinates, iTopData, vertex.Out())))
      break;
    vertices.push_back(vertex);
  }
  QEXBody_var body;
  // A shorter list means a vertex failed; the spline is then not tried, as its arrays would no
  // longer match the vertices.
  if (static_cast<int>(vertices.size()) == data.Count)
    body = SplineThrough(*iFactory, *iTopData, vertices, data);
  // The spline keeps its own points: its vertices leave the factory whether it was made or not.
  for (const QEXBody_var& vertex : vertices) iFactory->Remove(vertex.Get());
  // Set before the body is tested, so the curve receives its fake length even when no spline could
  // be made.
  iCurve->SetFakeLength(data.FakeLengthFlag, data.FakeLength);
  // Past this test the body's reference passes to the caller.
  if (!body) return E_FAIL;
  *oBody = body.Detach();
  return S_OK;
}

HRESULT QEXTPSCGGeometryServices::GetIntegerAttribute(QEXBaseUnknown* iFeature, const QEXUnicodeString& iName,
                                                      int* oValue) {
  if (!iFeature || !oValue) return E_FAIL;
  const QEXAttributes attributes(iFeature);
  // Held in a local so that the characters live as long as the attribute named from them.
  const std::string name = iName.ConvertToChar();
  const Attribute<int> attribute(name.c_str());
  if (!attributes.Holds(attribute)) return E_FAIL;
  return attributes.Read(attribute, *oValue);
}

HRESULT QEXTPSCGGeometryServices::GetDoubleParameter(QEXBaseUnknown* iFeature, const QEXUnicodeString& iName,
                                                     double* oValue) {
  if (!iFeature || !oValue) return E_FAIL;
  const QEXAttributes attributes(iFeature);
  const std::string name = iName.ConvertToChar();
  // The attribute does not hold the number itself but a parameter feature, which is then asked for
  // its stored value. No unit is converted here.
  const Attribute<QEXISpecObject_var> attribute(name.c_str());
  if (!attributes.Holds(attribute)) return E_FAIL;
  QEXISpecObject_var held;
  QEX_TRY(attributes.Read(attribute, held));
  const QEX_var<QEXIParmAsStored> stored(held.Get());
  if (!stored) return E_FAIL;
  // Read into a local, so *oValue changes only on success.
  double value = 0.0;
  QEX_TRY(stored->GetStoredValue(value));
  *oValue = value;
  return S_OK;
}
