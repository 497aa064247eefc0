#include <numbers>
#include <string>
#include <vector>

#include "QEXRepresentationStringsTesting.h"
#include "QEXSemanticPartTesting.h"
#include "QEXTestFixture.h"
#include "features/QEXAttributes.h"
#include "knowledge/QEXCkeGlobalFunctions.h"
#include "knowledge/QEXICkeParm.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXITPSAssociatedBasicDim.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSGeometry.h"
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

namespace {
using auxiliaryPlanes = QEXTestFixture;

constexpr int kPosition = 9;
const Attribute<int> kGeomType{"GeomType"};

// A position on the hole, with the plane blocs its commands add, and datum A on the front face, which
// the hole runs along.
struct PlanedPosition : SemanticPart {
  PlanedPosition() {
    QEX_var<QEXITPSSet> set;
    Position->GetSet(set.Out());
    const QEXITPSFactoryServices_var services(set);
    services->AddOrientationPlaneBloc(Position.Get());
    services->AddIntersectionPlaneBloc(Position.Get());
    services->AddCollectionPlaneBloc(Position.Get());
  }
  int BasicDimensionCount() const {
    QEXITPSList* dimensions = nullptr;
    const QEXITPSAssociatedBasicDim_var associated(Position);
    if (!associated || FAILED(associated->GetBasicDimensions(&dimensions)) || !dimensions) return 0;
    const int count = dimensions->GetCount();
    dimensions->Release();
    return count;
  }

  QEX_var<QEXITPS> Position =
      Annotations.ToleranceWithDRF(kPosition, Face(Hole, "Side"), 0.1, {70, 20}, {13, 20});
  QEX_var<QEXITPS> DatumA = Annotations.Datum(Face(Block, "Front"), L"A", {70, -10}, {30, 0});
};

QEXICkeParm_var Degrees(double iDegrees) {
  return QEXCkeGlobalFunctions::GetVolatileFactory()->CreateAngle("Angle",
                                                                  iDegrees * std::numbers::pi / 180.0);
}

std::wstring ContentOf(const QEX_var<QEXITPS>& iTolerance) {
  QEXUnicodeString text;
  EXPECT_EQ(QEX_var<QEXITPSTextContent>(iTolerance)->GetContent(text), S_OK);
  return text.Wide();
}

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
  EXPECT_EQ(plane->SetOrientationPlaneAngle(angle), E_FAIL) << "no angularity plane yet";
  ASSERT_EQ(plane->SetOrientationPlane(&IID_QEXITPSAngularity), S_OK);
  EXPECT_EQ(plane->SetOrientationPlaneAngle(angle), E_FAIL) << "no datum yet";
  ASSERT_EQ(plane->SetOrientationPlaneDatum(QEXBaseUnknown_var(part.DatumA.Get())), S_OK);
  EXPECT_EQ(plane->SetOrientationPlaneAngle(
                QEXCkeGlobalFunctions::GetVolatileFactory()->CreateLength("Length", 0.01)),
            E_INVALIDARG);
  ASSERT_EQ(plane->SetOrientationPlaneAngle(angle), S_OK);

  const QEXITPSToleranceAuxFeatIndicator_var indicators(part.Position);
  QEXITPSGeometry_var geometry;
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

  EXPECT_EQ(plane->SetOrientationPlaneAngle(Degrees(30)), S_FALSE) << "the angle the plane has";
  QEXITPSBasicDim_var kept;
  indicators->GetOrientationPlaneAngleTED(kept);
  EXPECT_TRUE(QEXComCmp(kept.Get(), dimension.Get()));

  ASSERT_EQ(plane->SetOrientationPlane(nullptr), S_OK);
  const QEXIID* kind = &IID_QEXITPSParallelism;
  EXPECT_EQ(plane->GetOrientationPlane(&kind), S_FALSE);
  EXPECT_EQ(kind, nullptr);
  QEXITPSDatumSimple_var datum;
  EXPECT_EQ(plane->GetOrientationPlaneDatum(datum), E_FAIL) << "no plane, no datum";
  EXPECT_TRUE(IsGone(geometry.Get()));
  EXPECT_TRUE(IsGone(dimension.Get()));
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
  const std::vector<std::string> bare = Strings(part.Position);
  ASSERT_EQ(bare, std::vector<std::string>{"[⌖|⌀0.1|A]"});
  const std::wstring content = ContentOf(part.Position);

  const QEXITPSOrientationPlane_var orientation(part.Position);
  const QEXITPSIntersectionPlane_var intersection(part.Position);
  const QEXITPSCollectionPlane_var collection(part.Position);
  ASSERT_EQ(collection->SetCollectionPlane(&IID_QEXITPSSymmetry), S_OK);
  ASSERT_EQ(collection->SetCollectionPlaneDatum(QEXBaseUnknown_var(datumB.Get())), S_OK);
  ASSERT_EQ(orientation->SetOrientationPlane(&IID_QEXITPSPerpendicularity), S_OK);
  ASSERT_EQ(orientation->SetOrientationPlaneDatum(QEXBaseUnknown_var(datumB.Get())), S_OK);
  ASSERT_EQ(intersection->SetIntersectionPlane(&IID_QEXITPSParallelism), S_OK);
  ASSERT_EQ(intersection->SetIntersectionPlaneDatum(QEXBaseUnknown_var(part.DatumA.Get())), S_OK);
  for (int update = 0; update < 2; ++update) {
    part.Annotations.Update();
    EXPECT_EQ(Strings(part.Position), std::vector<std::string>{"[⌖|⌀0.1|A]<[∥|A]<[⟂|B]>O[⌯|B]"});
  }
  EXPECT_EQ(ContentOf(part.Position), content) << "the content has no field for them";

  ASSERT_EQ(QEXITPSDatumSimple_var(datumB)->SetLabel(L"D"), S_OK);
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
  ASSERT_EQ(indicators->SetIntersectionPlaneEnum(7), S_OK);
  EXPECT_EQ(intersection->GetIntersectionPlane(&kind), S_OK);
  EXPECT_EQ(kind, nullptr) << "a code of no kind";

  ASSERT_EQ(collection->SetCollectionPlane(&IID_QEXITPSPerpendicularity), S_OK);
  ASSERT_EQ(collection->SetCollectionPlaneDatum(QEXBaseUnknown_var(part.DatumA.Get())), S_OK);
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
  EXPECT_EQ(QEXITPSOrientationPlane_var(bare)->SetOrientationPlane(&IID_QEXITPSAngularity), E_FAIL);
}

// The tangent-plane modifier is offered once the tolerance carries it, as its command writes it.
TEST_F(auxiliaryPlanes, TheTangentPlaneIsOfferedOnceWritten) {
  PlanedPosition part;
  EXPECT_FALSE(QEXITPSTangentPlane_var(part.Position)) << "never written";
  QEXAttributes attributes(QEXISpecObject_var(part.Position).Get());
  ASSERT_EQ(attributes.Write(Attribute<int>("TangentPlane"), 1), S_OK);
  const QEXITPSTangentPlane_var tangent(part.Position);
  ASSERT_TRUE(tangent);
  int value = 0;
  EXPECT_EQ(tangent->GetTangentPlane(&value), S_OK);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(tangent->SetTangentPlane(2), E_FAIL);
  EXPECT_EQ(tangent->GetTangentPlane(nullptr), E_FAIL);
  ASSERT_EQ(tangent->SetTangentPlane(0), S_OK);
  EXPECT_EQ(tangent->GetTangentPlane(&value), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(QEXITPSTangentPlane_var(part.Position)) << "no longer carried";
}
