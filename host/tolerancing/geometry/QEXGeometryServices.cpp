// The constructed geometries' services of the annotation framework: threads made on TTRS through the
// annotation set's geometry factory, the TTRS a geometry stands as, the container of its body, the axis
// of the TTRS it is built on, and the thread of a selection.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "documents/QEXIPrtThread.h"
#include "documents/QEXIPrtThreadable.h"
#include "documents/QEXIThread.h"
#include "documents/QEXPathElement.h"
#include "features/LifeCycleObject.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"
#include "geometry/QEXCell.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathConstants.h"
#include "math/QEXMathPlane.h"
#include "runtime/QEXError.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXComponentRegistration.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXGeometryElementType.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSCylinder.h"
#include "tolerancing/QEXITPSGeometryFactory.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSThread.h"
#include "tolerancing/QEXKEBComponent40.h"
#include "tolerancing/QEXTTRSElements.h"
#include "tolerancing/geometry/QEXConstructedGeometryData.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRSFactory.h"
#include "ttrs/QEXITTRSGeometry.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXITTRSSet.h"
#include "ttrs/QEXTTRSComputeCylinderRelimitingPln.h"

namespace {
// The older element type of each range of GeomType codes, read in order: the first range that holds
// the code gives its type.
struct ElementTypeRange {
  int First;
  int Last;
  QEXGeometryElementType Type;
};
constexpr std::array kElementTypeRanges = {
    ElementTypeRange{0, 5, QEXGeometryElementType::Point},
    ElementTypeRange{6, 11, QEXGeometryElementType::Line},
    ElementTypeRange{12, 19, QEXGeometryElementType::Plane},
    ElementTypeRange{20, 21, QEXGeometryElementType::Circle},
    ElementTypeRange{22, 25, QEXGeometryElementType::Cylinder},
    ElementTypeRange{26, 26, QEXGeometryElementType::Thread},
    ElementTypeRange{27, 27, QEXGeometryElementType::Curve},
    ElementTypeRange{30, 30, QEXGeometryElementType::Circle},
    ElementTypeRange{31, 31, QEXGeometryElementType::Cylinder},
};

constexpr int Code(QEXGeomType iType) {
  return static_cast<int>(iType);
}

void Write(const QEXMathPoint& iPoint, double oCoordinates[3]) {
  oCoordinates[0] = iPoint.X;
  oCoordinates[1] = iPoint.Y;
  oCoordinates[2] = iPoint.Z;
}

// The annotation set of a feature container: the first feature of it that makes constructed geometry.
QEXITPSGeometryFactory_var GeometryFactoryIn(QEXBaseUnknown* iContainer) {
  const QEX_var<QEXIContainer> container(iContainer);
  if (container.IsNull()) return {};
  QEXListValQEXBaseUnknown_var sets;
  if (FAILED(container->ListMembersOfType("QEXITPSGeometryFactory", sets)) || sets.Size() == 0) return {};
  return QEXITPSGeometryFactory_var(sets[1].Get());
}

QEXBaseUnknown_var BaseOf(IUnknown* iObject) {
  QEXBaseUnknown_var base;
  if (iObject) iObject->QueryInterface(IID_QEXBaseUnknown, base.OutVoid());
  return base;
}

// The first annotation set of the container the feature lives in.
QEX_var<QEXIKEBSet> SetBeside(QEXBaseUnknown* iFeature) {
  const QEXISpecObject_var feature(iFeature);
  const auto container = QEX_var<QEXIContainer>::Adopt(feature.IsNull() ? nullptr : feature->GetContainer());
  QEXListValQEXBaseUnknown_var sets;
  if (container.IsNull() || FAILED(container->ListMembersOfType("QEXIKEBSet", sets)) || sets.Size() == 0)
    return {};
  return QEX_var<QEXIKEBSet>(sets[1].Get());
}

// Takes away the features that a creation made before it failed.
void RemoveAll(std::initializer_list<IUnknown*> iFeatures) {
  for (IUnknown* feature : iFeatures)
    if (const QEX_var<LifeCycleObject> removable(BaseOf(feature).Get()); !removable.IsNull())
      removable->remove(0);
}

// Where the TTRS's cells reach along the axis: the least and greatest abscissae of their vertices
// from the axis's origin; none for cells without vertices.
struct Extent {
  double Low = std::numeric_limits<double>::max();
  double High = std::numeric_limits<double>::lowest();
};
std::optional<Extent> ExtentAlong(QEXITTRS& iTTRS, const QEXMathAxis& iAxis) {
  const QEXScratchContainer container = QEXMakeScratchContainer();
  if (!container) return std::nullopt;
  const QEXBody_var body = QEXBodyOfTTRS(*container, iTTRS);
  QEXListPtrQEXCell vertices;
  if (body.IsNull() || FAILED(body->GetCells(0, vertices)) || vertices.Size() == 0) return std::nullopt;
  Extent extent;
  for (int position = 1; position <= vertices.Size(); ++position) {
    QEXMathPoint point;
    if (FAILED(vertices[position]->GetPoint(point))) continue;
    const double abscissa = (point - iAxis.GetOrigin()).Dot(iAxis.GetThirdDirection());
    extent.Low = std::min(extent.Low, abscissa);
    extent.High = std::max(extent.High, abscissa);
  }
  if (extent.Low > extent.High) return std::nullopt;
  return extent;
}

// How far the part's thread runs along the axis: its own length into the material from where it starts;
// none for what is no thread of a part.
std::optional<Extent> ReachAlong(QEXBaseUnknown* iPartThread, const QEXMathAxis& iAxis) {
  const QEXIPrtThread_var placed(iPartThread);
  const QEXIThread_var thread(iPartThread);
  QEXMathPoint origin;
  QEXMathDirection into;
  double length = 0.0;
  if (placed.IsNull() || thread.IsNull() || FAILED(placed->GetOrigin(origin)) ||
      FAILED(placed->GetDepthDirection(into)) || FAILED(thread->GetLength(length)))
    return std::nullopt;
  const double start = (origin - iAxis.GetOrigin()).Dot(iAxis.GetThirdDirection());
  const double end = start + length * into.Dot(iAxis.GetThirdDirection());
  return Extent{std::min(start, end), std::max(start, end)};
}

// A geometry made but not built yet has no body to stand on: it is built first.
void BuildWithoutBody(QEXBaseUnknown* iGeometry) {
  const QEXITTRSGeometry_var body(iGeometry);
  QEXBody_var current;
  if (body.IsNull() || (SUCCEEDED(body->GetBody(current.Out())) && !current.IsNull())) return;
  if (const QEXISpecObject_var feature(iGeometry); !feature.IsNull())
    QEXGuarded("constructed geometry build", [&] { feature->Update(); });
}

// The points that place a constructed plane: its position and its four corners.
std::optional<std::array<QEXMathPoint, 5>> PointsOf(QEXITPSPlane& iPlane) {
  using Getter = HRESULT (QEXITPSPlane::*)(double[3]);
  constexpr std::array<Getter, 5> kGetters = {&QEXITPSPlane::GetPosition, &QEXITPSPlane::GetLeftDownPoint,
                                              &QEXITPSPlane::GetLeftUpPoint, &QEXITPSPlane::GetRightDownPoint,
                                              &QEXITPSPlane::GetRightUpPoint};
  std::array<QEXMathPoint, 5> points;
  for (std::size_t index = 0; index < kGetters.size(); ++index) {
    double coordinates[3] = {};
    if (FAILED((iPlane.*kGetters[index])(coordinates))) return std::nullopt;
    points[index] = {coordinates[0], coordinates[1], coordinates[2]};
  }
  return points;
}

// Each thread plane, built, stands on the TTRS of the planar face of the part it lies on, among the
// faces that bound the TTRS's cylinder: the face the thread starts from, and the one the hole ends at
// when the thread runs that far. A plane inside the material lies on none and keeps no TTRS.
void BuildOnBoundingFaces(QEXITTRS& iTTRS, std::initializer_list<QEXITPSPlane*> iPlanes) {
  QEXListValQEXBaseUnknown_var faces;
  QEXList<QEXMathPlane> facePlanes;
  if (FAILED(QEXTTRSComputeCylinderRelimitingPln::GetPlanePossibility(&iTTRS, faces, facePlanes))) return;
  for (QEXITPSPlane* plane : iPlanes) {
    const QEXISpecObject_var feature(plane);
    const QEXIKEBGeometry_var geometry(plane);
    if (feature.IsNull() || geometry.IsNull()) continue;
    QEXGuarded("thread plane build", [&] { feature->Update(); });
    const std::optional<std::array<QEXMathPoint, 5>> points = PointsOf(*plane);
    if (!points) continue;
    for (int position = 1; position <= faces.Size(); ++position) {
      const QEXMathPlane& face = facePlanes[position];
      const QEX_var<QEXITTRS> ttrs(faces[position].Get());
      if (ttrs.IsNull() || !std::ranges::all_of(*points, [&](const QEXMathPoint& iPoint) {
            return face.DistanceTo(iPoint) <= QEXMathLengthTolerance;
          }))
        continue;
      const auto list = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
      list->InsertItem(0, ttrs.Get());
      geometry->SetTTRS(list.Get());
      break;
    }
  }
}

// The thread feature that a selection path leads to: one in the path, or the thread of a threaded
// hole in it.
QEXBaseUnknown_var ThreadOnPath(QEXPathElement& iPath) {
  if (auto thread = QEXBaseUnknown_var::Adopt(iPath.FindElement(QEXIThread::kIID)); !thread.IsNull())
    return thread;
  const auto holder = QEXBaseUnknown_var::Adopt(iPath.FindElement(QEXIPrtThreadable::kIID));
  const QEXIPrtThreadable_var threadable(holder.Get());
  QEXISpecObject_var thread;
  if (threadable.IsNull() || FAILED(threadable->GetThread(thread)) || thread.IsNull()) return {};
  return BaseOf(thread.Get());
}

class QEXGeometryServices final : public QEXObjectWith<QEXKEBComponent40> {
 public:
  QEXGeometryServices() : QEXObjectWith(QEXLateType::Declare("QEXGeometryServices")) {}

