/*
 * Creates the features of constructed tolerancing geometry and gives them their first values. The
 * public operations check their arguments and pass Create a start-up name and a lambda. Create
 * instantiates the start-up in the set's container, loading the catalog when the start-up is not
 * found, then names the feature and, unless it belongs to a thread, adds it to the set. After that
 * the lambda writes points, parameters, links and the geometry type, attaches the parameters and
 * stamps the release last. The geometry reaches the caller only if the frame around these steps
 * has flushed nothing.
 */
#include "factory/QEXETPSGeometryFactory.h"

#include <cmath>

#include "factories/QEXETPSFactory.h"
#include "factory/QEXTPSGeometryDefaults.h"
#include "features/FindStartUp.h"
#include "features/QEXICatalogManager.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "geometry/QEXXHContext.h"
#include "knowledge/QEXUnits.h"
#include "math/QEXMathPoint.h"
#include "support/QEXTakenBlocks.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBExtendedCylinder.h"
#include "tolerancing/QEXITPSCircle.h"
#include "tolerancing/QEXITPSCurve.h"
#include "tolerancing/QEXITPSCylinder.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSLine.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSPoint.h"
#include "tolerancing/QEXITPSTTRSProperties.h"
#include "tolerancing/QEXITPSThread.h"
#include "ttrs/QEXITTRS.h"

namespace {
// Opened only when a start-up is not found in the set's container.
constexpr const char* kCatalog = "TPSGeometry.feat";
// The block added to a set that does not yet declare its list of geometry features.
constexpr const char* kOwnedFeaturesBloc = "AgregatedBloc";
constexpr const char* kOwnedFeaturesBlocType = "QEXTPSFeaturesData";
// The capture list that new constructed geometry joins.
constexpr int kCapturedGeometries = 2;

// First values for a plane, written only when the plane gets its parameters.
constexpr int kConePlaneType = 2;
constexpr int kDefaultPlaneType = 3;
constexpr int kDefaultOffsetDirection = 1;

bool Is(int iGeomType, QEXGeomType iCode) {
  return iGeomType == static_cast<int>(iCode);
}

// The extents of a TTRS: two pairs of points, in millimetres, each the end of a cell and its foot on
// the TTRS's line (or two corners over its plane), and the first two values. E_FAIL unless the TTRS
// gives four points and two values.
HRESULT ExtentPoints(QEXITTRS& iTTRS, QEXMathPoint oPoints[4], double oValues[2]) {
  const QEX_var<QEXITPSTTRSProperties> properties(&iTTRS);
  if (!properties) return E_FAIL;
  QEXTakenBlocks points;
  QEXTakenBlocks values;
  QEX_TRY(properties->GetExtent(points.List(), values.List()));
  // Longer lists are accepted; just the first four points and two values are used.
  if (points.Size() < 4 || values.Size() < 2) return E_FAIL;
  for (int position = 1; position <= 4; ++position) {
    const double* point = points.At<double>(position);
    // The block list counts from 1 and the array from 0, hence the shift by one. A block holds the
    // three coordinates of one point.
    oPoints[position - 1] = QEXMathPoint{point[0], point[1], point[2]};
  }
  oValues[0] = *values.At<double>(1);
  oValues[1] = *values.At<double>(2);
  return S_OK;
}

// The gauge diameters of a plane's TTRS in metres: at its two ends, and their mean. All 0 for a
// composite TTRS or one without extents.
struct GaugeDiameters {
  double Down = 0.0;
  double Up = 0.0;
  double Mean = 0.0;
};
GaugeDiameters GaugeDiametersOf(QEXITTRS& iTTRS) {
  GaugeDiameters diameters;
  if (iTTRS.IsComposite() == QEXTTRSComposition::Composite) return diameters;
  QEXMathPoint points[4];
  double values[2];
  // The two values come with the points and are not needed for the diameters.
  if (FAILED(ExtentPoints(iTTRS, points, values))) return diameters;
  // The distance between the points of a pair is a radius in millimetres. Pairs 10 and 6 mm apart
  // give radii of 0.010 and 0.006 m, so Down is 0.020, Up is 0.012 and Mean is 0.016.
  const double firstRadius = ToMetres(points[0].DistanceTo(points[1]));
  const double secondRadius = ToMetres(points[2].DistanceTo(points[3]));
  diameters.Down = 2 * firstRadius;
  diameters.Up = 2 * secondRadius;
  // The sum of the two radii equals the mean of the two diameters, so no halving is needed.
  diameters.Mean = firstRadius + secondRadius;
  return diameters;
}
}  // namespace

