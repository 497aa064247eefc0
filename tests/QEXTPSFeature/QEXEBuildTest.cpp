#include <cmath>
#include <string>

#include "QEXTPSFeature/QEXPlacementTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXIAnnEltWith3DLeader.h"
#include "drafting/QEXIDrwAssociativePosition.h"
#include "features/QEXAttributes.h"
#include "features/QEXIEarlySpec.h"
#include "tolerancing/QEXIKEBPrincipalFeature.h"
#include "tolerancing/QEXITPSBuildSkip.h"
#include "ttrs/QEXITTRSAxis.h"
#include "ttrs/QEXITTRSList.h"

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

namespace {
// A 100 x 60 x 20 block turned 30 degrees about the vertical through (10, 20, 0), seen from the front
// (view coordinates (u, v) are the model's (x, z), the view's normal -Y): its right face, at the
// block's length along its first direction, is seen obliquely.
struct TurnedBlock {
  static constexpr double kTurn = 30.0 * 3.14159265358979323846 / 180.0;
  // Where the flatness's leader starts in the view.
  static constexpr QEXMathPoint2D kLeaderFrom{60, 10};

  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  const QEXMathAxis Corner{
      {10, 20, 0}, {std::cos(kTurn), std::sin(kTurn), 0}, {-std::sin(kTurn), std::cos(kTurn), 0}, {0, 0, 1}};
  QEXISpecObject_var Block = Part.Block(100, 60, 20, Corner);
  QEXAnnotationAuthoring Annotations{Part};
  QEX_var<QEXITPSView> View = Annotations.View(QEXDrwViewType::Projection, kFrontView);
  QEXMathPoint2D LeaderStart = kLeaderFrom;

