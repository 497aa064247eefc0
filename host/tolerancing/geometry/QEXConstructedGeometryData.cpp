#include "QEXConstructedGeometryData.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "features/QEXISpecAttrAccess.h"
#include "geometry/QEXCurve.h"
#include "geometry/QEXEdge.h"
#include "geometry/QEXTopOperator.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBThread.h"
#include "tolerancing/QEXTTRSElementLevel.h"
#include "tolerancing/QEXTTRSElements.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXRGEGeometryServices.h"
#include "ttrs/QEXTTRSCodes.h"

namespace {
// How many points of a spline sample each edge, its two ends included.
constexpr int kPointsPerEdge = 9;

struct SplineSample {
  std::vector<double> Points;
  std::vector<double> Tangents;
  double Length = 0.0;
  int Count() const { return static_cast<int>(Points.size() / 3); }
};

void Append(std::vector<double>& ioBlock, double iX, double iY, double iZ) {
  ioBlock.insert(ioBlock.end(), {iX, iY, iZ});
}

// The edge's points from its start to its end, each with its unit tangent; a point that repeats the
// last one (where two edges meet) is taken once.
void SampleEdge(QEXEdge& iEdge, SplineSample& ioSample) {
  QEXCurve_var curve;
  double start = 0.0;
  double end = 0.0;
  double length = 0.0;
  if (FAILED(iEdge.GetCurve(curve.Out())) || curve.IsNull() || FAILED(iEdge.GetLimits(start, end)) ||
      FAILED(iEdge.GetLength(length)))
    return;
  ioSample.Length += length;
  for (int index = 0; index < kPointsPerEdge; ++index) {
    const double parameter = start + (end - start) * index / (kPointsPerEdge - 1);
    QEXMathPoint point;
    QEXMathVector tangent;
    if (FAILED(curve->EvalPoint(parameter, point)) || FAILED(curve->EvalTangent(parameter, tangent)))
      continue;
    const int count = ioSample.Count();
    if (count > 0) {
      const double* last = &ioSample.Points[3 * static_cast<std::size_t>(count - 1)];
      if (point.SquareDistanceTo({last[0], last[1], last[2]}) == 0.0) continue;
    }
    tangent.Normalize();
    Append(ioSample.Points, point.X, point.Y, point.Z);
    Append(ioSample.Tangents, tangent.X, tangent.Y, tangent.Z);
  }
}

// A new block of the values, for the caller to free with free.
template <class Value>
Value* NewBlock(const std::vector<Value>& iValues) {
  auto* block = static_cast<Value*>(std::malloc(iValues.size() * sizeof(Value)));
  if (block) std::copy(iValues.begin(), iValues.end(), block);
  return block;
}

bool StandsFor(QEXBaseUnknown* iGeometry, QEXITTRS* iTTRS) {
  const QEXIKEBGeometry_var geometry(iGeometry);
  QEX_var<QEXITTRSList> represented;
  if (geometry.IsNull() || FAILED(geometry->GetRepresentedTTRS(represented.Out())) || represented.IsNull() ||
      represented->GetCount() == 0)
    return false;
  QEX_var<QEXITTRS> first;
  return SUCCEEDED(represented->GetItem(0, first.Out())) && QEXComCmp(first.Get(), iTTRS);
}
}  // namespace