template <class Kind>
HRESULT QEXETPSGeometryFactory::Create(std::string_view iStartUp, int iGeomType, Kind** oGeometry,
                                       const FirstValues& iFirstValues) {
  *oGeometry = nullptr;
  // The geometry is held here until the frame has finished, so a return before the end leaves the
  // caller's pointer null.
  QEX_var<Kind> geometry;
  HRESULT result = E_FAIL;
  QEXXHContext frame("constructed geometry creation");
  const HRESULT run = frame.Run([&]() -> HRESULT {
    QEXISpecObject_var feature;
    // The feature is instantiated, named and, where it applies, listed in the set before any of
    // its values are written.
    QEX_TRY(InstantiateGeometryFeature(iGeomType, feature, iStartUp));
    // The first values are written as attributes, so a feature without attribute access is
    // refused.
    if (QEX_var<QEXISpecAttrAccess>(feature.Get()).IsNull()) return E_FAIL;
    // The outcome of this query is kept and returned after the first values have been written.
    result = feature->QueryInterface(Kind::kIID, geometry.OutVoid());
    QEXTPSNewGeometry firstValues(feature, ParameterFactory());
    iFirstValues(firstValues);
    return result;
  });
  // A half-written geometry is not handed out.
  if (frame.GetFlushedCount() > 0) return E_FAIL;
  *oGeometry = geometry.Detach();
  // If the run stopped before the interface was queried, the caller gets null together with the
  // failed result. Otherwise the reference now belongs to the caller, who has to release it.
  return run;
}

HRESULT QEXETPSGeometryFactory::InstantiateGeometryFeature(int iGeomType, QEXISpecObject_var& oFeature,
                                                           std::string_view iStartUp) {
  const QEXISpecObject_var set(&Target());
  if (!set) return E_FAIL;
  const auto container = QEX_var<QEXIContainer>::Adopt(set->GetOwningContainer());
  if (!container) return E_FAIL;
  // A string_view need not end in a null character, so it goes through a std::string.
  const QEXUnicodeString name{std::string(iStartUp)};
  QEXISpecObject_var startUp;
  // The container is searched first and the catalog opened only on a miss, followed by one more
  // search. A start-up that is still not found then ends the creation.
  if (FAILED(FindStartUp("QEXISpecObject", name, name, container.Get(), startUp.OutVoid()))) {
    QEX_TRY(LoadGeometryCatalog());
    QEX_TRY(FindStartUp("QEXISpecObject", name, name, container.Get(), startUp.OutVoid()));
  }
  if (!startUp) return E_FAIL;
  // The new feature goes into the same container as the set.
  oFeature = QEXISpecObject_var::Adopt(startUp->Instanciate(QEXUnicodeString(), container.Get(), 0));
  if (!oFeature) return E_FAIL;
  // Parts of a thread are named but not listed as members of the set; they are attached to their
  // thread by CreateThread.
  if (QEXIsThreadComponent(iGeomType)) return SetDefaultGeometryName(oFeature.Get(), iGeomType);
  return AddGeometryToSet(oFeature.Get(), iGeomType);
}

