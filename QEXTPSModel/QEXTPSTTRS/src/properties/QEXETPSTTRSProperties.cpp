/*
 * Answers which geometry of a given kind can be built on a TTRS and, on request, hands that
 * geometry out as newly allocated blocks. A request runs through ComputeGeometry, which has
 * Prepare flatten the TTRS into elementary RGEs, sort them and drop duplicates, then has Compute
 * choose a construction from the kKinds table. IsComputable takes the same path with creation
 * turned off, so the two give their answer by the same rules. A kind that does not apply usually
 * returns S_OK with the computable flag false, so callers must read the flag as well as the
 * result.
 */
#include "properties/QEXETPSTTRSProperties.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

#include "geometry/QEXTolerance.h"
#include "math/QEXMathAxis.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXGeomType.h"
#include "ttrs/QEXITTRSAdvanced.h"
#include "ttrs/QEXITTRSAxis.h"

namespace {
using Kind = QEXGeomType;
using TTRSClass = QEXTTRSClass;
using Type = QEXTTRSSurfaceType;
using Search = QEXRGESearchType;

// How a kind is built on the TTRS.
enum class Construction {
  // The centre or apex that a search of the elements finds.
  Centre,
  // The axis that a search finds, with its extent.
  Axis,
  // The apex or centre, the axis and its extent, and the four extent points.
  CentreAxisAndExtentPoints,
  // The apex, the axis and its extent.
  CentreAndAxis,
  // This and AnglePlane can share one routine, ComputePointOrAnglePlane, which is passed null for
  // the outputs that are not wanted. IntersectingAxis and MedianPlane share
  // ComputeAxisOrMedianPlane in the same way.
  IntersectingPoint,
  IntersectingAxis,
  PassingPlane,
  MedianPlane,
  AnglePlane,
  CirclingCylinder,
  RefCirclingCylinder,
  IntersectingCircle,
  ExtendedCylinder,
  // Nothing to build: the kind is only reported computable.
  Reported,
};

// When a construction fails: not computable, or an error.
enum class Failure {
  // Compute turns the failed construction into S_OK and leaves the geometry empty.
  NotComputable,
  // Compute returns E_FAIL, so the caller sees a failed call rather than a plain "no".
  Error,
};

// Rows are initialised by position, so the order of these fields must match the table. The two
// trailing flags may be left out of a row and are then false.
struct KindRow {
  // The key of the table. The lookup stops at the first match, so a second row with the same code
  // would never be reached.
  Kind Code;
  // What the TTRS must be for the kind; none: any.
  std::optional<TTRSClass> RequiredClass;
  // Compared with the surface type read in Prepare. When that type could not be read it is set to
  // Preset, which no row asks for, so every row with a required type then answers not computable.
  std::optional<Type> RequiredType;
  Construction Build;
  // Used by the centre and axis constructions alone; rows with another construction carry Any as a
  // filler.
  Search Searched;
  Failure OnFailure;
  // Whether the reference TTRS must be given (item 1 of the parameters).
  bool NeedsReference = false;
  // Whether a TTRS of the wrong class is an error rather than not computable.
  bool WrongClassIsError = false;
};

// The kinds computed on a TTRS. Every other code is not computable.
constexpr KindRow kKinds[] = {
    {Kind::ConePoint, TTRSClass::Revolution, Type::Cone, Construction::Centre, Search::Cone,
     Failure::NotComputable},
    {Kind::IntersectingPoint, {}, {}, Construction::IntersectingPoint, Search::Any, Failure::Error},
    {Kind::CirclePoint, {}, Type::Circle, Construction::Centre, Search::Circle, Failure::NotComputable},
    {Kind::SpherePoint, {}, Type::Sphere, Construction::Centre, Search::Sphere, Failure::NotComputable},
    {Kind::TorusPoint, TTRSClass::Revolution, Type::Torus, Construction::Centre, Search::Torus,
     Failure::NotComputable},
    {Kind::CylindricalAxis,
     TTRSClass::Cylindrical,
     {},
     Construction::Axis,
     Search::Cylinder,
     Failure::NotComputable},
    {Kind::ConeAxis, TTRSClass::Revolution, Type::Cone, Construction::Axis, Search::Cone,
     Failure::NotComputable},
    {Kind::TorusAxis, TTRSClass::Revolution, Type::Torus, Construction::Axis, Search::Torus,
     Failure::NotComputable},
    {Kind::RevolutionAxis,
     TTRSClass::Revolution,
     {},
     Construction::Axis,
     Search::Any,
     Failure::NotComputable},
    {Kind::IntersectingAxis, {}, {}, Construction::IntersectingAxis, Search::Any, Failure::Error},
    {Kind::ConePlane, TTRSClass::Revolution, Type::Cone, Construction::CentreAxisAndExtentPoints,
     Search::Cone, Failure::NotComputable},
    {Kind::PassingPlane, {}, {}, Construction::PassingPlane, Search::Any, Failure::Error},
    {Kind::MedianPlane, {}, {}, Construction::MedianPlane, Search::Any, Failure::Error},
    {Kind::AnglePlane, {}, {}, Construction::AnglePlane, Search::Any, Failure::Error},
    {Kind::TorusPlane, TTRSClass::Revolution, Type::Torus, Construction::CentreAxisAndExtentPoints,
     Search::Torus, Failure::NotComputable},
    {Kind::ConeCircle, TTRSClass::Revolution, Type::Cone, Construction::CentreAndAxis, Search::Cone,
     Failure::NotComputable},
    {Kind::CirclingCylinder, {}, {}, Construction::CirclingCylinder, Search::Any, Failure::Error},
    {Kind::RefCirclingCylinder, {}, {}, Construction::RefCirclingCylinder, Search::Any, Failure::Error, true},
    {Kind::ElementsThread,
     TTRSClass::Cylindrical,
     {},
     Construction::Axis,
     Search::Cylinder,
     Failure::NotComputable},
    {static_cast<Kind>(29),
     TTRSClass::Complex,
     {},
     Construction::Reported,
     Search::Any,
     Failure::NotComputable},
    {Kind::IntersectingCircle,
     TTRSClass::Revolution,
     {},
     Construction::IntersectingCircle,
     Search::Any,
     Failure::NotComputable},
    {Kind::ExtendedCylinder,
     TTRSClass::Cylindrical,
     {},
     Construction::ExtendedCylinder,
     Search::Any,
     Failure::Error,
     false,
     true},
};

// A linear search by code. Null means the code has no row, which Compute reports as S_OK without
// geometry.
const KindRow* RowOf(int iKind) {
  const auto* found = std::ranges::find(kKinds, static_cast<Kind>(iKind), &KindRow::Code);
  return found == std::end(kKinds) ? nullptr : found;
}

// The search of a kind's axis: a cylinder that carries a thread is searched as a circle.
int SearchOf(const KindRow& iRow, Type iType) {
  // The exception is tied to this one kind: ElementsThread also builds an axis from a cylinder,
  // but keeps the cylinder search even when the surface is a ThreadCylinder.
  if (iRow.Code == Kind::CylindricalAxis && iType == Type::ThreadCylinder)
    return static_cast<int>(Search::Circle);
  return static_cast<int>(iRow.Searched);
}

// The reference TTRS of kinds 24 and 31: item 1 of the parameters.
QEXITTRS* ReferenceOf(int iKind, QEXRawCollPV* iParameters) {
  // The kind must be tested before item 1 is cast, because the item's meaning depends on it: for
  // AnglePlane the same item points to a double, and reading it as a TTRS would be undefined
  // behaviour.
  if (iKind != static_cast<int>(Kind::RefCirclingCylinder) &&
      iKind != static_cast<int>(Kind::ExtendedCylinder))
    return nullptr;
  // Missing or empty parameters give null, not an error. Compute then answers not computable for a
  // row that needs a reference.
  if (!iParameters || iParameters->IsEmpty()) return nullptr;
  return static_cast<QEXITTRS*>((*iParameters)[1]);
}

// A new block for the caller, freed with free; null when it cannot be had.
template <class Block>
Block* NewBlock(const Block& iValue) {
  // Memory comes from malloc to match the caller's free. Since free runs no destructor, Block must
  // be a plain value type that owns nothing.
  void* memory = std::malloc(sizeof(Block));
  if (!memory) return nullptr;
  return new (memory) Block(iValue);
}

// The visit picks the alternative held by the value, so the block has the exact size of that type.
// The caller receives an untyped pointer and must know from the kind and the position what it
// points to.
void* NewValue(const QEXETPSTTRSProperties::Value& iValue) {
  return std::visit([](const auto& iItem) -> void* { return NewBlock(iItem); }, iValue);
}

// A cylinder whose extent cannot be measured: reported computable, yet the computation fails, so that
// nothing is handed out.
HRESULT Flagged(QEXETPSTTRSProperties::Geometry iBuilt,
                std::optional<QEXETPSTTRSProperties::Geometry>& oGeometry) {
  // The geometry is stored before failing because ComputeGeometry derives the computable flag from
  // its presence, then stops on the failed result before it allocates anything.
  oGeometry = std::move(iBuilt);
  return E_FAIL;
}
}  // namespace

