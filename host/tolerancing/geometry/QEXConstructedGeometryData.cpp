#include "QEXConstructedGeometryData.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>
#include <vector>

#include "features/QEXISpecAttrAccess.h"
#include "geometry/QEXCurve.h"
#include "geometry/QEXEdge.h"
#include "geometry/QEXTolerance.h"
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

// An edge of a TTRS as the spline runs along it: its curve between two parameters, from First to Last
// (Last below First where the edge is run against its own sense).
struct EdgeRun {
  QEXCurve_var Curve;
  double First = 0.0;
  double Last = 0.0;
  double Length = 0.0;
  QEXMathPoint Start;
  QEXMathPoint End;

  void Turn() {
    std::swap(First, Last);
    std::swap(Start, End);
  }
};

// The run of an edge in its own sense; none when its curve or its limits cannot be read.
std::optional<EdgeRun> RunOf(QEXEdge& iEdge) {
  EdgeRun run;
  if (FAILED(iEdge.GetCurve(run.Curve.Out())) || run.Curve.IsNull() ||
      FAILED(iEdge.GetLimits(run.First, run.Last)) || FAILED(iEdge.GetLength(run.Length)) ||
      FAILED(run.Curve->EvalPoint(run.First, run.Start)) || FAILED(run.Curve->EvalPoint(run.Last, run.End)))
    return std::nullopt;
  return run;
}

// Whether a point meets an end of another run than the one at iOwn.
bool MeetsAnother(const std::vector<EdgeRun>& iRuns, std::size_t iOwn, const QEXMathPoint& iPoint) {
  const double resolution = QEXGetDefaultTolerance().Resolution;
  for (std::size_t other = 0; other < iRuns.size(); ++other)
    if (other != iOwn && (iRuns[other].Start.DistanceTo(iPoint) <= resolution ||
                          iRuns[other].End.DistanceTo(iPoint) <= resolution))
      return true;
  return false;
}

// The runs in the order and sense of their chain, whatever order the TTRS lists its edges in: from the
// first free end (one that meets no other edge; the first edge's start for a closed chain), each next
// run the one with an end nearest the chain's last point, turned to start there.
std::vector<EdgeRun> Chained(std::vector<EdgeRun> iRuns) {
  std::vector<EdgeRun> chain;
  if (iRuns.empty()) return chain;
  std::size_t first = 0;
  bool turned = false;
  for (std::size_t index = 0; index < iRuns.size(); ++index) {
    if (!MeetsAnother(iRuns, index, iRuns[index].Start)) {
      first = index;
      break;
    }
    if (!MeetsAnother(iRuns, index, iRuns[index].End)) {
      first = index;
      turned = true;
      break;
    }
  }
  if (turned) iRuns[first].Turn();
  chain.push_back(iRuns[first]);
  iRuns.erase(iRuns.begin() + static_cast<std::ptrdiff_t>(first));
  while (!iRuns.empty()) {
    const QEXMathPoint& last = chain.back().End;
    const auto distance = [&last](const EdgeRun& iRun) {
      return std::min(iRun.Start.DistanceTo(last), iRun.End.DistanceTo(last));
    };
    const auto next = std::ranges::min_element(iRuns, {}, distance);
    if (next->End.DistanceTo(last) < next->Start.DistanceTo(last)) next->Turn();
    chain.push_back(*next);
    iRuns.erase(next);
  }
  return chain;
}

// The run's points from its first parameter to its last, each with its unit tangent in the sense of
// the run; a point that repeats the last one (where two edges meet) is taken once.
void SampleRun(const EdgeRun& iRun, SplineSample& ioSample) {
  ioSample.Length += iRun.Length;
  const double sense = iRun.Last < iRun.First ? -1.0 : 1.0;
  for (int index = 0; index < kPointsPerEdge; ++index) {
    const double parameter = iRun.First + (iRun.Last - iRun.First) * index / (kPointsPerEdge - 1);
    QEXMathPoint point;
    QEXMathVector tangent;
    if (FAILED(iRun.Curve->EvalPoint(parameter, point)) ||
        FAILED(iRun.Curve->EvalTangent(parameter, tangent)))
      continue;
    const int count = ioSample.Count();
    if (count > 0) {
      const double* last = &ioSample.Points[3 * static_cast<std::size_t>(count - 1)];
      if (point.SquareDistanceTo({last[0], last[1], last[2]}) == 0.0) continue;
    }
    tangent.Normalize();
    tangent = tangent * sense;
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
  std::vector<EdgeRun> runs;
  const QEXListPtrQEXCell cells = QEXCellsOfTTRS(*iTTRS);
  for (int position = 1; position <= cells.Size(); ++position)
    if (const QEX_var<QEXEdge> edge(cells[position].Get()); !edge.IsNull())
      if (std::optional<EdgeRun> run = RunOf(*edge)) runs.push_back(std::move(*run));
  SplineSample sample;
  for (const EdgeRun& run : Chained(std::move(runs))) SampleRun(run, sample);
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