HRESULT QEXETPSGeometryFactory::LoadGeometryCatalog() {
  const QEXISpecObject_var set(&Target());
  if (!set) return E_FAIL;
  const auto container = QEX_var<QEXIContainer>::Adopt(set->GetOwningContainer());
  const QEX_var<QEXICatalogManager> catalogs(container.Get());
  if (!catalogs) return E_FAIL;
  QEXBaseUnknown_var catalog;
  if (FAILED(catalogs->OpenCatalog(kCatalog, container->ClassName(), catalog.Out())) || !catalog)
    return E_FAIL;
  // The opened catalog is not handed back: the caller merely repeats its search for the start-up.
  return S_OK;
}

HRESULT QEXETPSGeometryFactory::AddGeometryToSet(QEXISpecObject* iFeature, int iGeomType) {
  QEXAttributes set(&Target());
  // Tested before anything is written, so a set without a member list stays unchanged.
  if (!set.Declares(attr::Members)) return E_FAIL;
  // Positions count from 1, so size plus one appends: with 4 members the new one goes to position
  // 5.
  set.Write(attr::Members, QEXISpecObject_var(iFeature), set.Size(attr::Members) + 1);
  // A failed naming does not stop the steps below; its result is kept, decides on the notification
  // and is returned at the end.
  const HRESULT named = SetDefaultGeometryName(iFeature, iGeomType);

  if (!set.Declares(attr::GeometryFeatures)) {
    if (const QEX_var<QEXIEarlySpec> blocs(&Target()); blocs)
      blocs->AddBloc(kOwnedFeaturesBlocType, kOwnedFeaturesBloc, 1024, 1, 1);
  }
  // Asked again because the block added above may have brought the attribute. If it is still not
  // declared, the geometry joins neither this list nor the current captures, and that alone is no
  // failure.
  if (set.Declares(attr::GeometryFeatures)) {
    set.Write(attr::GeometryFeatures, QEXISpecObject_var(iFeature), set.Size(attr::GeometryFeatures) + 1);
    if (const QEXITPSFactoryServices_var services(&Target()); services)
      services->AddToCurrentCaptures(iFeature, kCapturedGeometries);
  }
  // The creation is announced only for a geometry that received its name.
  if (SUCCEEDED(named)) QEXETPSFactory::NotifyMCXCreationManager(Object(), iFeature);
  return named;
}

HRESULT QEXETPSGeometryFactory::SetDefaultGeometryName(QEXISpecObject* iFeature, int iGeomType) {
  const QEXITPSFactoryServices_var services(&Target());
  // Without the factory services there is no default name, and this failure makes the whole
  // creation fail.
  if (!services) return E_FAIL;
  return services->SetDefaultName(iFeature, iGeomType);
}

QEXICkeParmFactory_var QEXETPSGeometryFactory::ParameterFactory() const {
  const QEXISpecObject_var set(&Target());
  // An empty handle is returned when the target is not a specification object; Create passes it on
  // as it is.
  if (!set) return {};
  return QEXICkeParmFactory_var(QEX_var<QEXIContainer>::Adopt(set->GetOwningContainer()).Get());
}

HRESULT QEXETPSGeometryFactory::CreatePoint(QEXITTRS* iTTRS, QEXITPSPoint** oPoint, int iGeomType) {
  if (!iTTRS || !oPoint) return E_FAIL;
  // Create has run the lambda by the time it returns, so capturing the arguments by reference is
  // enough, here and in the operations below.
  return Create("TPSCGPoint", iGeomType, oPoint, [&](QEXTPSNewGeometry& ioPoint) {
    ioPoint.InitPointAttribute(attr::Position);
    ioPoint.RepresentedTTRS(iTTRS);
    ioPoint.GeomType(iGeomType);
    ioPoint.StampGeometryRelease();
  });
}