  QEXFaceName Right() const { return QEXPartAuthoring::NameOf(Block, "Right"); }
  // A flatness on the right face, its frame beside the block.
  QEX_var<QEXITPS> Flatness() {
    return Annotations.ToleranceWithoutDRF(kFlatness, Right(), 0.05, {150, 40}, kLeaderFrom);
  }
  // A point of the right face's plane as the block stands, and its normal.
  QEXMathPoint OnRight() const { return Corner.GetOrigin() + Part.Size(Block, "Length") * Normal(); }
  QEXMathVector Normal() const { return Corner.GetFirstDirection(); }
  // Where a leader that starts at that point of the view is anchored: the foot of the point on the
  // right face's plane.
  QEXMathPoint Anchor() const {
    const QEXMathPoint seen{LeaderStart.X, 0, LeaderStart.Y};
    return seen + (OnRight() - seen).Dot(Normal()) * Normal();
  }
};

double HeightAboveFront(const QEXMathPoint& iPoint) {
  return (iPoint - kFrontView.GetOrigin()).Dot(kFrontView.GetNormal());
}

QEXIDrwLeader_var FirstLeader(const QEX_var<QEXITPS>& iAnnotation) {
  QEXIDrwLeader_var leader;
  EXPECT_EQ(QEXIDrwEltWithLeader_var(QEXAnnotationAuthoring::Counterpart(iAnnotation).Get())
                ->GetLeader(1, leader.Out()),
            S_OK);
  return leader;
}

QEX_var<QEXITTRS> FirstTTRS(const QEX_var<QEXITPS>& iAnnotation) {
  QEX_var<QEXITTRSList> list;
  QEX_var<QEXITTRS> first;
  EXPECT_EQ(iAnnotation->GetTTRS(list.Out()), S_OK);
  EXPECT_EQ(list->GetItem(0, first.Out()), S_OK);
  return first;
}

// The point that a position's local coordinates give in the axis system of the TTRS.
QEXMathPoint FromLocal(QEXIDrwAssociativePosition& iPosition, const QEX_var<QEXITTRS>& iTTRS) {
  QEXMathAxis axis;
  EXPECT_EQ(QEX_var<QEXITTRSAxis>(iTTRS)->GetAxis(axis, 0), S_OK);
  double x = 0;
  double y = 0;
  double w = 0;
  const QEXAttributes local(&iPosition);
  EXPECT_EQ(local.Read(Attribute<double>("XLocal"), x), S_OK);
  EXPECT_EQ(local.Read(Attribute<double>("YLocal"), y), S_OK);
  EXPECT_EQ(iPosition.GetLocalHeight(w), S_OK);
  return axis.GetOrigin() + x * axis.GetFirstDirection() + y * axis.GetSecondDirection() +
         w * axis.GetThirdDirection();
}

void ExpectNear(const QEXMathPoint& iActual, const QEXMathPoint& iExpected, const std::string& iWhat) {
  EXPECT_NEAR(iActual.X, iExpected.X, 1e-6) << iWhat;
  EXPECT_NEAR(iActual.Y, iExpected.Y, 1e-6) << iWhat;
  EXPECT_NEAR(iActual.Z, iExpected.Z, 1e-6) << iWhat;
}

// A tolerance on a face seen obliquely stands at the height of its leader's anchor above the view, its
// leader tied to the face's TTRS, to its RGE or to the face itself: the anchor's coordinates in the
// axis system of the TTRS give the anchor back, whatever is brought up to date first. The height
// follows the face when it moves, and when it grows.
TEST_F(annotations, ABuildPlacesTheAnnotationAtItsAnchorInTheAxisOfItsTTRS) {
  enum class Tie { TTRS, RGE, Face };
  for (const Tie tie : {Tie::TTRS, Tie::RGE, Tie::Face}) {
    const std::string what = "tied to its " + std::string(tie == Tie::TTRS  ? "TTRS"
                                                          : tie == Tie::RGE ? "RGE"
                                                                            : "face");
    TurnedBlock block;
    const QEX_var<QEXITPS> flatness = block.Flatness();
    const QEX_var<QEXITTRS> ttrs = FirstTTRS(flatness);
    const QEXIDrwLeader_var leader = FirstLeader(flatness);
    // Tied anew, the leader starts where its anchor is seen in the view.
    if (tie != Tie::TTRS) {
      ASSERT_EQ(leader->GetPoint(1, block.LeaderStart), S_OK);
    }
    if (tie == Tie::RGE) {
      QEXListValQEXBaseUnknown_var rges;
      ASSERT_EQ(ttrs->GetComponents(rges), S_OK);
      ASSERT_EQ(leader->AttachPosition(rges[1].Get()), S_OK);
    } else if (tie == Tie::Face) {
      ASSERT_EQ(leader->AttachPosition(block.Part.Select({{block.Right()}}).Get()), S_OK);
    }
    block.Annotations.Update();
    QEXISpecObject_var(flatness)->SetUpToDateState(false);
    block.Annotations.Update();
    EXPECT_NEAR(ZOf(flatness), HeightAboveFront(block.Anchor()), 1e-6) << what;
    QEXIDrwAssociativePosition_var position;
    ASSERT_EQ(leader->GetAssociativePosition(position.Out()), S_OK);
    ExpectNear(FromLocal(*position, ttrs), block.Anchor(), what);

    const struct {
      const char* Size;
      double Millimetres;
    } edits[] = {{"Length", 120}, {"Width", 80}};
    for (const auto& edit : edits) {
      block.Part.SetSize(block.Block, edit.Size, edit.Millimetres);
      // The drawing follows first, before the TTRS is brought up to date.
      ASSERT_EQ(QEXAnnotationAuthoring::Counterpart(flatness)->Update(), S_OK);
      block.Annotations.Update();
      // Re-anchored on the face where it stands now, wherever the placement slid it along the face.
      QEXMathPoint anchor;
      ASSERT_EQ(position->Get3DPoint(anchor), S_OK);
      const std::string after = what + " after " + edit.Size;
      EXPECT_NEAR((anchor - block.OnRight()).Dot(block.Normal()), 0.0, 1e-6) << after;
      EXPECT_NEAR(ZOf(flatness), HeightAboveFront(anchor), 1e-6) << after;
      ExpectNear(FromLocal(*position, ttrs), anchor, after);
    }
  }
}

// A tolerance whose leaders are all 3D leaders reaches its face in space: its anchor gives it no
// height, and the build keeps its Z.
TEST_F(annotations, ABuildKeepsTheZOfAnAnnotationWithOnly3DLeaders) {
  TurnedBlock block;
  const QEX_var<QEXITPS> flatness = block.Flatness();
  const QEXISpecObject_var frame = QEXAnnotationAuthoring::Counterpart(flatness);
  ASSERT_EQ(QEXIDrwEltWithLeader_var(frame.Get())->RemoveLeader(1), S_OK);
  QEXIAnn3DLeader_var leader;
  ASSERT_EQ(QEXIAnnEltWith3DLeader_var(frame.Get())->Add3DLeader(block.Anchor(), leader.Out()), S_OK);
  ASSERT_EQ(leader->AttachPosition(FirstTTRS(flatness).Get()), S_OK);
  ASSERT_EQ(QEXIKEBDrawable_var(flatness)->SetZ(7.5), S_OK);
  QEXISpecObject_var(flatness)->SetUpToDateState(false);
  block.Annotations.Update();
  EXPECT_NEAR(ZOf(flatness), 7.5, 1e-9);
}
}  // namespace