  // The components first, then the thread that holds them, all through the geometry factory of the
  // annotation set that the container holds; a failure takes away what was made.
  HRESULT CreateThread(QEXISpecObject* iThread, QEXITTRS* iTTRS, QEXBaseUnknown* iContainer,
                       QEXBaseUnknown** oGeometry, int iGeomType, int, int) override {
    if (!oGeometry) return E_FAIL;
    *oGeometry = nullptr;
    if (!iTTRS || iGeomType != Code(QEXGeomType::ElementsThread)) return E_FAIL;
    const QEXITPSGeometryFactory_var factory = GeometryFactoryIn(iContainer);
    if (factory.IsNull()) return E_FAIL;
    QEX_var<QEXITPSPlane> upper;
    QEX_var<QEXITPSPlane> lower;
    QEX_var<QEXITPSCylinder> cylinder;
    QEX_var<QEXITPSThread> thread;
    factory->CreatePlane(iTTRS, upper.Out(), Code(QEXGeomType::UpperThreadPlane), iThread);
    factory->CreatePlane(iTTRS, lower.Out(), Code(QEXGeomType::LowerThreadPlane), iThread);
    factory->CreateCylinder(iTTRS, nullptr, cylinder.Out(), false, Code(QEXGeomType::ThreadCylinder),
                            iThread);
    if (upper && lower && cylinder)
      factory->CreateThread(iTTRS, iThread, thread.Out(), iGeomType, BaseOf(upper.Get()).Get(),
                            BaseOf(lower.Get()).Get(), BaseOf(cylinder.Get()).Get());
    if (thread.IsNull()) {
      RemoveAll({upper.Get(), lower.Get(), cylinder.Get()});
      return E_FAIL;
    }
    BuildOnBoundingFaces(*iTTRS, {upper.Get(), lower.Get()});
    *oGeometry = BaseOf(thread.Get()).Detach();
    return S_OK;
  }