HRESULT QEXETPSGeometryFactory::CreateLine(QEXITTRS* iTTRS, QEXITPSLine** oLine, int iGeomType) {
  if (!iTTRS || !oLine) return E_FAIL;
  return Create("TPSCGLine", iGeomType, oLine, [&](QEXTPSNewGeometry& ioLine) {
    ioLine.InitPointAttribute(attr::StartPoint);
    ioLine.InitPointAttribute(attr::EndPoint);
    QEXICkeParm_var start;
    QEXICkeParm_var end;
    // The overrun is given in millimetres and the parameters take metres, so 5 mm is stored as
    // 0.005. If the settings give no overrun, both parameters stay null.
    if (double overrun = 0.0; geometry_defaults::OverrunMillimetres(Target(), overrun)) {
      start = ioLine.Length(attr::Start, ToMetres(overrun));
      end = ioLine.Length(attr::End, ToMetres(overrun));
    }
    ioLine.RepresentedTTRS(iTTRS);
    ioLine.GeomType(iGeomType);
    // The parameters are made before the TTRS and the type are written, but attached after them,
    // start before end.
    ioLine.AddComponent(start);
    ioLine.AddComponent(end);
    ioLine.StampGeometryRelease();
  });
}

HRESULT QEXETPSGeometryFactory::CreatePlane(QEXITTRS* iTTRS, QEXITPSPlane** oPlane, int iGeomType,
                                            QEXBaseUnknown* iPartThread) {
  if (!iTTRS || !oPlane) return E_FAIL;
  return Create("TPSCGPlane", iGeomType, oPlane, [&](QEXTPSNewGeometry& ioPlane) {
    for (const auto* point : {&attr::Position, &attr::LeftDownPoint, &attr::LeftUpPoint,
                              &attr::RightDownPoint, &attr::RightUpPoint})
      ioPlane.InitPointAttribute(*point);
    // Without the editor's settings the plane has no parameter and no positioning.
    double overrun = 0.0;
    // Whether the plane makes parameters is asked only once an overrun has been found; both
    // answers must be yes.
    const bool positioned =
        geometry_defaults::OverrunMillimetres(Target(), overrun) && ioPlane.MakesParameters();
    // Two groups that are attached differently: extents go through AddExtent, which is told
    // whether the plane belongs to a thread, and own values through AddAggregated. Without
    // positioning the entries stay null.
    QEXICkeParm_var extents[5];
    QEXICkeParm_var own[6];
    if (positioned) {
      extents[0] = ioPlane.Length(attr::Up, ToMetres(overrun));
      extents[1] = ioPlane.Length(attr::Down, ToMetres(overrun));
      extents[2] = ioPlane.Length(attr::Left, ToMetres(overrun));
      extents[3] = ioPlane.Length(attr::Right, ToMetres(overrun));
      // A composite TTRS, or one without extents, gives zeros, so the four diameters below then
      // start at 0.
      const GaugeDiameters gauge = GaugeDiametersOf(*iTTRS);
      own[0] = ioPlane.Length(attr::Diameter, gauge.Mean);
      // A cone's circle takes its diameter from this parameter of its associated plane when its
      // body is computed.
      own[1] = ioPlane.Length(attr::InterDiameter, gauge.Mean);
      own[2] = ioPlane.Length(attr::DownDiameter, gauge.Down);
      own[3] = ioPlane.Length(attr::UpDiameter, gauge.Up);
      ioPlane.Attributes().Write(attr::PlaneType,
                                 Is(iGeomType, QEXGeomType::ConePlane) ? kConePlaneType : kDefaultPlaneType);
      own[4] = ioPlane.Length(attr::Offset, 0.0);
      ioPlane.Attributes().Write(attr::OffsetDirection, kDefaultOffsetDirection);
      // The rotation is filled in late but belongs to the extents; the array index, not the order
      // of creation, decides the order in which they are attached.
      extents[4] = ioPlane.Angle(attr::Rotation);
      own[5] = ioPlane.Angle(attr::Angle);
    }
    ioPlane.RepresentedTTRS(iTTRS);
    ioPlane.PartThread(iPartThread);
    ioPlane.GeomType(iGeomType);
    const bool ofThread =
        Is(iGeomType, QEXGeomType::UpperThreadPlane) || Is(iGeomType, QEXGeomType::LowerThreadPlane);
    // The extents are attached before the own values, and the order within both arrays is the
    // order of attachment.
    for (const QEXICkeParm_var& extent : extents) ioPlane.AddExtent(extent, ofThread);
    for (const QEXICkeParm_var& value : own) ioPlane.AddAggregated(value);
    ioPlane.StampGeometryRelease();
  });
}

