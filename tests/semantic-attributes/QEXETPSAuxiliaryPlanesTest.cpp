/*
 * Exercises the planes that qualify a position tolerance on a hole: orientation, intersection and
 * collection, along with the tangent-plane modifier. A plane is given a kind, then a datum and,
 * for an angled orientation plane, an angle; that last step makes a constructed plane and a basic
 * dimension, which the tests read back through the indicator interface. The tests then check the
 * geometry, the text of the tolerance frame after an update, and what is kept, replaced or deleted
 * when a setting changes. Helpers build the part, measure the angle plane and tell whether a
 * feature is gone.
 */
#include <numbers>
#include <string>
#include <vector>

#include "QEXRepresentationStringsTesting.h"
#include "QEXSemanticPartTesting.h"
#include "QEXTPSGeometry/QEXConstructedTesting.h"
#include "QEXTestFixture.h"
#include "features/QEXAttributes.h"
#include "knowledge/QEXCkeGlobalFunctions.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXICkeParmRange.h"
#include "knowledge/QEXIParmTolerance.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXITPSAdvDim.h"
#include "tolerancing/QEXITPSAssociatedBasicDim.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSGeometry.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSTextContent.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "tolerancing/semantic/QEXITPSCollectionPlane.h"
#include "tolerancing/semantic/QEXITPSDirectionFeature.h"
#include "tolerancing/semantic/QEXITPSIntersectionPlane.h"
#include "tolerancing/semantic/QEXITPSOrientationPlane.h"
#include "tolerancing/semantic/QEXITPSTangentPlane.h"
#include "tolerancing/semantic/QEXITPSToleranceAuxFeatIndicator.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXITTRSWorkModeStatus.h"

namespace {
using auxiliaryPlanes = QEXTestFixture;

constexpr int kPosition = 9;
// Serves two purposes: its value tells the kind of a constructed geometry, and its absence helps
// IsGone tell that the feature was deleted.
const Attribute<int> kGeomType{"GeomType"};

// A position on the hole, with the plane blocs its commands add, and datum A on the front face, which
// the hole runs along.
struct PlanedPosition : SemanticPart {
  // Position and DatumA are set by their member initialisers, which run after the base class is
  // built and before this body, so Position already exists here although it is declared further
  // down.
  explicit PlanedPosition(const QEXMathAxis& iPlacement = {}) : SemanticPart("ISO", 5, iPlacement) {
    QEX_var<QEXITPSSet> set;
    Position->GetSet(set.Out());
    const QEXITPSFactoryServices_var services(set);
    // The plane setters need these blocs on the tolerance: on one made without them, setting an
    // orientation plane fails with E_FAIL.
    services->AddOrientationPlaneBloc(Position.Get());
    services->AddIntersectionPlaneBloc(Position.Get());
    services->AddCollectionPlaneBloc(Position.Get());
  }
  // Returns 0 both for an empty list and for a list that can't be read, so a zero alone does not
  // prove that the tolerance answered.
  int BasicDimensionCount() const {
    QEXITPSList* dimensions = nullptr;
    const QEXITPSAssociatedBasicDim_var associated(Position);
    if (!associated || FAILED(associated->GetBasicDimensions(&dimensions)) || !dimensions) return 0;
    const int count = dimensions->GetCount();
    // The getter hands out the list with a reference that the caller has to release, and the count
    // is read before that.
    dimensions->Release();
    return count;
  }