// The unnamed integer argument is ignored and 0 is passed on. The caller's axis is written only
// after the call has succeeded, so it keeps its old value on failure.
HRESULT QEXETPSTTRSProperties::GetAxis(QEXMathAxis* oAxis, int) {
  if (!oAxis) return E_FAIL;
  const QEX_var<QEXITTRSAxis> axes(&Object());
  if (!axes) return E_FAIL;
  QEXMathAxis axis;
  if (FAILED(axes->GetAxis(axis, 0))) return E_FAIL;
  *oAxis = axis;
  return S_OK;
}

HRESULT QEXETPSTTRSProperties::IsComputable(int iKind, bool* oComputable) {
  if (!oComputable) return E_FAIL;
  *oComputable = false;
  // These locals exist because ComputeGeometry rejects null outputs. With creation off they stay
  // null and empty, so there is nothing to release here.
  double* point = nullptr;
  QEXMathLine* line = nullptr;
  QEXMathPlane* plane = nullptr;
  QEXRawCollPV values;
  // No parameters are passed, so AnglePlane is tested with an angle of 0, and RefCirclingCylinder,
  // which needs a reference, is answered not computable.
  return ComputeGeometry(iKind, nullptr, &point, &line, &plane, &values, oComputable, false);
}

HRESULT QEXETPSTTRSProperties::ComputeGeometry(int iKind, QEXRawCollPV* iParameters, double** oPoint,
                                               QEXMathLine** oLine, QEXMathPlane** oPlane,
                                               QEXRawCollPV* oValues, bool* oComputable, bool iCreate) {
  // All five outputs are required whatever the kind, even for one that yields just a point. The
  // list of values is not cleared: new entries go after those already there.
  if (!oPoint || !oLine || !oPlane || !oValues || !oComputable) return E_FAIL;
  *oPoint = nullptr;
  *oLine = nullptr;
  *oPlane = nullptr;
  *oComputable = false;
  Preparation preparation;
  // The reference is handed over so that its own elements stay out of the collected ones. For
  // kinds without a reference this is null and nothing is excluded.
  QEX_TRY(Prepare(ReferenceOf(iKind, iParameters), preparation));

  std::optional<Geometry> geometry;
  const HRESULT computed = Compute(iKind, iParameters, preparation, geometry);
  *oComputable = geometry.has_value();
  // The flag has been set by this point, so it can be true beside a failed result, as happens when
  // a cylinder's extent cannot be measured.
  if (FAILED(computed) || !geometry || !iCreate) return computed;
  if (geometry->Point)
    if (QEXMathPoint* point = NewBlock(*geometry->Point)) *oPoint = &point->X;
  // Unlike the point, the plane and the values, the line is allocated with new, so it must be
  // released with delete and not with free.
  if (geometry->Line) *oLine = new (std::nothrow) QEXMathLine(*geometry->Line);
  if (geometry->Plane) *oPlane = NewBlock(*geometry->Plane);
  // The order of the values is the caller's only key to them, so each one is appended in the order
  // in which Compute listed it.
  for (const Value& value : geometry->Values) oValues->Append(NewValue(value));
  return S_OK;
}