HRESULT QEXETPSGeometryFactory::CreateCircle(QEXITTRS* iTTRS, QEXBaseUnknown* iAssocPlane,
                                             QEXITPSCircle** oCircle, int iGeomType) {
  // An intersecting circle may come without an associated plane and gets a diameter of its own.
  // Any other circle is refused without a plane.
  const bool ownPlane = Is(iGeomType, QEXGeomType::IntersectingCircle);
  if (!iTTRS || !oCircle || (!iAssocPlane && !ownPlane)) return E_FAIL;
  return Create("TPSCGCircle", iGeomType, oCircle, [&](QEXTPSNewGeometry& ioCircle) {
    ioCircle.InitPointAttribute(attr::Position);
    ioCircle.InitPointAttribute(attr::UpPoint);
    QEXICkeParm_var diameter;
    // Starts at 0; for other circles the handle stays null.
    if (ownPlane) diameter = ioCircle.Length(attr::Diameter, 0.0);
    ioCircle.Link(attr::AssocPlane, iAssocPlane);
    ioCircle.RepresentedTTRS(iTTRS);
    ioCircle.GeomType(iGeomType);
    ioCircle.AddAggregated(diameter);
    ioCircle.StampGeometryRelease();
  });
}

HRESULT QEXETPSGeometryFactory::CreateCylinder(QEXITTRS* iTTRS, QEXBaseUnknown* iReferencedTTRS,
                                               QEXITPSCylinder** oCylinder, bool iWithReferencedTTRS,
                                               int iGeomType, QEXBaseUnknown* iPartThread) {
  if (!iTTRS || !oCylinder) return E_FAIL;
  return Create("TPSCGCylinder", iGeomType, oCylinder, [&](QEXTPSNewGeometry& ioCylinder) {
    ioCylinder.InitPointAttribute(attr::Position);
    ioCylinder.InitPointAttribute(attr::StartPoint);
    ioCylinder.InitPointAttribute(attr::EndPoint);
    QEXICkeParm_var start;
    QEXICkeParm_var end;
    QEXICkeParm_var diameter;
    // The overrun settings decide on all three parameters, the diameter included, although it
    // starts at 0 whatever the overrun. The body of an ordinary cylinder reads exactly these
    // three.
    if (double overrun = 0.0; geometry_defaults::OverrunMillimetres(Target(), overrun)) {
      start = ioCylinder.Length(attr::Start, ToMetres(overrun));
      end = ioCylinder.Length(attr::End, ToMetres(overrun));
      diameter = ioCylinder.Length(attr::Diameter, 0.0);
    }
    ioCylinder.RepresentedTTRS(iTTRS);
    // The flag decides, not the pointer: without it the link is not written even if a TTRS was
    // passed.
    if (iWithReferencedTTRS) ioCylinder.Link(attr::ReferencedTTRS, iReferencedTTRS);
    ioCylinder.PartThread(iPartThread);
    ioCylinder.GeomType(iGeomType);
    // Start and end are attached as extents, marked when the cylinder is a thread's, while the
    // diameter is aggregated like a plane's own values.
    for (const QEXICkeParm_var& extent : {start, end})
      ioCylinder.AddExtent(extent, Is(iGeomType, QEXGeomType::ThreadCylinder));
    ioCylinder.AddAggregated(diameter);
    ioCylinder.StampGeometryRelease();
  });
}