  // Members are initialised in the order they are declared, so the tolerance is made before the
  // datum. Both use Annotations and the solids of the base class, which are ready by then.
  QEX_var<QEXITPS> Position =
      Annotations.ToleranceWithDRF(kPosition, Face(Hole, "Side"), 0.1, {70, 20}, {13, 20});
  QEX_var<QEXITPS> DatumA = Annotations.Datum(Face(Block, "Front"), L"A", {70, -10}, {30, 0});
};

// Angle parameters hold radians, so 30 degrees goes in as 30 * pi / 180, about 0.5236.
QEXICkeParm_var Degrees(double iDegrees) {
  return QEXCkeGlobalFunctions::GetVolatileFactory()->CreateAngle("Angle",
                                                                  iDegrees * std::numbers::pi / 180.0);
}

std::wstring ContentOf(const QEX_var<QEXITPS>& iTolerance) {
  QEXUnicodeString text;
  EXPECT_EQ(QEX_var<QEXITPSTextContent>(iTolerance)->GetContent(text), S_OK);
  return text.Wide();
}

// The angle plane and the basic dimension of an orientation plane set to an angle to datum A.
struct AngledPlane {
  QEXITPSGeometry_var Geometry;
  QEXITPSBasicDim_var Dimension;
};
// Call it only after an angle has been set, since both getters are expected to succeed. The checks
// are EXPECT because a fatal ASSERT can't be used in a function that returns a value; callers test
// the handles themselves.
AngledPlane AngledOf(const PlanedPosition& iPart) {
  const QEXITPSToleranceAuxFeatIndicator_var indicators(iPart.Position);
  AngledPlane angled;
  EXPECT_EQ(indicators->GetOrientationPlaneAngleCG(angled.Geometry), S_OK);
  EXPECT_EQ(indicators->GetOrientationPlaneAngleTED(angled.Dimension), S_OK);
  return angled;
}

// The first TTRS of an annotation or a constructed geometry.
QEX_var<QEXITTRS> FirstTTRSOfObject(IUnknown* iObject) {
  // Tries the object as an annotation first and as a constructed geometry second. The result stays
  // null when it is neither or when its list is empty.
  QEX_var<QEXITTRSList> list;
  QEX_var<QEXITTRS> first;
  if (const QEX_var<QEXITPS> annotation(iObject); annotation)
    annotation->GetTTRS(list.Out());
  else if (const QEXITPSGeometry_var geometry(iObject); geometry)
    geometry->GetTTRS(list.Out());
  // This list counts from 0, unlike the value list in ExpectAngled, whose first element is 1.
  if (list && list->GetCount() > 0) list->GetItem(0, first.Out());
  return first;
}

// The angle plane holds the hole's axis and turns from datum A's face, the front face (normal to Y),
// by the angle; its basic dimension is an angle between the plane and that face.
void ExpectAngled(const PlanedPosition& iPart, const AngledPlane& iAngled, double iDegrees) {
  const QEX_var<QEXITPSPlane> built(iAngled.Geometry);
  ASSERT_TRUE(built);
  const QEXMathPoint origin = PointOf(built.Get(), &QEXITPSPlane::GetPosition);
  const QEXMathPoint leftDown = PointOf(built.Get(), &QEXITPSPlane::GetLeftDownPoint);
  const QEXMathPoint leftUp = PointOf(built.Get(), &QEXITPSPlane::GetLeftUpPoint);
  const QEXMathPoint rightDown = PointOf(built.Get(), &QEXITPSPlane::GetRightDownPoint);
  // Two edges that meet at the lower left corner span the plane, and their cross product is its
  // normal. Its sign depends on the order of the corners, so the checks below hold for either
  // direction.
  const QEXMathDirection normal((rightDown - leftDown).Cross(leftDown - leftUp));
  EXPECT_NEAR(normal.Dot(iPart.Along({0, 0, 1})), 0.0, 1.0e-6) << "along the axis";
  // The point (10, 20, 0) lies on the hole's axis. Its offset from the plane's origin has no part
  // along the normal only if the point is in the plane; with the direction check above, the whole
  // axis is.
  EXPECT_NEAR(normal.Dot(iPart.At({10, 20, 0}) - origin), 0.0, 1.0e-6) << "through the axis";
  // The angle between two planes is the angle between their normals, so the dot product has to be
  // the cosine: about 0.866 for 30 degrees, 0.707 for 45 and 0.5 for 60. The absolute value
  // accepts a normal that points either way.
  EXPECT_NEAR(std::abs(normal.Dot(iPart.Along({0, 1, 0}))), std::cos(iDegrees * std::numbers::pi / 180.0),
              1.0e-6)
      << "turned from the front face";

  ASSERT_TRUE(iAngled.Dimension);
  int kind = 0;
  ASSERT_EQ(QEXITPSAdvDim_var(iAngled.Dimension)->GetDimensionType(&kind), S_OK);
  EXPECT_EQ(kind, 2) << "an angular dimension";
  QEXListValQEXBaseUnknown_var between;
  // The order of the components is part of the check: the constructed plane comes first and the
  // datum second.
  ASSERT_EQ(FirstTTRSOfObject(iAngled.Dimension.Get())->GetComponents(between), S_OK);
  ASSERT_EQ(between.Size(), 2);
  EXPECT_TRUE(QEXComCmp(between[1].Get(), FirstTTRSOfObject(iAngled.Geometry.Get()).Get())) << "the plane";
  EXPECT_TRUE(QEXComCmp(between[2].Get(), FirstTTRSOfObject(iPart.DatumA.Get()).Get())) << "datum A";
}

// Looks for one attribute of a constructed geometry and one of a dimension, so that a single
// helper serves both. The answer means deleted only for a feature that declared one of the two
// while it existed; any other feature would count as gone.
bool IsGone(IUnknown* iFeature) {
  return !QEXAttributes(QEXISpecObject_var(iFeature).Get()).Declares(kGeomType) &&
         !QEXAttributes(QEXISpecObject_var(iFeature).Get()).Declares(Attribute<int>("DimensionType"));
}
}  // namespace