// Fills everything the constructions read. Elements keeps all collected RGEs, duplicates and
// unsorted types included, and serves the centre search; Sorted holds the reduced lists of points,
// lines and planes. Sorting must follow collecting, and duplicates can be removed only once the
// lists exist.
HRESULT QEXETPSTTRSProperties::Prepare(QEXITTRS* iExcluded, Preparation& oPreparation) {
  oPreparation.TTRS = QEX_var<QEXITTRS>(&Object());
  if (!oPreparation.TTRS) return E_FAIL;
  QEX_TRY(CollectElementaryRGEs(oPreparation.TTRS.Get(), oPreparation.Elements, iExcluded));
  QEX_TRY(SortRGEsByType(oPreparation.Elements, oPreparation.Sorted));
  QEX_TRY(RemoveDuplicates(oPreparation.Sorted));
  oPreparation.Class = TTRSClass::Unset;
  QEX_TRY(oPreparation.TTRS->GetClass(oPreparation.Class));
  const QEX_var<QEXITTRSAdvanced> advanced(oPreparation.TTRS.Get());
  if (!advanced) return E_FAIL;
  // An unreadable surface type is tolerated, since many kinds do not depend on it, whereas a class
  // that cannot be read is treated as a failure.
  if (FAILED(advanced->GetKindCode(oPreparation.SurfaceType))) oPreparation.SurfaceType = Type::Preset;
  return S_OK;
}