HRESULT QEXSplineDataOfTTRS(QEXITTRS* iTTRS, const char* iOperatorName, int* oCount, double** oPoints,
                            double** oFirstVectors, double** oSecondVectors, int** oConstraints,
                            double* oFakeLength, bool* oFakeLengthFlag) {
  if (!oCount || !oPoints || !oFirstVectors || !oSecondVectors || !oConstraints || !oFakeLength ||
      !oFakeLengthFlag)
    return E_FAIL;
  *oCount = 0;
  *oPoints = nullptr;
  *oFirstVectors = nullptr;
  *oSecondVectors = nullptr;
  *oConstraints = nullptr;
  *oFakeLength = 0.0;
  *oFakeLengthFlag = false;
  if (!iTTRS || !iOperatorName) return E_FAIL;
  SplineSample sample;
  const QEXListPtrQEXCell cells = QEXCellsOfTTRS(*iTTRS);
  for (int position = 1; position <= cells.Size(); ++position)
    if (const QEX_var<QEXEdge> edge(cells[position].Get()); !edge.IsNull()) SampleEdge(*edge, sample);
  const int count = sample.Count();
  if (count < 2) return E_FAIL;
  const std::vector<double> curvatures(sample.Points.size(), 0.0);
  const std::vector<int> constraints(static_cast<std::size_t>(count),
                                     static_cast<int>(QEXSplineConstraint::Tangent));
  *oPoints = NewBlock(sample.Points);
  *oFirstVectors = NewBlock(sample.Tangents);
  *oSecondVectors = NewBlock(curvatures);
  *oConstraints = NewBlock(constraints);
  if (!*oPoints || !*oFirstVectors || !*oSecondVectors || !*oConstraints) {
    for (void* block : {static_cast<void*>(*oPoints), static_cast<void*>(*oFirstVectors),
                        static_cast<void*>(*oSecondVectors), static_cast<void*>(*oConstraints)})
      std::free(block);
    *oPoints = nullptr;
    *oFirstVectors = nullptr;
    *oSecondVectors = nullptr;
    *oConstraints = nullptr;
    return E_FAIL;
  }
  *oCount = count;
  *oFakeLength = sample.Length;
  return S_OK;
}

HRESULT QEXThreadOfTTRS(QEXITTRS* iTTRS, QEXBaseUnknown** oThread) {
  if (!oThread) return E_FAIL;
  *oThread = nullptr;
  const QEX_var<QEXISpecAttrAccess> ttrs(iTTRS);
  if (ttrs.IsNull()) return E_FAIL;
  const auto threads = ttrs->ListPointingObjects(QEXIKEBThread::kIID);
  if (!threads) return E_FAIL;
  for (int position = 1; position <= threads->Size(); ++position) {
    QEXBaseUnknown_var thread = (*threads)[position];
    if (!StandsFor(thread.Get(), iTTRS)) continue;
    *oThread = thread.Detach();
    return S_OK;
  }
  return E_FAIL;
}

std::optional<QEXRevolutionAxis> QEXRevolutionAxisOf(QEXITTRS& iTTRS) {
  QEXIUnknownList* listed = nullptr;
  const HRESULT found =
      QEXListTTRSElements(&iTTRS, static_cast<int>(QEXTTRSElementLevel::ReferenceElements), &listed);
  const QEXIUnknownList_var rges = QEXIUnknownList_var::Adopt(listed);
  if (FAILED(found) || rges.IsNull()) return std::nullopt;
  constexpr int kSearched =
      static_cast<int>(QEXRGESearchType::Cylinder) | static_cast<int>(QEXRGESearchType::Circle);
  for (unsigned position = 0; position < rges->GetCount(); ++position) {
    QEXBaseUnknown_var item;
    rges->GetItem(position, item.Out());
    const QEX_var<QEXIRGE> rge(item.Get());
    if (rge.IsNull()) continue;
    QEXRGEGeometryServices services;
    int kind = 0;
    if (FAILED(services.SearchGeometry(rge.Get(), kSearched, kind))) continue;
    QEXRevolutionAxis axis;
    if (FAILED(services.GetSurfaceAxis(axis.Axis))) continue;
    double radius = 0.0;
    QEXMathPoint origin;
    if (SUCCEEDED(services.GetCylinderRadius(radius)) ||
        SUCCEEDED(services.GetCircleRadiusAndOrigin(radius, origin))) {
      axis.Diameter = 2.0 * radius;
      return axis;
    }
  }
  return std::nullopt;
}

HRESULT QEXPlaceOnAxis(QEXITTRS* iTTRS, double ioPoint[3]) {
  if (!iTTRS || !ioPoint) return E_FAIL;
  const std::optional<QEXRevolutionAxis> revolution = QEXRevolutionAxisOf(*iTTRS);
  if (!revolution) return E_FAIL;
  const QEXMathPoint& origin = revolution->Axis.GetOrigin();
  const QEXMathDirection& along = revolution->Axis.GetThirdDirection();
  const QEXMathPoint point{ioPoint[0], ioPoint[1], ioPoint[2]};
  const QEXMathPoint placed = origin + along * (point - origin).Dot(along);
  ioPoint[0] = placed.X;
  ioPoint[1] = placed.Y;
  ioPoint[2] = placed.Z;
  return S_OK;
}