// An orientation plane at 30 degrees to datum A gets its constructed angle plane and the basic
// dimension that shows the angle; setting it again changes nothing, and clearing the plane deletes
// both.
TEST_F(auxiliaryPlanes, AnAngledOrientationPlaneMakesAndDeletesItsGeometry) {
  PlanedPosition part;
  const QEXITPSOrientationPlane_var plane(part.Position);
  ASSERT_TRUE(plane);
  const QEXICkeParm_var angle = Degrees(30);
  // The same parameter is refused twice and accepted once the kind and the datum are set, so the
  // order kind, datum, angle is what decides, not the parameter.
  EXPECT_EQ(plane->SetOrientationPlaneAngle(angle), E_FAIL) << "no angularity plane yet";
  ASSERT_EQ(plane->SetOrientationPlane(&IID_QEXITPSAngularity), S_OK);
  EXPECT_EQ(plane->SetOrientationPlaneAngle(angle), E_FAIL) << "no datum yet";
  ASSERT_EQ(plane->SetOrientationPlaneDatum(QEXBaseUnknown_var(part.DatumA.Get())), S_OK);
  // Kind and datum are in place by now, so only the parameter's type can be at fault, and the code
  // differs from the E_FAIL of a missing step.
  EXPECT_EQ(plane->SetOrientationPlaneAngle(
                QEXCkeGlobalFunctions::GetVolatileFactory()->CreateLength("Length", 0.01)),
            E_INVALIDARG);
  ASSERT_EQ(plane->SetOrientationPlaneAngle(angle), S_OK);

  const QEXITPSToleranceAuxFeatIndicator_var indicators(part.Position);
  QEXITPSGeometry_var geometry;
  // No update has run since the angle was set, so the setter itself must have made the plane and
  // its dimension.
  ASSERT_EQ(indicators->GetOrientationPlaneAngleCG(geometry), S_OK);
  ASSERT_TRUE(geometry);
  int geomType = 0;
  QEXAttributes(QEXISpecObject_var(geometry).Get()).Read(kGeomType, geomType);
  EXPECT_EQ(geomType, static_cast<int>(QEXGeomType::AnglePlane));
  QEXITPSBasicDim_var dimension;
  ASSERT_EQ(indicators->GetOrientationPlaneAngleTED(dimension), S_OK);
  ASSERT_TRUE(dimension);
  EXPECT_EQ(part.BasicDimensionCount(), 1) << "the tolerance lists the angle's dimension";
  QEXICkeParm_var read;
  ASSERT_EQ(plane->GetOrientationPlaneAngle(read), S_OK);
  double radians = 0;
  read->GetRealValue(radians);
  EXPECT_NEAR(radians, std::numbers::pi / 6.0, 1.0e-12);

  // This is a new parameter object with an equal value, so angles are compared by value and not by
  // identity. S_FALSE still passes SUCCEEDED; a caller that needs to know whether anything changed
  // has to compare with S_OK.
  EXPECT_EQ(plane->SetOrientationPlaneAngle(Degrees(30)), S_FALSE) << "the angle the plane has";
  QEXITPSBasicDim_var kept;
  indicators->GetOrientationPlaneAngleTED(kept);
  EXPECT_TRUE(QEXComCmp(kept.Get(), dimension.Get()));

  // Clearing the kind is enough to drop the datum, the angle plane and the dimension; none of them
  // is cleared by a call of its own.
  ASSERT_EQ(plane->SetOrientationPlane(nullptr), S_OK);
  // Starts as a non-null kind so that the null read afterwards proves the getter wrote it, even
  // though it returns S_FALSE.
  const QEXIID* kind = &IID_QEXITPSParallelism;
  EXPECT_EQ(plane->GetOrientationPlane(&kind), S_FALSE);
  EXPECT_EQ(kind, nullptr);
  QEXITPSDatumSimple_var datum;
  EXPECT_EQ(plane->GetOrientationPlaneDatum(datum), E_FAIL) << "no plane, no datum";
  EXPECT_TRUE(IsGone(geometry.Get()));
  EXPECT_TRUE(IsGone(dimension.Get()));
  // The deleted dimension must also leave the tolerance's list, or the tolerance would go on
  // referring to it.
  EXPECT_EQ(part.BasicDimensionCount(), 0);
  EXPECT_EQ(indicators->GetOrientationPlaneAngleCG(geometry), E_FAIL);
}

