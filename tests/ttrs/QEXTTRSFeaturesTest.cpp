/*
 * Builds small solid parts, stands TTRS features on their faces, then edits or removes the shape
 * and checks the codes, reference geometry, status bits and error returns that come back. The
 * usual order is edit, Update, read: an edit leaves a TTRS out of date, and its geometry and
 * classification are read again only after Update. The helper functions turn one query into a
 * returned value, so a test can state its expectation in a line. Parts are local to the tests, so
 * no state passes from one test to the next. Component lists are indexed from 1, TTRS lists from
 * 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "QEXOperationPosition.h"
#include "QEXTTRSTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXIBRepAccess.h"
#include "documents/QEXIMfBRep.h"
#include "documents/QEXIMfGeometryAccess.h"
#include "documents/QEXIMfSubElements.h"
#include "documents/QEXIPathAccess.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXThreadFeature.h"
#include "features/LifeCycleObject.h"
#include "features/QEXAttributes.h"
#include "math/QEXMathExpect.h"
#include "ttrs/QEXIKEBTTRS.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXIRGETopology.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSAdvanced.h"
#include "ttrs/QEXITTRSAxis.h"
#include "ttrs/QEXITTRSCanonicityRespec.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXITTRSRespecQuantDataManager.h"
#include "ttrs/QEXITTRSWorkModeStatus.h"
#include "ttrs/QEXMathComputeRGE.h"
#include "ttrs/QEXTTRSFeatures.h"
#include "ttrs/QEXTTRSGeometryServices.h"
#include "ttrs/QEXTTRSStatus.h"

namespace {
using ttrs = QEXTestFixture;

// Status comes back as a mask of bits, so these are plain unsigned values. Comparing for equality
// with one of them also proves that no other bit is set; a test that tolerates further bits masks
// with & instead.
constexpr unsigned kSound = QEXBits(QEXTTRSStatus::Sound);
constexpr unsigned kDestroyed = QEXBits(QEXTTRSStatus::ComponentDestroyed);
constexpr unsigned kUnresolved = QEXBits(QEXTTRSStatus::Unresolved);
// Work modes are kept as int because the work mode interface takes and fills an int, not the
// enumeration.
constexpr int kDesign = static_cast<int>(QEXTTRSWorkMode::Design);
constexpr int kVisualisation = static_cast<int>(QEXTTRSWorkMode::Visualisation);

// The result starts with all bits set, so a call that left it unwritten could not pass for a sound
// TTRS. EXPECT is used in these helpers because the ASSERT macros return without a value and so
// compile only in functions that return void.
unsigned StatusOf(const QEX_var<QEXITTRS>& iTTRS) {
  unsigned status = ~0u;
  EXPECT_EQ(iTTRS->GetStatus(status), S_OK);
  return status;
}
// Update belongs to the spec object interface, so the TTRS is asked for it first; the temporary
// handle lives until the end of the full expression, which covers the call. The HRESULT is passed
// on so that the caller chooses between ASSERT and EXPECT.
HRESULT Update(const QEX_var<QEXITTRS>& iTTRS) {
  return QEXISpecObject_var(iTTRS.Get())->Update();
}
bool IsUpToDate(const QEX_var<QEXITTRS>& iTTRS) {
  return QEXISpecObject_var(iTTRS.Get())->IsUpToDate();
}
// The plane is copied out, because the element it is read from is owned by the local pointer and
// dies on return. When no element comes back the failure is already recorded, and the default
// plane is returned instead of dereferencing null.
QEXMathPlane PlaneOf(const QEX_var<QEXITTRS>& iTTRS) {
  std::unique_ptr<QEXMathRGE> rge;
  QEXMathPlane plane;
  EXPECT_EQ(iTTRS->GetMathRGE(rge), S_OK);
  if (rge) {
    EXPECT_EQ(rge->GetPlane(plane), S_OK);
  }
  return plane;
}
// The height above the base plane z = 0 of a horizontal plane.
double HeightOf(const QEXMathPlane& iPlane) {
  // The normal may point up or down, so its absolute Z is compared with 1. The check must hold for
  // the result to mean anything: only on a horizontal plane does the origin's Z equal the height
  // of the whole plane.
  EXPECT_NEAR(std::abs(iPlane.GetNormal().Z), 1.0, 1e-9);
  return iPlane.GetOrigin().Z;
}

// The codes one TTRS gives through two interfaces, gathered for comparison. The initial values are
// what a field keeps if its own read fails, so a failed call shows up again in the comparison that
// follows.
struct Codes {
  QEXTTRSClass Class = QEXTTRSClass::Unset;
  QEXTTRSSurfaceType Type = QEXTTRSSurfaceType::Preset;
  unsigned Mask = 0;
  int Configuration = -1;
};
// Takes the class from the TTRS interface and the other three codes from the advanced one, in a
// separate call for each.
Codes CodesOf(const QEX_var<QEXITTRS>& iTTRS) {
  Codes codes;
  EXPECT_EQ(iTTRS->GetClass(codes.Class), S_OK);
  QEX_var<QEXITTRSAdvanced> advanced(iTTRS.Get());
  EXPECT_FALSE(advanced.IsNull());
  // EXPECT_FALSE records the failure but does not stop the function, so a null handle has to leave
  // here before the calls below use it.
  if (advanced.IsNull()) return codes;
  EXPECT_EQ(advanced->GetKindCode(codes.Type), S_OK);
  EXPECT_EQ(advanced->GetKindMask(codes.Mask), S_OK);
  EXPECT_EQ(advanced->GetConfigurationCode(codes.Configuration), S_OK);
  return codes;
}

// Much the same codes as above, but with the composition in place of the configuration. They come
// from a single call on another interface, which lets a test check that both ways of asking agree.
struct Classification {
  QEXTTRSComposition Composition = QEXTTRSComposition::Elementary;
  QEXTTRSClass Class = QEXTTRSClass::Unset;
  unsigned Mask = 0;
  QEXTTRSSurfaceType Type = QEXTTRSSurfaceType::Preset;
};
Classification ClassificationOf(const QEX_var<QEXITTRS>& iTTRS) {
  Classification codes;
  QEX_var<QEXIKEBTTRS> ttrs(iTTRS.Get());
  EXPECT_FALSE(ttrs.IsNull());
  if (ttrs) {
    EXPECT_EQ(ttrs->GetClassification(codes.Composition, codes.Class, codes.Mask, codes.Type), S_OK);
  }
  return codes;
}
bool SideOf(const QEX_var<QEXITTRS>& iTTRS) {
  bool side = false;
  EXPECT_EQ(QEX_var<QEXIKEBTTRS>(iTTRS.Get())->GetSideFlag(side), S_OK);
  return side;
}
// Asks the first TTRS how it stands to the second. The order of the arguments matters only as to
// who answers: the tests below expect 233 from a hole asked about a plane and from the plane asked
// about the hole.
int RelationOf(const QEX_var<QEXITTRS>& iTTRS, const QEX_var<QEXITTRS>& iOther) {
  int code = -1;
  EXPECT_EQ(QEX_var<QEXIKEBTTRS>(iTTRS.Get())->GetRelationCode(iOther.Get(), code), S_OK);
  return code;
}
// Component lists count from 1, so the first entry is rges[1]. A TTRS without components gives a
// null handle, which the caller has to check where that can happen.
QEX_var<QEXIRGE> FirstRGEOf(const QEX_var<QEXITTRS>& iTTRS) {
  QEXListValQEXBaseUnknown_var rges;
  EXPECT_EQ(iTTRS->GetComponents(rges), S_OK);
  return rges.IsEmpty() ? QEX_var<QEXIRGE>() : QEX_var<QEXIRGE>(rges[1]);
}

// Follows four TTRS through an edit that moves one face and then through the loss of a feature.
// Setting the height from 20 to 30 moves the top plane from z = 20 to z = 30 and leaves the bottom
// at 0. Removing the hole must then reach the hole's TTRS and the composite that holds it, and
// leave the two planes sound.
TEST_F(ttrs, ThickeningTheBlockMovesTheTopFacesTTRSAndRemovingTheHoleDestroysOnlyItsOwn) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const QEX_var<QEXITTRS> bottom = part.TTRS(part.Block, "Bottom");
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  const QEX_var<QEXITTRS> entered = part.Composite({hole, top});
  for (const QEX_var<QEXITTRS>& ttrs : {top, bottom, hole, entered}) {
    EXPECT_EQ(StatusOf(ttrs), kSound);
    EXPECT_TRUE(IsUpToDate(ttrs)) << "nothing changed since they were made";
  }
  EXPECT_NEAR(HeightOf(PlaneOf(top)), 20.0, 1e-9);

  part.Author.SetSize(part.Block, "Height", 30);
  EXPECT_FALSE(IsUpToDate(top)) << "the top face moved";
  // The composite is out of date although it holds no face itself: one of its members stands on
  // the face that moved.
  EXPECT_FALSE(IsUpToDate(entered));
  for (const QEX_var<QEXITTRS>& ttrs : {top, bottom, hole, entered}) {
    ASSERT_EQ(Update(ttrs), S_OK);
    EXPECT_EQ(StatusOf(ttrs), kSound);
  }
  // This is a loop of its own, run once all four are updated, so it also shows that updating a
  // later TTRS did not put an earlier one out of date again.
  for (const QEX_var<QEXITTRS>& ttrs : {top, bottom, hole, entered}) EXPECT_TRUE(IsUpToDate(ttrs));
  EXPECT_NEAR(HeightOf(PlaneOf(top)), 30.0, 1e-9);
  EXPECT_NEAR(HeightOf(PlaneOf(bottom)), 0.0, 1e-9);
  EXPECT_EQ(CodesOf(entered).Configuration, 233) << "a plane and an axis normal to it";

  part.Author.Remove(part.Hole);
  // Update returns S_OK even for a TTRS whose face is gone. The loss is told by the status bits
  // alone, so the HRESULT is not enough to know that a TTRS still stands on something.
  for (const QEX_var<QEXITTRS>& ttrs : {top, bottom, hole, entered}) ASSERT_EQ(Update(ttrs), S_OK);
  EXPECT_EQ(StatusOf(hole), kDestroyed);
  EXPECT_EQ(StatusOf(entered), kDestroyed) << "its hole is gone";
  EXPECT_EQ(StatusOf(top), kSound);
  EXPECT_EQ(StatusOf(bottom), kSound);
  EXPECT_NEAR(HeightOf(PlaneOf(top)), 30.0, 1e-9);

  // The hole's RGE has no face now; the TTRS keeps the axis it last had.
  QEXListValQEXBaseUnknown_var rges;
  ASSERT_EQ(hole->GetComponents(rges), S_OK);
  ASSERT_EQ(rges.Size(), 1);
  QEX_var<QEXIRGE> rge(rges[1]);
  ASSERT_FALSE(rge.IsNull());
  QEXBaseUnknown_var face;
  // The failing call also has to leave the handle null, so that a caller who overlooks the HRESULT
  // does not hold a face that is gone.
  EXPECT_EQ(rge->GetGeometry(face), E_FAIL);
  EXPECT_TRUE(face.IsNull());
  EXPECT_EQ(CodesOf(hole).Class, QEXTTRSClass::Cylindrical);
}

// Reads one elementary and one composite TTRS through the interfaces that describe them and
// compares the answers with the known geometry: a vertical hole at x = 50, y = 30 that enters a
// top face at z = 20.
TEST_F(ttrs, ElementaryAndCompositeTTRSReadBackThroughTheirInterfaces) {
  HoledBlock part;
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");

  // The hole: a cylinder, of axis the line x = 50, y = 30.
  const Codes holeCodes = CodesOf(hole);
  EXPECT_EQ(holeCodes.Class, QEXTTRSClass::Cylindrical);
  EXPECT_EQ(holeCodes.Type, QEXTTRSSurfaceType::Cylinder);
  EXPECT_EQ(holeCodes.Mask, QEXBits(QEXTTRSKindMask::SingleFeature));
  EXPECT_EQ(holeCodes.Configuration, QEXTTRSConfiguration::kUnknown);
  EXPECT_EQ(hole->IsComposite(), QEXTTRSComposition::Elementary);
  std::unique_ptr<QEXMathRGE> axis;
  ASSERT_EQ(hole->GetMathRGE(axis), S_OK);
  QEXMathLine line;
  ASSERT_EQ(axis->GetLine(line), S_OK);
  // The direction of the axis may be given either way, up or down, hence the absolute value.
  EXPECT_NEAR(std::abs(line.GetDirection().Z), 1.0, 1e-9);
  // A point that projects onto itself lies on the line. Together with the vertical direction this
  // fixes the axis completely without relying on which of its points the line takes as origin.
  EXPECT_TRUE(Near(line.Project({50, 30, 0}), QEXMathPoint{50, 30, 0}, 1e-9));
  QEXMathPlane plane;
  EXPECT_EQ(axis->GetPlane(plane), E_FAIL) << "a line holds no plane";

  // Its component is the RGE of the hole's face, which reads the same axis.
  QEXListValQEXBaseUnknown_var rges;
  ASSERT_EQ(hole->GetComponents(rges), S_OK);
  ASSERT_EQ(rges.Size(), 1);
  QEX_var<QEXIRGE> rge(rges[1]);
  ASSERT_FALSE(rge.IsNull());
  QEXBaseUnknown_var face;
  ASSERT_EQ(rge->GetGeometry(face), S_OK);
  EXPECT_TRUE(QEXComCmp(face.Get(), part.Author.Face(part.Hole, "Side").Get()));
  // A new RGE is the father of its B-rep leaf.
  QEXISpecObject_var leaf;
  // The RGE keeps its leaf under the attribute named BRep. Father and attribute have to agree: the
  // leaf found here must name this same RGE as its father.
  ASSERT_EQ(QEXAttributes(rge.Get()).Read(Attribute<QEXISpecObject_var>("BRep"), leaf), S_OK);
  ASSERT_FALSE(leaf.IsNull());
  // GetFather hands out a bare pointer, which Adopt takes over, while pointers borrowed with Get
  // go through the plain constructor. Father and RGE are held through different interfaces, so
  // they are compared as objects.
  EXPECT_TRUE(QEXComCmp(QEXISpecObject_var::Adopt(leaf->GetFather()).Get(), rge.Get()));
  std::unique_ptr<QEXMathRGE> own;
  ASSERT_EQ(rge->GetMathRGE(own), S_OK);
  EXPECT_EQ(own->GetType(), axis->GetType());

  // The hole with the face it enters: of revolution about the hole's axis.
  const QEX_var<QEXITTRS> entered = part.Composite({hole, top});
  const Codes enteredCodes = CodesOf(entered);
  EXPECT_EQ(enteredCodes.Class, QEXTTRSClass::Revolution);
  EXPECT_EQ(enteredCodes.Type, QEXTTRSSurfaceType::MixedComposite);
  EXPECT_EQ(enteredCodes.Mask, QEXBits(QEXTTRSKindMask::Composite));
  EXPECT_EQ(enteredCodes.Configuration, 233);
  EXPECT_EQ(entered->IsComposite(), QEXTTRSComposition::Composite);
  QEXListValQEXBaseUnknown_var members;
  ASSERT_EQ(entered->GetComponents(members), S_OK);
  ASSERT_EQ(members.Size(), 2);
  // Members come back in the order they were given, and as the very TTRS features passed in, not
  // as the RGEs beneath them.
  EXPECT_TRUE(QEXComCmp(members[1].Get(), hole.Get()));
  EXPECT_TRUE(QEXComCmp(members[2].Get(), top.Get()));
  std::unique_ptr<QEXMathRGE> reference;
  ASSERT_EQ(entered->GetMathRGE(reference), S_OK);
  EXPECT_EQ(reference->GetType(), QEXMathRGEType::LineWithPoint);
  QEXMathPoint centre;
  ASSERT_EQ(reference->GetPoint(centre), S_OK);
  // The axis x = 50, y = 30 crosses the plane z = 20 at (50, 30, 20), so the point of this element
  // depends on both members and moves if either does.
  EXPECT_TRUE(Near(centre, QEXMathPoint{50, 30, 20}, 1e-9)) << "where the axis meets the plane";
}

// Shows which codes depend on size and which on direction. Two parallel holes of diameter 10 make
// a hole pattern; taking one down to 8 costs them the pattern's mask and type, while the class
// stays prismatic because the axes have not moved.
TEST_F(ttrs, ResizingAHoleOfAPairReclassifiesThePair) {
  HoledBlock part;
  const QEXISpecObject_var second = part.Author.Hole({20, 30, 20}, {0, 0, -1}, 10);
  const QEX_var<QEXITTRS> pair = part.Composite({part.TTRS(part.Hole, "Side"), part.TTRS(second, "Side")});
  const Codes equal = CodesOf(pair);
  EXPECT_EQ(equal.Class, QEXTTRSClass::Prismatic);
  EXPECT_EQ(equal.Type, QEXTTRSSurfaceType::CutByPassingPlane);
  EXPECT_EQ(equal.Mask, QEXBits(QEXTTRSKindMask::HolePattern));
  // A prismatic composite gives the direction of its translations, in the plane through both axes.
  std::unique_ptr<QEXMathRGE> reference;
  ASSERT_EQ(pair->GetMathRGE(reference), S_OK);
  QEXMathLine line;
  QEXMathPlane plane;
  ASSERT_EQ(reference->GetLine(line), S_OK);
  ASSERT_EQ(reference->GetPlane(plane), S_OK);
  EXPECT_NEAR(std::abs(line.GetDirection().Z), 1.0, 1e-9);
  // The axes stand at x = 50 and x = 20 with y = 30 for both, so the plane through them is y = 30.
  // One point is tested on each axis, at different heights, which a plane through a single axis
  // would not satisfy in general.
  for (const QEXMathPoint& onAxis : {QEXMathPoint{50, 30, 3}, QEXMathPoint{20, 30, 17}})
    EXPECT_NEAR(plane.DistanceTo(onAxis), 0.0, 1e-9);

  part.Author.SetSize(second, "Diameter", 8);
  EXPECT_FALSE(IsUpToDate(pair));
  ASSERT_EQ(Update(pair), S_OK);
  const Codes unequal = CodesOf(pair);
  EXPECT_EQ(unequal.Class, QEXTTRSClass::Prismatic) << "the axes are still parallel";
  EXPECT_EQ(unequal.Mask, QEXBits(QEXTTRSKindMask::Composite)) << "unequal holes make no pattern";
  EXPECT_EQ(unequal.Type, QEXTTRSSurfaceType::MixedComposite);
  EXPECT_EQ(StatusOf(pair), kSound);
}

// Covers two kinds of failure: creation calls given something a TTRS or RGE cannot stand on, which
// return E_INVALIDARG, and calls on a feature after its removal, which return E_FAIL.
TEST_F(ttrs, TTRSFeaturesRefuseWhatTheyCannotStandOnAndFailCleanlyOnceRemoved) {
  HoledBlock part;
  QEXISpecObject_var made;
  // The name is well formed, but the part has no feature called Hole.9, so there is no face to
  // resolve and creation is refused at once instead of giving an RGE that is lost from the start.
  EXPECT_EQ(QEXCreateRGE(&part.Container, {part.Document.PartFeature(), {"Hole.9", "Side"}}, made),
            E_INVALIDARG);
  EXPECT_EQ(
      QEXCreateRGE(nullptr, {part.Document.PartFeature(), QEXPartAuthoring::NameOf(part.Block, "Top")}, made),
      E_INVALIDARG);
  EXPECT_EQ(QEXCreateTTRS(&part.Container, {}, made), E_INVALIDARG);
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  EXPECT_EQ(QEXCreateCompositeTTRS(&part.Container, {QEXISpecObject_var(top.Get())}, made), E_INVALIDARG)
      << "a composite of one";
  EXPECT_EQ(QEXCreateTTRS(&part.Container, {QEXISpecObject_var(top.Get())}, made), E_INVALIDARG)
      << "a TTRS is no RGE";
  // One handle served for all the refused calls above, so a single check here shows that none of
  // them handed out a feature.
  EXPECT_TRUE(made.IsNull());

  // Removing the RGE of a TTRS destroys a component; removing the TTRS leaves its handle failing.
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  QEXListValQEXBaseUnknown_var rges;
  ASSERT_EQ(hole->GetComponents(rges), S_OK);
  ASSERT_EQ(rges.Size(), 1);
  // Here the RGE itself is removed, not the feature that carries its face. The status bit is the
  // same in both cases, but the component list differs: it becomes empty here, whereas a TTRS
  // whose hole is removed from the part still lists its RGE.
  QEX_var<LifeCycleObject>(rges[1])->remove(0);
  ASSERT_EQ(Update(hole), S_OK);
  EXPECT_EQ(StatusOf(hole), kDestroyed);
  ASSERT_EQ(hole->GetComponents(rges), S_OK);
  EXPECT_EQ(rges.Size(), 0);

  // The handle reads null once its feature is removed, so the interface pointers are taken out
  // beforehand; the calls below go through them to show what a caller who kept one gets.
  QEXITTRS* removed = top.Get();
  QEXIKEBTTRS* removedClassification = QEX_var<QEXIKEBTTRS>(top.Get()).Get();
  QEXITTRSWorkModeStatus* removedMode = QEX_var<QEXITTRSWorkModeStatus>(top.Get()).Get();
  // Fetched before the removal because the TTRS no longer lists its components afterwards. It
  // gives AddReferenceElement a real RGE, so the E_FAIL below comes from the removed TTRS and not
  // from a null argument.
  const QEX_var<QEXIRGE> rgeOfRemoved = FirstRGEOf(top);
  QEX_var<LifeCycleObject>(top)->remove(0);
  EXPECT_TRUE(top.IsNull());
  unsigned status = 0;
  QEXTTRSClass ttrsClass = QEXTTRSClass::Unset;
  std::unique_ptr<QEXMathRGE> rge;
  EXPECT_EQ(removed->GetStatus(status), E_FAIL);
  EXPECT_EQ(removed->GetClass(ttrsClass), E_FAIL);
  EXPECT_EQ(removed->GetMathRGE(rge), E_FAIL);
  EXPECT_EQ(removed->GetComponents(rges), E_FAIL);
  // IsComposite returns its answer directly and has no HRESULT to fail with. A removed TTRS
  // answers Elementary, so this value alone does not tell a live elementary TTRS from a removed
  // one.
  EXPECT_EQ(removed->IsComposite(), QEXTTRSComposition::Elementary);
  unsigned mask = 0;
  QEXBaseUnknown_var related;
  EXPECT_EQ(removed->GetTypeMask(mask), E_FAIL);
  EXPECT_EQ(removed->GetRelatedObject(related), E_FAIL);
  EXPECT_EQ(removed->AddReferenceElement(rgeOfRemoved.Get()), E_FAIL);
  QEXTTRSComposition composition = QEXTTRSComposition::Elementary;
  QEXTTRSSurfaceType surfaceType = QEXTTRSSurfaceType::Preset;
  bool side = false;
  int mode = 0;
  EXPECT_EQ(removedClassification->GetClassification(composition, ttrsClass, mask, surfaceType), E_FAIL);
  EXPECT_EQ(removedClassification->GetSideFlag(side), E_FAIL);
  EXPECT_EQ(removedMode->GetWorkMode(&mode), E_FAIL);
  EXPECT_EQ(removedMode->SetWorkMode(kDesign), E_FAIL);
}

// Checks that the interface read for annotation rules gives the same codes as the TTRS, and adds
// what only it tells: the side the material lies on and the relation between two TTRS.
TEST_F(ttrs, TheClassificationForAnnotationRulesReadsTheTTRSCodesAndTheMaterialSide) {
  HoledBlock part;
  TTRSPart pinPart;
  // The pin stands in a part of its own, with its axis at x = 20, y = 30 along z. That is parallel
  // to the hole's axis at x = 50, y = 30, so the relation asked further down is one between
  // parallel axes across two parts.
  const QEXISpecObject_var pin =
      pinPart.Author.Shaft(4, 10, QEXMathAxis({20, 30, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}));
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const QEX_var<QEXITTRS> bottom = part.TTRS(part.Block, "Bottom");
  const QEX_var<QEXITTRS> shaft = pinPart.TTRS(pin, "Side");

  const Classification holeCodes = ClassificationOf(hole);
  EXPECT_EQ(holeCodes.Composition, QEXTTRSComposition::Elementary);
  EXPECT_EQ(holeCodes.Class, QEXTTRSClass::Cylindrical);
  EXPECT_EQ(holeCodes.Mask, QEXBits(QEXTTRSKindMask::SingleFeature));
  EXPECT_EQ(holeCodes.Type, QEXTTRSSurfaceType::Cylinder);
  const Classification wall = ClassificationOf(part.Composite({top, bottom}));
  EXPECT_EQ(wall.Composition, QEXTTRSComposition::Composite);
  EXPECT_EQ(wall.Class, QEXTTRSClass::Planar);
  EXPECT_EQ(wall.Type, QEXTTRSSurfaceType::ParallelPlanes);

  // A hole's material lies around it, a pin's inside it: their sides differ.
  EXPECT_FALSE(SideOf(hole));
  EXPECT_TRUE(SideOf(shaft));
  EXPECT_TRUE(SideOf(top));

  // Relation codes: the lower class digit first, whichever TTRS asks.
  EXPECT_EQ(RelationOf(hole, top), 233) << "an axis normal to a plane";
  EXPECT_EQ(RelationOf(top, hole), 233);
  EXPECT_EQ(RelationOf(top, bottom), 222) << "two parallel planes";
  EXPECT_EQ(RelationOf(hole, shaft), 332) << "two parallel axes";
  int code = -1;
  QEX_var<QEXIKEBTTRS> asked(hole.Get());
  EXPECT_EQ(asked->GetRelationCode(nullptr, code), E_INVALIDARG);
  EXPECT_EQ(asked->GetRelationCode(FirstRGEOf(top).Get(), code), E_FAIL) << "an RGE is no TTRS";
  // Both refused calls must have left the output alone: a null argument gives E_INVALIDARG and an
  // object of the wrong kind E_FAIL, and neither writes a code.
  EXPECT_EQ(code, -1);
  int indicator = -1;
  EXPECT_EQ(asked->GetKindIndicator(indicator), S_OK);
  EXPECT_EQ(indicator, 0);
}

// Takes one part through a chain of losses, so the order of the steps matters: first the
// represented object goes, then the hole, then the whole part, and each stage expects the bits
// left by what happened before it.
TEST_F(ttrs, StatusBitsFollowWhatBecomesOfThePartAndOfTheRepresentedObject) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  const QEX_var<QEXITTRS> entered = part.Composite({hole, top});
  // Starts with all bits set, so that the 0 expected below must have been written by the call.
  unsigned mask = ~0u;
  ASSERT_EQ(hole->GetTypeMask(mask), S_OK);
  EXPECT_EQ(mask, 0u) << "a sound TTRS needs no re-pointing";

  // A TTRS made to represent another object says so, and loses it with that object.
  const QEX_var<QEXITTRS> represented = part.TTRS(part.Block, "Bottom");
  QEXBaseUnknown_var related;
  // S_FALSE tells that nothing is represented, which is a normal answer and not an error. A test
  // with SUCCEEDED alone would let a null handle through here.
  EXPECT_EQ(top->GetRelatedObject(related), S_FALSE);
  EXPECT_TRUE(related.IsNull());
  ASSERT_EQ(QEXSetRelatedObject(top.Get(), QEXISpecObject_var(represented.Get()).Get()), S_OK);
  ASSERT_EQ(top->GetRelatedObject(related), S_OK);
  EXPECT_TRUE(QEXComCmp(related.Get(), represented.Get()));
  EXPECT_FALSE(QEX_var<QEXITTRS>(related).IsNull()) << "the related TTRS, for whoever asks for one";
  EXPECT_EQ(QEXSetRelatedObject(top.Get(), nullptr), E_INVALIDARG);
  EXPECT_EQ(QEXSetRelatedObject(part.Block.Get(), QEXISpecObject_var(represented.Get()).Get()), E_INVALIDARG)
      << "a shape feature is no TTRS";
  QEX_var<LifeCycleObject>(represented)->remove(0);
  // No Update comes between the removal and this read: the loss of the represented object shows in
  // the status straight away.
  EXPECT_EQ(StatusOf(top), QEXBits(QEXTTRSStatus::RepresentedInvalid));

  // The hole gone, its TTRS asks to be re-pointed; the part gone, its faces cannot be resolved.
  part.Author.Remove(part.Hole);
  ASSERT_EQ(Update(hole), S_OK);
  ASSERT_EQ(hole->GetTypeMask(mask), S_OK);
  EXPECT_EQ(mask, kDestroyed);
  QEX_var<LifeCycleObject>(part.Document.PartFeature())->remove(0);
  ASSERT_EQ(Update(entered), S_OK);
  // Compared for equality, so the destroyed bit that the missing hole would give must be absent.
  // With the part itself gone, it cannot be said whether a face was removed, and unresolved is
  // reported instead.
  EXPECT_EQ(StatusOf(entered), kUnresolved) << "neither member can find its part";
  const QEX_var<QEXITTRS> faceOfRemovedPart = QEX_var<QEXITTRS>(top.Get());
  unsigned topStatus = 0;
  ASSERT_EQ(faceOfRemovedPart->GetStatus(topStatus), S_OK);
  // The bits are tested one at a time because this TTRS already carried RepresentedInvalid from
  // the step above, so equality with a single bit is not what is asked here.
  EXPECT_TRUE(topStatus & kUnresolved) << "its part is removed, not its face";
  EXPECT_FALSE(topStatus & kDestroyed);
}

// Grows and shrinks the component list of one elementary TTRS, 2 to 3 to 2 and then with a face
// that does not fit. Adding or removing only changes the list; Update afterwards decides whether
// the elements still make one surface.
TEST_F(ttrs, ReferenceElementsAddedToAndRemovedFromAnElementaryTTRSReclassifyIt) {
  TTRSPart part;
  // A slot across the block splits its top in two pieces of one plane.
  const QEXISpecObject_var block = part.Author.Block(100, 60, 20);
  // The slot is 10 wide about x = 50 and 80 long on a block 60 deep, so it runs out at both ends.
  // What is left of the top is one piece from x = 0 to 45 and another from 55 to 100, both at z =
  // 20.
  part.Author.Slot({50, 30, 20}, {0, 1, 0}, {0, 0, -1}, 80, 10, 5);
  QEXISpecObject_var made;
  // Two separate RGEs on the same face are accepted. The refusal of a repeated element below
  // concerns the same RGE given twice, not two RGEs that name one face.
  ASSERT_EQ(QEXCreateTTRS(&part.Container, {part.RGE(block, "Top"), part.RGE(block, "Top")}, made), S_OK);
  const QEX_var<QEXITTRS> top(made.Get());
  QEXISpecObject_var right;
  ASSERT_EQ(
      QEXCreateRGE(&part.Container, {part.Document.PartFeature(), part.Author.FaceAt({90, 30, 20})}, right),
      S_OK);
  const QEX_var<QEXIRGE> piece(right.Get());
  ASSERT_EQ(top->AddReferenceElement(piece.Get()), S_OK);
  EXPECT_EQ(top->AddReferenceElement(piece.Get()), E_FAIL) << "held already";
  ASSERT_EQ(Update(top), S_OK);
  QEXListValQEXBaseUnknown_var components;
  ASSERT_EQ(top->GetComponents(components), S_OK);
  EXPECT_EQ(components.Size(), 3);
  EXPECT_EQ(top->IsComposite(), QEXTTRSComposition::Elementary);
  EXPECT_EQ(CodesOf(top).Type, QEXTTRSSurfaceType::Plane) << "the other piece of the same plane";
  EXPECT_EQ(CodesOf(top).Mask, QEXBits(QEXTTRSKindMask::SingleFeature));
  EXPECT_EQ(StatusOf(top), kSound);

  ASSERT_EQ(top->RemoveReferenceElement(piece.Get()), S_OK);
  EXPECT_EQ(top->RemoveReferenceElement(piece.Get()), E_FAIL) << "no longer held";
  ASSERT_EQ(Update(top), S_OK);
  ASSERT_EQ(top->GetComponents(components), S_OK);
  EXPECT_EQ(components.Size(), 2);
  EXPECT_EQ(CodesOf(top).Type, QEXTTRSSurfaceType::Plane);
  EXPECT_EQ(StatusOf(top), kSound);

  // A face of another surface makes no elementary TTRS: it cannot be built, and keeps the plane it had,
  // until the face leaves it again.
  const QEX_var<QEXIRGE> bottom(part.RGE(block, "Bottom").Get());
  ASSERT_EQ(top->AddReferenceElement(bottom.Get()), S_OK);
  // Update succeeds although the bottom is another plane than the top. The misfit is reported as
  // NotBuilt, and the class, type and mask read below are still those of the last good
  // classification.
  ASSERT_EQ(Update(top), S_OK);
  EXPECT_EQ(StatusOf(top), QEXBits(QEXTTRSStatus::NotBuilt));
  EXPECT_EQ(top->IsComposite(), QEXTTRSComposition::Elementary);
  EXPECT_EQ(CodesOf(top).Type, QEXTTRSSurfaceType::Plane);
  EXPECT_EQ(CodesOf(top).Mask, QEXBits(QEXTTRSKindMask::SingleFeature));
  ASSERT_EQ(top->RemoveReferenceElement(bottom.Get()), S_OK);
  ASSERT_EQ(Update(top), S_OK);
  EXPECT_EQ(StatusOf(top), kSound);

  // The faces of the block's wall are a composite, whose thickness is the wall's.
  const QEX_var<QEXITTRS> wall = part.Composite({top, part.TTRS(block, "Bottom")});
  EXPECT_EQ(CodesOf(wall).Type, QEXTTRSSurfaceType::ParallelPlanes);
  double thickness = 0.0;
  QEXTTRSGeometryServices services;
  ASSERT_EQ(services.SetTTRS(wall.Get()), S_OK);
  ASSERT_EQ(services.GetTabSlotDistance(thickness), S_OK);
  // The top lies at z = 20 and the bottom at z = 0. The elementary TTRS on the top holds two RGEs
  // by now, yet counts as one member of the pair.
  EXPECT_NEAR(thickness, 20.0, 1e-9);

  EXPECT_EQ(top->AddReferenceElement(nullptr), E_INVALIDARG);
  // A valid RGE is refused with E_FAIL because the composite takes no such element; the null above
  // is refused with E_INVALIDARG as an argument that could fit nowhere.
  EXPECT_EQ(wall->AddReferenceElement(piece.Get()), E_FAIL) << "a composite holds TTRS";
}

// Once the hole is removed, geometry can no longer be read from a face. The RGE, its TTRS and the
// composite above them must each still answer with the element they last read, and the calls
// return S_OK, so the status is what tells old geometry from current.
TEST_F(ttrs, WhatLosesItsFaceKeepsTheReferenceElementItLastHad) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  const QEX_var<QEXITTRS> entered = part.Composite({hole, top});
  part.Author.Remove(part.Hole);
  for (const QEX_var<QEXITTRS>& ttrs : {hole, entered}) {
    ASSERT_EQ(Update(ttrs), S_OK);
    EXPECT_EQ(StatusOf(ttrs), kDestroyed);
  }

  // The hole's axis, through x 50 and y 30 along z, as its RGE and its TTRS last read it.
  const QEX_var<QEXIRGE> rge = FirstRGEOf(hole);
  ASSERT_FALSE(rge.IsNull());
  std::unique_ptr<QEXMathRGE> ofRGE;
  std::unique_ptr<QEXMathRGE> ofTTRS;
  ASSERT_EQ(rge->GetMathRGE(ofRGE), S_OK);
  ASSERT_EQ(hole->GetMathRGE(ofTTRS), S_OK);
  // The RGE and the TTRS keep their elements separately, so both are held against the same
  // expected axis.
  for (const QEXMathRGE* axis : {ofRGE.get(), ofTTRS.get()}) {
    EXPECT_EQ(axis->GetType(), QEXMathRGEType::Line);
    QEXMathLine line;
    ASSERT_EQ(axis->GetLine(line), S_OK);
    EXPECT_NEAR(std::abs(line.GetDirection().Z), 1.0, 1e-9);
    EXPECT_TRUE(Near(line.Project({50, 30, 7}), QEXMathPoint{50, 30, 7}, 1e-9));
  }
  QEXMathAxis system;
  ASSERT_EQ(QEX_var<QEXITTRSAxis>(hole.Get())->GetAxis(system, 0), S_OK);
  EXPECT_NEAR(std::abs(system.GetThirdDirection().Z), 1.0, 1e-9);
  EXPECT_NEAR(system.GetOrigin().X, 50.0, 1e-9);
  EXPECT_NEAR(system.GetOrigin().Y, 30.0, 1e-9);
  EXPECT_FALSE(SideOf(hole)) << "the wall of a hole faces its axis";
  // The composite keeps where the axis met the top.
  std::unique_ptr<QEXMathRGE> ofComposite;
  ASSERT_EQ(entered->GetMathRGE(ofComposite), S_OK);
  EXPECT_EQ(ofComposite->GetType(), QEXMathRGEType::LineWithPoint);
  QEXMathPoint centre;
  ASSERT_EQ(ofComposite->GetPoint(centre), S_OK);
  // The point still has z = 20 from the top face, which exists, and x = 50, y = 30 from the hole,
  // which does not.
  EXPECT_TRUE(Near(centre, QEXMathPoint{50, 30, 20}, 1e-9));
  EXPECT_EQ(CodesOf(entered).Configuration, 233) << "a plane and an axis normal to it";
}

// A TTRS that cannot be built again keeps the geometry of its last classification, though the RGE it
// stands on follows its face.
TEST_F(ttrs, ATTRSThatCannotBeBuiltKeepsItsGeometryWhileItsRGEMovesOn) {
  HoledBlock part;
  const QEXISpecObject_var topRGE = part.RGE(part.Block, "Top");
  const QEXISpecObject_var otherRGE = part.RGE(part.Block, "Top");
  QEXISpecObject_var made;
  // Two RGEs on one face are what make this case possible: one can be removed so that the TTRS
  // cannot be built, while the other stays and shows that the face did move.
  ASSERT_EQ(QEXCreateTTRS(&part.Container, {topRGE, otherRGE}, made), S_OK);
  const QEX_var<QEXITTRS> top(made.Get());
  EXPECT_NEAR(HeightOf(PlaneOf(top)), 20.0, 1e-9);

  QEX_var<LifeCycleObject>(otherRGE)->remove(0);
  // Both changes are made before a single Update. Had the TTRS been updated between them, it might
  // have been classified in another state than the one tested here.
  part.Author.SetSize(part.Block, "Height", 30);
  ASSERT_EQ(Update(top), S_OK);
  EXPECT_EQ(StatusOf(top) & kDestroyed, kDestroyed);
  const QEX_var<QEXIRGE> rge(topRGE.Get());
  std::unique_ptr<QEXMathRGE> moved;
  ASSERT_EQ(rge->GetMathRGE(moved), S_OK);
  QEXMathPlane plane;
  ASSERT_EQ(moved->GetPlane(plane), S_OK);
  EXPECT_NEAR(HeightOf(plane), 30.0, 1e-9) << "the RGE follows its face";
  // From here on the TTRS and its remaining RGE disagree on purpose, 20 against 30. Code that
  // needs the present position of the face has to ask the RGE, or look at the status of the TTRS
  // first.
  EXPECT_NEAR(HeightOf(PlaneOf(top)), 20.0, 1e-9) << "the TTRS keeps the plane it was classified from";
  QEXMathAxis system;
  ASSERT_EQ(QEX_var<QEXITTRSAxis>(top.Get())->GetAxis(system, 0), S_OK);
  EXPECT_NEAR(system.GetOrigin().Z, 20.0, 1e-9);
  EXPECT_TRUE(SideOf(top));
}

// Asks one RGE for its face in several ways, as a cell with its solid, through its leaf and
// through its path, and expects the same face from each. Removing the hole then empties the
// topology.
TEST_F(ttrs, AnRGEGivesItsFaceWithItsSolidAsItsTopologyUntilTheFaceGoes) {
  HoledBlock part;
  const QEX_var<QEXIRGE> rge(part.RGE(part.Hole, "Side").Get());
  QEX_var<QEXIRGETopology> topology(rge.Get());
  ASSERT_FALSE(topology.IsNull());
  QEXListValQEXBaseUnknown_var cells;
  QEXListValQEXBaseUnknown_var bodies;
  ASSERT_EQ(topology->GetCells(cells, bodies), S_OK);
  ASSERT_EQ(cells.Size(), 1);
  ASSERT_EQ(bodies.Size(), 1);
  EXPECT_TRUE(QEXComCmp(cells[1].Get(), part.Author.Face(part.Hole, "Side").Get()));
  EXPECT_TRUE(QEXComCmp(bodies[1].Get(), part.Author.Part().Solid()));
  int sign = 0;
  ASSERT_EQ(topology->GetOrientation(sign), S_OK);
  EXPECT_EQ(sign, 1);
  std::unique_ptr<QEXMathTransformation> placement;
  ASSERT_EQ(topology->GetTransformation(placement), S_OK);
  ASSERT_NE(placement, nullptr);
  // The point comes back unmoved, as the identity would leave it. Its three coordinates differ, so
  // an exchange of axes would show as well as a shift.
  EXPECT_TRUE(Near(*placement * QEXMathPoint{1, 2, 3}, QEXMathPoint{1, 2, 3}, 1e-12));

  QEXBaseUnknown_var support;
  QEXBaseUnknown_var point;
  QEXBaseUnknown_var line;
  QEXBaseUnknown_var plane;
  ASSERT_EQ(rge->GetSupport(support), S_OK);
  const QEXISpecObject_var leaf(support.Get());
  ASSERT_FALSE(leaf.IsNull());
  EXPECT_TRUE(QEXComCmp(QEXISpecObject_var::Adopt(leaf->GetFather()).Get(), rge.Get()))
      << "its own B-rep leaf";
  // Its path: the part, then the selection of its face.
  QEXPathElement_var path;
  ASSERT_EQ(QEX_var<QEXIPathAccess>(rge.Get())->GetPath(path.Out()), S_OK);
  ASSERT_EQ(path->GetSize(), 2);
  EXPECT_TRUE(QEXComCmp(path->GetElement(1), part.Document.PartFeature().Get()));
  QEX_var<QEXIBRepAccess> selection(path->GetElement(2));
  ASSERT_FALSE(selection.IsNull());
  QEXCell_var selected;
  ASSERT_EQ(selection->GetCell(selected), S_OK);
  EXPECT_TRUE(QEXComCmp(selected.Get(), part.Author.Face(part.Hole, "Side").Get()));
  EXPECT_EQ(QEX_var<QEXIPathAccess>(rge.Get())->GetPath(nullptr), E_INVALIDARG);
  // S_OK with three null handles: this RGE stands on its leaf alone, and having no separate point,
  // line or plane is not reported as an error.
  ASSERT_EQ(rge->GetSupports(point, line, plane), S_OK);
  EXPECT_TRUE(point.IsNull() && line.IsNull() && plane.IsNull());

  part.Author.Remove(part.Hole);
  ASSERT_EQ(QEXISpecObject_var(rge.Get())->Update(), S_OK);
  // GetCells succeeds with two empty lists once the face is gone, while GetGeometry on such an RGE
  // fails. Callers of GetCells must therefore test the lists and not only the HRESULT.
  ASSERT_EQ(topology->GetCells(cells, bodies), S_OK);
  EXPECT_TRUE(cells.IsEmpty());
  EXPECT_TRUE(bodies.IsEmpty());
}

// Work modes travel in both directions between a composite and its members. SetWorkMode on a
// member is seen by the composite that points to it, and ApplyWorkMode on the composite is written
// to the members.
TEST_F(ttrs, AWorkModeIsKeptByTheTTRSSharedByItsCompositesAndShownInTheStatus) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  const QEX_var<QEXITTRS> entered = part.Composite({hole, top});
  QEX_var<QEXITTRSWorkModeStatus> topMode(top.Get());
  QEX_var<QEXITTRSWorkModeStatus> composite(entered.Get());
  int mode = 0;
  ASSERT_EQ(topMode->GetWorkMode(&mode), S_OK);
  EXPECT_EQ(mode, kDesign);
  // Starts true so that the refusal has to be written by the call. The question itself succeeds
  // for a mode that does not exist; setting that mode is what returns E_INVALIDARG.
  bool allowed = true;
  ASSERT_EQ(topMode->IsWorkModeAllowed(7, &allowed), S_OK);
  EXPECT_FALSE(allowed);
  EXPECT_EQ(topMode->SetWorkMode(7), E_INVALIDARG);

  // The composite points to its members: a member's new mode reaches it.
  ASSERT_EQ(topMode->SetWorkMode(kVisualisation), S_OK);
  ASSERT_EQ(composite->GetWorkMode(&mode), S_OK);
  EXPECT_EQ(mode, kVisualisation);
  // The status is read after an Update; the mode itself can be read back as soon as it is set, as
  // the lines above do.
  ASSERT_EQ(Update(top), S_OK);
  EXPECT_EQ(StatusOf(top), QEXBits(QEXTTRSStatus::VisualisationMode));

  // Applied to the composite, a mode reaches its members.
  ASSERT_EQ(composite->ApplyWorkMode(kDesign), S_OK);
  for (const QEX_var<QEXITTRS>& ttrs : {top, hole, entered}) {
    ASSERT_EQ(QEX_var<QEXITTRSWorkModeStatus>(ttrs.Get())->GetWorkMode(&mode), S_OK);
    EXPECT_EQ(mode, kDesign);
    ASSERT_EQ(Update(ttrs), S_OK);
    EXPECT_EQ(StatusOf(ttrs), kSound);
  }
}

// Checks data that is stored on the TTRS and not derived from its geometry: a state for
// respecification and measured quantities, which read back as they were set and can no longer be
// reached once the TTRS is removed.
TEST_F(ttrs, RespecificationStateAndQuantitativeDataAreKeptWithTheTTRS) {
  HoledBlock part;
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  QEX_var<QEXITTRSCanonicityRespec> respec(hole.Get());
  int state = -1;
  ASSERT_EQ(respec->GetRespecificationState(state, 0), S_OK);
  EXPECT_EQ(state, static_cast<int>(QEXTTRSRespecification::Compute));
  ASSERT_EQ(respec->SetRespecificationState(static_cast<int>(QEXTTRSRespecification::KeepDataToo)), S_OK);
  ASSERT_EQ(respec->GetRespecificationState(state, 0), S_OK);
  EXPECT_EQ(state, static_cast<int>(QEXTTRSRespecification::KeepDataToo));
  EXPECT_EQ(respec->GetRespecificationState(state, 1), E_INVALIDARG);

  QEX_var<QEXITTRSRespecQuantDataManager> data(hole.Get());
  ASSERT_FALSE(data.IsNull());
  double measured = -1.0;
  double ideal = -1.0;
  EXPECT_EQ(data->GetSurfaceArea(measured, ideal), S_FALSE) << "nothing stored yet";
  // S_FALSE still writes the outputs: the -1 set above has become 0. A zero area therefore means
  // nothing by itself; the HRESULT tells whether a value was stored.
  EXPECT_EQ(measured, 0.0);
  ASSERT_EQ(data->SetSurfaceArea(628.3, 628.318), S_OK);
  ASSERT_EQ(data->GetSurfaceArea(measured, ideal), S_OK);
  // Compared exactly and without tolerance, because the number is stored and returned, not
  // computed.
  EXPECT_EQ(measured, 628.3);
  EXPECT_EQ(ideal, 628.318);
  double first = 0.0;
  double second = 0.0;
  double third = 0.0;
  double fourth = 0.0;
  ASSERT_EQ(data->SetGeneratrixOverlaps(1, 2, 3, 4), S_OK);
  ASSERT_EQ(data->GetGeneratrixOverlaps(first, second, third, fourth), S_OK);
  // Four different values show that none of the outputs are exchanged, which equal ones would
  // hide.
  EXPECT_EQ((std::vector<double>{first, second, third, fourth}), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(data->GetSectionAngles(first, second, third), S_FALSE) << "each datum is kept apart";

  QEXITTRSRespecQuantDataManager* removed = data.Get();
  QEXITTRSCanonicityRespec* removedRespec = respec.Get();
  QEX_var<LifeCycleObject>(hole)->remove(0);
  EXPECT_EQ(removed->GetSurfaceArea(measured, ideal), E_FAIL);
  EXPECT_EQ(removed->SetArcAngle(90), E_FAIL);
  EXPECT_EQ(removedRespec->GetRespecificationState(state, 0), E_FAIL);
}

// Follows one list through its edits, with positions counted from 0. The three insertions give
// [top], then [hole, top], then [hole, top, top]. The copy is taken at that point, before items
// are removed from the original.
TEST_F(ttrs, TTRSListsHoldTheirItemsInOrderAndCopy) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  const QEXITTRSList_var list = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  ASSERT_EQ(list->InsertItem(0, top.Get()), S_OK);
  ASSERT_EQ(list->InsertItem(0, hole.Get()), S_OK);
  ASSERT_EQ(list->InsertItem(2, top.Get()), S_OK) << "at the count: appended";
  // An item can be inserted at any position up to the count, here 3, which appends; 4 would leave
  // a gap. Reading stops one earlier, so GetItem(3) already fails.
  EXPECT_EQ(list->InsertItem(4, top.Get()), E_INVALIDARG);
  EXPECT_EQ(list->InsertItem(0, nullptr), E_INVALIDARG);
  ASSERT_EQ(list->GetCount(), 3);
  QEX_var<QEXITTRS> item;
  ASSERT_EQ(list->GetItem(0, item.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(item.Get(), hole.Get()));
  EXPECT_EQ(list->GetItem(3, item.Out()), E_FAIL);
  EXPECT_EQ(list->GetItem(0, nullptr), E_INVALIDARG);

  const QEXITTRSList_var copy = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList(list.Get()));
  // One entry goes for each call even though the list holds the same TTRS twice: [hole, top, top]
  // becomes [hole, top], the next call leaves [hole], and the one after it finds nothing and
  // fails.
  ASSERT_EQ(list->RemoveItem(top.Get()), S_OK) << "the first that holds it";
  EXPECT_EQ(list->GetCount(), 2);
  ASSERT_EQ(list->GetItem(1, item.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(item.Get(), top.Get()));
  EXPECT_EQ(copy->GetCount(), 3) << "a copy has items of its own";
  ASSERT_EQ(list->RemoveItem(top.Get()), S_OK);
  EXPECT_EQ(list->RemoveItem(top.Get()), E_FAIL);
  EXPECT_EQ(list->RemoveItem(nullptr), E_INVALIDARG);
}

// Replace is called on the TTRS that comes in, with the one that goes out as its argument. The
// composite keeps its size and order, so the hole stays first and the bottom takes the second
// place.
TEST_F(ttrs, ATTRSThatReplacesAnotherTakesItsPlaceInTheCompositesThatHoldIt) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const QEX_var<QEXITTRS> bottom = part.TTRS(part.Block, "Bottom");
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  const QEX_var<QEXITTRS> entered = part.Composite({hole, top});
  ASSERT_EQ(bottom->Replace(top.Get()), S_OK);
  QEXListValQEXBaseUnknown_var members;
  ASSERT_EQ(entered->GetComponents(members), S_OK);
  ASSERT_EQ(members.Size(), 2);
  EXPECT_TRUE(QEXComCmp(members[1].Get(), hole.Get()));
  EXPECT_TRUE(QEXComCmp(members[2].Get(), bottom.Get())) << "at the place of the top";
  ASSERT_EQ(Update(entered), S_OK);
  std::unique_ptr<QEXMathRGE> reference;
  ASSERT_EQ(entered->GetMathRGE(reference), S_OK);
  QEXMathPoint centre;
  ASSERT_EQ(reference->GetPoint(centre), S_OK);
  // The axis x = 50, y = 30 now meets the plane z = 0 instead of z = 20, which shows that the
  // composite was reclassified from its new member and did not just list it.
  EXPECT_TRUE(Near(centre, QEXMathPoint{50, 30, 0}, 1e-9)) << "where the axis meets the bottom";

  bool replaced = true;
  ASSERT_EQ(top->IsReplaced(replaced), S_OK);
  // Replace does not mark the outgoing TTRS. The flag is kept apart and changes only when
  // SetReplaced is called on it.
  EXPECT_FALSE(replaced);
  ASSERT_EQ(top->SetReplaced(true), S_OK);
  ASSERT_EQ(top->IsReplaced(replaced), S_OK);
  EXPECT_TRUE(replaced);
  EXPECT_EQ(bottom->Replace(nullptr), E_INVALIDARG);
  EXPECT_EQ(bottom->Replace(bottom.Get()), E_INVALIDARG);
  EXPECT_EQ(bottom->Replace(part.Block.Get()), S_OK) << "no composite holds a shape feature";
}

// A threaded wall is a cylinder in class like any other, and only its type sets it apart. Two
// equal ones on parallel axes, at x = 20 and x = 80, make a thread pattern instead of a hole
// pattern.
TEST_F(ttrs, TheWallOfAThreadedHoleIsAThreadCylinderAndEqualOnesMakeAThreadPattern) {
  HoledBlock part;
  const QEXISpecObject_var first = part.Author.ThreadedHole({20, 30, 20}, {0, 0, -1}, 8, 12, 1.25);
  const QEXISpecObject_var second = part.Author.ThreadedHole({80, 30, 20}, {0, 0, -1}, 8, 12, 1.25);
  const QEX_var<QEXITTRS> threaded = part.TTRS(first, "Side");
  const Codes codes = CodesOf(threaded);
  EXPECT_EQ(codes.Class, QEXTTRSClass::Cylindrical);
  EXPECT_EQ(codes.Type, QEXTTRSSurfaceType::ThreadCylinder);
  EXPECT_EQ(CodesOf(part.TTRS(part.Hole, "Side")).Type, QEXTTRSSurfaceType::Cylinder) << "a plain hole";
  double radius = 0.0;
  QEXTTRSGeometryServices services;
  ASSERT_EQ(services.SetTTRS(threaded.Get()), S_OK);
  ASSERT_EQ(services.GetCylinderRadius(radius), S_OK);
  // The hole was made with a diameter of 8, so the radius is 4.
  EXPECT_NEAR(radius, 4.0, 1e-9);

  const Codes pair = CodesOf(part.Composite({threaded, part.TTRS(second, "Side")}));
  EXPECT_EQ(pair.Class, QEXTTRSClass::Prismatic);
  EXPECT_EQ(pair.Mask, QEXBits(QEXTTRSKindMask::ThreadPattern));

  // The leaf of the threaded wall's RGE finds the thread as the wall's selection does.
  QEXISpecObject_var leaf;
  ASSERT_EQ(QEXCreateBRepLeaf(&part.Container,
                              {part.Document.PartFeature(), QEXPartAuthoring::NameOf(first, "Side")}, leaf),
            S_OK);
  // The same leaf handle is used for a threaded and then for a plain wall, so a thread found for
  // the first and none for the second comes from the face alone.
  EXPECT_FALSE(QEXThreadOfFace(part.Document.PartFeature().Get(), leaf.Get()).IsNull());
  ASSERT_EQ(
      QEXCreateBRepLeaf(&part.Container,
                        {part.Document.PartFeature(), QEXPartAuthoring::NameOf(part.Hole, "Side")}, leaf),
      S_OK);
  EXPECT_TRUE(QEXThreadOfFace(part.Document.PartFeature().Get(), leaf.Get()).IsNull()) << "a plain hole";
}
}  // namespace

namespace {
// A 40 mm cube with three equal blind holes, along x, y and z, whose axes meet at its centre.
struct RadialHoles : TTRSPart {
  // Member initialisers run in the order of declaration, after the base that provides Author. The
  // block has to stay first, because the holes are cut into it. The holes are 10 deep, from 40
  // down to 30, so they stop short of the centre at 20 and do not run into one another.
  QEXISpecObject_var Block = Author.Block(40, 40, 40);
  QEXISpecObject_var AlongX = Author.Hole({40, 20, 20}, {-1, 0, 0}, 6, 10);
  QEXISpecObject_var AlongY = Author.Hole({20, 40, 20}, {0, -1, 0}, 6, 10);
  QEXISpecObject_var AlongZ = Author.Hole({20, 20, 40}, {0, 0, -1}, 6, 10);
};

// Asks for the axis system with 0 as second argument, as the other callers here do. If the
// interface is missing or the call fails, a failure is recorded and the axis comes back as
// constructed.
QEXMathAxis AxisOf(const QEX_var<QEXITTRS>& iTTRS) {
  QEXMathAxis axis;
  QEX_var<QEXITTRSAxis> axes(iTTRS.Get());
  EXPECT_FALSE(axes.IsNull());
  if (axes) {
    EXPECT_EQ(axes->GetAxis(axis, 0), S_OK);
  }
  return axis;
}

// Three directions at right angles leave no translation or rotation that maps the set of axes onto
// itself, so the class is complex although the holes still form a pattern by their equal size.
// Without such a motion to define an element, a frame is taken from the members in their order.
TEST_F(ttrs, EqualHolesAtAnglesMakeAComplexPatternWithAFrameOfItsOwn) {
  RadialHoles part;
  const QEX_var<QEXITTRS> x = part.TTRS(part.AlongX, "Side");
  const QEX_var<QEXITTRS> y = part.TTRS(part.AlongY, "Side");
  const QEX_var<QEXITTRS> z = part.TTRS(part.AlongZ, "Side");
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const QEX_var<QEXITTRS> pattern = part.Composite({x, y, z});
  const Classification codes = ClassificationOf(pattern);
  EXPECT_EQ(codes.Class, QEXTTRSClass::Complex) << "no motion keeps three crossing axes";
  EXPECT_EQ(codes.Mask, QEXBits(QEXTTRSKindMask::HolePattern));
  EXPECT_EQ(codes.Type, QEXTTRSSurfaceType::MixedComposite);

  // Its frame: on the first hole's axis, the plane through the first two axes.
  std::unique_ptr<QEXMathRGE> frame;
  ASSERT_EQ(pattern->GetMathRGE(frame), S_OK);
  EXPECT_EQ(frame->GetType(), QEXMathRGEType::Complex);
  // Two different enumerations are compared by number, hence the casts: the type of a reference
  // element and the class of a TTRS have to use the same value for this case.
  EXPECT_EQ(static_cast<int>(frame->GetType()), static_cast<int>(QEXTTRSClass::Complex));
  QEXMathPoint point;
  QEXMathLine line;
  QEXMathPlane plane;
  ASSERT_EQ(frame->GetPoint(point), S_OK);
  ASSERT_EQ(frame->GetLine(line), S_OK);
  ASSERT_EQ(frame->GetPlane(plane), S_OK);
  EXPECT_NEAR(line.DistanceTo({20, 20, 20}), 0.0, 1e-6);
  // The first member is the hole along x and the second the one along y. The line is therefore
  // parallel to x, and the plane that holds both axes has its normal along z, so the order given
  // to Composite decides the frame.
  EXPECT_TRUE(line.GetDirection().IsParallel({1, 0, 0}, 1e-9));
  EXPECT_NEAR(line.DistanceTo(point), 0.0, 1e-6);
  EXPECT_TRUE(plane.GetNormal().IsParallel({0, 0, 1}, 1e-9));
  EXPECT_NEAR(plane.DistanceTo({20, 20, 20}), 0.0, 1e-6);

  // A complex element stands in no particular way to anything: x70 whichever side asks.
  EXPECT_EQ(RelationOf(top, pattern), 270);
  EXPECT_EQ(RelationOf(pattern, x), 370);
  std::unique_ptr<QEXMathRGE> datum;
  ASSERT_EQ(top->GetMathRGE(datum), S_OK);
  // The four counts start at -1, so the zeros expected below must have been written by the call.
  int relation = 0, a = -1, b = -1, c = -1, d = -1;
  std::unique_ptr<QEXMathRGE> composed;
  ASSERT_EQ(QEXMathComputeRGE::ComputeRGE(frame.get(), datum.get(), relation, a, b, c, d, composed), S_OK);
  EXPECT_EQ(relation, 270);
  // A plane stops movement along its normal, one translation, and tilting about two directions
  // lying in it. Sliding within the plane and turning about its normal stay free.
  EXPECT_EQ(a, 1) << "a plane datum fixes one translation of what no motion keeps";
  EXPECT_EQ(b, 2) << "and two rotations";
  EXPECT_EQ(c, 0);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(composed, nullptr);

  // Its axis system is the frame's, the same at every call.
  const QEXMathAxis axis = AxisOf(pattern);
  EXPECT_TRUE(Near(axis.GetOrigin(), point, 1e-9));
  EXPECT_TRUE(Near(axis.GetFirstDirection(), line.GetDirection(), 1e-9));
  EXPECT_TRUE(Near(axis.GetThirdDirection(), plane.GetNormal(), 1e-9));
  // Asks a second time and compares the direction that is not taken straight from the line or the
  // plane. A frame that came out differently at each call would turn whatever is placed by it.
  EXPECT_TRUE(Near(AxisOf(pattern).GetSecondDirection(), axis.GetSecondDirection(), 1e-12));
}

// Guards the order of declarations in these interfaces. A caller that goes by place and not by
// name would reach another operation if one were inserted, moved or removed ahead of these, and
// nothing would fail to compile.
TEST_F(ttrs, OperationsThatCallersReachByPlaceStandThere) {
  EXPECT_EQ(QEXOwnOperationPosition(&QEXIKEBTTRS::GetClassification), 1);
  EXPECT_EQ(QEXOwnOperationPosition(&QEXIKEBTTRS::GetSideFlag), 32);
  EXPECT_EQ(QEXOwnOperationPosition(&QEXITTRSAxis::GetAxis), 2);
}

// Checks where the axis system stands for four kinds of reference element: an axis, a plane, a
// centre, and the edge where two planes meet.
TEST_F(ttrs, TheAxisSystemOfATTRSStandsOnItsReferenceElement) {
  RadialHoles part;
  const QEX_var<QEXITTRS> hole = part.TTRS(part.AlongZ, "Side");
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  TTRSPart ballPart;
  const QEX_var<QEXITTRS> ball = ballPart.TTRS(
      ballPart.Author.Sphere(8, QEXMathAxis({4, 5, 6}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1})), "Surface");
  const QEX_var<QEXITTRS> walls =
      part.Composite({part.TTRS(part.Block, "Right"), part.TTRS(part.Block, "Top")});

  // A hole: on its axis, third along it.
  const QEXMathAxis axis = AxisOf(hole);
  EXPECT_NEAR(QEXMathLine({20, 20, 0}, QEXMathVector{0, 0, 1}).DistanceTo(axis.GetOrigin()), 0.0, 1e-6);
  EXPECT_TRUE(axis.GetThirdDirection().IsParallel({0, 0, 1}, 1e-9));
  // A plane: on it, third along its normal.
  const QEXMathAxis plane = AxisOf(top);
  EXPECT_NEAR(plane.GetOrigin().Z, 40.0, 1e-6);
  EXPECT_TRUE(plane.GetThirdDirection().IsParallel({0, 0, 1}, 1e-9));
  // A ball: at its centre.
  EXPECT_TRUE(Near(AxisOf(ball).GetOrigin(), QEXMathPoint{4, 5, 6}, 1e-6));
  // Two planes at right angles: on the edge they meet at, first along it.
  const QEXMathAxis prism = AxisOf(walls);
  // The right face is x = 40 and the top is z = 40. They meet in the line x = 40, z = 40, which
  // runs along y, hence the expected first direction and the line used for the origin below.
  EXPECT_TRUE(prism.GetFirstDirection().IsParallel({0, 1, 0}, 1e-9));
  EXPECT_NEAR(QEXMathLine({40, 0, 40}, QEXMathVector{0, 1, 0}).DistanceTo(prism.GetOrigin()), 0.0, 1e-6);
  for (const QEXMathAxis& each : {axis, plane, prism}) {
    // The triple product of three unit directions at right angles is 1 when the system is
    // right-handed and -1 when it is left-handed, so one number checks both the lengths and the
    // sense.
    EXPECT_NEAR(each.GetFirstDirection().Cross(each.GetSecondDirection()).Dot(each.GetThirdDirection()), 1.0,
                1e-9)
        << "right-handed";
  }

  // Asked by its identifier; a removed TTRS has none.
  QEXBaseUnknown* asked = nullptr;
  constexpr QEXIID kAxisSystem = QEXParseIID("0601196F-14A9-4FF1-99FF-BB88268CE738");
  ASSERT_EQ(hole->QueryInterface(kAxisSystem, reinterpret_cast<void**>(&asked)), S_OK);
  // QueryInterface returns a counted reference into a bare pointer, so it has to be released by
  // hand here. Elsewhere in the tests the handles do this.
  asked->Release();
  QEX_var<QEXITTRSAxis> removed(top.Get());
  QEX_var<LifeCycleObject>(top.Get())->remove(0);
  QEXMathAxis untouched({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  EXPECT_EQ(removed->GetAxis(untouched, 0), E_FAIL);
  // A tolerance of 0 means the failed call must not have touched the caller's axis at all, so a
  // caller may keep a fallback in it.
  EXPECT_TRUE(Near(untouched.GetOrigin(), QEXMathPoint{1, 2, 3}, 0.0));
}
}  // namespace

namespace {
// The x of a point inside the face.
double InteriorX(QEXBaseUnknown* iFace) {
  QEXMathPoint2D parameters;
  QEXMathPoint inside;
  EXPECT_EQ(QEXFace_var(iFace)->GetInteriorPoint(parameters, inside), S_OK);
  return inside.X;
}

QEXListPtrQEXCell CellsOf(const QEXIBRepAccess_var& iAccess) {
  QEXListPtrQEXCell cells;
  EXPECT_EQ(iAccess->GetCells(cells), S_OK);
  return cells;
}
}  // namespace

// A slot across the block splits its top in two. A leaf on the right piece is a B-rep feature of that
// piece alone and follows it through an edit; the RGE that adopts it stands on it.
TEST_F(ttrs, ALeafIsTheBRepFeatureOfItsPieceOfASplitFace) {
  TTRSPart part;
  const QEXISpecObject_var block = part.Author.Block(100, 60, 20);
  part.Author.Slot({50, 30, 20}, {0, 1, 0}, {0, 0, -1}, 80, 10, 5);
  const QEXFaceName right = part.Author.FaceAt({90, 30, 20});
  // A piece number other than 0 shows that the name means one piece. A name for the whole face
  // would let the leaf find both pieces, and the checks below would no longer test the selection
  // of one.
  ASSERT_NE(right.Piece, 0);
  QEXISpecObject_var leaf;
  ASSERT_EQ(QEXCreateBRepLeaf(&part.Container, {part.Document.PartFeature(), right}, leaf), S_OK);
  // A leaf created by itself belongs to nobody yet. That is what allows an RGE to adopt it further
  // down, and what a second adoption finds changed.
  EXPECT_TRUE(QEXISpecObject_var::Adopt(leaf->GetFather()).IsNull());

  const QEXIBRepAccess_var access(leaf);
  ASSERT_FALSE(access.IsNull());
  ASSERT_EQ(CellsOf(access).Size(), 1);
  // The slot is 10 wide about x = 50, so its right edge is at 55, and a point inside the right
  // piece must lie beyond it.
  EXPECT_GT(InteriorX(CellsOf(access)[1].Get()), 55.0) << "the right piece, not the first";
  QEXISpecObject_var feature;
  ASSERT_EQ(access->GetFeature(feature), S_OK);
  EXPECT_TRUE(QEXComCmp(feature.Get(), block.Get()));
  int rank = 0;
  EXPECT_EQ(access->GetRank(rank), S_OK);
  EXPECT_EQ(rank, 1);
  // Starts as a kind that is wrong for a face, so the answer must have been written.
  QEXBRepKind kind = QEXBRepKind::Vertex;
  EXPECT_EQ(access->GetBRepKind(kind), S_OK);
  EXPECT_EQ(kind, QEXBRepKind::Face);
  const QEXIBRepAccess_var selected = part.Author.Select({{right}});
  EXPECT_TRUE(access->IsSameSelection(selected.Get()));
  EXPECT_FALSE(access->IsSameSelection(part.Author.Select({{part.Author.FaceAt({10, 30, 20})}}).Get()));

  QEXIBRepAccess_var standsFor;
  ASSERT_EQ(QEXIMfBRep_var(leaf)->GetBRepAccess(standsFor), S_OK);
  EXPECT_TRUE(standsFor->IsSameSelection(leaf.Get()));
  QEXListValQEXIBRepAccess_var accesses;
  ASSERT_EQ(QEXIMfGeometryAccess_var(leaf)->GetBRepAccesses(QEXFaceAccesses, accesses), S_OK);
  ASSERT_EQ(accesses.Size(), 1);
  EXPECT_TRUE(accesses[1]->IsSameSelection(leaf.Get()));

  // The RGE adopts the leaf, once.
  QEXISpecObject_var rge;
  ASSERT_EQ(QEXCreateRGE(&part.Container, leaf.Get(), rge), S_OK);
  EXPECT_TRUE(QEXComCmp(QEXISpecObject_var::Adopt(leaf->GetFather()).Get(), rge.Get()));
  QEXISpecObject_var again;
  EXPECT_EQ(QEXCreateRGE(&part.Container, leaf.Get(), again), E_INVALIDARG) << "it belongs to an RGE";
  // The cast names the overload that takes a leaf, since QEXCreateRGE is also called with a part
  // and a face name.
  EXPECT_EQ(QEXCreateRGE(&part.Container, static_cast<QEXISpecObject*>(nullptr), again), E_INVALIDARG);
  EXPECT_EQ(QEXCreateRGE(&part.Container, block.Get(), again), E_INVALIDARG) << "no leaf";
  QEXPartDocument other;
  QEXISpecObject_var foreign;
  // The face named is one of this part, but the leaf is created in another document's container.
  // The refusal therefore concerns the container the leaf lives in and not the face it selects.
  ASSERT_EQ(
      QEXCreateBRepLeaf(&other.Applicative("QEXTTRSCont"), {part.Document.PartFeature(), right}, foreign),
      S_OK);
  EXPECT_EQ(QEXCreateRGE(&part.Container, foreign.Get(), again), E_INVALIDARG)
      << "a leaf of another container";
  EXPECT_TRUE(again.IsNull());

  // A longer block lengthens the right piece only; the RGE's face is still that piece.
  part.Author.SetSize(block, "Length", 120);
  ASSERT_EQ(rge->Update(), S_OK);
  QEXBaseUnknown_var geometry;
  ASSERT_EQ(QEX_var<QEXIRGE>(rge)->GetGeometry(geometry), S_OK);
  EXPECT_TRUE(access->IsSameSelection(geometry.Get()));
  EXPECT_TRUE(access->IsSameSelection(part.Author.Select({{part.Author.FaceAt({110, 30, 20})}}).Get()));

  // Removing the RGE removes its leaf, which then answers nothing.
  QEX_var<LifeCycleObject>(rge)->remove(0);
  QEXListPtrQEXCell cells;
  EXPECT_EQ(access->GetCells(cells), E_FAIL);
  EXPECT_EQ(cells.Size(), 0);
  EXPECT_EQ(access->GetFeature(feature), E_FAIL);
  EXPECT_FALSE(access->IsSameSelection(selected.Get()));
  EXPECT_TRUE(QEXIMfBRep_var(access).IsNull()) << "a removed feature answers only the interface held";
}

// A leaf on the face whole decomposes into its pieces, in a path like its own; a leaf on an unsplit face
// into itself alone.
TEST_F(ttrs, ALeafOnASplitFaceDecomposesIntoItsPieces) {
  TTRSPart part;
  const QEXISpecObject_var block = part.Author.Block(100, 60, 20);
  part.Author.Slot({50, 30, 20}, {0, 1, 0}, {0, 0, -1}, 80, 10, 5);
  QEXISpecObject_var top, bottom;
  ASSERT_EQ(QEXCreateBRepLeaf(&part.Container,
                              {part.Document.PartFeature(), QEXPartAuthoring::NameOf(block, "Top")}, top),
            S_OK);
  ASSERT_EQ(
      QEXCreateBRepLeaf(&part.Container,
                        {part.Document.PartFeature(), QEXPartAuthoring::NameOf(block, "Bottom")}, bottom),
      S_OK);
  EXPECT_EQ(CellsOf(QEXIBRepAccess_var(top)).Size(), 2);

  const struct {
    // Refers to the handles above instead of copying them, so those have to outlive this table.
    const QEXISpecObject_var& Leaf;
    std::vector<double> Xs;  // of the pieces, in order
  } cases[] = {{top, {22.5, 77.5}}, {bottom, {50.0}}};
  for (const auto& test : cases) {
    const QEX_var<QEXIMfSubElements> decomposition(test.Leaf);
    ASSERT_FALSE(decomposition.IsNull());
    QEXPathElement_var path = QEXPathElement_var::Adopt(QEXCreatePathElement());
    ASSERT_EQ(path->AddChildElement(part.Document.PartFeature().Get()), S_OK);
    QEXList<QEXPathElement_var> subPaths;
    // The path must end in the leaf that is asked. With the part alone it is refused, and the same
    // path is accepted once the leaf has been added as its last element.
    EXPECT_EQ(decomposition->GetSubElements(path.Get(), subPaths), E_INVALIDARG)
        << "its leaf is not the leaf";
    EXPECT_EQ(decomposition->GetSubElements(nullptr, subPaths), E_INVALIDARG);
    ASSERT_EQ(path->AddChildElement(test.Leaf.Get()), S_OK);
    ASSERT_EQ(decomposition->GetSubElements(path.Get(), subPaths), S_OK);
    ASSERT_EQ(subPaths.Size(), static_cast<int>(test.Xs.size()));
    std::vector<double> xs;
    for (const QEXPathElement_var& subPath : subPaths) {
      ASSERT_EQ(subPath->GetSize(), 2);
      // Every sub-path keeps the start of the path given and replaces only its last element, so a
      // piece can be used wherever the path of the whole leaf was.
      EXPECT_TRUE(QEXComCmp(subPath->GetElement(1), part.Document.PartFeature().Get()));
      const QEXIBRepAccess_var piece(subPath->GetElement(2));
      ASSERT_EQ(CellsOf(piece).Size(), 1);
      xs.push_back(InteriorX(CellsOf(piece)[1].Get()));
    }
    // Sorted so that the comparison does not depend on the order in which the pieces are returned.
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), test.Xs.size());
    // The expected values are the middles of the pieces: 0 to 45 gives 22.5 and 55 to 100 gives
    // 77.5. The tolerance of 22.5 is half the length of such a piece, so a point anywhere inside
    // the right one passes and a point in the other fails.
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], test.Xs[i], 22.5);
  }
}

namespace {
// A block with slots 30 long, 10 wide and 5 deep: rectangular pockets, each of four walls.
struct SlottedBlock : TTRSPart {
  QEXISpecObject_var Block = Author.Block(100, 60, 20);

  // Makes a new RGE on the face through the point and a new TTRS on that RGE, so two calls with
  // one point give two separate features. The point has to lie on the face, as it is the only
  // thing that names it.
  QEX_var<QEXITTRS> TTRSAt(const QEXMathPoint& iPoint) {
    QEXISpecObject_var rge;
    EXPECT_EQ(QEXCreateRGE(&Container, {Document.PartFeature(), Author.FaceAt(iPoint)}, rge), S_OK);
    QEXISpecObject_var ttrs;
    EXPECT_EQ(QEXCreateTTRS(&Container, {rge}, ttrs), S_OK);
    return QEX_var<QEXITTRS>(ttrs.Get());
  }
  // The composite of the elementary TTRS of the faces through the points, at mid-depth.
  QEX_var<QEXITTRS> CompositeAt(const std::vector<QEXMathPoint2D>& iPoints) {
    std::vector<QEX_var<QEXITTRS>> members;
    // The slots are cut 5 deep from z = 20 down to 15, so z = 17.5 is halfway down their walls. At
    // that height a point with the x and y of a wall lies well inside it, away from its edges.
    for (const QEXMathPoint2D& point : iPoints) members.push_back(TTRSAt({point.X, point.Y, 17.5}));
    return Composite(members);
  }
};

// Tells a pocket from a mere group of four walls, recognises equal pockets that are turned against
// each other, and then repeats the pocket with rounded corners as extra members.
TEST_F(ttrs, TheWallsOfRectangularPocketsAndTheirRoundedCornersMakeHolesAndPatterns) {
  SlottedBlock part;
  // Centred on (30, 30), 30 long in x and 10 wide, this pocket has its walls at x = 15 and 45 and
  // at y = 25 and 35. The second one, centred on (75, 30) and turned, has them at y = 15 and 45
  // and at x = 70 and 80. The points below are the middles of these walls.
  part.Author.Slot({30, 30, 20}, {1, 0, 0}, {0, 0, -1}, 30, 10, 5);
  part.Author.Slot({75, 30, 20}, {0, 1, 0}, {0, 0, -1}, 30, 10, 5);
  const QEX_var<QEXITTRS> along = part.CompositeAt({{15, 30}, {45, 30}, {30, 25}, {30, 35}});
  const QEX_var<QEXITTRS> across = part.CompositeAt({{75, 15}, {75, 45}, {70, 30}, {80, 30}});
  // Four walls again, with two across and two along the first pocket, but the last one, at x = 70,
  // belongs to the second. Counting the walls or comparing their directions would not be enough to
  // reject it.
  const QEX_var<QEXITTRS> unequal = part.CompositeAt({{15, 30}, {45, 30}, {30, 25}, {70, 30}});
  for (const QEX_var<QEXITTRS>& pocket : {along, across}) {
    const Classification codes = ClassificationOf(pocket);
    EXPECT_EQ(codes.Class, QEXTTRSClass::Prismatic) << "translations along its depth keep it";
    EXPECT_EQ(codes.Type, QEXTTRSSurfaceType::RectangularHole);
    EXPECT_EQ(codes.Mask, QEXBits(QEXTTRSKindMask::Composite));
  }
  EXPECT_EQ(ClassificationOf(unequal).Type, QEXTTRSSurfaceType::MixedComposite)
      << "three walls of one pocket, one of another";
  // Equal pockets, one turned a quarter about its depth: a pattern of rectangular holes.
  const Classification pattern = ClassificationOf(part.Composite({along, across}));
  EXPECT_EQ(pattern.Class, QEXTTRSClass::Prismatic);
  EXPECT_EQ(pattern.Mask, QEXBits(QEXTTRSKindMask::RectangularHolePattern));

  // The corners of a pocket rounded to 2: its walls and the four quarter cylinders in its corners.
  SlottedBlock rounded;
  rounded.Author.Slot({30, 30, 20}, {1, 0, 0}, {0, 0, -1}, 30, 10, 5);
  rounded.Author.Fillet(2, {{15, 25, 17.5}, {45, 25, 17.5}, {15, 35, 17.5}, {45, 35, 17.5}});
  // The centre of a corner of radius 2 lies 2 in from both walls, and the middle of its arc is 2 /
  // sqrt(2) = sqrt(2) back towards the corner along each. That leaves 2 - sqrt(2), about 0.586. At
  // the first corner the point is (15.586, 25.586), at a distance of 2 from the centre (17, 27).
  const double in = 2 - std::sqrt(2.0);
  // The points on the walls are unchanged: the rounding takes 2 off each end, so the wall at x =
  // 15 still runs from y = 27 to 33 and holds the point at y = 30. Eight members are passed, four
  // walls and then four corners.
  const QEX_var<QEXITTRS> corners = rounded.CompositeAt({{15, 30},
                                                         {45, 30},
                                                         {30, 25},
                                                         {30, 35},
                                                         {15 + in, 25 + in},
                                                         {45 - in, 25 + in},
                                                         {15 + in, 35 - in},
                                                         {45 - in, 35 - in}});
  const Classification codes = ClassificationOf(corners);
  EXPECT_EQ(codes.Class, QEXTTRSClass::Prismatic);
  EXPECT_EQ(codes.Type, QEXTTRSSurfaceType::RectangularHoleWithThirdMember);
}
}  // namespace