// Checks the row's conditions first, then builds into a local geometry that is moved to the output
// only on success. An empty output with S_OK therefore means not computable.
HRESULT QEXETPSTTRSProperties::Compute(int iKind, QEXRawCollPV* iParameters, const Preparation& iPreparation,
                                       std::optional<Geometry>& oGeometry) {
  oGeometry.reset();
  const KindRow* row = RowOf(iKind);
  if (!row) return S_OK;
  // For example, CylindricalAxis on a TTRS of class Revolution gives S_OK and no geometry, while
  // ExtendedCylinder on the same TTRS gives E_FAIL.
  if (row->RequiredClass && iPreparation.Class != *row->RequiredClass)
    return row->WrongClassIsError ? E_FAIL : S_OK;
  if (row->RequiredType && iPreparation.SurfaceType != *row->RequiredType) return S_OK;
  QEXITTRS* reference = ReferenceOf(iKind, iParameters);
  if (row->NeedsReference && !reference) return S_OK;

  Geometry built;
  bool computable = false;
  HRESULT result = S_OK;
  const int searched = SearchOf(*row, iPreparation.SurfaceType);
  switch (row->Build) {
    case Construction::Centre: {
      QEXMathPoint centre;
      result = ComputeCentrePoint(iPreparation.Elements, searched, centre);
      built.Point = centre;
      computable = SUCCEEDED(result);
      break;
    }
    case Construction::Axis:
    case Construction::CentreAndAxis:
    case Construction::CentreAxisAndExtentPoints: {
      // The centre is found before the axis, and a failure there skips the axis and the extent
      // points. The partly filled geometry is harmless because it is dropped at the end.
      if (row->Build != Construction::Axis) {
        QEXMathPoint centre;
        result = ComputeCentrePoint(iPreparation.Elements, searched, centre);
        built.Point = centre;
      }
      QEXMathLine axis;
      double least = 0.0;
      double greatest = 0.0;
      if (SUCCEEDED(result)) result = ComputeAxisLine(iPreparation, searched, axis, least, greatest);
      built.Line = axis;
      // The extent takes the first two places in the values. When extent points are wanted they
      // follow it, making 2 + 4 = 6 values.
      built.Values = {least, greatest};
      QEXMathPoint corners[4];
      if (SUCCEEDED(result) && row->Build == Construction::CentreAxisAndExtentPoints) {
        result = GetExtentPoints(corners);
        built.Values.insert(built.Values.end(), std::begin(corners), std::end(corners));
      }
      computable = SUCCEEDED(result);
      break;
    }
    case Construction::IntersectingPoint: {
      QEXMathPoint point;
      PlaneRange unused;
      // The null arguments are the outputs of the angle plane, which is not wanted here. The
      // computable flag comes from the routine itself, so a successful call can still mean "no".
      result = ComputePointOrAnglePlane(iPreparation, nullptr, nullptr, nullptr, &computable, &point, unused);
      built.Point = point;
      break;
    }
    case Construction::IntersectingAxis: {
      QEXMathLine axis;
      double least = 0.0;
      double greatest = 0.0;
      result = ComputeAxisOrMedianPlane(iPreparation, &computable, &axis, nullptr, nullptr, &least, &greatest,
                                        nullptr, nullptr);
      built.Line = axis;
      built.Values = {least, greatest};
      break;
    }
    case Construction::PassingPlane:
    case Construction::MedianPlane:
    case Construction::AnglePlane: {
      QEXMathPlane plane;
      PlaneRange range;
      if (row->Build == Construction::PassingPlane) {
        result = ComputePassingPlane(iPreparation.Sorted, computable, plane, range);
      } else if (row->Build == Construction::MedianPlane) {
        // The same routine as for IntersectingAxis, with the axis outputs null and the plane
        // outputs given. All four bounds are requested, against two for the axis.
        result = ComputeAxisOrMedianPlane(iPreparation, nullptr, nullptr, &computable, &plane, &range.UMin,
                                          &range.UMax, &range.VMin, &range.VMax);
      } else {
        // The angle in degrees: item 1 of the parameters when they are given, else 0.
        double angle = 0.0;
        // Parameters that are given but empty, or whose first item is null, are an error; only
        // their complete absence selects the default angle.
        if (iParameters) {
          if (iParameters->IsEmpty() || !(*iParameters)[1]) return E_FAIL;
          angle = *static_cast<const double*>((*iParameters)[1]);
        }
        // The count is taken after duplicates were removed: three collected lines of which two
        // coincide count as two and take the two-line construction.
        if (iPreparation.Sorted.Lines.size() == 2)
          result = ComputeAnglePlaneFromTwoLines(iPreparation, computable, &angle, &plane, range);
        else
          result =
              ComputePointOrAnglePlane(iPreparation, &computable, &angle, &plane, nullptr, nullptr, range);
      }
      built.Plane = plane;
      // The bounds are listed as U minimum, U maximum, V minimum, V maximum for all three plane
      // kinds, so a reader of the values need not tell these kinds apart.
      built.Values = {range.UMin, range.UMax, range.VMin, range.VMax};
      break;
    }
    case Construction::CirclingCylinder:
    case Construction::RefCirclingCylinder: {
      QEXMathPoint centre;
      double radius = 0.0;
      if (row->Build == Construction::CirclingCylinder)
        result = ComputeCirclingCylinder(iPreparation, computable, centre, radius);
      else
        result = ComputeRefCirclingCylinder(iPreparation, reference, computable, centre, radius);
      built.Point = centre;
      if (SUCCEEDED(result) && computable) {
        QEXMathPoint foot1;
        QEXMathPoint foot2;
        double least = 0.0;
        double greatest = 0.0;
        // Returns directly and so bypasses the handling of failures after the switch, which would
        // leave the geometry empty and the flag false.
        if (FAILED(GetExtentFeet(foot1, foot2, least, greatest))) return Flagged(std::move(built), oGeometry);
        // Five values in a fixed order: the two ends of the extent, the radius, then the two feet.
        // The centre travels separately as the point.
        built.Values = {least, greatest, radius, foot1, foot2};
      }
      break;
    }
    case Construction::ExtendedCylinder: {
      QEXMathPoint origin;
      double radius = 0.0;
      QEXMathDirection direction;
      result = ComputeExtendedCylinder(reference, computable, origin, radius, direction);
      built.Point = origin;
      if (SUCCEEDED(result) && computable) {
        QEXMathPoint foot1;
        QEXMathPoint foot2;
        double least = 0.0;
        double greatest = 0.0;
        // The feet are computed because the call supplies them together with the extent, but for
        // this kind just the extent is kept.
        if (FAILED(GetExtentFeet(foot1, foot2, least, greatest))) return Flagged(std::move(built), oGeometry);
        // The direction is stored as a point with the same three coordinates, so the fourth value
        // must be read as a vector and not as a position.
        built.Values = {least, greatest, radius, QEXMathPoint{direction.X, direction.Y, direction.Z}};
      }
      break;
    }
    case Construction::IntersectingCircle:
      // This routine receives the whole geometry and fills it itself, so the parts it sets are not
      // listed here. Its success alone decides whether the kind is computable.
      result = ComputeIntersectingCircle(iPreparation, built);
      computable = SUCCEEDED(result);
      break;
    case Construction::Reported:
      computable = true;
      break;
  }
  // The row decides what a failed construction means. A failed centre search for ConePoint becomes
  // S_OK without geometry, while a failed PassingPlane becomes E_FAIL, even if the routine had
  // already set its flag to true.
  if (FAILED(result)) return row->OnFailure == Failure::Error ? E_FAIL : S_OK;
  if (computable) oGeometry = std::move(built);
  return S_OK;
}

