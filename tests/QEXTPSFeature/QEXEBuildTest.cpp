#include "QEXTPSFeature/QEXPlacementTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXIDrwAssociativePosition.h"
#include "features/QEXAttributes.h"
#include "features/QEXIEarlySpec.h"
#include "tolerancing/QEXIKEBPrincipalFeature.h"
#include "tolerancing/QEXITPSBuildSkip.h"

namespace {
using annotations = QEXTestFixture;
using namespace placement;

constexpr Attribute<int> kStatus{"Status"};

// The status an annotation stores; -1 when it keeps none.
int StoredStatus(const QEX_var<QEXITPS>& iAnnotation) {
  int status = -1;
  QEXAttributes(iAnnotation.Get()).Read(kStatus, status);
  return status;
}

// A tolerance of the type on the TTRS, as its creation writes its type code, with a status bloc.
QEX_var<QEXITPS> Tolerance(AnnotatedBlock& ioPart, const char* iKind, int iType, QEX_var<QEXITTRS> iOn) {
  QEX_var<QEXITPS> tolerance = ioPart.Annotation(iKind);
  QEX_var<QEXIEarlySpec> blocs(tolerance);
  blocs->AddBloc("QEXTPSToleranceData", "TolBloc", 1024, 1, 1);
  blocs->SetInteger(iType, 1);
  tolerance->SetTTRS(ListOf({iOn}).Get());
  return tolerance;
}

constexpr int kFlatness = 6;
constexpr int kCylindricity = 12;

double ZOf(const QEX_var<QEXITPS>& iAnnotation) {
  double z = -1.0;
  EXPECT_EQ(QEXIKEBDrawable_var(iAnnotation.Get())->GetZ(&z), S_OK);
  return z;
}

// Every build stores the annotation's semantic status; one without a status bloc is given one.
TEST_F(annotations, ABuildStoresTheSemanticStatusItComputes) {
  AnnotatedBlock part;
  const QEX_var<QEXITPS> flatness = Tolerance(part, "QEXTPSToleranceWithoutDRF", kFlatness, part.Top);
  const QEX_var<QEXITPS> cylindricity =
      Tolerance(part, "QEXTPSToleranceWithoutDRF", kCylindricity, part.HoleSide);
  QEX_var<QEXIEarlySpec>(cylindricity)->AddBloc("QEXTPSStatusData", "StatusBloc", 1024, 2, 1);
  EXPECT_EQ(StoredStatus(flatness), -1) << "made without a status bloc";

  for (const QEX_var<QEXITPS>& tolerance : {flatness, cylindricity})
    ASSERT_EQ(QEXISpecObject_var(tolerance)->Update(), S_OK);
  EXPECT_EQ(StoredStatus(flatness), 1);
  EXPECT_EQ(StoredStatus(cylindricity), 1);

  // The hole goes: its TTRS loses its face, and the next update says so.
  part.Author.Remove(part.Hole);
  ASSERT_EQ(QEXISpecObject_var(part.HoleSide)->Update(), S_OK);
  ASSERT_EQ(QEXISpecObject_var(cylindricity)->Update(), S_OK);
  EXPECT_EQ(StoredStatus(cylindricity), 2);
  EXPECT_EQ(StoredStatus(flatness), 1);
}

// A skip flag raised outside makes the next build do nothing, and is consumed.
TEST_F(annotations, ABuildAskedToSkipDoesNothingOnce) {
  AnnotatedBlock part;
  const QEX_var<QEXITPS> flatness = Tolerance(part, "QEXTPSToleranceWithoutDRF", kFlatness, part.Top);
  const QEX_var<QEXITPSBuildSkip> skip(flatness);
  ASSERT_TRUE(skip);
  ASSERT_EQ(skip->SetSkip(true), S_OK);
  ASSERT_EQ(QEXISpecObject_var(flatness)->Update(), S_OK);
  EXPECT_EQ(StoredStatus(flatness), -1) << "not built";
  bool raised = true;
  ASSERT_EQ(skip->GetSkip(raised), S_OK);
  EXPECT_FALSE(raised);

  QEXISpecObject_var(flatness)->SetUpToDateState(false);
  ASSERT_EQ(QEXISpecObject_var(flatness)->Update(), S_OK);
  EXPECT_EQ(StoredStatus(flatness), 1);
}

// The members of a group are given their status with their principal's build.
TEST_F(annotations, APrincipalsBuildStoresTheStatusOfItsGroup) {
  AnnotatedBlock part;
  const QEX_var<QEXITPS> cylindricity =
      Tolerance(part, "QEXTPSToleranceWithoutDRF", kCylindricity, part.HoleSide);
  const QEX_var<QEXITPS> note = part.Annotation("QEXTPSFlagNote");
  const QEX_var<QEXITPS> other = part.Annotation("QEXTPSNonSemanticGDT");
  QEXListValQEXBaseUnknown_var members;
  members.Append(QEXBaseUnknown_var(note.Get()));
  members.Append(QEXBaseUnknown_var(other.Get()));
  ASSERT_EQ(QEXIKEBPrincipalFeature_var(cylindricity)->SetComplementaryFeatures(members), S_OK);

  part.Author.Remove(part.Hole);
  ASSERT_EQ(QEXISpecObject_var(part.HoleSide)->Update(), S_OK);
  ASSERT_EQ(QEXISpecObject_var(cylindricity)->Update(), S_OK);
  EXPECT_EQ(StoredStatus(cylindricity), 2);
  EXPECT_EQ(StoredStatus(note), 2) << "it stands on its principal's TTRS";
  EXPECT_EQ(StoredStatus(other), 2);
}

// A tolerance drawn in a view 10 mm below the face its leader is anchored on builds to Z 10, and
// follows the face when the block grows.
TEST_F(annotations, ABuildPlacesTheAnnotationAtTheHeightOfItsAnchor) {
  PlacedBlock part;
  QEXISpecObject_var element;
  const QEX_var<QEXITPS> tolerance = part.Drawn(part.Projection(TopViewAt(10)), {60, 40}, element);
  const QEXIDrwLeader_var leader = PlacedBlock::Leader(element, {40, 30}, part.Top.Get());
  ASSERT_EQ(QEXISpecObject_var(tolerance)->Update(), S_OK);
  EXPECT_NEAR(ZOf(tolerance), 10.0, 1e-9);
  EXPECT_EQ(StoredStatus(tolerance), 1);

  part.Author.SetSize(part.Block, "Height", 25);
  ASSERT_EQ(QEXISpecObject_var(part.Top)->Update(), S_OK);
  QEXISpecObject_var(tolerance)->SetUpToDateState(false);
  ASSERT_EQ(QEXISpecObject_var(tolerance)->Update(), S_OK);
  EXPECT_NEAR(ZOf(tolerance), 15.0, 1e-9);
}

// In a section view the annotation stays on or behind the cut; a section cut shows its plane alone.
TEST_F(annotations, ABuildKeepsAnAnnotationOfASectionOnItsSide) {
  const struct {
    QEXDrwViewType Type;
    double ViewZ;
    double Expected;
  } cases[] = {{QEXDrwViewType::SectionView, 10, 0.0},
               {QEXDrwViewType::SectionView, 30, -10.0},
               {QEXDrwViewType::SectionCut, 10, 0.0},
               {QEXDrwViewType::Projection, 30, -10.0}};
  for (const auto& test : cases) {
    PlacedBlock part;
    QEXISpecObject_var element;
    const QEX_var<QEXITPS> tolerance =
        part.Drawn(part.DraftingView(test.Type, TopViewAt(test.ViewZ)), {60, 40}, element);
    PlacedBlock::Leader(element, {40, 30}, part.Top.Get());
    ASSERT_EQ(QEXIKEBDrawable_var(tolerance.Get())->SetZ(5.0), S_OK);
    ASSERT_EQ(QEXISpecObject_var(tolerance)->Update(), S_OK);
    EXPECT_NEAR(ZOf(tolerance), test.Expected, 1e-9) << static_cast<int>(test.Type) << " at " << test.ViewZ;
  }
}
}  // namespace

namespace {
// The build anchors leaders anew before it judges them: one dragged 0.25 mm off the face it is
// attached to is brought back onto it, and the annotation is valid.
TEST_F(annotations, ABuildBringsItsLeadersBackOntoTheirFace) {
  PlacedBlock part;
  QEXISpecObject_var element;
  const QEX_var<QEXITPS> tolerance = part.Drawn(part.Projection(kFrontView), {10, 40}, element);
  const QEXIDrwLeader_var leader = PlacedBlock::Leader(element, {40, 30}, part.Top.Get());
  QEXIDrwAssociativePosition_var position;
  ASSERT_EQ(leader->GetAssociativePosition(position.Out()), S_OK);
  ASSERT_EQ(position->SetPoint({40, 20.25}, false), S_OK);
  ASSERT_EQ(QEXISpecObject_var(tolerance)->Update(), S_OK);
  QEXMathPoint2D end;
  ASSERT_EQ(position->GetPoint(end), S_OK);
  EXPECT_NEAR(end.Y, 20.0, 1e-6) << "on the top face, seen edge on";
  EXPECT_EQ(StoredStatus(tolerance), 1);
}
}  // namespace