// The frame shows each plane the tolerance names as an indicator frame after its first row, in the
// order the standard draws them: intersection, orientation, collection; each its kind's symbol and its
// datum's label, as they stand at the update. The value's compartments and the content keep theirs.
TEST_F(auxiliaryPlanes, TheFrameShowsEachPlaneAsAnIndicatorFrame) {
  PlanedPosition part;
  const QEX_var<QEXITPS> datumB =
      part.Annotations.Datum(part.Face(part.Block, "Left"), L"B", {-10, 20}, {0, 20});
  part.Annotations.ReferenceFrame(part.Position, L"A", L"", L"");
  part.Annotations.Update();
  // Kept as the baseline: once all planes are cleared at the end, the frame has to read exactly
  // like this again.
  const std::vector<std::string> bare = Strings(part.Position);
  ASSERT_EQ(bare, std::vector<std::string>{"[⌖|⌀0.1|A]"});
  const std::wstring content = ContentOf(part.Position);

  const QEXITPSOrientationPlane_var orientation(part.Position);
  const QEXITPSIntersectionPlane_var intersection(part.Position);
  const QEXITPSCollectionPlane_var collection(part.Position);
  // The planes are set in the reverse of the order in which they are drawn, so the expected text
  // can't come from the order of the calls.
  ASSERT_EQ(collection->SetCollectionPlane(&IID_QEXITPSSymmetry), S_OK);
  ASSERT_EQ(collection->SetCollectionPlaneDatum(QEXBaseUnknown_var(datumB.Get())), S_OK);
  ASSERT_EQ(orientation->SetOrientationPlane(&IID_QEXITPSPerpendicularity), S_OK);
  ASSERT_EQ(orientation->SetOrientationPlaneDatum(QEXBaseUnknown_var(datumB.Get())), S_OK);
  ASSERT_EQ(intersection->SetIntersectionPlane(&IID_QEXITPSParallelism), S_OK);
  ASSERT_EQ(intersection->SetIntersectionPlaneDatum(QEXBaseUnknown_var(part.DatumA.Get())), S_OK);
  // The second pass shows that an update rebuilds the indicators rather than adding them to those
  // already there.
  for (int update = 0; update < 2; ++update) {
    part.Annotations.Update();
    // After the value's row come the intersection plane, parallel to A, the orientation plane,
    // perpendicular to B, and the collection plane, symmetric to B. The marks around the brackets
    // tell the three apart: an opening one only, a pair, and a leading O.
    EXPECT_EQ(Strings(part.Position), std::vector<std::string>{"[⌖|⌀0.1|A]<[∥|A]<[⟂|B]>O[⌯|B]"});
  }
  EXPECT_EQ(ContentOf(part.Position), content) << "the content has no field for them";

  // Orientation and collection plane both refer to this datum, so one new label has to show up in
  // both indicators.
  ASSERT_EQ(QEXITPSDatumSimple_var(datumB)->SetLabel(L"D"), S_OK);
  // Only the kind is changed and the datum is not set again, yet the indicator reads D: a change
  // from one kind to another keeps the datum, while clearing the kind drops it. Angularity is
  // shown here without an angle having been set.
  ASSERT_EQ(orientation->SetOrientationPlane(&IID_QEXITPSAngularity), S_OK);
  ASSERT_EQ(intersection->SetIntersectionPlane(nullptr), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(part.Position), std::vector<std::string>{"[⌖|⌀0.1|A]<[∠|D]>O[⌯|D]"});

  ASSERT_EQ(orientation->SetOrientationPlane(nullptr), S_OK);
  ASSERT_EQ(collection->SetCollectionPlane(nullptr), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(part.Position), bare);
}