  HRESULT GetContainer(QEXIKEBGeometry* iGeometry, QEXGeoFactory** oContainer,
                       QEXBaseUnknown** oCompanion) override {
    if (oContainer) *oContainer = nullptr;
    if (oCompanion) *oCompanion = nullptr;
    if (!iGeometry || !oContainer) return E_FAIL;
    // The bodies of a set's geometry live in the set's own geometric container; a thread's planes and
    // cylinder, which no set lists, in that of the set beside them.
    QEX_var<QEXITPSSet> set;
    iGeometry->GetSet(set.Out());
    const QEX_var<QEXIKEBSet> geometrySet =
        set.IsNull() ? SetBeside(iGeometry) : QEX_var<QEXIKEBSet>(set.Get());
    if (geometrySet.IsNull()) return E_FAIL;
    return geometrySet->GetGeometricContainer(oContainer);
  }

  HRESULT GetAxisData(QEXIKEBGeometry* iGeometry, QEXITTRS* iTTRS, double* oDiameter, double* oLength,
                      double*, double oCentre[3], double ioDirection[3], double oPointA[3],
                      double oPointB[3]) override {
    if (!iGeometry || !iTTRS || !oDiameter || !oLength || !oCentre || !ioDirection || !oPointA || !oPointB)
      return E_FAIL;
    const std::optional<QEXRevolutionAxis> revolution = QEXRevolutionAxisOf(*iTTRS);
    if (!revolution) return E_FAIL;
    // A part's thread reaches as far as it runs, which may stop short of its hole's end; anything
    // else as far as the TTRS's cells.
    QEXBaseUnknown_var partThread;
    iGeometry->GetPartThread(partThread.Out());
    std::optional<Extent> extent = ReachAlong(partThread.Get(), revolution->Axis);
    if (!extent) extent = ExtentAlong(*iTTRS, revolution->Axis);
    if (!extent) return E_FAIL;
    QEXMathDirection direction = revolution->Axis.GetThirdDirection();
    // A thread's axis runs from the face it starts on into the material; any other keeps the sense
    // the caller leans to.
    QEXMathDirection into;
    const QEXMathVector preferred{ioDirection[0], ioDirection[1], ioDirection[2]};
    const QEXIPrtThread_var placed(partThread.Get());
    if (!placed.IsNull() && SUCCEEDED(placed->GetDepthDirection(into))) {
      if (direction.Dot(into) < 0.0) direction = -direction;
    } else if (direction.Dot(preferred) < 0.0) {
      direction = -direction;
    }
    const double length = extent->High - extent->Low;
    const QEXMathPoint centre = revolution->Axis.GetOrigin() +
                                revolution->Axis.GetThirdDirection() * ((extent->High + extent->Low) / 2.0);
    *oDiameter = revolution->Diameter;
    *oLength = length;
    Write(centre, oCentre);
    ioDirection[0] = direction.X;
    ioDirection[1] = direction.Y;
    ioDirection[2] = direction.Z;
    Write(centre - direction * (length / 2.0), oPointA);
    Write(centre + direction * (length / 2.0), oPointB);
    return S_OK;
  }