// The two lists run in parallel: the flag of a kind sits at the same position, counted from 1,
// hence the test for equal sizes. The flags are changed in place through the pointers held in the
// list.
HRESULT QEXETPSTTRSProperties::FilterKinds(QEXRawCollint* iKinds, QEXRawCollPV* ioFlags) {
  if (!iKinds || !ioFlags || iKinds->Size() != ioFlags->Size()) return E_FAIL;
  const auto flagOf = [&](Kind iKind) -> bool* {
    const int position = iKinds->Locate(static_cast<int>(iKind));
    return position == 0 ? nullptr : static_cast<bool*>((*ioFlags)[position]);
  };
  // The list must contain RevolutionAxis, otherwise the call fails before any flag is touched.
  if (iKinds->Locate(static_cast<int>(Kind::RevolutionAxis)) == 0) return E_FAIL;
  bool* revolution = flagOf(Kind::RevolutionAxis);
  // The general axis of revolution is not offered beside a more particular one.
  for (const Kind offered : {Kind::CirclePoint, Kind::ConeAxis, Kind::TorusAxis}) {
    // An absent kind or a null flag is passed over. With ConeAxis and RevolutionAxis both true,
    // the first stays true and the second becomes false; with ConeAxis false, RevolutionAxis keeps
    // its value.
    const bool* flag = flagOf(offered);
    if (flag && *flag && revolution) *revolution = false;
  }
  return S_OK;
}