HRESULT QEXETPSGeometryFactory::CreateCurve(QEXITTRS* iTTRS, const char* iOperatorName, QEXITPSCurve** oCurve,
                                            int iGeomType) {
  if (!iTTRS || !iOperatorName || !oCurve) return E_FAIL;
  // A curve gets no points and no parameters, just plain attributes: the operator's name and a
  // fake length that is switched off and 0.
  return Create("TPSCGCurve", iGeomType, oCurve, [&](QEXTPSNewGeometry& ioCurve) {
    ioCurve.RepresentedTTRS(iTTRS);
    ioCurve.Attributes().Write(attr::OperatorName, QEXUnicodeString(iOperatorName));
    ioCurve.Attributes().Write(attr::FakeLengthFlag, false);
    ioCurve.Attributes().Write(attr::FakeLength, 0.0);
    ioCurve.GeomType(iGeomType);
    ioCurve.StampGeometryRelease();
  });
}

HRESULT QEXETPSGeometryFactory::CreateThread(QEXITTRS* iTTRS, QEXBaseUnknown* iPartThread,
                                             QEXITPSThread** oThread, int iGeomType,
                                             QEXBaseUnknown* iComponent1, QEXBaseUnknown* iComponent2,
                                             QEXBaseUnknown* iComponent3) {
  // The part thread and the three components are not tested here. A thread's body succeeds only if
  // its two planes and its cylinder can be found, so leaving one out shows up there.
  if (!iTTRS || !oThread) return E_FAIL;
  return Create("TPSCGThread", iGeomType, oThread, [&](QEXTPSNewGeometry& ioThread) {
    ioThread.InitPointAttribute(attr::StartPoint);
    ioThread.InitPointAttribute(attr::EndPoint);
    ioThread.RepresentedTTRS(iTTRS);
    ioThread.PartThread(iPartThread);
    ioThread.GeomType(iGeomType);
    // Upper plane, lower plane, cylinder: the order the thread finds them in first.
    for (QEXBaseUnknown* component : {iComponent1, iComponent2, iComponent3})
      ioThread.AddComponent(QEXBaseUnknown_var(component));
    ioThread.StampGeometryRelease();
  });
}

HRESULT QEXETPSGeometryFactory::CreateExtendedCylinder(QEXITTRS* iTTRS, QEXBaseUnknown* iReferencePlaneTTRS,
                                                       QEXIKEBExtendedCylinder** oCylinder) {
  // The reference plane's TTRS is required too, and bad arguments are answered with E_INVALIDARG
  // where the other operations give E_FAIL.
  if (!iTTRS || !iReferencePlaneTTRS || !oCylinder) return E_INVALIDARG;
  constexpr int kExtendedCylinder = static_cast<int>(QEXGeomType::ExtendedCylinder);
  return Create("TPSCGExtendedCylinder", kExtendedCylinder, oCylinder, [&](QEXTPSNewGeometry& ioCylinder) {
    ioCylinder.InitPointAttribute(attr::Position);
    ioCylinder.InitPointAttribute(attr::StartPoint);
    ioCylinder.InitPointAttribute(attr::EndPoint);
    // The first length comes from the defaults for the target, already in metres, so it is not
    // converted. No overrun is involved: an extended cylinder has a length and an offset in place
    // of start and end extensions.
    const QEXICkeParm_var length =
        ioCylinder.Length(attr::CylinderLength, geometry_defaults::ExtendedCylinderMetres(Target()));
    const QEXICkeParm_var offset = ioCylinder.Length(attr::Offset, 0.0);
    const QEXICkeParm_var diameter = ioCylinder.Length(attr::Diameter, 0.0);
    ioCylinder.RepresentedTTRS(iTTRS);
    ioCylinder.Link(attr::ReferencePlaneTTRS, iReferencePlaneTTRS);
    ioCylinder.GeomType(kExtendedCylinder);
    // Length and offset become components of the cylinder, in this order, while the diameter is
    // aggregated.
    ioCylinder.AddComponent(length);
    ioCylinder.AddComponent(offset);
    ioCylinder.AddAggregated(diameter);
    ioCylinder.StampGeometryRelease(true);
  });
}