  HRESULT ConvertGeomType(int& iGeomType, int* ioType) override {
    if (!ioType) return E_FAIL;
    const auto* range = std::ranges::find_if(kElementTypeRanges, [&](const ElementTypeRange& iRange) {
      return iGeomType >= iRange.First && iGeomType <= iRange.Last;
    });
    if (range == kElementTypeRanges.end()) return E_FAIL;
    *ioType = static_cast<int>(range->Type);
    return S_OK;
  }

  // An RGE on the geometry's body in the TTRS container, and the TTRS of it, which the geometry then
  // lists as the TTRS it is built on.
  HRESULT CreateTTRSOfGeometry(QEXIKEBGeometry* iGeometry, QEXBaseUnknown* iContainer,
                               QEXITTRS** oTTRS) override {
    if (oTTRS) *oTTRS = nullptr;
    if (!iGeometry || !oTTRS) return E_FAIL;
    const QEXITTRSSet_var set(iContainer);
    const QEX_var<QEXITTRSFactory> factory(iContainer);
    if (set.IsNull() || factory.IsNull()) return E_FAIL;
    const QEXBaseUnknown_var geometry = BaseOf(iGeometry);
    BuildWithoutBody(geometry.Get());
    QEX_var<QEXIRGE> rge;
    if (FAILED(set->CreateRGE(geometry.Get(), rge.Out(), nullptr)) || rge.IsNull()) return E_FAIL;
    QEXListValQEXBaseUnknown_var members;
    members.Append(BaseOf(rge.Get()));
    QEX_var<QEXITTRS> ttrs;
    int found = 0;
    if (FAILED(factory->CreateTTRS(members, ttrs.Out(), &found)) || ttrs.IsNull()) {
      RemoveAll({rge.Get()});
      return E_FAIL;
    }
    const auto list = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
    list->InsertItem(0, ttrs.Get());
    if (FAILED(iGeometry->SetTTRS(list.Get()))) return E_FAIL;
    *oTTRS = ttrs.Detach();
    return S_OK;
  }

  HRESULT GetThread(QEXPathElement* iPath, QEXBaseUnknown** oThread, QEXBaseUnknown** oSecond) override {
    if (oThread) *oThread = nullptr;
    if (oSecond) *oSecond = nullptr;
    if (!iPath || !oThread) return E_FAIL;
    QEXBaseUnknown_var thread = ThreadOnPath(*iPath);
    if (thread.IsNull()) return E_FAIL;
    *oThread = thread.Detach();
    return S_OK;
  }

  // Three quarters of a turn is how a thread's circle is drawn, unless the thread is no thread of the
  // part's (a constructed thread on a plain cylinder), which is drawn whole.
  HRESULT GetFullCircle(bool* ioFull, QEXIKEBGeometry* iGeometry) override {
    if (!ioFull || !iGeometry) return E_FAIL;
    QEXBaseUnknown_var partThread;
    *ioFull = FAILED(iGeometry->GetPartThread(partThread.Out())) || partThread.IsNull();
    return S_OK;
  }

 private:
  ~QEXGeometryServices() override = default;
};

QEX_NUMBERED_COMPONENT(QEXKEBComponentNumber::GeometryServices, QEXGeometryServices);
}  // namespace