// Each plane takes the kinds of its table; the collection plane and the direction feature keep their
// reserved operations.
TEST_F(auxiliaryPlanes, EachPlaneTakesTheKindsOfItsTable) {
  PlanedPosition part;
  const QEXITPSOrientationPlane_var orientation(part.Position);
  const QEXITPSIntersectionPlane_var intersection(part.Position);
  const QEXITPSCollectionPlane_var collection(part.Position);
  // Symmetry is refused here but accepted by the intersection plane next and by the collection
  // plane in the frame test, so each plane checks against its own set of kinds.
  EXPECT_EQ(orientation->SetOrientationPlane(&IID_QEXITPSSymmetry), E_FAIL);
  ASSERT_EQ(intersection->SetIntersectionPlane(&IID_QEXITPSSymmetry), S_OK);
  const QEXITPSToleranceAuxFeatIndicator_var indicators(part.Position);
  int code = 0;
  indicators->GetIntersectionPlaneEnum(&code);
  EXPECT_EQ(code, 3);
  const QEXIID* kind = nullptr;
  EXPECT_EQ(intersection->GetIntersectionPlane(&kind), S_OK);
  EXPECT_EQ(*kind, IID_QEXITPSSymmetry);
  EXPECT_EQ(intersection->GetIntersectionPlane(nullptr), E_INVALIDARG);
  // The indicator interface stores the raw code without checking it against the kinds, so the kind
  // getter has to cope with a number that names none. It then returns S_OK with a null kind, and a
  // caller must test the pointer before dereferencing it.
  ASSERT_EQ(indicators->SetIntersectionPlaneEnum(7), S_OK);
  EXPECT_EQ(intersection->GetIntersectionPlane(&kind), S_OK);
  EXPECT_EQ(kind, nullptr) << "a code of no kind";

  ASSERT_EQ(collection->SetCollectionPlane(&IID_QEXITPSPerpendicularity), S_OK);
  ASSERT_EQ(collection->SetCollectionPlaneDatum(QEXBaseUnknown_var(part.DatumA.Get())), S_OK);
  // Clearing the kind resets the stored code to 0 and removes the datum as well, though only the
  // kind was passed.
  ASSERT_EQ(collection->SetCollectionPlane(nullptr), S_OK);
  indicators->GetCollectionPlaneEnum(&code);
  EXPECT_EQ(code, 0);
  QEXITPSDatumSimple_var datum;
  EXPECT_EQ(collection->GetCollectionPlaneDatum(datum), E_FAIL) << "its datum emptied";
  // The operations the planes leave to the shared base answer E_NOTIMPL, on a tolerance that keeps
  // its indicators.
  for (HRESULT (QEXITPSCollectionPlane::*operation)() :
       {&QEXITPSCollectionPlane::ReservedSlot5, &QEXITPSCollectionPlane::ReservedSlot6})
    EXPECT_EQ(((*collection).*operation)(), E_NOTIMPL);
  const QEXITPSDirectionFeature_var direction(part.Position);
  ASSERT_TRUE(direction);
  for (HRESULT (QEXITPSDirectionFeature::*operation)() :
       {&QEXITPSDirectionFeature::ReservedSlot1, &QEXITPSDirectionFeature::ReservedSlot2,
        &QEXITPSDirectionFeature::ReservedSlot3, &QEXITPSDirectionFeature::ReservedSlot4,
        &QEXITPSDirectionFeature::ReservedSlot5, &QEXITPSDirectionFeature::ReservedSlot6})
    EXPECT_EQ(((*direction).*operation)(), E_NOTIMPL);

  // A tolerance without the plane data: every plane operation fails.
  const QEX_var<QEXITPS> bare =
      part.Annotations.ToleranceWithDRF(kPosition, part.Face(part.Block, "Top"), 0.1, {70, 20}, {30, 30});
  // The setter is called with a kind that the orientation plane accepts elsewhere, so the failure
  // comes from the missing plane data alone.
  EXPECT_EQ(QEXITPSOrientationPlane_var(bare)->SetOrientationPlane(&IID_QEXITPSAngularity), E_FAIL);
}