// Public entry to the collection with nothing excluded. The RGEs are appended to whatever the list
// already holds.
HRESULT QEXETPSTTRSProperties::GetElementaryRGEs(QEXListValQEXBaseUnknown_var* ioList) {
  const QEX_var<QEXITTRS> ttrs(&Object());
  if (!ioList || !ttrs) return E_FAIL;
  return CollectElementaryRGEs(ttrs.Get(), *ioList, nullptr);
}

// Walks the TTRS tree depth first and appends one RGE per elementary TTRS. For a composite of B
// and a composite of D and E, with D excluded, the list receives B's RGE and then E's.
HRESULT QEXETPSTTRSProperties::CollectElementaryRGEs(QEXITTRS* iTTRS, QEXListValQEXBaseUnknown_var& ioList,
                                                     QEXITTRS* iExcluded) {
  if (!iTTRS) return E_FAIL;
  QEXListValQEXBaseUnknown_var components;
  if (iTTRS->IsComposite() == QEXTTRSComposition::Composite) {
    if (FAILED(iTTRS->GetComponents(components))) return E_FAIL;
    // Starts as a failure so that a composite with no component that is itself a TTRS is reported
    // as an error instead of as an empty success.
    HRESULT result = E_FAIL;
    for (const QEXBaseUnknown_var& component : components) {
      const QEX_var<QEXITTRS> member(component.Get());
      if (!member) continue;
      result = CollectElementaryRGEs(member.Get(), ioList, iExcluded);
      // The first failing member ends the walk. RGEs appended before it stay in the list, so the
      // list must not be used after a failure.
      if (FAILED(result)) return result;
    }
    return result;
  }
  // An excluded TTRS succeeds without adding anything, so the other members of its composite are
  // still collected. The comparison is reached by elementary TTRSs only, since composites return
  // above.
  if (iExcluded && QEXComCmp(iTTRS, iExcluded)) return S_OK;
  if (FAILED(iTTRS->GetComponents(components)) || components.IsEmpty()) return E_FAIL;
  // Only the first RGE of an elementary TTRS stands for it.
  ioList.Append(components[1]);
  return S_OK;
}

// Appends each RGE to the list for its mathematical type. The lists hold the RGEs themselves, not
// the computed geometry, which is fetched again whenever a position is read.
HRESULT QEXETPSTTRSProperties::SortRGEsByType(const QEXListValQEXBaseUnknown_var& iList,
                                              SortedRGEs& oSorted) {
  for (const QEXBaseUnknown_var& item : iList) {
    QEX_var<QEXIRGE> rge(item.Get());
    if (!rge) return E_FAIL;
    std::unique_ptr<QEXMathRGE> math;
    if (FAILED(rge->GetMathRGE(math)) || !math) return E_FAIL;
    switch (math->GetType()) {
      case QEXMathRGEType::Point:
        oSorted.Points.push_back(rge);
        break;
      case QEXMathRGEType::Line:
      // A line with a point counts as a line, and a plane with a line counts as a plane; the extra
      // element is not entered in a list of its own.
      case QEXMathRGEType::LineWithPoint:
        oSorted.Lines.push_back(rge);
        break;
      case QEXMathRGEType::Plane:
      case QEXMathRGEType::PlaneWithLine:
        oSorted.Planes.push_back(rge);
        break;
      default:
        // Other types are left out without an error. They remain in the unsorted elements, where a
        // search for a cone or a torus can still look for them.
        break;
    }
  }
  return S_OK;
}

// Reduces the points, then the lines, then drops points that a remaining line already covers.
// Points P, P and Q with lines L and L, where Q lies on L, end as P and L. Planes are left as they
// are.
HRESULT QEXETPSTTRSProperties::RemoveDuplicates(SortedRGEs& ioSorted) {
  QEX_TRY(RemoveDuplicatePoints(ioSorted));
  QEX_TRY(RemoveDuplicateLines(ioSorted));
  return RemovePointsOnLines(ioSorted);
}

// Points that are one point within the coordinate tolerance.
HRESULT QEXETPSTTRSProperties::RemoveDuplicatePoints(SortedRGEs& ioSorted) {
  const QEXTolerance& tolerance = QEXGetDefaultTolerance();
  // The earlier element of a pair survives, and later ones are compared with survivors only. With
  // a tolerance of 0.001, points at X = 0, 0.0008 and 0.0016 leave the first and third: the second
  // is removed before it can be compared with the third.
  for (std::size_t first = 0; first < ioSorted.Points.size(); ++first) {
    QEXMathPoint kept;
    QEX_TRY(GetPointOfRGE(ioSorted.Points, static_cast<int>(first) + 1, kept));
    // The index advances only when nothing is erased, because an erase moves the next element into
    // the current place. The size is read again on each pass for the same reason.
    for (std::size_t other = first + 1; other < ioSorted.Points.size();) {
      QEXMathPoint candidate;
      QEX_TRY(GetPointOfRGE(ioSorted.Points, static_cast<int>(other) + 1, candidate));
      // Each coordinate is tested separately, so the tolerance describes a box around the kept
      // point rather than a sphere.
      const bool same = std::abs(kept.X - candidate.X) <= tolerance.Coordinate &&
                        std::abs(kept.Y - candidate.Y) <= tolerance.Coordinate &&
                        std::abs(kept.Z - candidate.Z) <= tolerance.Coordinate;
      if (same)
        ioSorted.Points.erase(ioSorted.Points.begin() + static_cast<std::ptrdiff_t>(other));
      else
        ++other;
    }
  }
  return S_OK;
}