// The tangent-plane modifier is offered once the tolerance carries it, as its command writes it.
TEST_F(auxiliaryPlanes, TheTangentPlaneIsOfferedOnceWritten) {
  PlanedPosition part;
  // The handle tests false because the interface is not offered while the attribute is missing.
  EXPECT_FALSE(QEXITPSTangentPlane_var(part.Position)) << "never written";
  QEXAttributes attributes(QEXISpecObject_var(part.Position).Get());
  // Written directly as an attribute, because the interface that could set it is not available
  // until the value is there.
  ASSERT_EQ(attributes.Write(Attribute<int>("TangentPlane"), 1), S_OK);
  const QEXITPSTangentPlane_var tangent(part.Position);
  ASSERT_TRUE(tangent);
  int value = 0;
  EXPECT_EQ(tangent->GetTangentPlane(&value), S_OK);
  EXPECT_EQ(value, 1);
  // 2 is refused, and the reads after it show no trace of it.
  EXPECT_EQ(tangent->SetTangentPlane(2), E_FAIL);
  EXPECT_EQ(tangent->GetTangentPlane(nullptr), E_FAIL);
  ASSERT_EQ(tangent->SetTangentPlane(0), S_OK);
  // The handle obtained earlier goes on working after the value drops to 0, while a new query is
  // refused. Whether the modifier is offered is decided when the handle is made, so holding one
  // does not prove that the tolerance still carries it.
  EXPECT_EQ(tangent->GetTangentPlane(&value), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(QEXITPSTangentPlane_var(part.Position)) << "no longer carried";
}

// The orientation plane's angle plane and basic dimension follow its angle wherever the part stands; a
// new angle keeps a valid dimension and replaces one no longer valid.
TEST_F(auxiliaryPlanes, TheAnglePlaneHoldsTheAxisAtItsAngleToTheDatum) {
  // A fresh part is built for each placement, so no plane or dimension carries over. The trace
  // names the placement by comparing addresses, which works because the loop variable is a
  // reference into kPlacements.
  for (const QEXMathAxis& placement : kPlacements) {
    SCOPED_TRACE(&placement == &kPlacements[0] ? "model axes" : "oblique");
    PlanedPosition part(placement);
    const QEXITPSOrientationPlane_var plane(part.Position);
    ASSERT_EQ(plane->SetOrientationPlane(&IID_QEXITPSAngularity), S_OK);
    ASSERT_EQ(plane->SetOrientationPlaneDatum(QEXBaseUnknown_var(part.DatumA.Get())), S_OK);
    ASSERT_EQ(plane->SetOrientationPlaneAngle(Degrees(30)), S_OK);
    part.Annotations.Update();
    const AngledPlane first = AngledOf(part);
    ASSERT_TRUE(first.Geometry);
    ASSERT_TRUE(first.Dimension);
    ExpectAngled(part, first, 30);

    ASSERT_EQ(plane->SetOrientationPlaneAngle(Degrees(45)), S_OK);
    part.Annotations.Update();
    // The handles are fetched again after the new angle, since an angle change may replace the
    // objects behind them.
    const AngledPlane kept = AngledOf(part);
    EXPECT_TRUE(QEXComCmp(kept.Dimension.Get(), first.Dimension.Get())) << "a valid dimension stays";
    ExpectAngled(part, kept, 45);

    // Its TTRS shown only, the dimension is no longer valid.
    ASSERT_EQ(QEX_var<QEXITTRSWorkModeStatus>(first.Dimension)
                  ->SetWorkMode(static_cast<int>(QEXTTRSWorkMode::Visualisation)),
              S_OK);
    // 60 differs from the 45 already set, so the call does its full work; an equal angle would
    // return S_FALSE and this check would fail.
    ASSERT_EQ(plane->SetOrientationPlaneAngle(Degrees(60)), S_OK);
    part.Annotations.Update();
    const AngledPlane replaced = AngledOf(part);
    ASSERT_TRUE(replaced.Dimension);
    EXPECT_FALSE(QEXComCmp(replaced.Dimension.Get(), first.Dimension.Get())) << "an invalid one is replaced";
    EXPECT_TRUE(IsGone(first.Dimension.Get()));
    // One, not two: the replaced dimension has left the tolerance's list and the new one has
    // joined it.
    EXPECT_EQ(part.BasicDimensionCount(), 1);
    ExpectAngled(part, replaced, 60);
  }
}

// The angle handed out is a copy of the plane's: its tolerance and range come with it, and editing it
// leaves the plane as it is.
TEST_F(auxiliaryPlanes, TheAngleHandedOutIsAWholeCopy) {
  PlanedPosition part;
  const QEXITPSOrientationPlane_var plane(part.Position);
  ASSERT_EQ(plane->SetOrientationPlane(&IID_QEXITPSAngularity), S_OK);
  ASSERT_EQ(plane->SetOrientationPlaneDatum(QEXBaseUnknown_var(part.DatumA.Get())), S_OK);
  ASSERT_EQ(plane->SetOrientationPlaneAngle(Degrees(30)), S_OK);
  QEXISpecObject_var held;
  // Reads the parameter straight from the constructed plane's attribute. The public getter would
  // hand out a copy, and bounds set on that would not reach the plane's own angle.
  ASSERT_EQ(QEXAttributes(AngledOf(part).Geometry.Get()).Read(Attribute<QEXISpecObject_var>("Angle"), held),
            S_OK);
  const QEXICkeParm_var own(held);
  ASSERT_TRUE(own);
  ASSERT_EQ(QEXIParmTolerance_var(own)->SetFirstBound(-0.5), S_OK);
  ASSERT_EQ(QEXIParmTolerance_var(own)->SetSecondBound(1.0), S_OK);
  // The limits of the range are in degrees although the value itself is in radians, as the refused
  // pi / 2 further down shows. The angle held, 30 degrees, lies inside 0 to 90.
  ASSERT_EQ(own->GetRangeAndStep()->SetRange(0, QEXCkeBound::Inclusive, 90, QEXCkeBound::Exclusive), S_OK);
  ASSERT_EQ(own->GetRangeAndStep()->SetStep(5), S_OK);

  QEXICkeParm_var copy;
  ASSERT_EQ(plane->GetOrientationPlaneAngle(copy), S_OK);
  ASSERT_TRUE(copy);
  // A different object with the same name and value; the two must not be one, or the last check of
  // this test would mean nothing.
  EXPECT_FALSE(QEXComCmp(copy.Get(), own.Get()));
  EXPECT_EQ(copy->GetName(), own->GetName());
  double radians = 0;
  ASSERT_EQ(copy->GetRealValue(radians), S_OK);
  EXPECT_NEAR(radians, std::numbers::pi / 6.0, 1.0e-12);
  double first = 0;
  double second = 0;
  ASSERT_EQ(QEXIParmTolerance_var(copy)->GetTolerance(first, second), S_OK);
  EXPECT_DOUBLE_EQ(first, -0.5);
  EXPECT_DOUBLE_EQ(second, 1.0);
  // Starts at -1 because the expected lower limit is 0, and a getter that wrote nothing would
  // otherwise pass unnoticed.
  double lower = -1;
  double upper = -1;
  double step = -1;
  QEXCkeBound lowerKind = QEXCkeBound::None;
  QEXCkeBound upperKind = QEXCkeBound::None;
  const QEXICkeParmRange_var range = copy->GetRangeAndStep();
  ASSERT_TRUE(range);
  ASSERT_EQ(range->GetRange(lower, lowerKind, upper, upperKind), S_OK);
  EXPECT_DOUBLE_EQ(lower, 0.0);
  EXPECT_EQ(lowerKind, QEXCkeBound::Inclusive);
  EXPECT_DOUBLE_EQ(upper, 90.0);
  EXPECT_EQ(upperKind, QEXCkeBound::Exclusive);
  ASSERT_EQ(range->GetStep(step), S_OK);
  EXPECT_DOUBLE_EQ(step, 5.0);
  // pi / 2 is 90 degrees, exactly the upper limit, which is exclusive and so refused. Read as
  // radians, 1.57 would lie well inside 0 to 90 and be accepted.
  EXPECT_EQ(copy->SetRealValue(std::numbers::pi / 2.0), E_INVALIDARG) << "the range came with it";

  // 45 degrees is inside the copied range, so this edit succeeds, and the plane's own angle read
  // next must still be 30 degrees.
  ASSERT_EQ(copy->SetRealValue(std::numbers::pi / 4.0), S_OK);
  ASSERT_EQ(own->GetRealValue(radians), S_OK);
  EXPECT_NEAR(radians, std::numbers::pi / 6.0, 1.0e-12) << "the plane's own angle is untouched";
}