// Lines that coincide.
HRESULT QEXETPSTTRSProperties::RemoveDuplicateLines(SortedRGEs& ioSorted) {
  for (std::size_t first = 0; first < ioSorted.Lines.size(); ++first) {
    QEXMathLine kept;
    QEX_TRY(GetLineOfRGE(ioSorted.Lines, static_cast<int>(first) + 1, kept));
    for (std::size_t other = first + 1; other < ioSorted.Lines.size();) {
      QEXMathLine candidate;
      QEX_TRY(GetLineOfRGE(ioSorted.Lines, static_cast<int>(other) + 1, candidate));
      double parameter = 0.0;
      double otherParameter = 0.0;
      // The distance and both parameters are ignored; the diagnostic alone decides. Parallel lines
      // that are apart are therefore both kept.
      QEXMathLineDiagnostic diagnostic = QEXMathLineDiagnostic::NotParallel;
      kept.DistanceTo(candidate, parameter, otherParameter, diagnostic);
      if (diagnostic == QEXMathLineDiagnostic::Coincident)
        ioSorted.Lines.erase(ioSorted.Lines.begin() + static_cast<std::ptrdiff_t>(other));
      else
        ++other;
    }
  }
  return S_OK;
}

// Points that lie on a kept line.
HRESULT QEXETPSTTRSProperties::RemovePointsOnLines(SortedRGEs& ioSorted) {
  const QEXTolerance& tolerance = QEXGetDefaultTolerance();
  if (tolerance.MustBeValidated()) QEX_TRY(QEXToleranceError(tolerance));
  for (std::size_t line = 0; line < ioSorted.Lines.size(); ++line) {
    QEXMathLine axis;
    QEX_TRY(GetLineOfRGE(ioSorted.Lines, static_cast<int>(line) + 1, axis));
    for (std::size_t point = 0; point < ioSorted.Points.size();) {
      QEXMathPoint candidate;
      QEX_TRY(GetPointOfRGE(ioSorted.Points, static_cast<int>(point) + 1, candidate));
      // Unlike the test between points, this one uses the distance tolerance. A point is compared
      // with each line in turn until one of them removes it.
      if (axis.DistanceTo(candidate) <= tolerance.Distance)
        ioSorted.Points.erase(ioSorted.Points.begin() + static_cast<std::ptrdiff_t>(point));
      else
        ++point;
    }
  }
  return S_OK;
}

namespace {
// The reference element of the RGE at a position from 1 of the list.
HRESULT MathRGEAt(const QEXETPSTTRSProperties::RGEs& iList, int iPosition,
                  std::unique_ptr<QEXMathRGE>& oRGE) {
  // Positions count from 1 to the size, so callers that loop from 0 add 1. The range must be
  // checked before the subtraction below, since position 0 would otherwise wrap to a huge index.
  if (iPosition < 1 || iPosition > static_cast<int>(iList.size())) {
    check::Failure("TPS Abend", QEX_HERE);
    return E_FAIL;
  }
  const QEX_var<QEXIRGE>& rge = iList[static_cast<std::size_t>(iPosition - 1)];
  // A success code with no object is also treated as a failure, so callers may use the pointer
  // without testing it once this function has succeeded.
  if (!rge || FAILED(rge->GetMathRGE(oRGE)) || !oRGE) return E_FAIL;
  return S_OK;
}
}  // namespace

// The reference element lives only for this call; the coordinates are copied into the caller's
// point before it is destroyed. The two functions below work the same way for lines and planes.
HRESULT QEXETPSTTRSProperties::GetPointOfRGE(const RGEs& iList, int iPosition, QEXMathPoint& oPoint) {
  std::unique_ptr<QEXMathRGE> math;
  QEX_TRY(MathRGEAt(iList, iPosition, math));
  return math->GetPoint(oPoint);
}

HRESULT QEXETPSTTRSProperties::GetLineOfRGE(const RGEs& iList, int iPosition, QEXMathLine& oLine) {
  std::unique_ptr<QEXMathRGE> math;
  QEX_TRY(MathRGEAt(iList, iPosition, math));
  // Also serves entries sorted as a line with a point, of which only the line is read.
  return math->GetLine(oLine);
}

HRESULT QEXETPSTTRSProperties::GetPlaneOfRGE(const RGEs& iList, int iPosition, QEXMathPlane& oPlane) {
  std::unique_ptr<QEXMathRGE> math;
  QEX_TRY(MathRGEAt(iList, iPosition, math));
  return math->GetPlane(oPlane);
}
